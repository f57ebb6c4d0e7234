<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlbumDetailsView</name>
    <message>
        <source>The album could not be loaded</source>
        <translation>Das Album konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Loading the album</source>
        <translation>Album wird geladen</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>No ratings yet</source>
        <translation>Noch keine Bewertungen</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Go Again</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>The album could not be downloaded</source>
        <translation>Das Album konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>About This Album</source>
        <translation>Über dieses Album</translation>
    </message>
    <message>
        <source>No description.</source>
        <translation>Keine Beschreibung.</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Start the album again?</source>
        <translation>Album neu beginnen?</translation>
    </message>
    <message>
        <source>Your progress through this album starts over. Your runs stay in your stats.</source>
        <translation>Dein Fortschritt in diesem Album beginnt von vorn. Deine Läufe bleiben in deiner Statistik.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AlbumFolderView</name>
    <message>
        <source>Error loading albums</source>
        <translation>Fehler beim Laden der Alben</translation>
    </message>
    <message>
        <source>Load Albums Again</source>
        <translation>Alben erneut laden</translation>
    </message>
    <message>
        <source>No albums found</source>
        <translation>Keine Alben gefunden</translation>
    </message>
    <message>
        <source>This folder is empty.</source>
        <translation>Dieser Ordner ist leer.</translation>
    </message>
</context>
<context>
    <name>AlbumGridSkeleton</name>
    <message>
        <source>Loading albums</source>
        <translation>Alben werden geladen</translation>
    </message>
</context>
<context>
    <name>AlbumProgressBar</name>
    <message>
        <source>Your Progress</source>
        <translation>Dein Fortschritt</translation>
    </message>
</context>
<context>
    <name>AlbumReviewRow</name>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Bearbeitet</translation>
    </message>
</context>
<context>
    <name>AlbumReviewsSection</name>
    <message>
        <source>Ratings &amp; Reviews</source>
        <translation>Bewertungen &amp; Rezensionen</translation>
    </message>
    <message>
        <source>Edit Your Review</source>
        <translation>Rezension bearbeiten</translation>
    </message>
    <message>
        <source>Write a Review</source>
        <translation>Rezension schreiben</translation>
    </message>
    <message>
        <source>The review could not be saved</source>
        <translation>Die Rezension konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Reviews show when Keystrel can be reached.</source>
        <translation>Rezensionen erscheinen, sobald Keystrel erreichbar ist.</translation>
    </message>
    <message>
        <source>The reviews could not be loaded</source>
        <translation>Die Rezensionen konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Your Review</source>
        <translation>Deine Rezension</translation>
    </message>
    <message>
        <source>Delete Review</source>
        <translation>Rezension löschen</translation>
    </message>
    <message>
        <source>Pass a few more texts of this album to review it.</source>
        <translation>Bestehe noch ein paar Texte dieses Albums, um es zu bewerten.</translation>
    </message>
    <message>
        <source>Download this album and pass a few of its texts to review it.</source>
        <translation>Lade dieses Album und bestehe ein paar seiner Texte, um es zu bewerten.</translation>
    </message>
    <message>
        <source>No reviews yet.</source>
        <translation>Noch keine Rezensionen.</translation>
    </message>
    <message>
        <source>Loading More Reviews…</source>
        <translation>Weitere Rezensionen werden geladen…</translation>
    </message>
    <message>
        <source>Show More Reviews</source>
        <translation>Weitere Rezensionen</translation>
    </message>
    <message>
        <source>Delete your review?</source>
        <translation>Deine Rezension löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reviews need an account on a Keystrel service, which this copy is not set up to reach.</source>
        <translation>Bewertungen brauchen ein Konto bei einem Keystrel-Dienst, und diese Kopie ist nicht dafür eingerichtet, einen zu erreichen.</translation>
    </message>
