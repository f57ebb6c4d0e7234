#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// The lengths a single-word drill can have, for the drill form: { title, value } in order, the value being
// the repetition count that a drill action takes and turns back into a length.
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
