/*
 * Reads and writes the current user's customization row, and settles it against the server's copy.
 * A local save marks the row unsynced; a confirmed push marks it synced, and a remote copy may
 * replace it only while it is synced. A missing row is read as the defaults, which count as
 * synced.
 */
#include "data/AppDatabase.h"

namespace keystrel {

UserCustomization AppDatabase::customization() const {
    return read([&](Connection& db) {
        return fetchRecord<UserCustomization>(db, userID_).value_or(UserCustomization::defaults(userID_));
    });
}

UserCustomization AppDatabase::saveCustomization(const std::optional<std::string>& avatarId,
                                                 const std::optional<std::string>& cardStyleJson) const {
    return write([&](Connection& db, Date now) {
        UserCustomization customization{userID_, avatarId, cardStyleJson, false, now};
        saveRecord(db, customization);
        return customization;
    });
}

// Compares the stored row with what was sent before accepting the kept values. If A was sent and
// the user has since saved B, B comes back unchanged and still unsynced. On a match the
// modification time is carried over, since confirming a push is no new edit.
UserCustomization
AppDatabase::markCustomizationSynced(const UserCustomization& sent,
                                     const std::optional<std::string>& keptAvatarId,
                                     const std::optional<std::string>& keptCardStyleJson) const {
    return write([&](Connection& db, Date) {
        const UserCustomization current =
            fetchRecord<UserCustomization>(db, userID_).value_or(UserCustomization::defaults(userID_));
        // An edit made while the push was on its way stays unsynced, to be sent by the next push.
        if (!current.holds(sent.avatarId, sent.cardStyleJson)) {
            return current;
        }
        UserCustomization synced{userID_, keptAvatarId, keptCardStyleJson, true, current.modifiedAt};
        saveRecord(db, synced);
        return synced;
    });
}

bool AppDatabase::mergeRemoteCustomization(const std::optional<std::string>& avatarId,
                                           const std::optional<std::string>& cardStyleJson) const {
    return write([&](Connection& db, Date now) {
        const UserCustomization current =
            fetchRecord<UserCustomization>(db, userID_).value_or(UserCustomization::defaults(userID_));
        // An unsent local edit wins over the remote copy. Equal content is not rewritten either,
        // so true means that the row really changed.
        if (!current.isSynced || current.holds(avatarId, cardStyleJson)) {
            return false;
        }
        UserCustomization merged{userID_, avatarId, cardStyleJson, true, now};
        saveRecord(db, merged);
        return true;
    });
}

} // namespace keystrel
