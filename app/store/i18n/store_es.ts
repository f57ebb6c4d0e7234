<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlbumsStoreContent</name>
    <message>
        <source>The albums store needs a connection to Keystrel</source>
        <translation>La tienda de álbumes necesita conexión con Keystrel</translation>
    </message>
    <message>
        <source>Your account will connect when the server can be reached. Albums you have downloaded are in My Albums.</source>
        <translation>Tu cuenta se conectará cuando se pueda contactar con el servidor. Los álbumes descargados están en Mis álbumes.</translation>
    </message>
    <message>
        <source>Error loading albums</source>
        <translation>Error al cargar los álbumes</translation>
    </message>
    <message>
        <source>Load Albums Again</source>
        <translation>Volver a cargar los álbumes</translation>
    </message>
    <message>
        <source>No albums found</source>
        <translation>No se encontraron álbumes</translation>
    </message>
    <message>
        <source>There are no albums in %1 yet.</source>
        <translation>Aún no hay álbumes en %1.</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline</source>
        <translation>Esta copia de Keystrel funciona sin conexión</translation>
    </message>
    <message>
        <source>Albums need an account on a Keystrel service, which this copy is not set up to reach. Albums you have downloaded are in My Albums.</source>
        <translation>Los álbumes necesitan una cuenta en un servicio de Keystrel, y esta copia no está configurada para conectarse a ninguno. Los álbumes que descargaste están en Mis álbumes.</translation>
    </message>
</context>
<context>
    <name>StoreAlbumStats</name>
    <message>
        <source>%1 downloads</source>
        <translation>%1 descargas</translation>
    </message>
</context>
<context>
    <name>StoreItemFooter</name>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtener</translation>
    </message>
</context>
<context>
    <name>StoreShelfCard</name>
    <message>
        <source>View All</source>
        <translation>Ver todo</translation>
    </message>
</context>
<context>
    <name>StoreSkeleton</name>
    <message>
        <source>Loading albums</source>
        <translation>Cargando álbumes</translation>
    </message>
</context>
<context>
    <name>StoreSpotlightBanner</name>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Ver todo</translation>
    </message>
</context>
<context>
    <name>StoreSpotlightTile</name>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtener</translation>
    </message>
</context>
</TS>
