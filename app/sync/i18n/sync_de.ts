<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>SyncStatusButton</name>
    <message>
        <source>Sync: %1</source>
        <translation>Synchronisierung: %1</translation>
    </message>
</context>
<context>
    <name>SyncStatusDetails</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Last synced</source>
        <translation>Zuletzt synchronisiert</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
</context>
<context>
    <name>SyncTexts</name>
    <message>
        <source>Sync is off</source>
        <translation>Die Synchronisierung ist aus</translation>
    </message>
    <message>
        <source>Not syncing: no account on the server</source>
        <translation>Keine Synchronisierung: kein Konto auf dem Server</translation>
    </message>
    <message>
        <source>Offline: changes will sync when you&apos;re back online</source>
        <translation>Offline: Änderungen werden synchronisiert, sobald du wieder online bist</translation>
    </message>
    <message>
        <source>Syncing data…</source>
        <translation>Daten werden synchronisiert…</translation>
    </message>
    <message>
        <source>Last sync did not finish</source>
        <translation>Die letzte Synchronisierung wurde nicht beendet</translation>
    </message>
    <message>
        <source>Everything is synced</source>
        <translation>Alles ist synchronisiert</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) waiting to sync</source>
        <translation>
            <numerusform>%n Änderung wartet auf die Synchronisierung</numerusform>
            <numerusform>%n Änderungen warten auf die Synchronisierung</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>keystrel::SyncStatus</name>
    <message>
        <source>Not yet</source>
        <translation>Noch nicht</translation>
    </message>
</context>
</TS>
