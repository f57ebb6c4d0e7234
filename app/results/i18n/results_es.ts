<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccuracyCard</name>
    <message>
        <source>Not Good</source>
        <translation>No muy bien</translation>
    </message>
    <message>
        <source>Unfortunately, this wasn&apos;t your best effort. Let&apos;s try again and improve!</source>
        <translation>Por desgracia, no ha sido tu mejor intento. ¡Vuelve a probar y mejora!</translation>
    </message>
    <message>
        <source>Could be Better</source>
        <translation>Puede mejorar</translation>
    </message>
    <message>
        <source>Not bad, but there&apos;s room for improvement. Let&apos;s aim higher!</source>
        <translation>No está mal, pero se puede mejorar. ¡Apunta más alto!</translation>
    </message>
    <message>
        <source>Good Job!</source>
        <translation>¡Buen trabajo!</translation>
    </message>
    <message>
        <source>Nice work! You&apos;re doing well, keep it up!</source>
        <translation>¡Buen trabajo! Lo estás haciendo bien, ¡sigue así!</translation>
    </message>
    <message>
        <source>You&apos;re on Fire!</source>
        <translation>¡Estás que ardes!</translation>
    </message>
    <message>
        <source>You&apos;re on the right track and showing great accuracy!</source>
        <translation>¡Vas por buen camino y con una gran precisión!</translation>
    </message>
    <message>
        <source>EXCELLENT!</source>
        <translation>¡EXCELENTE!</translation>
    </message>
    <message>
        <source>Fantastic! You&apos;ve nailed it with excellent precision!</source>
        <translation>¡Fantástico! ¡Lo has clavado con una precisión excelente!</translation>
    </message>
    <message>
        <source>BRILLIANT!!!</source>
        <translation>¡¡¡BRILLANTE!!!</translation>
    </message>
    <message>
        <source>Absolutely brilliant! You&apos;re setting new standards!</source>
        <translation>¡Absolutamente brillante! ¡Estás marcando nuevos estándares!</translation>
    </message>
    <message>
        <source>Wrong Words</source>
        <translation>Palabras erróneas</translation>
    </message>
    <message>
        <source>Wrong Characters</source>
        <translation>Caracteres erróneos</translation>
    </message>
    <message>
        <source>Mistyped words:</source>
        <translation>Palabras mal escritas:</translation>
    </message>
    <message>
        <source>Mistyped characters:</source>
        <translation>Caracteres mal escritos:</translation>
    </message>
</context>
<context>
    <name>DrillForm</name>
    <message>
        <source>Select Length</source>
        <translation>Elige la longitud</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>HeatmapAnalyzing</name>
    <message>
        <source>Analyzing your session...</source>
        <translation>Analizando tu sesión...</translation>
    </message>
</context>
<context>
    <name>HeatmapInsights</name>
    <message>
        <source>No mistakes</source>
        <translation>Sin errores</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 error</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 errores</translation>
    </message>
    <message>
        <source>Clean words</source>
        <translation>Palabras limpias</translation>
    </message>
    <message>
        <source>%1 of %2 words</source>
        <translation>%1 de %2 palabras</translation>
    </message>
    <message>
        <source>Slowest words</source>
        <translation>Palabras más lentas</translation>
    </message>
    <message>
        <source>Worth practicing</source>
        <translation>Vale la pena practicarlas</translation>
    </message>
    <message>
        <source>Most missed</source>
        <translation>Más falladas</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>No missed letters</source>
        <translation>Ninguna letra fallada</translation>
    </message>
    <message>
        <source>Longest pause</source>
        <translation>Pausa más larga</translation>
    </message>
    <message>
        <source>before &quot;%1&quot;</source>
        <translation>antes de «%1»</translation>
    </message>
    <message>
        <source>No long pauses</source>
        <translation>Sin pausas largas</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>HeatmapLegend</name>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Mistyped</source>
        <translation>Mal escrito</translation>
    </message>
    <message>
        <source>Long pause</source>
        <translation>Pausa larga</translation>
    </message>
</context>
<context>
    <name>MistakeChip</name>
    <message>
        <source>Practise “%1” on its own</source>
        <translation>Practicar «%1» por separado</translation>
    </message>
    <message>
        <source>%1, %2 mistakes</source>
        <translation>%1, %2 errores</translation>
    </message>
