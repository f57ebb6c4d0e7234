<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AchievementTile</name>
    <message>
        <source>Earned, worn</source>
        <translation>Conseguido, en uso</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Conseguido</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>AchievementToast</name>
    <message>
        <source>Avatar unlocked</source>
        <translation>Avatar desbloqueado</translation>
    </message>
    <message>
        <source>Achievement unlocked</source>
        <translation>Logro desbloqueado</translation>
    </message>
    <message>
        <source>View Achievement</source>
        <translation>Ver logro</translation>
    </message>
    <message>
        <source>View Achievements</source>
        <translation>Ver logros</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>You have unlocked %n avatars</source>
        <translation>
            <numerusform>Has desbloqueado %n avatar</numerusform>
            <numerusform>Has desbloqueado %n avatares</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Achievements</name>
    <message>
        <source>Special award</source>
        <translation>Premio especial</translation>
    </message>
    <message>
        <source>Complete %1 races</source>
        <translation>Completa %1 carreras</translation>
    </message>
    <message>
        <source>Win %1 ranked races</source>
        <translation>Gana %1 carreras clasificatorias</translation>
    </message>
    <message>
        <source>Reach %1 WPM</source>
        <translation>Alcanza %1 PPM</translation>
    </message>
    <message>
        <source>Average %1 WPM recently</source>
        <translation>Promedia %1 PPM recientemente</translation>
    </message>
    <message>
        <source>Keep a %1-day streak</source>
        <translation>Mantén una racha de %1 días</translation>
    </message>
    <message>
        <source>Type %1 words</source>
        <translation>Escribe %1 palabras</translation>
    </message>
    <message>
        <source>Type %1 characters</source>
        <translation>Escribe %1 caracteres</translation>
    </message>
    <message>
        <source>Reach %1</source>
        <translation>Alcanza %1</translation>
    </message>
    <message>
        <source>Consistency</source>
        <translation>Constancia</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>Hitos</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Maestría</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Conseguido</translation>
    </message>
    <message>
        <source>Earned on %1</source>
        <translation>Conseguido el %1</translation>
    </message>
    <message>
        <source>Avatar unlocked</source>
        <translation>Avatar desbloqueado</translation>
    </message>
    <message>
        <source>Achievement unlocked</source>
        <translation>Logro desbloqueado</translation>
    </message>
    <message>
        <source>Unlocked: %1</source>
        <translation>Desbloqueado: %1</translation>
    </message>
    <message>
        <source>View Achievements</source>
        <translation>Ver logros</translation>
    </message>
</context>
<context>
    <name>AchievementsView</name>
    <message>
        <source>%1 of %2 earned</source>
        <translation>%1 de %2 conseguidos</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Logros</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Conseguidos</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Achievements are locked for now</source>
        <translation>Los logros están bloqueados por ahora</translation>
    </message>
    <message>
        <source>Finish %1 sessions to start unlocking achievements. Ranked and practice both count, and every session you do now counts too.</source>
        <translation>Completa %1 sesiones para empezar a desbloquear logros. Cuentan tanto las clasificatorias como las de práctica, y cada sesión que hagas ahora también cuenta.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions</source>
        <translation>%1 de %2 sesiones</translation>
    </message>
    <message>
        <source>Your achievements could not be loaded</source>
        <translation>No se pudieron cargar tus logros</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Nothing earned yet</source>
        <translation>Aún no has conseguido nada</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Aún no hay nada aquí</translation>
    </message>
    <message>
        <source>Race and practice to start earning avatars. Everything you unlock shows up here.</source>
        <translation>Compite y practica para empezar a conseguir avatares. Todo lo que desbloquees aparecerá aquí.</translation>
    </message>
