<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlbumAttemptBanner</name>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>You&apos;ve completed the album! Check your album stats in Albums.</source>
        <translation>Du hast das Album abgeschlossen! Deine Albumstatistik findest du unter Alben.</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>More attempts needed</source>
        <translation>Weitere Versuche nötig</translation>
    </message>
</context>
<context>
    <name>Announcement</name>
    <message>
        <source>Time&apos;s up. %1 words per minute, %2 accuracy</source>
        <translation>Die Zeit ist um. %1 Wörter pro Minute, %2 Genauigkeit</translation>
    </message>
    <message>
        <source>Finished. %1 words per minute, %2 accuracy</source>
        <translation>Fertig. %1 Wörter pro Minute, %2 Genauigkeit</translation>
    </message>
</context>
<context>
    <name>CaretPicker</name>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Strich</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrich</translation>
    </message>
</context>
<context>
    <name>CompetitorCard</name>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WpM</translation>
    </message>
    <message>
        <source>Ranked opponent</source>
        <translation>Gegner in der Wertung</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Text to type</source>
        <translation>Zu tippender Text</translation>
    </message>
    <message>
        <source>Read the Next Words</source>
        <translation>Nächste Wörter vorlesen</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>Hier tippen</translation>
    </message>
    <message>
        <source>Type the practice text. The Read the Next Words action says what comes next.</source>
        <translation>Tippe den Übungstext. Die Aktion „Nächste Wörter vorlesen“ sagt, was als Nächstes kommt.</translation>
    </message>
    <message>
        <source>Nothing left to type</source>
        <translation>Nichts mehr zu tippen</translation>
    </message>
</context>
<context>
    <name>PracticeActions</name>
    <message>
        <source>Ranked races need your account on Keystrel: sign in, or wait until the server can be reached</source>
        <translation>Wertungsrennen brauchen dein Keystrel-Konto: Melde dich an oder warte, bis der Server erreichbar ist</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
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
        <source>Practice Settings</source>
        <translation>Übungseinstellungen</translation>
    </message>
    <message>
        <source>Practice settings</source>
        <translation>Übungseinstellungen</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Textstil</translation>
    </message>
    <message>
        <source>Font, size, cursor and sound</source>
        <translation>Schrift, Größe, Cursor und Ton</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline: ranked races need an account on a Keystrel service, which this copy is not set up to reach</source>
        <translation>Diese Keystrel-Kopie arbeitet offline: Wertungsrennen brauchen ein Konto bei einem Keystrel-Dienst, und diese Kopie ist nicht dafür eingerichtet, einen zu erreichen</translation>
    </message>
</context>
<context>
    <name>PracticeAlbumBar</name>
    <message>
        <source>Previous Step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>Previous Step (%1)</source>
        <translation>Vorheriger Schritt (%1)</translation>
    </message>
    <message>
        <source>Repeat This Step</source>
        <translation>Diesen Schritt wiederholen</translation>
    </message>
    <message>
        <source>Repeat This Step (%1)</source>
        <translation>Diesen Schritt wiederholen (%1)</translation>
    </message>
    <message>
        <source>Next Step (%1)</source>
        <translation>Nächster Schritt (%1)</translation>
    </message>
    <message>
        <source>Pass this step to unlock the next</source>
        <translation>Bestehe diesen Schritt, um den nächsten freizuschalten</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close Album</source>
        <translation>Album schließen</translation>
    </message>
    <message>
        <source>Leave the album and practise random texts</source>
        <translation>Album verlassen und zufällige Texte üben</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Jetzt los</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Disable auto-start</source>
        <translation>Automatischen Start ausschalten</translation>
    </message>
</context>
<context>
    <name>PracticeResults</name>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>BRILLIANT!!</source>
        <translation>BRILLANT!!</translation>
    </message>
    <message>
        <source>You have made no mistakes at all!!</source>
        <translation>Du hast keinen einzigen Fehler gemacht!!</translation>
    </message>
