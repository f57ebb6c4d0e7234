#pragma once

#include <QObject>
#include <memory>
#include <vector>

namespace keystrel {

class AppNavigation;
class InMemoryPreferences;
class PracticeModel;

// The shell's own objects for its views' tests, each over settings of its own in memory.
class ShellFixtures : public QObject {
    Q_OBJECT

public:
    explicit ShellFixtures(QObject* parent = nullptr);
    ~ShellFixtures() override;

    // A navigation on the home screen, as under the test harness (no welcome tour).
    Q_INVOKABLE keystrel::AppNavigation* navigation();
    // A practice model in German with English as the other built-in language, ready on a German text,
    // over an in-memory database, with its background work run at once.
    Q_INVOKABLE keystrel::PracticeModel* practice();

private:
    struct Practice;
    std::vector<std::unique_ptr<InMemoryPreferences>> preferences_;
    std::vector<std::unique_ptr<Practice>> practices_;
};

} // namespace keystrel
