<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlbumAttemptBanner</name>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>You&apos;ve completed the album! Check your album stats in Albums.</source>
        <translation>¡Has completado el álbum! Consulta sus estadísticas en Álbumes.</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>More attempts needed</source>
        <translation>Hacen falta más intentos</translation>
    </message>
</context>
<context>
    <name>Announcement</name>
    <message>
        <source>Time&apos;s up. %1 words per minute, %2 accuracy</source>
        <translation>Se acabó el tiempo. %1 palabras por minuto, %2 de precisión</translation>
    </message>
    <message>
        <source>Finished. %1 words per minute, %2 accuracy</source>
        <translation>Terminado. %1 palabras por minuto, %2 de precisión</translation>
    </message>
</context>
<context>
    <name>CaretPicker</name>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
</context>
<context>
    <name>CompetitorCard</name>
    <message>
        <source>%1 WPM</source>
        <translation>%1 PPM</translation>
    </message>
    <message>
        <source>Ranked opponent</source>
        <translation>Rival clasificatorio</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Text to type</source>
        <translation>Texto para escribir</translation>
    </message>
    <message>
        <source>Read the Next Words</source>
        <translation>Leer las siguientes palabras</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>Escribe aquí</translation>
    </message>
    <message>
        <source>Type the practice text. The Read the Next Words action says what comes next.</source>
        <translation>Escribe el texto de práctica. La acción «Leer las siguientes palabras» dice lo que viene después.</translation>
    </message>
    <message>
        <source>Nothing left to type</source>
        <translation>No queda nada por escribir</translation>
    </message>
</context>
<context>
    <name>PracticeActions</name>
    <message>
        <source>Ranked races need your account on Keystrel: sign in, or wait until the server can be reached</source>
        <translation>Las carreras clasificatorias necesitan tu cuenta de Keystrel: inicia sesión o espera a que se pueda acceder al servidor</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nueva sesión</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Switch to Practice</source>
        <translation>Cambiar a práctica</translation>
    </message>
    <message>
        <source>Switch to Ranked</source>
        <translation>Cambiar a clasificatoria</translation>
    </message>
    <message>
        <source>Practice Settings</source>
        <translation>Ajustes de práctica</translation>
    </message>
    <message>
        <source>Practice settings</source>
        <translation>Ajustes de práctica</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Estilo del texto</translation>
    </message>
    <message>
        <source>Font, size, cursor and sound</source>
        <translation>Fuente, tamaño, cursor y sonido</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline: ranked races need an account on a Keystrel service, which this copy is not set up to reach</source>
        <translation>Esta copia de Keystrel funciona sin conexión: las carreras clasificatorias necesitan una cuenta en un servicio de Keystrel, y esta copia no está configurada para conectarse a ninguno</translation>
    </message>
</context>
<context>
    <name>PracticeAlbumBar</name>
    <message>
        <source>Previous Step</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>Previous Step (%1)</source>
        <translation>Paso anterior (%1)</translation>
    </message>
    <message>
        <source>Repeat This Step</source>
        <translation>Repetir este paso</translation>
    </message>
    <message>
        <source>Repeat This Step (%1)</source>
        <translation>Repetir este paso (%1)</translation>
    </message>
    <message>
        <source>Next Step (%1)</source>
        <translation>Paso siguiente (%1)</translation>
    </message>
    <message>
        <source>Pass this step to unlock the next</source>
        <translation>Supera este paso para desbloquear el siguiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close Album</source>
        <translation>Cerrar álbum</translation>
    </message>
    <message>
        <source>Leave the album and practise random texts</source>
        <translation>Salir del álbum y practicar textos al azar</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Empezar ya</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Disable auto-start</source>
        <translation>Desactivar el inicio automático</translation>
    </message>
</context>
<context>
    <name>PracticeResults</name>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>BRILLIANT!!</source>
        <translation>¡¡BRILLANTE!!</translation>
    </message>
    <message>
        <source>You have made no mistakes at all!!</source>
        <translation>¡¡No has cometido ni un solo error!!</translation>
    </message>
