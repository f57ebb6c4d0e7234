#pragma once

#include <QObject>
#include <memory>
#include <vector>

namespace keystrel {

class AppNavigation;
class InMemoryPreferences;

// The shell's own objects for its views' tests, each over settings of its own in memory.
class ShellFixtures : public QObject {
    Q_OBJECT

public:
    explicit ShellFixtures(QObject* parent = nullptr);
    ~ShellFixtures() override;

    // A navigation on the home screen, as under the test harness (no welcome tour).
    Q_INVOKABLE keystrel::AppNavigation* navigation();

private:
    std::vector<std::unique_ptr<InMemoryPreferences>> preferences_;
};

} // namespace keystrel