</context>
<context>
    <name>RateSessionControl</name>
    <message>
        <source>Rate Your Session</source>
        <translation>Valora tu sesión</translation>
    </message>
    <message>
        <source>Your rating could not be sent</source>
        <translation>No se pudo enviar tu valoración</translation>
    </message>
    <message>
        <source>Sending your rating…</source>
        <translation>Enviando tu valoración…</translation>
    </message>
    <message>
        <source>Thank you for your feedback!</source>
        <translation>¡Gracias por tu opinión!</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>SectorBar</name>
    <message>
        <source>Sector %1</source>
        <translation>Sector %1</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>Sin tiempo</translation>
    </message>
</context>
<context>
    <name>SectorTimingSection</name>
    <message>
        <source>Timing</source>
        <translation>Tiempos</translation>
    </message>
</context>
<context>
    <name>SectorsTimingCard</name>
    <message>
        <source>No Time</source>
        <translation>Sin tiempo</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tiempo %1</translation>
    </message>
    <message>
        <source>%1&apos;s time %2</source>
        <translation>Tiempo de %1: %2</translation>
    </message>
    <message>
        <source>Your best %1</source>
        <translation>Tu mejor tiempo %1</translation>
    </message>
    <message>
        <source>Sector %1: %2, %3</source>
        <translation>Sector %1: %2, %3</translation>
    </message>
    <message>
        <source>Sector timing</source>
        <translation>Tiempos por sector</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
</context>
<context>
    <name>SessionRatingForm</name>
    <message>
        <source>Rate Your Session</source>
        <translation>Valora tu sesión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Your Session Rating</source>
        <translation>Tu valoración de la sesión</translation>
    </message>
    <message>
        <source>Your feedback (10 characters minimum):</source>
        <translation>Tu opinión (10 caracteres como mínimo):</translation>
    </message>
    <message>
        <source>How was your experience? How can Keystrel be better?</source>
        <translation>¿Qué tal ha ido? ¿Cómo puede mejorar Keystrel?</translation>
    </message>
    <message>
        <source>Your feedback</source>
        <translation>Tu opinión</translation>
    </message>
</context>
<context>
    <name>SessionSpeedCard</name>
    <message>
        <source>Total Words</source>
        <translation>Palabras en total</translation>
    </message>
    <message>
        <source>Total Characters</source>
        <translation>Caracteres en total</translation>
    </message>
    <message>
        <source>Steady Start!</source>
        <translation>¡Buen comienzo!</translation>
    </message>
    <message>
        <source>You&apos;re off to a steady start. Keep pushing forward! Every step counts!</source>
        <translation>Has empezado con paso firme. ¡Sigue adelante! ¡Cada paso cuenta!</translation>
    </message>
    <message>
        <source>Gaining Momentum!</source>
        <translation>¡Cogiendo ritmo!</translation>
    </message>
    <message>
        <source>You&apos;re gaining momentum. Keep it up! You&apos;re doing better than you think!</source>
        <translation>Estás cogiendo ritmo. ¡Sigue así! ¡Lo haces mejor de lo que crees!</translation>
    </message>
    <message>
        <source>Great Pace!</source>
        <translation>¡Buen ritmo!</translation>
    </message>
    <message>
        <source>You&apos;re doing great! Keep maintaining this pace! Consistency is key!</source>
        <translation>¡Lo estás haciendo genial! ¡Mantén este ritmo! ¡La constancia es la clave!</translation>
    </message>
    <message>
        <source>Fantastic Speed!</source>
        <translation>¡Velocidad fantástica!</translation>
    </message>
    <message>
        <source>Fantastic! You&apos;re moving faster than most! Keep up the excellent work!</source>
        <translation>¡Fantástico! ¡Vas más rápido que la mayoría! ¡Sigue con este excelente trabajo!</translation>
    </message>
    <message>
        <source>Impressive Speed!</source>
        <translation>¡Velocidad impresionante!</translation>
    </message>
    <message>
        <source>Impressive speed! Keep up the excellent work! You&apos;re on fire!</source>
        <translation>¡Velocidad impresionante! ¡Sigue con este excelente trabajo! ¡Estás que ardes!</translation>
    </message>
    <message>
        <source>Blazing Fast!</source>
        <translation>¡A toda velocidad!</translation>
    </message>
    <message>
        <source>You&apos;re blazing through! Amazing job! You&apos;re unstoppable!</source>
        <translation>¡Vas a toda velocidad! ¡Un trabajo increíble! ¡Nadie te para!</translation>
    </message>
    <message>
        <source>Lightning Speed!</source>
        <translation>¡Velocidad de rayo!</translation>
    </message>
    <message>
        <source>Incredible! You&apos;re at lightning speed! You&apos;re a true champion!</source>
        <translation>¡Increíble! ¡Escribes a la velocidad del rayo! ¡Eres un auténtico campeón!</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>PPM</translation>
    </message>
