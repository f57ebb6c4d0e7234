/*
 * Opens the run database at start-up and tells the user when nothing can be kept. A test gets an
 * in-memory database; a normal start shows progress while opening and may end up with a temporary
 * one, which leads to an error toast and skips the rest. Only with a lasting database are the runs
 * kept aside by an earlier session stored into it. Failing to open even a temporary database ends
 * the process.
 */
#include "DatabaseOpening.h"
#include "KeystrelApp.h"
#include "app/shell/toasts/AppToasts.h"
#include "app/support/TextConversion.h"
#include "app/support/ToastQueue.h"
#include "app/ui/StorageCause.h"
#include "data/AppDatabase.h"
#include "data/unsaved/UnsavedRuns.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(dataLog)

namespace keystrel {

namespace {

Toast errorToast(const QString& title, const QString& message) {
    Toast toast;
    toast.kind = ToastKind::error;
    toast.title = title.toStdString();
    toast.message = message.toStdString();
    return toast;
}

} // namespace

void KeystrelApp::openDatabase() {
    if (underTest_) {
        // A test must never reach the user's own database, so a failure here ends the process.
        try {
            database_ = AppDatabase::inMemory(systemNow);
        } catch (const std::exception& error) {
            qFatal("Opening the in-memory database failed: %s", error.what());
        }
        return;
    }
    try {
        database_ = openShowingProgress([] { return AppDatabase::openOrFallBack("keystrel"); });
    } catch (const std::exception& error) {
        qFatal("Opening the database failed, even in memory: %s", error.what());
    }
    // A reason is set when the database is a temporary one. The return keeps the unsaved runs out
    // of it, since they would vanish with it at quit.
    if (const auto& reason = database_->temporaryReason()) {
        qCCritical(dataLog).noquote()
            << QStringLiteral("Opening the database failed, running in memory: %1").arg(qText(*reason));
        toasts_->show(errorToast(tr("Nothing is kept this time"), temporaryDatabaseMessage()));
        return;
    }
    unsavedRuns_ = std::make_shared<UnsavedRuns>(UnsavedRuns::fileFor("keystrel"));
    storeUnsavedRuns();
}

// The runs that the database could not store last time were kept beside it: they are stored now, and the
// user hears of it either way.
void KeystrelApp::storeUnsavedRuns() {
    try {
        // Zero stored runs give no toast, so an ordinary start stays quiet.
        if (const int64_t stored = unsavedRuns_->storeInto(*database_); stored > 0) {
            Toast toast;
            toast.title = tr("Your unsaved runs are saved").toStdString();
            // The plural count is an int, so the 64-bit number is capped first: 3,000,000,000 runs
            // would show as 1,000,000 rather than be changed by the cast.
            toast.message = tr("Keystrel stored %n runs that it could not save last time.", nullptr,
                               static_cast<int>(std::min<int64_t>(stored, 1'000'000)))
                                .toStdString();
            toasts_->show(toast);
        }
    } catch (const std::exception& error) {
        // The failure does not reach the caller: start-up goes on with the opened database, and
        // the toast names the file that holds the runs.
        qCCritical(dataLog).noquote()
            << QStringLiteral("Storing the unsaved runs failed: %1").arg(QString::fromUtf8(error.what()));
        toasts_->show(
            errorToast(tr("Your unsaved runs are still kept"),
                       tr("Keystrel could not store the runs it kept last time (%1). They stay in %2 "
                          "until a later start stores them.")
                           .arg(QString::fromUtf8(error.what()),
                                QString::fromStdString(unsavedRuns_->file().string()))));
    }
}

// Expects database_ to be set, and picks the text by what is known: first whether there is a file
// at all, then the state of the earlier runs, then whether the file exists.
QString KeystrelApp::temporaryDatabaseMessage() const {
    const QString file = QString::fromStdString(database_->fileInUse().string());
    const QString cause =
        storageCauseText(database_->temporaryFault(), database_->temporaryReason().value_or(std::string()));
    if (file.isEmpty()) {
        return tr("Keystrel could not open its database (%1), so what you type now is kept only until you "
                  "quit.")
            .arg(cause);
    }
    switch (database_->earlierRuns()) {
    case AppDatabase::EarlierRuns::shown:
        // Both values go into one arg call, so a path that happens to contain a marker such as %2
        // is not itself filled in.
        return tr("Keystrel cannot save to %1: %2. Your earlier runs are safe in that file and shown as they "
                  "were; what you type now is kept only until you quit.")
            .arg(file, cause);
    case AppDatabase::EarlierRuns::tooMany:
        return tr("Keystrel cannot save to %1: %2. Your earlier runs are safe in that file, but too many to "
                  "show without it; what you type now is kept only until you quit.")
            .arg(file, cause);
    case AppDatabase::EarlierRuns::awaitingUpdate:
        return tr("Keystrel could not bring %1 up to this version: %2. The file is left as it was, with your "
                  "earlier runs, and updated at a later start; what you type now is kept only until you "
                  "quit.")
            .arg(file, cause);
    case AppDatabase::EarlierRuns::none:
        break;
    }
    // With no earlier runs to speak of, the file decides the text: missing means that it could not
    // be created, present that it could not be opened.
    if (!QFileInfo::exists(file)) {
        return tr("Keystrel could not create %1: %2, so what you type now is kept only until you quit.")
            .arg(file, cause);
    }
    return tr("Keystrel could not open %1: %2. The file is left as it is; what you type now is kept only "
              "until you quit.")
        .arg(file, cause);
}

} // namespace keystrel
