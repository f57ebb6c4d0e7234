<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Home</name>
    <message>
        <source>Steady Start!</source>
        <translation>بداية ثابتة!</translation>
    </message>
    <message>
        <source>Gaining Momentum!</source>
        <translation>تكتسب الزخم!</translation>
    </message>
    <message>
        <source>Great Pace!</source>
        <translation>وتيرة رائعة!</translation>
    </message>
    <message>
        <source>Fantastic Speed!</source>
        <translation>سرعة رائعة!</translation>
    </message>
    <message>
        <source>Impressive Speed!</source>
        <translation>سرعة مبهرة!</translation>
    </message>
    <message>
        <source>Blazing Fast!</source>
        <translation>سريع جدًا!</translation>
    </message>
    <message>
        <source>Lightning Speed!</source>
        <translation>بسرعة البرق!</translation>
    </message>
    <message>
        <source>Continue your last album run</source>
        <translation>تابع آخر ألبوم تدربت عليه</translation>
    </message>
    <message>
        <source>See My Albums</source>
        <translation>عرض ألبوماتي</translation>
    </message>
    <message>
        <source>New to Typing? Learn Step by Step</source>
        <translation>جديد في الكتابة؟ تعلّم خطوة بخطوة</translation>
    </message>
    <message>
        <source>See Albums Store</source>
        <translation>عرض متجر الألبومات</translation>
    </message>
    <message numerus="yes">
        <source>%lld of %lld texts passed</source>
        <translation>
            <numerusform>%lld من %lld نص منجز</numerusform>
            <numerusform>%lld من %lld نص منجز</numerusform>
            <numerusform>%lld من %lld نصين منجزة</numerusform>
            <numerusform>%lld من %lld نصوص منجزة</numerusform>
            <numerusform>%lld من %lld نصًا منجزة</numerusform>
            <numerusform>%lld من %lld نص منجزة</numerusform>
        </translation>
    </message>
    <message>
        <source>Use all 10 fingers and never look at the keyboard, even at 1 WPM.</source>
        <translation>استخدم أصابعك العشرة ولا تنظر إلى لوحة المفاتيح أبدًا، حتى بسرعة كلمة واحدة في الدقيقة.</translation>
    </message>
    <message>
        <source>Mastering 10-finger typing takes patience. Being slow at first is normal.</source>
        <translation>إتقان الكتابة بالأصابع العشرة يحتاج إلى صبر. البطء في البداية أمر طبيعي.</translation>
    </message>
    <message>
        <source>Use training session settings to customize difficulty and focus on weak areas.</source>
        <translation>استخدم إعدادات جلسة التدريب لضبط الصعوبة والتركيز على نقاط الضعف.</translation>
    </message>
    <message>
        <source>&apos;Create Your Text&apos; is perfect for practicing study material or custom texts.</source>
        <translation>«أنشئ نصك» مثالي للتدرب على مواد الدراسة أو النصوص الخاصة.</translation>
    </message>
    <message>
        <source>Track your speed over time to see real progress and motivation.</source>
        <translation>تابع سرعتك مع الوقت لترى تقدّمًا حقيقيًا وتبقى متحفزًا.</translation>
    </message>
    <message>
        <source>Review your session stats carefully to identify weaknesses and improve faster.</source>
        <translation>راجع إحصاءات جلساتك بعناية لتكتشف نقاط ضعفك وتتحسن أسرع.</translation>
    </message>
    <message>
        <source>Struggling with a word? Focus on it using &apos;Repeat Single Word&apos; mode.</source>
        <translation>تواجه صعوبة مع كلمة؟ ركّز عليها باستخدام وضع «تكرار كلمة واحدة».</translation>
    </message>
    <message>
        <source>At first, you can turn on &apos;Ignore Special Characters&apos; and &apos;Ignore Casing&apos; to focus solely on learning the letters.</source>
        <translation>في البداية يمكنك تفعيل «تجاهل الرموز الخاصة» و«تجاهل حالة الأحرف» لتركّز على تعلّم الحروف فقط.</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>صباح الخير</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>مساء الخير</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>طاب مساؤك</translation>
    </message>
    <message>
        <source>Start with a practice run, or write a text of your own to type.</source>
        <translation>ابدأ بجولة تدريب، أو اكتب نصًا خاصًا بك لتكتبه.</translation>
    </message>
    <message>
        <source>You last practiced yesterday. Keep the momentum going!</source>
        <translation>آخر تدريب لك كان أمس. حافظ على الزخم!</translation>
    </message>
    <message numerus="yes">
        <source>You last practiced %lld days ago.</source>
        <translation>
            <numerusform>آخر تدريب لك كان قبل %lld يوم.</numerusform>
            <numerusform>آخر تدريب لك كان قبل يوم واحد.</numerusform>
            <numerusform>آخر تدريب لك كان قبل يومين.</numerusform>
            <numerusform>آخر تدريب لك كان قبل %lld أيام.</numerusform>
            <numerusform>آخر تدريب لك كان قبل %lld يومًا.</numerusform>
            <numerusform>آخر تدريب لك كان قبل %lld يوم.</numerusform>
        </translation>
    </message>
    <message>
        <source>You practiced today. Keep it going!</source>
        <translation>لقد تدربت اليوم. واصل!</translation>
    </message>
    <message>
        <source>Very short</source>
        <translation>قصير جدًا</translation>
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
    <message>
        <source>Very long</source>
        <translation>طويل جدًا</translation>
    </message>
    <message>
        <source>Random text, no guides · Climb the global leaderboard</source>
        <translation>نص عشوائي بلا إرشادات · اصعد في لوحة الصدارة العالمية</translation>
    </message>
    <message>
        <source>Start Race</source>
        <translation>ابدأ السباق</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Sign in again to compete in ranked races</source>
        <translation>سجّل الدخول مجددًا للمنافسة في السباقات المصنفة</translation>
    </message>
    <message>
        <source>Connect to the internet to join ranked races</source>
        <translation>اتصل بالإنترنت للانضمام إلى السباقات المصنفة</translation>
    </message>
    <message>
        <source>Starting Lights</source>
        <translation>أضواء الانطلاق</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>تصحيح إلزامي</translation>
    </message>
    <message>
        <source>Ignore Casing</source>
        <translation>تجاهل حالة الأحرف</translation>
    </message>
    <message>
        <source>No Symbols</source>
        <translation>بلا رموز</translation>
    </message>
    <message>
        <source>Pick any text and practice at your own pace</source>
        <translation>اختر أي نص وتدرّب على وتيرتك</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>صعب</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>سهل</translation>
    </message>
    <message numerus="yes">
        <source>%lld texts</source>
        <translation>
            <numerusform>لا نصوص</numerusform>
            <numerusform>نص واحد</numerusform>
            <numerusform>نصان</numerusform>
            <numerusform>%lld نصوص</numerusform>
            <numerusform>%lld نصًا</numerusform>
            <numerusform>%lld نص</numerusform>
        </translation>
    </message>
    <message>
        <source>No practices in the last year</source>
        <translation>لا تدريبات في العام الماضي</translation>
    </message>
    <message>
        <source>1 practice in the last year</source>
        <translation>تدريب واحد في العام الماضي</translation>
    </message>
    <message numerus="yes">
        <source>%@ practices in the last year</source>
        <translation>
            <numerusform>%@ تدريب في العام الماضي</numerusform>
            <numerusform>%@ تدريب في العام الماضي</numerusform>
            <numerusform>%@ تدريبان في العام الماضي</numerusform>
            <numerusform>%@ تدريبات في العام الماضي</numerusform>
            <numerusform>%@ تدريبًا في العام الماضي</numerusform>
            <numerusform>%@ تدريب في العام الماضي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, on %lld day</source>
        <translation>
            <numerusform>%@، في %lld يوم</numerusform>
            <numerusform>%@، في يوم واحد</numerusform>
            <numerusform>%@، في يومين</numerusform>
            <numerusform>%@، في %lld أيام</numerusform>
            <numerusform>%@، في %lld يومًا</numerusform>
            <numerusform>%@، في %lld يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, on %lld days</source>
        <translation>
            <numerusform>%@، في %lld يوم</numerusform>
            <numerusform>%@، في يوم واحد</numerusform>
            <numerusform>%@، في يومين</numerusform>
            <numerusform>%@، في %lld أيام</numerusform>
            <numerusform>%@، في %lld يومًا</numerusform>
            <numerusform>%@، في %lld يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>1 practice</source>
        <translation>تدريب واحد</translation>
    </message>
    <message numerus="yes">
        <source>%@ practices</source>
        <translation>
            <numerusform>%@ تدريب</numerusform>
            <numerusform>%@ تدريب</numerusform>
            <numerusform>%@ تدريبان</numerusform>
            <numerusform>%@ تدريبات</numerusform>
            <numerusform>%@ تدريبًا</numerusform>
            <numerusform>%@ تدريب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld+ practices</source>
        <translation>
            <numerusform>%lld+ تدريب</numerusform>
            <numerusform>%lld+ تدريب</numerusform>
            <numerusform>%lld+ تدريب</numerusform>
            <numerusform>%lld+ تدريبات</numerusform>
            <numerusform>%lld+ تدريبًا</numerusform>
            <numerusform>%lld+ تدريب</numerusform>
        </translation>
    </message>
    <message>
        <source>More than 10 practices</source>
        <translation>أكثر من ١٠ تدريبات</translation>
    </message>
    <message>
        <source>Week %lld</source>
        <translation>الأسبوع %lld</translation>
    </message>
    <message>
        <source>10 Runs</source>
        <translation>١٠ جولات</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>أسبوع</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>٤ أسابيع</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>سنة</translation>
    </message>
    <message>
        <source>Finish a practice run to see your speed here.</source>
        <translation>أنهِ جولة تدريب لترى سرعتك هنا.</translation>
    </message>
    <message>
        <source>No practice runs in the last 7 days.</source>
        <translation>لا جولات تدريب في آخر ٧ أيام.</translation>
    </message>
    <message>
        <source>No practice runs in the last 4 weeks.</source>
        <translation>لا جولات تدريب في آخر ٤ أسابيع.</translation>
    </message>
    <message>
        <source>No practice runs in the last year.</source>
        <translation>لا جولات تدريب في العام الماضي.</translation>
    </message>
    <message numerus="yes">
        <source>%lld WPM</source>
        <translation>
            <numerusform>%lld ك/د</numerusform>
            <numerusform>%lld ك/د</numerusform>
            <numerusform>%lld ك/د</numerusform>
            <numerusform>%lld ك/د</numerusform>
            <numerusform>%lld ك/د</numerusform>
            <numerusform>%lld ك/د</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>جولة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%lld runs, on average</source>
        <translation>
            <numerusform>%lld جولة، في المتوسط</numerusform>
            <numerusform>جولة واحدة، في المتوسط</numerusform>
            <numerusform>جولتان، في المتوسط</numerusform>
            <numerusform>%lld جولات، في المتوسط</numerusform>
            <numerusform>%lld جولة، في المتوسط</numerusform>
            <numerusform>%lld جولة، في المتوسط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld WPM to the next level</source>
        <translation>
            <numerusform>%lld ك/د للمستوى التالي</numerusform>
            <numerusform>%lld ك/د للمستوى التالي</numerusform>
            <numerusform>%lld ك/د للمستوى التالي</numerusform>
            <numerusform>%lld ك/د للمستوى التالي</numerusform>
            <numerusform>%lld ك/د للمستوى التالي</numerusform>
            <numerusform>%lld ك/د للمستوى التالي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld WPM to %@</source>
        <translation>
            <numerusform>%lld ك/د حتى %@</numerusform>
            <numerusform>%lld ك/د حتى %@</numerusform>
            <numerusform>%lld ك/د حتى %@</numerusform>
            <numerusform>%lld ك/د حتى %@</numerusform>
            <numerusform>%lld ك/د حتى %@</numerusform>
            <numerusform>%lld ك/د حتى %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Top speed tier reached</source>
        <translation>بلغت أعلى مستوى للسرعة</translation>
    </message>
    <message>
        <source>Best %@ WPM</source>
        <translation>الأفضل %@ ك/د</translation>
    </message>
    <message>
        <source>Rank %lld, %@, %lld WPM</source>
        <translation>المرتبة %lld، %@، %lld ك/د</translation>
    </message>
    <message>
        <source>Practice “%@”</source>
        <translation>تدرّب على «%@»</translation>
    </message>
    <message>
        <source>Practice %@</source>
        <translation>تدرّب على %@</translation>
    </message>
    <message>
        <source>1–2 practices</source>
        <translation>١–٢ تدريب</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server — ranked races are back once it answers</source>
        <translation>تعذّر الوصول إلى الخادم — ستعود السباقات المصنّفة حين يستجيب</translation>
    </message>
    <message>
        <source>Ranked races need a Keystrel service, which this copy is not set up to reach</source>
        <translation>تحتاج السباقات المصنّفة إلى خدمة Keystrel، وهذه النسخة غير مُعدّة للوصول إليها</translation>
    </message>
