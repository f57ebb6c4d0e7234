<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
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
        <source>New Custom Text…</source>
        <translation>Nuevo texto propio…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>About Keystrel</source>
        <translation>Acerca de Keystrel</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DatabaseUpdateWindow</name>
    <message>
        <source>Updating your history</source>
        <translation>Actualizando tu historial</translation>
    </message>
    <message>
        <source>Keystrel is bringing its database up to this version. With a long history this takes a few minutes; your runs are safe meanwhile, and the window opens as soon as it is done.</source>
        <translation>Keystrel está poniendo su base de datos al día con esta versión. Con un historial largo tarda unos minutos; tus sesiones están a salvo mientras tanto y la ventana se abrirá en cuanto termine.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
</context>
<context>
    <name>FormField</name>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Once a text is done, Return starts a new one.</source>
        <translation>Al terminar un texto, Intro empieza uno nuevo.</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Practice language</source>
        <translation>Idioma de práctica</translation>
    </message>
    <message>
        <source>Practice Language</source>
        <translation>Idioma de práctica</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Keystrel</source>
        <translation>Keystrel</translation>
    </message>
</context>
<context>
    <name>PageDots</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>SearchUnavailableView</name>
    <message>
        <source>No Results for “%1”</source>
        <translation>No hay resultados para «%1»</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Revisa la ortografía o prueba otra búsqueda.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Screens</source>
        <translation>Pantallas</translation>
    </message>
</context>
<context>
    <name>StarRating</name>
    <message>
        <source>%1 of %2 stars</source>
        <translation>%1 de %2 estrellas</translation>
    </message>
    <message>
        <source>Not rated</source>
        <translation>Sin valorar</translation>
    </message>
</context>
<context>
    <name>StorageCause</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>el archivo o su carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>no se pudo leer ni escribir en el disco</translation>
    </message>
    <message>
        <source>the file is damaged or is not a Keystrel database</source>
        <translation>el archivo está dañado o no es una base de datos de Keystrel</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>otro programa lo está usando</translation>
    </message>
    <message>
        <source>the file or its folder cannot be opened</source>
        <translation>no se puede abrir el archivo o su carpeta</translation>
    </message>
    <message>
        <source>it was made by a newer version of Keystrel</source>
        <translation>lo creó una versión más reciente de Keystrel</translation>
    </message>
</context>
<context>
    <name>ToastCard</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Keystrel %1 is available</source>
        <translation>Keystrel %1 está disponible</translation>
    </message>
    <message>
        <source>Keystrel is up to date</source>
        <translation>Keystrel está actualizado</translation>
    </message>
    <message>
        <source>Checking for updates failed</source>
        <translation>No se pudieron buscar actualizaciones</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>You have version %1. The download page opens in your browser.</source>
        <translation>Tienes la versión %1. La página de descarga se abre en tu navegador.</translation>
    </message>
    <message>
        <source>Version %1 is the newest release.</source>
        <translation>La versión %1 es la más reciente.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de descarga</translation>
    </message>
