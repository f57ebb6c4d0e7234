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
    <message>
        <source>Kept on this computer</source>
        <translation>Auf diesem Computer behalten</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) this copy cannot send</source>
        <translation>
            <numerusform>%n Änderung, die diese Kopie nicht senden kann</numerusform>
            <numerusform>%n Änderungen, die diese Kopie nicht senden kann</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused by the server</source>
        <translation>Vom Server abgelehnt</translation>
    </message>
    <message numerus="yes">
        <source>%n race(s), kept on this computer</source>
        <translation>
            <numerusform>%n Rennen, auf diesem Computer behalten</numerusform>
            <numerusform>%n Rennen, auf diesem Computer behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>This copy of Keystrel has no sync service: everything is kept on this computer.</source>
        <translation>Diese Keystrel-Kopie hat keinen Synchronisierungsdienst: Alles bleibt auf diesem Computer.</translation>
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
    <message>
        <source>Can&apos;t reach the server — trying again in %1</source>
        <translation>Server nicht erreichbar – neuer Versuch in %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message numerus="yes">
        <source>%n race(s) refused by the server</source>
        <translation>
            <numerusform>%n Rennen vom Server abgelehnt</numerusform>
            <numerusform>%n Rennen vom Server abgelehnt</numerusform>
        </translation>
    </message>
    <message>
        <source>Your keyring is locked — unlock it to sync</source>
        <translation>Dein Schlüsselbund ist gesperrt – entsperre ihn, um zu synchronisieren</translation>
    </message>
</context>
<context>
    <name>keystrel::SyncStatus</name>
    <message>
        <source>Not yet</source>
        <translation>Noch nicht</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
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
