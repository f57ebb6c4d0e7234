<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AnnouncementCarousel</name>
    <message>
        <source>Announcements</source>
        <translation>الإعلانات</translation>
    </message>
    <message>
        <source>Announcement %1 of %2</source>
        <translation>الإعلان %1 من %2</translation>
    </message>
</context>
</TS>
