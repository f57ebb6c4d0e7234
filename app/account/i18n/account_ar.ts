<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Account</name>
    <message>
        <source>Email is required.</source>
        <translation>البريد الإلكتروني مطلوب.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>عنوان بريد إلكتروني غير صالح.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>كلمة المرور مطلوبة.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters.</source>
        <translation>يجب أن تتكوّن كلمة المرور من ٤ أحرف على الأقل.</translation>
    </message>
    <message>
        <source>Display name is required.</source>
        <translation>الاسم المعروض مطلوب.</translation>
    </message>
    <message>
        <source>Display name must be at least 3 characters.</source>
        <translation>يجب أن يتكوّن الاسم المعروض من ٣ أحرف على الأقل.</translation>
    </message>
    <message>
        <source>Display name must be at most 50 characters.</source>
        <translation>يجب ألا يتجاوز الاسم المعروض ٥٠ حرفًا.</translation>
    </message>
    <message>
        <source>Reset password code is required.</source>
        <translation>رمز إعادة تعيين كلمة المرور مطلوب.</translation>
    </message>
    <message>
        <source>Reset password code must be 6 characters.</source>
        <translation>يجب أن يتكوّن رمز إعادة التعيين من ٦ أحرف.</translation>
    </message>
    <message>
        <source>Passwords must match.</source>
        <translation>يجب أن تتطابق كلمتا المرور.</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Please try again.</source>
        <translation>حدث خطأ من جهتنا. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>You seem to be offline. Check your connection and try again.</source>
        <translation>يبدو أنك غير متصل. تحقّق من اتصالك وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>يُرجى تسجيل الدخول مجددًا.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>ضيف</translation>
    </message>
</context>
<context>
    <name>AccountActions</name>
    <message>
        <source>Sign In Again</source>
        <translation>تسجيل الدخول مجددًا</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>AccountButton</name>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Account: guest</source>
        <translation>الحساب: ضيف</translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation>الحساب: %1</translation>
    </message>
</context>
<context>
    <name>AccountCard</name>
    <message>
        <source>Your session has ended</source>
        <translation>انتهت جلستك</translation>
    </message>
    <message>
        <source>Sign in again to keep syncing your runs.</source>
        <translation>سجّل الدخول مجددًا لمواصلة مزامنة جولاتك.</translation>
    </message>
    <message>
        <source>Create a free account to keep your progress across devices and join competitions.</source>
        <translation>أنشئ حسابًا مجانيًا لتحتفظ بتقدّمك على كل أجهزتك وتشارك في المسابقات.</translation>
    </message>
    <message>
        <source>Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.</source>
        <translation>تسجيل الدخول غير مُعدّ في هذه النسخة من Keystrel. تبقى جولاتك محفوظة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Profile Picture…</source>
        <translation>صورة الملف الشخصي…</translation>
    </message>
    <message>
        <source>My Achievements</source>
        <translation>إنجازاتي</translation>
    </message>
    <message>
        <source>Change Avatar…</source>
        <translation>تغيير الصورة الرمزية…</translation>
    </message>
    <message>
        <source>Customize Card…</source>
        <translation>تخصيص البطاقة…</translation>
    </message>
    <message>
        <source>Your keyring is locked</source>
        <translation>سلسلة المفاتيح مقفلة</translation>
    </message>
    <message>
        <source>Your sign-in is kept in it. Unlock it from your desktop (its passwords and keys), and syncing goes on by itself.</source>
        <translation>يُحفظ تسجيل دخولك فيها. افتحها من سطح المكتب (كلمات المرور والمفاتيح)، وستستأنف المزامنة من تلقاء نفسها.</translation>
    </message>
    <message>
        <source>Unlock Keyring…</source>
        <translation>فتح سلسلة المفاتيح…</translation>
    </message>
</context>
<context>
    <name>AccountIdentity</name>
    <message>
        <source>Guest</source>
        <translation>ضيف</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>لم تسجّل الدخول</translation>
    </message>
