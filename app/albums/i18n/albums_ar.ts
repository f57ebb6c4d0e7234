<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AlbumDetailsView</name>
    <message>
        <source>The album could not be loaded</source>
        <translation>تعذّر تحميل الألبوم</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>حاول مجددًا</translation>
    </message>
    <message>
        <source>Loading the album</source>
        <translation>جارٍ تحميل الألبوم</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>بواسطة %1</translation>
    </message>
    <message>
        <source>No ratings yet</source>
        <translation>لا تقييمات بعد</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>التقييم</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>جارٍ التنزيل…</translation>
    </message>
    <message>
        <source>Go Again</source>
        <translation>ابدأ من جديد</translation>
    </message>
    <message>
        <source>The album could not be downloaded</source>
        <translation>تعذّر تنزيل الألبوم</translation>
    </message>
    <message>
        <source>About This Album</source>
        <translation>عن هذا الألبوم</translation>
    </message>
    <message>
        <source>No description.</source>
        <translation>لا يوجد وصف.</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>النصوص</translation>
    </message>
    <message>
        <source>Start the album again?</source>
        <translation>هل تبدأ الألبوم من جديد؟</translation>
    </message>
    <message>
        <source>Your progress through this album starts over. Your runs stay in your stats.</source>
        <translation>يبدأ تقدمك في هذا الألبوم من جديد. تبقى جولاتك في إحصاءاتك.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>AlbumFolderView</name>
    <message>
        <source>Error loading albums</source>
        <translation>خطأ في تحميل الألبومات</translation>
    </message>
    <message>
        <source>Load Albums Again</source>
        <translation>أعد تحميل الألبومات</translation>
    </message>
    <message>
        <source>No albums found</source>
        <translation>لم يُعثر على ألبومات</translation>
    </message>
    <message>
        <source>This folder is empty.</source>
        <translation>هذا المجلد فارغ.</translation>
    </message>
</context>
<context>
    <name>AlbumGridSkeleton</name>
    <message>
        <source>Loading albums</source>
        <translation>جارٍ تحميل الألبومات</translation>
    </message>
</context>
<context>
    <name>AlbumProgressBar</name>
    <message>
        <source>Your Progress</source>
        <translation>تقدمك</translation>
    </message>
</context>
<context>
    <name>AlbumReviewRow</name>
    <message>
        <source>Someone</source>
        <translation>شخص ما</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>التقييم</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>معدّلة</translation>
    </message>
</context>
<context>
    <name>AlbumReviewsSection</name>
    <message>
        <source>Ratings &amp; Reviews</source>
        <translation>التقييمات والمراجعات</translation>
    </message>
    <message>
        <source>Edit Your Review</source>
        <translation>عدّل مراجعتك</translation>
    </message>
    <message>
        <source>Write a Review</source>
        <translation>اكتب مراجعة</translation>
    </message>
    <message>
        <source>The review could not be saved</source>
        <translation>تعذّر حفظ المراجعة</translation>
    </message>
    <message>
        <source>Reviews show when Keystrel can be reached.</source>
        <translation>تظهر المراجعات عندما يمكن الوصول إلى Keystrel.</translation>
    </message>
    <message>
        <source>The reviews could not be loaded</source>
        <translation>تعذّر تحميل المراجعات</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>حاول مجددًا</translation>
    </message>
    <message>
        <source>Your Review</source>
        <translation>مراجعتك</translation>
    </message>
    <message>
        <source>Delete Review</source>
        <translation>احذف المراجعة</translation>
    </message>
    <message>
        <source>Pass a few more texts of this album to review it.</source>
        <translation>اجتز بضعة نصوص أخرى من هذا الألبوم لتراجعه.</translation>
    </message>
    <message>
        <source>Download this album and pass a few of its texts to review it.</source>
        <translation>نزّل هذا الألبوم واجتز بعض نصوصه لتراجعه.</translation>
    </message>
    <message>
        <source>No reviews yet.</source>
        <translation>لا مراجعات بعد.</translation>
    </message>
    <message>
        <source>Loading More Reviews…</source>
        <translation>جارٍ تحميل مزيد من المراجعات…</translation>
    </message>
    <message>
        <source>Show More Reviews</source>
        <translation>اعرض مزيدًا من المراجعات</translation>
    </message>
    <message>
        <source>Delete your review?</source>
        <translation>هل تحذف مراجعتك؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Reviews need an account on a Keystrel service, which this copy is not set up to reach.</source>
        <translation>تحتاج المراجعات إلى حساب على خدمة Keystrel، وهذه النسخة غير مُعدّة للوصول إلى أي خدمة.</translation>
    </message>
