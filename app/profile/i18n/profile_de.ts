<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AchievementTile</name>
    <message>
        <source>Earned, worn</source>
        <translation>Verdient, getragen</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Verdient</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>AchievementToast</name>
    <message>
        <source>Avatar unlocked</source>
        <translation>Avatar freigeschaltet</translation>
    </message>
    <message>
        <source>Achievement unlocked</source>
        <translation>Erfolg freigeschaltet</translation>
    </message>
    <message>
        <source>View Achievement</source>
        <translation>Erfolg ansehen</translation>
    </message>
    <message>
        <source>View Achievements</source>
        <translation>Erfolge ansehen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>You have unlocked %n avatars</source>
        <translation>
            <numerusform>Du hast %n Avatar freigeschaltet</numerusform>
            <numerusform>Du hast %n Avatare freigeschaltet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Achievements</name>
    <message>
        <source>Special award</source>
        <translation>Sonderauszeichnung</translation>
    </message>
    <message>
        <source>Complete %1 races</source>
        <translation>Schließe %1 Rennen ab</translation>
    </message>
    <message>
        <source>Win %1 ranked races</source>
        <translation>Gewinne %1 Ranglistenrennen</translation>
    </message>
    <message>
        <source>Reach %1 WPM</source>
        <translation>Erreiche %1 WpM</translation>
    </message>
    <message>
        <source>Average %1 WPM recently</source>
        <translation>Schaffe zuletzt im Schnitt %1 WpM</translation>
    </message>
    <message>
        <source>Keep a %1-day streak</source>
        <translation>Halte eine Serie von %1 Tagen</translation>
    </message>
    <message>
        <source>Type %1 words</source>
        <translation>Tippe %1 Wörter</translation>
    </message>
    <message>
        <source>Type %1 characters</source>
        <translation>Tippe %1 Zeichen</translation>
    </message>
    <message>
        <source>Reach %1</source>
        <translation>Erreiche %1</translation>
    </message>
    <message>
        <source>Consistency</source>
        <translation>Beständigkeit</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>Meilensteine</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Meisterschaft</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Verdient</translation>
    </message>
    <message>
        <source>Earned on %1</source>
        <translation>Verdient am %1</translation>
    </message>
    <message>
        <source>Avatar unlocked</source>
        <translation>Avatar freigeschaltet</translation>
    </message>
    <message>
        <source>Achievement unlocked</source>
        <translation>Erfolg freigeschaltet</translation>
    </message>
    <message>
        <source>Unlocked: %1</source>
        <translation>Freigeschaltet: %1</translation>
    </message>
    <message>
        <source>View Achievements</source>
        <translation>Erfolge ansehen</translation>
    </message>
</context>
<context>
    <name>AchievementsView</name>
    <message>
        <source>%1 of %2 earned</source>
        <translation>%1 von %2 verdient</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Erfolge</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Verdient</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Achievements are locked for now</source>
        <translation>Erfolge sind vorerst gesperrt</translation>
    </message>
    <message>
        <source>Finish %1 sessions to start unlocking achievements. Ranked and practice both count, and every session you do now counts too.</source>
        <translation>Schließe %1 Durchgänge ab, um Erfolge freizuschalten. Ranglisten- und Übungsrennen zählen beide, und jeder Durchgang, den du jetzt machst, zählt schon mit.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions</source>
        <translation>%1 von %2 Durchgängen</translation>
    </message>
    <message>
        <source>Your achievements could not be loaded</source>
        <translation>Deine Erfolge konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Nothing earned yet</source>
        <translation>Noch nichts verdient</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Hier ist noch nichts</translation>
    </message>
    <message>
        <source>Race and practice to start earning avatars. Everything you unlock shows up here.</source>
        <translation>Fahre Rennen und übe, um Avatare zu verdienen. Alles, was du freischaltest, erscheint hier.</translation>
    </message>
