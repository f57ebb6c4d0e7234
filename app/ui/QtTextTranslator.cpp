/*
 * Wraps Qt's translation in a callable; each call looks up anew and returns UTF-8.
 */
#include "QtTextTranslator.h"

#include <QCoreApplication>

namespace keystrel {

TextTranslator qtTextTranslator() {
    return [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    };
}

} // namespace keystrel