</context>
<context>
    <name>WelcomeTour</name>
    <message>
        <source>Built for Speed</source>
        <translation>Hecho para la velocidad</translation>
    </message>
    <message>
        <source>Train smarter, race others, and see real progress every time you type.</source>
        <translation>Entrena mejor, compite con otros y ve progresos reales cada vez que escribes.</translation>
    </message>
    <message>
        <source>Multi Language Support!</source>
        <translation>¡Muchos idiomas!</translation>
    </message>
    <message>
        <source>Keystrel offers unlimited texts in a variety of languages. You can practice in the language of your choice and enjoy a dedicated statistics profile and leaderboard for each one.</source>
        <translation>Keystrel ofrece textos ilimitados en varios idiomas. Practica en el idioma que prefieras, con un perfil de estadísticas y una clasificación propios para cada uno.</translation>
    </message>
    <message>
        <source>You can change the practice language from the top right corner of the window.</source>
        <translation>Puedes cambiar el idioma de práctica en la esquina superior derecha de la ventana.</translation>
    </message>
    <message>
        <source>Always On!</source>
        <translation>¡Siempre contigo!</translation>
    </message>
    <message>
        <source>Whether you&apos;re at your desk, on the bus, or even flying offline, Keystrel is always with you.</source>
        <translation>En tu escritorio, en el autobús o volando sin conexión, Keystrel siempre va contigo.</translation>
    </message>
    <message>
        <source>Practice your typing skills anytime, anywhere. No internet required.</source>
        <translation>Practica mecanografía cuando y donde quieras. Sin necesidad de internet.</translation>
    </message>
    <message>
        <source>Your progress will sync automatically the moment you&apos;re back online across all your devices.</source>
        <translation>Tu progreso se sincroniza automáticamente en todos tus dispositivos en cuanto vuelvas a estar en línea.</translation>
    </message>
    <message>
        <source>We Are Offering Much More!</source>
        <translation>¡Y mucho más!</translation>
    </message>
    <message>
        <source>Let&apos;s start by doing a quick training test.</source>
        <translation>Empecemos con una prueba de entrenamiento rápida.</translation>
    </message>
    <message>
        <source>But first select your keyboard practice language:</source>
        <translation>Pero antes elige tu idioma de práctica:</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Let&apos;s Get Started</source>
        <translation>Empecemos</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Your progress is kept on this computer.</source>
        <translation>Tu progreso se guarda en este ordenador.</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Settings (%1)</source>
        <translation>Ajustes (%1)</translation>
    </message>
</context>
<context>
    <name>keystrel::AppNavigation</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>My Texts</source>
        <translation>Mis textos</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Álbumes</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Logros</translation>
    </message>
</context>
<context>
    <name>keystrel::AppUpdater</name>
    <message>
        <source>The release information is not served over a secure connection.</source>
        <translation>La información de la versión no llega por una conexión segura.</translation>
    </message>
    <message>
        <source>The release information is larger than expected.</source>
        <translation>La información de la versión es más grande de lo esperado.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>El servidor de actualizaciones no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The update server could not be reached: %1</source>
        <translation>No se pudo contactar con el servidor de actualizaciones: %1</translation>
    </message>
    <message>
        <source>The release information names no secure download page.</source>
        <translation>La información de la versión no indica una página de descarga segura.</translation>
    </message>
    <message>
        <source>The release information could not be read.</source>
        <translation>No se pudo leer la información de la versión.</translation>
    </message>