</context>
<context>
    <name>AlbumStatsCard</name>
    <message>
        <source>Your Stats</source>
        <translation>إحصاءاتك</translation>
    </message>
    <message>
        <source>In this album</source>
        <translation>في هذا الألبوم</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>متوسط ك/د</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>كلمة في الدقيقة</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>أفضل ك/د</translation>
    </message>
    <message>
        <source>personal best</source>
        <translation>أفضل رقم شخصي</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>avg correct keys</source>
        <translation>متوسط المفاتيح الصحيحة</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>الجلسات</translation>
    </message>
    <message>
        <source>total races done</source>
        <translation>إجمالي الجولات</translation>
    </message>
    <message>
        <source>Avg CPM</source>
        <translation>متوسط ح/د</translation>
    </message>
    <message>
        <source>chars per minute</source>
        <translation>حرف في الدقيقة</translation>
    </message>
    <message>
        <source>Texts Done</source>
        <translation>النصوص المنجزة</translation>
    </message>
    <message>
        <source>completed texts</source>
        <translation>نصوص مكتملة</translation>
    </message>
    <message>
        <source>No sessions yet. Practise a text of this album to see your stats here.</source>
        <translation>لا جلسات بعد. تدرّب على نص من هذا الألبوم لترى إحصاءاتك هنا.</translation>
    </message>
</context>
<context>
    <name>AlbumStepRow</name>
    <message>
        <source>Remove from Favourites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>تدرّب</translation>
    </message>
    <message>
        <source>Reset Progress</source>
        <translation>أعد ضبط التقدم</translation>
    </message>
</context>
<context>
    <name>AlbumTags</name>
    <message>
        <source>Paid</source>
        <translation>مدفوع</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>مجاني</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>صعب</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>خفيف</translation>
    </message>
</context>
<context>
    <name>AlbumsView</name>
    <message>
        <source>Albums</source>
        <translation>الألبومات</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Albums Store</source>
        <translation>متجر الألبومات</translation>
    </message>
    <message>
        <source>All Albums</source>
        <translation>كل الألبومات</translation>
    </message>
    <message>
        <source>My Albums</source>
        <translation>ألبوماتي</translation>
    </message>
</context>
<context>
    <name>AllAlbumsContent</name>
    <message>
        <source>Search albums</source>
        <translation>ابحث في الألبومات</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>رتّب حسب</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>الأحدث</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>التقييم</translation>
    </message>
    <message>
        <source>Most Downloaded</source>
        <translation>الأكثر تنزيلًا</translation>
    </message>
    <message>
        <source>Most Reviewed</source>
        <translation>الأكثر مراجعة</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>تصاعدي</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>تنازلي</translation>
    </message>
    <message>
        <source>The albums store needs a connection to Keystrel</source>
        <translation>يحتاج متجر الألبومات إلى اتصال بـ Keystrel</translation>
    </message>
    <message>
        <source>Your account will connect when the server can be reached. Albums you have downloaded are in My Albums.</source>
        <translation>سيتصل حسابك عندما يمكن الوصول إلى الخادم. الألبومات التي نزّلتها في «ألبوماتي».</translation>
    </message>
    <message>
        <source>Error loading albums</source>
        <translation>خطأ في تحميل الألبومات</translation>
    </message>
    <message>
        <source>Load Albums Again</source>
        <translation>أعد تحميل الألبومات</translation>
    </message>
    <message>
        <source>No albums found</source>
        <translation>لم يُعثر على ألبومات</translation>
    </message>
    <message>
        <source>Try other words.</source>
        <translation>جرّب كلمات أخرى.</translation>
    </message>
    <message>
        <source>There are no albums in %1 yet.</source>
        <translation>لا توجد ألبومات باللغة %1 بعد.</translation>
    </message>
    <message>
        <source>Loading More…</source>
        <translation>جارٍ تحميل المزيد…</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>حمّل المزيد</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline</source>
        <translation>تعمل هذه النسخة من Keystrel دون اتصال</translation>
    </message>
    <message>
        <source>Albums need an account on a Keystrel service, which this copy is not set up to reach. Albums you have downloaded are in My Albums.</source>
        <translation>تحتاج الألبومات إلى حساب على خدمة Keystrel، وهذه النسخة غير مُعدّة للوصول إلى أي خدمة. الألبومات التي نزّلتها موجودة في «ألبوماتي».</translation>
    </message>