</context>
<context>
    <name>HomeAlbumSpotlightCard</name>
    <message>
        <source>New to Typing? Learn Step by Step</source>
        <translation>جديد في الكتابة؟ تعلّم خطوة بخطوة</translation>
    </message>
    <message>
        <source>Continue your last album run</source>
        <translation>تابع آخر ألبوم تدربت عليه</translation>
    </message>
    <message>
        <source>See My Albums</source>
        <translation>عرض ألبوماتي</translation>
    </message>
    <message>
        <source>See Albums Store</source>
        <translation>عرض متجر الألبومات</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>فتح %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Album progress</source>
        <translation>التقدم في الألبوم</translation>
    </message>
    <message>
        <source>Discover New Albums</source>
        <translation>اكتشف ألبومات جديدة</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Start a structured album to build speed and accuracy lesson by lesson.</source>
        <translation>ابدأ ألبومًا منظّمًا لتبني السرعة والدقة درسًا بعد درس.</translation>
    </message>
    <message>
        <source>No ongoing albums</source>
        <translation>لا ألبومات جارية</translation>
    </message>
    <message>
        <source>Pick an album from the store and learn step by step.</source>
        <translation>اختر ألبومًا من المتجر وتعلّم خطوة بخطوة.</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>ابدأ من البداية</translation>
    </message>
    <message>
        <source>Discover Albums</source>
        <translation>اكتشف الألبومات</translation>
    </message>
