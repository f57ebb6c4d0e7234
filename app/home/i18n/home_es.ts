<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Home</name>
    <message>
        <source>Steady Start!</source>
        <translation>¡Comienzo constante!</translation>
    </message>
    <message>
        <source>Gaining Momentum!</source>
        <translation>¡Ganando impulso!</translation>
    </message>
    <message>
        <source>Great Pace!</source>
        <translation>¡Gran ritmo!</translation>
    </message>
    <message>
        <source>Fantastic Speed!</source>
        <translation>¡Velocidad fantástica!</translation>
    </message>
    <message>
        <source>Impressive Speed!</source>
        <translation>¡Velocidad impresionante!</translation>
    </message>
    <message>
        <source>Blazing Fast!</source>
        <translation>¡Rapidísimo!</translation>
    </message>
    <message>
        <source>Lightning Speed!</source>
        <translation>¡Velocidad de rayo!</translation>
    </message>
    <message>
        <source>Continue your last album run</source>
        <translation>Continúa tu último álbum</translation>
    </message>
    <message>
        <source>See My Albums</source>
        <translation>Ver mis álbumes</translation>
    </message>
    <message>
        <source>New to Typing? Learn Step by Step</source>
        <translation>¿Nuevo en la mecanografía? Aprende paso a paso</translation>
    </message>
    <message>
        <source>See Albums Store</source>
        <translation>Ver la tienda de álbumes</translation>
    </message>
    <message numerus="yes">
        <source>%lld of %lld texts passed</source>
        <translation>
            <numerusform>%lld de %lld texto superado</numerusform>
            <numerusform>%lld de %lld textos superados</numerusform>
        </translation>
    </message>
    <message>
        <source>Use all 10 fingers and never look at the keyboard, even at 1 WPM.</source>
        <translation>Usa los 10 dedos y no mires nunca el teclado, aunque vayas a 1 PPM.</translation>
    </message>
    <message>
        <source>Mastering 10-finger typing takes patience. Being slow at first is normal.</source>
        <translation>Dominar la mecanografía con 10 dedos requiere paciencia. Es normal ser lento al principio.</translation>
    </message>
    <message>
        <source>Use training session settings to customize difficulty and focus on weak areas.</source>
        <translation>Usa los ajustes de la sesión de entrenamiento para ajustar la dificultad y centrarte en tus puntos débiles.</translation>
    </message>
    <message>
        <source>&apos;Create Your Text&apos; is perfect for practicing study material or custom texts.</source>
        <translation>«Crea tu texto» es perfecto para practicar material de estudio o textos propios.</translation>
    </message>
    <message>
        <source>Track your speed over time to see real progress and motivation.</source>
        <translation>Sigue tu velocidad a lo largo del tiempo para ver progresos reales y motivarte.</translation>
    </message>
    <message>
        <source>Review your session stats carefully to identify weaknesses and improve faster.</source>
        <translation>Revisa con atención las estadísticas de tus sesiones para detectar puntos débiles y mejorar más rápido.</translation>
    </message>
    <message>
        <source>Struggling with a word? Focus on it using &apos;Repeat Single Word&apos; mode.</source>
        <translation>¿Te cuesta una palabra? Céntrate en ella con el modo «Repetir una palabra».</translation>
    </message>
    <message>
        <source>At first, you can turn on &apos;Ignore Special Characters&apos; and &apos;Ignore Casing&apos; to focus solely on learning the letters.</source>
        <translation>Al principio puedes activar «Ignorar caracteres especiales» e «Ignorar mayúsculas» para centrarte solo en las letras.</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Buenos días</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Buenas tardes</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Buenas noches</translation>
    </message>
    <message>
        <source>Start with a practice run, or write a text of your own to type.</source>
        <translation>Empieza con una práctica o escribe un texto propio para teclear.</translation>
    </message>
    <message>
        <source>You last practiced yesterday. Keep the momentum going!</source>
        <translation>Practicaste por última vez ayer. ¡Mantén el ritmo!</translation>
    </message>
    <message numerus="yes">
        <source>You last practiced %lld days ago.</source>
        <translation>
            <numerusform>Practicaste por última vez hace %lld día.</numerusform>
            <numerusform>Practicaste por última vez hace %lld días.</numerusform>
        </translation>
    </message>
    <message>
        <source>You practiced today. Keep it going!</source>
        <translation>Hoy ya has practicado. ¡Sigue así!</translation>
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
    <message>
        <source>Random text, no guides · Climb the global leaderboard</source>
        <translation>Texto aleatorio, sin guías · Sube en la clasificación mundial</translation>
    </message>
    <message>
        <source>Start Race</source>
        <translation>Empezar carrera</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Sign in again to compete in ranked races</source>
        <translation>Vuelve a iniciar sesión para competir en carreras clasificatorias</translation>
    </message>
    <message>
        <source>Connect to the internet to join ranked races</source>
        <translation>Conéctate a internet para unirte a carreras clasificatorias</translation>
    </message>
    <message>
        <source>Starting Lights</source>
        <translation>Luces de salida</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Corrección obligatoria</translation>
    </message>
    <message>
        <source>Ignore Casing</source>
        <translation>Ignorar mayúsculas</translation>
    </message>
    <message>
        <source>No Symbols</source>
        <translation>Sin símbolos</translation>
    </message>
    <message>
        <source>Pick any text and practice at your own pace</source>
        <translation>Elige cualquier texto y practica a tu ritmo</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Exigente</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Relajado</translation>
    </message>
    <message numerus="yes">
        <source>%lld texts</source>
        <translation>
            <numerusform>%lld texto</numerusform>
            <numerusform>%lld textos</numerusform>
        </translation>
    </message>
    <message>
        <source>No practices in the last year</source>
        <translation>Ninguna práctica en el último año</translation>
    </message>
    <message>
        <source>1 practice in the last year</source>
        <translation>1 práctica en el último año</translation>
    </message>
    <message numerus="yes">
        <source>%@ practices in the last year</source>
        <translation>
            <numerusform>%@ práctica en el último año</numerusform>
            <numerusform>%@ prácticas en el último año</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, on %lld day</source>
        <translation>
            <numerusform>%@, en %lld día</numerusform>
            <numerusform>%@, en %lld días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, on %lld days</source>
        <translation>
            <numerusform>%@, en %lld día</numerusform>
            <numerusform>%@, en %lld días</numerusform>
        </translation>
    </message>
    <message>
        <source>1 practice</source>
        <translation>1 práctica</translation>
    </message>
    <message numerus="yes">
        <source>%@ practices</source>
        <translation>
            <numerusform>%@ práctica</numerusform>
            <numerusform>%@ prácticas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld+ practices</source>
        <translation>
            <numerusform>%lld+ práctica</numerusform>
            <numerusform>%lld+ prácticas</numerusform>
        </translation>
    </message>
    <message>
        <source>More than 10 practices</source>
        <translation>Más de 10 prácticas</translation>
    </message>
    <message>
        <source>Week %lld</source>
        <translation>Semana %lld</translation>
    </message>
    <message>
        <source>10 Runs</source>
        <translation>10 prácticas</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 semanas</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>Finish a practice run to see your speed here.</source>
        <translation>Termina una práctica para ver aquí tu velocidad.</translation>
    </message>
    <message>
        <source>No practice runs in the last 7 days.</source>
        <translation>Ninguna práctica en los últimos 7 días.</translation>
    </message>
    <message>
        <source>No practice runs in the last 4 weeks.</source>
        <translation>Ninguna práctica en las últimas 4 semanas.</translation>
    </message>
    <message>
        <source>No practice runs in the last year.</source>
        <translation>Ninguna práctica en el último año.</translation>
    </message>
    <message numerus="yes">
        <source>%lld WPM</source>
        <translation>
            <numerusform>%lld PPM</numerusform>
            <numerusform>%lld PPM</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 práctica</translation>
    </message>
    <message numerus="yes">
        <source>%lld runs, on average</source>
        <translation>
            <numerusform>%lld práctica, de media</numerusform>
            <numerusform>%lld prácticas, de media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld WPM to the next level</source>
        <translation>
            <numerusform>%lld PPM para el siguiente nivel</numerusform>
            <numerusform>%lld PPM para el siguiente nivel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld WPM to %@</source>
        <translation>
            <numerusform>%lld PPM para %@</numerusform>
            <numerusform>%lld PPM para %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Top speed tier reached</source>
        <translation>Nivel de velocidad máximo alcanzado</translation>
    </message>
    <message>
        <source>Best %@ WPM</source>
        <translation>Mejor %@ PPM</translation>
    </message>
    <message>
        <source>Rank %lld, %@, %lld WPM</source>
        <translation>Puesto %lld, %@, %lld PPM</translation>
    </message>
    <message>
        <source>Practice “%@”</source>
        <translation>Practicar «%@»</translation>
    </message>
    <message>
        <source>Practice %@</source>
        <translation>Practicar %@</translation>
    </message>
    <message>
        <source>1–2 practices</source>
        <translation>1–2 prácticas</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server — ranked races are back once it answers</source>
        <translation>No se puede conectar con el servidor: las carreras clasificatorias vuelven en cuanto responda</translation>
    </message>
    <message>
        <source>Ranked races need a Keystrel service, which this copy is not set up to reach</source>
        <translation>Las carreras clasificatorias necesitan un servicio de Keystrel, y esta copia no está configurada para conectarse a ninguno</translation>
    </message>
