<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BoardHeader</name>
    <message>
        <source>The leaderboard needs a connection to Keystrel</source>
        <translation>تحتاج لوحة الصدارة إلى اتصال بـ Keystrel</translation>
    </message>
    <message>
        <source>Your account will connect when the server can be reached.</source>
        <translation>سيتصل حسابك عندما يصبح الخادم متاحًا.</translation>
    </message>
    <message>
        <source>The leaderboard could not be loaded</source>
        <translation>تعذّر تحميل لوحة الصدارة</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>أعد المحاولة</translation>
    </message>
    <message>
        <source>Your Ranking</source>
        <translation>ترتيبك</translation>
    </message>
    <message>
        <source>You haven&apos;t done any session for the selected time period.</source>
        <translation>لم تُجرِ أي جلسة في الفترة الزمنية المحددة.</translation>
    </message>
    <message>
        <source>All Rankings</source>
        <translation>كل الترتيب</translation>
    </message>
    <message>
        <source>No one has raced in this period yet.</source>
        <translation>لم يتسابق أحد في هذه الفترة بعد.</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline</source>
        <translation>تعمل هذه النسخة من Keystrel دون اتصال</translation>
    </message>
    <message>
        <source>The leaderboard needs an account on a Keystrel service, which this copy is not set up to reach.</source>
        <translation>تحتاج لوحة الصدارة إلى حساب على خدمة Keystrel، وهذه النسخة غير مُعدّة للوصول إلى أي خدمة.</translation>
    </message>
</context>
<context>
    <name>LeaderboardFilterBar</name>
    <message>
        <source>Period</source>
        <translation>الفترة</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>اللوحة</translation>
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
        <source>Region</source>
        <translation>المنطقة</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>عالمي</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>البلد</translation>
    </message>
</context>
<context>
    <name>LeaderboardItemCard</name>
    <message>
        <source>Rank %1, %2, %3 WPM</source>
        <translation>المرتبة %1، %2، %3 كلمة/دقيقة</translation>
    </message>
    <message>
        <source>Shows their profile</source>
        <translation>يعرض ملفه الشخصي</translation>
    </message>
</context>
<context>
    <name>LeaderboardPodiumCard</name>
    <message>
        <source>Place %1, %2, %3 WPM</source>
        <translation>المركز %1، %2، %3 كلمة/دقيقة</translation>
    </message>
    <message>
        <source>Shows their profile</source>
        <translation>يعرض ملفه الشخصي</translation>
    </message>
</context>
<context>
    <name>LeaderboardRow</name>
    <message>
        <source>N/A</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>LeaderboardSkeleton</name>
    <message>
        <source>Loading the leaderboard</source>
        <translation>جارٍ تحميل لوحة الصدارة</translation>
    </message>
</context>
<context>
    <name>LeaderboardView</name>
    <message>
        <source>Leaderboard</source>
        <translation>لوحة الصدارة</translation>
    </message>
    <message>
        <source>Customize Card</source>
        <translation>تخصيص البطاقة</translation>
    </message>
    <message>
        <source>Customize your leaderboard card</source>
        <translation>خصّص بطاقتك في لوحة الصدارة</translation>
    </message>
    <message>
        <source>View on %1</source>
        <translation>عرض على %1</translation>
    </message>
    <message>
        <source>View the leaderboard on %1</source>
        <translation>عرض لوحة الصدارة على %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Refresh the leaderboard</source>
        <translation>تحديث لوحة الصدارة</translation>
    </message>
</context>
<context>
    <name>RacerRow</name>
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
</context>
<context>
    <name>SpeedLabel</name>
    <message>
        <source>WPM</source>
        <translation>ك/د</translation>
    </message>
</context>
<context>
    <name>UserProfileCard</name>
    <message>
        <source>Joined</source>
        <translation>انضم</translation>
    </message>
    <message>
        <source>Ranked Sessions</source>
        <translation>الجلسات المصنّفة</translation>
    </message>
    <message>
        <source>Practice Sessions</source>
        <translation>جلسات التدريب</translation>
    </message>
    <message>
        <source>Total Sessions</source>
        <translation>مجموع الجلسات</translation>
    </message>
    <message>
        <source>Best Ranked WPM</source>
        <translation>أفضل سرعة مصنّفة</translation>
    </message>
    <message>
        <source>Best Practice WPM</source>
        <translation>أفضل سرعة تدريب</translation>
    </message>
    <message>
        <source>Words Typed</source>
        <translation>الكلمات المكتوبة</translation>
    </message>
    <message>
        <source>User disabled public view</source>
        <translation>عطّل المستخدم العرض العام</translation>
    </message>
</context>
<context>
    <name>keystrel::LeaderboardModel</name>
    <message>
        <source>Something went wrong while loading the racers. Please try again.</source>
        <translation>حدث خطأ أثناء تحميل المشاركين. يُرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
</TS>
