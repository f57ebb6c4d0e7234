<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Keystrel Website</source>
        <translation>Sitio web de Keystrel</translation>
    </message>
    <message>
        <source>Developer Website</source>
        <translation>Sitio web del desarrollador</translation>
    </message>
    <message>
        <source>GitHub Issues</source>
        <translation>Incidencias en GitHub</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Discord Server</source>
        <translation>Servidor de Discord</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>Keystrel (Beta)</source>
        <translation>Keystrel (beta)</translation>
    </message>
    <message>
        <source>Keystrel</source>
        <translation>Keystrel</translation>
    </message>
    <message>
        <source>Keystrel helps you type faster and more accurately. Whether you&apos;re a beginner or a seasoned typist, it blends learning, racing and self-improvement, built for the Linux desktop for a smooth, fast typing experience.</source>
        <translation>Keystrel te ayuda a escribir más rápido y con más precisión. Tanto si empiezas como si ya tienes experiencia, combina aprendizaje, carreras y superación personal, hecho para el escritorio Linux para una experiencia de escritura fluida y rápida.</translation>
    </message>
</context>
<context>
    <name>AboutSheet</name>
    <message>
        <source>About Keystrel</source>
        <translation>Acerca de Keystrel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Your session has ended</source>
        <translation>Tu sesión ha terminado</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing your runs.</source>
        <translation>Vuelve a iniciar sesión para seguir sincronizando tus sesiones.</translation>
    </message>
    <message>
        <source>You&apos;re using Keystrel as a guest</source>
        <translation>Estás usando Keystrel como invitado</translation>
    </message>
    <message>
        <source>As a guest user, you can access all main features like the Leaderboard and Ranked Races but advanced features like smart insights, syncing across devices, and future competitions won&apos;t be available for guests. You can easily create a free account from the Create Account button.</source>
        <translation>Como invitado puedes usar todas las funciones principales, como la clasificación y las carreras clasificatorias, pero las funciones avanzadas, como los análisis inteligentes, la sincronización entre dispositivos y las futuras competiciones, no están disponibles para invitados. Puedes crear fácilmente una cuenta gratuita con el botón Crear cuenta.</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline: your runs are kept on this computer. The Leaderboard, Ranked Races and albums need an account on a Keystrel service, which this copy is not set up to reach.</source>
        <translation>Esta copia de Keystrel funciona sin conexión: tus sesiones se guardan en este ordenador. La clasificación, las carreras clasificatorias y los álbumes necesitan una cuenta en un servicio de Keystrel, y esta copia no está configurada para conectarse a ninguno.</translation>
    </message>
</context>
<context>
    <name>AnimationsRow</name>
    <message>
        <source>Animations</source>
        <translation>Animaciones</translation>
    </message>
    <message>
        <source>Enable or disable motion and hover effects across the app</source>
        <translation>Activa o desactiva los efectos de movimiento y de cursor en toda la aplicación</translation>
    </message>
    <message>
        <source>Turned off by your desktop. Turn animations back on in your desktop&apos;s appearance or accessibility settings to use this.</source>
        <translation>Desactivado por tu escritorio. Vuelve a activar las animaciones en los ajustes de apariencia o accesibilidad de tu escritorio para usar esto.</translation>
    </message>
</context>
<context>
    <name>CountryRow</name>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Represent your country in the leaderboard</source>
        <translation>Representa a tu país en la clasificación</translation>
    </message>
</context>
<context>
    <name>DisplayNameRow</name>
    <message>
        <source>Display Name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>How you appear on the leaderboard</source>
        <translation>Cómo apareces en la clasificación</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageRow</name>
    <message>
        <source>Interface Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>The language of the app&apos;s menus, buttons and pages. Practice texts have their own language.</source>
        <translation>El idioma de los menús, botones y páginas de la aplicación. Los textos de práctica tienen su propio idioma.</translation>
    </message>
    <message>
        <source>Restart Keystrel to see it in the new language.</source>
        <translation>Reinicia Keystrel para verlo en el nuevo idioma.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
