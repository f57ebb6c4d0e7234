<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DayRing</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 von %3</translation>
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
        <translation>Zeichenpaare</translation>
    </message>
    <message>
        <source>Slowest characters</source>
        <translation>Langsamste Zeichen</translation>
    </message>
    <message>
        <source>Shows which letter pairs slow you down most. Each slice is the average time you take to move from the first letter to the second, so a bigger slice means a slower pair.</source>
        <translation>Zeigt, welche Buchstabenpaare dich am meisten bremsen. Jedes Segment ist die mittlere Zeit vom ersten zum zweiten Buchstaben; ein größeres Segment bedeutet ein langsameres Paar.</translation>
    </message>
    <message>
        <source>Shows which characters slow you down most. Each slice is the average time you take to press that key, so a bigger slice means a slower character.</source>
        <translation>Zeigt, welche Zeichen dich am meisten bremsen. Jedes Segment ist die mittlere Zeit für diese Taste; ein größeres Segment bedeutet ein langsameres Zeichen.</translation>
    </message>
    <message>
        <source>%1 is dropping your speed the most at %2 ms per pair.</source>
        <translation>%1 bremst dich am meisten, mit %2 ms pro Paar.</translation>
    </message>
    <message>
        <source>%1 is dropping your speed the most at %2 ms per keystroke.</source>
        <translation>%1 bremst dich am meisten, mit %2 ms pro Anschlag.</translation>
    </message>
    <message>
        <source>Complete practice sessions to see your slowest character pairs</source>
        <translation>Schließe Übungsrunden ab, um deine langsamsten Zeichenpaare zu sehen</translation>
    </message>
    <message>
        <source>Complete practice sessions to see your slowest characters</source>
        <translation>Schließe Übungsrunden ab, um deine langsamsten Zeichen zu sehen</translation>
    </message>
</context>
<context>
    <name>HandBalanceCard</name>
    <message>
        <source>Hand balance</source>
        <translation>Handbalance</translation>
    </message>
    <message>
        <source>Shows how your typing speed splits between hands. Each hand fills to its share of words per minute, so a fuller hand types faster.</source>
        <translation>Zeigt, wie sich dein Tempo auf beide Hände verteilt. Jede Hand füllt sich nach ihrem Anteil an Wörtern pro Minute; eine vollere Hand tippt schneller.</translation>
    </message>
    <message>
        <source>Your hands are balanced.</source>
        <translation>Deine Hände sind ausgeglichen.</translation>
    </message>
    <message>
        <source>Your %1 hand is %2 WPM faster than your %3 hand.</source>
        <translation>Deine %1 Hand ist %2 WpM schneller als deine %3 Hand.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>linke</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WpM</translation>
    </message>
</context>
<context>
    <name>KeyboardRowsCard</name>
    <message>
        <source>Keyboard row speed</source>
        <translation>Tempo je Tastaturreihe</translation>
    </message>
    <message>
        <source>How fast you type on each keyboard row. Row color ranks fastest (green) to slowest (red). Key shading shows which individual keys slow you down within that row.</source>
        <translation>Wie schnell du auf jeder Tastaturreihe tippst. Die Farbe ordnet die Reihen von der schnellsten (grün) zur langsamsten (rot). Die Schattierung zeigt, welche Tasten dich innerhalb der Reihe bremsen.</translation>
    </message>
    <message>
        <source>%1 is your fastest row at %2 WPM</source>
        <translation>%1 ist deine schnellste Reihe mit %2 WpM</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WpM</translation>
    </message>
