<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AccuracyCard</name>
    <message>
        <source>Not Good</source>
        <translation>ليس جيدًا</translation>
    </message>
    <message>
        <source>Unfortunately, this wasn&apos;t your best effort. Let&apos;s try again and improve!</source>
        <translation>للأسف لم تكن هذه أفضل محاولاتك. لنحاول مجددًا ونتحسّن!</translation>
    </message>
    <message>
        <source>Could be Better</source>
        <translation>يمكن أن يكون أفضل</translation>
    </message>
    <message>
        <source>Not bad, but there&apos;s room for improvement. Let&apos;s aim higher!</source>
        <translation>ليس سيئًا، لكن هناك مجال للتحسّن. لنطمح إلى الأعلى!</translation>
    </message>
    <message>
        <source>Good Job!</source>
        <translation>أحسنت!</translation>
    </message>
    <message>
        <source>Nice work! You&apos;re doing well, keep it up!</source>
        <translation>عمل جميل! أداؤك جيد، واصل!</translation>
    </message>
    <message>
        <source>You&apos;re on Fire!</source>
        <translation>أنت في أوج تألقك!</translation>
    </message>
    <message>
        <source>You&apos;re on the right track and showing great accuracy!</source>
        <translation>أنت على الطريق الصحيح وتُظهر دقة عالية!</translation>
    </message>
    <message>
        <source>EXCELLENT!</source>
        <translation>ممتاز!</translation>
    </message>
    <message>
        <source>Fantastic! You&apos;ve nailed it with excellent precision!</source>
        <translation>رائع! أصبت الهدف بدقة ممتازة!</translation>
    </message>
    <message>
        <source>BRILLIANT!!!</source>
        <translation>مذهل!!!</translation>
    </message>
    <message>
        <source>Absolutely brilliant! You&apos;re setting new standards!</source>
        <translation>مذهل حقًا! أنت تضع معايير جديدة!</translation>
    </message>
    <message>
        <source>Wrong Words</source>
        <translation>كلمات خاطئة</translation>
    </message>
    <message>
        <source>Wrong Characters</source>
        <translation>حروف خاطئة</translation>
    </message>
    <message>
        <source>Mistyped words:</source>
        <translation>كلمات أخطأت في كتابتها:</translation>
    </message>
    <message>
        <source>Mistyped characters:</source>
        <translation>حروف أخطأت في كتابتها:</translation>
    </message>
</context>
<context>
    <name>DrillForm</name>
    <message>
        <source>Select Length</source>
        <translation>اختر الطول</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
</context>
<context>
    <name>HeatmapAnalyzing</name>
    <message>
        <source>Analyzing your session...</source>
        <translation>جارٍ تحليل جلستك...</translation>
    </message>
</context>
<context>
    <name>HeatmapInsights</name>
    <message>
        <source>No mistakes</source>
        <translation>لا أخطاء</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>خطأ واحد</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>الأخطاء: %1</translation>
    </message>
    <message>
        <source>Clean words</source>
        <translation>كلمات بلا أخطاء</translation>
    </message>
    <message>
        <source>%1 of %2 words</source>
        <translation>%1 من %2 كلمة</translation>
    </message>
    <message>
        <source>Slowest words</source>
        <translation>أبطأ الكلمات</translation>
    </message>
    <message>
        <source>Worth practicing</source>
        <translation>تستحق التدريب</translation>
    </message>
    <message>
        <source>Most missed</source>
        <translation>الأكثر خطأً</translation>
    </message>
    <message>
        <source>space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>No missed letters</source>
        <translation>لا حروف خاطئة</translation>
    </message>
    <message>
        <source>Longest pause</source>
        <translation>أطول توقّف</translation>
    </message>
    <message>
        <source>before &quot;%1&quot;</source>
        <translation>قبل «%1»</translation>
    </message>
    <message>
        <source>No long pauses</source>
        <translation>لا توقّفات طويلة</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 ث</translation>
    </message>
</context>
<context>
    <name>HeatmapLegend</name>
    <message>
        <source>Slower</source>
        <translation>أبطأ</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>أسرع</translation>
    </message>
    <message>
        <source>Mistyped</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Long pause</source>
        <translation>توقّف طويل</translation>
    </message>
</context>
<context>
    <name>MistakeChip</name>
    <message>
        <source>Practise “%1” on its own</source>
        <translation>التدرّب على «%1» وحدها</translation>
    </message>
    <message>
        <source>%1, %2 mistakes</source>
        <translation>%1، الأخطاء: %2</translation>
    </message>
