<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>SyncStatusButton</name>
    <message>
        <source>Sync: %1</source>
        <translation>Sync: %1</translation>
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
        <translation>Last synced</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sync Now</translation>
    </message>
</context>
<context>
    <name>SyncTexts</name>
    <message>
        <source>Sync is off</source>
        <translation>Sync is off</translation>
    </message>
    <message>
        <source>Not syncing: no account on the server</source>
        <translation>Not syncing: no account on the server</translation>
    </message>
    <message>
        <source>Offline: changes will sync when you&apos;re back online</source>
        <translation>Offline: changes will sync when you&apos;re back online</translation>
    </message>
    <message>
        <source>Syncing data…</source>
        <translation>Syncing data…</translation>
    </message>
    <message>
        <source>Last sync did not finish</source>
        <translation>Last sync did not finish</translation>
    </message>
    <message>
        <source>Everything is synced</source>
        <translation>Everything is synced</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) waiting to sync</source>
        <translation>
            <numerusform>%n change waiting to sync</numerusform>
            <numerusform>%n changes waiting to sync</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>keystrel::SyncStatus</name>
    <message>
        <source>Not yet</source>
        <translation>Not yet</translation>
    </message>
</context>
</TS>