</context>
<context>
    <name>PageButtons</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ProgressModel</name>
    <message>
        <source>Number row</source>
        <translation>Zahlenreihe</translation>
    </message>
    <message>
        <source>Top row</source>
        <translation>Obere Reihe</translation>
    </message>
    <message>
        <source>Home row</source>
        <translation>Grundreihe</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <translation>Untere Reihe</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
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
        <source>Keep practicing to see how much speed each hour of practice gives you.</source>
        <translation>Übe weiter, um zu sehen, wie viel Tempo dir jede Übungsstunde bringt.</translation>
    </message>
    <message>
        <source>Your speed has been dropping about %@ WPM per hour of practice. Keep practicing to turn it around.</source>
        <translation>Dein Tempo sinkt um etwa %@ WpM pro Übungsstunde. Übe weiter, um das umzudrehen.</translation>
    </message>
    <message>
        <source>You gain about %@ WPM per hour of practice. %lld more hours could add about %lld WPM.</source>
        <translation>Du gewinnst etwa %@ WpM pro Übungsstunde. %lld weitere Stunden könnten etwa %lld WpM bringen.</translation>
    </message>
    <message>
        <source>Complete %lld tests so we can analyze your progress. Done so far: %lld</source>
        <translation>Schließe %lld Tests ab, damit wir deinen Fortschritt auswerten können. Bisher: %lld</translation>
    </message>
    <message>
        <source>Complete %lld tests for the full picture. Done so far: %lld</source>
        <translation>Schließe %lld Tests ab, um das ganze Bild zu sehen. Bisher: %lld</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>0 Min.</translation>
    </message>
    <message>
        <source>~1m</source>
        <translation>~1 Min.</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld Min.</translation>
    </message>
    <message>
        <source>%lldh %lldm</source>
        <translation>%lld Std. %lld Min.</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld Min. %lld Sek.</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld Sek.</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>vorm.</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>nachm.</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>In-depth insights into your typing performance.</source>
        <translation>Detaillierte Einblicke in deine Tippleistung.</translation>
    </message>
    <message>
        <source>Some of your progress could not be loaded</source>
        <translation>Ein Teil deines Fortschritts konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>ProgressWords</name>
    <message>
        <source>No tests yet</source>
        <translation>Noch keine Tests</translation>
    </message>
    <message>
        <source>1 test</source>
        <translation>1 Test</translation>
    </message>
    <message numerus="yes">
        <source>%n tests</source>
        <translation>
            <numerusform>%n Test</numerusform>
            <numerusform>%n Tests</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RaceDetails</name>
    <message>
        <source>Speed CPM</source>
        <translation>Tempo ZPM</translation>
    </message>
    <message>
        <source>Speed in Characters Per Minute</source>
        <translation>Tempo in Zeichen pro Minute</translation>
    </message>
    <message>
        <source>Speed WPM</source>
        <translation>Tempo WpM</translation>
    </message>
    <message>
        <source>Speed in Words Per Minute</source>
        <translation>Tempo in Wörtern pro Minute</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>Höchsttempo</translation>
    </message>
    <message>
        <source>Top Speed in WPM</source>
        <translation>Höchsttempo in WpM</translation>
    </message>
    <message>
        <source>Min Speed</source>
        <translation>Mindesttempo</translation>
    </message>
    <message>
        <source>Min Speed in WPM</source>
        <translation>Mindesttempo in WpM</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Total time of the race</source>
        <translation>Gesamtzeit des Rennens</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Accuracy in Percentage</source>
        <translation>Genauigkeit in Prozent</translation>
    </message>
</context>
<context>
    <name>RaceHistoryCard</name>
    <message>
        <source>Race History</source>
        <translation>Rennverlauf</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Export your tests as CSV</source>
        <translation>Exportiere deine Tests als CSV</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <source>No races yet.</source>
        <translation>Noch keine Rennen.</translation>
    </message>
</context>
<context>
    <name>RaceHistorySaveDialog</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export Race History</source>
        <translation>Rennverlauf exportieren</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden. Möchtest du die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Replacing it overwrites what it holds.</source>
        <translation>Beim Ersetzen wird ihr Inhalt überschrieben.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>RaceRow</name>
    <message>
        <source>Best run</source>
        <translation>Beste Runde</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Gewertet</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WpM</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Kept only until you quit: Keystrel could not open its database.</source>
        <translation>Nur bis zum Beenden erhalten: Keystrel konnte seine Datenbank nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>RacesList</name>
    <message>
        <source>Races</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>No previous attempts for this text</source>
        <translation>Noch keine früheren Versuche mit diesem Text</translation>
    </message>