</context>
<context>
    <name>PracticeSettingsForm</name>
    <message>
        <source>Configurations</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ignore casing</source>
        <translation>Groß- und Kleinschreibung ignorieren</translation>
    </message>
    <message>
        <source>If you are not too confident with capital and small letters, start by turning this on, so you can focus on the letters and the keys rather than their casing.</source>
        <translation>Wenn du bei Groß- und Kleinbuchstaben noch unsicher bist, schalte das zuerst ein: So konzentrierst du dich auf die Buchstaben und Tasten statt auf ihre Schreibweise.</translation>
    </message>
    <message>
        <source>Ignore Special Characters</source>
        <translation>Sonderzeichen ignorieren</translation>
    </message>
    <message>
        <source>If you are not too confident with special characters, start by turning this on, so you can focus on the letters and the keys first.</source>
        <translation>Wenn du bei Sonderzeichen noch unsicher bist, schalte das zuerst ein: So konzentrierst du dich zuerst auf die Buchstaben und Tasten.</translation>
    </message>
    <message>
        <source>Starting Lights</source>
        <translation>Startampel</translation>
    </message>
    <message>
        <source>Starting lights prepares you for quick reactions to start the text the moment the light goes off. Disabling this option will give you the control to start whenever you are ready.</source>
        <translation>Die Startampel übt schnelle Reaktionen: Du beginnst den Text, sobald das Licht erlischt. Ohne sie startest du, wann immer du bereit bist.</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Sets a time limit for the text, based on its length, to push you to move faster.</source>
        <translation>Setzt ein Zeitlimit nach der Länge des Textes, damit du schneller wirst.</translation>
    </message>
    <message>
        <source>Sticky Correct</source>
        <translation>Richtiges bleibt</translation>
    </message>
    <message>
        <source>Once the right character is typed it cannot be removed with Delete. It helps you correct your mistakes quicker without causing new ones.</source>
        <translation>Ein richtig getipptes Zeichen lässt sich nicht mehr löschen. So korrigierst du Fehler schneller, ohne neue zu machen.</translation>
    </message>
    <message>
        <source>Prevent Spaces</source>
        <translation>Leerzeichen verhindern</translation>
    </message>
    <message>
        <source>Prevent adding spaces that are not needed.</source>
        <translation>Verhindert Leerzeichen, die nicht hingehören.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>PracticeStatusTiles</name>
    <message>
        <source>Waiting Players</source>
        <translation>Warte auf Mitspieler</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>Bereit?</translation>
    </message>
    <message>
        <source>MOOVE</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WpM</translation>
    </message>
    <message>
        <source>%1 CPM</source>
        <translation>%1 ZpM</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
</context>
<context>
    <name>PracticeTelemetryRow</name>
    <message>
        <source>Your competitor</source>
        <translation>Dein Gegner</translation>
    </message>
