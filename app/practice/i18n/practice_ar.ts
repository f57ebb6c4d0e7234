<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AlbumAttemptBanner</name>
    <message>
        <source>Congratulations!</source>
        <translation>تهانينا!</translation>
    </message>
    <message>
        <source>You&apos;ve completed the album! Check your album stats in Albums.</source>
        <translation>أكملت الألبوم! اطّلع على إحصاءاته في الألبومات.</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>نجحت</translation>
    </message>
    <message>
        <source>More attempts needed</source>
        <translation>تحتاج إلى محاولات أخرى</translation>
    </message>
</context>
<context>
    <name>Announcement</name>
    <message>
        <source>Time&apos;s up. %1 words per minute, %2 accuracy</source>
        <translation>انتهى الوقت. %1 كلمة في الدقيقة، دقة %2</translation>
    </message>
    <message>
        <source>Finished. %1 words per minute, %2 accuracy</source>
        <translation>انتهيت. %1 كلمة في الدقيقة، دقة %2</translation>
    </message>
</context>
<context>
    <name>CaretPicker</name>
    <message>
        <source>Cursor</source>
        <translation>المؤشر</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>كتلة</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
</context>
<context>
    <name>CompetitorCard</name>
    <message>
        <source>%1 WPM</source>
        <translation>%1 ك/د</translation>
    </message>
    <message>
        <source>Ranked opponent</source>
        <translation>منافسك</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Text to type</source>
        <translation>النص المطلوب كتابته</translation>
    </message>
    <message>
        <source>Read the Next Words</source>
        <translation>قراءة الكلمات التالية</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>اكتب هنا</translation>
    </message>
    <message>
        <source>Type the practice text. The Read the Next Words action says what comes next.</source>
        <translation>اكتب نص التدريب. يقرأ إجراء «قراءة الكلمات التالية» ما يأتي بعد ذلك.</translation>
    </message>
    <message>
        <source>Nothing left to type</source>
        <translation>لم يبقَ ما يُكتب</translation>
    </message>
</context>
<context>
    <name>PracticeActions</name>
    <message>
        <source>Ranked races need your account on Keystrel: sign in, or wait until the server can be reached</source>
        <translation>تحتاج سباقات المنافسة إلى حسابك في Keystrel: سجّل الدخول أو انتظر حتى يمكن الوصول إلى الخادم</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>جلسة جديدة</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>إعادة</translation>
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
        <source>Practice Settings</source>
        <translation>إعدادات التدريب</translation>
    </message>
    <message>
        <source>Practice settings</source>
        <translation>إعدادات التدريب</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>نمط النص</translation>
    </message>
    <message>
        <source>Font, size, cursor and sound</source>
        <translation>الخط والحجم والمؤشر والصوت</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline: ranked races need an account on a Keystrel service, which this copy is not set up to reach</source>
        <translation>تعمل هذه النسخة من Keystrel دون اتصال: تحتاج سباقات المنافسة إلى حساب على خدمة Keystrel، وهذه النسخة غير مُعدّة للوصول إلى أي خدمة</translation>
    </message>
</context>
<context>
    <name>PracticeAlbumBar</name>
    <message>
        <source>Previous Step</source>
        <translation>الخطوة السابقة</translation>
    </message>
    <message>
        <source>Previous Step (%1)</source>
        <translation>الخطوة السابقة (%1)</translation>
    </message>
    <message>
        <source>Repeat This Step</source>
        <translation>إعادة هذه الخطوة</translation>
    </message>
    <message>
        <source>Repeat This Step (%1)</source>
        <translation>إعادة هذه الخطوة (%1)</translation>
    </message>
    <message>
        <source>Next Step (%1)</source>
        <translation>الخطوة التالية (%1)</translation>
    </message>
    <message>
        <source>Pass this step to unlock the next</source>
        <translation>اجتز هذه الخطوة لفتح التالية</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Close Album</source>
        <translation>إغلاق الألبوم</translation>
    </message>
    <message>
        <source>Leave the album and practise random texts</source>
        <translation>مغادرة الألبوم والتدرّب على نصوص عشوائية</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>ابدأ الآن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Disable auto-start</source>
        <translation>إيقاف البدء التلقائي</translation>
    </message>
</context>
<context>
    <name>PracticeResults</name>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>BRILLIANT!!</source>
        <translation>رائع!!</translation>
    </message>
    <message>
        <source>You have made no mistakes at all!!</source>
        <translation>لم ترتكب أي خطأ على الإطلاق!!</translation>
    </message>