</context>
<context>
    <name>AvatarChoice</name>
    <message>
        <source>Worn</source>
        <translation>Getragen</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>Gesperrt. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>AvatarName</name>
    <message>
        <source>Speed Tyre</source>
        <translation>Tempo-Reifen</translation>
    </message>
    <message>
        <source>Cool Racer</source>
        <translation>Cooler Flitzer</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Race Car</source>
        <translation>Rennwagen</translation>
    </message>
    <message>
        <source>Bullet Train</source>
        <translation>Schnellzug</translation>
    </message>
    <message>
        <source>Galloping Horse</source>
        <translation>Galoppierendes Pferd</translation>
    </message>
    <message>
        <source>Ocean Wave</source>
        <translation>Meereswelle</translation>
    </message>
    <message>
        <source>Lucky Die</source>
        <translation>Glückswürfel</translation>
    </message>
    <message>
        <source>Drum Roll</source>
        <translation>Trommelwirbel</translation>
    </message>
    <message>
        <source>Sparkles</source>
        <translation>Funkeln</translation>
    </message>
    <message>
        <source>First Ten</source>
        <translation>Die ersten zehn</translation>
    </message>
    <message>
        <source>Century</source>
        <translation>Hundert</translation>
    </message>
    <message>
        <source>Word Hoard</source>
        <translation>Wortschatz</translation>
    </message>
    <message>
        <source>Key Crusher</source>
        <translation>Tastenbrecher</translation>
    </message>
    <message>
        <source>Week on Fire</source>
        <translation>Woche in Flammen</translation>
    </message>
    <message>
        <source>Month of Stars</source>
        <translation>Monat der Sterne</translation>
    </message>
    <message>
        <source>Ranked Rookie</source>
        <translation>Ranglisten-Neuling</translation>
    </message>
    <message>
        <source>Ranked Champion</source>
        <translation>Ranglisten-Champion</translation>
    </message>
    <message>
        <source>Quick Fingers</source>
        <translation>Flinke Finger</translation>
    </message>
    <message>
        <source>English Flyer</source>
        <translation>Englisch-Flieger</translation>
    </message>
    <message>
        <source>Special Guest</source>
        <translation>Ehrengast</translation>
    </message>
</context>
<context>
    <name>AvatarPickerSheet</name>
    <message>
        <source>Special award</source>
        <translation>Sonderauszeichnung</translation>
    </message>
    <message>
        <source>Choose your avatar</source>
        <translation>Wähle deinen Avatar</translation>
    </message>
    <message>
        <source>It goes around your picture on the leaderboard, where everyone sees it.</source>
        <translation>Er umrahmt dein Bild in der Rangliste, wo alle ihn sehen.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Kostenlos</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Verdient</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Search by name or tag</source>
        <translation>Nach Name oder Stichwort suchen</translation>
    </message>
    <message>
        <source>Profile Picture…</source>
        <translation>Profilbild …</translation>
    </message>
    <message>
        <source>Customize Card…</source>
        <translation>Karte gestalten …</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>%1 (shown in the system font here)</source>
        <translation>%1 (hier in der Systemschrift gezeigt)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Mitternacht</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbon</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karmesin</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Schiefer</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosé</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Galaxie</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Elektrisch</translation>
    </message>
    <message>
        <source>Cosmic</source>
        <translation>Kosmisch</translation>
    </message>
    <message>
        <source>Lagoon</source>
        <translation>Lagune</translation>
    </message>
    <message>
        <source>Tropical</source>
        <translation>Tropisch</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pfau</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Dschungel</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Zitrus</translation>
    </message>
    <message>
        <source>Golden</source>
        <translation>Golden</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Ember</source>
        <translation>Glut</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Berry</source>
        <translation>Beere</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Bonbon</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Arctic</source>
        <translation>Arktis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Dark Grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Metallic Gold</source>
        <translation>Metallicgold</translation>
    </message>
    <message>
        <source>Deep Gold</source>
        <translation>Tiefgold</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Light Pink</source>
        <translation>Hellrosa</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Flamingo</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Lava</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Minze</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Traube</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Rose Gold</source>
        <translation>Roségold</translation>
    </message>
</context>
<context>
    <name>CardStyleEditor</name>
    <message>
        <source>Leaderboard Card Customization</source>
        <translation>Ranglistenkarte gestalten</translation>
    </message>
    <message>
        <source>Design how your name and speed appear to everyone on the leaderboard.</source>
        <translation>Gestalte, wie dein Name und dein Tempo in der Rangliste für alle aussehen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save My Style</source>
        <translation>Meinen Stil speichern</translation>
    </message>
    <message>
        <source>Your style could not be saved</source>
        <translation>Dein Stil konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Name Style</source>
        <translation>Namensstil</translation>
    </message>
    <message>
        <source>Speed Style</source>
        <translation>Tempostil</translation>
    </message>
    <message>
        <source>Card Theme</source>
        <translation>Kartendesign</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Your custom style is visible to everyone on the leaderboard.</source>
        <translation>Dein eigener Stil ist in der Rangliste für alle sichtbar.</translation>
    </message>
    <message>
        <source>Accent (Underline / Stroke)</source>
        <translation>Akzent (Unterstrich / Strich)</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Use the Name’s Color</source>
        <translation>Farbe des Namens verwenden</translation>
    </message>
    <message>
        <source>Accent Thickness</source>
        <translation>Akzentstärke</translation>
    </message>
    <message>
        <source>Accent Length</source>
        <translation>Akzentlänge</translation>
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
</context>
<context>
    <name>Customization</name>
    <message>
        <source>Your avatar could not be changed</source>
        <translation>Dein Avatar konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Keystrel could not store the change: %1</source>
        <translation>Keystrel konnte die Änderung nicht speichern: %1</translation>
    </message>
