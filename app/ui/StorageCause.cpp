/*
 * Turns a storage fault into a translated sentence fragment. Each fault with a known cause has
 * fixed wording, and the remaining one falls through to the error's own text.
 */
#include "app/ui/StorageCause.h"

#include <QCoreApplication>

namespace keystrel {

QString storageCauseText(StorageFault fault, const std::string& otherwise) {
    switch (fault) {
    case StorageFault::diskFull:
        return QCoreApplication::translate("StorageCause", "the disk is full");
    case StorageFault::readOnly:
        return QCoreApplication::translate("StorageCause", "the file or its folder is read-only");
    case StorageFault::diskError:
        return QCoreApplication::translate("StorageCause", "the disk could not be read or written");
    case StorageFault::damaged:
        return QCoreApplication::translate("StorageCause",
                                           "the file is damaged or is not a Keystrel database");
    case StorageFault::busy:
        return QCoreApplication::translate("StorageCause", "another program is using it");
    case StorageFault::cannotOpen:
        return QCoreApplication::translate("StorageCause", "the file or its folder cannot be opened");
    case StorageFault::newerDatabase:
        return QCoreApplication::translate("StorageCause", "it was made by a newer version of Keystrel");
    // Leaves the switch for the return below. With no default label, a compiler can warn when a
    // new fault has no case here.
    case StorageFault::other:
        break;
    }
    // Read as UTF-8 and passed on untranslated; the explicit length means no terminator is needed.
    return QString::fromUtf8(otherwise.data(), static_cast<qsizetype>(otherwise.size()));
}

} // namespace keystrel
