#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace keystrel {

class Preferences;

// What the views record through the process-wide telemetry client: page views and plain usage events.
class UsageTelemetry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")

public:
    explicit UsageTelemetry(std::shared_ptr<Preferences> preferences, QObject* parent = nullptr);

    Q_INVOKABLE void pageViewed(const QString& page) const;
    // An event without properties or measurements.
    Q_INVOKABLE void track(const QString& event) const;

private:
    std::shared_ptr<Preferences> preferences_;
};

} // namespace keystrel
