#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// What the kit draws for: light or dark, high contrast, and the two switches that stop motion. The
// desktop reader fills the first three; the main window sets reducesAppMotion from the settings.
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool isDark READ isDark WRITE setDark NOTIFY changed)
    Q_PROPERTY(bool isHighContrast READ isHighContrast WRITE setHighContrast NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY changed)
    Q_PROPERTY(bool reducesAppMotion READ reducesAppMotion WRITE setReducesAppMotion NOTIFY changed)
    Q_PROPERTY(bool motionReduced READ motionReduced NOTIFY changed)

public:
    static Appearance* instance();
    static Appearance* create(QQmlEngine* engine, QJSEngine* script);

    [[nodiscard]] bool isDark() const { return dark_; }
    [[nodiscard]] bool isHighContrast() const { return highContrast_; }
    [[nodiscard]] bool reduceMotion() const { return reduceMotion_; }
    [[nodiscard]] bool reducesAppMotion() const { return reducesAppMotion_; }
    // Either switch stops the kit's motion.
    [[nodiscard]] bool motionReduced() const { return reduceMotion_ || reducesAppMotion_; }

    void setDark(bool dark);
    void setHighContrast(bool highContrast);
    void setReduceMotion(bool reduceMotion);
    void setReducesAppMotion(bool reduces);

signals:
    void changed();

private:
    explicit Appearance(QObject* parent = nullptr);
    void update(bool& field, bool value);

    bool dark_ = false;
    bool highContrast_ = false;
    bool reduceMotion_ = false;
    bool reducesAppMotion_ = false;
};

} // namespace keystrel