</context>
<context>
    <name>PracticeTextView</name>
    <message>
        <source>Text to type</source>
        <translation>Zu tippender Text</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>No texts for this length</source>
        <translation>Keine Texte dieser Länge</translation>
    </message>
    <message>
        <source>Pick another length in the practice settings, or another language.</source>
        <translation>Wähle in den Übungseinstellungen eine andere Länge oder eine andere Sprache.</translation>
    </message>
    <message>
        <source>The ranked race could not start</source>
        <translation>Das Wertungsrennen konnte nicht starten</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Practice Instead</source>
        <translation>Stattdessen üben</translation>
    </message>
    <message>
        <source>Time is Over!!</source>
        <translation>Die Zeit ist um!!</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the session in time! But don&apos;t worry keep trying and you will crash next time!!!</source>
        <translation>Du hast die Runde nicht rechtzeitig geschafft! Aber keine Sorge: Bleib dran, nächstes Mal schaffst du es!!!</translation>
    </message>
    <message>
        <source>Your Races</source>
        <translation>Deine Rennen</translation>
    </message>
    <message>
        <source>This run is not saved</source>
        <translation>Dieser Lauf ist nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>RaceTrackRow</name>
    <message>
        <source>Ghost</source>
        <translation>Geist</translation>
    </message>
    <message>
        <source>, finished %1</source>
        <translation>, fertig in %1</translation>
    </message>
    <message>
        <source>, %1 percent</source>
        <translation>, %1 Prozent</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WpM</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Typing Boost</source>
        <translation>Tipp-Schub</translation>
    </message>
    <message>
        <source>Boost your accuracy today with a quick warmup.</source>
        <translation>Steigere heute deine Genauigkeit mit einer kurzen Aufwärmrunde.</translation>
    </message>
    <message>
        <source>Skill Growth</source>
        <translation>Können wächst</translation>
    </message>
    <message>
        <source>Each day adds up. Continue building your typing mastery.</source>
        <translation>Jeder Tag zählt. Bau deine Tippkunst weiter aus.</translation>
    </message>
    <message>
        <source>Target Locked</source>
        <translation>Ziel erfasst</translation>
    </message>
    <message>
        <source>Your target is higher WPM. Try a quick sprint!</source>
        <translation>Dein Ziel sind mehr WpM. Versuch einen kurzen Sprint!</translation>
    </message>
    <message>
        <source>Consistency Wins</source>
        <translation>Beständigkeit siegt</translation>
    </message>
    <message>
        <source>Daily consistency beats long gaps. Practice now.</source>
        <translation>Tägliche Übung schlägt lange Pausen. Übe jetzt.</translation>
    </message>
    <message>
        <source>Level Up</source>
        <translation>Aufsteigen</translation>
    </message>
    <message>
        <source>Level up your typing badge with one focused session.</source>
        <translation>Bring dein Tipp-Abzeichen mit einer konzentrierten Runde eine Stufe höher.</translation>
    </message>
    <message>
        <source>Fast Fingers</source>
        <translation>Flinke Finger</translation>
    </message>
    <message>
        <source>Your fingers want action. Give them a quick challenge.</source>
        <translation>Deine Finger wollen Action. Gönn ihnen eine kurze Herausforderung.</translation>
    </message>
    <message>
        <source>Come Back Strong</source>
        <translation>Stark zurückkommen</translation>
    </message>
    <message>
        <source>Take a minute to refresh your typing precision.</source>
        <translation>Nimm dir eine Minute, um deine Tipp-Präzision aufzufrischen.</translation>
    </message>
    <message>
        <source>Next Milestone</source>
        <translation>Nächster Meilenstein</translation>
    </message>
    <message>
        <source>Your next speed milestone is right around the corner.</source>
        <translation>Dein nächster Tempo-Meilenstein ist zum Greifen nah.</translation>
    </message>
    <message>
        <source>Train Smart</source>
        <translation>Klug trainieren</translation>
    </message>
    <message>
        <source>Even one minute of typing sharpens your skill today.</source>
        <translation>Schon eine Minute Tippen schärft heute dein Können.</translation>
    </message>
    <message>
        <source>WPM Hunt</source>
        <translation>WpM-Jagd</translation>
    </message>
    <message>
        <source>Can you squeeze out 1 extra WPM today? Try it.</source>
        <translation>Holst du heute 1 WpM mehr heraus? Probier es.</translation>
    </message>
    <message>
        <source>Keep Practicing!</source>
        <translation>Bleib dran!</translation>
    </message>
    <message>
        <source>Your training WPM is now %lld. A short session can raise it today.</source>
        <translation>Dein Trainingstempo liegt jetzt bei %lld WpM. Eine kurze Runde kann es heute steigern.</translation>
    </message>
    <message>
        <source>Accuracy Run</source>
        <translation>Präzisionslauf</translation>
    </message>
    <message>
        <source>Your practice WPM is %lld. Can you reach %lld today?</source>
        <translation>Dein Übungstempo liegt bei %lld WpM. Schaffst du heute %lld?</translation>
    </message>
    <message>
        <source>Warm Up</source>
        <translation>Aufwärmen</translation>
    </message>
    <message>
        <source>Your fingers hit %lld WPM in training. Warm up to stay sharp.</source>
        <translation>Deine Finger haben im Training %lld WpM erreicht. Wärm dich auf, um in Form zu bleiben.</translation>
    </message>
    <message>
        <source>Training Momentum</source>
        <translation>Trainingsschwung</translation>
    </message>
    <message>
        <source>You&apos;re sitting at %lld WPM in practice. A quick drill can bump that.</source>
        <translation>Beim Üben liegst du bei %lld WpM. Eine kurze Übung kann das steigern.</translation>
    </message>
    <message>
        <source>Quick Goal</source>
        <translation>Schnelles Ziel</translation>
    </message>
    <message>
        <source>Practice WPM: %lld. Today&apos;s soft target: %lld.</source>
        <translation>Übungstempo: %lld WpM. Lockeres Ziel für heute: %lld.</translation>
    </message>
    <message>
        <source>Training Reminder</source>
        <translation>Trainingserinnerung</translation>
    </message>
    <message>
        <source>Your training WPM is %lld. Don&apos;t lose the rhythm.</source>
        <translation>Dein Trainingstempo liegt bei %lld WpM. Verlier nicht den Rhythmus.</translation>
    </message>
    <message>
        <source>Back in the Zone</source>
        <translation>Zurück im Flow</translation>
    </message>
    <message>
        <source>You recently typed %lld WPM. Return for a short warmup.</source>
        <translation>Zuletzt hast du %lld WpM getippt. Komm zu einer kurzen Aufwärmrunde zurück.</translation>
    </message>
    <message>
        <source>Small Step</source>
        <translation>Kleiner Schritt</translation>
    </message>
    <message>
        <source>You&apos;re on %lld days. Even 2 minutes keeps your streak alive.</source>
        <translation>Du bist bei %lld Tagen. Schon 2 Minuten halten deine Serie am Leben.</translation>
    </message>
    <message>
        <source>Milestone Push</source>
        <translation>Endspurt zum Meilenstein</translation>
    </message>
    <message>
        <source>Your next streak milestone is %lld days. You&apos;re close.</source>
        <translation>Dein nächster Serien-Meilenstein sind %lld Tage. Du bist nah dran.</translation>
    </message>
    <message>
        <source>Don&apos;t break your streak!</source>
        <translation>Brich deine Serie nicht ab!</translation>
    </message>
    <message>
        <source>You&apos;re on a %lld-day streak! Keep it alive with one quick race.</source>
        <translation>Du hast eine Serie von %lld Tagen! Halte sie mit einem kurzen Rennen am Leben.</translation>
    </message>
    <message>
        <source>Streak Alert</source>
        <translation>Serien-Alarm</translation>
    </message>
    <message>
        <source>Your %lld-day streak is impressive. Protect it with a quick session.</source>
        <translation>Deine Serie von %lld Tagen ist beeindruckend. Schütze sie mit einer kurzen Runde.</translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation>Schwung</translation>
    </message>
    <message>
        <source>You&apos;re building a %lld-day streak. Keep your momentum strong today.</source>
        <translation>Du baust eine Serie von %lld Tagen auf. Halte heute deinen Schwung.</translation>
    </message>
