#include "Appearance.h"

#include <QQmlEngine>

namespace keystrel {

Appearance::Appearance(QObject* parent) : QObject(parent) {}

Appearance* Appearance::instance() {
    static auto* shared = new Appearance;
    return shared;
}

Appearance* Appearance::create(QQmlEngine*, QJSEngine*) {
    Appearance* shared = instance();
    QQmlEngine::setObjectOwnership(shared, QQmlEngine::CppOwnership);
    return shared;
}

void Appearance::update(bool& field, bool value) {
    if (field == value) {
        return;
    }
    field = value;
    emit changed();
}

void Appearance::setDark(bool dark) {
    update(m_dark, dark);
}
void Appearance::setHighContrast(bool highContrast) {
    update(m_highContrast, highContrast);
}
void Appearance::setReduceMotion(bool reduceMotion) {
    update(m_reduceMotion, reduceMotion);
}
void Appearance::setReducesAppMotion(bool reduces) {
    update(m_reducesAppMotion, reduces);
}

} // namespace keystrel
