/*
 * Puts PortalFileChooser's save question to a fake portal on a private D-Bus daemon and checks
 * what was sent and which FileChoice came back. The fixture's ask() turns the callback into a
 * return value by running Qt's event loop until the answer arrives, so the application object has
 * to exist first. The fake is set up before the question and read after it. The last test needs no
 * bus: it checks the folder offered when the standard one is missing.
 */
#include "app/support/PortalFileChooser.h"
#include "support/FakeFileChooser.h"
#include "support/PrivateBus.h"
#include "support/QtTestApplication.h"

#include <QDBusArgument>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

namespace keystrel {
namespace {

using testing::FakeFileChooser;

class PortalFileChooserTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureApplication(); }

    // Asks and waits for the answer; none when the chooser never answered.
    static std::optional<FileChoice> ask(PortalFileChooser& chooser) {
        std::optional<FileChoice> choice;
        // The answer may come during this call or later from the event loop; both end up in the
        // same optional, and a second answer fails the test.
        chooser.askWhereToSave(
            {QStringLiteral("Export Race History"), QStringLiteral("races.csv"),
             QStringLiteral("/home/someone/Documents"),
             SavedFileType{QStringLiteral("CSV"), QStringLiteral("*.csv"), QStringLiteral("text/csv")}},
            [&](FileChoice answered) {
                EXPECT_FALSE(choice) << "answered twice";
                choice = std::move(answered);
            });
        // The wait's own result is dropped because callers assert on the optional, which stays
        // empty when the default ten seconds run out.
        static_cast<void>(testing::runEventsUntil([&] { return choice.has_value(); }));
        return choice;
    }

    testing::PrivateBus bus;
};

TEST_F(PortalFileChooserTest, AsksThePortalWithTheQuestion) {
    FakeFileChooser portal(bus.connect(QStringLiteral("portal")));
    portal.uris = {QStringLiteral("file:///tmp/chosen.csv")};
    PortalFileChooser chooser(bus.connect(QStringLiteral("app")));

    const auto choice = ask(chooser);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->kind, FileChoice::Kind::chosen);
    EXPECT_EQ(choice->file, QUrl(QStringLiteral("file:///tmp/chosen.csv")));

    EXPECT_EQ(portal.title, QStringLiteral("Export Race History"));
    // The options arrive as a variant map, so each is compared by its key. The folder path has 23
    // characters, and the length 24 takes in the NUL that ends the literal.
    EXPECT_EQ(portal.options.value(QStringLiteral("current_name")).toString(), QStringLiteral("races.csv"));
    // The folder goes as the bytes of a file name, with the NUL the portal reads to.
    EXPECT_EQ(portal.options.value(QStringLiteral("current_folder")).toByteArray(),
              QByteArray("/home/someone/Documents", 24));
    EXPECT_TRUE(portal.options.value(QStringLiteral("modal")).toBool());
    // A structure inside a variant arrives as a QDBusArgument, so its signature is compared: a
    // name, then an array of number and text pairs.
    EXPECT_EQ(
        portal.options.value(QStringLiteral("current_filter")).value<QDBusArgument>().currentSignature(),
        QStringLiteral("(sa(us))"));
}

TEST_F(PortalFileChooserTest, TellsHowTheQuestionEnded) {
    using Kind = FileChoice::Kind;
    using Answering = FakeFileChooser::Answering;
    const QString chosen = QStringLiteral("file:///tmp/chosen.csv");
    struct Case {
        const char* what;
        Answering answering;
        uint response;
        QStringList uris;
        Kind expected;
    };
    // The cancel and the refusal also carry a place, so these rows prove that the outcome decides
    // and not the mere presence of a URI.
    const Case cases[] = {
        {"an older portal's own request path", Answering::onItsOwnPath, 0, {chosen}, Kind::chosen},
        {"a cancel", Answering::onTheCallersPath, 1, {chosen}, Kind::cancelled},
        {"a chooser that ended otherwise", Answering::onTheCallersPath, 2, {}, Kind::closedWithoutPlace},
        {"an acceptance without a place", Answering::onTheCallersPath, 0, {}, Kind::closedWithoutPlace},
        {"a portal without a file chooser", Answering::refusing, 0, {chosen}, Kind::unavailable},
    };
    for (const Case& test : cases) {
        // Qt keeps connections by name for the whole process and would hand back the earlier one
        // for a repeated name, so each case adds its own text.
        FakeFileChooser portal(bus.connect(QStringLiteral("portal-%1").arg(test.what)));
        portal.answering = test.answering;
        portal.response = test.response;
        portal.uris = test.uris;
        PortalFileChooser chooser(bus.connect(QStringLiteral("app-%1").arg(test.what)));
        const auto choice = ask(chooser);
        ASSERT_TRUE(choice) << test.what;
        EXPECT_EQ(choice->kind, test.expected) << test.what;
        EXPECT_EQ(choice->file, test.expected == Kind::chosen ? QUrl(chosen) : QUrl()) << test.what;
    }
}

TEST_F(PortalFileChooserTest, WithoutAPortalOrABusTheCallersDialogAsks) {
    PortalFileChooser withoutPortal(bus.connect(QStringLiteral("app")));
    const auto unanswered = ask(withoutPortal);
    ASSERT_TRUE(unanswered);
    EXPECT_EQ(unanswered->kind, FileChoice::Kind::unavailable);

    // No connection was ever made under this name, so the object is a disconnected one. No event
    // loop runs before the assertion, so the callback must be called inside askWhereToSave.
    PortalFileChooser withoutBus(QDBusConnection(QStringLiteral("no bus")));
    std::optional<FileChoice> choice;
    withoutBus.askWhereToSave({}, [&](FileChoice answered) { choice = answered; });
    ASSERT_TRUE(choice) << "answered before the question returns";
    EXPECT_EQ(choice->kind, FileChoice::Kind::unavailable);
}

TEST(PortalFileChooser, OffersTheHomeFolderWhereTheStandardOneIsMissing) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The fallback shows only while the folder is absent. The test creates it further down and
    // leaves it there, so a run needs a fresh home.
    ASSERT_FALSE(QFileInfo::exists(documents)) << "runs in a home of its own";
    EXPECT_EQ(PortalFileChooser::existingFolder(QStandardPaths::DocumentsLocation), QDir::homePath());
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(PortalFileChooser::existingFolder(QStandardPaths::DocumentsLocation), documents);
}

} // namespace
} // namespace keystrel