</context>
<context>
    <name>PracticeSettingsForm</name>
    <message>
        <source>Configurations</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Ignore casing</source>
        <translation>تجاهل حالة الأحرف</translation>
    </message>
    <message>
        <source>If you are not too confident with capital and small letters, start by turning this on, so you can focus on the letters and the keys rather than their casing.</source>
        <translation>إن لم تكن واثقًا بعدُ من الأحرف الكبيرة والصغيرة، فابدأ بتفعيل هذا الخيار لتركّز على الحروف والمفاتيح بدل حالتها.</translation>
    </message>
    <message>
        <source>Ignore Special Characters</source>
        <translation>تجاهل الرموز الخاصة</translation>
    </message>
    <message>
        <source>If you are not too confident with special characters, start by turning this on, so you can focus on the letters and the keys first.</source>
        <translation>إن لم تكن واثقًا بعدُ من الرموز الخاصة، فابدأ بتفعيل هذا الخيار لتركّز أولًا على الحروف والمفاتيح.</translation>
    </message>
    <message>
        <source>Starting Lights</source>
        <translation>أضواء البدء</translation>
    </message>
    <message>
        <source>Starting lights prepares you for quick reactions to start the text the moment the light goes off. Disabling this option will give you the control to start whenever you are ready.</source>
        <translation>تهيّئك أضواء البدء لردّ فعل سريع فتبدأ النص لحظة انطفاء الضوء. وبإيقاف هذا الخيار تبدأ متى كنت مستعدًا.</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>المؤقّت</translation>
    </message>
    <message>
        <source>Sets a time limit for the text, based on its length, to push you to move faster.</source>
        <translation>يضع حدًّا زمنيًا للنص بحسب طوله ليدفعك إلى الإسراع.</translation>
    </message>
    <message>
        <source>Sticky Correct</source>
        <translation>تثبيت الصحيح</translation>
    </message>
    <message>
        <source>Once the right character is typed it cannot be removed with Delete. It helps you correct your mistakes quicker without causing new ones.</source>
        <translation>لا يمكن حذف الحرف الصحيح بعد كتابته. يساعدك ذلك على تصحيح أخطائك أسرع دون ارتكاب أخطاء جديدة.</translation>
    </message>
    <message>
        <source>Prevent Spaces</source>
        <translation>منع المسافات</translation>
    </message>
    <message>
        <source>Prevent adding spaces that are not needed.</source>
        <translation>يمنع إضافة مسافات غير مطلوبة.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>PracticeStatusTiles</name>
    <message>
        <source>Waiting Players</source>
        <translation>بانتظار اللاعبين</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>مستعد؟</translation>
    </message>
    <message>
        <source>MOOVE</source>
        <translation>انطلق</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>انتهى الوقت</translation>
    </message>
    <message>
        <source>Ranked</source>
        <translation>منافسة</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>تدريب</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 ك/د</translation>
    </message>
    <message>
        <source>%1 CPM</source>
        <translation>%1 ح/د</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>الدقة</translation>
    </message>
</context>
<context>
    <name>PracticeTelemetryRow</name>
    <message>
        <source>Your competitor</source>
        <translation>منافسك</translation>
    </message>
</context>
<context>
    <name>PracticeTextView</name>
    <message>
        <source>Text to type</source>
        <translation>النص المطلوب كتابته</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>No texts for this length</source>
        <translation>لا نصوص بهذا الطول</translation>
    </message>
    <message>
        <source>Pick another length in the practice settings, or another language.</source>
        <translation>اختر طولًا آخر في إعدادات التدريب، أو لغة أخرى.</translation>
    </message>
    <message>
        <source>The ranked race could not start</source>
        <translation>تعذّر بدء سباق المنافسة</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Practice Instead</source>
        <translation>التدرّب بدلًا من ذلك</translation>
    </message>
    <message>
        <source>Time is Over!!</source>
        <translation>انتهى الوقت!!</translation>
    </message>
    <message>
        <source>You haven&apos;t completed the session in time! But don&apos;t worry keep trying and you will crash next time!!!</source>
        <translation>لم تُكمل الجلسة في الوقت! لكن لا تقلق، واصل المحاولة وستنجح في المرة القادمة!!!</translation>
    </message>
    <message>
        <source>Your Races</source>
        <translation>سباقاتك</translation>
    </message>
    <message>
        <source>This run is not saved</source>
        <translation>هذه الجولة غير محفوظة</translation>
    </message>
