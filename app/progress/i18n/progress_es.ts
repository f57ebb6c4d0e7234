<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DayRing</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
</context>
<context>
    <name>DelayDonutCard</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Double characters</source>
        <translation>Pares de caracteres</translation>
    </message>
    <message>
        <source>Slowest characters</source>
        <translation>Caracteres más lentos</translation>
    </message>
    <message>
        <source>Shows which letter pairs slow you down most. Each slice is the average time you take to move from the first letter to the second, so a bigger slice means a slower pair.</source>
        <translation>Muestra qué pares de letras te frenan más. Cada porción es el tiempo medio que tardas en pasar de la primera letra a la segunda: una porción mayor indica un par más lento.</translation>
    </message>
    <message>
        <source>Shows which characters slow you down most. Each slice is the average time you take to press that key, so a bigger slice means a slower character.</source>
        <translation>Muestra qué caracteres te frenan más. Cada porción es el tiempo medio que tardas en pulsar esa tecla: una porción mayor indica un carácter más lento.</translation>
    </message>
    <message>
        <source>%1 is dropping your speed the most at %2 ms per pair.</source>
        <translation>%1 es lo que más reduce tu velocidad, con %2 ms por par.</translation>
    </message>
    <message>
        <source>%1 is dropping your speed the most at %2 ms per keystroke.</source>
        <translation>%1 es lo que más reduce tu velocidad, con %2 ms por pulsación.</translation>
    </message>
    <message>
        <source>Complete practice sessions to see your slowest character pairs</source>
        <translation>Completa prácticas para ver tus pares de caracteres más lentos</translation>
    </message>
    <message>
        <source>Complete practice sessions to see your slowest characters</source>
        <translation>Completa prácticas para ver tus caracteres más lentos</translation>
    </message>
</context>
<context>
    <name>HandBalanceCard</name>
    <message>
        <source>Hand balance</source>
        <translation>Equilibrio de manos</translation>
    </message>
    <message>
        <source>Shows how your typing speed splits between hands. Each hand fills to its share of words per minute, so a fuller hand types faster.</source>
        <translation>Muestra cómo se reparte tu velocidad entre las manos. Cada mano se llena según su parte de palabras por minuto: una mano más llena teclea más rápido.</translation>
    </message>
    <message>
        <source>Your hands are balanced.</source>
        <translation>Tus manos están equilibradas.</translation>
    </message>
    <message>
        <source>Your %1 hand is %2 WPM faster than your %3 hand.</source>
        <translation>Tu mano %1 es %2 PPM más rápida que tu mano %3.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 PPM</translation>
    </message>
</context>
<context>
    <name>KeyboardRowsCard</name>
    <message>
        <source>Keyboard row speed</source>
        <translation>Velocidad por fila del teclado</translation>
    </message>
    <message>
        <source>How fast you type on each keyboard row. Row color ranks fastest (green) to slowest (red). Key shading shows which individual keys slow you down within that row.</source>
        <translation>Lo rápido que tecleas en cada fila del teclado. El color ordena las filas de la más rápida (verde) a la más lenta (rojo). El sombreado muestra qué teclas te frenan dentro de cada fila.</translation>
    </message>
    <message>
        <source>%1 is your fastest row at %2 WPM</source>
        <translation>%1 es tu fila más rápida, con %2 PPM</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 PPM</translation>
    </message>
