#pragma once

#include "KeyboardGuideModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// Stands over one of the keys the guide lights (`slot` 0 the target key, 1 its Shift key), taking its
// frame and id, and hides while that key is not lit. Placed from C++ on each guide: binding a view's frame
// to the model's list of lit keys made a script object of every key on each keystroke and ran a dozen
// bindings over it.
class LitKeyPlacement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::KeyboardGuideModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int slot READ slot WRITE setSlot NOTIFY slotChanged)
    Q_PROPERTY(QString keyID READ keyID NOTIFY keyIDChanged)

public:
    explicit LitKeyPlacement(QQuickItem* parent = nullptr);
    [[nodiscard]] KeyboardGuideModel* model() const { return model_; }
    void setModel(KeyboardGuideModel* model);
    [[nodiscard]] int slot() const { return slot_; }
    void setSlot(int slot);
    [[nodiscard]] QString keyID() const { return keyID_; }

signals:
    void modelChanged();
    void slotChanged();
    void keyIDChanged();

private:
    void place();

    QPointer<KeyboardGuideModel> model_;
    int slot_ = 0;
    QString keyID_;
};

} // namespace keystrel
