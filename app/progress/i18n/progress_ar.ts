<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>DayRing</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 من %3</translation>
    </message>
</context>
<context>
    <name>DelayDonutCard</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 م.ث</translation>
    </message>
    <message>
        <source>Double characters</source>
        <translation>أزواج الأحرف</translation>
    </message>
    <message>
        <source>Slowest characters</source>
        <translation>أبطأ الأحرف</translation>
    </message>
    <message>
        <source>Shows which letter pairs slow you down most. Each slice is the average time you take to move from the first letter to the second, so a bigger slice means a slower pair.</source>
        <translation>يعرض أزواج الحروف التي تبطئك أكثر. كل شريحة هي متوسط الوقت للانتقال من الحرف الأول إلى الثاني، فالشريحة الأكبر تعني زوجًا أبطأ.</translation>
    </message>
    <message>
        <source>Shows which characters slow you down most. Each slice is the average time you take to press that key, so a bigger slice means a slower character.</source>
        <translation>يعرض الأحرف التي تبطئك أكثر. كل شريحة هي متوسط الوقت لضغط ذلك المفتاح، فالشريحة الأكبر تعني حرفًا أبطأ.</translation>
    </message>
    <message>
        <source>%1 is dropping your speed the most at %2 ms per pair.</source>
        <translation>%1 هو الأكثر إبطاءً لسرعتك بمعدل %2 م.ث لكل زوج.</translation>
    </message>
    <message>
        <source>%1 is dropping your speed the most at %2 ms per keystroke.</source>
        <translation>%1 هو الأكثر إبطاءً لسرعتك بمعدل %2 م.ث لكل ضغطة.</translation>
    </message>
    <message>
        <source>Complete practice sessions to see your slowest character pairs</source>
        <translation>أكمل جلسات تدريب لترى أبطأ أزواج الأحرف لديك</translation>
    </message>
    <message>
        <source>Complete practice sessions to see your slowest characters</source>
        <translation>أكمل جلسات تدريب لترى أبطأ الأحرف لديك</translation>
    </message>
</context>
<context>
    <name>HandBalanceCard</name>
    <message>
        <source>Hand balance</source>
        <translation>توازن اليدين</translation>
    </message>
    <message>
        <source>Shows how your typing speed splits between hands. Each hand fills to its share of words per minute, so a fuller hand types faster.</source>
        <translation>يعرض كيف تتوزع سرعة كتابتك بين اليدين. تمتلئ كل يد بحصتها من الكلمات في الدقيقة، فاليد الأكثر امتلاءً أسرع.</translation>
    </message>
    <message>
        <source>Your hands are balanced.</source>
        <translation>يداك متوازنتان.</translation>
    </message>
    <message>
        <source>Your %1 hand is %2 WPM faster than your %3 hand.</source>
        <translation>يدك %1 أسرع بمقدار %2 ك/د من يدك %3.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>اليسرى</translation>
    </message>
    <message>
        <source>right</source>
        <translation>اليمنى</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>اليسرى</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>اليمنى</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 ك/د</translation>
    </message>
</context>
<context>
    <name>KeyboardRowsCard</name>
    <message>
        <source>Keyboard row speed</source>
        <translation>السرعة حسب صف لوحة المفاتيح</translation>
    </message>
    <message>
        <source>How fast you type on each keyboard row. Row color ranks fastest (green) to slowest (red). Key shading shows which individual keys slow you down within that row.</source>
        <translation>مدى سرعتك في كل صف من لوحة المفاتيح. يرتّب اللون الصفوف من الأسرع (أخضر) إلى الأبطأ (أحمر)، ويُظهر تظليل المفاتيح أيها يبطئك داخل الصف.</translation>
    </message>
    <message>
        <source>%1 is your fastest row at %2 WPM</source>
        <translation>%1 هو أسرع صفوفك بسرعة %2 ك/د</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 ك/د</translation>
    </message>
