<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlbumDetailsView</name>
    <message>
        <source>The album could not be loaded</source>
        <translation>No se pudo cargar el álbum</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Loading the album</source>
        <translation>Cargando el álbum</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>No ratings yet</source>
        <translation>Aún no hay valoraciones</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Go Again</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>The album could not be downloaded</source>
        <translation>No se pudo descargar el álbum</translation>
    </message>
    <message>
        <source>About This Album</source>
        <translation>Sobre este álbum</translation>
    </message>
    <message>
        <source>No description.</source>
        <translation>Sin descripción.</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>Start the album again?</source>
        <translation>¿Empezar el álbum de nuevo?</translation>
    </message>
    <message>
        <source>Your progress through this album starts over. Your runs stay in your stats.</source>
        <translation>Tu progreso en este álbum empieza de cero. Tus sesiones siguen en tus estadísticas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AlbumFolderView</name>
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
        <source>This folder is empty.</source>
        <translation>Esta carpeta está vacía.</translation>
    </message>
</context>
<context>
    <name>AlbumGridSkeleton</name>
    <message>
        <source>Loading albums</source>
        <translation>Cargando álbumes</translation>
    </message>
</context>
<context>
    <name>AlbumProgressBar</name>
    <message>
        <source>Your Progress</source>
        <translation>Tu progreso</translation>
    </message>
</context>
<context>
    <name>AlbumReviewRow</name>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Editada</translation>
    </message>
</context>
<context>
    <name>AlbumReviewsSection</name>
    <message>
        <source>Ratings &amp; Reviews</source>
        <translation>Valoraciones y reseñas</translation>
    </message>
    <message>
        <source>Edit Your Review</source>
        <translation>Editar tu reseña</translation>
    </message>
    <message>
        <source>Write a Review</source>
        <translation>Escribir una reseña</translation>
    </message>
    <message>
        <source>The review could not be saved</source>
        <translation>No se pudo guardar la reseña</translation>
    </message>
    <message>
        <source>Reviews show when Keystrel can be reached.</source>
        <translation>Las reseñas aparecen cuando se puede contactar con Keystrel.</translation>
    </message>
    <message>
        <source>The reviews could not be loaded</source>
        <translation>No se pudieron cargar las reseñas</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Your Review</source>
        <translation>Tu reseña</translation>
    </message>
    <message>
        <source>Delete Review</source>
        <translation>Eliminar reseña</translation>
    </message>
    <message>
        <source>Pass a few more texts of this album to review it.</source>
        <translation>Supera algunos textos más de este álbum para reseñarlo.</translation>
    </message>
    <message>
        <source>Download this album and pass a few of its texts to review it.</source>
        <translation>Descarga este álbum y supera algunos de sus textos para reseñarlo.</translation>
    </message>
    <message>
        <source>No reviews yet.</source>
        <translation>Aún no hay reseñas.</translation>
    </message>
    <message>
        <source>Loading More Reviews…</source>
        <translation>Cargando más reseñas…</translation>
    </message>
    <message>
        <source>Show More Reviews</source>
        <translation>Mostrar más reseñas</translation>
    </message>
    <message>
        <source>Delete your review?</source>
        <translation>¿Eliminar tu reseña?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reviews need an account on a Keystrel service, which this copy is not set up to reach.</source>
        <translation>Las reseñas necesitan una cuenta en un servicio de Keystrel, y esta copia no está configurada para conectarse a ninguno.</translation>
    </message>
</context>
<context>
    <name>AlbumStatsCard</name>
    <message>
        <source>Your Stats</source>
        <translation>Tus estadísticas</translation>
    </message>
    <message>
        <source>In this album</source>
        <translation>En este álbum</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>PPM media</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>palabras por minuto</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>Mejor PPM</translation>
    </message>
    <message>
        <source>personal best</source>
        <translation>mejor marca personal</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>avg correct keys</source>
        <translation>teclas correctas de media</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>total races done</source>
        <translation>sesiones en total</translation>
    </message>
    <message>
        <source>Avg CPM</source>
        <translation>CPM medio</translation>
    </message>
    <message>
        <source>chars per minute</source>
        <translation>caracteres por minuto</translation>
    </message>
    <message>
        <source>Texts Done</source>
        <translation>Textos hechos</translation>
    </message>
    <message>
        <source>completed texts</source>
        <translation>textos completados</translation>
    </message>
    <message>
        <source>No sessions yet. Practise a text of this album to see your stats here.</source>
        <translation>Aún no hay sesiones. Practica un texto de este álbum para ver aquí tus estadísticas.</translation>
    </message>
</context>
<context>
    <name>AlbumStepRow</name>
    <message>
        <source>Remove from Favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Reset Progress</source>
        <translation>Restablecer progreso</translation>
    </message>
</context>
<context>
    <name>AlbumTags</name>
    <message>
        <source>Paid</source>
        <translation>De pago</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Exigente</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Relajado</translation>
    </message>
</context>
<context>
    <name>AlbumsView</name>
    <message>
        <source>Albums</source>
        <translation>Álbumes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Albums Store</source>
        <translation>Tienda de álbumes</translation>
    </message>
    <message>
        <source>All Albums</source>
        <translation>Todos los álbumes</translation>
    </message>
    <message>
        <source>My Albums</source>
        <translation>Mis álbumes</translation>
    </message>
