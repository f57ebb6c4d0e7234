#pragma once

#include "AlbumStepValues.h"
#include "app/results/views/ResultValues.h"
#include "data/records/TypingRace.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace keystrel {

class PracticeModel;

// The practice model as the page's own pieces read it: the page's title, the status bar's figures, the
// sector timing and the competitor, the album step bar and its banner, and the runs of the text. Each
// group has its own notification, so that a keystroke touches only what it changes.
class PracticePage : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::PracticeModel* model READ model WRITE setModel NOTIFY modelChanged)

    // The window's title and subtitle.
    Q_PROPERTY(QString title READ title NOTIFY textChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY textChanged)

    // The status bar: mode, speeds, clock, accuracy and the race status's name ("starting", "running",
    // "finished", "timedOut").
    Q_PROPERTY(bool isRanked READ isRanked NOTIFY statusChanged)
    Q_PROPERTY(int wpm READ wpm NOTIFY wpmChanged)
    Q_PROPERTY(int cpm READ cpm NOTIFY cpmChanged)
    Q_PROPERTY(QString clock READ clock NOTIFY clockChanged)
    Q_PROPERTY(bool isCountdown READ isCountdown NOTIFY clockChanged)
    Q_PROPERTY(bool isRunningOut READ isRunningOut NOTIFY clockChanged)
    Q_PROPERTY(double accuracy READ accuracy NOTIFY accuracyChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

    // The sector timer as the timing section reads it, and the ranked opponent (none outside a ranked
    // race or while none is known).
    Q_PROPERTY(QVariant sectorTimer READ sectorTimer NOTIFY sectorTimerChanged)
    Q_PROPERTY(bool hasCompetitor READ hasCompetitor NOTIFY competitorChanged)
    Q_PROPERTY(keystrel::RacerValue competitor READ competitor NOTIFY competitorChanged)

    // The summaries of the run just ended as the result cards read them, invalid before one ends; whether
    // the accuracy summary lists a mistyped word or character.
    Q_PROPERTY(keystrel::SpeedSummaryValue speedSummary READ speedSummary NOTIFY resultChanged)
    Q_PROPERTY(keystrel::AccuracySummaryValue accuracySummary READ accuracySummary NOTIFY resultChanged)
    Q_PROPERTY(bool hasMistakes READ hasMistakes NOTIFY resultChanged)
    // The heatmap: for the canvas (a SessionAnalysis, only once the run finished) and for the insights
    // (a session analysis value, invalid while it is analysed).
    Q_PROPERTY(QVariant canvasHeatmap READ canvasHeatmap NOTIFY heatmapChanged)
    Q_PROPERTY(keystrel::SessionAnalysisValue analysis READ analysis NOTIFY heatmapChanged)

    // The open album step, if any, and the banner after an attempt at it (without a kind when there is
    // none).
    Q_PROPERTY(bool hasAlbumStep READ hasAlbumStep NOTIFY albumChanged)
    Q_PROPERTY(keystrel::AlbumStepBarValue albumStep READ albumStep NOTIFY albumChanged)
    Q_PROPERTY(keystrel::AttemptBannerValue attemptBanner READ attemptBanner NOTIFY albumChanged)

    // The recent runs of the text as race rows, the best time (-1 without one) and the run just recorded.
    Q_PROPERTY(QVariantList races READ races NOTIFY racesChanged)
    Q_PROPERTY(double bestTimeTicks READ bestTimeTicks NOTIFY racesChanged)
    Q_PROPERTY(QString currentRaceID READ currentRaceID NOTIFY racesChanged)

public:
    // Turns runs into the rows of the race list; the progress page's views own that form, so the
    // application hands it over at start-up. Without one the list is empty.
    using RaceRows = std::function<QVariantList(const std::vector<TypingRace>&)>;
    static void setRaceRows(RaceRows rows);

    explicit PracticePage(QObject* parent = nullptr);

    [[nodiscard]] PracticeModel* model() const { return model_; }
    void setModel(PracticeModel* model);

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;

    [[nodiscard]] bool isRanked() const;
    [[nodiscard]] int wpm() const;
    [[nodiscard]] int cpm() const;
    [[nodiscard]] QString clock() const;
    [[nodiscard]] bool isCountdown() const;
    [[nodiscard]] bool isRunningOut() const;
    [[nodiscard]] double accuracy() const;
    [[nodiscard]] QString status() const;

    [[nodiscard]] QVariant sectorTimer() const;
    [[nodiscard]] bool hasCompetitor() const;
    [[nodiscard]] RacerValue competitor() const;

    [[nodiscard]] SpeedSummaryValue speedSummary() const;
    [[nodiscard]] AccuracySummaryValue accuracySummary() const;
    [[nodiscard]] bool hasMistakes() const;
    [[nodiscard]] QVariant canvasHeatmap() const;
    [[nodiscard]] SessionAnalysisValue analysis() const;
    // The word of the heatmap at `sequence` as the word card reads it; invalid when there is none.
    Q_INVOKABLE [[nodiscard]] keystrel::WordAnalysisValue heatmapWord(int sequence) const;

    [[nodiscard]] bool hasAlbumStep() const;
    [[nodiscard]] AlbumStepBarValue albumStep() const;
    [[nodiscard]] AttemptBannerValue attemptBanner() const;

    [[nodiscard]] QVariantList races() const;
    [[nodiscard]] double bestTimeTicks() const;
    [[nodiscard]] QString currentRaceID() const;

    // The typing box's key sound ("keystroke", "space" or "backspace"), played while the run takes input
    // and the text style has sounds on.
    Q_INVOKABLE void playKeySound(const QString& kind) const;
    // Stores the floating hands' scale, kept within 0.5 and 2.5, in one change of the text style.
    Q_INVOKABLE void scaleHands(double scale);

    // The album chip and banner texts of the user's locale.
    [[nodiscard]] static QString accuracyPercentText(float accuracy);
    [[nodiscard]] static QString attemptCountText(qint64 count);

signals:
    void modelChanged();
    void textChanged();
    void statusChanged();
    void wpmChanged();
    void cpmChanged();
    void clockChanged();
    void accuracyChanged();
    void sectorTimerChanged();
    void competitorChanged();
    void resultChanged();
    void heatmapChanged();
    void albumChanged();
    void racesChanged();

private:
    QPointer<PracticeModel> model_;
    // The speeds last announced, so that a keystroke that leaves a whole figure alone notifies nothing.
    int shownWpm_ = 0;
    int shownCpm_ = 0;
};

} // namespace keystrel
