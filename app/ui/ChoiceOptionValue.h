#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// One choice of the kit's pickers (`MenuPicker`, `SegmentedControl`, `RadioGroup`): the title it shows and
// the value it stands for.
class ChoiceOptionValue {
    Q_GADGET
    QML_VALUE_TYPE(choiceOption)
    QML_UNCREATABLE("A choice comes from the model that offers it.")
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString title;
    QString value;

    friend bool operator==(const ChoiceOptionValue&, const ChoiceOptionValue&) = default;
};

} // namespace keystrel
