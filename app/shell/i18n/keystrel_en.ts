<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AppMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Switch to Practice</source>
        <translation>Switch to Practice</translation>
    </message>
    <message>
        <source>Switch to Ranked</source>
        <translation>Switch to Ranked</translation>
    </message>
    <message>
        <source>New Custom Text…</source>
        <translation>New Custom Text…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>About Keystrel</source>
        <translation>About Keystrel</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DatabaseUpdateWindow</name>
    <message>
        <source>Updating your history</source>
        <translation>Updating your history</translation>
    </message>
    <message>
        <source>Keystrel is bringing its database up to this version. With a long history this takes a few minutes; your runs are safe meanwhile, and the window opens as soon as it is done.</source>
        <translation>Keystrel is bringing its database up to this version. With a long history this takes a few minutes; your runs are safe meanwhile, and the window opens as soon as it is done.</translation>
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
        <translation>File name</translation>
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
        <translation>Once a text is done, Return starts a new one.</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Practice language</source>
        <translation>Practice language</translation>
    </message>
    <message>
        <source>Practice Language</source>
        <translation>Practice Language</translation>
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
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>SearchUnavailableView</name>
    <message>
        <source>No Results for “%1”</source>
        <translation>No Results for “%1”</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Check the spelling or try a new search.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Screens</source>
        <translation>Screens</translation>
    </message>
</context>
<context>
    <name>StarRating</name>
    <message>
        <source>%1 of %2 stars</source>
        <translation>%1 of %2 stars</translation>
    </message>
    <message>
        <source>Not rated</source>
        <translation>Not rated</translation>
    </message>
</context>
<context>
    <name>StorageCause</name>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>the file or its folder is read-only</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>the disk could not be read or written</translation>
    </message>
    <message>
        <source>the file is damaged or is not a Keystrel database</source>
        <translation>the file is damaged or is not a Keystrel database</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>another program is using it</translation>
    </message>
    <message>
        <source>the file or its folder cannot be opened</source>
        <translation>the file or its folder cannot be opened</translation>
    </message>
    <message>
        <source>it was made by a newer version of Keystrel</source>
        <translation>it was made by a newer version of Keystrel</translation>
    </message>
</context>
<context>
    <name>ToastCard</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Keystrel %1 is available</source>
        <translation>Keystrel %1 is available</translation>
    </message>
    <message>
        <source>Keystrel is up to date</source>
        <translation>Keystrel is up to date</translation>
    </message>
    <message>
        <source>Checking for updates failed</source>
        <translation>Checking for updates failed</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message>
        <source>You have version %1. The download page opens in your browser.</source>
        <translation>You have version %1. The download page opens in your browser.</translation>
    </message>
    <message>
        <source>Version %1 is the newest release.</source>
        <translation>Version %1 is the newest release.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Open Download Page</translation>
    </message>
</context>
<context>
    <name>WelcomeTour</name>
    <message>
        <source>Built for Speed</source>
        <translation>Built for Speed</translation>
    </message>
    <message>
        <source>Train smarter, race others, and see real progress every time you type.</source>
        <translation>Train smarter, race others, and see real progress every time you type.</translation>
    </message>
    <message>
        <source>Multi Language Support!</source>
        <translation>Multi Language Support!</translation>
    </message>
    <message>
        <source>Keystrel offers unlimited texts in a variety of languages. You can practice in the language of your choice and enjoy a dedicated statistics profile and leaderboard for each one.</source>
        <translation>Keystrel offers unlimited texts in a variety of languages. You can practice in the language of your choice and enjoy a dedicated statistics profile and leaderboard for each one.</translation>
    </message>
    <message>
        <source>You can change the practice language from the top right corner of the window.</source>
        <translation>You can change the practice language from the top right corner of the window.</translation>
    </message>
    <message>
        <source>Always On!</source>
        <translation>Always On!</translation>
    </message>
    <message>
        <source>Whether you&apos;re at your desk, on the bus, or even flying offline, Keystrel is always with you.</source>
        <translation>Whether you&apos;re at your desk, on the bus, or even flying offline, Keystrel is always with you.</translation>
    </message>
    <message>
        <source>Practice your typing skills anytime, anywhere. No internet required.</source>
        <translation>Practice your typing skills anytime, anywhere. No internet required.</translation>
    </message>
    <message>
        <source>Your progress will sync automatically the moment you&apos;re back online across all your devices.</source>
        <translation>Your progress will sync automatically the moment you&apos;re back online across all your devices.</translation>
    </message>
    <message>
        <source>We Are Offering Much More!</source>
        <translation>We Are Offering Much More!</translation>
    </message>
    <message>
        <source>Let&apos;s start by doing a quick training test.</source>
        <translation>Let&apos;s start by doing a quick training test.</translation>
    </message>
    <message>
        <source>But first select your keyboard practice language:</source>
        <translation>But first select your keyboard practice language:</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Let&apos;s Get Started</source>
        <translation>Let&apos;s Get Started</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Your progress is kept on this computer.</source>
        <translation>Your progress is kept on this computer.</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Settings (%1)</source>
        <translation>Settings (%1)</translation>
    </message>