</context>
<context>
    <name>HomeAlbumSpotlightCard</name>
    <message>
        <source>New to Typing? Learn Step by Step</source>
        <translation>¿Nuevo en la mecanografía? Aprende paso a paso</translation>
    </message>
    <message>
        <source>Continue your last album run</source>
        <translation>Continúa tu último álbum</translation>
    </message>
    <message>
        <source>See My Albums</source>
        <translation>Ver mis álbumes</translation>
    </message>
    <message>
        <source>See Albums Store</source>
        <translation>Ver la tienda de álbumes</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Album progress</source>
        <translation>Progreso del álbum</translation>
    </message>
    <message>
        <source>Discover New Albums</source>
        <translation>Descubre álbumes nuevos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Start a structured album to build speed and accuracy lesson by lesson.</source>
        <translation>Empieza un álbum estructurado para ganar velocidad y precisión lección a lección.</translation>
    </message>
    <message>
        <source>No ongoing albums</source>
        <translation>No hay álbumes en curso</translation>
    </message>
    <message>
        <source>Pick an album from the store and learn step by step.</source>
        <translation>Elige un álbum de la tienda y aprende paso a paso.</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Empezar desde el principio</translation>
    </message>
    <message>
        <source>Discover Albums</source>
        <translation>Descubrir álbumes</translation>
    </message>
