<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FloatingHand</name>
    <message>
        <source>Drag to move, scroll or pinch to resize</source>
        <translation>Drag to move, scroll or pinch to resize</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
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
        <translation>AltGr</translation>
    </message>
</context>
<context>
    <name>KeyboardGuide</name>
    <message>
        <source>left little finger</source>
        <translation>left little finger</translation>
    </message>
    <message>
        <source>left ring finger</source>
        <translation>left ring finger</translation>
    </message>
    <message>
        <source>left middle finger</source>
        <translation>left middle finger</translation>
    </message>
    <message>
        <source>left index finger</source>
        <translation>left index finger</translation>
    </message>
    <message>
        <source>right index finger</source>
        <translation>right index finger</translation>
    </message>
    <message>
        <source>right middle finger</source>
        <translation>right middle finger</translation>
    </message>
    <message>
        <source>right ring finger</source>
        <translation>right ring finger</translation>
    </message>
    <message>
        <source>right little finger</source>
        <translation>right little finger</translation>
    </message>
    <message>
        <source>thumb</source>
        <translation>thumb</translation>
    </message>
    <message>
        <source>Delete the mistake</source>
        <translation>Delete the mistake</translation>
    </message>
    <message>
        <source>with left Shift</source>
        <translation>with left Shift</translation>
    </message>
    <message>
        <source>with right Shift</source>
        <translation>with right Shift</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboard</name>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
</context>
</TS>