</context>
<context>
    <name>AuthSheet</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>الاسم المعروض</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>You can use the email for online competitions, certificates, invoices, and more</source>
        <translation>يمكنك استخدام البريد الإلكتروني للمسابقات عبر الإنترنت والشهادات والفواتير وغير ذلك</translation>
    </message>
    <message>
        <source>Confirmation Code</source>
        <translation>رمز التأكيد</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
    <message>
        <source>Represent your country in the leaderboard</source>
        <translation>مثّل بلدك في لوحة الصدارة</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Reset here</source>
        <translation>أعد تعيينها من هنا</translation>
    </message>
    <message>
        <source>Create a new account</source>
        <translation>إنشاء حساب جديد</translation>
    </message>
    <message>
        <source>I already have an account</source>
        <translation>لدي حساب بالفعل</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>العودة إلى تسجيل الدخول</translation>
    </message>
    <message>
        <source>Check out our</source>
        <translation>اطّلع على</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message>
        <source>One moment...</source>
        <translation>لحظة من فضلك...</translation>
    </message>
</context>
<context>
    <name>CountryPicker</name>
    <message>
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
</context>
<context>
    <name>keystrel::AccountModel</name>
    <message>
        <source>Some changes were not sent</source>
        <translation>لم تُرسَل بعض التغييرات</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) of %1 could not be sent and stay on this computer. They are sent when %1 signs in again.</source>
        <translation>
            <numerusform>لم يُرسَل أي تغيير لـ %1.</numerusform>
            <numerusform>تعذّر إرسال تغيير واحد لـ %1، وسيبقى على هذا الحاسوب حتى يسجّل %1 الدخول مجددًا.</numerusform>
            <numerusform>تعذّر إرسال تغييرين لـ %1، وسيبقيان على هذا الحاسوب حتى يسجّل %1 الدخول مجددًا.</numerusform>
            <numerusform>تعذّر إرسال %Ln تغييرات لـ %1، وستبقى على هذا الحاسوب حتى يسجّل %1 الدخول مجددًا.</numerusform>
            <numerusform>تعذّر إرسال %Ln تغييرًا لـ %1، وستبقى على هذا الحاسوب حتى يسجّل %1 الدخول مجددًا.</numerusform>
            <numerusform>تعذّر إرسال %Ln تغيير لـ %1، وستبقى على هذا الحاسوب حتى يسجّل %1 الدخول مجددًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>ضيف</translation>
    </message>
</context>
<context>
    <name>keystrel::AuthFlowModel</name>
    <message>
        <source>Sign In Again</source>
        <translation>تسجيل الدخول مجددًا</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Forgot Password</source>
        <translation>نسيت كلمة المرور</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>إعادة تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>Add a Profile Picture</source>
        <translation>إضافة صورة للملف الشخصي</translation>
    </message>
    <message>
        <source>Your session has ended. Enter your password to carry on.</source>
        <translation>انتهت جلستك. أدخل كلمة المرور للمتابعة.</translation>
    </message>
    <message>
        <source>Sign in to keep your progress across your devices.</source>
        <translation>سجّل الدخول لتحتفظ بتقدّمك على كل أجهزتك.</translation>
    </message>
    <message>
        <source>Your runs so far stay with your new account.</source>
        <translation>تبقى جولاتك السابقة مع حسابك الجديد.</translation>
    </message>
    <message>
        <source>We&apos;ll email you a code to set a new password.</source>
        <translation>سنرسل إليك رمزًا عبر البريد الإلكتروني لتعيين كلمة مرور جديدة.</translation>
    </message>
    <message>
        <source>We have emailed you a reset password code to your email, please check your inbox.</source>
        <translation>أرسلنا إلى بريدك الإلكتروني رمزًا لإعادة تعيين كلمة المرور، يُرجى التحقق من صندوق الوارد.</translation>
    </message>
    <message>
        <source>Send Code</source>
        <translation>إرسال الرمز</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Your password is changed. Sign in with the new one.</source>
        <translation>تم تغيير كلمة المرور. سجّل الدخول بالكلمة الجديدة.</translation>
    </message>
    <message>
        <source>Your keyring is locked or not available. Unlock it and try again.</source>
        <translation>سلسلة المفاتيح مقفلة أو غير متاحة. افتحها وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Something went wrong, we are working to fix the issue at the moment</source>
        <translation>حدث خطأ ما، ونعمل على إصلاح المشكلة حاليًا</translation>
    </message>
</context>
</TS>