</context>
<context>
    <name>PracticeSettingsForm</name>
    <message>
        <source>Configurations</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Ignore casing</source>
        <translation>Ignorar mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>If you are not too confident with capital and small letters, start by turning this on, so you can focus on the letters and the keys rather than their casing.</source>
        <translation>Si todavía no te sientes seguro con las mayúsculas y minúsculas, empieza activando esto para centrarte en las letras y las teclas y no en su forma.</translation>
    </message>
    <message>
        <source>Ignore Special Characters</source>
        <translation>Ignorar caracteres especiales</translation>
    </message>
    <message>
        <source>If you are not too confident with special characters, start by turning this on, so you can focus on the letters and the keys first.</source>
        <translation>Si todavía no te sientes seguro con los caracteres especiales, empieza activando esto para centrarte primero en las letras y las teclas.</translation>
    </message>
    <message>
        <source>Starting Lights</source>
        <translation>Semáforo de salida</translation>
    </message>
    <message>
        <source>Starting lights prepares you for quick reactions to start the text the moment the light goes off. Disabling this option will give you the control to start whenever you are ready.</source>
        <translation>El semáforo de salida te prepara para reaccionar rápido y empezar el texto en cuanto se apaga la luz. Si lo desactivas, empiezas cuando estés listo.</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Sets a time limit for the text, based on its length, to push you to move faster.</source>
        <translation>Fija un tiempo límite según la longitud del texto para animarte a ir más rápido.</translation>
    </message>
    <message>
        <source>Sticky Correct</source>
        <translation>Aciertos fijos</translation>
    </message>
    <message>
        <source>Once the right character is typed it cannot be removed with Delete. It helps you correct your mistakes quicker without causing new ones.</source>
        <translation>Un carácter escrito correctamente ya no se puede borrar. Te ayuda a corregir más rápido sin cometer errores nuevos.</translation>
    </message>
    <message>
        <source>Prevent Spaces</source>
        <translation>Evitar espacios</translation>
    </message>
    <message>
        <source>Prevent adding spaces that are not needed.</source>
        <translation>Evita añadir espacios que no hacen falta.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>PracticeStatusTiles</name>
    <message>
        <source>Waiting Players</source>
        <translation>Esperando jugadores</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>¿Listo?</translation>
    </message>
    <message>
        <source>MOOVE</source>
        <translation>¡YA!</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Tiempo agotado</translation>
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
        <source>%1 WPM</source>
        <translation>%1 PPM</translation>
    </message>
    <message>
        <source>%1 CPM</source>
        <translation>%1 CPM</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
</context>
<context>
    <name>PracticeTelemetryRow</name>
    <message>
        <source>Your competitor</source>
        <translation>Tu rival</translation>
    </message>
</context>
<context>
    <name>PracticeTextView</name>
    <message>
        <source>Text to type</source>
        <translation>Texto para escribir</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>No texts for this length</source>
        <translation>No hay textos de esta longitud</translation>
    </message>
    <message>
        <source>Pick another length in the practice settings, or another language.</source>
        <translation>Elige otra longitud en los ajustes de práctica u otro idioma.</translation>
    </message>
    <message>
        <source>The ranked race could not start</source>
        <translation>La carrera clasificatoria no pudo empezar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Practice Instead</source>
        <translation>Practicar en su lugar</translation>
    </message>
    <message>
        <source>Time is Over!!</source>
        <translation>¡¡Se acabó el tiempo!!</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the session in time! But don&apos;t worry keep trying and you will crash next time!!!</source>
        <translation>¡No has terminado la sesión a tiempo! Pero no te preocupes: sigue intentándolo y la próxima vez lo lograrás!!!</translation>
    </message>
    <message>
        <source>Your Races</source>
        <translation>Tus carreras</translation>
    </message>
    <message>
        <source>This run is not saved</source>
        <translation>Esta sesión no se ha guardado</translation>
    </message>
