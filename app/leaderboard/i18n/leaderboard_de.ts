<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoardHeader</name>
    <message>
        <source>The leaderboard needs a connection to Keystrel</source>
        <translation>Die Bestenliste braucht eine Verbindung zu Keystrel</translation>
    </message>
    <message>
        <source>Your account will connect when the server can be reached.</source>
        <translation>Dein Konto verbindet sich, sobald der Server erreichbar ist.</translation>
    </message>
    <message>
        <source>The leaderboard could not be loaded</source>
        <translation>Die Bestenliste konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Your Ranking</source>
        <translation>Deine Platzierung</translation>
    </message>
    <message>
        <source>You haven&apos;t done any session for the selected time period.</source>
        <translation>Du hast im gewählten Zeitraum keine Sitzung absolviert.</translation>
    </message>
    <message>
        <source>All Rankings</source>
        <translation>Alle Platzierungen</translation>
    </message>
    <message>
        <source>No one has raced in this period yet.</source>
        <translation>In diesem Zeitraum ist noch niemand angetreten.</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline</source>
        <translation>Diese Keystrel-Kopie arbeitet offline</translation>
    </message>
    <message>
        <source>The leaderboard needs an account on a Keystrel service, which this copy is not set up to reach.</source>
        <translation>Die Bestenliste braucht ein Konto bei einem Keystrel-Dienst, und diese Kopie ist nicht dafür eingerichtet, einen zu erreichen.</translation>
    </message>
</context>
<context>
    <name>LeaderboardFilterBar</name>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Liste</translation>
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
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Weltweit</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
</context>
<context>
    <name>LeaderboardItemCard</name>
    <message>
        <source>Rank %1, %2, %3 WPM</source>
        <translation>Rang %1, %2, %3 WpM</translation>
    </message>
    <message>
        <source>Shows their profile</source>
        <translation>Zeigt das Profil</translation>
    </message>
</context>
<context>
    <name>LeaderboardPodiumCard</name>
    <message>
        <source>Place %1, %2, %3 WPM</source>
        <translation>Platz %1, %2, %3 WpM</translation>
    </message>
    <message>
        <source>Shows their profile</source>
        <translation>Zeigt das Profil</translation>
    </message>
</context>
<context>
    <name>LeaderboardRow</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>LeaderboardSkeleton</name>
    <message>
        <source>Loading the leaderboard</source>
        <translation>Die Bestenliste wird geladen</translation>
    </message>
</context>
<context>
    <name>LeaderboardView</name>
    <message>
        <source>Leaderboard</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Customize Card</source>
        <translation>Karte gestalten</translation>
    </message>
    <message>
        <source>Customize your leaderboard card</source>
        <translation>Gestalte deine Karte in der Bestenliste</translation>
    </message>
    <message>
        <source>View on %1</source>
        <translation>Auf %1 ansehen</translation>
    </message>
    <message>
        <source>View the leaderboard on %1</source>
        <translation>Die Bestenliste auf %1 ansehen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh the leaderboard</source>
        <translation>Die Bestenliste aktualisieren</translation>
    </message>
</context>
<context>
    <name>RacerRow</name>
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
</context>
<context>
    <name>SpeedLabel</name>
    <message>
        <source>WPM</source>
        <translation>WpM</translation>
    </message>
</context>
<context>
    <name>UserProfileCard</name>
    <message>
        <source>Joined</source>
        <translation>Dabei seit</translation>
    </message>
    <message>
        <source>Ranked Sessions</source>
        <translation>Gewertete Sitzungen</translation>
    </message>
    <message>
        <source>Practice Sessions</source>
        <translation>Übungssitzungen</translation>
    </message>
    <message>
        <source>Total Sessions</source>
        <translation>Sitzungen insgesamt</translation>
    </message>
    <message>
        <source>Best Ranked WPM</source>
        <translation>Bestes gewertetes WpM</translation>
    </message>
    <message>
        <source>Best Practice WPM</source>
        <translation>Bestes Übungs-WpM</translation>
    </message>
    <message>
        <source>Words Typed</source>
        <translation>Getippte Wörter</translation>
    </message>
    <message>
        <source>User disabled public view</source>
        <translation>Profil nicht öffentlich</translation>
    </message>
</context>
<context>
    <name>keystrel::LeaderboardModel</name>
    <message>
        <source>Something went wrong while loading the racers. Please try again.</source>
        <translation>Beim Laden der Teilnehmer ist etwas schiefgegangen. Bitte versuche es erneut.</translation>
    </message>
</context>
</TS>