</context>
<context>
    <name>PageButtons</name>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>ProgressModel</name>
    <message>
        <source>Number row</source>
        <translation>صف الأرقام</translation>
    </message>
    <message>
        <source>Top row</source>
        <translation>الصف العلوي</translation>
    </message>
    <message>
        <source>Home row</source>
        <translation>الصف الأساسي</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <translation>الصف السفلي</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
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
        <source>Keep practicing to see how much speed each hour of practice gives you.</source>
        <translation>واصل التدرب لترى كم تضيف إليك كل ساعة تدريب من السرعة.</translation>
    </message>
    <message>
        <source>Your speed has been dropping about %@ WPM per hour of practice. Keep practicing to turn it around.</source>
        <translation>تنخفض سرعتك بنحو %@ ك/د لكل ساعة تدريب. واصل التدرب لتعكس ذلك.</translation>
    </message>
    <message>
        <source>You gain about %@ WPM per hour of practice. %lld more hours could add about %lld WPM.</source>
        <translation>تكسب نحو %@ ك/د لكل ساعة تدريب. قد تضيف %lld ساعات أخرى نحو %lld ك/د.</translation>
    </message>
    <message>
        <source>Complete %lld tests so we can analyze your progress. Done so far: %lld</source>
        <translation>أكمل %lld اختبارات لنتمكن من تحليل تقدّمك. أنجزت حتى الآن: %lld</translation>
    </message>
    <message>
        <source>Complete %lld tests for the full picture. Done so far: %lld</source>
        <translation>أكمل %lld اختبارًا لترى الصورة كاملة. أنجزت حتى الآن: %lld</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>٠ د</translation>
    </message>
    <message>
        <source>~1m</source>
        <translation>~١ د</translation>
    </message>
    <message>
        <source>%lldm</source>
        <translation>%lld د</translation>
    </message>
    <message>
        <source>%lldh %lldm</source>
        <translation>%lld س %lld د</translation>
    </message>
    <message>
        <source>%lldm %llds</source>
        <translation>%lld د %lld ث</translation>
    </message>
    <message>
        <source>%llds</source>
        <translation>%lld ث</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>ص</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>م</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>In-depth insights into your typing performance.</source>
        <translation>رؤى معمّقة حول أدائك في الكتابة.</translation>
    </message>
    <message>
        <source>Some of your progress could not be loaded</source>
        <translation>تعذّر تحميل جزء من تقدّمك</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>ProgressWords</name>
    <message>
        <source>No tests yet</source>
        <translation>لا اختبارات بعد</translation>
    </message>
    <message>
        <source>1 test</source>
        <translation>اختبار واحد</translation>
    </message>
    <message numerus="yes">
        <source>%n tests</source>
        <translation>
            <numerusform>لا اختبارات</numerusform>
            <numerusform>اختبار واحد</numerusform>
            <numerusform>اختباران</numerusform>
            <numerusform>%Ln اختبارات</numerusform>
            <numerusform>%Ln اختبارًا</numerusform>
            <numerusform>%Ln اختبار</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RaceDetails</name>
    <message>
        <source>Speed CPM</source>
        <translation>السرعة ح/د</translation>
    </message>
    <message>
        <source>Speed in Characters Per Minute</source>
        <translation>السرعة بالأحرف في الدقيقة</translation>
    </message>
    <message>
        <source>Speed WPM</source>
        <translation>السرعة ك/د</translation>
    </message>
    <message>
        <source>Speed in Words Per Minute</source>
        <translation>السرعة بالكلمات في الدقيقة</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>أعلى سرعة</translation>
    </message>
    <message>
        <source>Top Speed in WPM</source>
        <translation>أعلى سرعة بالكلمات في الدقيقة</translation>
    </message>
    <message>
        <source>Min Speed</source>
        <translation>أدنى سرعة</translation>
    </message>
    <message>
        <source>Min Speed in WPM</source>
        <translation>أدنى سرعة بالكلمات في الدقيقة</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>الوقت الكلي</translation>
    </message>
    <message>
        <source>Total time of the race</source>
        <translation>الوقت الكلي للسباق</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Accuracy in Percentage</source>
        <translation>الدقة بالنسبة المئوية</translation>
    </message>
</context>
<context>
    <name>RaceHistoryCard</name>
    <message>
        <source>Race History</source>
        <translation>سجل السباقات</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>السباقات</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
    <message>
        <source>Export your tests as CSV</source>
        <translation>صدّر اختباراتك بصيغة CSV</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>عرض المزيد</translation>
    </message>
    <message>
        <source>No races yet.</source>
        <translation>لا سباقات بعد.</translation>
    </message>