</context>
<context>
    <name>SaveFailureBanner</name>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>ScrollToResultHint</name>
    <message>
        <source>Scroll Down to View Your Result</source>
        <translation>Nach unten scrollen für dein Ergebnis</translation>
    </message>
</context>
<context>
    <name>ServiceFailure</name>
    <message>
        <source>The request timed out. Please try again.</source>
        <translation>Die Anfrage hat zu lange gedauert. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Please check your internet connection and try again.</source>
        <translation>Keine Verbindung zum Server möglich. Bitte prüfe deine Internetverbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while preparing the race. Please try again.</source>
        <translation>Beim Vorbereiten des Rennens ist ein unerwarteter Fehler aufgetreten. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Your keyring is locked. Unlock it from your desktop (its passwords and keys), then try again.</source>
        <translation>Dein Schlüsselbund ist gesperrt. Entsperre ihn über deinen Desktop (seine Passwörter und Schlüssel) und versuch es dann noch einmal.</translation>
    </message>
</context>
<context>
    <name>ShareSpeedButton</name>
    <message>
        <source>My typing speed: %1 WPM</source>
        <translation>Mein Tipptempo: %1 WpM</translation>
    </message>
    <message>
        <source>Share Speed</source>
        <translation>Tempo teilen</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>My typing speed %1 WPM</source>
        <translation>Mein Tipptempo %1 WpM</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The picture was not saved</source>
        <translation>Das Bild wurde nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>StartingLightsView</name>
    <message>
        <source>Starting lights</source>
        <translation>Startampel</translation>
    </message>
    <message>
        <source>%1 of %2 on</source>
        <translation>%1 von %2 an</translation>
    </message>
