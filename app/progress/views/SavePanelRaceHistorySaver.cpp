/*
 * Carries one export from request to answer. The text and its callback wait in pending_ while the
 * portal is asked, and the page's dialog is asked only when the portal is unavailable. A chosen
 * place leads to the write, and finish empties pending_ before it reports the outcome.
 */
#include "SavePanelRaceHistorySaver.h"

#include "app/support/FileReplacement.h"

#include <QFileInfo>
#include <QMetaMethod>

namespace keystrel {

namespace {

QString documentsFolder() {
    return PortalFileChooser::existingFolder(QStandardPaths::DocumentsLocation);
}

} // namespace

SavePanelRaceHistorySaver::SavePanelRaceHistorySaver(QDBusConnection bus, QObject* parent)
    : QObject(parent), chooser_(std::move(bus)) {}

void SavePanelRaceHistorySaver::save(QByteArray text, QString suggestedName, Done done) {
    // A second export is refused through its own callback, while the one already waiting keeps its
    // text and callback.
    if (pending_) {
        done(std::make_exception_ptr(RaceHistorySaveError("Another export is being saved")), {});
        return;
    }
    pending_ = Pending{std::move(text), suggestedName + QStringLiteral(".csv"), std::move(done)};
    chooser_.askWhereToSave(
        {tr("Export Race History"), pending_->fileName, documentsFolder(),
         SavedFileType{QStringLiteral("CSV"), QStringLiteral("*.csv"), QStringLiteral("text/csv")}},
        [this](const FileChoice& choice) { portalAnswered(choice); });
}

void SavePanelRaceHistorySaver::portalAnswered(const FileChoice& choice) {
    if (!pending_) {
        return;
    }
    switch (choice.kind) {
    case FileChoice::Kind::chosen:
        writeTo(choice.file);
        return;
    case FileChoice::Kind::cancelled:
        finish(nullptr);
        return;
    case FileChoice::Kind::closedWithoutPlace:
        finish(std::make_exception_ptr(RaceHistorySaveError("The file chooser closed without a place")));
        return;
    // The export stays in pending_ here until the dialog answers through chooseFile or
    // cancelChoice.
    case FileChoice::Kind::unavailable:
        askDialog();
        return;
    }
}

void SavePanelRaceHistorySaver::askDialog() {
    // With no listener nothing would answer the signal, and pending_ would stay set and refuse
    // each later export, so this one fails at once.
    if (!isSignalConnected(QMetaMethod::fromSignal(&SavePanelRaceHistorySaver::fileDialogRequested))) {
        finish(std::make_exception_ptr(RaceHistorySaveError("No file dialog is open to choose a place")));
        return;
    }
    emit fileDialogRequested(pending_->fileName, QUrl::fromLocalFile(documentsFolder()));
}

void SavePanelRaceHistorySaver::chooseFile(const QUrl& file) {
    if (pending_) {
        writeTo(file);
    }
}

void SavePanelRaceHistorySaver::cancelChoice() {
    if (pending_) {
        finish(nullptr);
    }
}

bool SavePanelRaceHistorySaver::fileExists(const QUrl& file) {
    return file.isLocalFile() && QFileInfo::exists(file.toLocalFile());
}

void SavePanelRaceHistorySaver::writeTo(const QUrl& file) {
    if (!file.isLocalFile()) {
        finish(std::make_exception_ptr(RaceHistorySaveError("The chosen place is not a local file")));
        return;
    }
    try {
        writeFile(file.toLocalFile(), pending_->text);
        finish(nullptr, file.toLocalFile());
    } catch (const RaceHistorySaveError&) {
        finish(std::current_exception());
    }
}

void SavePanelRaceHistorySaver::writeFile(const QString& path, const QByteArray& text) {
    if (const auto failure = replaceFileContents(path, QByteArray("\xEF\xBB\xBF", 3) + text)) {
        throw RaceHistorySaveError(failure->toStdString());
    }
}

// Needs a waiting export. It is moved out and pending_ is cleared before the callback runs, so the
// callback can start another export. The reset is needed because a moved-from optional still
// counts as filled.
void SavePanelRaceHistorySaver::finish(std::exception_ptr failure, const QString& writtenFile) {
    auto pending = std::move(pending_);
    pending_.reset();
    pending->done(std::move(failure), writtenFile);
}

} // namespace keystrel
