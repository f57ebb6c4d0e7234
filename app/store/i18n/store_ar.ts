<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AlbumsStoreContent</name>
    <message>
        <source>The albums store needs a connection to Keystrel</source>
        <translation>يحتاج متجر الألبومات إلى اتصال بـ Keystrel</translation>
    </message>
    <message>
        <source>Your account will connect when the server can be reached. Albums you have downloaded are in My Albums.</source>
        <translation>سيتصل حسابك عندما يمكن الوصول إلى الخادم. الألبومات التي نزّلتها في «ألبوماتي».</translation>
    </message>
    <message>
        <source>Error loading albums</source>
        <translation>خطأ في تحميل الألبومات</translation>
    </message>
    <message>
        <source>Load Albums Again</source>
        <translation>أعد تحميل الألبومات</translation>
    </message>
    <message>
        <source>No albums found</source>
        <translation>لم يُعثر على ألبومات</translation>
    </message>
    <message>
        <source>There are no albums in %1 yet.</source>
        <translation>لا توجد ألبومات باللغة %1 بعد.</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline</source>
        <translation>تعمل هذه النسخة من Keystrel دون اتصال</translation>
    </message>
    <message>
        <source>Albums need an account on a Keystrel service, which this copy is not set up to reach. Albums you have downloaded are in My Albums.</source>
        <translation>تحتاج الألبومات إلى حساب على خدمة Keystrel، وهذه النسخة غير مُعدّة للوصول إلى أي خدمة. الألبومات التي نزّلتها موجودة في «ألبوماتي».</translation>
    </message>
</context>
<context>
    <name>StoreAlbumStats</name>
    <message>
        <source>%1 downloads</source>
        <translation>%1 تنزيلات</translation>
    </message>
</context>
<context>
    <name>StoreItemFooter</name>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>احصل عليه</translation>
    </message>
</context>
<context>
    <name>StoreShelfCard</name>
    <message>
        <source>View All</source>
        <translation>عرض الكل</translation>
    </message>
</context>
<context>
    <name>StoreSkeleton</name>
    <message>
        <source>Loading albums</source>
        <translation>جارٍ تحميل الألبومات</translation>
    </message>
</context>
<context>
    <name>StoreSpotlightBanner</name>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>احصل عليه</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>عرض الكل</translation>
    </message>
</context>
<context>
    <name>StoreSpotlightTile</name>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>احصل عليه</translation>
    </message>
</context>
</TS>
