<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Account</name>
    <message>
        <source>Email is required.</source>
        <translation>Eine E-Mail-Adresse ist erforderlich.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Ungültige E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Ein Passwort ist erforderlich.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters.</source>
        <translation>Das Passwort muss mindestens 4 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Display name is required.</source>
        <translation>Ein Anzeigename ist erforderlich.</translation>
    </message>
    <message>
        <source>Display name must be at least 3 characters.</source>
        <translation>Der Anzeigename muss mindestens 3 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Display name must be at most 50 characters.</source>
        <translation>Der Anzeigename darf höchstens 50 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Reset password code is required.</source>
        <translation>Der Code zum Zurücksetzen ist erforderlich.</translation>
    </message>
    <message>
        <source>Reset password code must be 6 characters.</source>
        <translation>Der Code zum Zurücksetzen muss 6 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Passwords must match.</source>
        <translation>Die Passwörter müssen übereinstimmen.</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Please try again.</source>
        <translation>Bei uns ist etwas schiefgelaufen. Bitte versuch es noch einmal.</translation>
    </message>
    <message>
        <source>You seem to be offline. Check your connection and try again.</source>
        <translation>Du scheinst offline zu sein. Prüfe deine Verbindung und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Bitte melde dich erneut an.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
</context>
<context>
    <name>AccountActions</name>
    <message>
        <source>Sign In Again</source>
        <translation>Erneut anmelden</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Account: guest</source>
        <translation>Konto: Gast</translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation>Konto: %1</translation>
    </message>
</context>
<context>
    <name>AccountCard</name>
    <message>
        <source>Your session has ended</source>
        <translation>Deine Sitzung ist abgelaufen</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing your runs.</source>
        <translation>Melde dich erneut an, damit deine Läufe weiter synchronisiert werden.</translation>
    </message>
    <message>
        <source>Create a free account to keep your progress across devices and join competitions.</source>
        <translation>Erstelle ein kostenloses Konto, um deinen Fortschritt auf allen Geräten zu behalten und an Wettbewerben teilzunehmen.</translation>
    </message>
    <message>
        <source>Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.</source>
        <translation>In dieser Keystrel-Kopie ist keine Anmeldung eingerichtet. Deine Läufe bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Profile Picture…</source>
        <translation>Profilbild …</translation>
    </message>
    <message>
        <source>My Achievements</source>
        <translation>Meine Erfolge</translation>
    </message>
    <message>
        <source>Change Avatar…</source>
        <translation>Avatar ändern …</translation>
    </message>
    <message>
        <source>Customize Card…</source>
        <translation>Karte gestalten …</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>Dein Schlüsselbund ist gesperrt</translation>
    </message>
    <message>
        <source>Your sign-in is kept in it. Unlock it from your desktop (its passwords and keys), and syncing goes on by itself.</source>
        <translation>Deine Anmeldung ist darin gespeichert. Entsperre ihn über deinen Desktop (seine Passwörter und Schlüssel), dann geht die Synchronisierung von selbst weiter.</translation>
    </message>
    <message>
        <source>Unlock Keyring…</source>
        <translation>Schlüsselbund entsperren…</translation>
    </message>
</context>
<context>
    <name>AccountIdentity</name>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Nicht angemeldet</translation>
    </message>
</context>
<context>
    <name>AuthSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>You can use the email for online competitions, certificates, invoices, and more</source>
        <translation>Die E-Mail-Adresse kannst du für Online-Wettbewerbe, Zertifikate, Rechnungen und mehr nutzen</translation>
    </message>
    <message>
        <source>Confirmation Code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Represent your country in the leaderboard</source>
        <translation>Vertritt dein Land in der Bestenliste</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Reset here</source>
        <translation>Hier zurücksetzen</translation>
    </message>
    <message>
        <source>Create a new account</source>
        <translation>Neues Konto erstellen</translation>
    </message>
    <message>
        <source>I already have an account</source>
        <translation>Ich habe schon ein Konto</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Check out our</source>
        <translation>Lies unsere</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>One moment...</source>
        <translation>Einen Moment …</translation>
    </message>
</context>
<context>
    <name>CountryPicker</name>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
</context>
<context>
    <name>keystrel::AccountModel</name>
    <message>
        <source>Some changes were not sent</source>
        <translation>Einige Änderungen wurden nicht gesendet</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) of %1 could not be sent and stay on this computer. They are sent when %1 signs in again.</source>
        <translation>
            <numerusform>%n Änderung von %1 konnte nicht gesendet werden und bleibt auf diesem Computer. Sie wird gesendet, sobald %1 sich wieder anmeldet.</numerusform>
            <numerusform>%n Änderungen von %1 konnten nicht gesendet werden und bleiben auf diesem Computer. Sie werden gesendet, sobald %1 sich wieder anmeldet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
</context>
<context>
    <name>keystrel::AuthFlowModel</name>
    <message>
        <source>Sign In Again</source>
        <translation>Erneut anmelden</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Forgot Password</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>Add a Profile Picture</source>
        <translation>Profilbild hinzufügen</translation>
    </message>
    <message>
        <source>Your session has ended. Enter your password to carry on.</source>
        <translation>Deine Sitzung ist abgelaufen. Gib dein Passwort ein, um weiterzumachen.</translation>
    </message>
    <message>
        <source>Sign in to keep your progress across your devices.</source>
        <translation>Melde dich an, um deinen Fortschritt auf all deinen Geräten zu behalten.</translation>
    </message>
    <message>
        <source>Your runs so far stay with your new account.</source>
        <translation>Deine bisherigen Läufe bleiben bei deinem neuen Konto.</translation>
    </message>
    <message>
        <source>We&apos;ll email you a code to set a new password.</source>
        <translation>Wir mailen dir einen Code, mit dem du ein neues Passwort festlegst.</translation>
    </message>
    <message>
        <source>We have emailed you a reset password code to your email, please check your inbox.</source>
        <translation>Wir haben dir einen Code zum Zurücksetzen des Passworts gemailt. Sieh bitte in deinem Posteingang nach.</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>Code senden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Your password is changed. Sign in with the new one.</source>
        <translation>Dein Passwort wurde geändert. Melde dich mit dem neuen an.</translation>
    </message>
    <message>
        <source>Your keyring is locked or not available. Unlock it and try again.</source>
        <translation>Dein Schlüsselbund ist gesperrt oder nicht verfügbar. Entsperre ihn und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Something went wrong, we are working to fix the issue at the moment</source>
        <translation>Etwas ist schiefgelaufen, wir arbeiten gerade an einer Lösung</translation>
    </message>
</context>
</TS>