</context>
<context>
    <name>PageButtons</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>ProgressModel</name>
    <message>
        <source>Number row</source>
        <translation>Fila de números</translation>
    </message>
    <message>
        <source>Top row</source>
        <translation>Fila superior</translation>
    </message>
    <message>
        <source>Home row</source>
        <translation>Fila guía</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <translation>Fila inferior</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Clasificatoria</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Keep practicing to see how much speed each hour of practice gives you.</source>
        <translation>Sigue practicando para ver cuánta velocidad te aporta cada hora de práctica.</translation>
    </message>
    <message>
        <source>Your speed has been dropping about %@ WPM per hour of practice. Keep practicing to turn it around.</source>
        <translation>Tu velocidad ha bajado unas %@ PPM por hora de práctica. Sigue practicando para darle la vuelta.</translation>
    </message>
    <message>
        <source>You gain about %@ WPM per hour of practice. %lld more hours could add about %lld WPM.</source>
        <translation>Ganas unas %@ PPM por hora de práctica. %lld horas más podrían sumar unas %lld PPM.</translation>
    </message>
    <message>
        <source>Complete %lld tests so we can analyze your progress. Done so far: %lld</source>
        <translation>Completa %lld pruebas para que podamos analizar tu progreso. Hechas hasta ahora: %lld</translation>
    </message>
    <message>
        <source>Complete %lld tests for the full picture. Done so far: %lld</source>
        <translation>Completa %lld pruebas para ver el panorama completo. Hechas hasta ahora: %lld</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>0 min</translation>
    </message>
    <message>
        <source>~1m</source>
        <translation>~1 min</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld min</translation>
    </message>
    <message>
        <source>%lldh %lldm</source>
        <translation>%lld h %lld min</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld min %lld s</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld s</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>a. m.</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>p. m.</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>In-depth insights into your typing performance.</source>
        <translation>Análisis detallado de tu rendimiento al teclear.</translation>
    </message>
    <message>
        <source>Some of your progress could not be loaded</source>
        <translation>No se ha podido cargar parte de tu progreso</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>ProgressWords</name>
    <message>
        <source>No tests yet</source>
        <translation>Aún no hay pruebas</translation>
    </message>
    <message>
        <source>1 test</source>
        <translation>1 prueba</translation>
    </message>
    <message numerus="yes">
        <source>%n tests</source>
        <translation>
            <numerusform>%n prueba</numerusform>
            <numerusform>%n pruebas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RaceDetails</name>
    <message>
        <source>Speed CPM</source>
        <translation>Velocidad CPM</translation>
    </message>
    <message>
        <source>Speed in Characters Per Minute</source>
        <translation>Velocidad en caracteres por minuto</translation>
    </message>
    <message>
        <source>Speed WPM</source>
        <translation>Velocidad PPM</translation>
    </message>
    <message>
        <source>Speed in Words Per Minute</source>
        <translation>Velocidad en palabras por minuto</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Top Speed in WPM</source>
        <translation>Velocidad máxima en PPM</translation>
    </message>
    <message>
        <source>Min Speed</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Min Speed in WPM</source>
        <translation>Velocidad mínima en PPM</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Tiempo total</translation>
    </message>
    <message>
        <source>Total time of the race</source>
        <translation>Tiempo total de la carrera</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Accuracy in Percentage</source>
        <translation>Precisión en porcentaje</translation>
    </message>
</context>
<context>
    <name>RaceHistoryCard</name>
    <message>
        <source>Race History</source>
        <translation>Historial de carreras</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Carreras</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export your tests as CSV</source>
        <translation>Exporta tus pruebas como CSV</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Mostrar más</translation>
    </message>
    <message>
        <source>No races yet.</source>
        <translation>Aún no hay carreras.</translation>
    </message>
</context>
<context>
    <name>RaceHistorySaveDialog</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Race History</source>
        <translation>Exportar historial de carreras</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>Replacing it overwrites what it holds.</source>
        <translation>Al reemplazarlo se sobrescribe su contenido.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
</context>
<context>
    <name>RaceRow</name>
    <message>
        <source>Best run</source>
        <translation>Mejor práctica</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Clasificatoria</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 PPM</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardada</translation>
    </message>
    <message>
        <source>Kept only until you quit: Keystrel could not open its database.</source>
        <translation>Solo se conserva hasta que salgas: Keystrel no pudo abrir su base de datos.</translation>
    </message>
</context>
<context>
    <name>RacesList</name>
    <message>
        <source>Races</source>
        <translation>Carreras</translation>
    </message>
    <message>
        <source>No previous attempts for this text</source>
        <translation>No hay intentos anteriores con este texto</translation>
    </message>