</context>
<context>
    <name>SpeedDropWordsCard</name>
    <message>
        <source>Words that slow you down</source>
        <translation>Wörter, die dich bremsen</translation>
    </message>
    <message>
        <source>Shows the words where you lose the most speed. Each bar is how many WPM that word costs you on average, so a taller bar means a bigger speed drop.</source>
        <translation>Zeigt die Wörter, bei denen du am meisten Tempo verlierst. Jeder Balken zeigt, wie viele WpM dich das Wort im Schnitt kostet; ein höherer Balken bedeutet einen größeren Einbruch.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is dropping your speed the most at %2 WPM.</source>
        <translation>„%1“ bremst dich am meisten, um %2 WpM.</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>Your top words from the last %n races, biggest speed drop first.</source>
        <translation>
            <numerusform>Deine wichtigsten Wörter aus dem letzten Rennen, größter Einbruch zuerst.</numerusform>
            <numerusform>Deine wichtigsten Wörter aus den letzten %n Rennen, größter Einbruch zuerst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>WPM drop</source>
        <translation>WpM-Verlust</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Gesehen</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Practice &quot;%1&quot; on its own</source>
        <translation>„%1“ einzeln üben</translation>
    </message>
    <message>
        <source>%1 WPM slower</source>
        <translation>%1 WpM langsamer</translation>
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
        <translation>+%1 WpM</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WpM</translation>
    </message>
    <message>
        <source>no speed yet</source>
        <translation>noch kein Tempo</translation>
    </message>
    <message>
        <source>From %1 to %2 WPM, lowest %3, highest %4</source>
        <translation>Von %1 auf %2 WpM, niedrigster Wert %3, höchster %4</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WpM</translation>
    </message>
    <message>
        <source>Now vs First Test</source>
        <translation>Jetzt gegen ersten Test</translation>
    </message>
    <message>
        <source>Your speed now, compared with the average of your first 10 tests.</source>
        <translation>Dein Tempo jetzt, verglichen mit dem Schnitt deiner ersten 10 Tests.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>First tests %1, now %2</source>
        <translation>Erste Tests %1, jetzt %2</translation>
    </message>
    <message>
        <source>Your speed across every test, oldest first</source>
        <translation>Dein Tempo über alle Tests, älteste zuerst</translation>
    </message>
    <message>
        <source>Speed Over Time</source>
        <translation>Tempo im Verlauf</translation>
    </message>
    <message>
        <source>Are you faster than usual right now? Your speed now, compared with your average over your last 25 tests.</source>
        <translation>Bist du gerade schneller als sonst? Dein Tempo jetzt, verglichen mit deinem Schnitt der letzten 25 Tests.</translation>
    </message>
    <message numerus="yes">
        <source>Last %n tests</source>
        <translation>
            <numerusform>Letzter Test</numerusform>
            <numerusform>Letzte %n Tests</numerusform>
        </translation>
    </message>
    <message>
        <source>Your speed over your last tests</source>
        <translation>Dein Tempo in deinen letzten Tests</translation>
    </message>
    <message>
        <source>Total Time Practiced</source>
        <translation>Gesamte Übungszeit</translation>
    </message>
    <message>
        <source>All the time you have spent typing, on every kind of text.</source>
        <translation>Die ganze Zeit, die du mit Tippen verbracht hast, mit jeder Art von Text.</translation>
    </message>
    <message>
        <source>About %1 per test. %2 this week.</source>
        <translation>Etwa %1 pro Test. %2 diese Woche.</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Days practiced</source>
        <translation>Übungstage</translation>
    </message>
    <message>
        <source>Minutes practiced, the last 8 weeks</source>
        <translation>Geübte Minuten, letzte 8 Wochen</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Woche vom %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingTimeCard</name>
    <message>
        <source>Your training time</source>
        <translation>Deine Trainingszeit</translation>
    </message>
    <message>
        <source>Shows your finished tests across the day, grouped into two-hour slots. Each bar is how many tests you finished in that window.</source>
        <translation>Zeigt deine abgeschlossenen Tests über den Tag, in Zwei-Stunden-Abschnitten. Jeder Balken zeigt, wie viele Tests du in diesem Zeitraum beendet hast.</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Tests by time of day</source>
        <translation>Tests nach Tageszeit</translation>
    </message>
    <message>
        <source>No tests on this day</source>
        <translation>Keine Tests an diesem Tag</translation>
    </message>
</context>
<context>
    <name>WeeklyPracticeCard</name>
    <message>
        <source>Weekly practice</source>
        <translation>Wöchentliches Üben</translation>
    </message>
    <message>
        <source>Tests a day against your target: your best day of the 30 before the week, raised whenever you beat it.</source>
        <translation>Tests pro Tag gegen dein Ziel: dein bester Tag der 30 Tage vor der Woche, erhöht, sobald du ihn übertriffst.</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Vorherige Woche</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Target hit!</source>
        <translation>Ziel erreicht!</translation>
    </message>
    <message>
        <source>Today&apos;s target</source>
        <translation>Heutiges Ziel</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <translation>%1 diese Woche</translation>
    </message>
</context>
<context>
    <name>keystrel::ProgressModel</name>
    <message>
        <source>Your races could not be exported</source>
        <translation>Deine Rennen konnten nicht exportiert werden</translation>
    </message>
    <message>
        <source>Your races were exported</source>
        <translation>Deine Rennen wurden exportiert</translation>
    </message>
    <message>
        <source>Saved as %1 in %2</source>
        <translation>Gespeichert als %1 in %2</translation>
    </message>
</context>
<context>
    <name>keystrel::SavePanelRaceHistorySaver</name>
    <message>
        <source>Export Race History</source>
        <translation>Rennverlauf exportieren</translation>
    </message>
</context>
</TS>
