#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// A built-in practice language as the language menus read it: its code ("de") and its name in the
// interface language.
class PracticeLanguageValue {
    Q_GADGET
    QML_VALUE_TYPE(practiceLanguage)
    QML_UNCREATABLE("A practice language comes from the built-in content.")
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString code;
    QString name;

    friend bool operator==(const PracticeLanguageValue&, const PracticeLanguageValue&) = default;
};

} // namespace keystrel