</context>
<context>
    <name>RaceTrackRow</name>
    <message>
        <source>Ghost</source>
        <translation>Fantasma</translation>
    </message>
    <message>
        <source>, finished %1</source>
        <translation>, terminó en %1</translation>
    </message>
    <message>
        <source>, %1 percent</source>
        <translation>, %1 por ciento</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>PPM</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Typing Boost</source>
        <translation>Impulso de escritura</translation>
    </message>
    <message>
        <source>Boost your accuracy today with a quick warmup.</source>
        <translation>Mejora hoy tu precisión con un calentamiento rápido.</translation>
    </message>
    <message>
        <source>Skill Growth</source>
        <translation>Habilidad en aumento</translation>
    </message>
    <message>
        <source>Each day adds up. Continue building your typing mastery.</source>
        <translation>Cada día suma. Sigue construyendo tu dominio de la escritura.</translation>
    </message>
    <message>
        <source>Target Locked</source>
        <translation>Objetivo fijado</translation>
    </message>
    <message>
        <source>Your target is higher WPM. Try a quick sprint!</source>
        <translation>Tu objetivo es más PPM. ¡Prueba un sprint rápido!</translation>
    </message>
    <message>
        <source>Consistency Wins</source>
        <translation>La constancia gana</translation>
    </message>
    <message>
        <source>Daily consistency beats long gaps. Practice now.</source>
        <translation>La constancia diaria vence a las largas pausas. Practica ahora.</translation>
    </message>
    <message>
        <source>Level Up</source>
        <translation>Sube de nivel</translation>
    </message>
    <message>
        <source>Level up your typing badge with one focused session.</source>
        <translation>Sube de nivel tu insignia de escritura con una sesión concentrada.</translation>
    </message>
    <message>
        <source>Fast Fingers</source>
        <translation>Dedos veloces</translation>
    </message>
    <message>
        <source>Your fingers want action. Give them a quick challenge.</source>
        <translation>Tus dedos quieren acción. Dales un reto rápido.</translation>
    </message>
    <message>
        <source>Come Back Strong</source>
        <translation>Vuelve con fuerza</translation>
    </message>
    <message>
        <source>Take a minute to refresh your typing precision.</source>
        <translation>Dedica un minuto a refrescar tu precisión al escribir.</translation>
    </message>
    <message>
        <source>Next Milestone</source>
        <translation>Próximo hito</translation>
    </message>
    <message>
        <source>Your next speed milestone is right around the corner.</source>
        <translation>Tu próximo hito de velocidad está a la vuelta de la esquina.</translation>
    </message>
    <message>
        <source>Train Smart</source>
        <translation>Entrena con cabeza</translation>
    </message>
    <message>
        <source>Even one minute of typing sharpens your skill today.</source>
        <translation>Incluso un minuto de escritura afina hoy tu habilidad.</translation>
    </message>
    <message>
        <source>WPM Hunt</source>
        <translation>A por las PPM</translation>
    </message>
    <message>
        <source>Can you squeeze out 1 extra WPM today? Try it.</source>
        <translation>¿Puedes sacar 1 PPM más hoy? Inténtalo.</translation>
    </message>
    <message>
        <source>Keep Practicing!</source>
        <translation>¡Sigue practicando!</translation>
    </message>
    <message>
        <source>Your training WPM is now %lld. A short session can raise it today.</source>
        <translation>Tu velocidad de entrenamiento es ahora de %lld PPM. Una sesión corta puede subirla hoy.</translation>
    </message>
    <message>
        <source>Accuracy Run</source>
        <translation>Carrera de precisión</translation>
    </message>
    <message>
        <source>Your practice WPM is %lld. Can you reach %lld today?</source>
        <translation>Tu velocidad de práctica es de %lld PPM. ¿Llegarás hoy a %lld?</translation>
    </message>
    <message>
        <source>Warm Up</source>
        <translation>Calienta</translation>
    </message>
    <message>
        <source>Your fingers hit %lld WPM in training. Warm up to stay sharp.</source>
        <translation>Tus dedos alcanzaron %lld PPM en el entrenamiento. Calienta para mantenerte en forma.</translation>
    </message>
    <message>
        <source>Training Momentum</source>
        <translation>Impulso de entrenamiento</translation>
    </message>
    <message>
        <source>You&apos;re sitting at %lld WPM in practice. A quick drill can bump that.</source>
        <translation>Estás en %lld PPM en la práctica. Un ejercicio rápido puede subirlo.</translation>
    </message>
    <message>
        <source>Quick Goal</source>
        <translation>Meta rápida</translation>
    </message>
    <message>
        <source>Practice WPM: %lld. Today&apos;s soft target: %lld.</source>
        <translation>PPM de práctica: %lld. Objetivo suave de hoy: %lld.</translation>
    </message>
    <message>
        <source>Training Reminder</source>
        <translation>Recordatorio de entrenamiento</translation>
    </message>
    <message>
        <source>Your training WPM is %lld. Don&apos;t lose the rhythm.</source>
        <translation>Tu velocidad de entrenamiento es de %lld PPM. No pierdas el ritmo.</translation>
    </message>
    <message>
        <source>Back in the Zone</source>
        <translation>De vuelta en la zona</translation>
    </message>
    <message>
        <source>You recently typed %lld WPM. Return for a short warmup.</source>
        <translation>Hace poco escribiste a %lld PPM. Vuelve para un calentamiento corto.</translation>
    </message>
    <message>
        <source>Small Step</source>
        <translation>Un pequeño paso</translation>
    </message>
    <message>
        <source>You&apos;re on %lld days. Even 2 minutes keeps your streak alive.</source>
        <translation>Llevas %lld días. Con solo 2 minutos mantienes viva tu racha.</translation>
    </message>
    <message>
        <source>Milestone Push</source>
        <translation>Empujón al hito</translation>
    </message>
    <message>
        <source>Your next streak milestone is %lld days. You&apos;re close.</source>
        <translation>Tu próximo hito de racha son %lld días. Estás cerca.</translation>
    </message>
    <message>
        <source>Don&apos;t break your streak!</source>
        <translation>¡No rompas tu racha!</translation>
    </message>
    <message>
        <source>You&apos;re on a %lld-day streak! Keep it alive with one quick race.</source>
        <translation>¡Llevas una racha de %lld días! Mantenla viva con una carrera rápida.</translation>
    </message>
    <message>
        <source>Streak Alert</source>
        <translation>Alerta de racha</translation>
    </message>
    <message>
        <source>Your %lld-day streak is impressive. Protect it with a quick session.</source>
        <translation>Tu racha de %lld días es impresionante. Protégela con una sesión rápida.</translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation>Impulso</translation>
    </message>
    <message>
        <source>You&apos;re building a %lld-day streak. Keep your momentum strong today.</source>
        <translation>Estás construyendo una racha de %lld días. Mantén hoy tu impulso.</translation>
    </message>