</context>
<context>
    <name>RaceTrackRow</name>
    <message>
        <source>Ghost</source>
        <translation>الشبح</translation>
    </message>
    <message>
        <source>, finished %1</source>
        <translation>، أنهى في %1</translation>
    </message>
    <message>
        <source>, %1 percent</source>
        <translation>، %1 بالمئة</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>ك/د</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Typing Boost</source>
        <translation>دفعة للكتابة</translation>
    </message>
    <message>
        <source>Boost your accuracy today with a quick warmup.</source>
        <translation>حسّن دقتك اليوم بإحماء سريع.</translation>
    </message>
    <message>
        <source>Skill Growth</source>
        <translation>مهارة تنمو</translation>
    </message>
    <message>
        <source>Each day adds up. Continue building your typing mastery.</source>
        <translation>كل يوم يُحتسب. واصل بناء إتقانك للكتابة.</translation>
    </message>
    <message>
        <source>Target Locked</source>
        <translation>الهدف محدد</translation>
    </message>
    <message>
        <source>Your target is higher WPM. Try a quick sprint!</source>
        <translation>هدفك سرعة أعلى بالكلمات في الدقيقة. جرّب جولة سريعة!</translation>
    </message>
    <message>
        <source>Consistency Wins</source>
        <translation>المواظبة تنتصر</translation>
    </message>
    <message>
        <source>Daily consistency beats long gaps. Practice now.</source>
        <translation>المواظبة اليومية أفضل من الانقطاع الطويل. تدرّب الآن.</translation>
    </message>
    <message>
        <source>Level Up</source>
        <translation>ارتقِ مستوى</translation>
    </message>
    <message>
        <source>Level up your typing badge with one focused session.</source>
        <translation>ارفع شارة الكتابة لديك مستوى بجلسة واحدة مركّزة.</translation>
    </message>
    <message>
        <source>Fast Fingers</source>
        <translation>أصابع سريعة</translation>
    </message>
    <message>
        <source>Your fingers want action. Give them a quick challenge.</source>
        <translation>أصابعك تريد الحركة. امنحها تحديًا سريعًا.</translation>
    </message>
    <message>
        <source>Come Back Strong</source>
        <translation>عُد بقوة</translation>
    </message>
    <message>
        <source>Take a minute to refresh your typing precision.</source>
        <translation>خذ دقيقة لتنشيط دقتك في الكتابة.</translation>
    </message>
    <message>
        <source>Next Milestone</source>
        <translation>الإنجاز التالي</translation>
    </message>
    <message>
        <source>Your next speed milestone is right around the corner.</source>
        <translation>إنجازك التالي في السرعة قريب جدًا.</translation>
    </message>
    <message>
        <source>Train Smart</source>
        <translation>تدرّب بذكاء</translation>
    </message>
    <message>
        <source>Even one minute of typing sharpens your skill today.</source>
        <translation>حتى دقيقة واحدة من الكتابة تصقل مهارتك اليوم.</translation>
    </message>
    <message>
        <source>WPM Hunt</source>
        <translation>مطاردة السرعة</translation>
    </message>
    <message>
        <source>Can you squeeze out 1 extra WPM today? Try it.</source>
        <translation>هل تستطيع زيادة كلمة واحدة في الدقيقة اليوم؟ جرّب.</translation>
    </message>
    <message>
        <source>Keep Practicing!</source>
        <translation>واصل التدريب!</translation>
    </message>
    <message>
        <source>Your training WPM is now %lld. A short session can raise it today.</source>
        <translation>سرعتك في التدريب الآن %lld كلمة في الدقيقة. جلسة قصيرة قد ترفعها اليوم.</translation>
    </message>
    <message>
        <source>Accuracy Run</source>
        <translation>جولة الدقة</translation>
    </message>
    <message>
        <source>Your practice WPM is %lld. Can you reach %lld today?</source>
        <translation>سرعتك في التمرين %lld كلمة في الدقيقة. هل تصل اليوم إلى %lld؟</translation>
    </message>
    <message>
        <source>Warm Up</source>
        <translation>إحماء</translation>
    </message>
    <message>
        <source>Your fingers hit %lld WPM in training. Warm up to stay sharp.</source>
        <translation>بلغت أصابعك %lld كلمة في الدقيقة في التدريب. قم بالإحماء لتبقى في أفضل حال.</translation>
    </message>
    <message>
        <source>Training Momentum</source>
        <translation>زخم التدريب</translation>
    </message>
    <message>
        <source>You&apos;re sitting at %lld WPM in practice. A quick drill can bump that.</source>
        <translation>أنت عند %lld كلمة في الدقيقة في التمرين. تمرين سريع قد يرفعها.</translation>
    </message>
    <message>
        <source>Quick Goal</source>
        <translation>هدف سريع</translation>
    </message>
    <message>
        <source>Practice WPM: %lld. Today&apos;s soft target: %lld.</source>
        <translation>سرعة التمرين: %lld كلمة في الدقيقة. هدف اليوم البسيط: %lld.</translation>
    </message>
    <message>
        <source>Training Reminder</source>
        <translation>تذكير بالتدريب</translation>
    </message>
    <message>
        <source>Your training WPM is %lld. Don&apos;t lose the rhythm.</source>
        <translation>سرعتك في التدريب %lld كلمة في الدقيقة. لا تفقد الإيقاع.</translation>
    </message>
    <message>
        <source>Back in the Zone</source>
        <translation>عُد إلى التركيز</translation>
    </message>
    <message>
        <source>You recently typed %lld WPM. Return for a short warmup.</source>
        <translation>كتبت مؤخرًا بسرعة %lld كلمة في الدقيقة. عُد لإحماء قصير.</translation>
    </message>
    <message>
        <source>Small Step</source>
        <translation>خطوة صغيرة</translation>
    </message>
    <message>
        <source>You&apos;re on %lld days. Even 2 minutes keeps your streak alive.</source>
        <translation>أنت عند %lld يومًا. دقيقتان فقط تُبقيان سلسلتك مستمرة.</translation>
    </message>
    <message>
        <source>Milestone Push</source>
        <translation>دفعة نحو الإنجاز</translation>
    </message>
    <message>
        <source>Your next streak milestone is %lld days. You&apos;re close.</source>
        <translation>إنجازك التالي في السلسلة %lld يومًا. أنت قريب.</translation>
    </message>
    <message>
        <source>Don&apos;t break your streak!</source>
        <translation>لا تقطع سلسلتك!</translation>
    </message>
    <message>
        <source>You&apos;re on a %lld-day streak! Keep it alive with one quick race.</source>
        <translation>لديك سلسلة من %lld يومًا! حافظ عليها بسباق سريع واحد.</translation>
    </message>
    <message>
        <source>Streak Alert</source>
        <translation>تنبيه السلسلة</translation>
    </message>
    <message>
        <source>Your %lld-day streak is impressive. Protect it with a quick session.</source>
        <translation>سلسلتك من %lld يومًا مثيرة للإعجاب. احمِها بجلسة سريعة.</translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation>زخم</translation>
    </message>
    <message>
        <source>You&apos;re building a %lld-day streak. Keep your momentum strong today.</source>
        <translation>أنت تبني سلسلة من %lld يومًا. حافظ على زخمك اليوم.</translation>
    </message>
