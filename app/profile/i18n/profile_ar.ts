<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AchievementTile</name>
    <message>
        <source>Earned, worn</source>
        <translation>مكتسب، قيد الارتداء</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>مكتسب</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 بالمئة</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>AchievementToast</name>
    <message>
        <source>Avatar unlocked</source>
        <translation>تم فتح الصورة الرمزية</translation>
    </message>
    <message>
        <source>Achievement unlocked</source>
        <translation>تم فتح إنجاز</translation>
    </message>
    <message>
        <source>View Achievement</source>
        <translation>عرض الإنجاز</translation>
    </message>
    <message>
        <source>View Achievements</source>
        <translation>عرض الإنجازات</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>You have unlocked %n avatars</source>
        <translation>
            <numerusform>لم تفتح أي صورة رمزية</numerusform>
            <numerusform>فتحت صورة رمزية واحدة</numerusform>
            <numerusform>فتحت صورتين رمزيتين</numerusform>
            <numerusform>فتحت %n صور رمزية</numerusform>
            <numerusform>فتحت %n صورة رمزية</numerusform>
            <numerusform>فتحت %n صورة رمزية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Achievements</name>
    <message>
        <source>Special award</source>
        <translation>جائزة خاصة</translation>
    </message>
    <message>
        <source>Complete %1 races</source>
        <translation>أكمل %1 سباقات</translation>
    </message>
    <message>
        <source>Win %1 ranked races</source>
        <translation>اربح %1 سباقات تصنيف</translation>
    </message>
    <message>
        <source>Reach %1 WPM</source>
        <translation>حقق %1 كلمة في الدقيقة</translation>
    </message>
    <message>
        <source>Average %1 WPM recently</source>
        <translation>حقق متوسط %1 كلمة في الدقيقة مؤخرًا</translation>
    </message>
    <message>
        <source>Keep a %1-day streak</source>
        <translation>حافظ على سلسلة من %1 أيام</translation>
    </message>
    <message>
        <source>Type %1 words</source>
        <translation>اكتب %1 كلمة</translation>
    </message>
    <message>
        <source>Type %1 characters</source>
        <translation>اكتب %1 حرفًا</translation>
    </message>
    <message>
        <source>Reach %1</source>
        <translation>حقق %1</translation>
    </message>
    <message>
        <source>Consistency</source>
        <translation>المواظبة</translation>
    </message>
    <message>
        <source>Milestones</source>
        <translation>المحطات</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>الإتقان</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>مكتسب</translation>
    </message>
    <message>
        <source>Earned on %1</source>
        <translation>اكتُسب في %1</translation>
    </message>
    <message>
        <source>Avatar unlocked</source>
        <translation>تم فتح الصورة الرمزية</translation>
    </message>
    <message>
        <source>Achievement unlocked</source>
        <translation>تم فتح إنجاز</translation>
    </message>
    <message>
        <source>Unlocked: %1</source>
        <translation>تم الفتح: %1</translation>
    </message>
    <message>
        <source>View Achievements</source>
        <translation>عرض الإنجازات</translation>
    </message>
</context>
<context>
    <name>AchievementsView</name>
    <message>
        <source>%1 of %2 earned</source>
        <translation>%1 من %2 مكتسبة</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>الإنجازات</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>المكتسبة</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>قيد التقدم</translation>
    </message>
    <message>
        <source>Achievements are locked for now</source>
        <translation>الإنجازات مقفلة حاليًا</translation>
    </message>
    <message>
        <source>Finish %1 sessions to start unlocking achievements. Ranked and practice both count, and every session you do now counts too.</source>
        <translation>أكمل %1 جلسات لتبدأ في فتح الإنجازات. تُحتسب جلسات التصنيف والتدريب كلتاهما، وكل جلسة تقوم بها الآن تُحتسب أيضًا.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions</source>
        <translation>%1 من %2 جلسات</translation>
    </message>
    <message>
        <source>Your achievements could not be loaded</source>
        <translation>تعذر تحميل إنجازاتك</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Nothing earned yet</source>
        <translation>لم تكتسب شيئًا بعد</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>لا شيء هنا بعد</translation>
    </message>
    <message>
        <source>Race and practice to start earning avatars. Everything you unlock shows up here.</source>
        <translation>تسابق وتدرّب لتبدأ في اكتساب الصور الرمزية. كل ما تفتحه يظهر هنا.</translation>
    </message>
