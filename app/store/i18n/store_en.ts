<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AlbumsStoreContent</name>
    <message>
        <source>The albums store needs a connection to Keystrel</source>
        <translation>The albums store needs a connection to Keystrel</translation>
    </message>
    <message>
        <source>Your account will connect when the server can be reached. Albums you have downloaded are in My Albums.</source>
        <translation>Your account will connect when the server can be reached. Albums you have downloaded are in My Albums.</translation>
    </message>
    <message>
        <source>Error loading albums</source>
        <translation>Error loading albums</translation>
    </message>
    <message>
        <source>Load Albums Again</source>
        <translation>Load Albums Again</translation>
    </message>
    <message>
        <source>No albums found</source>
        <translation>No albums found</translation>
    </message>
    <message>
        <source>There are no albums in %1 yet.</source>
        <translation>There are no albums in %1 yet.</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline</source>
        <translation>This copy of Keystrel works offline</translation>
    </message>
    <message>
        <source>Albums need an account on a Keystrel service, which this copy is not set up to reach. Albums you have downloaded are in My Albums.</source>
        <translation>Albums need an account on a Keystrel service, which this copy is not set up to reach. Albums you have downloaded are in My Albums.</translation>
    </message>
</context>
<context>
    <name>StoreAlbumStats</name>
    <message>
        <source>%1 downloads</source>
        <translation>%1 downloads</translation>
    </message>
</context>
<context>
    <name>StoreItemFooter</name>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Get</translation>
    </message>
</context>
<context>
    <name>StoreShelfCard</name>
    <message>
        <source>View All</source>
        <translation>View All</translation>
    </message>
</context>
<context>
    <name>StoreSkeleton</name>
    <message>
        <source>Loading albums</source>
        <translation>Loading albums</translation>
    </message>
</context>
<context>
    <name>StoreSpotlightBanner</name>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>View All</translation>
    </message>
</context>
<context>
    <name>StoreSpotlightTile</name>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Get</translation>
    </message>
</context>
</TS>