</context>
<context>
    <name>MyAlbumsContent</name>
    <message>
        <source>No albums yet</source>
        <translation>لا ألبومات بعد</translation>
    </message>
    <message>
        <source>Download albums from the store to practise them here, even offline.</source>
        <translation>نزّل ألبومات من المتجر لتتدرب عليها هنا، حتى دون اتصال.</translation>
    </message>
    <message>
        <source>Browse Albums</source>
        <translation>تصفح الألبومات</translation>
    </message>
</context>
<context>
    <name>ReviewStatsView</name>
    <message>
        <source>Rating</source>
        <translation>التقييم</translation>
    </message>
</context>
<context>
    <name>ReviewsSkeleton</name>
    <message>
        <source>Loading the reviews</source>
        <translation>جارٍ تحميل المراجعات</translation>
    </message>
</context>
<context>
    <name>WriteReviewSheet</name>
    <message>
        <source>Edit Your Review</source>
        <translation>عدّل مراجعتك</translation>
    </message>
    <message>
        <source>Write a Review</source>
        <translation>اكتب مراجعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>أرسل</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>التقييم</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Sum it up</source>
        <translation>لخّصها</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>المراجعة</translation>
    </message>
    <message>
        <source>What did you like? What could be better?</source>
        <translation>ما الذي أعجبك؟ وما الذي يمكن تحسينه؟</translation>
    </message>
