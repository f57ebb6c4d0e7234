<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AnnouncementCarousel</name>
    <message>
        <source>Announcements</source>
        <translation>Announcements</translation>
    </message>
    <message>
        <source>Announcement %1 of %2</source>
        <translation>Announcement %1 of %2</translation>
    </message>
</context>
</TS>