</context>
<context>
    <name>AvatarChoice</name>
    <message>
        <source>Worn</source>
        <translation>قيد الارتداء</translation>
    </message>
    <message>
        <source>Locked. %1</source>
        <translation>مقفل. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>AvatarName</name>
    <message>
        <source>Speed Tyre</source>
        <translation>إطار السرعة</translation>
    </message>
    <message>
        <source>Cool Racer</source>
        <translation>المتسابق الأنيق</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>صاروخ</translation>
    </message>
    <message>
        <source>Race Car</source>
        <translation>سيارة سباق</translation>
    </message>
    <message>
        <source>Bullet Train</source>
        <translation>القطار السريع</translation>
    </message>
    <message>
        <source>Galloping Horse</source>
        <translation>حصان راكض</translation>
    </message>
    <message>
        <source>Ocean Wave</source>
        <translation>موجة المحيط</translation>
    </message>
    <message>
        <source>Lucky Die</source>
        <translation>نرد الحظ</translation>
    </message>
    <message>
        <source>Drum Roll</source>
        <translation>قرع الطبول</translation>
    </message>
    <message>
        <source>Sparkles</source>
        <translation>بريق</translation>
    </message>
    <message>
        <source>First Ten</source>
        <translation>العشرة الأولى</translation>
    </message>
    <message>
        <source>Century</source>
        <translation>المئوية</translation>
    </message>
    <message>
        <source>Word Hoard</source>
        <translation>كنز الكلمات</translation>
    </message>
    <message>
        <source>Key Crusher</source>
        <translation>محطم المفاتيح</translation>
    </message>
    <message>
        <source>Week on Fire</source>
        <translation>أسبوع مشتعل</translation>
    </message>
    <message>
        <source>Month of Stars</source>
        <translation>شهر النجوم</translation>
    </message>
    <message>
        <source>Ranked Rookie</source>
        <translation>مبتدئ التصنيف</translation>
    </message>
    <message>
        <source>Ranked Champion</source>
        <translation>بطل التصنيف</translation>
    </message>
    <message>
        <source>Quick Fingers</source>
        <translation>أصابع سريعة</translation>
    </message>
    <message>
        <source>English Flyer</source>
        <translation>الطائر الإنجليزي</translation>
    </message>
    <message>
        <source>Special Guest</source>
        <translation>ضيف خاص</translation>
    </message>
