<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Home</name>
    <message>
        <source>Steady Start!</source>
        <translation>Ruhiger Start!</translation>
    </message>
    <message>
        <source>Gaining Momentum!</source>
        <translation>Du kommst in Schwung!</translation>
    </message>
    <message>
        <source>Great Pace!</source>
        <translation>Tolles Tempo!</translation>
    </message>
    <message>
        <source>Fantastic Speed!</source>
        <translation>Fantastisches Tempo!</translation>
    </message>
    <message>
        <source>Impressive Speed!</source>
        <translation>Beeindruckendes Tempo!</translation>
    </message>
    <message>
        <source>Blazing Fast!</source>
        <translation>Rasend schnell!</translation>
    </message>
    <message>
        <source>Lightning Speed!</source>
        <translation>Blitzschnell!</translation>
    </message>
    <message>
        <source>Continue your last album run</source>
        <translation>Setze dein letztes Album fort</translation>
    </message>
    <message>
        <source>See My Albums</source>
        <translation>Meine Alben ansehen</translation>
    </message>
    <message>
        <source>New to Typing? Learn Step by Step</source>
        <translation>Neu beim Tippen? Lerne Schritt für Schritt</translation>
    </message>
    <message>
        <source>See Albums Store</source>
        <translation>Zum Album-Store</translation>
    </message>
    <message numerus="yes">
        <source>%lld of %lld texts passed</source>
        <translation>
            <numerusform>%lld von %lld Text bestanden</numerusform>
            <numerusform>%lld von %lld Texten bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Use all 10 fingers and never look at the keyboard, even at 1 WPM.</source>
        <translation>Nutze alle 10 Finger und schau nie auf die Tastatur, auch bei 1 WpM.</translation>
    </message>
    <message>
        <source>Mastering 10-finger typing takes patience. Being slow at first is normal.</source>
        <translation>Das Zehnfingersystem zu meistern braucht Geduld. Am Anfang langsam zu sein ist normal.</translation>
    </message>
    <message>
        <source>Use training session settings to customize difficulty and focus on weak areas.</source>
        <translation>Passe mit den Einstellungen der Trainingseinheit die Schwierigkeit an und konzentriere dich auf Schwächen.</translation>
    </message>
    <message>
        <source>&apos;Create Your Text&apos; is perfect for practicing study material or custom texts.</source>
        <translation>„Eigenen Text erstellen“ ist perfekt, um Lernstoff oder eigene Texte zu üben.</translation>
    </message>
    <message>
        <source>Track your speed over time to see real progress and motivation.</source>
        <translation>Verfolge dein Tempo über die Zeit, um echte Fortschritte zu sehen und motiviert zu bleiben.</translation>
    </message>
    <message>
        <source>Review your session stats carefully to identify weaknesses and improve faster.</source>
        <translation>Sieh dir deine Statistiken genau an, um Schwächen zu erkennen und schneller besser zu werden.</translation>
    </message>
    <message>
        <source>Struggling with a word? Focus on it using &apos;Repeat Single Word&apos; mode.</source>
        <translation>Hakt es bei einem Wort? Übe es gezielt im Modus „Einzelnes Wort wiederholen“.</translation>
    </message>
    <message>
        <source>At first, you can turn on &apos;Ignore Special Characters&apos; and &apos;Ignore Casing&apos; to focus solely on learning the letters.</source>
        <translation>Am Anfang kannst du „Sonderzeichen ignorieren“ und „Groß-/Kleinschreibung ignorieren“ einschalten, um dich ganz auf die Buchstaben zu konzentrieren.</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Guten Morgen</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>Guten Tag</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Guten Abend</translation>
    </message>
    <message>
        <source>Start with a practice run, or write a text of your own to type.</source>
        <translation>Beginne mit einer Übungsrunde oder schreibe einen eigenen Text zum Tippen.</translation>
    </message>
    <message>
        <source>You last practiced yesterday. Keep the momentum going!</source>
        <translation>Du hast zuletzt gestern geübt. Bleib dran!</translation>
    </message>
    <message numerus="yes">
        <source>You last practiced %lld days ago.</source>
        <translation>
            <numerusform>Du hast zuletzt vor %lld Tag geübt.</numerusform>
            <numerusform>Du hast zuletzt vor %lld Tagen geübt.</numerusform>
        </translation>
    </message>
    <message>
        <source>You practiced today. Keep it going!</source>
        <translation>Du hast heute geübt. Weiter so!</translation>
    </message>
    <message>
        <source>Very short</source>
        <translation>Sehr kurz</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Very long</source>
        <translation>Sehr lang</translation>
    </message>
    <message>
        <source>Random text, no guides · Climb the global leaderboard</source>
        <translation>Zufälliger Text, keine Hilfen · Steig in der weltweiten Bestenliste auf</translation>
    </message>
    <message>
        <source>Start Race</source>
        <translation>Rennen starten</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Sign in again to compete in ranked races</source>
        <translation>Melde dich erneut an, um an Ranglistenrennen teilzunehmen</translation>
    </message>
    <message>
        <source>Connect to the internet to join ranked races</source>
        <translation>Verbinde dich mit dem Internet, um an Ranglistenrennen teilzunehmen</translation>
    </message>
    <message>
        <source>Starting Lights</source>
        <translation>Startampel</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>Fehler festhalten</translation>
    </message>
    <message>
        <source>Ignore Casing</source>
        <translation>Groß-/Kleinschreibung ignorieren</translation>
    </message>
    <message>
        <source>No Symbols</source>
        <translation>Keine Symbole</translation>
    </message>
    <message>
        <source>Pick any text and practice at your own pace</source>
        <translation>Wähle einen beliebigen Text und übe in deinem Tempo</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Anspruchsvoll</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Locker</translation>
    </message>
    <message numerus="yes">
        <source>%lld texts</source>
        <translation>
            <numerusform>%lld Text</numerusform>
            <numerusform>%lld Texte</numerusform>
        </translation>
    </message>
    <message>
        <source>No practices in the last year</source>
        <translation>Keine Übungen im letzten Jahr</translation>
    </message>
    <message>
        <source>1 practice in the last year</source>
        <translation>1 Übung im letzten Jahr</translation>
    </message>
    <message numerus="yes">
        <source>%@ practices in the last year</source>
        <translation>
            <numerusform>%@ Übung im letzten Jahr</numerusform>
            <numerusform>%@ Übungen im letzten Jahr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, on %lld day</source>
        <translation>
            <numerusform>%@, an %lld Tag</numerusform>
            <numerusform>%@, an %lld Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, on %lld days</source>
        <translation>
            <numerusform>%@, an %lld Tag</numerusform>
            <numerusform>%@, an %lld Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 practice</source>
        <translation>1 Übung</translation>
    </message>
    <message numerus="yes">
        <source>%@ practices</source>
        <translation>
            <numerusform>%@ Übung</numerusform>
            <numerusform>%@ Übungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld+ practices</source>
        <translation>
            <numerusform>%lld+ Übung</numerusform>
            <numerusform>%lld+ Übungen</numerusform>
        </translation>
    </message>
    <message>
        <source>More than 10 practices</source>
        <translation>Mehr als 10 Übungen</translation>
    </message>
    <message>
        <source>Week %lld</source>
        <translation>Woche %lld</translation>
    </message>
    <message>
        <source>10 Runs</source>
        <translation>10 Runden</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 Wochen</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>Finish a practice run to see your speed here.</source>
        <translation>Schließe eine Übungsrunde ab, um hier dein Tempo zu sehen.</translation>
    </message>
    <message>
        <source>No practice runs in the last 7 days.</source>
        <translation>Keine Übungsrunden in den letzten 7 Tagen.</translation>
    </message>
    <message>
        <source>No practice runs in the last 4 weeks.</source>
        <translation>Keine Übungsrunden in den letzten 4 Wochen.</translation>
    </message>
    <message>
        <source>No practice runs in the last year.</source>
        <translation>Keine Übungsrunden im letzten Jahr.</translation>
    </message>
    <message numerus="yes">
        <source>%lld WPM</source>
        <translation>
            <numerusform>%lld WpM</numerusform>
            <numerusform>%lld WpM</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 Runde</translation>
    </message>
    <message numerus="yes">
        <source>%lld runs, on average</source>
        <translation>
            <numerusform>%lld Runde, im Schnitt</numerusform>
            <numerusform>%lld Runden, im Schnitt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld WPM to the next level</source>
        <translation>
            <numerusform>Noch %lld WpM bis zur nächsten Stufe</numerusform>
            <numerusform>Noch %lld WpM bis zur nächsten Stufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld WPM to %@</source>
        <translation>
            <numerusform>Noch %lld WpM bis %@</numerusform>
            <numerusform>Noch %lld WpM bis %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Top speed tier reached</source>
        <translation>Höchste Tempostufe erreicht</translation>
    </message>
    <message>
        <source>Best %@ WPM</source>
        <translation>Bestwert %@ WpM</translation>
    </message>
    <message>
        <source>Rank %lld, %@, %lld WPM</source>
        <translation>Platz %lld, %@, %lld WpM</translation>
    </message>
    <message>
        <source>Practice “%@”</source>
        <translation>„%@“ üben</translation>
    </message>
    <message>
        <source>Practice %@</source>
        <translation>%@ üben</translation>
    </message>
    <message>
        <source>1–2 practices</source>
        <translation>1–2 Übungen</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server — ranked races are back once it answers</source>
        <translation>Server nicht erreichbar – Ranglistenrennen sind zurück, sobald er antwortet</translation>
    </message>
    <message>
        <source>Ranked races need a Keystrel service, which this copy is not set up to reach</source>
        <translation>Ranglistenrennen brauchen einen Keystrel-Dienst, und diese Kopie ist nicht dafür eingerichtet, einen zu erreichen</translation>
    </message>
