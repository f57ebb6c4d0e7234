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
</context>
<context>
    <name>keystrel::SyncStatus</name>
    <message>
        <source>Not yet</source>
        <translation>ليس بعد</translation>
    </message>
</context>
</TS>