</context>
<context>
    <name>SaveFailureBanner</name>
    <message>
        <source>Try Again</source>
        <translation>أعد المحاولة</translation>
    </message>
</context>
<context>
    <name>ScrollToResultHint</name>
    <message>
        <source>Scroll Down to View Your Result</source>
        <translation>مرّر للأسفل لعرض نتيجتك</translation>
    </message>
</context>
<context>
    <name>ServiceFailure</name>
    <message>
        <source>The request timed out. Please try again.</source>
        <translation>انتهت مهلة الطلب. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Please check your internet connection and try again.</source>
        <translation>تعذّر الاتصال بالخادم. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while preparing the race. Please try again.</source>
        <translation>حدث خطأ غير متوقع أثناء تجهيز السباق. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Your keyring is locked. Unlock it from your desktop (its passwords and keys), then try again.</source>
        <translation>سلسلة المفاتيح مقفلة. افتحها من سطح المكتب (كلمات المرور والمفاتيح)، ثم حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>ShareSpeedButton</name>
    <message>
        <source>My typing speed: %1 WPM</source>
        <translation>سرعتي في الكتابة: %1 ك/د</translation>
    </message>
    <message>
        <source>Share Speed</source>
        <translation>مشاركة السرعة</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>حفظ الصورة…</translation>
    </message>
    <message>
        <source>My typing speed %1 WPM</source>
        <translation>سرعتي في الكتابة %1 ك/د</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture was not saved</source>
        <translation>لم تُحفظ الصورة</translation>
    </message>
</context>
<context>
    <name>StartingLightsView</name>
    <message>
        <source>Starting lights</source>
        <translation>أضواء البدء</translation>
    </message>
    <message>
        <source>%1 of %2 on</source>
        <translation>%1 من %2 مضاءة</translation>
    </message>
