<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Switch to Practice</source>
        <translation>التبديل إلى التدريب</translation>
    </message>
    <message>
        <source>Switch to Ranked</source>
        <translation>التبديل إلى المنافسة</translation>
    </message>
    <message>
        <source>New Custom Text…</source>
        <translation>نص مخصص جديد…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>About Keystrel</source>
        <translation>حول Keystrel</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DatabaseUpdateWindow</name>
    <message>
        <source>Updating your history</source>
        <translation>جارٍ تحديث سجلّك</translation>
    </message>
    <message>
        <source>Keystrel is bringing its database up to this version. With a long history this takes a few minutes; your runs are safe meanwhile, and the window opens as soon as it is done.</source>
        <translation>يحدّث Keystrel قاعدة بياناته لتوافق هذا الإصدار. مع سجلّ طويل يستغرق ذلك بضع دقائق؛ جولاتك في أمان خلال ذلك، وتُفتح النافذة فور الانتهاء.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Filter</source>
        <translation>عامل التصفية</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
</context>
<context>
    <name>FormField</name>
    <message>
        <source>Error: </source>
        <translation>خطأ: </translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Once a text is done, Return starts a new one.</source>
        <translation>عند إنهاء نص، يبدأ مفتاح الإدخال نصًا جديدًا.</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Practice language</source>
        <translation>لغة التدريب</translation>
    </message>
    <message>
        <source>Practice Language</source>
        <translation>لغة التدريب</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Keystrel</source>
        <translation>Keystrel</translation>
    </message>
</context>
<context>
    <name>PageDots</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>SearchUnavailableView</name>
    <message>
        <source>No Results for “%1”</source>
        <translation>لا توجد نتائج لـ «%1»</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>تحقق من الإملاء أو جرّب بحثًا جديدًا.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Screens</source>
        <translation>الشاشات</translation>
    </message>
</context>
<context>
    <name>StarRating</name>
    <message>
        <source>%1 of %2 stars</source>
        <translation>%1 من %2 نجوم</translation>
    </message>
    <message>
        <source>Not rated</source>
        <translation>غير مقيَّم</translation>
    </message>
</context>
<context>
    <name>StorageCause</name>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>the file or its folder is read-only</source>
        <translation>الملف أو مجلده للقراءة فقط</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>تعذّرت القراءة من القرص أو الكتابة عليه</translation>
    </message>
    <message>
        <source>the file is damaged or is not a Keystrel database</source>
        <translation>الملف تالف أو ليس قاعدة بيانات Keystrel</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>برنامج آخر يستخدمه</translation>
    </message>
    <message>
        <source>the file or its folder cannot be opened</source>
        <translation>تعذّر فتح الملف أو مجلده</translation>
    </message>
    <message>
        <source>it was made by a newer version of Keystrel</source>
        <translation>أنشأه إصدار أحدث من Keystrel</translation>
    </message>
</context>
<context>
    <name>ToastCard</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Keystrel %1 is available</source>
        <translation>الإصدار %1 من Keystrel متاح</translation>
    </message>
    <message>
        <source>Keystrel is up to date</source>
        <translation>Keystrel محدَّث</translation>
    </message>
    <message>
        <source>Checking for updates failed</source>
        <translation>تعذّر البحث عن تحديثات</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>جارٍ البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>You have version %1. The download page opens in your browser.</source>
        <translation>لديك الإصدار %1. ستُفتح صفحة التنزيل في متصفحك.</translation>
    </message>
    <message>
        <source>Version %1 is the newest release.</source>
        <translation>الإصدار %1 هو الأحدث.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>فتح صفحة التنزيل</translation>
    </message>
