<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>SyncStatusButton</name>
    <message>
        <source>Sync: %1</source>
        <translation>المزامنة: %1</translation>
    </message>
</context>
<context>
    <name>SyncStatusDetails</name>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Last synced</source>
        <translation>آخر مزامنة</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>قيد الانتظار</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>زامن الآن</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>محفوظ على هذا الحاسوب</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) this copy cannot send</source>
        <translation>
            <numerusform>لا تغييرات لا تستطيع هذه النسخة إرسالها</numerusform>
            <numerusform>تغيير واحد لا تستطيع هذه النسخة إرساله</numerusform>
            <numerusform>تغييران لا تستطيع هذه النسخة إرسالهما</numerusform>
            <numerusform>%n تغييرات لا تستطيع هذه النسخة إرسالها</numerusform>
            <numerusform>%n تغييرًا لا تستطيع هذه النسخة إرساله</numerusform>
            <numerusform>%n تغيير لا تستطيع هذه النسخة إرساله</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused by the server</source>
        <translation>رفضه الخادم</translation>
    </message>
    <message numerus="yes">
        <source>%n race(s), kept on this computer</source>
        <translation>
            <numerusform>لا سباقات</numerusform>
            <numerusform>سباق واحد، محفوظ على هذا الحاسوب</numerusform>
            <numerusform>سباقان، محفوظان على هذا الحاسوب</numerusform>
            <numerusform>%n سباقات، محفوظة على هذا الحاسوب</numerusform>
            <numerusform>%n سباقًا، محفوظة على هذا الحاسوب</numerusform>
            <numerusform>%n سباق، محفوظة على هذا الحاسوب</numerusform>
        </translation>
    </message>
    <message>
        <source>This copy of Keystrel has no sync service: everything is kept on this computer.</source>
        <translation>لا تملك هذه النسخة من Keystrel خدمة مزامنة: يُحفظ كل شيء على هذا الحاسوب.</translation>
    </message>
</context>
<context>
    <name>SyncTexts</name>
    <message>
        <source>Sync is off</source>
        <translation>المزامنة متوقفة</translation>
    </message>
    <message>
        <source>Not syncing: no account on the server</source>
        <translation>لا مزامنة: لا يوجد حساب على الخادم</translation>
    </message>
    <message>
        <source>Offline: changes will sync when you&apos;re back online</source>
        <translation>غير متصل: ستتم مزامنة التغييرات عند عودتك إلى الاتصال</translation>
    </message>
    <message>
        <source>Syncing data…</source>
        <translation>جارٍ مزامنة البيانات…</translation>
    </message>
    <message>
        <source>Last sync did not finish</source>
        <translation>لم تكتمل المزامنة الأخيرة</translation>
    </message>
    <message>
        <source>Everything is synced</source>
        <translation>كل شيء متزامن</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) waiting to sync</source>
        <translation>
            <numerusform>لا تغييرات بانتظار المزامنة</numerusform>
            <numerusform>تغيير واحد بانتظار المزامنة</numerusform>
            <numerusform>تغييران بانتظار المزامنة</numerusform>
            <numerusform>%n تغييرات بانتظار المزامنة</numerusform>
            <numerusform>%n تغييرًا بانتظار المزامنة</numerusform>
            <numerusform>%n تغيير بانتظار المزامنة</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t reach the server — trying again in %1</source>
        <translation>تعذّر الوصول إلى الخادم — إعادة المحاولة بعد %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>تعذّر الوصول إلى الخادم</translation>
    </message>
    <message numerus="yes">
        <source>%n race(s) refused by the server</source>
        <translation>
            <numerusform>لم يرفض الخادم أي سباق</numerusform>
            <numerusform>رفض الخادم سباقًا واحدًا</numerusform>
            <numerusform>رفض الخادم سباقين</numerusform>
            <numerusform>رفض الخادم %n سباقات</numerusform>
            <numerusform>رفض الخادم %n سباقًا</numerusform>
            <numerusform>رفض الخادم %n سباق</numerusform>
        </translation>
    </message>
    <message>
        <source>Your keyring is locked — unlock it to sync</source>
        <translation>سلسلة المفاتيح مقفلة — افتحها للمزامنة</translation>
    </message>
</context>
<context>
    <name>keystrel::SyncStatus</name>
    <message>
        <source>Not yet</source>
        <translation>ليس بعد</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتين</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s</source>
        <translation>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
            <numerusform>%n ث</numerusform>
        </translation>
    </message>
</context>
</TS>