</context>
<context>
    <name>keystrel::AppNavigation</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>My Texts</source>
        <translation>My Texts</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Achievements</translation>
    </message>
</context>
<context>
    <name>keystrel::AppUpdater</name>
    <message>
        <source>The release information is not served over a secure connection.</source>
        <translation>The release information is not served over a secure connection.</translation>
    </message>
    <message>
        <source>The release information is larger than expected.</source>
        <translation>The release information is larger than expected.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>The update server did not answer in time.</translation>
    </message>
    <message>
        <source>The update server could not be reached: %1</source>
        <translation>The update server could not be reached: %1</translation>
    </message>
    <message>
        <source>The release information names no secure download page.</source>
        <translation>The release information names no secure download page.</translation>
    </message>
    <message>
        <source>The release information could not be read.</source>
        <translation>The release information could not be read.</translation>
    </message>
</context>
<context>
    <name>keystrel::CommandLine</name>
    <message>
        <source>Keystrel, a touch-typing trainer.</source>
        <translation>Keystrel, a touch-typing trainer.</translation>
    </message>
    <message>
        <source>name[:options]</source>
        <translation>name[:options]</translation>
    </message>
    <message>
        <source>Qt&apos;s window system plugin (xcb, wayland, offscreen).</source>
        <translation>Qt&apos;s window system plugin (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>path</translation>
    </message>
    <message>
        <source>The folder of Qt&apos;s window system plugins.</source>
        <translation>The folder of Qt&apos;s window system plugins.</translation>
    </message>
    <message>
        <source>theme</source>
        <translation>theme</translation>
    </message>
    <message>
        <source>Qt&apos;s platform theme.</source>
        <translation>Qt&apos;s platform theme.</translation>
    </message>
    <message>
        <source>plugin</source>
        <translation>plugin</translation>
    </message>
    <message>
        <source>A further Qt plugin to load; may be given more than once.</source>
        <translation>A further Qt plugin to load; may be given more than once.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometry</translation>
    </message>
    <message>
        <source>The window&apos;s size and place, as in 1300x840+50+50.</source>
        <translation>The window&apos;s size and place, as in 1300x840+50+50.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icon</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>The window&apos;s icon.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>title</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>The window&apos;s title.</translation>
    </message>
    <message>
        <source>Lays the window out from right to left.</source>
        <translation>Lays the window out from right to left.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>session</translation>
    </message>
    <message>
        <source>The desktop session to restore.</source>
        <translation>The desktop session to restore.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>style</translation>
    </message>
    <message>
        <source>Qt&apos;s style; Keystrel&apos;s views keep their own look.</source>
        <translation>Qt&apos;s style; Keystrel&apos;s views keep their own look.</translation>
    </message>
    <message>
        <source>port:1234[,block]</source>
        <translation>port:1234[,block]</translation>
    </message>
    <message>
        <source>Starts the QML debugger on the port.</source>
        <translation>Starts the QML debugger on the port.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>display</translation>
    </message>
    <message>
        <source>X11: the X display to open.</source>
        <translation>X11: the X display to open.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>X11: the window&apos;s instance name.</source>
        <translation>X11: the window&apos;s instance name.</translation>
    </message>
    <message>
        <source>X11: the same as --qwindowgeometry.</source>
        <translation>X11: the same as --qwindowgeometry.</translation>
    </message>
    <message>
        <source>X11: the same as --qwindowtitle.</source>
        <translation>X11: the same as --qwindowtitle.</translation>
    </message>
    <message>
        <source>X11: the same as --qwindowicon.</source>
        <translation>X11: the same as --qwindowicon.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>X11: the visual to draw with.</source>
        <translation>X11: the visual to draw with.</translation>
    </message>
</context>
<context>
    <name>keystrel::KeystrelApp</name>
    <message>
        <source>Nothing is kept this time</source>
        <translation>Nothing is kept this time</translation>
    </message>
    <message>
        <source>Your own texts cannot be checked</source>
        <translation>Your own texts cannot be checked</translation>
    </message>
    <message>
        <source>Keystrel could not read its language rules: %1</source>
        <translation>Keystrel could not read its language rules: %1</translation>
    </message>
    <message>
        <source>Keystrel could not restart</source>
        <translation>Keystrel could not restart</translation>
    </message>
    <message>
        <source>Quit Keystrel and start it again to see the new language.</source>
        <translation>Quit Keystrel and start it again to see the new language.</translation>
    </message>
    <message>
        <source>Your settings could not be read</source>
        <translation>Your settings could not be read</translation>
    </message>
    <message>
        <source>Keystrel kept the file as %1 and started with its usual settings. Your account is taken back from the keyring where it can be.</source>
        <translation>Keystrel kept the file as %1 and started with its usual settings. Your account is taken back from the keyring where it can be.</translation>
    </message>
    <message>
        <source>Keystrel could not open its database (%1), so what you type now is kept only until you quit.</source>
        <translation>Keystrel could not open its database (%1), so what you type now is kept only until you quit.</translation>
    </message>
    <message>
        <source>Keystrel cannot save to %1: %2. Your earlier runs are safe in that file and shown as they were; what you type now is kept only until you quit.</source>
        <translation>Keystrel cannot save to %1: %2. Your earlier runs are safe in that file and shown as they were; what you type now is kept only until you quit.</translation>
    </message>
    <message>
        <source>Keystrel could not open %1: %2. The file is left as it is; what you type now is kept only until you quit.</source>
        <translation>Keystrel could not open %1: %2. The file is left as it is; what you type now is kept only until you quit.</translation>
    </message>
    <message>
        <source>Keystrel could not create %1: %2, so what you type now is kept only until you quit.</source>
        <translation>Keystrel could not create %1: %2, so what you type now is kept only until you quit.</translation>
    </message>
    <message>
        <source>Your sign-in is kept until you quit</source>
        <translation>Your sign-in is kept until you quit</translation>
    </message>
    <message>
        <source>Keystrel has no data folder of its own that only you can open, so without a keyring it keeps your sign-in only until you quit.</source>
        <translation>Keystrel has no data folder of its own that only you can open, so without a keyring it keeps your sign-in only until you quit.</translation>
    </message>
    <message>
        <source>Your settings will not be kept</source>
        <translation>Your settings will not be kept</translation>
    </message>
    <message>
        <source>Your unsaved runs are saved</source>
        <translation>Your unsaved runs are saved</translation>
    </message>
    <message numerus="yes">
        <source>Keystrel stored %n runs that it could not save last time.</source>
        <translation>
            <numerusform>Keystrel stored %n run that it could not save last time.</numerusform>
            <numerusform>Keystrel stored %n runs that it could not save last time.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your unsaved runs are still kept</source>
        <translation>Your unsaved runs are still kept</translation>
    </message>
    <message>
        <source>Keystrel could not store the runs it kept last time (%1). They stay in %2 until a later start stores them.</source>
        <translation>Keystrel could not store the runs it kept last time (%1). They stay in %2 until a later start stores them.</translation>
    </message>
    <message>
        <source>Keystrel cannot save to %1: %2. Your earlier runs are safe in that file, but too many to show without it; what you type now is kept only until you quit.</source>
        <translation>Keystrel cannot save to %1: %2. Your earlier runs are safe in that file, but too many to show without it; what you type now is kept only until you quit.</translation>
    </message>
    <message>
        <source>Keystrel could not bring %1 up to this version: %2. The file is left as it was, with your earlier runs, and updated at a later start; what you type now is kept only until you quit.</source>
        <translation>Keystrel could not bring %1 up to this version: %2. The file is left as it was, with your earlier runs, and updated at a later start; what you type now is kept only until you quit.</translation>
    </message>
    <message>
        <source>Keystrel cannot write %1, so what you change in its settings lasts only until you quit.</source>
        <translation>Keystrel cannot write %1, so what you change in its settings lasts only until you quit.</translation>
    </message>
</context>
<context>
    <name>keystrel::ShortcutCatalogue</name>
    <message>
        <source>New Text</source>
        <translation>New Text</translation>
    </message>
    <message>
        <source>Repeat Text</source>
        <translation>Repeat Text</translation>
    </message>
    <message>
        <source>Switch Practice / Ranked</source>
        <translation>Switch Practice / Ranked</translation>
    </message>
    <message>
        <source>Previous Album Text</source>
        <translation>Previous Album Text</translation>
    </message>
    <message>
        <source>Next Album Text</source>
        <translation>Next Album Text</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Start Practice</translation>
    </message>
    <message>
        <source>New Custom Text</source>
        <translation>New Custom Text</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Screens</translation>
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
        <translation>Shift</translation>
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