</context>
<context>
    <name>HomeCoachTipBar</name>
    <message>
        <source>Tip</source>
        <translation>نصيحة</translation>
    </message>
    <message>
        <source>Next tip</source>
        <translation>النصيحة التالية</translation>
    </message>
</context>
<context>
    <name>HomeIdentityHeader</name>
    <message>
        <source>Change Avatar</source>
        <translation>تغيير الصورة الرمزية</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>ضيف</translation>
    </message>
    <message>
        <source>Your progress will be saved locally. Create a new account to keep your data in sync and access more features.</source>
        <translation>سيُحفظ تقدّمك على هذا الجهاز. أنشئ حسابًا لمزامنة بياناتك والوصول إلى مزايا أكثر.</translation>
    </message>
    <message>
        <source>You&apos;re a guest. Create an account to keep your data forever.</source>
        <translation>أنت ضيف. أنشئ حسابًا لتحتفظ ببياناتك دائمًا.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>الصورة الرمزية</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>الإنجازات</translation>
    </message>
    <message>
        <source>My Achievements</source>
        <translation>إنجازاتي</translation>
    </message>
    <message>
        <source>Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.</source>
        <translation>تسجيل الدخول غير مُعدّ في هذه النسخة من Keystrel. تبقى جولاتك محفوظة على هذا الحاسوب.</translation>
    </message>