</context>
<context>
    <name>SaveFailureBanner</name>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>ScrollToResultHint</name>
    <message>
        <source>Scroll Down to View Your Result</source>
        <translation>Desplázate hacia abajo para ver tu resultado</translation>
    </message>
</context>
<context>
    <name>ServiceFailure</name>
    <message>
        <source>The request timed out. Please try again.</source>
        <translation>La solicitud ha tardado demasiado. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Please check your internet connection and try again.</source>
        <translation>No se puede conectar con el servidor. Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while preparing the race. Please try again.</source>
        <translation>Se ha producido un error inesperado al preparar la carrera. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Your keyring is locked. Unlock it from your desktop (its passwords and keys), then try again.</source>
        <translation>Tu llavero está bloqueado. Desbloquéalo desde tu escritorio (sus contraseñas y claves) y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>ShareSpeedButton</name>
    <message>
        <source>My typing speed: %1 WPM</source>
        <translation>Mi velocidad de escritura: %1 PPM</translation>
    </message>
    <message>
        <source>Share Speed</source>
        <translation>Compartir velocidad</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>My typing speed %1 WPM</source>
        <translation>Mi velocidad de escritura %1 PPM</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture was not saved</source>
        <translation>La imagen no se guardó</translation>
    </message>
</context>
<context>
    <name>StartingLightsView</name>
    <message>
        <source>Starting lights</source>
        <translation>Semáforo de salida</translation>
    </message>
    <message>
        <source>%1 of %2 on</source>
        <translation>%1 de %2 encendidas</translation>
    </message>