</context>
<context>
    <name>TextLengthPicker</name>
    <message>
        <source>Text length</source>
        <translation>Textlänge</translation>
    </message>
    <message>
        <source>Picks how long your practice texts are. Short texts are good for quick drills and warm-ups; longer ones build the stamina and rhythm you need for real typing. Random gives you a mix.</source>
        <translation>Legt fest, wie lang deine Übungstexte sind. Kurze Texte eignen sich für schnelle Übungen und zum Aufwärmen, längere bauen die Ausdauer und den Rhythmus auf, die echtes Tippen braucht. Zufällig mischt beides.</translation>
    </message>
    <message>
        <source>Applies to practice texts only, not to albums or your own texts.</source>
        <translation>Gilt nur für Übungstexte, nicht für Alben oder eigene Texte.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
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
</context>
<context>
    <name>TextStyleForm</name>
    <message>
        <source>Font Styles</source>
        <translation>Schriftstile</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Finger Guidance</source>
        <translation>Fingerführung</translation>
    </message>
    <message>
        <source>Fingers on keyboard</source>
        <translation>Finger auf der Tastatur</translation>
    </message>
    <message>
        <source>Floating hands only</source>
        <translation>Nur schwebende Hände</translation>
    </message>
    <message>
        <source>Keyboard and floating hands</source>
        <translation>Tastatur und schwebende Hände</translation>
    </message>
    <message>
        <source>Keyboard only</source>
        <translation>Nur Tastatur</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Keyboard Size</source>
        <translation>Tastaturgröße</translation>
    </message>
    <message>
        <source>Floating Hands</source>
        <translation>Schwebende Hände</translation>
    </message>
    <message>
        <source>Drag a hand to move it; scroll or pinch over it to resize it.</source>
        <translation>Zieh eine Hand, um sie zu verschieben; scrolle oder ziehe zwei Finger über ihr, um ihre Größe zu ändern.</translation>
    </message>
    <message>
        <source>Reset Hand Positions</source>
        <translation>Handpositionen zurücksetzen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Keystroke Sounds</source>
        <translation>Tastentöne</translation>
    </message>
    <message>
        <source>Sound Theme</source>
        <translation>Klangthema</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Satisfying</source>
        <translation>Angenehm</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>Cremig</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>Mechanisch</translation>
    </message>
    <message>
        <source>Oreo</source>
        <translation>Oreo</translation>
    </message>
    <message>
        <source>Topre</source>
        <translation>Topre</translation>
    </message>
    <message>
        <source>Cherry Black</source>
        <translation>Cherry Black</translation>
    </message>
    <message>
        <source>Cherry Blue</source>
        <translation>Cherry Blue</translation>
    </message>
    <message>
        <source>Cherry Blue PBT</source>
        <translation>Cherry Blue PBT</translation>
    </message>
    <message>
        <source>Sound Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>TypingBox</name>
    <message>
        <source>Type here to start</source>
        <translation>Hier tippen zum Starten</translation>
    </message>
    <message>
        <source>Get Ready....</source>
        <translation>Mach dich bereit ....</translation>
    </message>
</context>
<context>
    <name>TypingPanel</name>
    <message>
        <source>Preparing your race</source>
        <translation>Dein Rennen wird vorbereitet</translation>
    </message>
</context>
<context>
    <name>UnsavedRunQuitDialog</name>
    <message>
        <source>Your last run is not saved</source>
        <translation>Dein letzter Lauf ist nicht gespeichert</translation>
    </message>
    <message>
        <source>Keystrel could neither store the run you just finished nor keep it on this computer to store it later. If you quit now, it is lost. To keep it, free some space and choose Try Again.</source>
        <translation>Keystrel konnte den gerade beendeten Lauf weder speichern noch auf diesem Computer aufbewahren, um ihn später zu speichern. Wenn du jetzt beendest, geht er verloren. Um ihn zu behalten, schaffe etwas Platz und wähle „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