</context>
<context>
    <name>ProfilePictureEditor</name>
    <message>
        <source>Choose a profile picture</source>
        <translation>Profilbild wählen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Photos (*.png *.jpg *.jpeg *.webp *.heic *.heif)</source>
        <translation>Fotos (*.png *.jpg *.jpeg *.webp *.heic *.heif)</translation>
    </message>
    <message>
        <source>Add a Profile Picture</source>
        <translation>Profilbild hinzufügen</translation>
    </message>
    <message>
        <source>Profile Picture</source>
        <translation>Profilbild</translation>
    </message>
    <message>
        <source>Drag and zoom to frame your photo inside the circle.</source>
        <translation>Ziehe und zoome, um dein Foto im Kreis auszurichten.</translation>
    </message>
    <message>
        <source>Choose or drop a photo to personalize your profile on the leaderboard.</source>
        <translation>Wähle ein Foto oder lege es hier ab, um dein Profil in der Rangliste zu gestalten.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>Connection required</source>
        <translation>Verbindung erforderlich</translation>
    </message>
    <message>
        <source>Sign in again to update your profile picture.</source>
        <translation>Melde dich erneut an, um dein Profilbild zu ändern.</translation>
    </message>
    <message>
        <source>Connect to the internet to upload a profile picture.</source>
        <translation>Verbinde dich mit dem Internet, um ein Profilbild hochzuladen.</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Foto wählen</translation>
    </message>
    <message>
        <source>Choose Photo…</source>
        <translation>Foto wählen …</translation>
    </message>
    <message>
        <source>JPEG, PNG, WebP, or HEIC · Drag and drop supported</source>
        <translation>JPEG, PNG, WebP oder HEIC · Ziehen und Ablegen möglich</translation>
    </message>
    <message>
        <source>Selected profile picture preview</source>
        <translation>Vorschau des gewählten Profilbilds</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Choose Another…</source>
        <translation>Anderes wählen …</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>Zuschnitt zurücksetzen</translation>
    </message>
    <message>
        <source>Uploading photo…</source>
        <translation>Foto wird hochgeladen …</translation>
    </message>
    <message>
        <source>Opening photo…</source>
        <translation>Foto wird geöffnet …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
</context>
<context>
    <name>TextStyleFields</name>
    <message>
        <source>Font Family</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Weight</source>
        <translation>Schriftstärke</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>SemiBold</source>
        <translation>Halbfett</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Extrafett</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Schriftschnitt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Small Caps</source>
        <translation>Kapitälchen</translation>
    </message>
    <message>
        <source>Text Transform</source>
        <translation>Schreibweise</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>keystrel::ProfilePictureFrame</name>
    <message>
        <source>The profile picture could not be uploaded. Try again.</source>
        <translation>Das Profilbild konnte nicht hochgeladen werden. Versuche es erneut.</translation>
    </message>
    <message>
        <source>Something went wrong while uploading your photo. Please try again.</source>
        <translation>Beim Hochladen deines Fotos ist etwas schiefgegangen. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>That file could not be opened as an image. Choose a JPEG, PNG, WebP, or HEIC photo.</source>
        <translation>Diese Datei konnte nicht als Bild geöffnet werden. Wähle ein JPEG-, PNG-, WebP- oder HEIC-Foto.</translation>
    </message>
    <message>
        <source>That photo is too large. Choose a smaller one.</source>
        <translation>Dieses Foto ist zu groß. Wähle ein kleineres.</translation>
    </message>
    <message>
        <source>Could not prepare that photo for upload. Please try another image.</source>
        <translation>Dieses Foto konnte nicht zum Hochladen vorbereitet werden. Bitte versuche ein anderes Bild.</translation>
    </message>
    <message>
        <source>HEIC photos cannot be read here: Keystrel&apos;s HEIC decoder is in a folder that other users can change, so it is not loaded. Choose a JPEG, PNG, or WebP photo.</source>
        <translation>HEIC-Fotos können hier nicht gelesen werden: Der HEIC-Decoder von Keystrel liegt in einem Ordner, den andere Benutzer ändern können, und wird deshalb nicht geladen. Wähle ein JPEG-, PNG- oder WebP-Foto.</translation>
    </message>
</context>
</TS>
