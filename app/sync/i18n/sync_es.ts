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
    <message>
        <source>Kept on this computer</source>
        <translation>Guardado en este ordenador</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) this copy cannot send</source>
        <translation>
            <numerusform>%n cambio que esta copia no puede enviar</numerusform>
            <numerusform>%n cambios que esta copia no puede enviar</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused by the server</source>
        <translation>Rechazado por el servidor</translation>
    </message>
    <message numerus="yes">
        <source>%n race(s), kept on this computer</source>
        <translation>
            <numerusform>%n carrera, guardada en este ordenador</numerusform>
            <numerusform>%n carreras, guardadas en este ordenador</numerusform>
        </translation>
    </message>
    <message>
        <source>This copy of Keystrel has no sync service: everything is kept on this computer.</source>
        <translation>Esta copia de Keystrel no tiene servicio de sincronización: todo se guarda en este ordenador.</translation>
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
    <message>
        <source>Can&apos;t reach the server — trying again in %1</source>
        <translation>No se puede conectar con el servidor: se reintentará en %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>No se puede conectar con el servidor</translation>
    </message>
    <message numerus="yes">
        <source>%n race(s) refused by the server</source>
        <translation>
            <numerusform>%n carrera rechazada por el servidor</numerusform>
            <numerusform>%n carreras rechazadas por el servidor</numerusform>
        </translation>
    </message>
    <message>
        <source>Your keyring is locked — unlock it to sync</source>
        <translation>Tu llavero está bloqueado: desbloquéalo para sincronizar</translation>
    </message>
</context>
<context>
    <name>keystrel::SyncStatus</name>
    <message>
        <source>Not yet</source>
        <translation>Todavía no</translation>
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