</context>
<context>
    <name>TextLengthPicker</name>
    <message>
        <source>Text length</source>
        <translation>طول النص</translation>
    </message>
    <message>
        <source>Picks how long your practice texts are. Short texts are good for quick drills and warm-ups; longer ones build the stamina and rhythm you need for real typing. Random gives you a mix.</source>
        <translation>يحدّد طول نصوص التدريب. النصوص القصيرة مناسبة للتمارين السريعة والإحماء، والطويلة تبني التحمّل والإيقاع اللازمين للكتابة الحقيقية. ويمنحك «عشوائي» مزيجًا منهما.</translation>
    </message>
    <message>
        <source>Applies to practice texts only, not to albums or your own texts.</source>
        <translation>ينطبق على نصوص التدريب فقط، لا على الألبومات ولا على نصوصك.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>عشوائي</translation>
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
</context>
<context>
    <name>TextStyleForm</name>
    <message>
        <source>Font Styles</source>
        <translation>أنماط الخط</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>كبير جدًا</translation>
    </message>
    <message>
        <source>Finger Guidance</source>
        <translation>إرشاد الأصابع</translation>
    </message>
    <message>
        <source>Fingers on keyboard</source>
        <translation>الأصابع على لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Floating hands only</source>
        <translation>الأيدي العائمة فقط</translation>
    </message>
    <message>
        <source>Keyboard and floating hands</source>
        <translation>لوحة المفاتيح والأيدي العائمة</translation>
    </message>
    <message>
        <source>Keyboard only</source>
        <translation>لوحة المفاتيح فقط</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Keyboard Size</source>
        <translation>حجم لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Floating Hands</source>
        <translation>الأيدي العائمة</translation>
    </message>
    <message>
        <source>Drag a hand to move it; scroll or pinch over it to resize it.</source>
        <translation>اسحب اليد لتحريكها، ومرّر أو اقرص فوقها لتغيير حجمها.</translation>
    </message>
    <message>
        <source>Reset Hand Positions</source>
        <translation>إعادة ضبط مواضع اليدين</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Keystroke Sounds</source>
        <translation>أصوات المفاتيح</translation>
    </message>
    <message>
        <source>Sound Theme</source>
        <translation>نمط الصوت</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Satisfying</source>
        <translation>مُرضٍ</translation>
    </message>
    <message>
        <source>Creamy</source>
        <translation>ناعم</translation>
    </message>
    <message>
        <source>Mechanical</source>
        <translation>ميكانيكي</translation>
    </message>
    <message>
        <source>Oreo</source>
        <translation>Oreo</translation>
    </message>
    <message>
        <source>Topre</source>
        <translation>Topre</translation>
    </message>
    <message>
        <source>Cherry Black</source>
        <translation>Cherry Black</translation>
    </message>
    <message>
        <source>Cherry Blue</source>
        <translation>Cherry Blue</translation>
    </message>
    <message>
        <source>Cherry Blue PBT</source>
        <translation>Cherry Blue PBT</translation>
    </message>
    <message>
        <source>Sound Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
</context>
<context>
    <name>TypingBox</name>
    <message>
        <source>Type here to start</source>
        <translation>اكتب هنا للبدء</translation>
    </message>
    <message>
        <source>Get Ready....</source>
        <translation>استعدّ....</translation>
    </message>
</context>
<context>
    <name>TypingPanel</name>
    <message>
        <source>Preparing your race</source>
        <translation>جارٍ تجهيز سباقك</translation>
    </message>
</context>
<context>
    <name>UnsavedRunQuitDialog</name>
    <message>
        <source>Your last run is not saved</source>
        <translation>جولتك الأخيرة غير محفوظة</translation>
    </message>
    <message>
        <source>Keystrel could neither store the run you just finished nor keep it on this computer to store it later. If you quit now, it is lost. To keep it, free some space and choose Try Again.</source>
        <translation>لم يتمكّن Keystrel من تخزين الجولة التي أنهيتها للتو ولا من الاحتفاظ بها على هذا الحاسوب لتخزينها لاحقًا. إن خرجت الآن فستضيع. للاحتفاظ بها، حرّر بعض المساحة واختر «إعادة المحاولة».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>الخروج دون حفظ</translation>
    </message>