</context>
<context>
    <name>WelcomeTour</name>
    <message>
        <source>Built for Speed</source>
        <translation>صُمّم للسرعة</translation>
    </message>
    <message>
        <source>Train smarter, race others, and see real progress every time you type.</source>
        <translation>تدرّب بذكاء، ونافس الآخرين، وشاهد تقدّمًا حقيقيًا في كل مرة تكتب فيها.</translation>
    </message>
    <message>
        <source>Multi Language Support!</source>
        <translation>دعم لغات متعددة!</translation>
    </message>
    <message>
        <source>Keystrel offers unlimited texts in a variety of languages. You can practice in the language of your choice and enjoy a dedicated statistics profile and leaderboard for each one.</source>
        <translation>يقدّم Keystrel نصوصًا بلا حدود بلغات متعددة. تدرّب باللغة التي تختارها، مع ملف إحصاءات ولوحة صدارة خاصين بكل لغة.</translation>
    </message>
    <message>
        <source>You can change the practice language from the top right corner of the window.</source>
        <translation>يمكنك تغيير لغة التدريب من أعلى النافذة.</translation>
    </message>
    <message>
        <source>Always On!</source>
        <translation>متاح دائمًا!</translation>
    </message>
    <message>
        <source>Whether you&apos;re at your desk, on the bus, or even flying offline, Keystrel is always with you.</source>
        <translation>سواء كنت على مكتبك أو في الحافلة أو حتى في طائرة دون اتصال، فإن Keystrel معك دائمًا.</translation>
    </message>
    <message>
        <source>Practice your typing skills anytime, anywhere. No internet required.</source>
        <translation>تدرّب على الكتابة في أي وقت وأي مكان، دون الحاجة إلى الإنترنت.</translation>
    </message>
    <message>
        <source>Your progress will sync automatically the moment you&apos;re back online across all your devices.</source>
        <translation>ستتم مزامنة تقدّمك تلقائيًا على جميع أجهزتك فور عودتك إلى الاتصال.</translation>
    </message>
    <message>
        <source>We Are Offering Much More!</source>
        <translation>نقدّم لك أكثر من ذلك بكثير!</translation>
    </message>
    <message>
        <source>Let&apos;s start by doing a quick training test.</source>
        <translation>لنبدأ باختبار تدريبي سريع.</translation>
    </message>
    <message>
        <source>But first select your keyboard practice language:</source>
        <translation>لكن اختر أولًا لغة التدريب على لوحة المفاتيح:</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>Let&apos;s Get Started</source>
        <translation>لنبدأ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Your progress is kept on this computer.</source>
        <translation>يُحفظ تقدّمك على هذا الحاسوب.</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Settings (%1)</source>
        <translation>الإعدادات (%1)</translation>
    </message>
</context>
<context>
    <name>keystrel::AppNavigation</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>تدريب</translation>
    </message>
    <message>
        <source>My Texts</source>
        <translation>نصوصي</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>لوحة الصدارة</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>الألبومات</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>الإنجازات</translation>
    </message>
</context>
<context>
    <name>keystrel::AppUpdater</name>
    <message>
        <source>The release information is not served over a secure connection.</source>
        <translation>لا تصل معلومات الإصدار عبر اتصال آمن.</translation>
    </message>
    <message>
        <source>The release information is larger than expected.</source>
        <translation>معلومات الإصدار أكبر من المتوقع.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>لم يستجب خادم التحديثات في الوقت المحدد.</translation>
    </message>
    <message>
        <source>The update server could not be reached: %1</source>
        <translation>تعذّر الوصول إلى خادم التحديثات: %1</translation>
    </message>
    <message>
        <source>The release information names no secure download page.</source>
        <translation>لا تذكر معلومات الإصدار صفحة تنزيل آمنة.</translation>
    </message>
    <message>
        <source>The release information could not be read.</source>
        <translation>تعذّرت قراءة معلومات الإصدار.</translation>
    </message>