</context>
<context>
    <name>TextLengthPicker</name>
    <message>
        <source>Text length</source>
        <translation>Longitud del texto</translation>
    </message>
    <message>
        <source>Picks how long your practice texts are. Short texts are good for quick drills and warm-ups; longer ones build the stamina and rhythm you need for real typing. Random gives you a mix.</source>
        <translation>Elige la longitud de tus textos de práctica. Los cortos sirven para ejercicios rápidos y para calentar; los largos dan la resistencia y el ritmo que pide la escritura real. Al azar te da una mezcla.</translation>
    </message>
    <message>
        <source>Applies to practice texts only, not to albums or your own texts.</source>
        <translation>Solo se aplica a los textos de práctica, no a los álbumes ni a tus propios textos.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Very short</source>
        <translation>Muy corto</translation>
    </message>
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
        <source>Very long</source>
        <translation>Muy largo</translation>
    </message>
</context>
<context>
    <name>TextStyleForm</name>
    <message>
        <source>Font Styles</source>
        <translation>Estilos de fuente</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Muy grande</translation>
    </message>
    <message>
        <source>Finger Guidance</source>
        <translation>Guía de dedos</translation>
    </message>
    <message>
        <source>Fingers on keyboard</source>
        <translation>Dedos sobre el teclado</translation>
    </message>
    <message>
        <source>Floating hands only</source>
        <translation>Solo manos flotantes</translation>
    </message>
    <message>
        <source>Keyboard and floating hands</source>
        <translation>Teclado y manos flotantes</translation>
    </message>
    <message>
        <source>Keyboard only</source>
        <translation>Solo teclado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Keyboard Size</source>
        <translation>Tamaño del teclado</translation>
    </message>
    <message>
        <source>Floating Hands</source>
        <translation>Manos flotantes</translation>
    </message>
    <message>
        <source>Drag a hand to move it; scroll or pinch over it to resize it.</source>
        <translation>Arrastra una mano para moverla; desplázate o pellizca sobre ella para cambiar su tamaño.</translation>
    </message>
    <message>
        <source>Reset Hand Positions</source>
        <translation>Restablecer la posición de las manos</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Keystroke Sounds</source>
        <translation>Sonidos de tecla</translation>
    </message>
    <message>
        <source>Sound Theme</source>
        <translation>Tema de sonido</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Satisfying</source>
        <translation>Satisfactorio</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>Cremoso</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>Mecánico</translation>
    </message>
    <message>
        <source>Oreo</source>
        <translation>Oreo</translation>
    </message>
    <message>
        <source>Topre</source>
        <translation>Topre</translation>
    </message>
    <message>
        <source>Cherry Black</source>
        <translation>Cherry Black</translation>
    </message>
    <message>
        <source>Cherry Blue</source>
        <translation>Cherry Blue</translation>
    </message>
    <message>
        <source>Cherry Blue PBT</source>
        <translation>Cherry Blue PBT</translation>
    </message>
    <message>
        <source>Sound Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>TypingBox</name>
    <message>
        <source>Type here to start</source>
        <translation>Escribe aquí para empezar</translation>
    </message>
    <message>
        <source>Get Ready....</source>
        <translation>Prepárate....</translation>
    </message>
</context>
<context>
    <name>TypingPanel</name>
    <message>
        <source>Preparing your race</source>
        <translation>Preparando tu carrera</translation>
    </message>
</context>
<context>
    <name>UnsavedRunQuitDialog</name>
    <message>
        <source>Your last run is not saved</source>
        <translation>Tu última sesión no está guardada</translation>
    </message>
    <message>
        <source>Keystrel could neither store the run you just finished nor keep it on this computer to store it later. If you quit now, it is lost. To keep it, free some space and choose Try Again.</source>
        <translation>Keystrel no pudo guardar la sesión que acabas de terminar ni conservarla en este ordenador para guardarla más tarde. Si sales ahora, se pierde. Para conservarla, libera algo de espacio y elige «Reintentar».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Salir sin guardar</translation>
    </message>