</context>
<context>
    <name>HomeCoachTipBar</name>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Next tip</source>
        <translation>Siguiente consejo</translation>
    </message>
</context>
<context>
    <name>HomeIdentityHeader</name>
    <message>
        <source>Change Avatar</source>
        <translation>Cambiar avatar</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Your progress will be saved locally. Create a new account to keep your data in sync and access more features.</source>
        <translation>Tu progreso se guardará en este equipo. Crea una cuenta para mantener tus datos sincronizados y acceder a más funciones.</translation>
    </message>
    <message>
        <source>You&apos;re a guest. Create an account to keep your data forever.</source>
        <translation>Eres invitado. Crea una cuenta para conservar tus datos para siempre.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Logros</translation>
    </message>
    <message>
        <source>My Achievements</source>
        <translation>Mis logros</translation>
    </message>
    <message>
        <source>Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.</source>
        <translation>El inicio de sesión no está configurado en esta copia de Keystrel. Tus sesiones se guardan en este ordenador.</translation>
    </message>
</context>
<context>
    <name>HomeLaunchpadCard</name>
    <message>
        <source>Local practice</source>
        <translation>Práctica local</translation>
    </message>
    <message>
        <source>Training Session</source>
        <translation>Sesión de entrenamiento</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Empezar a practicar</translation>
    </message>
    <message>
        <source>Training session settings</source>
        <translation>Ajustes de la sesión de entrenamiento</translation>
    </message>
    <message>
        <source>Competitive</source>
        <translation>Competitivo</translation>
    </message>
    <message>
        <source>Ranked Session</source>
        <translation>Sesión clasificatoria</translation>
    </message>