</context>
<context>
    <name>RaceHistorySaveDialog</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Race History</source>
        <translation>تصدير سجل السباقات</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Replacing it overwrites what it holds.</source>
        <translation>يؤدي استبداله إلى الكتابة فوق محتواه.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
</context>
<context>
    <name>RaceRow</name>
    <message>
        <source>Best run</source>
        <translation>أفضل جولة</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>الجولة</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>تدريب</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>مصنّفة</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 ك/د</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>غير محفوظة</translation>
    </message>
    <message>
        <source>Kept only until you quit: Keystrel could not open its database.</source>
        <translation>محفوظة فقط حتى تغلق البرنامج: تعذّر على Keystrel فتح قاعدة بياناته.</translation>
    </message>
</context>
<context>
    <name>RacesList</name>
    <message>
        <source>Races</source>
        <translation>السباقات</translation>
    </message>
    <message>
        <source>No previous attempts for this text</source>
        <translation>لا محاولات سابقة لهذا النص</translation>
    </message>
</context>
<context>
    <name>SpeedDropWordsCard</name>
    <message>
        <source>Words that slow you down</source>
        <translation>كلمات تبطئك</translation>
    </message>
    <message>
        <source>Shows the words where you lose the most speed. Each bar is how many WPM that word costs you on average, so a taller bar means a bigger speed drop.</source>
        <translation>يعرض الكلمات التي تفقد فيها أكبر قدر من السرعة. كل عمود هو ما تكلّفك الكلمة في المتوسط بالكلمات في الدقيقة، فالعمود الأطول يعني هبوطًا أكبر.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is dropping your speed the most at %2 WPM.</source>
        <translation>«%1» هي الأكثر إبطاءً لسرعتك بمقدار %2 ك/د.</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>عرض المزيد</translation>
    </message>
    <message numerus="yes">
        <source>Your top words from the last %n races, biggest speed drop first.</source>
        <translation>
            <numerusform>أبرز كلماتك من آخر %Ln سباق، الأكبر هبوطًا أولًا.</numerusform>
            <numerusform>أبرز كلماتك من آخر سباق، الأكبر هبوطًا أولًا.</numerusform>
            <numerusform>أبرز كلماتك من آخر سباقين، الأكبر هبوطًا أولًا.</numerusform>
            <numerusform>أبرز كلماتك من آخر %Ln سباقات، الأكبر هبوطًا أولًا.</numerusform>
            <numerusform>أبرز كلماتك من آخر %Ln سباقًا، الأكبر هبوطًا أولًا.</numerusform>
            <numerusform>أبرز كلماتك من آخر %Ln سباق، الأكبر هبوطًا أولًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>WPM drop</source>
        <translation>هبوط ك/د</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>مرات الظهور</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>تدريب</translation>
    </message>
    <message>
        <source>Practice &quot;%1&quot; on its own</source>
        <translation>تدرّب على «%1» وحدها</translation>
    </message>
    <message>
        <source>%1 WPM slower</source>
        <translation>أبطأ بمقدار %1 ك/د</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>SpeedProgressCards</name>
    <message>
        <source>+%1 WPM</source>
        <translation>+%1 ك/د</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 ك/د</translation>
    </message>
    <message>
        <source>no speed yet</source>
        <translation>لا سرعة بعد</translation>
    </message>
    <message>
        <source>From %1 to %2 WPM, lowest %3, highest %4</source>
        <translation>من %1 إلى %2 ك/د، الأدنى %3، الأعلى %4</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>ك/د</translation>
    </message>
    <message>
        <source>Now vs First Test</source>
        <translation>الآن مقابل أول اختبار</translation>
    </message>
    <message>
        <source>Your speed now, compared with the average of your first 10 tests.</source>
        <translation>سرعتك الآن مقارنةً بمتوسط أول ١٠ اختبارات.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>First tests %1, now %2</source>
        <translation>أول الاختبارات %1، الآن %2</translation>
    </message>
    <message>
        <source>Your speed across every test, oldest first</source>
        <translation>سرعتك عبر كل الاختبارات، الأقدم أولًا</translation>
    </message>
    <message>
        <source>Speed Over Time</source>
        <translation>السرعة عبر الزمن</translation>
    </message>
    <message>
        <source>Are you faster than usual right now? Your speed now, compared with your average over your last 25 tests.</source>
        <translation>هل أنت أسرع من المعتاد الآن؟ سرعتك الآن مقارنةً بمتوسط آخر ٢٥ اختبارًا.</translation>
    </message>
    <message numerus="yes">
        <source>Last %n tests</source>
        <translation>
            <numerusform>آخر %Ln اختبار</numerusform>
            <numerusform>آخر اختبار</numerusform>
            <numerusform>آخر اختبارين</numerusform>
            <numerusform>آخر %Ln اختبارات</numerusform>
            <numerusform>آخر %Ln اختبارًا</numerusform>
            <numerusform>آخر %Ln اختبار</numerusform>
        </translation>
    </message>
    <message>
        <source>Your speed over your last tests</source>
        <translation>سرعتك في اختباراتك الأخيرة</translation>
    </message>
    <message>
        <source>Total Time Practiced</source>
        <translation>إجمالي وقت التدريب</translation>
    </message>
    <message>
        <source>All the time you have spent typing, on every kind of text.</source>
        <translation>كل الوقت الذي قضيته في الكتابة، على كل أنواع النصوص.</translation>
    </message>
    <message>
        <source>About %1 per test. %2 this week.</source>
        <translation>نحو %1 لكل اختبار. %2 هذا الأسبوع.</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>الاختبارات</translation>
    </message>
    <message>
        <source>Days practiced</source>
        <translation>أيام التدريب</translation>
    </message>
    <message>
        <source>Minutes practiced, the last 8 weeks</source>
        <translation>دقائق التدريب في آخر ٨ أسابيع</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>أسبوع %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>لا دقائق</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%Ln دقائق</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingTimeCard</name>
    <message>
        <source>Your training time</source>
        <translation>وقت تدريبك</translation>
    </message>
    <message>
        <source>Shows your finished tests across the day, grouped into two-hour slots. Each bar is how many tests you finished in that window.</source>
        <translation>يعرض اختباراتك المنتهية على مدار اليوم في فترات من ساعتين. كل عمود هو عدد الاختبارات التي أنهيتها في تلك الفترة.</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>اليوم السابق</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>اليوم التالي</translation>
    </message>
    <message>
        <source>Tests by time of day</source>
        <translation>الاختبارات حسب وقت اليوم</translation>
    </message>
    <message>
        <source>No tests on this day</source>
        <translation>لا اختبارات في هذا اليوم</translation>
    </message>