</context>
<context>
    <name>ProfilePictureRow</name>
    <message>
        <source>Profile Picture</source>
        <translation>Foto de perfil</translation>
    </message>
    <message>
        <source>Your photo on your profile and the leaderboard</source>
        <translation>Tu foto en tu perfil y en la clasificación</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Reminder Notification</source>
        <translation>Notificación de recordatorio</translation>
    </message>
    <message>
        <source>Allow or deny Keystrel permission to send one daily notification reminding you to practice</source>
        <translation>Permite o deniega a Keystrel enviar una notificación diaria que te recuerde practicar</translation>
    </message>
    <message>
        <source>No notification service is running on this desktop, so Keystrel cannot show its reminder.</source>
        <translation>No hay ningún servicio de notificaciones en este escritorio, así que Keystrel no puede mostrar su recordatorio.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>It plays your desktop&apos;s notification sound, where its notifications have one.</source>
        <translation>Suena con el sonido de notificación de tu escritorio, si sus notificaciones tienen uno.</translation>
    </message>
    <message>
        <source>Turn notifications on in your desktop&apos;s own settings, or install a notification service such as dunst.</source>
        <translation>Activa las notificaciones en la configuración de tu escritorio o instala un servicio de notificaciones como dunst.</translation>
    </message>
    <message>
        <source>No user service manager (systemd) runs here, so the reminder shows only while Keystrel is open.</source>
        <translation>Aquí no se ejecuta ningún gestor de servicios de usuario (systemd), así que el recordatorio solo aparece mientras Keystrel está abierto.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Show My Details Online</source>
        <translation>Mostrar mis datos en línea</translation>
    </message>
    <message>
        <source>Disable to hide your name and photo from the leaderboard. Only your country and WPM will be shown.</source>
        <translation>Desactívalo para ocultar tu nombre y tu foto en la clasificación. Solo se mostrarán tu país y tus PPM.</translation>
    </message>
    <message>
        <source>Internet required to change visibility settings</source>
        <translation>Se necesita internet para cambiar la visibilidad</translation>
    </message>
    <message>
        <source>Send Me Statistical Updates</source>
        <translation>Enviarme novedades estadísticas</translation>
    </message>
    <message>
        <source>Receive statistical updates to help you track your typing performance and monitor your improvement over time.</source>
        <translation>Recibe novedades estadísticas que te ayudan a seguir tu rendimiento al escribir y tu progreso con el tiempo.</translation>
    </message>
    <message>
        <source>Internet required to change send me statistical settings</source>
        <translation>Se necesita internet para cambiar las novedades estadísticas</translation>
    </message>
    <message>
        <source>Share Anonymous Usage Data</source>
        <translation>Compartir datos de uso anónimos</translation>
    </message>
    <message>
        <source>Send crash reports and how the app is used, without your name or email, to help us fix problems and improve Keystrel.</source>
        <translation>Envía informes de fallos y cómo se usa la aplicación, sin tu nombre ni tu correo, para ayudarnos a corregir problemas y mejorar Keystrel.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Keystrel Features Tour</source>
        <translation>Recorrido por Keystrel</translation>
    </message>
    <message>
        <source>Open Welcome Tour</source>
        <translation>Abrir el recorrido de bienvenida</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Apoyo</translation>
    </message>
    <message>
        <source>Liked the product?</source>
        <translation>¿Te gusta el producto?</translation>
    </message>
    <message>
        <source>Consider supporting the developer through %1</source>
        <translation>Considera apoyar al desarrollador a través de %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>keystrel::AppSettings</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>keystrel::CountryChoice</name>
    <message>
        <source>The country could not be changed. Try again.</source>
        <translation>No se pudo cambiar el país. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>keystrel::DisplayNameEditor</name>
    <message>
        <source>The name could not be changed. Try again.</source>
        <translation>No se pudo cambiar el nombre. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>keystrel::InterfaceLanguageSetting</name>
    <message>
        <source>System Language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>keystrel::ServerToggle</name>
    <message>
        <source>The setting could not be changed. Try again.</source>
        <translation>No se pudo cambiar el ajuste. Inténtalo de nuevo.</translation>
    </message>
</context>
</TS>
