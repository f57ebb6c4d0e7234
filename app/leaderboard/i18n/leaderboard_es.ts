<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoardHeader</name>
    <message>
        <source>The leaderboard needs a connection to Keystrel</source>
        <translation>La clasificación necesita una conexión con Keystrel</translation>
    </message>
    <message>
        <source>Your account will connect when the server can be reached.</source>
        <translation>Tu cuenta se conectará cuando se pueda acceder al servidor.</translation>
    </message>
    <message>
        <source>The leaderboard could not be loaded</source>
        <translation>No se pudo cargar la clasificación</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Your Ranking</source>
        <translation>Tu posición</translation>
    </message>
    <message>
        <source>You haven&apos;t done any session for the selected time period.</source>
        <translation>No has hecho ninguna sesión en el período seleccionado.</translation>
    </message>
    <message>
        <source>All Rankings</source>
        <translation>Todas las posiciones</translation>
    </message>
    <message>
        <source>No one has raced in this period yet.</source>
        <translation>Nadie ha competido todavía en este período.</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline</source>
        <translation>Esta copia de Keystrel funciona sin conexión</translation>
    </message>
    <message>
        <source>The leaderboard needs an account on a Keystrel service, which this copy is not set up to reach.</source>
        <translation>La clasificación necesita una cuenta en un servicio de Keystrel, y esta copia no está configurada para conectarse a ninguno.</translation>
    </message>
</context>
<context>
    <name>LeaderboardFilterBar</name>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabla</translation>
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
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Mundial</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
</context>
<context>
    <name>LeaderboardItemCard</name>
    <message>
        <source>Rank %1, %2, %3 WPM</source>
        <translation>Puesto %1, %2, %3 PPM</translation>
    </message>
    <message>
        <source>Shows their profile</source>
        <translation>Muestra su perfil</translation>
    </message>
</context>
<context>
    <name>LeaderboardPodiumCard</name>
    <message>
        <source>Place %1, %2, %3 WPM</source>
        <translation>Puesto %1, %2, %3 PPM</translation>
    </message>
    <message>
        <source>Shows their profile</source>
        <translation>Muestra su perfil</translation>
    </message>
</context>
<context>
    <name>LeaderboardRow</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>LeaderboardSkeleton</name>
    <message>
        <source>Loading the leaderboard</source>
        <translation>Cargando la clasificación</translation>
    </message>
</context>
<context>
    <name>LeaderboardView</name>
    <message>
        <source>Leaderboard</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Customize Card</source>
        <translation>Personalizar tarjeta</translation>
    </message>
    <message>
        <source>Customize your leaderboard card</source>
        <translation>Personaliza tu tarjeta de la clasificación</translation>
    </message>
    <message>
        <source>View on %1</source>
        <translation>Ver en %1</translation>
    </message>
    <message>
        <source>View the leaderboard on %1</source>
        <translation>Ver la clasificación en %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh the leaderboard</source>
        <translation>Actualizar la clasificación</translation>
    </message>
</context>
<context>
    <name>RacerRow</name>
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
</context>
<context>
    <name>SpeedLabel</name>
    <message>
        <source>WPM</source>
        <translation>PPM</translation>
    </message>
</context>
<context>
    <name>UserProfileCard</name>
    <message>
        <source>Joined</source>
        <translation>Se unió</translation>
    </message>
    <message>
        <source>Ranked Sessions</source>
        <translation>Sesiones clasificatorias</translation>
    </message>
    <message>
        <source>Practice Sessions</source>
        <translation>Sesiones de práctica</translation>
    </message>
    <message>
        <source>Total Sessions</source>
        <translation>Sesiones en total</translation>
    </message>
    <message>
        <source>Best Ranked WPM</source>
        <translation>Mejor PPM clasificatorio</translation>
    </message>
    <message>
        <source>Best Practice WPM</source>
        <translation>Mejor PPM de práctica</translation>
    </message>
    <message>
        <source>Words Typed</source>
        <translation>Palabras escritas</translation>
    </message>
    <message>
        <source>User disabled public view</source>
        <translation>El usuario desactivó la vista pública</translation>
    </message>
</context>
<context>
    <name>keystrel::LeaderboardModel</name>
    <message>
        <source>Something went wrong while loading the racers. Please try again.</source>
        <translation>Algo salió mal al cargar a los participantes. Inténtalo de nuevo.</translation>
    </message>
</context>
</TS>