</context>
<context>
    <name>RateSessionControl</name>
    <message>
        <source>Rate Your Session</source>
        <translation>قيّم جلستك</translation>
    </message>
    <message>
        <source>Your rating could not be sent</source>
        <translation>تعذّر إرسال تقييمك</translation>
    </message>
    <message>
        <source>Sending your rating…</source>
        <translation>جارٍ إرسال تقييمك…</translation>
    </message>
    <message>
        <source>Thank you for your feedback!</source>
        <translation>شكرًا على ملاحظاتك!</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>SectorBar</name>
    <message>
        <source>Sector %1</source>
        <translation>القطاع %1</translation>
    </message>
    <message>
        <source>No Time</source>
        <translation>بلا وقت</translation>
    </message>
</context>
<context>
    <name>SectorTimingSection</name>
    <message>
        <source>Timing</source>
        <translation>التوقيت</translation>
    </message>
</context>
<context>
    <name>SectorsTimingCard</name>
    <message>
        <source>No Time</source>
        <translation>بلا وقت</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>الوقت %1</translation>
    </message>
    <message>
        <source>%1&apos;s time %2</source>
        <translation>وقت %1 ‏%2</translation>
    </message>
    <message>
        <source>Your best %1</source>
        <translation>أفضل وقت لك %1</translation>
    </message>
    <message>
        <source>Sector %1: %2, %3</source>
        <translation>القطاع %1: %2، %3</translation>
    </message>
    <message>
        <source>Sector timing</source>
        <translation>توقيت القطاعات</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>الأفضل</translation>
    </message>
    <message>
        <source>You</source>
        <translation>أنت</translation>
    </message>
</context>
<context>
    <name>SessionRatingForm</name>
    <message>
        <source>Rate Your Session</source>
        <translation>قيّم جلستك</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Your Session Rating</source>
        <translation>تقييمك للجلسة</translation>
    </message>
    <message>
        <source>Your feedback (10 characters minimum):</source>
        <translation>ملاحظاتك (١٠ أحرف على الأقل):</translation>
    </message>
    <message>
        <source>How was your experience? How can Keystrel be better?</source>
        <translation>كيف كانت تجربتك؟ كيف يمكن أن يصبح Keystrel أفضل؟</translation>
    </message>
    <message>
        <source>Your feedback</source>
        <translation>ملاحظاتك</translation>
    </message>
</context>
<context>
    <name>SessionSpeedCard</name>
    <message>
        <source>Total Words</source>
        <translation>مجموع الكلمات</translation>
    </message>
    <message>
        <source>Total Characters</source>
        <translation>مجموع الحروف</translation>
    </message>
    <message>
        <source>Steady Start!</source>
        <translation>بداية ثابتة!</translation>
    </message>
    <message>
        <source>You&apos;re off to a steady start. Keep pushing forward! Every step counts!</source>
        <translation>بدأت بداية ثابتة. واصل التقدّم! كل خطوة مهمة!</translation>
    </message>
    <message>
        <source>Gaining Momentum!</source>
        <translation>تزداد سرعتك!</translation>
    </message>
    <message>
        <source>You&apos;re gaining momentum. Keep it up! You&apos;re doing better than you think!</source>
        <translation>إنك تكتسب الزخم. واصل! أداؤك أفضل مما تظن!</translation>
    </message>
    <message>
        <source>Great Pace!</source>
        <translation>وتيرة رائعة!</translation>
    </message>
    <message>
        <source>You&apos;re doing great! Keep maintaining this pace! Consistency is key!</source>
        <translation>أداؤك رائع! حافظ على هذه الوتيرة! الثبات هو المفتاح!</translation>
    </message>
    <message>
        <source>Fantastic Speed!</source>
        <translation>سرعة رائعة!</translation>
    </message>
    <message>
        <source>Fantastic! You&apos;re moving faster than most! Keep up the excellent work!</source>
        <translation>رائع! أنت أسرع من معظم الناس! واصل عملك الممتاز!</translation>
    </message>
    <message>
        <source>Impressive Speed!</source>
        <translation>سرعة مبهرة!</translation>
    </message>
    <message>
        <source>Impressive speed! Keep up the excellent work! You&apos;re on fire!</source>
        <translation>سرعة مبهرة! واصل عملك الممتاز! أنت في أوج تألقك!</translation>
    </message>
    <message>
        <source>Blazing Fast!</source>
        <translation>سرعة خاطفة!</translation>
    </message>
    <message>
        <source>You&apos;re blazing through! Amazing job! You&apos;re unstoppable!</source>
        <translation>أنت تنطلق بسرعة خاطفة! عمل مذهل! لا شيء يوقفك!</translation>
    </message>
    <message>
        <source>Lightning Speed!</source>
        <translation>سرعة البرق!</translation>
    </message>
    <message>
        <source>Incredible! You&apos;re at lightning speed! You&apos;re a true champion!</source>
        <translation>مذهل! سرعتك كالبرق! أنت بطل حقيقي!</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>ك/د</translation>
    </message>
