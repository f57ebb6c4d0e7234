#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

namespace keystrel {

class PracticeModel;

// Practice models in every state the practice page shows, for the page's gallery: each is a real model
// over an in-memory database with the real typing session, typed on a hand-set clock, with its timers
// and background work run by hand.
class PracticeFixtures : public QObject {
    Q_OBJECT

public:
    explicit PracticeFixtures(QQmlEngine* engine = nullptr, QObject* parent = nullptr);
    ~PracticeFixtures() override;

    // "ready", "startingLights", "running", "mistake", "finished", "timedOut", "ranked" (racing a dealt
    // opponent), "dealing", "rankedFailure", "album" (a step with its conditions), "albumPassed" (the step
    // just passed, counting down), "ghost" (racing an earlier run), "empty" (no text) or
    // "rankedFailureAfterRun" (a finished run, then a ranked race that could not be dealt), "unsaved" (a
    // finished run that the database would not take) or "inMemory" (a finished run kept only in memory, as
    // the database file could not be opened). "ready" and
    // "finished" also come in German, Spanish and Arabic ("de", "es", "ar"), with a text and a keyboard of
    // that language.
    Q_INVOKABLE keystrel::PracticeModel* model(const QString& state, const QString& languageCode = "en");
    // Shows the texts of the views in the interface language of `code` ("en" for the sources' own).
    Q_INVOKABLE void useInterfaceLanguage(const QString& code);

private:
    struct Run;
    std::vector<std::unique_ptr<Run>> runs_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
    // The engine whose views take the texts of a new interface language.
    QPointer<QQmlEngine> engine_;
};

} // namespace keystrel
