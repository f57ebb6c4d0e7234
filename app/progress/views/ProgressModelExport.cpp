/*
 * Runs one export of the race history at a time and starts word drills. An export passes from
 * exportHistory, which has the worker build the text, to saveFile, which hands it to the saver,
 * and ends in a success signal, a failure signal or silence. The exporting flag is raised before
 * the work starts and lowered on each of these endings, so a new export can begin only after the
 * last one has ended.
 */
#include "ProgressModel.h"
#include "app/practice/session/PracticeModel.h"
#include "app/support/WorkResult.h"

#include <QDir>
#include <QFileInfo>

namespace keystrel {

void ProgressModel::exportHistory() {
    // A second request during an export is dropped, not queued.
    if (isExportingHistory_) {
        return;
    }
    setExporting(true);
    // Reading 5,000 runs and writing their text take a good part of a second: the worker does both, and
    // only the file chooser is the main thread's.
    work_.run(
        this,
        [inputs = inputs(), filter = historyFilter_] {
            return exportRaceHistory(*inputs.database, inputs.languageCode, filter, inputs.now,
                                     inputs.calendar);
        },
        [this](WorkResult<std::optional<RaceHistoryFile>> result) {
            if (!result.succeeded()) {
                exportFailedWith(result.error());
                return;
            }
            // Success without a file is not an error: the export ends with no dialog and no
            // signal.
            if (!result.value()) {
                setExporting(false);
                return;
            }
            saveFile(*result.value());
        });
}

void ProgressModel::saveFile(const RaceHistoryFile& file) {
    // The saver's answer can come after the model is destroyed, so the callback holds a guarded
    // pointer and not this.
    QPointer<ProgressModel> model(this);
    saver_->save(QByteArray::fromStdString(file.text), QString::fromStdString(file.suggestedName),
                 [model](std::exception_ptr failure, const QString& writtenFile) {
                     if (model.isNull()) {
                         return;
                     }
                     if (failure) {
                         model->exportFailedWith(failure);
                         return;
                     }
                     model->setExporting(false);
                     // An empty path without a failure means no file was reported as written, so
                     // the export ends without a message.
                     if (!writtenFile.isEmpty()) {
                         const QFileInfo written(writtenFile);
                         emit model->historyExported(
                             tr("Your races were exported"),
                             tr("Saved as %1 in %2")
                                 .arg(written.fileName(), QDir::toNativeSeparators(written.absolutePath())));
                     }
                 });
}

void ProgressModel::exportFailedWith(const std::exception_ptr& error) {
    reportFailure(QStringLiteral("Exporting the race history failed"), "RacesListWidget CSV export failed",
                  error);
    // The flag goes down before the signal, so a handler of exportFailed already sees the export
    // as over and may start another.
    setExporting(false);
    emit exportFailed(tr("Your races could not be exported"), QString::fromStdString(describeFailure(error)));
}

void ProgressModel::practiceWord(const QString& word) {
    // The drill is made before the screen is shown; without a showPractice_ action the drill is
    // still made.
    practice_.makeWordDrill(word.toStdString(), DrillLength::shortDrill);
    if (showPractice_) {
        showPractice_();
    }
}

} // namespace keystrel