</context>
<context>
    <name>SpeedFigures</name>
    <message>
        <source>Speed CPM:</source>
        <translation>السرعة ح/د:</translation>
    </message>
    <message>
        <source>%1 CPM</source>
        <translation>%1 ح/د</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>الوقت:</translation>
    </message>
    <message>
        <source>Top Speed:</source>
        <translation>أعلى سرعة:</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 ك/د</translation>
    </message>
    <message>
        <source>Minimum Speed:</source>
        <translation>أدنى سرعة:</translation>
    </message>
</context>
<context>
    <name>SpeedWords</name>
    <message>
        <source>Speed words</source>
        <translation>سرعة الكلمات</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>الترتيب حسب:</translation>
    </message>
    <message>
        <source>Sort words</source>
        <translation>ترتيب الكلمات</translation>
    </message>
    <message>
        <source>Text Order</source>
        <translation>ترتيب النص</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>الأسرع</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>الأبطأ</translation>
    </message>
    <message>
        <source>Your speed on each word. The lighter a word, the faster you typed it; the darker, the slower.</source>
        <translation>سرعتك في كل كلمة. كلما كانت الكلمة أفتح كانت كتابتك لها أسرع، وكلما كانت أغمق كانت أبطأ.</translation>
    </message>
</context>
<context>
    <name>TimedTypistHeader</name>
    <message>
        <source>You</source>
        <translation>أنت</translation>
    </message>
</context>
<context>
    <name>TimingLegendButton</name>
    <message>
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Your fastest time on this text.</source>
        <translation>أسرع وقت لك في هذا النص.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Faster than your previous attempt.</source>
        <translation>أسرع من محاولتك السابقة.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Slower than both your previous and the best time.</source>
        <translation>أبطأ من محاولتك السابقة ومن أفضل وقت لك.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>اعرف المزيد</translation>
    </message>
    <message>
        <source>Each result is split into sectors showing your speed in different parts of the text, against your best time and your last one.</source>
        <translation>تُقسَم كل نتيجة إلى قطاعات تُظهر سرعتك في أجزاء النص المختلفة، مقارنةً بأفضل وقت لك وبآخر محاولة.</translation>
    </message>
</context>
<context>
    <name>WordHeatmapCard</name>
    <message>
        <source>On pace</source>
        <translation>بالوتيرة المعتادة</translation>
    </message>
    <message>
        <source>Faster than avg</source>
        <translation>أسرع من المعدّل</translation>
    </message>
    <message>
        <source>Slower than avg</source>
        <translation>أبطأ من المعدّل</translation>
    </message>
    <message>
        <source>%1% vs your average</source>
        <translation>%1% مقارنة بمعدّلك</translation>
    </message>
    <message>
        <source>No mistakes</source>
        <translation>لا أخطاء</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>خطأ واحد</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>الأخطاء: %1</translation>
    </message>
    <message>
        <source>1 correction</source>
        <translation>تصحيح واحد</translation>
    </message>
    <message>
        <source>%1 corrections</source>
        <translation>التصحيحات: %1</translation>
    </message>
    <message>
        <source>to type</source>
        <translation>للكتابة</translation>
    </message>
    <message>
        <source>%1s pause before</source>
        <translation>توقّف %1 ث قبلها</translation>
    </message>
    <message>
        <source>Practice this word</source>
        <translation>تدرّب على هذه الكلمة</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; on its own, %2 times</source>
        <translation>اكتب «%1» وحدها، مرات التكرار: %2</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>ك/د</translation>
    </message>
    <message>
        <source>CPM</source>
        <translation>ح/د</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 ث</translation>
    </message>
</context>
<context>
    <name>WordSpeedChart</name>
    <message>
        <source>Speed of each word</source>
        <translation>سرعة كل كلمة</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 ك/د</translation>
    </message>
</context>
<context>
    <name>WordSpeedChip</name>
    <message>
        <source>%1, %2 WPM</source>
        <translation>%1، %2 ك/د</translation>
    </message>
    <message>
        <source>Practise “%1” on its own</source>
        <translation>التدرّب على «%1» وحدها</translation>
    </message>
</context>
<context>
    <name>keystrel::DrillLengths</name>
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
        <source>Extra Long</source>
        <translation>طويل جدًا</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (التكرار: %2)</translation>
    </message>
</context>
<context>
    <name>keystrel::ResultTexts</name>
    <message>
        <source>no time</source>
        <translation>بلا وقت</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>أبطأ</translation>
    </message>
    <message>
        <source>faster than last time</source>
        <translation>أسرع من المرة السابقة</translation>
    </message>
    <message>
        <source>your fastest</source>
        <translation>الأسرع لك</translation>
    </message>
</context>
</TS>
