#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <utility>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// One length of the drill form: its title and the repetition count that a drill action takes and turns
// back into a length.
class DrillLengthOptionValue {
    Q_GADGET
    QML_VALUE_TYPE(drillLengthOption)
    QML_UNCREATABLE("the drill lengths make their options")

    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(int value MEMBER value_ CONSTANT)

public:
    DrillLengthOptionValue() = default;
    DrillLengthOptionValue(QString title, int value) : title_(std::move(title)), value_(value) {}

    friend bool operator==(const DrillLengthOptionValue&, const DrillLengthOptionValue&) = default;

private:
    QString title_;
    int value_ = 0;
};

// The lengths a single-word drill can have, for the drill form: drillLengthOption values in order.
class DrillLengths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList options READ options CONSTANT)
    Q_PROPERTY(int shortest READ shortest CONSTANT)

public:
    static DrillLengths* create(QQmlEngine* engine, QJSEngine* script);

    [[nodiscard]] QVariantList options() const;
    [[nodiscard]] int shortest() const;

private:
    explicit DrillLengths(QObject* parent = nullptr);
};

} // namespace keystrel