</context>
<context>
    <name>AllAlbumsContent</name>
    <message>
        <source>Search albums</source>
        <translation>Buscar álbumes</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Most Downloaded</source>
        <translation>Más descargados</translation>
    </message>
    <message>
        <source>Most Reviewed</source>
        <translation>Más reseñados</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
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
        <source>Try other words.</source>
        <translation>Prueba con otras palabras.</translation>
    </message>
    <message>
        <source>There are no albums in %1 yet.</source>
        <translation>Aún no hay álbumes en %1.</translation>
    </message>
    <message>
        <source>Loading More…</source>
        <translation>Cargando más…</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>Cargar más</translation>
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
    <name>MyAlbumsContent</name>
    <message>
        <source>No albums yet</source>
        <translation>Aún no hay álbumes</translation>
    </message>
    <message>
        <source>Download albums from the store to practise them here, even offline.</source>
        <translation>Descarga álbumes de la tienda para practicarlos aquí, incluso sin conexión.</translation>
    </message>
    <message>
        <source>Browse Albums</source>
        <translation>Explorar álbumes</translation>
    </message>
</context>
<context>
    <name>ReviewStatsView</name>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
</context>
<context>
    <name>ReviewsSkeleton</name>
    <message>
        <source>Loading the reviews</source>
        <translation>Cargando las reseñas</translation>
    </message>
</context>
<context>
    <name>WriteReviewSheet</name>
    <message>
        <source>Edit Your Review</source>
        <translation>Editar tu reseña</translation>
    </message>
    <message>
        <source>Write a Review</source>
        <translation>Escribir una reseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Sum it up</source>
        <translation>Resúmelo</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Reseña</translation>
    </message>
    <message>
        <source>What did you like? What could be better?</source>
        <translation>¿Qué te gustó? ¿Qué podría mejorar?</translation>
    </message>
</context>
<context>
    <name>keystrel::AlbumTexts</name>
    <message>
        <source>Write a Review</source>
        <translation>Escribir una reseña</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Please check your internet connection and try again.</source>
        <translation>No se puede conectar con el servidor. Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Your account is not connected to Keystrel yet.</source>
        <translation>Tu cuenta aún no está conectada a Keystrel.</translation>
    </message>
    <message>
        <source>This album has no texts Keystrel can practise.</source>
        <translation>Este álbum no tiene textos que Keystrel pueda practicar.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo salió mal. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Get It</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Go Again</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>1 Attempt</source>
        <translation>1 intento</translation>
    </message>
    <message>
        <source>%1 Attempts</source>
        <translation>%1 intentos</translation>
    </message>
    <message>
        <source>Min. %1 Attempts</source>
        <translation>Mín. %1 intentos</translation>
    </message>
    <message>
        <source>+%1 WPM</source>
        <translation>+%1 PPM</translation>
    </message>
    <message>
        <source>+%1% Accuracy</source>
        <translation>+%1 % de precisión</translation>
    </message>
    <message>
        <source>Locked until you complete text #%1</source>
        <translation>Bloqueado hasta que completes el texto n.º %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Rating(s)</source>
        <translation>
            <numerusform>%Ln valoración</numerusform>
            <numerusform>%Ln valoraciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Download(s)</source>
        <translation>
            <numerusform>%Ln descarga</numerusform>
            <numerusform>%Ln descargas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Texts</source>
        <translation>
            <numerusform>%Ln texto</numerusform>
            <numerusform>%Ln textos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Albums</source>
        <translation>
            <numerusform>%Ln álbum</numerusform>
            <numerusform>%Ln álbumes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 texts</source>
        <translation>%1 de %2 textos</translation>
    </message>
    <message>
        <source>%1 of %2 texts passed</source>
        <translation>%1 de %2 textos superados</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>hace %Ln minuto</numerusform>
            <numerusform>hace %Ln minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>hace %Ln hora</numerusform>
            <numerusform>hace %Ln horas</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>hace %Ln día</numerusform>
            <numerusform>hace %Ln días</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>la semana pasada</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>hace %Ln semana</numerusform>
            <numerusform>hace %Ln semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>el mes pasado</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>hace %Ln mes</numerusform>
            <numerusform>hace %Ln meses</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>el año pasado</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>hace %Ln año</numerusform>
            <numerusform>hace %Ln años</numerusform>
        </translation>
    </message>
    <message>
        <source>Album completed</source>
        <translation>Álbum completado</translation>
    </message>
    <message>
        <source>Enjoying the album?</source>
        <translation>¿Te gusta el álbum?</translation>
    </message>
    <message>
        <source>You finished every text. Tell others what you thought.</source>
        <translation>Terminaste todos los textos. Cuenta a otros qué te pareció.</translation>
    </message>
    <message>
        <source>You finished “%1”. Tell others what you thought.</source>
        <translation>Terminaste «%1». Cuenta a otros qué te pareció.</translation>
    </message>
    <message>
        <source>You have passed a tenth or more of this album. Tell others what you think.</source>
        <translation>Has superado una décima parte o más de este álbum. Cuenta a otros qué te parece.</translation>
    </message>
    <message>
        <source>You have passed a tenth or more of “%1”. Tell others what you think.</source>
        <translation>Has superado una décima parte o más de «%1». Cuenta a otros qué te parece.</translation>
    </message>
</context>
</TS>