</context>
<context>
    <name>keystrel::CommandLine</name>
    <message>
        <source>Keystrel, a touch-typing trainer.</source>
        <translation>كيسترل، مدرّب على الكتابة باللمس.</translation>
    </message>
    <message>
        <source>name[:options]</source>
        <translation>الاسم[:الخيارات]</translation>
    </message>
    <message>
        <source>Qt&apos;s window system plugin (xcb, wayland, offscreen).</source>
        <translation>ملحق Qt لنظام النوافذ (xcb أو wayland أو offscreen).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>The folder of Qt&apos;s window system plugins.</source>
        <translation>مجلد ملحقات Qt لنظام النوافذ.</translation>
    </message>
    <message>
        <source>theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Qt&apos;s platform theme.</source>
        <translation>سمة المنصة في Qt.</translation>
    </message>
    <message>
        <source>plugin</source>
        <translation>الملحق</translation>
    </message>
    <message>
        <source>A further Qt plugin to load; may be given more than once.</source>
        <translation>ملحق Qt إضافي للتحميل؛ يمكن ذكره أكثر من مرة.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>The window&apos;s size and place, as in 1300x840+50+50.</source>
        <translation>حجم النافذة وموضعها، مثل 1300x840+50+50.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>الأيقونة</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>أيقونة النافذة.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>عنوان النافذة.</translation>
    </message>
    <message>
        <source>Lays the window out from right to left.</source>
        <translation>يرتّب النافذة من اليمين إلى اليسار.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>The desktop session to restore.</source>
        <translation>جلسة سطح المكتب المراد استعادتها.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Qt&apos;s style; Keystrel&apos;s views keep their own look.</source>
        <translation>نمط Qt؛ تحتفظ واجهات Keystrel بمظهرها الخاص.</translation>
    </message>
    <message>
        <source>port:1234[,block]</source>
        <translation>port:1234[,block]</translation>
    </message>
    <message>
        <source>Starts the QML debugger on the port.</source>
        <translation>يشغّل مصحّح QML على المنفذ.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>X11: the X display to open.</source>
        <translation>X11: شاشة X المراد فتحها.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>X11: the window&apos;s instance name.</source>
        <translation>X11: اسم مثيل النافذة.</translation>
    </message>
    <message>
        <source>X11: the same as --qwindowgeometry.</source>
        <translation>X11: مثل ‎--qwindowgeometry.</translation>
    </message>
    <message>
        <source>X11: the same as --qwindowtitle.</source>
        <translation>X11: مثل ‎--qwindowtitle.</translation>
    </message>
    <message>
        <source>X11: the same as --qwindowicon.</source>
        <translation>X11: مثل ‎--qwindowicon.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>X11: the visual to draw with.</source>
        <translation>X11: المرئي المستخدم للرسم.</translation>
    </message>
