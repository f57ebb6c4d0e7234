<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutLinks</name>
    <message>
        <source>Keystrel Website</source>
        <translation>موقع Keystrel</translation>
    </message>
    <message>
        <source>Developer Website</source>
        <translation>موقع المطوّر</translation>
    </message>
    <message>
        <source>GitHub Issues</source>
        <translation>مشكلات GitHub</translation>
    </message>
    <message>
        <source>LinkedIn</source>
        <translation>لينكدإن</translation>
    </message>
    <message>
        <source>Discord Server</source>
        <translation>خادم Discord</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
</context>
<context>
    <name>AboutSection</name>
    <message>
        <source>Keystrel (Beta)</source>
        <translation>Keystrel (تجريبي)</translation>
    </message>
    <message>
        <source>Keystrel</source>
        <translation>Keystrel</translation>
    </message>
    <message>
        <source>Keystrel helps you type faster and more accurately. Whether you&apos;re a beginner or a seasoned typist, it blends learning, racing and self-improvement, built for the Linux desktop for a smooth, fast typing experience.</source>
        <translation>يساعدك Keystrel على الكتابة بسرعة ودقة أكبر. سواء كنت مبتدئًا أو كاتبًا متمرسًا، فهو يجمع بين التعلّم والسباقات وتطوير الذات، وقد بُني لسطح مكتب لينكس لتجربة كتابة سلسة وسريعة.</translation>
    </message>
</context>
<context>
    <name>AboutSheet</name>
    <message>
        <source>About Keystrel</source>
        <translation>حول Keystrel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Your session has ended</source>
        <translation>انتهت جلستك</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing your runs.</source>
        <translation>سجّل الدخول مجددًا لمواصلة مزامنة جولاتك.</translation>
    </message>
    <message>
        <source>You&apos;re using Keystrel as a guest</source>
        <translation>أنت تستخدم Keystrel كضيف</translation>
    </message>
    <message>
        <source>As a guest user, you can access all main features like the Leaderboard and Ranked Races but advanced features like smart insights, syncing across devices, and future competitions won&apos;t be available for guests. You can easily create a free account from the Create Account button.</source>
        <translation>بصفتك ضيفًا يمكنك استخدام جميع الميزات الرئيسية مثل لوحة الصدارة والسباقات المصنّفة، لكن الميزات المتقدمة مثل التحليلات الذكية والمزامنة بين الأجهزة والمسابقات القادمة غير متاحة للضيوف. يمكنك بسهولة إنشاء حساب مجاني من زر إنشاء حساب.</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline: your runs are kept on this computer. The Leaderboard, Ranked Races and albums need an account on a Keystrel service, which this copy is not set up to reach.</source>
        <translation>تعمل هذه النسخة من Keystrel دون اتصال: تُحفظ جولاتك على هذا الحاسوب. تحتاج لوحة الصدارة والسباقات المصنّفة والألبومات إلى حساب على خدمة Keystrel، وهذه النسخة غير مُعدّة للوصول إلى أي خدمة.</translation>
    </message>
</context>
<context>
    <name>AnimationsRow</name>
    <message>
        <source>Animations</source>
        <translation>الحركات</translation>
    </message>
    <message>
        <source>Enable or disable motion and hover effects across the app</source>
        <translation>تفعيل تأثيرات الحركة والتمرير أو إيقافها في التطبيق كله</translation>
    </message>
    <message>
        <source>Turned off by your desktop. Turn animations back on in your desktop&apos;s appearance or accessibility settings to use this.</source>
        <translation>أوقفها سطح المكتب لديك. أعد تشغيل الحركات من إعدادات المظهر أو إمكانية الوصول في سطح المكتب لاستخدام هذا الخيار.</translation>
    </message>
</context>
<context>
    <name>CountryRow</name>
    <message>
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
    <message>
        <source>Represent your country in the leaderboard</source>
        <translation>مثّل بلدك في لوحة الصدارة</translation>
    </message>
</context>
<context>
    <name>DisplayNameRow</name>
    <message>
        <source>Display Name</source>
        <translation>الاسم المعروض</translation>
    </message>
    <message>
        <source>How you appear on the leaderboard</source>
        <translation>كيف تظهر في لوحة الصدارة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguageRow</name>
    <message>
        <source>Interface Language</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>The language of the app&apos;s menus, buttons and pages. Practice texts have their own language.</source>
        <translation>لغة القوائم والأزرار والصفحات في التطبيق. لنصوص التدريب لغتها الخاصة.</translation>
    </message>
    <message>
        <source>Restart Keystrel to see it in the new language.</source>
        <translation>أعد تشغيل Keystrel لتراه باللغة الجديدة.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
