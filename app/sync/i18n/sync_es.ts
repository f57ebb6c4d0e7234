<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>SyncStatusButton</name>
    <message>
        <source>Sync: %1</source>
        <translation>Sincronización: %1</translation>
    </message>
</context>
<context>
    <name>SyncStatusDetails</name>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Last synced</source>
        <translation>Última sincronización</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
</context>
<context>
    <name>SyncTexts</name>
    <message>
        <source>Sync is off</source>
        <translation>La sincronización está desactivada</translation>
    </message>
    <message>
        <source>Not syncing: no account on the server</source>
        <translation>Sin sincronizar: no hay cuenta en el servidor</translation>
    </message>
    <message>
        <source>Offline: changes will sync when you&apos;re back online</source>
        <translation>Sin conexión: los cambios se sincronizarán cuando vuelvas a estar en línea</translation>
    </message>
    <message>
        <source>Syncing data…</source>
        <translation>Sincronizando datos…</translation>
    </message>
    <message>
        <source>Last sync did not finish</source>
        <translation>La última sincronización no terminó</translation>
    </message>
    <message>
        <source>Everything is synced</source>
        <translation>Todo está sincronizado</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) waiting to sync</source>
        <translation>
            <numerusform>%n cambio pendiente de sincronizar</numerusform>
            <numerusform>%n cambios pendientes de sincronizar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>keystrel::SyncStatus</name>
    <message>
        <source>Not yet</source>
        <translation>Todavía no</translation>
    </message>
</context>
</TS>