</context>
<context>
    <name>AvatarPickerSheet</name>
    <message>
        <source>Special award</source>
        <translation>جائزة خاصة</translation>
    </message>
    <message>
        <source>Choose your avatar</source>
        <translation>اختر صورتك الرمزية</translation>
    </message>
    <message>
        <source>It goes around your picture on the leaderboard, where everyone sees it.</source>
        <translation>تحيط بصورتك في لوحة الصدارة حيث يراها الجميع.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>مجانية</translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>المكتسبة</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Search by name or tag</source>
        <translation>ابحث بالاسم أو الوسم</translation>
    </message>
    <message>
        <source>Profile Picture…</source>
        <translation>صورة الملف الشخصي…</translation>
    </message>
    <message>
        <source>Customize Card…</source>
        <translation>تخصيص البطاقة…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>CardStyle</name>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>%1 (shown in the system font here)</source>
        <translation>%1 (تُعرض هنا بخط النظام)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>خط مائل</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>منحنى</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>موجة</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>سهم</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>فرشاة</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>منتصف الليل</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>كربون</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>شفق</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>برقوق</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>غابة</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>قرمزي</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>أردوازي</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>ملكي</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>غروب</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>أزرق مخضر</translation>
    </message>
    <message>
        <source>Galaxy</source>
        <translation>مجرة</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>نيون</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>كهربائي</translation>
    </message>
    <message>
        <source>Cosmic</source>
        <translation>كوني</translation>
    </message>
    <message>
        <source>Lagoon</source>
        <translation>بحيرة</translation>
    </message>
    <message>
        <source>Tropical</source>
        <translation>استوائي</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>طاووس</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>غابة استوائية</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>حمضيات</translation>
    </message>
    <message>
        <source>Golden</source>
        <translation>ذهبي لامع</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>شروق</translation>
    </message>
    <message>
        <source>Ember</source>
        <translation>جمر</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>بركان</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>مرجاني</translation>
    </message>
    <message>
        <source>Berry</source>
        <translation>توتي</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>حلوى</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>خزامى</translation>
    </message>
    <message>
        <source>Arctic</source>
        <translation>قطبي</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ذهبي</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation>رمادي فاتح</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Dark Grey</source>
        <translation>رمادي داكن</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Metallic Gold</source>
        <translation>ذهبي معدني</translation>
    </message>
    <message>
        <source>Deep Gold</source>
        <translation>ذهبي عميق</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>برونزي</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>نحاسي</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Light Pink</source>
        <translation>وردي فاتح</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ليموني</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>زمردي</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>أزرق سماوي</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>كحلي</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>نيلي</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>مائي</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>فلامنغو</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>محيط</translation>
    </message>
    <message>
        <source>Lava</source>
        <translation>حمم</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>نعناعي</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>عنبي</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>فولاذي</translation>
    </message>
    <message>
        <source>Rose Gold</source>
        <translation>ذهبي وردي</translation>
    </message>
</context>
<context>
    <name>CardStyleEditor</name>
    <message>
        <source>Leaderboard Card Customization</source>
        <translation>تخصيص بطاقة لوحة الصدارة</translation>
    </message>
    <message>
        <source>Design how your name and speed appear to everyone on the leaderboard.</source>
        <translation>صمّم كيف يظهر اسمك وسرعتك للجميع في لوحة الصدارة.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save My Style</source>
        <translation>حفظ أسلوبي</translation>
    </message>
    <message>
        <source>Your style could not be saved</source>
        <translation>تعذر حفظ أسلوبك</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>معاينة مباشرة</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>الجزء</translation>
    </message>
    <message>
        <source>Name Style</source>
        <translation>نمط الاسم</translation>
    </message>
    <message>
        <source>Speed Style</source>
        <translation>نمط السرعة</translation>
    </message>
    <message>
        <source>Card Theme</source>
        <translation>سمة البطاقة</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>إعادة التعيين إلى الافتراضي</translation>
    </message>
    <message>
        <source>Your custom style is visible to everyone on the leaderboard.</source>
        <translation>أسلوبك المخصص مرئي للجميع في لوحة الصدارة.</translation>
    </message>
    <message>
        <source>Accent (Underline / Stroke)</source>
        <translation>لمسة (تسطير / خط)</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>لون اللمسة</translation>
    </message>
    <message>
        <source>Use the Name’s Color</source>
        <translation>استخدم لون الاسم</translation>
    </message>
    <message>
        <source>Accent Thickness</source>
        <translation>سماكة اللمسة</translation>
    </message>
    <message>
        <source>Accent Length</source>
        <translation>طول اللمسة</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>قصير</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>طويل</translation>
    </message>
</context>
<context>
    <name>Customization</name>
    <message>
        <source>Your avatar could not be changed</source>
        <translation>تعذر تغيير صورتك الرمزية</translation>
    </message>
    <message>
        <source>Keystrel could not store the change: %1</source>
        <translation>تعذر على Keystrel حفظ التغيير: %1</translation>
    </message>
