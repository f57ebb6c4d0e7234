<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccuracyCard</name>
    <message>
        <source>Not Good</source>
        <translation>Nicht gut</translation>
    </message>
    <message>
        <source>Unfortunately, this wasn&apos;t your best effort. Let&apos;s try again and improve!</source>
        <translation>Leider war das nicht dein bester Versuch. Probier es noch einmal und werde besser!</translation>
    </message>
    <message>
        <source>Could be Better</source>
        <translation>Geht noch besser</translation>
    </message>
    <message>
        <source>Not bad, but there&apos;s room for improvement. Let&apos;s aim higher!</source>
        <translation>Nicht schlecht, aber da geht noch mehr. Ziel höher!</translation>
    </message>
    <message>
        <source>Good Job!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Nice work! You&apos;re doing well, keep it up!</source>
        <translation>Schöne Arbeit! Das läuft gut, weiter so!</translation>
    </message>
    <message>
        <source>You&apos;re on Fire!</source>
        <translation>Du bist in Topform!</translation>
    </message>
    <message>
        <source>You&apos;re on the right track and showing great accuracy!</source>
        <translation>Du bist auf dem richtigen Weg und tippst sehr genau!</translation>
    </message>
    <message>
        <source>EXCELLENT!</source>
        <translation>AUSGEZEICHNET!</translation>
    </message>
    <message>
        <source>Fantastic! You&apos;ve nailed it with excellent precision!</source>
        <translation>Fantastisch! Mit hervorragender Präzision getroffen!</translation>
    </message>
    <message>
        <source>BRILLIANT!!!</source>
        <translation>BRILLANT!!!</translation>
    </message>
    <message>
        <source>Absolutely brilliant! You&apos;re setting new standards!</source>
        <translation>Einfach brillant! Du setzt neue Maßstäbe!</translation>
    </message>
    <message>
        <source>Wrong Words</source>
        <translation>Falsche Wörter</translation>
    </message>
    <message>
        <source>Wrong Characters</source>
        <translation>Falsche Zeichen</translation>
    </message>
    <message>
        <source>Mistyped words:</source>
        <translation>Vertippte Wörter:</translation>
    </message>
    <message>
        <source>Mistyped characters:</source>
        <translation>Vertippte Zeichen:</translation>
    </message>
</context>
<context>
    <name>DrillForm</name>
    <message>
        <source>Select Length</source>
        <translation>Länge wählen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>HeatmapAnalyzing</name>
    <message>
        <source>Analyzing your session...</source>
        <translation>Deine Runde wird ausgewertet …</translation>
    </message>
</context>
<context>
    <name>HeatmapInsights</name>
    <message>
        <source>No mistakes</source>
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>Clean words</source>
        <translation>Fehlerfreie Wörter</translation>
    </message>
    <message>
        <source>%1 of %2 words</source>
        <translation>%1 von %2 Wörtern</translation>
    </message>
    <message>
        <source>Slowest words</source>
        <translation>Langsamste Wörter</translation>
    </message>
    <message>
        <source>Worth practicing</source>
        <translation>Übung lohnt sich</translation>
    </message>
    <message>
        <source>Most missed</source>
        <translation>Am häufigsten verfehlt</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>No missed letters</source>
        <translation>Keine verfehlten Buchstaben</translation>
    </message>
    <message>
        <source>Longest pause</source>
        <translation>Längste Pause</translation>
    </message>
    <message>
        <source>before &quot;%1&quot;</source>
        <translation>vor „%1“</translation>
    </message>
    <message>
        <source>No long pauses</source>
        <translation>Keine langen Pausen</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>HeatmapLegend</name>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Mistyped</source>
        <translation>Vertippt</translation>
    </message>
    <message>
        <source>Long pause</source>
        <translation>Lange Pause</translation>
    </message>
</context>
<context>
    <name>MistakeChip</name>
    <message>
        <source>Practise “%1” on its own</source>
        <translation>„%1“ einzeln üben</translation>
    </message>
    <message>
        <source>%1, %2 mistakes</source>
        <translation>%1, %2 Fehler</translation>
    </message>