</context>
<context>
    <name>WeeklyPracticeCard</name>
    <message>
        <source>Weekly practice</source>
        <translation>التدريب الأسبوعي</translation>
    </message>
    <message>
        <source>Tests a day against your target: your best day of the 30 before the week, raised whenever you beat it.</source>
        <translation>الاختبارات اليومية مقابل هدفك: أفضل أيامك في الثلاثين يومًا قبل الأسبوع، ويرتفع كلما تجاوزته.</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>الأسبوع السابق</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>الأسبوع التالي</translation>
    </message>
    <message>
        <source>Target hit!</source>
        <translation>تحقق الهدف!</translation>
    </message>
    <message>
        <source>Today&apos;s target</source>
        <translation>هدف اليوم</translation>
    </message>
    <message>
        <source>%1 this week</source>
        <translation>%1 هذا الأسبوع</translation>
    </message>
</context>
<context>
    <name>keystrel::ProgressModel</name>
    <message>
        <source>Your races could not be exported</source>
        <translation>تعذّر تصدير سباقاتك</translation>
    </message>
    <message>
        <source>Your races were exported</source>
        <translation>تم تصدير سباقاتك</translation>
    </message>
    <message>
        <source>Saved as %1 in %2</source>
        <translation>حُفظ باسم %1 في %2</translation>
    </message>
</context>
<context>
    <name>keystrel::SavePanelRaceHistorySaver</name>
    <message>
        <source>Export Race History</source>
        <translation>تصدير سجل السباقات</translation>
    </message>
</context>
</TS>
