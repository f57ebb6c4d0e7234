#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// The result views' colours that follow from values rather than from the appearance.
class ResultStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ResultStyle* create(QQmlEngine* engine, QJSEngine* script);

    Q_INVOKABLE [[nodiscard]] static QColor speedShade(double rank);
    Q_INVOKABLE [[nodiscard]] static QColor speedShadeText(double rank);

private:
    explicit ResultStyle(QObject* parent = nullptr);
};

} // namespace keystrel