</context>
<context>
    <name>keystrel::AlbumTexts</name>
    <message>
        <source>Write a Review</source>
        <translation>اكتب مراجعة</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Please check your internet connection and try again.</source>
        <translation>تعذّر الاتصال بالخادم. تحقق من اتصالك بالإنترنت وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Your account is not connected to Keystrel yet.</source>
        <translation>حسابك غير متصل بـ Keystrel بعد.</translation>
    </message>
    <message>
        <source>This album has no texts Keystrel can practise.</source>
        <translation>لا يحتوي هذا الألبوم على نصوص يمكن لـ Keystrel التدرب عليها.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>حدث خطأ ما. حاول مجددًا.</translation>
    </message>
    <message>
        <source>Get It</source>
        <translation>احصل عليه</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>نزّل</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>تابع</translation>
    </message>
    <message>
        <source>Go Again</source>
        <translation>ابدأ من جديد</translation>
    </message>
    <message>
        <source>1 Attempt</source>
        <translation>محاولة واحدة</translation>
    </message>
    <message>
        <source>%1 Attempts</source>
        <translation>%1 محاولات</translation>
    </message>
    <message>
        <source>Min. %1 Attempts</source>
        <translation>%1 محاولات على الأقل</translation>
    </message>
    <message>
        <source>+%1 WPM</source>
        <translation>+%1 ك/د</translation>
    </message>
    <message>
        <source>+%1% Accuracy</source>
        <translation>+%1٪ دقة</translation>
    </message>
    <message>
        <source>Locked until you complete text #%1</source>
        <translation>مقفل حتى تكمل النص رقم %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Rating(s)</source>
        <translation>
            <numerusform>لا تقييمات</numerusform>
            <numerusform>تقييم واحد</numerusform>
            <numerusform>تقييمان</numerusform>
            <numerusform>%Ln تقييمات</numerusform>
            <numerusform>%Ln تقييمًا</numerusform>
            <numerusform>%Ln تقييم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Download(s)</source>
        <translation>
            <numerusform>لا تنزيلات</numerusform>
            <numerusform>تنزيل واحد</numerusform>
            <numerusform>تنزيلان</numerusform>
            <numerusform>%Ln تنزيلات</numerusform>
            <numerusform>%Ln تنزيلًا</numerusform>
            <numerusform>%Ln تنزيل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Texts</source>
        <translation>
            <numerusform>لا نصوص</numerusform>
            <numerusform>نص واحد</numerusform>
            <numerusform>نصان</numerusform>
            <numerusform>%Ln نصوص</numerusform>
            <numerusform>%Ln نصًا</numerusform>
            <numerusform>%Ln نص</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Albums</source>
        <translation>
            <numerusform>لا ألبومات</numerusform>
            <numerusform>ألبوم واحد</numerusform>
            <numerusform>ألبومان</numerusform>
            <numerusform>%Ln ألبومات</numerusform>
            <numerusform>%Ln ألبومًا</numerusform>
            <numerusform>%Ln ألبوم</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 texts</source>
        <translation>%1 من %2 نصوص</translation>
    </message>
    <message>
        <source>%1 of %2 texts passed</source>
        <translation>اجتزت %1 من %2 نصوص</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>now</source>
        <translation>الآن</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>الآن</numerusform>
            <numerusform>منذ دقيقة</numerusform>
            <numerusform>منذ دقيقتين</numerusform>
            <numerusform>منذ %Ln دقائق</numerusform>
            <numerusform>منذ %Ln دقيقة</numerusform>
            <numerusform>منذ %Ln دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>الآن</numerusform>
            <numerusform>منذ ساعة</numerusform>
            <numerusform>منذ ساعتين</numerusform>
            <numerusform>منذ %Ln ساعات</numerusform>
            <numerusform>منذ %Ln ساعة</numerusform>
            <numerusform>منذ %Ln ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>أمس</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>اليوم</numerusform>
            <numerusform>منذ يوم</numerusform>
            <numerusform>منذ يومين</numerusform>
            <numerusform>منذ %Ln أيام</numerusform>
            <numerusform>منذ %Ln يومًا</numerusform>
            <numerusform>منذ %Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>الأسبوع الماضي</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>هذا الأسبوع</numerusform>
            <numerusform>منذ أسبوع</numerusform>
            <numerusform>منذ أسبوعين</numerusform>
            <numerusform>منذ %Ln أسابيع</numerusform>
            <numerusform>منذ %Ln أسبوعًا</numerusform>
            <numerusform>منذ %Ln أسبوع</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>الشهر الماضي</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>هذا الشهر</numerusform>
            <numerusform>منذ شهر</numerusform>
            <numerusform>منذ شهرين</numerusform>
            <numerusform>منذ %Ln أشهر</numerusform>
            <numerusform>منذ %Ln شهرًا</numerusform>
            <numerusform>منذ %Ln شهر</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>العام الماضي</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>هذا العام</numerusform>
            <numerusform>منذ سنة</numerusform>
            <numerusform>منذ سنتين</numerusform>
            <numerusform>منذ %Ln سنوات</numerusform>
            <numerusform>منذ %Ln سنة</numerusform>
            <numerusform>منذ %Ln سنة</numerusform>
        </translation>
    </message>
    <message>
        <source>Album completed</source>
        <translation>اكتمل الألبوم</translation>
    </message>
    <message>
        <source>Enjoying the album?</source>
        <translation>هل يعجبك الألبوم؟</translation>
    </message>
    <message>
        <source>You finished every text. Tell others what you thought.</source>
        <translation>أنهيت كل النصوص. أخبر الآخرين برأيك.</translation>
    </message>
    <message>
        <source>You finished “%1”. Tell others what you thought.</source>
        <translation>أنهيت «%1». أخبر الآخرين برأيك.</translation>
    </message>
    <message>
        <source>You have passed a tenth or more of this album. Tell others what you think.</source>
        <translation>اجتزت عُشر هذا الألبوم أو أكثر. أخبر الآخرين برأيك.</translation>
    </message>
    <message>
        <source>You have passed a tenth or more of “%1”. Tell others what you think.</source>
        <translation>اجتزت عُشر «%1» أو أكثر. أخبر الآخرين برأيك.</translation>
    </message>
</context>
</TS>