</context>
<context>
    <name>AlbumStatsCard</name>
    <message>
        <source>Your Stats</source>
        <translation>Deine Statistik</translation>
    </message>
    <message>
        <source>In this album</source>
        <translation>In diesem Album</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>Ø WpM</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>Wörter pro Minute</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>Beste WpM</translation>
    </message>
    <message>
        <source>personal best</source>
        <translation>persönliche Bestleistung</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>avg correct keys</source>
        <translation>Ø richtige Tasten</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>total races done</source>
        <translation>Läufe insgesamt</translation>
    </message>
    <message>
        <source>Avg CPM</source>
        <translation>Ø ZPM</translation>
    </message>
    <message>
        <source>chars per minute</source>
        <translation>Zeichen pro Minute</translation>
    </message>
    <message>
        <source>Texts Done</source>
        <translation>Fertige Texte</translation>
    </message>
    <message>
        <source>completed texts</source>
        <translation>abgeschlossene Texte</translation>
    </message>
    <message>
        <source>No sessions yet. Practise a text of this album to see your stats here.</source>
        <translation>Noch keine Sitzungen. Übe einen Text dieses Albums, um hier deine Statistik zu sehen.</translation>
    </message>
</context>
<context>
    <name>AlbumStepRow</name>
    <message>
        <source>Remove from Favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Reset Progress</source>
        <translation>Fortschritt zurücksetzen</translation>
    </message>
</context>
<context>
    <name>AlbumTags</name>
    <message>
        <source>Paid</source>
        <translation>Kostenpflichtig</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Kostenlos</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Anspruchsvoll</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Locker</translation>
    </message>
</context>
<context>
    <name>AlbumsView</name>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Albums Store</source>
        <translation>Albenladen</translation>
    </message>
    <message>
        <source>All Albums</source>
        <translation>Alle Alben</translation>
    </message>
    <message>
        <source>My Albums</source>
        <translation>Meine Alben</translation>
    </message>
</context>
<context>
    <name>AllAlbumsContent</name>
    <message>
        <source>Search albums</source>
        <translation>Alben suchen</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Most Downloaded</source>
        <translation>Meistgeladen</translation>
    </message>
    <message>
        <source>Most Reviewed</source>
        <translation>Meistbewertet</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>The albums store needs a connection to Keystrel</source>
        <translation>Der Albenladen braucht eine Verbindung zu Keystrel</translation>
    </message>
    <message>
        <source>Your account will connect when the server can be reached. Albums you have downloaded are in My Albums.</source>
        <translation>Dein Konto verbindet sich, sobald der Server erreichbar ist. Geladene Alben findest du unter „Meine Alben“.</translation>
    </message>
    <message>
        <source>Error loading albums</source>
        <translation>Fehler beim Laden der Alben</translation>
    </message>
    <message>
        <source>Load Albums Again</source>
        <translation>Alben erneut laden</translation>
    </message>
    <message>
        <source>No albums found</source>
        <translation>Keine Alben gefunden</translation>
    </message>
    <message>
        <source>Try other words.</source>
        <translation>Versuche andere Wörter.</translation>
    </message>
    <message>
        <source>There are no albums in %1 yet.</source>
        <translation>Es gibt noch keine Alben auf %1.</translation>
    </message>
    <message>
        <source>Loading More…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>Mehr laden</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline</source>
        <translation>Diese Keystrel-Kopie arbeitet offline</translation>
    </message>
    <message>
        <source>Albums need an account on a Keystrel service, which this copy is not set up to reach. Albums you have downloaded are in My Albums.</source>
        <translation>Alben brauchen ein Konto bei einem Keystrel-Dienst, und diese Kopie ist nicht dafür eingerichtet, einen zu erreichen. Heruntergeladene Alben findest du unter „Meine Alben“.</translation>
    </message>
</context>
<context>
    <name>MyAlbumsContent</name>
    <message>
        <source>No albums yet</source>
        <translation>Noch keine Alben</translation>
    </message>
    <message>
        <source>Download albums from the store to practise them here, even offline.</source>
        <translation>Lade Alben aus dem Laden, um sie hier zu üben, auch offline.</translation>
    </message>
    <message>
        <source>Browse Albums</source>
        <translation>Alben durchstöbern</translation>
    </message>
</context>
<context>
    <name>ReviewStatsView</name>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