</context>
<context>
    <name>HomeAlbumSpotlightCard</name>
    <message>
        <source>New to Typing? Learn Step by Step</source>
        <translation>Neu beim Tippen? Lerne Schritt für Schritt</translation>
    </message>
    <message>
        <source>Continue your last album run</source>
        <translation>Setze dein letztes Album fort</translation>
    </message>
    <message>
        <source>See My Albums</source>
        <translation>Meine Alben ansehen</translation>
    </message>
    <message>
        <source>See Albums Store</source>
        <translation>Zum Album-Store</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Album progress</source>
        <translation>Albumfortschritt</translation>
    </message>
    <message>
        <source>Discover New Albums</source>
        <translation>Neue Alben entdecken</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start a structured album to build speed and accuracy lesson by lesson.</source>
        <translation>Beginne ein strukturiertes Album, um Lektion für Lektion Tempo und Genauigkeit aufzubauen.</translation>
    </message>
    <message>
        <source>No ongoing albums</source>
        <translation>Keine laufenden Alben</translation>
    </message>
    <message>
        <source>Pick an album from the store and learn step by step.</source>
        <translation>Wähle ein Album im Store und lerne Schritt für Schritt.</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Von vorn beginnen</translation>
    </message>
    <message>
        <source>Discover Albums</source>
        <translation>Alben entdecken</translation>
    </message>