</context>
<context>
    <name>HomeLaunchpadCard</name>
    <message>
        <source>Local practice</source>
        <translation>تدريب محلي</translation>
    </message>
    <message>
        <source>Training Session</source>
        <translation>جلسة تدريب</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>بدء التدريب</translation>
    </message>
    <message>
        <source>Training session settings</source>
        <translation>إعدادات جلسة التدريب</translation>
    </message>
    <message>
        <source>Competitive</source>
        <translation>تنافسي</translation>
    </message>
    <message>
        <source>Ranked Session</source>
        <translation>جلسة مصنفة</translation>
    </message>
</context>
<context>
    <name>HomeSpeedCockpitCard</name>
    <message>
        <source>%1 WPM</source>
        <translation>%1 ك/د</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>ك/د</translation>
    </message>
    <message>
        <source>Your pace · %1</source>
        <translation>وتيرتك · %1</translation>
    </message>
    <message>
        <source>Pure Speed</source>
        <translation>سرعة خالصة</translation>
    </message>
    <message>
        <source>Practice typing without any assistant and climb the leaderboard</source>
        <translation>تدرّب على الكتابة بلا أي مساعدة واصعد في لوحة الصدارة</translation>
    </message>
    <message>
        <source>Training Speed</source>
        <translation>سرعة التدريب</translation>
    </message>
    <message>
        <source>Your average over the last 10 practice runs in %1</source>
        <translation>متوسطك في آخر ١٠ جولات تدريب باللغة %1</translation>
    </message>
    <message>
        <source>Speed tier progress</source>
        <translation>التقدم في مستوى السرعة</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>مصنّفة</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>تدريب</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Beta Version</source>
        <translation>نسخة تجريبية</translation>
    </message>
    <message>
        <source>You&apos;re using a beta version of Keystrel. Bugs, rough edges, and unexpected issues may be present.</source>
        <translation>أنت تستخدم نسخة تجريبية من Keystrel. قد تظهر أخطاء وعيوب ومشكلات غير متوقعة.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>ضيف</translation>
    </message>
    <message>
        <source>Some of your stats could not be loaded</source>
        <translation>تعذّر تحميل بعض إحصاءاتك</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Your figures count runs that are not saved</source>
        <translation>تحسب أرقامك جولات غير محفوظة</translation>
    </message>
    <message>
        <source>Keystrel could not open its database, so the runs of this session are kept only until you quit.</source>
        <translation>تعذّر على Keystrel فتح قاعدة بياناته، لذا لا تُحفظ جولات هذه المرة إلا حتى تغلق البرنامج.</translation>
    </message>
