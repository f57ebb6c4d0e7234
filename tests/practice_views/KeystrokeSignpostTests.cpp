/*
 * Checks the log lines that time a keystroke and the named intervals inside it. The fixture
 * installs a message handler that gathers the lines of one logging category, and parsed() takes
 * them apart so that tests can compare names and figures. An interval logs when its scope closes;
 * the keystroke around it logs when it is ended by the next one, by an idle event loop or by
 * end(). Inner lines therefore come before the line of their keystroke.
 */
#include "QuickFixture.h"
#include "signpost/KeystrokeSignpost.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>
#include <optional>
#include <sys/mman.h>
#include <thread>

using namespace keystrel;

namespace {

// Global because a Qt message handler is a plain function and cannot carry the fixture with it.
QStringList lines;

void collect(QtMsgType, const QMessageLogContext& context, const QString& message) {
    // Messages of other categories are dropped, so the line counts in the tests are exact.
    if (QByteArray(context.category) == "keystrel.keystroke") {
        lines.append(message);
    }
}

class Signpost : public QuickFixture {
protected:
    void SetUp() override {
        QuickFixture::SetUp();
        // Lines of an earlier test would otherwise be counted in this one.
        lines.clear();
        previous = qInstallMessageHandler(collect);
    }
    void TearDown() override {
        qInstallMessageHandler(previous);
        // Filter rules hold for the whole process; left in place, they would keep the category on
        // for later tests.
        QLoggingCategory::setFilterRules({});
    }

    QtMessageHandler previous = nullptr;
};

// "Keystroke 3 Input: 2.5 ms (CPU 0.1 ms, 0 major and 7 minor page faults, 1 voluntary and 0 involuntary
// context switches)", taken apart.
struct Line {
    QString interval;
    double wall = 0;
    double cpu = 0;
    long minorFaults = 0;
    // Voluntary context switches, the times the thread gave up the CPU to wait.
    long waits = 0;
};

// Gives nothing unless the whole line matches. The word after the number is optional, so both
// "Keystroke 3" and "Keystroke 3 Input" are accepted. Major faults and involuntary switches must
// be present but are not captured.
std::optional<Line> parsed(const QString& line) {
    static const QRegularExpression pattern("^(Keystroke \\d+(?: \\w+)?): ([0-9.]+) ms \\(CPU ([0-9.]+) ms, "
                                            "\\d+ major and (\\d+) minor page faults, "
                                            "(\\d+) voluntary and \\d+ involuntary context switches\\)$");
    const auto match = pattern.match(line);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return Line{match.captured(1), match.captured(2).toDouble(), match.captured(3).toDouble(),
                match.captured(4).toLong(), match.captured(5).toLong()};
}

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
    // Beginning a second keystroke ends the first, which logs its line after that of the interval.
    // The second is still open, so there are two lines and not three.
    KeystrokeSignpost::begin(window.get());
    ASSERT_EQ(lines.size(), 2);
    const auto input = parsed(lines[0]);
    const auto keystroke = parsed(lines[1]);
    ASSERT_TRUE(input && keystroke) << lines.join('\n').toStdString();
    // The interval names the keystroke it was part of.
    EXPECT_EQ(input->interval, keystroke->interval + " Input");
    EXPECT_TRUE(KeystrokeSignpost::isOpen());
    // The main loop waiting for its next event ends it.
    QEventLoop loop;
    // The 20 ms before the timer fires leave the loop with nothing to do, which is when it goes
    // idle.
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(KeystrokeSignpost::isOpen());
    EXPECT_EQ(lines.size(), 3);
}

// A long interval says what held the main thread: pages it touched for the first time, or a wait that took
// no CPU.
TEST_F(Signpost, AnIntervalSaysWhetherTheThreadFaultedWorkedOrWaited) {
    QLoggingCategory::setFilterRules(QStringLiteral("keystrel.keystroke.info=true"));
    constexpr size_t pages = 256;
    const auto pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Anonymous memory gets its pages on first touch, so writing to each of the 256 pages should
    // cost a minor fault.
    void* fresh = mmap(nullptr, pages * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(fresh, MAP_FAILED);
    KeystrokeSignpost::begin(window.get());
    {
        KeystrokeSignpost::Interval faulting("Faulting");
        for (size_t page = 0; page < pages; ++page) {
            // Volatile keeps the compiler from dropping writes that nothing reads.
            static_cast<volatile char*>(fresh)[page * pageSize] = 1;
        }
    }
    {
        KeystrokeSignpost::Interval waiting("Waiting");
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    // Ended by hand, as no event loop runs here; this adds the third line.
    KeystrokeSignpost::end();
    munmap(fresh, pages * pageSize);
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    const auto faulting = parsed(lines[0]);
    const auto waiting = parsed(lines[1]);
    ASSERT_TRUE(faulting && waiting) << lines.join('\n').toStdString();
    EXPECT_TRUE(faulting->interval.endsWith(" Faulting"));
    EXPECT_GE(faulting->minorFaults, static_cast<long>(pages));
    EXPECT_GE(waiting->wall, 30);
    EXPECT_GE(waiting->waits, 1);
    // Sleeping takes hardly any CPU time: for a wait of 30 ms the CPU share must stay below 15 ms.
    EXPECT_LT(waiting->cpu, waiting->wall / 2);
}
