#pragma once

#include <QObject>

class QSocketNotifier;

namespace keystrel {

// Turns SIGTERM, SIGINT and SIGHUP into a normal quit, so that the unsent telemetry is kept as on any other
// quit. The handler only writes to a pipe; the main thread reads it and asks the application to quit.
class QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

signals:
    void quitRequested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace keystrel