</context>
<context>
    <name>AvatarChoice</name>
    <message>
        <source>Worn</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>Bloqueado. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>AvatarName</name>
    <message>
        <source>Speed Tyre</source>
        <translation>Neumático veloz</translation>
    </message>
    <message>
        <source>Cool Racer</source>
        <translation>Piloto genial</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Cohete</translation>
    </message>
    <message>
        <source>Race Car</source>
        <translation>Coche de carreras</translation>
    </message>
    <message>
        <source>Bullet Train</source>
        <translation>Tren bala</translation>
    </message>
    <message>
        <source>Galloping Horse</source>
        <translation>Caballo al galope</translation>
    </message>
    <message>
        <source>Ocean Wave</source>
        <translation>Ola marina</translation>
    </message>
    <message>
        <source>Lucky Die</source>
        <translation>Dado de la suerte</translation>
    </message>
    <message>
        <source>Drum Roll</source>
        <translation>Redoble de tambor</translation>
    </message>
    <message>
        <source>Sparkles</source>
        <translation>Destellos</translation>
    </message>
    <message>
        <source>First Ten</source>
        <translation>Los primeros diez</translation>
    </message>
    <message>
        <source>Century</source>
        <translation>Centenario</translation>
    </message>
    <message>
        <source>Word Hoard</source>
        <translation>Tesoro de palabras</translation>
    </message>
    <message>
        <source>Key Crusher</source>
        <translation>Rompeteclas</translation>
    </message>
    <message>
        <source>Week on Fire</source>
        <translation>Semana en llamas</translation>
    </message>
    <message>
        <source>Month of Stars</source>
        <translation>Mes de estrellas</translation>
    </message>
    <message>
        <source>Ranked Rookie</source>
        <translation>Novato clasificado</translation>
    </message>
    <message>
        <source>Ranked Champion</source>
        <translation>Campeón clasificado</translation>
    </message>
    <message>
        <source>Quick Fingers</source>
        <translation>Dedos rápidos</translation>
    </message>
    <message>
        <source>English Flyer</source>
        <translation>Volador inglés</translation>
    </message>
    <message>
        <source>Special Guest</source>
        <translation>Invitado especial</translation>
    </message>
</context>
<context>
    <name>AvatarPickerSheet</name>
    <message>
        <source>Special award</source>
        <translation>Premio especial</translation>
    </message>
    <message>
        <source>Choose your avatar</source>
        <translation>Elige tu avatar</translation>
    </message>
    <message>
        <source>It goes around your picture on the leaderboard, where everyone sees it.</source>
        <translation>Rodea tu foto en la clasificación, donde todos lo ven.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Conseguidos</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Search by name or tag</source>
        <translation>Buscar por nombre o etiqueta</translation>
    </message>
    <message>
        <source>Profile Picture…</source>
        <translation>Foto de perfil…</translation>
    </message>
    <message>
        <source>Customize Card…</source>
        <translation>Personalizar tarjeta…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>%1 (shown in the system font here)</source>
        <translation>%1 (aquí se muestra con la fuente del sistema)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Medianoche</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbono</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesí</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>Galaxia</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neón</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Eléctrico</translation>
    </message>
    <message>
        <source>Cosmic</source>
        <translation>Cósmico</translation>
    </message>
    <message>
        <source>Lagoon</source>
        <translation>Laguna</translation>
    </message>
    <message>
        <source>Tropical</source>
        <translation>Tropical</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pavo real</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Selva</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Cítrico</translation>
    </message>
    <message>
        <source>Golden</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Ember</source>
        <translation>Brasa</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>Volcán</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Berry</source>
        <translation>Baya</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Caramelo</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Arctic</source>
        <translation>Ártico</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark Grey</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Metallic Gold</source>
        <translation>Oro metálico</translation>
    </message>
    <message>
        <source>Deep Gold</source>
        <translation>Oro intenso</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronce</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Light Pink</source>
        <translation>Rosa claro</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Celeste</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Flamenco</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océano</translation>
    </message>
    <message>
        <source>Lava</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Menta</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Uva</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acero</translation>
    </message>
    <message>
        <source>Rose Gold</source>
        <translation>Oro rosa</translation>
    </message>
</context>
<context>
    <name>CardStyleEditor</name>
    <message>
        <source>Leaderboard Card Customization</source>
        <translation>Personalización de la tarjeta de clasificación</translation>
    </message>
    <message>
        <source>Design how your name and speed appear to everyone on the leaderboard.</source>
        <translation>Diseña cómo ven todos tu nombre y tu velocidad en la clasificación.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save My Style</source>
        <translation>Guardar mi estilo</translation>
    </message>
    <message>
        <source>Your style could not be saved</source>
        <translation>No se pudo guardar tu estilo</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Vista previa en vivo</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Name Style</source>
        <translation>Estilo del nombre</translation>
    </message>
    <message>
        <source>Speed Style</source>
        <translation>Estilo de la velocidad</translation>
    </message>
    <message>
        <source>Card Theme</source>
        <translation>Tema de la tarjeta</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Your custom style is visible to everyone on the leaderboard.</source>
        <translation>Tu estilo personalizado es visible para todos en la clasificación.</translation>
    </message>
    <message>
        <source>Accent (Underline / Stroke)</source>
        <translation>Acento (subrayado / trazo)</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Color del acento</translation>
    </message>
    <message>
        <source>Use the Name’s Color</source>
        <translation>Usar el color del nombre</translation>
    </message>
    <message>
        <source>Accent Thickness</source>
        <translation>Grosor del acento</translation>
    </message>
    <message>
        <source>Accent Length</source>
        <translation>Longitud del acento</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