</context>
<context>
    <name>keystrel::PracticeModel</name>
    <message>
        <source>Your run could not be saved.</source>
        <translation>Dein Lauf konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>The run is kept here until it is saved or you start another.</source>
        <translation>Der Lauf bleibt hier, bis er gespeichert ist oder du einen neuen beginnst.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space, then try again.</source>
        <translation>Der Datenträger ist voll. Schaffe etwas Platz und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Keystrel&apos;s database file is read-only. Allow writing to it, then try again.</source>
        <translation>Die Datenbankdatei von Keystrel ist schreibgeschützt. Erlaube das Schreiben und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>The disk could not be written. Check it, then try again.</source>
        <translation>Auf den Datenträger konnte nicht geschrieben werden. Prüfe ihn und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Keystrel&apos;s database file is damaged.</source>
        <translation>Die Datenbankdatei von Keystrel ist beschädigt.</translation>
    </message>
    <message>
        <source>Another program is using Keystrel&apos;s database. Close it, then try again.</source>
        <translation>Ein anderes Programm benutzt die Datenbank von Keystrel. Schließe es und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Keystrel&apos;s database file cannot be opened. Check its folder, then try again.</source>
        <translation>Die Datenbankdatei von Keystrel lässt sich nicht öffnen. Prüfe ihren Ordner und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Meanwhile it is kept on this computer and stored the next time Keystrel starts.</source>
        <translation>Bis dahin bleibt er auf diesem Computer und wird beim nächsten Start von Keystrel gespeichert.</translation>
    </message>
    <message>
        <source>Keystrel cannot save to its database (%1), so your runs are kept only until you quit.</source>
        <translation>Keystrel kann nicht in seine Datenbank speichern (%1), daher bleiben deine Läufe nur bis zum Beenden erhalten.</translation>
    </message>
</context>
<context>
    <name>keystrel::PracticePage</name>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Word drill</source>
        <translation>Wortübung</translation>
    </message>
    <message>
        <source>My text</source>
        <translation>Mein Text</translation>
    </message>
    <message>
        <source>1 Attempt</source>
        <translation>1 Versuch</translation>
    </message>
    <message>
        <source>%1 Attempts</source>
        <translation>%1 Versuche</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Next text starts in %1</source>
        <translation>Nächster Text beginnt in %1</translation>
    </message>
    <message>
        <source>Starts again in %1</source>
        <translation>Beginnt erneut in %1</translation>
    </message>
    <message>
        <source>Great start! You&apos;ve passed a tenth of “%1”.</source>
        <translation>Toller Start! Du hast ein Zehntel von „%1“ geschafft.</translation>
    </message>
    <message>
        <source>Text #%1 is unlocked.</source>
        <translation>Text Nr. %1 ist freigeschaltet.</translation>
    </message>
    <message>
        <source>Min. %1 Attempts</source>
        <translation>Mind. %1 Versuche</translation>
    </message>
    <message>
        <source>+%1 WPM</source>
        <translation>+%1 WpM</translation>
    </message>
    <message>
        <source>+%1% Accuracy</source>
        <translation>+%1 % Genauigkeit</translation>
    </message>
    <message>
        <source>Requirements: </source>
        <translation>Bedingungen: </translation>
    </message>
</context>
<context>
    <name>keystrel::ReminderNotification</name>
    <message>
        <source>Practise Now</source>
        <translation>Jetzt üben</translation>
    </message>
</context>
<context>
    <name>keystrel::SpeedPictureSaver</name>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>the chosen place is not a file</source>
        <translation>der gewählte Ort ist keine Datei</translation>
    </message>
    <message>
        <source>Saving the picture failed: %1</source>
        <translation>Das Bild konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>das Bild ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>the file chooser closed without a place</source>
        <translation>die Dateiauswahl wurde ohne einen Ort geschlossen</translation>
    </message>
</context>
<context>
    <name>keystrel::TypingFonts</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
</TS>