</context>
<context>
    <name>SpeedDropWordsCard</name>
    <message>
        <source>Words that slow you down</source>
        <translation>Palabras que te frenan</translation>
    </message>
    <message>
        <source>Shows the words where you lose the most speed. Each bar is how many WPM that word costs you on average, so a taller bar means a bigger speed drop.</source>
        <translation>Muestra las palabras en las que pierdes más velocidad. Cada barra es cuántas PPM te cuesta esa palabra de media: una barra más alta indica una caída mayor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is dropping your speed the most at %2 WPM.</source>
        <translation>«%1» es lo que más reduce tu velocidad, en %2 PPM.</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
    <message numerus="yes">
        <source>Your top words from the last %n races, biggest speed drop first.</source>
        <translation>
            <numerusform>Tus palabras principales de la última carrera, primero la mayor caída.</numerusform>
            <numerusform>Tus palabras principales de las últimas %n carreras, primero la mayor caída.</numerusform>
        </translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>WPM drop</source>
        <translation>Caída de PPM</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Practice &quot;%1&quot; on its own</source>
        <translation>Practicar «%1» por separado</translation>
    </message>
    <message>
        <source>%1 WPM slower</source>
        <translation>%1 PPM más lenta</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>SpeedProgressCards</name>
    <message>
        <source>+%1 WPM</source>
        <translation>+%1 PPM</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 PPM</translation>
    </message>
    <message>
        <source>no speed yet</source>
        <translation>aún sin velocidad</translation>
    </message>
    <message>
        <source>From %1 to %2 WPM, lowest %3, highest %4</source>
        <translation>De %1 a %2 PPM, mínimo %3, máximo %4</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Now vs First Test</source>
        <translation>Ahora frente a la primera prueba</translation>
    </message>
    <message>
        <source>Your speed now, compared with the average of your first 10 tests.</source>
        <translation>Tu velocidad actual comparada con la media de tus 10 primeras pruebas.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>First tests %1, now %2</source>
        <translation>Primeras pruebas %1, ahora %2</translation>
    </message>
    <message>
        <source>Your speed across every test, oldest first</source>
        <translation>Tu velocidad en todas las pruebas, de la más antigua a la más reciente</translation>
    </message>
    <message>
        <source>Speed Over Time</source>
        <translation>Velocidad a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Are you faster than usual right now? Your speed now, compared with your average over your last 25 tests.</source>
        <translation>¿Vas más rápido que de costumbre? Tu velocidad actual comparada con tu media de las últimas 25 pruebas.</translation>
    </message>
    <message numerus="yes">
        <source>Last %n tests</source>
        <translation>
            <numerusform>Última prueba</numerusform>
            <numerusform>Últimas %n pruebas</numerusform>
        </translation>
    </message>
    <message>
        <source>Your speed over your last tests</source>
        <translation>Tu velocidad en tus últimas pruebas</translation>
    </message>
    <message>
        <source>Total Time Practiced</source>
        <translation>Tiempo total de práctica</translation>
    </message>
    <message>
        <source>All the time you have spent typing, on every kind of text.</source>
        <translation>Todo el tiempo que has pasado tecleando, con cualquier tipo de texto.</translation>
    </message>
    <message>
        <source>About %1 per test. %2 this week.</source>
        <translation>Unos %1 por prueba. %2 esta semana.</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Days practiced</source>
        <translation>Días de práctica</translation>
    </message>
    <message>
        <source>Minutes practiced, the last 8 weeks</source>
        <translation>Minutos de práctica, últimas 8 semanas</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Semana del %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingTimeCard</name>
    <message>
        <source>Your training time</source>
        <translation>Tu tiempo de entrenamiento</translation>
    </message>
    <message>
        <source>Shows your finished tests across the day, grouped into two-hour slots. Each bar is how many tests you finished in that window.</source>
        <translation>Muestra las pruebas que terminaste a lo largo del día, en tramos de dos horas. Cada barra es cuántas pruebas terminaste en ese tramo.</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Tests by time of day</source>
        <translation>Pruebas por hora del día</translation>
    </message>
    <message>
        <source>No tests on this day</source>
        <translation>No hay pruebas este día</translation>
    </message>
</context>
<context>
    <name>WeeklyPracticeCard</name>
    <message>
        <source>Weekly practice</source>
        <translation>Práctica semanal</translation>
    </message>
    <message>
        <source>Tests a day against your target: your best day of the 30 before the week, raised whenever you beat it.</source>
        <translation>Pruebas al día frente a tu objetivo: tu mejor día de los 30 anteriores a la semana, que sube cada vez que lo superas.</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Semana anterior</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semana siguiente</translation>
    </message>
    <message>
        <source>Target hit!</source>
        <translation>¡Objetivo cumplido!</translation>
    </message>
    <message>
        <source>Today&apos;s target</source>
        <translation>Objetivo de hoy</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <translation>%1 esta semana</translation>
    </message>
</context>
<context>
    <name>keystrel::ProgressModel</name>
    <message>
        <source>Your races could not be exported</source>
        <translation>No se han podido exportar tus carreras</translation>
    </message>
    <message>
        <source>Your races were exported</source>
        <translation>Se han exportado tus carreras</translation>
    </message>
    <message>
        <source>Saved as %1 in %2</source>
        <translation>Guardado como %1 en %2</translation>
    </message>
</context>
<context>
    <name>keystrel::SavePanelRaceHistorySaver</name>
    <message>
        <source>Export Race History</source>
        <translation>Exportar historial de carreras</translation>
    </message>
</context>
</TS>