</context>
<context>
    <name>LatestTopSessionsCard</name>
    <message>
        <source>WPM</source>
        <translation>ك/د</translation>
    </message>
    <message>
        <source>Latest Top Sessions</source>
        <translation>أحدث أفضل الجلسات</translation>
    </message>
    <message>
        <source>Ranked races in %1</source>
        <translation>سباقات مصنفة باللغة %1</translation>
    </message>
    <message>
        <source>Full Board</source>
        <translation>اللوحة كاملة</translation>
    </message>
    <message>
        <source>Network required</source>
        <translation>يلزم اتصال بالشبكة</translation>
    </message>
    <message>
        <source>Connect to the internet to see the latest top sessions.</source>
        <translation>اتصل بالإنترنت لترى أحدث أفضل الجلسات.</translation>
    </message>
    <message>
        <source>The top sessions could not be loaded</source>
        <translation>تعذّر تحميل أفضل الجلسات</translation>
    </message>
    <message>
        <source>They load again the next time this page opens.</source>
        <translation>ستُحمَّل مجددًا عند فتح هذه الصفحة في المرة القادمة.</translation>
    </message>
    <message>
        <source>No top sessions yet</source>
        <translation>لا توجد أفضل جلسات بعد</translation>
    </message>
    <message>
        <source>Complete a ranked session in %1 to appear here.</source>
        <translation>أكمل جلسة مصنفة باللغة %1 لتظهر هنا.</translation>
    </message>
    <message>
        <source>Loading latest top sessions</source>
        <translation>جارٍ تحميل أحدث أفضل الجلسات</translation>
    </message>
    <message>
        <source>Works offline</source>
        <translation>يعمل دون اتصال</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>تعذّر الوصول إلى الخادم</translation>
    </message>
    <message>
        <source>The top sessions need a Keystrel service, which this copy is not set up to reach.</source>
        <translation>تحتاج أفضل الجلسات إلى خدمة Keystrel، وهذه النسخة غير مُعدّة للوصول إليها.</translation>
    </message>
    <message>
        <source>The latest top sessions show once the server answers again.</source>
        <translation>تظهر أحدث أفضل الجلسات حين يستجيب الخادم من جديد.</translation>
    </message>
</context>
<context>
    <name>NewestAlbumsSection</name>
    <message>
        <source>Newest Albums</source>
        <translation>أحدث الألبومات</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>Loading newest albums</source>
        <translation>جارٍ تحميل أحدث الألبومات</translation>
    </message>
</context>
<context>
    <name>PracticeCalendarCard</name>
    <message>
        <source>Less</source>
        <translation>أقل</translation>
    </message>
    <message>
        <source>1–2 practices</source>
        <translation>١–٢ تدريب</translation>
    </message>
    <message>
        <source>%1+ practices</source>
        <translation>%1+ تدريبات</translation>
    </message>
    <message>
        <source>More than 10 practices</source>
        <translation>أكثر من ١٠ تدريبات</translation>
    </message>
    <message>
        <source>More</source>
        <translation>أكثر</translation>
    </message>
    <message>
        <source>Loading practice calendar</source>
        <translation>جارٍ تحميل تقويم التدريب</translation>
    </message>
    <message>
        <source>Practice calendar</source>
        <translation>تقويم التدريب</translation>
    </message>
</context>
<context>
    <name>SpeedChartCard</name>
    <message>
        <source>Speed over time</source>
        <translation>السرعة عبر الزمن</translation>
    </message>
    <message>
        <source>Practice runs in %1</source>
        <translation>جولات التدريب باللغة %1</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>No speed to show yet</source>
        <translation>لا توجد سرعة لعرضها بعد</translation>
    </message>
</context>
<context>
    <name>SpeedPlot</name>
    <message>
        <source>Speed over time</source>
        <translation>السرعة عبر الزمن</translation>
    </message>
</context>
</TS>
