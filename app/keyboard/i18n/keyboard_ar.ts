<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>FloatingHand</name>
    <message>
        <source>Drag to move, scroll or pinch to resize</source>
        <translation>اسحب للتحريك، ومرّر أو اقرص لتغيير الحجم</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Backspace</source>
        <translation>حذف للخلف</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>جدولة</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>الأحرف الكبيرة</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>تبديل</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>Alt Gr</translation>
    </message>
</context>
<context>
    <name>KeyboardGuide</name>
    <message>
        <source>left little finger</source>
        <translation>الخنصر الأيسر</translation>
    </message>
    <message>
        <source>left ring finger</source>
        <translation>البنصر الأيسر</translation>
    </message>
    <message>
        <source>left middle finger</source>
        <translation>الوسطى اليسرى</translation>
    </message>
    <message>
        <source>left index finger</source>
        <translation>السبابة اليسرى</translation>
    </message>
    <message>
        <source>right index finger</source>
        <translation>السبابة اليمنى</translation>
    </message>
    <message>
        <source>right middle finger</source>
        <translation>الوسطى اليمنى</translation>
    </message>
    <message>
        <source>right ring finger</source>
        <translation>البنصر الأيمن</translation>
    </message>
    <message>
        <source>right little finger</source>
        <translation>الخنصر الأيمن</translation>
    </message>
    <message>
        <source>thumb</source>
        <translation>الإبهام</translation>
    </message>
    <message>
        <source>Delete the mistake</source>
        <translation>احذف الخطأ</translation>
    </message>
    <message>
        <source>with left Shift</source>
        <translation>مع مفتاح Shift الأيسر</translation>
    </message>
    <message>
        <source>with right Shift</source>
        <translation>مع مفتاح Shift الأيمن</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboard</name>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
</context>
</TS>