</context>
<context>
    <name>HomeSpeedCockpitCard</name>
    <message>
        <source>%1 WPM</source>
        <translation>%1 PPM</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Your pace · %1</source>
        <translation>Tu ritmo · %1</translation>
    </message>
    <message>
        <source>Pure Speed</source>
        <translation>Velocidad pura</translation>
    </message>
    <message>
        <source>Practice typing without any assistant and climb the leaderboard</source>
        <translation>Practica sin ninguna ayuda y sube en la clasificación</translation>
    </message>
    <message>
        <source>Training Speed</source>
        <translation>Velocidad de entrenamiento</translation>
    </message>
    <message>
        <source>Your average over the last 10 practice runs in %1</source>
        <translation>Tu media en las últimas 10 prácticas en %1</translation>
    </message>
    <message>
        <source>Speed tier progress</source>
        <translation>Progreso del nivel de velocidad</translation>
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
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Beta Version</source>
        <translation>Versión beta</translation>
    </message>
    <message>
        <source>You&apos;re using a beta version of Keystrel. Bugs, rough edges, and unexpected issues may be present.</source>
        <translation>Estás usando una versión beta de Keystrel. Puede haber errores, detalles sin pulir y problemas inesperados.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Some of your stats could not be loaded</source>
        <translation>No se han podido cargar algunas de tus estadísticas</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Your figures count runs that are not saved</source>
        <translation>Tus cifras cuentan sesiones que no se han guardado</translation>
    </message>
    <message>
        <source>Keystrel could not open its database, so the runs of this session are kept only until you quit.</source>
        <translation>Keystrel no pudo abrir su base de datos, así que las sesiones de esta vez solo se conservan hasta que salgas.</translation>
    </message>
</context>
<context>
    <name>LatestTopSessionsCard</name>
    <message>
        <source>WPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Latest Top Sessions</source>
        <translation>Últimas mejores sesiones</translation>
    </message>
    <message>
        <source>Ranked races in %1</source>
        <translation>Carreras clasificatorias en %1</translation>
    </message>
    <message>
        <source>Full Board</source>
        <translation>Clasificación completa</translation>
    </message>
    <message>
        <source>Network required</source>
        <translation>Se necesita conexión</translation>
    </message>
    <message>
        <source>Connect to the internet to see the latest top sessions.</source>
        <translation>Conéctate a internet para ver las últimas mejores sesiones.</translation>
    </message>
    <message>
        <source>The top sessions could not be loaded</source>
        <translation>No se han podido cargar las mejores sesiones</translation>
    </message>
    <message>
        <source>They load again the next time this page opens.</source>
        <translation>Se volverán a cargar la próxima vez que abras esta página.</translation>
    </message>
    <message>
        <source>No top sessions yet</source>
        <translation>Aún no hay mejores sesiones</translation>
    </message>
    <message>
        <source>Complete a ranked session in %1 to appear here.</source>
        <translation>Completa una sesión clasificatoria en %1 para aparecer aquí.</translation>
    </message>
    <message>
        <source>Loading latest top sessions</source>
        <translation>Cargando las últimas mejores sesiones</translation>
    </message>
    <message>
        <source>Works offline</source>
        <translation>Funciona sin conexión</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>No se puede conectar con el servidor</translation>
    </message>
    <message>
        <source>The top sessions need a Keystrel service, which this copy is not set up to reach.</source>
        <translation>Las mejores sesiones necesitan un servicio de Keystrel, y esta copia no está configurada para conectarse a ninguno.</translation>
    </message>
    <message>
        <source>The latest top sessions show once the server answers again.</source>
        <translation>Las últimas mejores sesiones aparecen en cuanto el servidor vuelva a responder.</translation>
    </message>
</context>
<context>
    <name>NewestAlbumsSection</name>
    <message>
        <source>Newest Albums</source>
        <translation>Álbumes más recientes</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>Loading newest albums</source>
        <translation>Cargando los álbumes más recientes</translation>
    </message>
</context>
<context>
    <name>PracticeCalendarCard</name>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>1–2 practices</source>
        <translation>1–2 prácticas</translation>
    </message>
    <message>
        <source>%1+ practices</source>
        <translation>%1+ prácticas</translation>
    </message>
    <message>
        <source>More than 10 practices</source>
        <translation>Más de 10 prácticas</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Loading practice calendar</source>
        <translation>Cargando el calendario de práctica</translation>
    </message>
    <message>
        <source>Practice calendar</source>
        <translation>Calendario de práctica</translation>
    </message>
</context>
<context>
    <name>SpeedChartCard</name>
    <message>
        <source>Speed over time</source>
        <translation>Velocidad a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Practice runs in %1</source>
        <translation>Prácticas en %1</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>No speed to show yet</source>
        <translation>Aún no hay velocidad que mostrar</translation>
    </message>
</context>
<context>
    <name>SpeedPlot</name>
    <message>
        <source>Speed over time</source>
        <translation>Velocidad a lo largo del tiempo</translation>
    </message>
</context>
</TS>