</context>
<context>
    <name>keystrel::CommandLine</name>
    <message>
        <source>Keystrel, a touch-typing trainer.</source>
        <translation>Keystrel, un entrenador de mecanografía.</translation>
    </message>
    <message>
        <source>name[:options]</source>
        <translation>nombre[:opciones]</translation>
    </message>
    <message>
        <source>Qt&apos;s window system plugin (xcb, wayland, offscreen).</source>
        <translation>El complemento de Qt para el sistema de ventanas (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>ruta</translation>
    </message>
    <message>
        <source>The folder of Qt&apos;s window system plugins.</source>
        <translation>La carpeta de los complementos de Qt para el sistema de ventanas.</translation>
    </message>
    <message>
        <source>theme</source>
        <translation>tema</translation>
    </message>
    <message>
        <source>Qt&apos;s platform theme.</source>
        <translation>El tema de plataforma de Qt.</translation>
    </message>
    <message>
        <source>plugin</source>
        <translation>complemento</translation>
    </message>
    <message>
        <source>A further Qt plugin to load; may be given more than once.</source>
        <translation>Otro complemento de Qt que cargar; se puede indicar más de una vez.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometría</translation>
    </message>
    <message>
        <source>The window&apos;s size and place, as in 1300x840+50+50.</source>
        <translation>El tamaño y la posición de la ventana, como en 1300x840+50+50.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icono</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>El icono de la ventana.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>El título de la ventana.</translation>
    </message>
    <message>
        <source>Lays the window out from right to left.</source>
        <translation>Dispone la ventana de derecha a izquierda.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>sesión</translation>
    </message>
    <message>
        <source>The desktop session to restore.</source>
        <translation>La sesión del escritorio que restaurar.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>Qt&apos;s style; Keystrel&apos;s views keep their own look.</source>
        <translation>El estilo de Qt; las vistas de Keystrel conservan su propio aspecto.</translation>
    </message>
    <message>
        <source>port:1234[,block]</source>
        <translation>port:1234[,block]</translation>
    </message>
    <message>
        <source>Starts the QML debugger on the port.</source>
        <translation>Inicia el depurador de QML en el puerto.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>pantalla</translation>
    </message>
    <message>
        <source>X11: the X display to open.</source>
        <translation>X11: la pantalla X que abrir.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>X11: the window&apos;s instance name.</source>
        <translation>X11: el nombre de instancia de la ventana.</translation>
    </message>
    <message>
        <source>X11: the same as --qwindowgeometry.</source>
        <translation>X11: lo mismo que --qwindowgeometry.</translation>
    </message>
    <message>
        <source>X11: the same as --qwindowtitle.</source>
        <translation>X11: lo mismo que --qwindowtitle.</translation>
    </message>
    <message>
        <source>X11: the same as --qwindowicon.</source>
        <translation>X11: lo mismo que --qwindowicon.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>X11: the visual to draw with.</source>
        <translation>X11: el visual con el que dibujar.</translation>
    </message>
</context>
<context>
    <name>keystrel::KeystrelApp</name>
    <message>
        <source>Nothing is kept this time</source>
        <translation>Esta vez no se guarda nada</translation>
    </message>
    <message>
        <source>Your own texts cannot be checked</source>
        <translation>Tus textos propios no se pueden comprobar</translation>
    </message>
    <message>
        <source>Keystrel could not read its language rules: %1</source>
        <translation>Keystrel no pudo leer sus reglas de idioma: %1</translation>
    </message>
    <message>
        <source>Keystrel could not restart</source>
        <translation>Keystrel no pudo reiniciarse</translation>
    </message>
    <message>
        <source>Quit Keystrel and start it again to see the new language.</source>
        <translation>Sal de Keystrel y vuelve a abrirlo para ver el nuevo idioma.</translation>
    </message>
    <message>
        <source>Your settings could not be read</source>
        <translation>No se pudieron leer tus ajustes</translation>
    </message>
    <message>
        <source>Keystrel kept the file as %1 and started with its usual settings. Your account is taken back from the keyring where it can be.</source>
        <translation>Keystrel guardó el archivo como %1 y empezó con los ajustes habituales. Tu cuenta se recupera del llavero cuando es posible.</translation>
    </message>
    <message>
        <source>Keystrel could not open its database (%1), so what you type now is kept only until you quit.</source>
        <translation>Keystrel no pudo abrir su base de datos (%1), así que lo que escribas ahora solo se conserva hasta que salgas.</translation>
    </message>
    <message>
        <source>Keystrel cannot save to %1: %2. Your earlier runs are safe in that file and shown as they were; what you type now is kept only until you quit.</source>
        <translation>Keystrel no puede guardar en %1: %2. Tus sesiones anteriores están a salvo en ese archivo y se muestran como estaban; lo que escribas ahora solo se conserva hasta que salgas.</translation>
    </message>
    <message>
        <source>Keystrel could not open %1: %2. The file is left as it is; what you type now is kept only until you quit.</source>
        <translation>Keystrel no pudo abrir %1: %2. El archivo se deja tal cual; lo que escribas ahora solo se conserva hasta que salgas.</translation>
    </message>
    <message>
        <source>Keystrel could not create %1: %2, so what you type now is kept only until you quit.</source>
        <translation>Keystrel no pudo crear %1: %2, así que lo que escribas ahora solo se conserva hasta que salgas.</translation>
    </message>
    <message>
        <source>Your sign-in is kept until you quit</source>
        <translation>Tu sesión se conserva hasta que salgas</translation>
    </message>
    <message>
        <source>Keystrel has no data folder of its own that only you can open, so without a keyring it keeps your sign-in only until you quit.</source>
        <translation>Keystrel no tiene una carpeta de datos propia que solo tú puedas abrir, así que sin un llavero conserva tu sesión solo hasta que salgas.</translation>
    </message>
    <message>
        <source>Your settings will not be kept</source>
        <translation>Tus ajustes no se guardarán</translation>
    </message>
    <message>
        <source>Your unsaved runs are saved</source>
        <translation>Tus sesiones sin guardar ya están guardadas</translation>
    </message>
    <message numerus="yes">
        <source>Keystrel stored %n runs that it could not save last time.</source>
        <translation>
            <numerusform>Keystrel ha guardado %n sesión que no pudo guardar la última vez.</numerusform>
            <numerusform>Keystrel ha guardado %n sesiones que no pudo guardar la última vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your unsaved runs are still kept</source>
        <translation>Tus sesiones sin guardar se siguen conservando</translation>
    </message>
    <message>
        <source>Keystrel could not store the runs it kept last time (%1). They stay in %2 until a later start stores them.</source>
        <translation>Keystrel no pudo guardar las sesiones que conservó la última vez (%1). Se quedan en %2 hasta que un inicio posterior las guarde.</translation>
    </message>
    <message>
        <source>Keystrel cannot save to %1: %2. Your earlier runs are safe in that file, but too many to show without it; what you type now is kept only until you quit.</source>
        <translation>Keystrel no puede guardar en %1: %2. Tus sesiones anteriores están a salvo en ese archivo, pero son demasiadas para mostrarlas sin él; lo que escribas ahora se conserva solo hasta que salgas.</translation>
    </message>
    <message>
        <source>Keystrel could not bring %1 up to this version: %2. The file is left as it was, with your earlier runs, and updated at a later start; what you type now is kept only until you quit.</source>
        <translation>Keystrel no pudo poner %1 al día con esta versión: %2. El archivo queda como estaba, con tus sesiones anteriores, y se actualizará en un inicio posterior; lo que escribas ahora se conserva solo hasta que salgas.</translation>
    </message>
    <message>
        <source>Keystrel cannot write %1, so what you change in its settings lasts only until you quit.</source>
        <translation>Keystrel no puede escribir %1, así que lo que cambies en sus ajustes solo durará hasta que salgas.</translation>
    </message>
</context>
<context>
    <name>keystrel::ShortcutCatalogue</name>
    <message>
        <source>New Text</source>
        <translation>Nuevo texto</translation>
    </message>
    <message>
        <source>Repeat Text</source>
        <translation>Repetir texto</translation>
    </message>
    <message>
        <source>Switch Practice / Ranked</source>
        <translation>Cambiar práctica / clasificatoria</translation>
    </message>
    <message>
        <source>Previous Album Text</source>
        <translation>Texto anterior del álbum</translation>
    </message>
    <message>
        <source>Next Album Text</source>
        <translation>Siguiente texto del álbum</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Empezar a practicar</translation>
    </message>
    <message>
        <source>New Custom Text</source>
        <translation>Nuevo texto propio</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
</context>
<context>
    <name>keystrel::UiKit</name>
    <message>
        <source>Ctrl</source>
        <comment>the Control key, as keyboards and menus name it</comment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <comment>the Shift key, as keyboards and menus name it</comment>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Alt</source>
        <comment>the Alt key, as keyboards and menus name it</comment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Super</source>
        <comment>the Super (logo) key, as keyboards and menus name it</comment>
        <translation>Super</translation>
    </message>
</context>
</TS>
