/*
 * Turns a load state's kind into the fixed lower-case word that the views compare against.
 */
#include "AlbumLoadState.h"

namespace keystrel {

QString AlbumLoadState::name() const {
    switch (kind) {
    case Kind::idle:
        return QStringLiteral("idle");
    case Kind::loading:
        return QStringLiteral("loading");
    case Kind::loaded:
        return QStringLiteral("loaded");
    case Kind::failed:
        return QStringLiteral("failed");
    }
    // Reached only by a value outside the enumerators, which then reads as idle.
    return QStringLiteral("idle");
}

} // namespace keystrel
