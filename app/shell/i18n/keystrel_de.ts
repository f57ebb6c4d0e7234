<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Switch to Practice</source>
        <translation>Zum Üben wechseln</translation>
    </message>
    <message>
        <source>Switch to Ranked</source>
        <translation>Zur Wertung wechseln</translation>
    </message>
    <message>
        <source>New Custom Text…</source>
        <translation>Neuer eigener Text …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>About Keystrel</source>
        <translation>Über Keystrel</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DatabaseUpdateWindow</name>
    <message>
        <source>Updating your history</source>
        <translation>Dein Verlauf wird aktualisiert</translation>
    </message>
    <message>
        <source>Keystrel is bringing its database up to this version. With a long history this takes a few minutes; your runs are safe meanwhile, and the window opens as soon as it is done.</source>
        <translation>Keystrel bringt seine Datenbank auf den Stand dieser Version. Bei einem langen Verlauf dauert das einige Minuten; deine Läufe sind dabei sicher, und das Fenster öffnet sich, sobald es fertig ist.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>FormField</name>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Once a text is done, Return starts a new one.</source>
        <translation>Ist ein Text fertig, startet die Eingabetaste einen neuen.</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Practice language</source>
        <translation>Übungssprache</translation>
    </message>
    <message>
        <source>Practice Language</source>
        <translation>Übungssprache</translation>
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
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>SearchUnavailableView</name>
    <message>
        <source>No Results for “%1”</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Prüfe die Schreibweise oder versuche eine neue Suche.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Screens</source>
        <translation>Bereiche</translation>
    </message>
</context>
<context>
    <name>StarRating</name>
    <message>
        <source>%1 of %2 stars</source>
        <translation>%1 von %2 Sternen</translation>
    </message>
    <message>
        <source>Not rated</source>
        <translation>Nicht bewertet</translation>
    </message>
</context>
<context>
    <name>StorageCause</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>die Datei oder ihr Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>der Datenträger ließ sich nicht lesen oder beschreiben</translation>
    </message>
    <message>
        <source>the file is damaged or is not a Keystrel database</source>
        <translation>die Datei ist beschädigt oder keine Keystrel-Datenbank</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>ein anderes Programm benutzt sie</translation>
    </message>
    <message>
        <source>the file or its folder cannot be opened</source>
        <translation>die Datei oder ihr Ordner lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>it was made by a newer version of Keystrel</source>
        <translation>sie stammt von einer neueren Version von Keystrel</translation>
    </message>
</context>
<context>
    <name>ToastCard</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Keystrel %1 is available</source>
        <translation>Keystrel %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Keystrel is up to date</source>
        <translation>Keystrel ist aktuell</translation>
    </message>
    <message>
        <source>Checking for updates failed</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Updates …</translation>
    </message>
    <message>
        <source>You have version %1. The download page opens in your browser.</source>
        <translation>Du hast Version %1. Die Downloadseite öffnet sich im Browser.</translation>
    </message>
    <message>
        <source>Version %1 is the newest release.</source>
        <translation>Version %1 ist die neueste.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
</context>
<context>
    <name>WelcomeTour</name>
    <message>
        <source>Built for Speed</source>
        <translation>Gemacht für Tempo</translation>
    </message>
    <message>
        <source>Train smarter, race others, and see real progress every time you type.</source>
        <translation>Trainiere klüger, tritt gegen andere an und sieh bei jedem Tippen echten Fortschritt.</translation>
    </message>
    <message>
        <source>Multi Language Support!</source>
        <translation>Viele Sprachen!</translation>
    </message>
    <message>
        <source>Keystrel offers unlimited texts in a variety of languages. You can practice in the language of your choice and enjoy a dedicated statistics profile and leaderboard for each one.</source>
        <translation>Keystrel bietet unbegrenzt Texte in vielen Sprachen. Übe in der Sprache deiner Wahl – mit eigenem Statistikprofil und eigener Bestenliste für jede.</translation>
    </message>
    <message>
        <source>You can change the practice language from the top right corner of the window.</source>
        <translation>Die Übungssprache änderst du oben rechts im Fenster.</translation>
    </message>
    <message>
        <source>Always On!</source>
        <translation>Immer dabei!</translation>
    </message>
    <message>
        <source>Whether you&apos;re at your desk, on the bus, or even flying offline, Keystrel is always with you.</source>
        <translation>Ob am Schreibtisch, im Bus oder offline im Flugzeug – Keystrel ist immer dabei.</translation>
    </message>
    <message>
        <source>Practice your typing skills anytime, anywhere. No internet required.</source>
        <translation>Übe das Tippen jederzeit und überall. Ganz ohne Internet.</translation>
    </message>
    <message>
        <source>Your progress will sync automatically the moment you&apos;re back online across all your devices.</source>
        <translation>Sobald du wieder online bist, wird dein Fortschritt automatisch auf all deinen Geräten abgeglichen.</translation>
    </message>
    <message>
        <source>We Are Offering Much More!</source>
        <translation>Es gibt noch viel mehr!</translation>
    </message>
    <message>
        <source>Let&apos;s start by doing a quick training test.</source>
        <translation>Fangen wir mit einem kurzen Übungstest an.</translation>
    </message>
    <message>
        <source>But first select your keyboard practice language:</source>
        <translation>Wähle aber zuerst deine Übungssprache:</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Let&apos;s Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Your progress is kept on this computer.</source>
        <translation>Dein Fortschritt bleibt auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Settings (%1)</source>
        <translation>Einstellungen (%1)</translation>
    </message>