</context>
<context>
    <name>ReviewsSkeleton</name>
    <message>
        <source>Loading the reviews</source>
        <translation>Rezensionen werden geladen</translation>
    </message>
</context>
<context>
    <name>WriteReviewSheet</name>
    <message>
        <source>Edit Your Review</source>
        <translation>Rezension bearbeiten</translation>
    </message>
    <message>
        <source>Write a Review</source>
        <translation>Rezension schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Sum it up</source>
        <translation>Fasse es zusammen</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rezension</translation>
    </message>
    <message>
        <source>What did you like? What could be better?</source>
        <translation>Was hat dir gefallen? Was ginge besser?</translation>
    </message>
</context>
<context>
    <name>keystrel::AlbumTexts</name>
    <message>
        <source>Write a Review</source>
        <translation>Rezension schreiben</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Please check your internet connection and try again.</source>
        <translation>Keine Verbindung zum Server. Bitte prüfe deine Internetverbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>Your account is not connected to Keystrel yet.</source>
        <translation>Dein Konto ist noch nicht mit Keystrel verbunden.</translation>
    </message>
    <message>
        <source>This album has no texts Keystrel can practise.</source>
        <translation>Dieses Album hat keine Texte, die Keystrel üben kann.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Get It</source>
        <translation>Holen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Go Again</source>
        <translation>Neu beginnen</translation>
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
        <source>Min. %1 Attempts</source>
        <translation>Min. %1 Versuche</translation>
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
        <source>Locked until you complete text #%1</source>
        <translation>Gesperrt, bis du Text Nr. %1 abschließt</translation>
    </message>
    <message numerus="yes">
        <source>%n Rating(s)</source>
        <translation>
            <numerusform>%Ln Bewertung</numerusform>
            <numerusform>%Ln Bewertungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Download(s)</source>
        <translation>
            <numerusform>%Ln Download</numerusform>
            <numerusform>%Ln Downloads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Texts</source>
        <translation>
            <numerusform>%Ln Text</numerusform>
            <numerusform>%Ln Texte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Albums</source>
        <translation>
            <numerusform>%Ln Album</numerusform>
            <numerusform>%Ln Alben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 texts</source>
        <translation>%1 von %2 Texten</translation>
    </message>
    <message>
        <source>%1 of %2 texts passed</source>
        <translation>%1 von %2 Texten bestanden</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>vor %Ln Minute</numerusform>
            <numerusform>vor %Ln Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>vor %Ln Stunde</numerusform>
            <numerusform>vor %Ln Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>vor %Ln Tag</numerusform>
            <numerusform>vor %Ln Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>letzte Woche</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>vor %Ln Woche</numerusform>
            <numerusform>vor %Ln Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>letzten Monat</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>vor %Ln Monat</numerusform>
            <numerusform>vor %Ln Monaten</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>letztes Jahr</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>vor %Ln Jahr</numerusform>
            <numerusform>vor %Ln Jahren</numerusform>
        </translation>
    </message>
    <message>
        <source>Album completed</source>
        <translation>Album abgeschlossen</translation>
    </message>
    <message>
        <source>Enjoying the album?</source>
        <translation>Gefällt dir das Album?</translation>
    </message>
    <message>
        <source>You finished every text. Tell others what you thought.</source>
        <translation>Du hast jeden Text geschafft. Erzähl anderen, wie du es fandest.</translation>
    </message>
    <message>
        <source>You finished “%1”. Tell others what you thought.</source>
        <translation>Du hast „%1“ geschafft. Erzähl anderen, wie du es fandest.</translation>
    </message>
    <message>
        <source>You have passed a tenth or more of this album. Tell others what you think.</source>
        <translation>Du hast mindestens ein Zehntel dieses Albums bestanden. Erzähl anderen, wie du es findest.</translation>
    </message>
    <message>
        <source>You have passed a tenth or more of “%1”. Tell others what you think.</source>
        <translation>Du hast mindestens ein Zehntel von „%1“ bestanden. Erzähl anderen, wie du es findest.</translation>
    </message>
</context>
</TS>
