#pragma once

#include <QObject>
#include <QVariant>
#include <memory>
#include <vector>

namespace keystrel {

class AlbumsModel;

// Albums models for the views' Quick Tests, over the made-up album service and an in-memory database.
class AlbumsFixtures : public QObject {
    Q_OBJECT

public:
    AlbumsFixtures();
    ~AlbumsFixtures() override;

    // A model of `count` albums whose covers are one of the application's own pictures.
    Q_INVOKABLE QObject* makeModel(int count, bool available);
    // A review by `name` (empty: none given) with `rating` stars, written on 14 November 2023 or undated.
    Q_INVOKABLE QVariant makeReview(const QString& name, int rating, bool dated);
    // The row of step `title` at `number`: of a kept album in `state` ("locked", "open", "passed"), or of
    // a preview, whose state its number gives.
    Q_INVOKABLE QVariant makeStepRow(const QString& title, const QString& state, int number, bool isNext,
                                     bool kept);
    // The statistics card's figures; `loading` gives the value of a page still loading.
    Q_INVOKABLE QVariant makeStats(bool loading, double averageWpm, double bestWpm, double averageAccuracy,
                                   double averageCpm, int sessions, int textsDone);

private:
    std::vector<std::unique_ptr<AlbumsModel>> models_;
};

} // namespace keystrel
