#pragma once

#include <QMetaProperty>
#include <QVariant>

namespace keystrel::testing {

// A property of a value as QML reads it, by its name there; invalid when the value has no such property,
// as a misspelt name would read in QML.
inline QVariant readAsQML(const QVariant& value, const char* name) {
    const QMetaObject* meta = value.metaType().metaObject();
    const int index = meta ? meta->indexOfProperty(name) : -1;
    return index < 0 ? QVariant() : meta->property(index).readOnGadget(value.constData());
}

} // namespace keystrel::testing
