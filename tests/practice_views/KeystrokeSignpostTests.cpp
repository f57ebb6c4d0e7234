#include "QuickFixture.h"
#include "signpost/KeystrokeSignpost.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>

using namespace keystrel;

namespace {

QStringList lines;

void collect(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QByteArray(context.category) == "keystrel.keystroke") {
        lines.append(message);
    }
}

class Signpost : public QuickFixture {
protected:
    void SetUp() override {
        QuickFixture::SetUp();
        lines.clear();
        previous = qInstallMessageHandler(collect);
    }
    void TearDown() override {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules({});
    }

    QtMessageHandler previous = nullptr;
};

} // namespace

TEST_F(Signpost, DoesNothingWhileItsCategoryIsOff) {
    KeystrokeSignpost::begin(window.get());
    EXPECT_FALSE(KeystrokeSignpost::isOpen());
    { KeystrokeSignpost::Interval input("Input"); }
    QCoreApplication::processEvents();
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(Signpost, EachKeystrokeEndsAtTheNextKeystrokeOrWhenTheLoopGoesIdle) {
    QLoggingCategory::setFilterRules(QStringLiteral("keystrel.keystroke.info=true"));
    KeystrokeSignpost::begin(window.get());
    { KeystrokeSignpost::Interval input("Input"); }
    KeystrokeSignpost::begin(window.get());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Input: "));
    EXPECT_TRUE(lines[1].contains(QRegularExpression("^Keystroke \\d+: [0-9.]+ ms$")))
        << lines[1].toStdString();
    EXPECT_TRUE(KeystrokeSignpost::isOpen());
    // The main loop waiting for its next event ends it.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(KeystrokeSignpost::isOpen());
    EXPECT_EQ(lines.size(), 3);
}