</context>
<context>
    <name>SpeedFigures</name>
    <message>
        <source>Speed CPM:</source>
        <translation>Velocidad CPM:</translation>
    </message>
    <message>
        <source>%1 CPM</source>
        <translation>%1 CPM</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Top Speed:</source>
        <translation>Velocidad máxima:</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 PPM</translation>
    </message>
    <message>
        <source>Minimum Speed:</source>
        <translation>Velocidad mínima:</translation>
    </message>
</context>
<context>
    <name>SpeedWords</name>
    <message>
        <source>Speed words</source>
        <translation>Velocidad por palabra</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Ordenar por:</translation>
    </message>
    <message>
        <source>Sort words</source>
        <translation>Ordenar palabras</translation>
    </message>
    <message>
        <source>Text Order</source>
        <translation>Orden del texto</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Más rápidas</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Más lentas</translation>
    </message>
    <message>
        <source>Your speed on each word. The lighter a word, the faster you typed it; the darker, the slower.</source>
        <translation>Tu velocidad en cada palabra. Cuanto más clara, más rápido la escribiste; cuanto más oscura, más despacio.</translation>
    </message>
</context>
<context>
    <name>TimedTypistHeader</name>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
</context>
<context>
    <name>TimingLegendButton</name>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Your fastest time on this text.</source>
        <translation>Tu mejor tiempo en este texto.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Faster than your previous attempt.</source>
        <translation>Más rápido que tu intento anterior.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Slower than both your previous and the best time.</source>
        <translation>Más lento que tu intento anterior y que tu mejor tiempo.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Each result is split into sectors showing your speed in different parts of the text, against your best time and your last one.</source>
        <translation>Cada resultado se divide en sectores que muestran tu velocidad en distintas partes del texto, frente a tu mejor tiempo y al último.</translation>
    </message>
</context>
<context>
    <name>WordHeatmapCard</name>
    <message>
        <source>On pace</source>
        <translation>A tu ritmo</translation>
    </message>
    <message>
        <source>Faster than avg</source>
        <translation>Más rápido que la media</translation>
    </message>
    <message>
        <source>Slower than avg</source>
        <translation>Más lento que la media</translation>
    </message>
    <message>
        <source>%1% vs your average</source>
        <translation>%1 % frente a tu media</translation>
    </message>
    <message>
        <source>No mistakes</source>
        <translation>Sin errores</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 error</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 errores</translation>
    </message>
    <message>
        <source>1 correction</source>
        <translation>1 corrección</translation>
    </message>
    <message>
        <source>%1 corrections</source>
        <translation>%1 correcciones</translation>
    </message>
    <message>
        <source>to type</source>
        <translation>para escribirla</translation>
    </message>
    <message>
        <source>%1s pause before</source>
        <translation>%1 s de pausa antes</translation>
    </message>
    <message>
        <source>Practice this word</source>
        <translation>Practicar esta palabra</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; on its own, %2 times</source>
        <translation>Escribir «%1» por separado, %2 veces</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>CPM</source>
        <translation>CPM</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>WordSpeedChart</name>
    <message>
        <source>Speed of each word</source>
        <translation>Velocidad de cada palabra</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 PPM</translation>
    </message>
</context>
<context>
    <name>WordSpeedChip</name>
    <message>
        <source>%1, %2 WPM</source>
        <translation>%1, %2 PPM</translation>
    </message>
    <message>
        <source>Practise “%1” on its own</source>
        <translation>Practicar «%1» por separado</translation>
    </message>
</context>
<context>
    <name>keystrel::DrillLengths</name>
    <message>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Extra Long</source>
        <translation>Extralargo</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 veces)</translation>
    </message>
</context>
<context>
    <name>keystrel::ResultTexts</name>
    <message>
        <source>no time</source>
        <translation>sin tiempo</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>más lento</translation>
    </message>
    <message>
        <source>faster than last time</source>
        <translation>más rápido que la última vez</translation>
    </message>
    <message>
        <source>your fastest</source>
        <translation>tu mejor tiempo</translation>
    </message>
</context>
</TS>