</context>
<context>
    <name>keystrel::AppNavigation</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>My Texts</source>
        <translation>Meine Texte</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Erfolge</translation>
    </message>
</context>
<context>
    <name>keystrel::AppUpdater</name>
    <message>
        <source>The release information is not served over a secure connection.</source>
        <translation>Die Versionsinformationen kommen nicht über eine sichere Verbindung.</translation>
    </message>
    <message>
        <source>The release information is larger than expected.</source>
        <translation>Die Versionsinformationen sind größer als erwartet.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Der Update-Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The update server could not be reached: %1</source>
        <translation>Der Update-Server war nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The release information names no secure download page.</source>
        <translation>Die Versionsinformationen nennen keine sichere Downloadseite.</translation>
    </message>
    <message>
        <source>The release information could not be read.</source>
        <translation>Die Versionsinformationen konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>keystrel::CommandLine</name>
    <message>
        <source>Keystrel, a touch-typing trainer.</source>
        <translation>Keystrel, ein Trainer für das Zehnfingersystem.</translation>
    </message>
    <message>
        <source>name[:options]</source>
        <translation>Name[:Optionen]</translation>
    </message>
    <message>
        <source>Qt&apos;s window system plugin (xcb, wayland, offscreen).</source>
        <translation>Qts Plug-in für das Fenstersystem (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>The folder of Qt&apos;s window system plugins.</source>
        <translation>Der Ordner der Plug-ins für Qts Fenstersystem.</translation>
    </message>
    <message>
        <source>theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Qt&apos;s platform theme.</source>
        <translation>Qts Plattform-Thema.</translation>
    </message>
    <message>
        <source>plugin</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>A further Qt plugin to load; may be given more than once.</source>
        <translation>Ein weiteres Qt-Plug-in, das geladen wird; kann mehrmals angegeben werden.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>The window&apos;s size and place, as in 1300x840+50+50.</source>
        <translation>Größe und Lage des Fensters, etwa 1300x840+50+50.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>Das Symbol des Fensters.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>Der Titel des Fensters.</translation>
    </message>
    <message>
        <source>Lays the window out from right to left.</source>
        <translation>Ordnet das Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>The desktop session to restore.</source>
        <translation>Die Sitzung der Arbeitsumgebung, die wiederhergestellt wird.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Qt&apos;s style; Keystrel&apos;s views keep their own look.</source>
        <translation>Qts Stil; Keystrels Ansichten behalten ihr eigenes Aussehen.</translation>
    </message>
    <message>
        <source>port:1234[,block]</source>
        <translation>port:1234[,block]</translation>
    </message>
    <message>
        <source>Starts the QML debugger on the port.</source>
        <translation>Startet den QML-Debugger an dem Port.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>X11: the X display to open.</source>
        <translation>X11: die X-Anzeige, die geöffnet wird.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>X11: the window&apos;s instance name.</source>
        <translation>X11: der Instanzname des Fensters.</translation>
    </message>
    <message>
        <source>X11: the same as --qwindowgeometry.</source>
        <translation>X11: dasselbe wie --qwindowgeometry.</translation>
    </message>
    <message>
        <source>X11: the same as --qwindowtitle.</source>
        <translation>X11: dasselbe wie --qwindowtitle.</translation>
    </message>
    <message>
        <source>X11: the same as --qwindowicon.</source>
        <translation>X11: dasselbe wie --qwindowicon.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>X11: the visual to draw with.</source>
        <translation>X11: das Visual, mit dem gezeichnet wird.</translation>
    </message>
</context>
<context>
    <name>keystrel::KeystrelApp</name>
    <message>
        <source>Nothing is kept this time</source>
        <translation>Diesmal wird nichts gespeichert</translation>
    </message>
    <message>
        <source>Your own texts cannot be checked</source>
        <translation>Deine eigenen Texte können nicht geprüft werden</translation>
    </message>
    <message>
        <source>Keystrel could not read its language rules: %1</source>
        <translation>Keystrel konnte seine Sprachregeln nicht lesen: %1</translation>
    </message>
    <message>
        <source>Keystrel could not restart</source>
        <translation>Keystrel konnte nicht neu starten</translation>
    </message>
    <message>
        <source>Quit Keystrel and start it again to see the new language.</source>
        <translation>Beende Keystrel und starte es neu, um die neue Sprache zu sehen.</translation>
    </message>
    <message>
        <source>Your settings could not be read</source>
        <translation>Deine Einstellungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Keystrel kept the file as %1 and started with its usual settings. Your account is taken back from the keyring where it can be.</source>
        <translation>Keystrel hat die Datei als %1 aufbewahrt und mit den üblichen Einstellungen begonnen. Dein Konto wird, wo möglich, aus dem Schlüsselbund zurückgeholt.</translation>
    </message>
    <message>
        <source>Keystrel could not open its database (%1), so what you type now is kept only until you quit.</source>
        <translation>Keystrel konnte seine Datenbank nicht öffnen (%1), daher bleibt, was du jetzt tippst, nur bis zum Beenden erhalten.</translation>
    </message>
    <message>
        <source>Keystrel cannot save to %1: %2. Your earlier runs are safe in that file and shown as they were; what you type now is kept only until you quit.</source>
        <translation>Keystrel kann nicht in %1 speichern: %2. Deine früheren Läufe sind in dieser Datei sicher und werden wie bisher gezeigt; was du jetzt tippst, bleibt nur bis zum Beenden erhalten.</translation>
    </message>
    <message>
        <source>Keystrel could not open %1: %2. The file is left as it is; what you type now is kept only until you quit.</source>
        <translation>Keystrel konnte %1 nicht öffnen: %2. Die Datei bleibt unverändert; was du jetzt tippst, bleibt nur bis zum Beenden erhalten.</translation>
    </message>
    <message>
        <source>Keystrel could not create %1: %2, so what you type now is kept only until you quit.</source>
        <translation>Keystrel konnte %1 nicht anlegen: %2. Was du jetzt tippst, bleibt daher nur bis zum Beenden erhalten.</translation>
    </message>
    <message>
        <source>Your sign-in is kept until you quit</source>
        <translation>Deine Anmeldung gilt bis zum Beenden</translation>
    </message>
    <message>
        <source>Keystrel has no data folder of its own that only you can open, so without a keyring it keeps your sign-in only until you quit.</source>
        <translation>Keystrel hat keinen eigenen Datenordner, den nur du öffnen kannst. Ohne Schlüsselbund bleibt deine Anmeldung daher nur bis zum Beenden erhalten.</translation>
    </message>
    <message>
        <source>Your settings will not be kept</source>
        <translation>Deine Einstellungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>Your unsaved runs are saved</source>
        <translation>Deine ungespeicherten Läufe sind gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>Keystrel stored %n runs that it could not save last time.</source>
        <translation>
            <numerusform>Keystrel hat %n Lauf gespeichert, den es beim letzten Mal nicht speichern konnte.</numerusform>
            <numerusform>Keystrel hat %n Läufe gespeichert, die es beim letzten Mal nicht speichern konnte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your unsaved runs are still kept</source>
        <translation>Deine ungespeicherten Läufe bleiben aufbewahrt</translation>
    </message>
    <message>
        <source>Keystrel could not store the runs it kept last time (%1). They stay in %2 until a later start stores them.</source>
        <translation>Keystrel konnte die beim letzten Mal aufbewahrten Läufe nicht speichern (%1). Sie bleiben in %2, bis ein späterer Start sie speichert.</translation>
    </message>
    <message>
        <source>Keystrel cannot save to %1: %2. Your earlier runs are safe in that file, but too many to show without it; what you type now is kept only until you quit.</source>
        <translation>Keystrel kann nicht in %1 speichern: %2. Deine früheren Läufe sind in dieser Datei sicher, aber zu viele, um sie ohne sie zu zeigen; was du jetzt tippst, bleibt nur bis zum Beenden erhalten.</translation>
    </message>
    <message>
        <source>Keystrel could not bring %1 up to this version: %2. The file is left as it was, with your earlier runs, and updated at a later start; what you type now is kept only until you quit.</source>
        <translation>Keystrel konnte %1 nicht auf den Stand dieser Version bringen: %2. Die Datei bleibt mit deinen früheren Läufen, wie sie war, und wird bei einem späteren Start aktualisiert; was du jetzt tippst, bleibt nur bis zum Beenden erhalten.</translation>
    </message>
    <message>
        <source>Keystrel cannot write %1, so what you change in its settings lasts only until you quit.</source>
        <translation>Keystrel kann %1 nicht schreiben, daher gelten deine Änderungen an den Einstellungen nur, bis du Keystrel beendest.</translation>
    </message>
</context>
<context>
    <name>keystrel::ShortcutCatalogue</name>
    <message>
        <source>New Text</source>
        <translation>Neuer Text</translation>
    </message>
    <message>
        <source>Repeat Text</source>
        <translation>Text wiederholen</translation>
    </message>
    <message>
        <source>Switch Practice / Ranked</source>
        <translation>Üben / Wertung wechseln</translation>
    </message>
    <message>
        <source>Previous Album Text</source>
        <translation>Vorheriger Albumtext</translation>
    </message>
    <message>
        <source>Next Album Text</source>
        <translation>Nächster Albumtext</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Übung starten</translation>
    </message>
    <message>
        <source>New Custom Text</source>
        <translation>Neuer eigener Text</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Bereiche</translation>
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
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <comment>the Shift key, as keyboards and menus name it</comment>
        <translation>Umschalt</translation>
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
