/*
 * Keeps one set of display switches for C++ and QML alike. Each setter goes through update, which
 * emits the shared changed signal only when a value really changes, so repeating a value causes no
 * redraw.
 */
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
    // Without this the QML engine could delete an object that C++ code still uses.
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
    update(dark_, dark);
}
void Appearance::setHighContrast(bool highContrast) {
    update(highContrast_, highContrast);
}
void Appearance::setReduceMotion(bool reduceMotion) {
    update(reduceMotion_, reduceMotion);
}
void Appearance::setReducesAppMotion(bool reduces) {
    update(reducesAppMotion_, reduces);
}

} // namespace keystrel