</context>
<context>
    <name>ProfilePictureRow</name>
    <message>
        <source>Profile Picture</source>
        <translation>صورة الملف الشخصي</translation>
    </message>
    <message>
        <source>Your photo on your profile and the leaderboard</source>
        <translation>صورتك في ملفك الشخصي وفي لوحة الصدارة</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>تغيير…</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Reminder Notification</source>
        <translation>إشعار التذكير</translation>
    </message>
    <message>
        <source>Allow or deny Keystrel permission to send one daily notification reminding you to practice</source>
        <translation>اسمح لـ Keystrel أو امنعه من إرسال إشعار يومي واحد يذكّرك بالتدريب</translation>
    </message>
    <message>
        <source>No notification service is running on this desktop, so Keystrel cannot show its reminder.</source>
        <translation>لا تعمل أي خدمة إشعارات على سطح المكتب هذا، لذا لا يستطيع Keystrel عرض تذكيره.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <source>It plays your desktop&apos;s notification sound, where its notifications have one.</source>
        <translation>يُشغّل صوت الإشعارات في سطح مكتبك، إن كان لإشعاراته صوت.</translation>
    </message>
    <message>
        <source>Turn notifications on in your desktop&apos;s own settings, or install a notification service such as dunst.</source>
        <translation>فعّل الإشعارات من إعدادات سطح مكتبك، أو ثبّت خدمة إشعارات مثل dunst.</translation>
    </message>
    <message>
        <source>No user service manager (systemd) runs here, so the reminder shows only while Keystrel is open.</source>
        <translation>لا يعمل هنا مدير خدمات للمستخدم (systemd)، لذا لا يظهر التذكير إلا ما دام Keystrel مفتوحًا.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>Show My Details Online</source>
        <translation>إظهار بياناتي على الإنترنت</translation>
    </message>
    <message>
        <source>Disable to hide your name and photo from the leaderboard. Only your country and WPM will be shown.</source>
        <translation>أوقفه لإخفاء اسمك وصورتك من لوحة الصدارة. ستظهر دولتك وسرعتك بالكلمات في الدقيقة فقط.</translation>
    </message>
    <message>
        <source>Internet required to change visibility settings</source>
        <translation>يلزم اتصال بالإنترنت لتغيير إعدادات الظهور</translation>
    </message>
    <message>
        <source>Send Me Statistical Updates</source>
        <translation>أرسل لي تحديثات إحصائية</translation>
    </message>
    <message>
        <source>Receive statistical updates to help you track your typing performance and monitor your improvement over time.</source>
        <translation>تلقَّ تحديثات إحصائية تساعدك على تتبّع أدائك في الكتابة ومراقبة تحسّنك مع الوقت.</translation>
    </message>
    <message>
        <source>Internet required to change send me statistical settings</source>
        <translation>يلزم اتصال بالإنترنت لتغيير إعدادات التحديثات الإحصائية</translation>
    </message>
    <message>
        <source>Share Anonymous Usage Data</source>
        <translation>مشاركة بيانات استخدام مجهولة</translation>
    </message>
    <message>
        <source>Send crash reports and how the app is used, without your name or email, to help us fix problems and improve Keystrel.</source>
        <translation>أرسل تقارير الأعطال وطريقة استخدام التطبيق، دون اسمك أو بريدك الإلكتروني، لمساعدتنا على إصلاح المشكلات وتحسين Keystrel.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Keystrel Features Tour</source>
        <translation>جولة في ميزات Keystrel</translation>
    </message>
    <message>
        <source>Open Welcome Tour</source>
        <translation>فتح جولة الترحيب</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Liked the product?</source>
        <translation>هل أعجبك المنتج؟</translation>
    </message>
    <message>
        <source>Consider supporting the developer through %1</source>
        <translation>فكّر في دعم المطوّر عبر %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>keystrel::AppSettings</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>الإصدار %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
</context>
<context>
    <name>keystrel::CountryChoice</name>
    <message>
        <source>The country could not be changed. Try again.</source>
        <translation>تعذّر تغيير الدولة. حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>keystrel::DisplayNameEditor</name>
    <message>
        <source>The name could not be changed. Try again.</source>
        <translation>تعذّر تغيير الاسم. حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>keystrel::InterfaceLanguageSetting</name>
    <message>
        <source>System Language</source>
        <translation>لغة النظام</translation>
    </message>
</context>
<context>
    <name>keystrel::ServerToggle</name>
    <message>
        <source>The setting could not be changed. Try again.</source>
        <translation>تعذّر تغيير الإعداد. حاول مرة أخرى.</translation>
    </message>
</context>
</TS>
