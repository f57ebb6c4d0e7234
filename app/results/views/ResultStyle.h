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

    // The colour token of a timing state (its raw value): timingNone, timingSlow, timingFaster,
    // timingFastest.
    Q_INVOKABLE [[nodiscard]] static QString timingToken(int state);
    // The symbol that tells the state apart without colour; empty for no time.
    Q_INVOKABLE [[nodiscard]] static QString timingSymbol(int state);

private:
    explicit ResultStyle(QObject* parent = nullptr);
};

} // namespace keystrel
