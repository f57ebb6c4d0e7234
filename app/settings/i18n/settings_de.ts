<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Keystrel Website</source>
        <translation>Keystrel-Website</translation>
    </message>
    <message>
        <source>Developer Website</source>
        <translation>Website des Entwicklers</translation>
    </message>
    <message>
        <source>GitHub Issues</source>
        <translation>GitHub Issues</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Discord Server</source>
        <translation>Discord-Server</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>Keystrel (Beta)</source>
        <translation>Keystrel (Beta)</translation>
    </message>
    <message>
        <source>Keystrel</source>
        <translation>Keystrel</translation>
    </message>
    <message>
        <source>Keystrel helps you type faster and more accurately. Whether you&apos;re a beginner or a seasoned typist, it blends learning, racing and self-improvement, built for the Linux desktop for a smooth, fast typing experience.</source>
        <translation>Keystrel hilft dir, schneller und genauer zu tippen. Ob Anfänger oder erfahrene Tipperin: Keystrel verbindet Lernen, Rennen und Selbstverbesserung – gebaut für den Linux-Desktop, für ein flüssiges, schnelles Tipperlebnis.</translation>
    </message>
</context>
<context>
    <name>AboutSheet</name>
    <message>
        <source>About Keystrel</source>
        <translation>Über Keystrel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Your session has ended</source>
        <translation>Deine Sitzung ist abgelaufen</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing your runs.</source>
        <translation>Melde dich erneut an, damit deine Läufe weiter synchronisiert werden.</translation>
    </message>
    <message>
        <source>You&apos;re using Keystrel as a guest</source>
        <translation>Du nutzt Keystrel als Gast</translation>
    </message>
    <message>
        <source>As a guest user, you can access all main features like the Leaderboard and Ranked Races but advanced features like smart insights, syncing across devices, and future competitions won&apos;t be available for guests. You can easily create a free account from the Create Account button.</source>
        <translation>Als Gast kannst du alle Hauptfunktionen wie die Bestenliste und Ranglistenrennen nutzen, erweiterte Funktionen wie smarte Auswertungen, die Synchronisierung zwischen Geräten und künftige Wettbewerbe stehen Gästen aber nicht zur Verfügung. Über die Schaltfläche „Konto erstellen“ legst du ganz einfach ein kostenloses Konto an.</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline: your runs are kept on this computer. The Leaderboard, Ranked Races and albums need an account on a Keystrel service, which this copy is not set up to reach.</source>
        <translation>Diese Keystrel-Kopie arbeitet offline: Deine Läufe bleiben auf diesem Computer. Die Bestenliste, Ranglistenrennen und Alben brauchen ein Konto bei einem Keystrel-Dienst, und diese Kopie ist nicht dafür eingerichtet, einen zu erreichen.</translation>
    </message>
</context>
<context>
    <name>AnimationsRow</name>
    <message>
        <source>Animations</source>
        <translation>Animationen</translation>
    </message>
    <message>
        <source>Enable or disable motion and hover effects across the app</source>
        <translation>Bewegungs- und Hover-Effekte in der ganzen App ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Turned off by your desktop. Turn animations back on in your desktop&apos;s appearance or accessibility settings to use this.</source>
        <translation>Von deinem Desktop ausgeschaltet. Schalte Animationen in den Darstellungs- oder Barrierefreiheitseinstellungen deines Desktops wieder ein, um dies zu nutzen.</translation>
    </message>
</context>
<context>
    <name>CountryRow</name>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Represent your country in the leaderboard</source>
        <translation>Vertritt dein Land in der Bestenliste</translation>
    </message>
</context>
<context>
    <name>DisplayNameRow</name>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>How you appear on the leaderboard</source>
        <translation>So erscheinst du in der Bestenliste</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageRow</name>
    <message>
        <source>Interface Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>The language of the app&apos;s menus, buttons and pages. Practice texts have their own language.</source>
        <translation>Die Sprache der Menüs, Schaltflächen und Seiten der App. Übungstexte haben ihre eigene Sprache.</translation>
    </message>
    <message>
        <source>Restart Keystrel to see it in the new language.</source>
        <translation>Starte Keystrel neu, um es in der neuen Sprache zu sehen.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