</context>
<context>
    <name>keystrel::PracticeModel</name>
    <message>
        <source>Your run could not be saved.</source>
        <translation>No se ha podido guardar tu sesión.</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>The run is kept here until it is saved or you start another.</source>
        <translation>La sesión se conserva aquí hasta que se guarde o empieces otra.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space, then try again.</source>
        <translation>El disco está lleno. Libera espacio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Keystrel&apos;s database file is read-only. Allow writing to it, then try again.</source>
        <translation>El archivo de la base de datos de Keystrel es de solo lectura. Permite escribir en él y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The disk could not be written. Check it, then try again.</source>
        <translation>No se pudo escribir en el disco. Compruébalo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Keystrel&apos;s database file is damaged.</source>
        <translation>El archivo de la base de datos de Keystrel está dañado.</translation>
    </message>
    <message>
        <source>Another program is using Keystrel&apos;s database. Close it, then try again.</source>
        <translation>Otro programa está usando la base de datos de Keystrel. Ciérralo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Keystrel&apos;s database file cannot be opened. Check its folder, then try again.</source>
        <translation>No se puede abrir el archivo de la base de datos de Keystrel. Comprueba su carpeta y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Meanwhile it is kept on this computer and stored the next time Keystrel starts.</source>
        <translation>Mientras tanto se conserva en este ordenador y se guardará la próxima vez que se inicie Keystrel.</translation>
    </message>
    <message>
        <source>Keystrel cannot save to its database (%1), so your runs are kept only until you quit.</source>
        <translation>Keystrel no puede guardar en su base de datos (%1), así que tus sesiones se conservan solo hasta que salgas.</translation>
    </message>
</context>
<context>
    <name>keystrel::PracticePage</name>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Word drill</source>
        <translation>Ejercicio de palabras</translation>
    </message>
    <message>
        <source>My text</source>
        <translation>Mi texto</translation>
    </message>
    <message>
        <source>1 Attempt</source>
        <translation>1 intento</translation>
    </message>
    <message>
        <source>%1 Attempts</source>
        <translation>%1 intentos</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Next text starts in %1</source>
        <translation>El siguiente texto empieza en %1</translation>
    </message>
    <message>
        <source>Starts again in %1</source>
        <translation>Vuelve a empezar en %1</translation>
    </message>
    <message>
        <source>Great start! You&apos;ve passed a tenth of “%1”.</source>
        <translation>¡Gran comienzo! Has superado una décima parte de «%1».</translation>
    </message>
    <message>
        <source>Text #%1 is unlocked.</source>
        <translation>El texto n.º %1 está desbloqueado.</translation>
    </message>
    <message>
        <source>Min. %1 Attempts</source>
        <translation>Mín. %1 intentos</translation>
    </message>
    <message>
        <source>+%1 WPM</source>
        <translation>+%1 PPM</translation>
    </message>
    <message>
        <source>+%1% Accuracy</source>
        <translation>+%1 % de precisión</translation>
    </message>
    <message>
        <source>Requirements: </source>
        <translation>Requisitos: </translation>
    </message>
</context>
<context>
    <name>keystrel::ReminderNotification</name>
    <message>
        <source>Practise Now</source>
        <translation>Practicar ahora</translation>
    </message>
</context>
<context>
    <name>keystrel::SpeedPictureSaver</name>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>the chosen place is not a file</source>
        <translation>el lugar elegido no es un archivo</translation>
    </message>
    <message>
        <source>Saving the picture failed: %1</source>
        <translation>No se pudo guardar la imagen: %1</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>no se pudo escribir la imagen</translation>
    </message>
    <message>
        <source>the file chooser closed without a place</source>
        <translation>el selector de archivos se cerró sin un lugar</translation>
    </message>
</context>
<context>
    <name>keystrel::TypingFonts</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
</TS>
