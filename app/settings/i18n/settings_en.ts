<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Keystrel Website</source>
        <translation>Keystrel Website</translation>
    </message>
    <message>
        <source>Developer Website</source>
        <translation>Developer Website</translation>
    </message>
    <message>
        <source>GitHub Issues</source>
        <translation>GitHub Issues</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <source>Discord Server</source>
        <translation>Discord Server</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Terms and Conditions</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>Keystrel (Beta)</source>
        <translation>Keystrel (Beta)</translation>
    </message>
    <message>
        <source>Keystrel</source>
        <translation>Keystrel</translation>
    </message>
    <message>
        <source>Keystrel helps you type faster and more accurately. Whether you&apos;re a beginner or a seasoned typist, it blends learning, racing and self-improvement, built for the Linux desktop for a smooth, fast typing experience.</source>
        <translation>Keystrel helps you type faster and more accurately. Whether you&apos;re a beginner or a seasoned typist, it blends learning, racing and self-improvement, built for the Linux desktop for a smooth, fast typing experience.</translation>
    </message>
</context>
<context>
    <name>AboutSheet</name>
    <message>
        <source>About Keystrel</source>
        <translation>About Keystrel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Your session has ended</source>
        <translation>Your session has ended</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing your runs.</source>
        <translation>Sign in again to keep syncing your runs.</translation>
    </message>
    <message>
        <source>You&apos;re using Keystrel as a guest</source>
        <translation>You&apos;re using Keystrel as a guest</translation>
    </message>
    <message>
        <source>As a guest user, you can access all main features like the Leaderboard and Ranked Races but advanced features like smart insights, syncing across devices, and future competitions won&apos;t be available for guests. You can easily create a free account from the Create Account button.</source>
        <translation>As a guest user, you can access all main features like the Leaderboard and Ranked Races but advanced features like smart insights, syncing across devices, and future competitions won&apos;t be available for guests. You can easily create a free account from the Create Account button.</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline: your runs are kept on this computer. The Leaderboard, Ranked Races and albums need an account on a Keystrel service, which this copy is not set up to reach.</source>
        <translation>This copy of Keystrel works offline: your runs are kept on this computer. The Leaderboard, Ranked Races and albums need an account on a Keystrel service, which this copy is not set up to reach.</translation>
    </message>
</context>
<context>
    <name>AnimationsRow</name>
    <message>
        <source>Animations</source>
        <translation>Animations</translation>
    </message>
    <message>
        <source>Enable or disable motion and hover effects across the app</source>
        <translation>Enable or disable motion and hover effects across the app</translation>
    </message>
    <message>
        <source>Turned off by your desktop. Turn animations back on in your desktop&apos;s appearance or accessibility settings to use this.</source>
        <translation>Turned off by your desktop. Turn animations back on in your desktop&apos;s appearance or accessibility settings to use this.</translation>
    </message>
</context>
<context>
    <name>CountryRow</name>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Represent your country in the leaderboard</source>
        <translation>Represent your country in the leaderboard</translation>
    </message>
</context>
<context>
    <name>DisplayNameRow</name>
    <message>
        <source>Display Name</source>
        <translation>Display Name</translation>
    </message>
    <message>
        <source>How you appear on the leaderboard</source>
        <translation>How you appear on the leaderboard</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageRow</name>
    <message>
        <source>Interface Language</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <source>The language of the app&apos;s menus, buttons and pages. Practice texts have their own language.</source>
        <translation>The language of the app&apos;s menus, buttons and pages. Practice texts have their own language.</translation>
    </message>
    <message>
        <source>Restart Keystrel to see it in the new language.</source>
        <translation>Restart Keystrel to see it in the new language.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Restart Now</translation>
    </message>
</context>
<context>
    <name>ProfilePictureRow</name>
    <message>
        <source>Profile Picture</source>
        <translation>Profile Picture</translation>
    </message>
    <message>
        <source>Your photo on your profile and the leaderboard</source>
        <translation>Your photo on your profile and the leaderboard</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Change…</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Reminder Notification</source>
        <translation>Reminder Notification</translation>
    </message>
    <message>
        <source>Allow or deny Keystrel permission to send one daily notification reminding you to practice</source>
        <translation>Allow or deny Keystrel permission to send one daily notification reminding you to practice</translation>
    </message>
    <message>
        <source>No notification service is running on this desktop, so Keystrel cannot show its reminder.</source>
        <translation>No notification service is running on this desktop, so Keystrel cannot show its reminder.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>It plays your desktop&apos;s notification sound, where its notifications have one.</source>
        <translation>It plays your desktop&apos;s notification sound, where its notifications have one.</translation>
    </message>
    <message>
        <source>Turn notifications on in your desktop&apos;s own settings, or install a notification service such as dunst.</source>
        <translation>Turn notifications on in your desktop&apos;s own settings, or install a notification service such as dunst.</translation>
    </message>
    <message>
        <source>No user service manager (systemd) runs here, so the reminder shows only while Keystrel is open.</source>
        <translation>No user service manager (systemd) runs here, so the reminder shows only while Keystrel is open.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Show My Details Online</source>
        <translation>Show My Details Online</translation>
    </message>
    <message>
        <source>Disable to hide your name and photo from the leaderboard. Only your country and WPM will be shown.</source>
        <translation>Disable to hide your name and photo from the leaderboard. Only your country and WPM will be shown.</translation>
    </message>
    <message>
        <source>Internet required to change visibility settings</source>
        <translation>Internet required to change visibility settings</translation>
    </message>
    <message>
        <source>Send Me Statistical Updates</source>
        <translation>Send Me Statistical Updates</translation>
    </message>
    <message>
        <source>Receive statistical updates to help you track your typing performance and monitor your improvement over time.</source>
        <translation>Receive statistical updates to help you track your typing performance and monitor your improvement over time.</translation>
    </message>
    <message>
        <source>Internet required to change send me statistical settings</source>
        <translation>Internet required to change send me statistical settings</translation>
    </message>
    <message>
        <source>Share Anonymous Usage Data</source>
        <translation>Share Anonymous Usage Data</translation>
    </message>
    <message>
        <source>Send crash reports and how the app is used, without your name or email, to help us fix problems and improve Keystrel.</source>
        <translation>Send crash reports and how the app is used, without your name or email, to help us fix problems and improve Keystrel.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Keystrel Features Tour</source>
        <translation>Keystrel Features Tour</translation>
    </message>
    <message>
        <source>Open Welcome Tour</source>
        <translation>Open Welcome Tour</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Liked the product?</source>
        <translation>Liked the product?</translation>
    </message>
    <message>
        <source>Consider supporting the developer through %1</source>
        <translation>Consider supporting the developer through %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>keystrel::AppSettings</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>keystrel::CountryChoice</name>
    <message>
        <source>The country could not be changed. Try again.</source>
        <translation>The country could not be changed. Try again.</translation>
    </message>
</context>
<context>
    <name>keystrel::DisplayNameEditor</name>
    <message>
        <source>The name could not be changed. Try again.</source>
        <translation>The name could not be changed. Try again.</translation>
    </message>
</context>
<context>
    <name>keystrel::InterfaceLanguageSetting</name>
    <message>
        <source>System Language</source>
        <translation>System Language</translation>
    </message>
</context>
<context>
    <name>keystrel::ServerToggle</name>
    <message>
        <source>The setting could not be changed. Try again.</source>
        <translation>The setting could not be changed. Try again.</translation>
    </message>
</context>
</TS>