</context>
<context>
    <name>HomeCoachTipBar</name>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Next tip</source>
        <translation>Nächster Tipp</translation>
    </message>
</context>
<context>
    <name>HomeIdentityHeader</name>
    <message>
        <source>Change Avatar</source>
        <translation>Avatar ändern</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Your progress will be saved locally. Create a new account to keep your data in sync and access more features.</source>
        <translation>Dein Fortschritt wird lokal gespeichert. Erstelle ein Konto, um deine Daten zu synchronisieren und weitere Funktionen zu nutzen.</translation>
    </message>
    <message>
        <source>You&apos;re a guest. Create an account to keep your data forever.</source>
        <translation>Du bist Gast. Erstelle ein Konto, um deine Daten dauerhaft zu behalten.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Erfolge</translation>
    </message>
    <message>
        <source>My Achievements</source>
        <translation>Meine Erfolge</translation>
    </message>
    <message>
        <source>Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.</source>
        <translation>In dieser Keystrel-Kopie ist keine Anmeldung eingerichtet. Deine Läufe bleiben auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>HomeLaunchpadCard</name>
    <message>
        <source>Local practice</source>
        <translation>Lokales Üben</translation>
    </message>
    <message>
        <source>Training Session</source>
        <translation>Trainingseinheit</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>Übung starten</translation>
    </message>
    <message>
        <source>Training session settings</source>
        <translation>Einstellungen der Trainingseinheit</translation>
    </message>
    <message>
        <source>Competitive</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>Ranked Session</source>
        <translation>Ranglistenrunde</translation>
    </message>
