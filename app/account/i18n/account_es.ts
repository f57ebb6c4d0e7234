<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Account</name>
    <message>
        <source>Email is required.</source>
        <translation>El correo electrónico es obligatorio.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Dirección de correo no válida.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>La contraseña es obligatoria.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters.</source>
        <translation>La contraseña debe tener al menos 4 caracteres.</translation>
    </message>
    <message>
        <source>Display name is required.</source>
        <translation>El nombre visible es obligatorio.</translation>
    </message>
    <message>
        <source>Display name must be at least 3 characters.</source>
        <translation>El nombre visible debe tener al menos 3 caracteres.</translation>
    </message>
    <message>
        <source>Display name must be at most 50 characters.</source>
        <translation>El nombre visible puede tener como máximo 50 caracteres.</translation>
    </message>
    <message>
        <source>Reset password code is required.</source>
        <translation>El código para restablecer la contraseña es obligatorio.</translation>
    </message>
    <message>
        <source>Reset password code must be 6 characters.</source>
        <translation>El código para restablecer la contraseña debe tener 6 caracteres.</translation>
    </message>
    <message>
        <source>Passwords must match.</source>
        <translation>Las contraseñas deben coincidir.</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Please try again.</source>
        <translation>Algo ha fallado por nuestra parte. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>You seem to be offline. Check your connection and try again.</source>
        <translation>Parece que no tienes conexión. Compruébala e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
</context>
<context>
    <name>AccountActions</name>
    <message>
        <source>Sign In Again</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Account: guest</source>
        <translation>Cuenta: invitado</translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation>Cuenta: %1</translation>
    </message>
</context>
<context>
    <name>AccountCard</name>
    <message>
        <source>Your session has ended</source>
        <translation>Tu sesión ha terminado</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing your runs.</source>
        <translation>Vuelve a iniciar sesión para seguir sincronizando tus sesiones.</translation>
    </message>
    <message>
        <source>Create a free account to keep your progress across devices and join competitions.</source>
        <translation>Crea una cuenta gratuita para conservar tu progreso en todos tus dispositivos y participar en competiciones.</translation>
    </message>
    <message>
        <source>Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.</source>
        <translation>El inicio de sesión no está configurado en esta copia de Keystrel. Tus sesiones se guardan en este ordenador.</translation>
    </message>
    <message>
        <source>Profile Picture…</source>
        <translation>Foto de perfil…</translation>
    </message>
    <message>
        <source>My Achievements</source>
        <translation>Mis logros</translation>
    </message>
    <message>
        <source>Change Avatar…</source>
        <translation>Cambiar avatar…</translation>
    </message>
    <message>
        <source>Customize Card…</source>
        <translation>Personalizar tarjeta…</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>Tu llavero está bloqueado</translation>
    </message>
    <message>
        <source>Your sign-in is kept in it. Unlock it from your desktop (its passwords and keys), and syncing goes on by itself.</source>
        <translation>Tu inicio de sesión se guarda en él. Desbloquéalo desde tu escritorio (sus contraseñas y claves) y la sincronización seguirá sola.</translation>
    </message>
    <message>
        <source>Unlock Keyring…</source>
        <translation>Desbloquear el llavero…</translation>
    </message>
</context>
<context>
    <name>AccountIdentity</name>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Sin iniciar sesión</translation>
    </message>
</context>
<context>
    <name>AuthSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>You can use the email for online competitions, certificates, invoices, and more</source>
        <translation>Puedes usar el correo para competiciones en línea, certificados, facturas y más</translation>
    </message>
    <message>
        <source>Confirmation Code</source>
        <translation>Código de confirmación</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Represent your country in the leaderboard</source>
        <translation>Representa a tu país en la clasificación</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Has olvidado la contraseña?</translation>
    </message>
    <message>
        <source>Reset here</source>
        <translation>Restablécela aquí</translation>
    </message>
    <message>
        <source>Create a new account</source>
        <translation>Crear una cuenta nueva</translation>
    </message>
    <message>
        <source>I already have an account</source>
        <translation>Ya tengo una cuenta</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message>
        <source>Check out our</source>
        <translation>Consulta nuestra</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Condiciones del servicio</translation>
    </message>
    <message>
        <source>One moment...</source>
        <translation>Un momento...</translation>
    </message>
</context>
<context>
    <name>CountryPicker</name>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
</context>
<context>
    <name>keystrel::AccountModel</name>
    <message>
        <source>Some changes were not sent</source>
        <translation>Algunos cambios no se enviaron</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) of %1 could not be sent and stay on this computer. They are sent when %1 signs in again.</source>
        <translation>
            <numerusform>%n cambio de %1 no se pudo enviar y se queda en este ordenador. Se enviará cuando %1 vuelva a iniciar sesión.</numerusform>
            <numerusform>%n cambios de %1 no se pudieron enviar y se quedan en este ordenador. Se enviarán cuando %1 vuelva a iniciar sesión.</numerusform>
        </translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
</context>
<context>
    <name>keystrel::AuthFlowModel</name>
    <message>
        <source>Sign In Again</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>Forgot Password</source>
        <translation>He olvidado la contraseña</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>Add a Profile Picture</source>
        <translation>Añadir una foto de perfil</translation>
    </message>
    <message>
        <source>Your session has ended. Enter your password to carry on.</source>
        <translation>Tu sesión ha terminado. Introduce tu contraseña para continuar.</translation>
    </message>
    <message>
        <source>Sign in to keep your progress across your devices.</source>
        <translation>Inicia sesión para conservar tu progreso en todos tus dispositivos.</translation>
    </message>
    <message>
        <source>Your runs so far stay with your new account.</source>
        <translation>Tus sesiones hasta ahora se quedan en tu nueva cuenta.</translation>
    </message>
    <message>
        <source>We&apos;ll email you a code to set a new password.</source>
        <translation>Te enviaremos por correo un código para establecer una nueva contraseña.</translation>
    </message>
    <message>
        <source>We have emailed you a reset password code to your email, please check your inbox.</source>
        <translation>Te hemos enviado por correo un código para restablecer la contraseña; revisa tu bandeja de entrada.</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>Enviar código</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Your password is changed. Sign in with the new one.</source>
        <translation>Tu contraseña se ha cambiado. Inicia sesión con la nueva.</translation>
    </message>
    <message>
        <source>Your keyring is locked or not available. Unlock it and try again.</source>
        <translation>Tu llavero está bloqueado o no está disponible. Desbloquéalo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Something went wrong, we are working to fix the issue at the moment</source>
        <translation>Algo ha fallado; estamos trabajando para solucionarlo</translation>
    </message>
</context>
</TS>
