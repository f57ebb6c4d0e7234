#include "app/shell/start/InstanceClaim.h"
#include "telemetry/TelemetryTestSupport.h"

#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

namespace fs = std::filesystem;

// The lock's folder must be the user's alone: a folder others may enter or change is passed over, and so is
// one below a folder others may change, for the next candidate.
TEST(InstanceClaim, TheLockFolderIsTheFirstCandidateThatIsTheUsersAlone) {
    testing::TemporaryFolder folder;
    const auto made = [&](const char* name, fs::perms mode) {
        const auto path = folder.path() / name;
        fs::create_directories(path);
        fs::permissions(path, mode);
        return QFile::decodeName(path.c_str());
    };
    const QString open = made("open", fs::perms(0755));
    const QString shared = made("shared", fs::perms(01777));
    made("writable", fs::perms(0777));
    const QString below = made("writable/own", fs::perms(0700));
    const QString own = made("own", fs::perms(0700));
    const QString missing = QFile::decodeName((folder.path() / "missing").c_str());
    struct Case {
        QStringList candidates;
        std::optional<QString> chosen;
    };
    for (const auto& [candidates, chosen] : std::vector<Case>{
             {{open, own}, own},
             {{QString(), shared, below, own}, own},
             {{missing, own}, own},
             {{open, shared, below}, std::nullopt},
         }) {
        QString refusals;
        EXPECT_EQ(InstanceClaim::lockFolder(candidates, refusals), chosen)
            << candidates.join(u' ').toStdString();
    }
    // Each one passed over is named with why.
    QString refusals;
    static_cast<void>(InstanceClaim::lockFolder({open, shared, below}, refusals));
    EXPECT_TRUE(refusals.contains(open + QStringLiteral(" is not a folder of yours")))
        << refusals.toStdString();
    EXPECT_TRUE(refusals.contains(QStringLiteral("may be changed by other users"))) << refusals.toStdString();
}

} // namespace
} // namespace keystrel