</context>
<context>
    <name>HomeSpeedCockpitCard</name>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WpM</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WpM</translation>
    </message>
    <message>
        <source>Your pace · %1</source>
        <translation>Dein Tempo · %1</translation>
    </message>
    <message>
        <source>Pure Speed</source>
        <translation>Reines Tempo</translation>
    </message>
    <message>
        <source>Practice typing without any assistant and climb the leaderboard</source>
        <translation>Tippe ganz ohne Hilfen und steig in der Bestenliste auf</translation>
    </message>
    <message>
        <source>Training Speed</source>
        <translation>Trainingstempo</translation>
    </message>
    <message>
        <source>Your average over the last 10 practice runs in %1</source>
        <translation>Dein Schnitt der letzten 10 Übungsrunden auf %1</translation>
    </message>
    <message>
        <source>Speed tier progress</source>
        <translation>Fortschritt der Tempostufe</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Gewertet</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Beta Version</source>
        <translation>Betaversion</translation>
    </message>
    <message>
        <source>You&apos;re using a beta version of Keystrel. Bugs, rough edges, and unexpected issues may be present.</source>
        <translation>Du verwendest eine Betaversion von Keystrel. Fehler, Ecken und Kanten und unerwartete Probleme sind möglich.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Some of your stats could not be loaded</source>
        <translation>Einige deiner Statistiken konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Your figures count runs that are not saved</source>
        <translation>Deine Zahlen zählen Läufe mit, die nicht gespeichert sind</translation>
    </message>
    <message>
        <source>Keystrel could not open its database, so the runs of this session are kept only until you quit.</source>
        <translation>Keystrel konnte seine Datenbank nicht öffnen, daher bleiben die Läufe dieser Sitzung nur bis zum Beenden erhalten.</translation>
    </message>
</context>
<context>
    <name>LatestTopSessionsCard</name>
    <message>
        <source>WPM</source>
        <translation>WpM</translation>
    </message>
    <message>
        <source>Latest Top Sessions</source>
        <translation>Neueste Bestleistungen</translation>
    </message>
    <message>
        <source>Ranked races in %1</source>
        <translation>Ranglistenrennen auf %1</translation>
    </message>
    <message>
        <source>Full Board</source>
        <translation>Ganze Liste</translation>
    </message>
    <message>
        <source>Network required</source>
        <translation>Netzwerk erforderlich</translation>
    </message>
    <message>
        <source>Connect to the internet to see the latest top sessions.</source>
        <translation>Verbinde dich mit dem Internet, um die neuesten Bestleistungen zu sehen.</translation>
    </message>
    <message>
        <source>The top sessions could not be loaded</source>
        <translation>Die Bestleistungen konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>They load again the next time this page opens.</source>
        <translation>Sie werden beim nächsten Öffnen dieser Seite erneut geladen.</translation>
    </message>
    <message>
        <source>No top sessions yet</source>
        <translation>Noch keine Bestleistungen</translation>
    </message>
    <message>
        <source>Complete a ranked session in %1 to appear here.</source>
        <translation>Schließe eine Ranglistenrunde auf %1 ab, um hier zu erscheinen.</translation>
    </message>
    <message>
        <source>Loading latest top sessions</source>
        <translation>Neueste Bestleistungen werden geladen</translation>
    </message>
    <message>
        <source>Works offline</source>
        <translation>Funktioniert offline</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>The top sessions need a Keystrel service, which this copy is not set up to reach.</source>
        <translation>Die Top-Sitzungen brauchen einen Keystrel-Dienst, und diese Kopie ist nicht dafür eingerichtet, einen zu erreichen.</translation>
    </message>
    <message>
        <source>The latest top sessions show once the server answers again.</source>
        <translation>Die neuesten Top-Sitzungen erscheinen, sobald der Server wieder antwortet.</translation>
    </message>
</context>
<context>
    <name>NewestAlbumsSection</name>
    <message>
        <source>Newest Albums</source>
        <translation>Neueste Alben</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>Alle ansehen</translation>
    </message>
    <message>
        <source>Loading newest albums</source>
        <translation>Neueste Alben werden geladen</translation>
    </message>
</context>
<context>
    <name>PracticeCalendarCard</name>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>1–2 practices</source>
        <translation>1–2 Übungen</translation>
    </message>
    <message>
        <source>%1+ practices</source>
        <translation>%1+ Übungen</translation>
    </message>
    <message>
        <source>More than 10 practices</source>
        <translation>Mehr als 10 Übungen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Loading practice calendar</source>
        <translation>Übungskalender wird geladen</translation>
    </message>
    <message>
        <source>Practice calendar</source>
        <translation>Übungskalender</translation>
    </message>
</context>
<context>
    <name>SpeedChartCard</name>
    <message>
        <source>Speed over time</source>
        <translation>Tempo im Verlauf</translation>
    </message>
    <message>
        <source>Practice runs in %1</source>
        <translation>Übungsrunden auf %1</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>No speed to show yet</source>
        <translation>Noch kein Tempo zum Anzeigen</translation>
    </message>
</context>
<context>
    <name>SpeedPlot</name>
    <message>
        <source>Speed over time</source>
        <translation>Tempo im Verlauf</translation>
    </message>
</context>
</TS>