</context>
<context>
    <name>ProfilePictureEditor</name>
    <message>
        <source>Choose a profile picture</source>
        <translation>اختر صورة للملف الشخصي</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Photos (*.png *.jpg *.jpeg *.webp *.heic *.heif)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.webp *.heic *.heif)</translation>
    </message>
    <message>
        <source>Add a Profile Picture</source>
        <translation>أضف صورة للملف الشخصي</translation>
    </message>
    <message>
        <source>Profile Picture</source>
        <translation>صورة الملف الشخصي</translation>
    </message>
    <message>
        <source>Drag and zoom to frame your photo inside the circle.</source>
        <translation>اسحب وكبّر لتأطير صورتك داخل الدائرة.</translation>
    </message>
    <message>
        <source>Choose or drop a photo to personalize your profile on the leaderboard.</source>
        <translation>اختر صورة أو أفلتها هنا لتخصيص ملفك الشخصي في لوحة الصدارة.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>Connection required</source>
        <translation>يلزم الاتصال</translation>
    </message>
    <message>
        <source>Sign in again to update your profile picture.</source>
        <translation>سجّل الدخول مجددًا لتحديث صورة ملفك الشخصي.</translation>
    </message>
    <message>
        <source>Connect to the internet to upload a profile picture.</source>
        <translation>اتصل بالإنترنت لرفع صورة للملف الشخصي.</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Choose Photo…</source>
        <translation>اختيار صورة…</translation>
    </message>
    <message>
        <source>JPEG, PNG, WebP, or HEIC · Drag and drop supported</source>
        <translation>JPEG أو PNG أو WebP أو HEIC · السحب والإفلات مدعوم</translation>
    </message>
    <message>
        <source>Selected profile picture preview</source>
        <translation>معاينة صورة الملف الشخصي المختارة</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>التكبير</translation>
    </message>
    <message>
        <source>Choose Another…</source>
        <translation>اختيار غيرها…</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>إعادة تعيين القص</translation>
    </message>
    <message>
        <source>Uploading photo…</source>
        <translation>جارٍ رفع الصورة…</translation>
    </message>
    <message>
        <source>Opening photo…</source>
        <translation>جارٍ فتح الصورة…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>TextStyleFields</name>
    <message>
        <source>Font Family</source>
        <translation>عائلة الخط</translation>
    </message>
    <message>
        <source>Font Weight</source>
        <translation>سماكة الخط</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>رفيع</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>SemiBold</source>
        <translation>شبه عريض</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>أسود عريض</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>نمط الخط</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Small Caps</source>
        <translation>أحرف كبيرة صغيرة</translation>
    </message>
    <message>
        <source>Text Transform</source>
        <translation>تحويل النص</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>لون واحد</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>تدرج</translation>
    </message>
</context>
<context>
    <name>keystrel::ProfilePictureFrame</name>
    <message>
        <source>The profile picture could not be uploaded. Try again.</source>
        <translation>تعذر رفع صورة الملف الشخصي. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Something went wrong while uploading your photo. Please try again.</source>
        <translation>حدث خطأ أثناء رفع صورتك. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>That file could not be opened as an image. Choose a JPEG, PNG, WebP, or HEIC photo.</source>
        <translation>تعذر فتح هذا الملف كصورة. اختر صورة JPEG أو PNG أو WebP أو HEIC.</translation>
    </message>
    <message>
        <source>That photo is too large. Choose a smaller one.</source>
        <translation>هذه الصورة كبيرة جدًا. اختر صورة أصغر.</translation>
    </message>
    <message>
        <source>Could not prepare that photo for upload. Please try another image.</source>
        <translation>تعذر تجهيز هذه الصورة للرفع. يُرجى تجربة صورة أخرى.</translation>
    </message>
    <message>
        <source>HEIC photos cannot be read here: Keystrel&apos;s HEIC decoder is in a folder that other users can change, so it is not loaded. Choose a JPEG, PNG, or WebP photo.</source>
        <translation>لا يمكن قراءة صور HEIC هنا: مفكّك ترميز HEIC في Keystrel موجود في مجلد يستطيع مستخدمون آخرون تغييره، لذا لا يُحمَّل. اختر صورة JPEG أو PNG أو WebP.</translation>
    </message>
</context>
</TS>
