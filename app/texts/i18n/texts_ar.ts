<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ContentTextArea</name>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>CustomTextEditor</name>
    <message>
        <source>Duplicate Custom Text</source>
        <translation>تكرار النص الخاص</translation>
    </message>
    <message>
        <source>Create Custom Text</source>
        <translation>إنشاء نص خاص</translation>
    </message>
    <message>
        <source>Write and save your own typing text with a title and content. This will appear in your custom library.</source>
        <translation>اكتب نص تدريب خاصًا بك واحفظه بعنوان ومحتوى. سيظهر في مكتبتك الخاصة.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Enter title here...</source>
        <translation>أدخل العنوان هنا...</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Enter your content...</source>
        <translation>أدخل المحتوى...</translation>
    </message>
    <message>
        <source>Words: %1</source>
        <translation>الكلمات: %1</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Some characters will be left out</source>
        <translation>سيتم حذف بعض الأحرف</translation>
    </message>
    <message>
        <source>The %1 keyboard can&apos;t type %2, so it is removed when the text is saved.</source>
        <translation>لا تستطيع لوحة مفاتيح %1 كتابة %2، لذا يُحذف عند حفظ النص.</translation>
    </message>
    <message>
        <source>The %1 keyboard can&apos;t type %2, so they are removed when the text is saved.</source>
        <translation>لا تستطيع لوحة مفاتيح %1 كتابة %2، لذا تُحذف عند حفظ النص.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Practice the text directly after the creation</source>
        <translation>التدرب على النص مباشرة بعد إنشائه</translation>
    </message>
    <message>
        <source>Saving the text failed</source>
        <translation>تعذّر حفظ النص</translation>
    </message>
    <message>
        <source>Your text is still here. Please try again.</source>
        <translation>نصك ما زال هنا. يُرجى المحاولة مجددًا.</translation>
    </message>
</context>
<context>
    <name>CustomTextIssue</name>
    <message>
        <source>Title is required.</source>
        <translation>العنوان مطلوب.</translation>
    </message>
    <message>
        <source>Title must be at least 3 characters.</source>
        <translation>يجب أن يتكون العنوان من ٣ أحرف على الأقل.</translation>
    </message>
    <message>
        <source>Title must be at most 100 characters.</source>
        <translation>يجب ألا يزيد العنوان على ١٠٠ حرف.</translation>
    </message>
    <message>
        <source>Text content is required.</source>
        <translation>محتوى النص مطلوب.</translation>
    </message>
    <message>
        <source>Text must be at least 10 characters.</source>
        <translation>يجب أن يتكون النص من ١٠ أحرف على الأقل.</translation>
    </message>
    <message>
        <source>Text must be at most 5000 characters.</source>
        <translation>يجب ألا يزيد النص على ٥٬٠٠٠ حرف.</translation>
    </message>
    <message>
        <source>Text cannot have more than 10 consecutive identical characters.</source>
        <translation>لا يمكن أن يحتوي النص على أكثر من ١٠ أحرف متطابقة متتالية.</translation>
    </message>
    <message>
        <source>Text must contain spaces for proper typing practice.</source>
        <translation>يجب أن يحتوي النص على مسافات ليصلح للتدرّب على الكتابة.</translation>
    </message>
    <message>
        <source>Text must have a reasonable word-to-character ratio.</source>
        <translation>يجب أن تكون نسبة الكلمات إلى الأحرف في النص معقولة.</translation>
    </message>
    <message>
        <source>Text must have at least 5 words.</source>
        <translation>يجب أن يحتوي النص على ٥ كلمات على الأقل.</translation>
    </message>
    <message>
        <source>A text with this title already exists. Please choose a different title.</source>
        <translation>يوجد نص بهذا العنوان بالفعل. يُرجى اختيار عنوان آخر.</translation>
    </message>
    <message>
        <source>Failed to add the text, please make sure to insert a valid content</source>
        <translation>تعذّرت إضافة النص، يُرجى التأكد من إدخال محتوى صالح.</translation>
    </message>
</context>
<context>
    <name>CustomTextRow</name>
    <message>
        <source>Remove Highlight</source>
        <translation>إزالة التمييز</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>تمييز النص</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>تدريب</translation>
    </message>
</context>
<context>
    <name>CustomTextStats</name>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>أفضل ك/د</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>ك/د</translation>
    </message>
    <message>
        <source>Total Practices</source>
        <translation>إجمالي التدريبات</translation>
    </message>
</context>
<context>
    <name>CustomTextsContent</name>
    <message>
        <source>Failed to load custom texts</source>
        <translation>تعذّر تحميل النصوص الخاصة</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>You haven&apos;t added any custom texts</source>
        <translation>لم تُضف أي نصوص خاصة بعد</translation>
    </message>
    <message>
        <source>Write or paste anything you want to practise: notes, code, a chapter, song lyrics. It is cleaned up so every character can be typed in %1.</source>
        <translation>اكتب أو الصق أي شيء تريد التدرب عليه: ملاحظات، شيفرة، فصل، كلمات أغنية. يُنظَّف النص لتُكتب كل أحرفه باللغة %1.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>إنشاء جديد</translation>
    </message>
</context>
<context>
    <name>CustomTextsList</name>
    <message>
        <source>My Texts</source>
        <translation>نصوصي</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>تدريب</translation>
    </message>
    <message>
        <source>Remove Highlight</source>
        <translation>إزالة التمييز</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>تمييز النص</translation>
    </message>
    <message>
        <source>Duplicate Text</source>
        <translation>تكرار النص</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>حذف…</translation>
    </message>
</context>
<context>
    <name>CustomTextsView</name>
    <message>
        <source>My Texts</source>
        <translation>نصوصي</translation>
    </message>
    <message>
        <source>Search custom texts</source>
        <translation>البحث في النصوص الخاصة</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>نص جديد</translation>
    </message>
    <message>
        <source>Write a new custom text (%1)</source>
        <translation>اكتب نصًا خاصًا جديدًا (%1)</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>حذف «%1»؟</translation>
    </message>
    <message>
        <source>Your runs of it stay in your stats.</source>
        <translation>تبقى جولاتك عليه في إحصاءاتك.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>keystrel::CustomTextsModel</name>
    <message>
        <source>%1 (Copy)</source>
        <translation>%1 (نسخة)</translation>
    </message>
    <message>
        <source>The text could not be highlighted</source>
        <translation>تعذّر تمييز النص</translation>
    </message>
    <message>
        <source>The highlight could not be removed</source>
        <translation>تعذّرت إزالة التمييز</translation>
    </message>
    <message>
        <source>Nothing was changed. Please try again.</source>
        <translation>لم يتغير شيء. يُرجى المحاولة مجددًا.</translation>
    </message>
    <message>
        <source>The text could not be deleted</source>
        <translation>تعذّر حذف النص</translation>
    </message>
    <message>
        <source>It is still in your texts. Please try again.</source>
        <translation>ما زال ضمن نصوصك. يُرجى المحاولة مجددًا.</translation>
    </message>
</context>
</TS>