</context>
<context>
    <name>Customization</name>
    <message>
        <source>Your avatar could not be changed</source>
        <translation>No se pudo cambiar tu avatar</translation>
    </message>
    <message>
        <source>Keystrel could not store the change: %1</source>
        <translation>Keystrel no pudo guardar el cambio: %1</translation>
    </message>
</context>
<context>
    <name>ProfilePictureEditor</name>
    <message>
        <source>Choose a profile picture</source>
        <translation>Elegir una foto de perfil</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Photos (*.png *.jpg *.jpeg *.webp *.heic *.heif)</source>
        <translation>Fotos (*.png *.jpg *.jpeg *.webp *.heic *.heif)</translation>
    </message>
    <message>
        <source>Add a Profile Picture</source>
        <translation>Añadir una foto de perfil</translation>
    </message>
    <message>
        <source>Profile Picture</source>
        <translation>Foto de perfil</translation>
    </message>
    <message>
        <source>Drag and zoom to frame your photo inside the circle.</source>
        <translation>Arrastra y amplía para encuadrar tu foto dentro del círculo.</translation>
    </message>
    <message>
        <source>Choose or drop a photo to personalize your profile on the leaderboard.</source>
        <translation>Elige o suelta una foto para personalizar tu perfil en la clasificación.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Connection required</source>
        <translation>Se necesita conexión</translation>
    </message>
    <message>
        <source>Sign in again to update your profile picture.</source>
        <translation>Vuelve a iniciar sesión para cambiar tu foto de perfil.</translation>
    </message>
    <message>
        <source>Connect to the internet to upload a profile picture.</source>
        <translation>Conéctate a internet para subir una foto de perfil.</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Elegir foto</translation>
    </message>
    <message>
        <source>Choose Photo…</source>
        <translation>Elegir foto…</translation>
    </message>
    <message>
        <source>JPEG, PNG, WebP, or HEIC · Drag and drop supported</source>
        <translation>JPEG, PNG, WebP o HEIC · Se puede arrastrar y soltar</translation>
    </message>
    <message>
        <source>Selected profile picture preview</source>
        <translation>Vista previa de la foto de perfil elegida</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Choose Another…</source>
        <translation>Elegir otra…</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>Restablecer encuadre</translation>
    </message>
    <message>
        <source>Uploading photo…</source>
        <translation>Subiendo la foto…</translation>
    </message>
    <message>
        <source>Opening photo…</source>
        <translation>Abriendo la foto…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TextStyleFields</name>
    <message>
        <source>Font Family</source>
        <translation>Familia tipográfica</translation>
    </message>
    <message>
        <source>Font Weight</source>
        <translation>Grosor de la fuente</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Fina</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>SemiBold</source>
        <translation>Seminegrita</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Extranegrita</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Estilo de fuente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Small Caps</source>
        <translation>Versalitas</translation>
    </message>
    <message>
        <source>Text Transform</source>
        <translation>Transformación del texto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradado</translation>
    </message>
</context>
<context>
    <name>keystrel::ProfilePictureFrame</name>
    <message>
        <source>The profile picture could not be uploaded. Try again.</source>
        <translation>No se pudo subir la foto de perfil. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Something went wrong while uploading your photo. Please try again.</source>
        <translation>Algo salió mal al subir tu foto. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>That file could not be opened as an image. Choose a JPEG, PNG, WebP, or HEIC photo.</source>
        <translation>No se pudo abrir ese archivo como imagen. Elige una foto JPEG, PNG, WebP o HEIC.</translation>
    </message>
    <message>
        <source>That photo is too large. Choose a smaller one.</source>
        <translation>Esa foto es demasiado grande. Elige una más pequeña.</translation>
    </message>
    <message>
        <source>Could not prepare that photo for upload. Please try another image.</source>
        <translation>No se pudo preparar esa foto para subirla. Prueba con otra imagen.</translation>
    </message>
    <message>
        <source>HEIC photos cannot be read here: Keystrel&apos;s HEIC decoder is in a folder that other users can change, so it is not loaded. Choose a JPEG, PNG, or WebP photo.</source>
        <translation>Aquí no se pueden leer fotos HEIC: el decodificador HEIC de Keystrel está en una carpeta que otros usuarios pueden cambiar, así que no se carga. Elige una foto JPEG, PNG o WebP.</translation>
    </message>
</context>
</TS>