</context>
<context>
    <name>RateSessionControl</name>
    <message>
        <source>Rate Your Session</source>
        <translation>Bewerte deine Runde</translation>
    </message>
    <message>
        <source>Your rating could not be sent</source>
        <translation>Deine Bewertung konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>Sending your rating…</source>
        <translation>Deine Bewertung wird gesendet …</translation>
    </message>
    <message>
        <source>Thank you for your feedback!</source>
        <translation>Danke für deine Rückmeldung!</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>SectorBar</name>
    <message>
        <source>Sector %1</source>
        <translation>Sektor %1</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>Keine Zeit</translation>
    </message>
</context>
<context>
    <name>SectorTimingSection</name>
    <message>
        <source>Timing</source>
        <translation>Zeitmessung</translation>
    </message>
</context>
<context>
    <name>SectorsTimingCard</name>
    <message>
        <source>No Time</source>
        <translation>Keine Zeit</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>%1&apos;s time %2</source>
        <translation>Zeit von %1: %2</translation>
    </message>
    <message>
        <source>Your best %1</source>
        <translation>Deine Bestzeit %1</translation>
    </message>
    <message>
        <source>Sector %1: %2, %3</source>
        <translation>Sektor %1: %2, %3</translation>
    </message>
    <message>
        <source>Sector timing</source>
        <translation>Sektorzeiten</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
</context>
<context>
    <name>SessionRatingForm</name>
    <message>
        <source>Rate Your Session</source>
        <translation>Bewerte deine Runde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Your Session Rating</source>
        <translation>Deine Bewertung der Runde</translation>
    </message>
    <message>
        <source>Your feedback (10 characters minimum):</source>
        <translation>Deine Rückmeldung (mindestens 10 Zeichen):</translation>
    </message>
    <message>
        <source>How was your experience? How can Keystrel be better?</source>
        <translation>Wie war es für dich? Was kann Keystrel besser machen?</translation>
    </message>
    <message>
        <source>Your feedback</source>
        <translation>Deine Rückmeldung</translation>
    </message>
</context>
<context>
    <name>SessionSpeedCard</name>
    <message>
        <source>Total Words</source>
        <translation>Wörter gesamt</translation>
    </message>
    <message>
        <source>Total Characters</source>
        <translation>Zeichen gesamt</translation>
    </message>
    <message>
        <source>Steady Start!</source>
        <translation>Solider Start!</translation>
    </message>
    <message>
        <source>You&apos;re off to a steady start. Keep pushing forward! Every step counts!</source>
        <translation>Du bist solide gestartet. Bleib dran! Jeder Schritt zählt!</translation>
    </message>
    <message>
        <source>Gaining Momentum!</source>
        <translation>Du kommst in Fahrt!</translation>
    </message>
    <message>
        <source>You&apos;re gaining momentum. Keep it up! You&apos;re doing better than you think!</source>
        <translation>Du kommst in Fahrt. Weiter so! Du bist besser, als du denkst!</translation>
    </message>
    <message>
        <source>Great Pace!</source>
        <translation>Tolles Tempo!</translation>
    </message>
    <message>
        <source>You&apos;re doing great! Keep maintaining this pace! Consistency is key!</source>
        <translation>Das läuft super! Halte dieses Tempo! Beständigkeit ist der Schlüssel!</translation>
    </message>
    <message>
        <source>Fantastic Speed!</source>
        <translation>Fantastisches Tempo!</translation>
    </message>
    <message>
        <source>Fantastic! You&apos;re moving faster than most! Keep up the excellent work!</source>
        <translation>Fantastisch! Du bist schneller als die meisten! Mach weiter so!</translation>
    </message>
    <message>
        <source>Impressive Speed!</source>
        <translation>Beeindruckendes Tempo!</translation>
    </message>
    <message>
        <source>Impressive speed! Keep up the excellent work! You&apos;re on fire!</source>
        <translation>Beeindruckendes Tempo! Mach weiter so! Du bist in Topform!</translation>
    </message>
    <message>
        <source>Blazing Fast!</source>
        <translation>Rasend schnell!</translation>
    </message>
    <message>
        <source>You&apos;re blazing through! Amazing job! You&apos;re unstoppable!</source>
        <translation>Du fegst nur so durch! Großartig! Dich hält nichts auf!</translation>
    </message>
    <message>
        <source>Lightning Speed!</source>
        <translation>Blitzschnell!</translation>
    </message>
    <message>
        <source>Incredible! You&apos;re at lightning speed! You&apos;re a true champion!</source>
        <translation>Unglaublich! Du tippst blitzschnell! Du bist ein echter Champion!</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WpM</translation>
    </message>
