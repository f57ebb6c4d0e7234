#pragma once

#include "core/Preferences.h"

#include <QString>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class QSettings;

namespace keystrel {

// The preferences of the application in its settings store. INI files keep every value as text, so each
// type is written in a form that reads back as that type after a restart: Booleans as true or false,
// integers as decimal digits, doubles always with a point or an exponent, and texts as byte arrays (which
// no number or Boolean can be confused with). A text that another writer stored as plain INI text reads
// back as the Boolean or number it spells, else as a text.
//
// The file is readable and writable by its owner only (0600), as it holds the account.
//
// A file that exists but cannot be read (garbage, no read permission, or larger than `maximumBytes`, which
// no file of ours comes near) is moved aside when the store opens, under a name beside it that no file has
// yet, so that nothing written now replaces what it held. Folders it makes are its owner's only (0700).
//
// Safe from any thread. A write is seen by every read at once and reaches the file on a writer thread of its
// own, so that a slider dragged over a setting never waits for the disk; bursts of writes are coalesced, and
// destroying the object waits for the last of them. Writes that cannot reach the file (a read-only home
// folder) are still read back until the store goes, tried again with the next write, and told once.
class QSettingsPreferences final : public Preferences {
public:
    static constexpr std::uintmax_t maximumBytes = 1024 * 1024;

    // The application's store (the organization and application names of the running application).
    QSettingsPreferences();
    // An INI file of its own, for tests and preview programs.
    explicit QSettingsPreferences(QString iniFile);
    ~QSettingsPreferences() override;
    QSettingsPreferences(const QSettingsPreferences&) = delete;
    QSettingsPreferences& operator=(const QSettingsPreferences&) = delete;

    [[nodiscard]] std::optional<PreferenceValue> value(std::string_view key) const override;
    void setValue(std::string_view key, PreferenceValue value) override;
    void removeValue(std::string_view key) override;

    // Blocks until every write made so far is in the file.
    void waitForWrites() const;

    // Where the unreadable file was moved when the store opened; empty when the file was fine.
    [[nodiscard]] const QString& setAsideFile() const noexcept { return setAside_; }

    // Told the file's name, on the writer thread, the first time a write cannot reach the file; none: nobody.
    // Setting another one, or none, waits for a call in progress.
    void onWriteFailure(std::function<void(const QString& file)> told);

private:
    // A write not yet in the file; no value means a removal.
    using Changes = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

    [[nodiscard]] std::unique_ptr<QSettings> open() const;
    void setAsideIfUnreadable();
    void change(std::string_view key, std::optional<PreferenceValue> value);
    void writeLoop(const std::stop_token& stop);
    // Whether the changes reached the file.
    [[nodiscard]] bool write(const Changes& changes) const;

    QString iniFile_;
    QString setAside_;
    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    Changes pending_;
    // Taken by the writer and being written; still what reads must see.
    Changes writing_;
    // Written without reaching the file: read back, and written again with the next change.
    Changes unwritten_;
    bool writeFailureTold_ = false;
    // Guards the one who is told, apart from the changes, so that it may read the store.
    std::mutex telling_;
    std::function<void(const QString&)> toldOfWriteFailure_;
    // Last, so that it stops before the members it uses go away.
    std::jthread writer_;
};

} // namespace keystrel
