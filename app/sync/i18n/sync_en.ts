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
    <message>
        <source>Kept on this computer</source>
        <translation>Kept on this computer</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) this copy cannot send</source>
        <translation>
            <numerusform>%n change this copy cannot send</numerusform>
            <numerusform>%n changes this copy cannot send</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused by the server</source>
        <translation>Refused by the server</translation>
    </message>
    <message numerus="yes">
        <source>%n race(s), kept on this computer</source>
        <translation>
            <numerusform>%n race, kept on this computer</numerusform>
            <numerusform>%n races, kept on this computer</numerusform>
        </translation>
    </message>
    <message>
        <source>This copy of Keystrel has no sync service: everything is kept on this computer.</source>
        <translation>This copy of Keystrel has no sync service: everything is kept on this computer.</translation>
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
    <message>
        <source>Can&apos;t reach the server — trying again in %1</source>
        <translation>Can&apos;t reach the server — trying again in %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>Can&apos;t reach the server</translation>
    </message>
    <message numerus="yes">
        <source>%n race(s) refused by the server</source>
        <translation>
            <numerusform>%n race refused by the server</numerusform>
            <numerusform>%n races refused by the server</numerusform>
        </translation>
    </message>
    <message>
        <source>Your keyring is locked — unlock it to sync</source>
        <translation>Your keyring is locked — unlock it to sync</translation>
    </message>
</context>
<context>
    <name>keystrel::SyncStatus</name>
    <message>
        <source>Not yet</source>
        <translation>Not yet</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
</context>
</TS>