</context>
<context>
    <name>keystrel::PracticeModel</name>
    <message>
        <source>Your run could not be saved.</source>
        <translation>تعذّر حفظ جولتك.</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>انطلق</translation>
    </message>
    <message>
        <source>The run is kept here until it is saved or you start another.</source>
        <translation>تبقى الجولة هنا حتى تُحفظ أو تبدأ جولة أخرى.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space, then try again.</source>
        <translation>القرص ممتلئ. أفرغ بعض المساحة ثم حاول مجددًا.</translation>
    </message>
    <message>
        <source>Keystrel&apos;s database file is read-only. Allow writing to it, then try again.</source>
        <translation>ملف قاعدة بيانات Keystrel للقراءة فقط. اسمح بالكتابة فيه ثم حاول مجددًا.</translation>
    </message>
    <message>
        <source>The disk could not be written. Check it, then try again.</source>
        <translation>تعذّرت الكتابة على القرص. افحصه ثم حاول مجددًا.</translation>
    </message>
    <message>
        <source>Keystrel&apos;s database file is damaged.</source>
        <translation>ملف قاعدة بيانات Keystrel تالف.</translation>
    </message>
    <message>
        <source>Another program is using Keystrel&apos;s database. Close it, then try again.</source>
        <translation>برنامج آخر يستخدم قاعدة بيانات Keystrel. أغلقه ثم حاول مجددًا.</translation>
    </message>
    <message>
        <source>Keystrel&apos;s database file cannot be opened. Check its folder, then try again.</source>
        <translation>تعذّر فتح ملف قاعدة بيانات Keystrel. افحص مجلده ثم حاول مجددًا.</translation>
    </message>
    <message>
        <source>Meanwhile it is kept on this computer and stored the next time Keystrel starts.</source>
        <translation>في الأثناء تبقى على هذا الحاسوب وتُخزَّن عند تشغيل Keystrel في المرة القادمة.</translation>
    </message>
    <message>
        <source>Keystrel cannot save to its database (%1), so your runs are kept only until you quit.</source>
        <translation>لا يستطيع Keystrel الحفظ في قاعدة بياناته (%1)، لذا تبقى جولاتك فقط حتى تخرج.</translation>
    </message>
</context>
<context>
    <name>keystrel::PracticePage</name>
    <message>
        <source>Practice</source>
        <translation>تدريب</translation>
    </message>
    <message>
        <source>Word drill</source>
        <translation>تمرين كلمة</translation>
    </message>
    <message>
        <source>My text</source>
        <translation>نصي</translation>
    </message>
    <message>
        <source>1 Attempt</source>
        <translation>محاولة واحدة</translation>
    </message>
    <message>
        <source>%1 Attempts</source>
        <translation>المحاولات: %1</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>الخطوة %1 من %2</translation>
    </message>
    <message>
        <source>Next text starts in %1</source>
        <translation>يبدأ النص التالي خلال %1</translation>
    </message>
    <message>
        <source>Starts again in %1</source>
        <translation>يبدأ من جديد خلال %1</translation>
    </message>
    <message>
        <source>Great start! You&apos;ve passed a tenth of “%1”.</source>
        <translation>بداية رائعة! اجتزت عُشر «%1».</translation>
    </message>
    <message>
        <source>Text #%1 is unlocked.</source>
        <translation>فُتح النص رقم %1.</translation>
    </message>
    <message>
        <source>Min. %1 Attempts</source>
        <translation>المحاولات: %1 على الأقل</translation>
    </message>
    <message>
        <source>+%1 WPM</source>
        <translation>+%1 ك/د</translation>
    </message>
    <message>
        <source>+%1% Accuracy</source>
        <translation>دقة +%1%</translation>
    </message>
    <message>
        <source>Requirements: </source>
        <translation>الشروط: </translation>
    </message>
</context>
<context>
    <name>keystrel::ReminderNotification</name>
    <message>
        <source>Practise Now</source>
        <translation>تدرّب الآن</translation>
    </message>
</context>
<context>
    <name>keystrel::SpeedPictureSaver</name>
    <message>
        <source>Save Picture</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>the chosen place is not a file</source>
        <translation>المكان المختار ليس ملفًا</translation>
    </message>
    <message>
        <source>Saving the picture failed: %1</source>
        <translation>تعذّر حفظ الصورة: %1</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>تعذّرت كتابة الصورة</translation>
    </message>
    <message>
        <source>the file chooser closed without a place</source>
        <translation>أُغلق منتقي الملفات دون اختيار مكان</translation>
    </message>
</context>
<context>
    <name>keystrel::TypingFonts</name>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
</context>
</TS>