</context>
<context>
    <name>ProfilePictureRow</name>
    <message>
        <source>Profile Picture</source>
        <translation>Profilbild</translation>
    </message>
    <message>
        <source>Your photo on your profile and the leaderboard</source>
        <translation>Dein Foto in deinem Profil und in der Bestenliste</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern …</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Reminder Notification</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Allow or deny Keystrel permission to send one daily notification reminding you to practice</source>
        <translation>Erlaube oder verbiete Keystrel, dich einmal am Tag mit einer Benachrichtigung ans Üben zu erinnern</translation>
    </message>
    <message>
        <source>No notification service is running on this desktop, so Keystrel cannot show its reminder.</source>
        <translation>Auf diesem Desktop läuft kein Benachrichtigungsdienst, daher kann Keystrel seine Erinnerung nicht zeigen.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>It plays your desktop&apos;s notification sound, where its notifications have one.</source>
        <translation>Sie spielt den Benachrichtigungston deines Desktops, sofern seine Benachrichtigungen einen haben.</translation>
    </message>
    <message>
        <source>Turn notifications on in your desktop&apos;s own settings, or install a notification service such as dunst.</source>
        <translation>Schalte Benachrichtigungen in den Einstellungen deines Desktops ein oder installiere einen Benachrichtigungsdienst wie dunst.</translation>
    </message>
    <message>
        <source>No user service manager (systemd) runs here, so the reminder shows only while Keystrel is open.</source>
        <translation>Hier läuft kein Dienstverwalter für Benutzer (systemd), daher erscheint die Erinnerung nur, solange Keystrel geöffnet ist.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Show My Details Online</source>
        <translation>Meine Angaben online zeigen</translation>
    </message>
    <message>
        <source>Disable to hide your name and photo from the leaderboard. Only your country and WPM will be shown.</source>
        <translation>Ausschalten, um Namen und Foto in der Bestenliste zu verbergen. Dann werden nur dein Land und deine WpM gezeigt.</translation>
    </message>
    <message>
        <source>Internet required to change visibility settings</source>
        <translation>Zum Ändern der Sichtbarkeit ist eine Internetverbindung nötig</translation>
    </message>
    <message>
        <source>Send Me Statistical Updates</source>
        <translation>Statistik-Updates senden</translation>
    </message>
    <message>
        <source>Receive statistical updates to help you track your typing performance and monitor your improvement over time.</source>
        <translation>Erhalte Statistik-Updates, mit denen du deine Tippleistung und deinen Fortschritt über die Zeit verfolgst.</translation>
    </message>
    <message>
        <source>Internet required to change send me statistical settings</source>
        <translation>Zum Ändern der Statistik-Updates ist eine Internetverbindung nötig</translation>
    </message>
    <message>
        <source>Share Anonymous Usage Data</source>
        <translation>Anonyme Nutzungsdaten teilen</translation>
    </message>
    <message>
        <source>Send crash reports and how the app is used, without your name or email, to help us fix problems and improve Keystrel.</source>
        <translation>Absturzberichte und die Nutzung der App ohne deinen Namen oder deine E-Mail-Adresse senden, damit wir Fehler beheben und Keystrel verbessern können.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keystrel Features Tour</source>
        <translation>Rundgang durch Keystrel</translation>
    </message>
    <message>
        <source>Open Welcome Tour</source>
        <translation>Willkommensrundgang öffnen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Unterstützung</translation>
    </message>
    <message>
        <source>Liked the product?</source>
        <translation>Gefällt dir Keystrel?</translation>
    </message>
    <message>
        <source>Consider supporting the developer through %1</source>
        <translation>Unterstütze den Entwickler doch über %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>keystrel::AppSettings</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>keystrel::CountryChoice</name>
    <message>
        <source>The country could not be changed. Try again.</source>
        <translation>Das Land konnte nicht geändert werden. Versuch es noch einmal.</translation>
    </message>
</context>
<context>
    <name>keystrel::DisplayNameEditor</name>
    <message>
        <source>The name could not be changed. Try again.</source>
        <translation>Der Name konnte nicht geändert werden. Versuch es noch einmal.</translation>
    </message>
</context>
<context>
    <name>keystrel::InterfaceLanguageSetting</name>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>keystrel::ServerToggle</name>
    <message>
        <source>The setting could not be changed. Try again.</source>
        <translation>Die Einstellung konnte nicht geändert werden. Versuch es noch einmal.</translation>
    </message>
</context>
</TS>
