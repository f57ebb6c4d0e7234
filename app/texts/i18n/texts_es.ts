<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ContentTextArea</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>CustomTextEditor</name>
    <message>
        <source>Duplicate Custom Text</source>
        <translation>Duplicar texto propio</translation>
    </message>
    <message>
        <source>Create Custom Text</source>
        <translation>Crear texto propio</translation>
    </message>
    <message>
        <source>Write and save your own typing text with a title and content. This will appear in your custom library.</source>
        <translation>Escribe y guarda tu propio texto de práctica con un título y un contenido. Aparecerá en tu biblioteca personal.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Enter title here...</source>
        <translation>Escribe el título aquí...</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Enter your content...</source>
        <translation>Escribe el contenido...</translation>
    </message>
    <message>
        <source>Words: %1</source>
        <translation>Palabras: %1</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Some characters will be left out</source>
        <translation>Se omitirán algunos caracteres</translation>
    </message>
    <message>
        <source>The %1 keyboard can&apos;t type %2, so it is removed when the text is saved.</source>
        <translation>El teclado %1 no puede escribir %2, así que se quita al guardar el texto.</translation>
    </message>
    <message>
        <source>The %1 keyboard can&apos;t type %2, so they are removed when the text is saved.</source>
        <translation>El teclado %1 no puede escribir %2, así que se quitan al guardar el texto.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Practice the text directly after the creation</source>
        <translation>Practicar el texto justo después de crearlo</translation>
    </message>
    <message>
        <source>Saving the text failed</source>
        <translation>No se ha podido guardar el texto</translation>
    </message>
    <message>
        <source>Your text is still here. Please try again.</source>
        <translation>Tu texto sigue aquí. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>CustomTextIssue</name>
    <message>
        <source>Title is required.</source>
        <translation>El título es obligatorio.</translation>
    </message>
    <message>
        <source>Title must be at least 3 characters.</source>
        <translation>El título debe tener al menos 3 caracteres.</translation>
    </message>
    <message>
        <source>Title must be at most 100 characters.</source>
        <translation>El título debe tener como máximo 100 caracteres.</translation>
    </message>
    <message>
        <source>Text content is required.</source>
        <translation>El contenido del texto es obligatorio.</translation>
    </message>
    <message>
        <source>Text must be at least 10 characters.</source>
        <translation>El texto debe tener al menos 10 caracteres.</translation>
    </message>
    <message>
        <source>Text must be at most 5000 characters.</source>
        <translation>El texto debe tener como máximo 5000 caracteres.</translation>
    </message>
    <message>
        <source>Text cannot have more than 10 consecutive identical characters.</source>
        <translation>El texto no puede tener más de 10 caracteres idénticos seguidos.</translation>
    </message>
    <message>
        <source>Text must contain spaces for proper typing practice.</source>
        <translation>El texto debe contener espacios para practicar la mecanografía como es debido.</translation>
    </message>
    <message>
        <source>Text must have a reasonable word-to-character ratio.</source>
        <translation>El texto debe tener una proporción razonable entre palabras y caracteres.</translation>
    </message>
    <message>
        <source>Text must have at least 5 words.</source>
        <translation>El texto debe tener al menos 5 palabras.</translation>
    </message>
    <message>
        <source>A text with this title already exists. Please choose a different title.</source>
        <translation>Ya existe un texto con este título. Elige otro título.</translation>
    </message>
    <message>
        <source>Failed to add the text, please make sure to insert a valid content</source>
        <translation>No se pudo añadir el texto; asegúrate de introducir un contenido válido.</translation>
    </message>
</context>
<context>
    <name>CustomTextRow</name>
    <message>
        <source>Remove Highlight</source>
        <translation>Quitar el destacado</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Destacar texto</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
</context>
<context>
    <name>CustomTextStats</name>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>Mejores PPM</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Total Practices</source>
        <translation>Prácticas totales</translation>
    </message>
</context>
<context>
    <name>CustomTextsContent</name>
    <message>
        <source>Failed to load custom texts</source>
        <translation>No se han podido cargar los textos propios</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>You haven&apos;t added any custom texts</source>
        <translation>Aún no has añadido textos propios</translation>
    </message>
    <message>
        <source>Write or paste anything you want to practise: notes, code, a chapter, song lyrics. It is cleaned up so every character can be typed in %1.</source>
        <translation>Escribe o pega lo que quieras practicar: notas, código, un capítulo, letras de canciones. Se limpia para que cada carácter pueda escribirse en %1.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Crear nuevo</translation>
    </message>
</context>
<context>
    <name>CustomTextsList</name>
    <message>
        <source>My Texts</source>
        <translation>Mis textos</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Remove Highlight</source>
        <translation>Quitar el destacado</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Destacar texto</translation>
    </message>
    <message>
        <source>Duplicate Text</source>
        <translation>Duplicar texto</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
</context>
<context>
    <name>CustomTextsView</name>
    <message>
        <source>My Texts</source>
        <translation>Mis textos</translation>
    </message>
    <message>
        <source>Search custom texts</source>
        <translation>Buscar textos propios</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>Nuevo texto</translation>
    </message>
    <message>
        <source>Write a new custom text (%1)</source>
        <translation>Escribir un texto propio nuevo (%1)</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>Your runs of it stay in your stats.</source>
        <translation>Tus prácticas con él se quedan en tus estadísticas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>keystrel::CustomTextsModel</name>
    <message>
        <source>%1 (Copy)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>The text could not be highlighted</source>
        <translation>No se ha podido destacar el texto</translation>
    </message>
    <message>
        <source>The highlight could not be removed</source>
        <translation>No se ha podido quitar el destacado</translation>
    </message>
    <message>
        <source>Nothing was changed. Please try again.</source>
        <translation>No se ha cambiado nada. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The text could not be deleted</source>
        <translation>No se ha podido eliminar el texto</translation>
    </message>
    <message>
        <source>It is still in your texts. Please try again.</source>
        <translation>Sigue en tus textos. Inténtalo de nuevo.</translation>
    </message>
</context>
</TS>
