<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlbumsStoreContent</name>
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
        <source>There are no albums in %1 yet.</source>
        <translation>Es gibt noch keine Alben auf %1.</translation>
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
    <name>StoreAlbumStats</name>
    <message>
        <source>%1 downloads</source>
        <translation>%1 Downloads</translation>
    </message>
</context>
<context>
    <name>StoreItemFooter</name>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Holen</translation>
    </message>
</context>
<context>
    <name>StoreShelfCard</name>
    <message>
        <source>View All</source>
        <translation>Alle ansehen</translation>
    </message>
</context>
<context>
    <name>StoreSkeleton</name>
    <message>
        <source>Loading albums</source>
        <translation>Alben werden geladen</translation>
    </message>
</context>
<context>
    <name>StoreSpotlightBanner</name>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Holen</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alle ansehen</translation>
    </message>
</context>
<context>
    <name>StoreSpotlightTile</name>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Holen</translation>
    </message>
</context>
</TS>
