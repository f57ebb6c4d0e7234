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

    [[nodiscard]] bool isDark() const { return m_dark; }
    [[nodiscard]] bool isHighContrast() const { return m_highContrast; }
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    [[nodiscard]] bool reducesAppMotion() const { return m_reducesAppMotion; }
    // Either switch stops the kit's motion.
    [[nodiscard]] bool motionReduced() const { return m_reduceMotion || m_reducesAppMotion; }

    void setDark(bool dark);
    void setHighContrast(bool highContrast);
    void setReduceMotion(bool reduceMotion);
    void setReducesAppMotion(bool reduces);

signals:
    void changed();

private:
    explicit Appearance(QObject* parent = nullptr);
    void update(bool& field, bool value);

    bool m_dark = false;
    bool m_highContrast = false;
    bool m_reduceMotion = false;
    bool m_reducesAppMotion = false;
};

} // namespace keystrel
