#pragma once

#include <QObject>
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

private:
    std::vector<std::unique_ptr<AlbumsModel>> models_;
};

} // namespace keystrel