</context>
<context>
    <name>SpeedFigures</name>
    <message>
        <source>Speed CPM:</source>
        <translation>Tempo ZpM:</translation>
    </message>
    <message>
        <source>%1 CPM</source>
        <translation>%1 ZpM</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Top Speed:</source>
        <translation>Höchsttempo:</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WpM</translation>
    </message>
    <message>
        <source>Minimum Speed:</source>
        <translation>Mindesttempo:</translation>
    </message>
</context>
<context>
    <name>SpeedWords</name>
    <message>
        <source>Speed words</source>
        <translation>Tempo je Wort</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sortieren nach:</translation>
    </message>
    <message>
        <source>Sort words</source>
        <translation>Wörter sortieren</translation>
    </message>
    <message>
        <source>Text Order</source>
        <translation>Textreihenfolge</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Schnellste</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Langsamste</translation>
    </message>
    <message>
        <source>Your speed on each word. The lighter a word, the faster you typed it; the darker, the slower.</source>
        <translation>Dein Tempo bei jedem Wort. Je heller ein Wort, desto schneller hast du es getippt; je dunkler, desto langsamer.</translation>
    </message>
</context>
<context>
    <name>TimedTypistHeader</name>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
</context>
<context>
    <name>TimingLegendButton</name>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Your fastest time on this text.</source>
        <translation>Deine schnellste Zeit auf diesem Text.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Faster than your previous attempt.</source>
        <translation>Schneller als dein letzter Versuch.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Slower than both your previous and the best time.</source>
        <translation>Langsamer als dein letzter Versuch und deine Bestzeit.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Each result is split into sectors showing your speed in different parts of the text, against your best time and your last one.</source>
        <translation>Jedes Ergebnis ist in Sektoren geteilt, die dein Tempo in den Teilen des Textes zeigen, verglichen mit deiner Bestzeit und deinem letzten Versuch.</translation>
    </message>
</context>
<context>
    <name>WordHeatmapCard</name>
    <message>
        <source>On pace</source>
        <translation>Im Tempo</translation>
    </message>
    <message>
        <source>Faster than avg</source>
        <translation>Schneller als ⌀</translation>
    </message>
    <message>
        <source>Slower than avg</source>
        <translation>Langsamer als ⌀</translation>
    </message>
    <message>
        <source>%1% vs your average</source>
        <translation>%1 % ggü. deinem Schnitt</translation>
    </message>
    <message>
        <source>No mistakes</source>
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>1 correction</source>
        <translation>1 Korrektur</translation>
    </message>
    <message>
        <source>%1 corrections</source>
        <translation>%1 Korrekturen</translation>
    </message>
    <message>
        <source>to type</source>
        <translation>zum Tippen</translation>
    </message>
    <message>
        <source>%1s pause before</source>
        <translation>%1 s Pause davor</translation>
    </message>
    <message>
        <source>Practice this word</source>
        <translation>Dieses Wort üben</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; on its own, %2 times</source>
        <translation>„%1“ einzeln tippen, %2-mal</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WpM</translation>
    </message>
    <message>
        <source>CPM</source>
        <translation>ZpM</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>WordSpeedChart</name>
    <message>
        <source>Speed of each word</source>
        <translation>Tempo jedes Wortes</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WpM</translation>
    </message>
</context>
<context>
    <name>WordSpeedChip</name>
    <message>
        <source>%1, %2 WPM</source>
        <translation>%1, %2 WpM</translation>
    </message>
    <message>
        <source>Practise “%1” on its own</source>
        <translation>„%1“ einzeln üben</translation>
    </message>
</context>
<context>
    <name>keystrel::DrillLengths</name>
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
        <source>Extra Long</source>
        <translation>Extralang</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2-mal)</translation>
    </message>
</context>
<context>
    <name>keystrel::ResultTexts</name>
    <message>
        <source>no time</source>
        <translation>keine Zeit</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>langsamer</translation>
    </message>
    <message>
        <source>faster than last time</source>
        <translation>schneller als letztes Mal</translation>
    </message>
    <message>
        <source>your fastest</source>
        <translation>deine schnellste</translation>
    </message>
</context>
</TS>