</context>
<context>
    <name>keystrel::KeystrelApp</name>
    <message>
        <source>Nothing is kept this time</source>
        <translation>لن يُحفظ شيء هذه المرة</translation>
    </message>
    <message>
        <source>Your own texts cannot be checked</source>
        <translation>لا يمكن التحقق من نصوصك الخاصة</translation>
    </message>
    <message>
        <source>Keystrel could not read its language rules: %1</source>
        <translation>تعذّر على Keystrel قراءة قواعد اللغة: %1</translation>
    </message>
    <message>
        <source>Keystrel could not restart</source>
        <translation>تعذّرت إعادة تشغيل Keystrel</translation>
    </message>
    <message>
        <source>Quit Keystrel and start it again to see the new language.</source>
        <translation>أغلق Keystrel ثم شغّله من جديد لترى اللغة الجديدة.</translation>
    </message>
    <message>
        <source>Your settings could not be read</source>
        <translation>تعذّرت قراءة إعداداتك</translation>
    </message>
    <message>
        <source>Keystrel kept the file as %1 and started with its usual settings. Your account is taken back from the keyring where it can be.</source>
        <translation>احتفظ Keystrel بالملف باسم %1 وبدأ بالإعدادات المعتادة. يُستعاد حسابك من سلسلة المفاتيح حيثما أمكن.</translation>
    </message>
    <message>
        <source>Keystrel could not open its database (%1), so what you type now is kept only until you quit.</source>
        <translation>تعذّر على Keystrel فتح قاعدة بياناته (%1)، لذا لا يُحفظ ما تكتبه الآن إلا حتى تغلق البرنامج.</translation>
    </message>
    <message>
        <source>Keystrel cannot save to %1: %2. Your earlier runs are safe in that file and shown as they were; what you type now is kept only until you quit.</source>
        <translation>لا يستطيع Keystrel الحفظ في %1: %2. جولاتك السابقة آمنة في ذلك الملف وتظهر كما كانت؛ أما ما تكتبه الآن فلا يُحفظ إلا حتى تغلق البرنامج.</translation>
    </message>
    <message>
        <source>Keystrel could not open %1: %2. The file is left as it is; what you type now is kept only until you quit.</source>
        <translation>تعذّر على Keystrel فتح %1: %2. يُترك الملف كما هو؛ أما ما تكتبه الآن فلا يُحفظ إلا حتى تغلق البرنامج.</translation>
    </message>
    <message>
        <source>Keystrel could not create %1: %2, so what you type now is kept only until you quit.</source>
        <translation>تعذّر على Keystrel إنشاء %1: %2، لذا لا يُحفظ ما تكتبه الآن إلا حتى تغلق البرنامج.</translation>
    </message>
    <message>
        <source>Your sign-in is kept until you quit</source>
        <translation>يبقى تسجيل دخولك حتى تغلق البرنامج</translation>
    </message>
    <message>
        <source>Keystrel has no data folder of its own that only you can open, so without a keyring it keeps your sign-in only until you quit.</source>
        <translation>ليس لدى Keystrel مجلد بيانات خاص به لا يفتحه أحد سواك، لذا دون حلقة مفاتيح لا يحتفظ بتسجيل دخولك إلا حتى تغلق البرنامج.</translation>
    </message>
    <message>
        <source>Your settings will not be kept</source>
        <translation>لن تُحفظ إعداداتك</translation>
    </message>
    <message>
        <source>Your unsaved runs are saved</source>
        <translation>حُفظت جولاتك غير المحفوظة</translation>
    </message>
    <message numerus="yes">
        <source>Keystrel stored %n runs that it could not save last time.</source>
        <translation>
            <numerusform>خزّن Keystrel %n جولة لم يتمكّن من حفظها في المرة السابقة.</numerusform>
            <numerusform>خزّن Keystrel جولة واحدة لم يتمكّن من حفظها في المرة السابقة.</numerusform>
            <numerusform>خزّن Keystrel جولتين لم يتمكّن من حفظهما في المرة السابقة.</numerusform>
            <numerusform>خزّن Keystrel %n جولات لم يتمكّن من حفظها في المرة السابقة.</numerusform>
            <numerusform>خزّن Keystrel %n جولة لم يتمكّن من حفظها في المرة السابقة.</numerusform>
            <numerusform>خزّن Keystrel %n جولة لم يتمكّن من حفظها في المرة السابقة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your unsaved runs are still kept</source>
        <translation>ما زالت جولاتك غير المحفوظة محفوظة جانبًا</translation>
    </message>
    <message>
        <source>Keystrel could not store the runs it kept last time (%1). They stay in %2 until a later start stores them.</source>
        <translation>لم يتمكّن Keystrel من تخزين الجولات التي احتفظ بها في المرة السابقة (%1). تبقى في %2 حتى يخزّنها تشغيل لاحق.</translation>
    </message>
    <message>
        <source>Keystrel cannot save to %1: %2. Your earlier runs are safe in that file, but too many to show without it; what you type now is kept only until you quit.</source>
        <translation>لا يستطيع Keystrel الحفظ في %1: %2. جولاتك السابقة في أمان في ذلك الملف، لكنها أكثر من أن تُعرض من دونه؛ ما تكتبه الآن يبقى فقط حتى تخرج.</translation>
    </message>
    <message>
        <source>Keystrel could not bring %1 up to this version: %2. The file is left as it was, with your earlier runs, and updated at a later start; what you type now is kept only until you quit.</source>
        <translation>لم يتمكّن Keystrel من تحديث %1 ليوافق هذا الإصدار: %2. يبقى الملف كما كان مع جولاتك السابقة، ويُحدَّث في تشغيل لاحق؛ ما تكتبه الآن يبقى فقط حتى تخرج.</translation>
    </message>
    <message>
        <source>Keystrel cannot write %1, so what you change in its settings lasts only until you quit.</source>
        <translation>لا يستطيع Keystrel الكتابة في %1، لذا فإن ما تغيّره في إعداداته يبقى فقط حتى تُنهي البرنامج.</translation>
    </message>
</context>
<context>
    <name>keystrel::ShortcutCatalogue</name>
    <message>
        <source>New Text</source>
        <translation>نص جديد</translation>
    </message>
    <message>
        <source>Repeat Text</source>
        <translation>إعادة النص</translation>
    </message>
    <message>
        <source>Switch Practice / Ranked</source>
        <translation>التبديل بين التدريب والمنافسة</translation>
    </message>
    <message>
        <source>Previous Album Text</source>
        <translation>نص الألبوم السابق</translation>
    </message>
    <message>
        <source>Next Album Text</source>
        <translation>نص الألبوم التالي</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>بدء التدريب</translation>
    </message>
    <message>
        <source>New Custom Text</source>
        <translation>نص مخصص جديد</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>تدريب</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>الشاشات</translation>
    </message>
    <message>
        <source>App</source>
        <translation>التطبيق</translation>
    </message>
</context>
<context>
    <name>keystrel::UiKit</name>
    <message>
        <source>Ctrl</source>
        <comment>the Control key, as keyboards and menus name it</comment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <comment>the Shift key, as keyboards and menus name it</comment>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Alt</source>
        <comment>the Alt key, as keyboards and menus name it</comment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Super</source>
        <comment>the Super (logo) key, as keyboards and menus name it</comment>
        <translation>Super</translation>
    </message>
</context>
</TS>
