<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Account</name>
    <message>
        <source>Email is required.</source>
        <translation>Email is required.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Invalid email address.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Password is required.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters.</source>
        <translation>Password must be at least 4 characters.</translation>
    </message>
    <message>
        <source>Display name is required.</source>
        <translation>Display name is required.</translation>
    </message>
    <message>
        <source>Display name must be at least 3 characters.</source>
        <translation>Display name must be at least 3 characters.</translation>
    </message>
    <message>
        <source>Display name must be at most 50 characters.</source>
        <translation>Display name must be at most 50 characters.</translation>
    </message>
    <message>
        <source>Reset password code is required.</source>
        <translation>Reset password code is required.</translation>
    </message>
    <message>
        <source>Reset password code must be 6 characters.</source>
        <translation>Reset password code must be 6 characters.</translation>
    </message>
    <message>
        <source>Passwords must match.</source>
        <translation>Passwords must match.</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Please try again.</source>
        <translation>Something went wrong on our side. Please try again.</translation>
    </message>
    <message>
        <source>You seem to be offline. Check your connection and try again.</source>
        <translation>You seem to be offline. Check your connection and try again.</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Please sign in again.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
</context>
<context>
    <name>AccountActions</name>
    <message>
        <source>Sign In Again</source>
        <translation>Sign In Again</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Create Account</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Account: guest</source>
        <translation>Account: guest</translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation>Account: %1</translation>
    </message>
</context>
<context>
    <name>AccountCard</name>
    <message>
        <source>Your session has ended</source>
        <translation>Your session has ended</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing your runs.</source>
        <translation>Sign in again to keep syncing your runs.</translation>
    </message>
    <message>
        <source>Create a free account to keep your progress across devices and join competitions.</source>
        <translation>Create a free account to keep your progress across devices and join competitions.</translation>
    </message>
    <message>
        <source>Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.</source>
        <translation>Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.</translation>
    </message>
    <message>
        <source>Profile Picture…</source>
        <translation>Profile Picture…</translation>
    </message>
    <message>
        <source>My Achievements</source>
        <translation>My Achievements</translation>
    </message>
    <message>
        <source>Change Avatar…</source>
        <translation>Change Avatar…</translation>
    </message>
    <message>
        <source>Customize Card…</source>
        <translation>Customize Card…</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>Your keyring is locked</translation>
    </message>
    <message>
        <source>Your sign-in is kept in it. Unlock it from your desktop (its passwords and keys), and syncing goes on by itself.</source>
        <translation>Your sign-in is kept in it. Unlock it from your desktop (its passwords and keys), and syncing goes on by itself.</translation>
    </message>
    <message>
        <source>Unlock Keyring…</source>
        <translation>Unlock Keyring…</translation>
    </message>
</context>
<context>
    <name>AccountIdentity</name>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Not signed in</translation>
    </message>
</context>
<context>
    <name>AuthSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Oops!</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Display Name</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>You can use the email for online competitions, certificates, invoices, and more</source>
        <translation>You can use the email for online competitions, certificates, invoices, and more</translation>
    </message>
    <message>
        <source>Confirmation Code</source>
        <translation>Confirmation Code</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirm Password</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Represent your country in the leaderboard</source>
        <translation>Represent your country in the leaderboard</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message>
        <source>Reset here</source>
        <translation>Reset here</translation>
    </message>
    <message>
        <source>Create a new account</source>
        <translation>Create a new account</translation>
    </message>
    <message>
        <source>I already have an account</source>
        <translation>I already have an account</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Back to sign in</translation>
    </message>
    <message>
        <source>Check out our</source>
        <translation>Check out our</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>One moment...</source>
        <translation>One moment...</translation>
    </message>
</context>
<context>
    <name>CountryPicker</name>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
</context>
<context>
    <name>keystrel::AccountModel</name>
    <message>
        <source>Some changes were not sent</source>
        <translation>Some changes were not sent</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) of %1 could not be sent and stay on this computer. They are sent when %1 signs in again.</source>
        <translation>
            <numerusform>%n change of %1 could not be sent and stays on this computer. It is sent when %1 signs in again.</numerusform>
            <numerusform>%n changes of %1 could not be sent and stay on this computer. They are sent when %1 signs in again.</numerusform>
        </translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
</context>
<context>
    <name>keystrel::AuthFlowModel</name>
    <message>
        <source>Sign In Again</source>
        <translation>Sign In Again</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Create Account</translation>
    </message>
    <message>
        <source>Forgot Password</source>
        <translation>Forgot Password</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <source>Add a Profile Picture</source>
        <translation>Add a Profile Picture</translation>
    </message>
    <message>
        <source>Your session has ended. Enter your password to carry on.</source>
        <translation>Your session has ended. Enter your password to carry on.</translation>
    </message>
    <message>
        <source>Sign in to keep your progress across your devices.</source>
        <translation>Sign in to keep your progress across your devices.</translation>
    </message>
    <message>
        <source>Your runs so far stay with your new account.</source>
        <translation>Your runs so far stay with your new account.</translation>
    </message>
    <message>
        <source>We&apos;ll email you a code to set a new password.</source>
        <translation>We&apos;ll email you a code to set a new password.</translation>
    </message>
    <message>
        <source>We have emailed you a reset password code to your email, please check your inbox.</source>
        <translation>We have emailed you a reset password code to your email, please check your inbox.</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>Send Code</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Your password is changed. Sign in with the new one.</source>
        <translation>Your password is changed. Sign in with the new one.</translation>
    </message>
    <message>
        <source>Your keyring is locked or not available. Unlock it and try again.</source>
        <translation>Your keyring is locked or not available. Unlock it and try again.</translation>
    </message>
    <message>
        <source>Something went wrong, we are working to fix the issue at the moment</source>
        <translation>Something went wrong, we are working to fix the issue at the moment</translation>
    </message>
</context>
</TS>
