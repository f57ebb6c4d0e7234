/*
 * Keeps changes in memory and writes them to the INI file on a background thread. A change lands
 * in `pending_`; the writer merges it with earlier failed changes into `writing_`, writes that
 * batch without holding `mutex_`, and on failure keeps it in `unwritten_`. Reads look through
 * these three maps before the file. An unreadable file is moved aside in the constructor, before
 * the writer starts, and the destructor lets the writer empty `pending_` before it ends.
 */
#include "app/support/QSettingsPreferences.h"

#include "app/support/TextConversion.h"
#include "core/DecimalText.h"
#include "core/PrivateFolders.h"
#include "core/SetAsideFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUtf8StringView>
#include <QVariant>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace keystrel {

namespace {

// Succeeds only when the whole text is used: "12px" stops at the p and gives nothing, as do an
// empty text and a number out of range.
template <class T> std::optional<T> parsedWhole(const std::string& text) {
    T parsed{};
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, parsed);
    if (read.ec != std::errc() || read.ptr != end) {
        return std::nullopt;
    }
    return parsed;
}

// Plain INI text: what a Boolean, an integer or a double of ours was written as, or a text of another writer.
PreferenceValue fromText(const std::string& text) {
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    // Integers go first, since "5" would parse as a double too; "5.0" stops at the point and
    // becomes a double, as does a whole number beyond 64 bits.
    if (auto whole = parsedWhole<std::int64_t>(text)) {
        return *whole;
    }
    if (auto number = parsedWhole<double>(text)) {
        return *number;
    }
    return text;
}

// The stored type decides: the byte array "12" stays a text, while the string "12" is parsed into
// the integer 12.
PreferenceValue fromVariant(const QVariant& stored) {
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return static_cast<std::int64_t>(stored.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return stored.toDouble();
    case QMetaType::QByteArray:
        return stored.toByteArray().toStdString();
    case QMetaType::QString:
        return fromText(stored.toString().toStdString());
    default:
        return stored.toString().toStdString();
    }
}

// Booleans and numbers become strings and texts byte arrays, the difference fromVariant needs to
// tell 5 from "5".
QVariant toVariant(const PreferenceValue& value) {
    struct Visitor {
        QVariant operator()(bool flag) const { return QString::fromLatin1(flag ? "true" : "false"); }
        QVariant operator()(std::int64_t number) const { return QString::number(number); }
        QVariant operator()(double number) const {
            return QString::fromStdString(shortestDecimalText(number));
        }
        QVariant operator()(const std::string& text) const {
            return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
        }
    };
    return std::visit(Visitor{}, value);
}

// The settings hold the account, whose guest password (the device id) no other user may read: the file is
// made private before anything is written to it, and Qt keeps the mode of the file it replaces.
void makePrivate(const QString& fileName) {
    const std::filesystem::path path(fileName.toStdString());
    std::error_code ignored;
    createPrivateFolders(path.parent_path(), ignored);
    // The mode given to open counts only for a file it creates, so fchmod narrows an existing one.
    // Nothing is truncated, and a failure here is passed over.
    if (const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); file >= 0) {
        ::fchmod(file, 0600);
        ::close(file);
    }
}

// A file that holds something and yields no setting was not written by QSettings: it is not taken as empty.
bool isUnreadable(QSettings& settings) {
    if (settings.status() != QSettings::NoError) {
        return true;
    }
    const QFileInfo file(settings.fileName());
    if (!file.exists()) {
        return false;
    }
    // An empty file passes, as makePrivate can leave one before the first write.
    if (!file.isReadable() || (file.size() > 0 && settings.allKeys().isEmpty())) {
        return true;
    }
    // Ours is UTF-8 text: bytes that are not (random data, a binary file) make keys of noise.
    QFile content(settings.fileName());
    if (!content.open(QIODevice::ReadOnly)) {
        return true;
    }
    const QByteArray bytes = content.readAll();
    return bytes.contains('\0') || !QUtf8StringView(bytes).isValidUtf8();
}

// The file of the store, named without opening it, as Qt reads the whole file when it opens it: the
// application's own is where QSettings keeps an organization's application on Linux.
QString storeFile(const QString& iniFile) {
    if (!iniFile.isEmpty()) {
        return iniFile;
    }
    QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty()) {
        organization = QStringLiteral("Unknown Organization");
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           organization + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

} // namespace

QSettingsPreferences::QSettingsPreferences() : QSettingsPreferences(QString()) {}

QSettingsPreferences::QSettingsPreferences(QString iniFile) : iniFile_(std::move(iniFile)) {
    setAsideIfUnreadable();
    writer_ = std::jthread([this](const std::stop_token& stop) { writeLoop(stop); });
}

void QSettingsPreferences::setAsideIfUnreadable() {
    const std::filesystem::path file = QFile::encodeName(storeFile(iniFile_)).toStdString();
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A file without a size, such as a missing one, is left to isUnreadable. One over the limit is
    // moved without being read.
    if (error || size <= maximumBytes) {
        const auto settings = open();
        if (!isUnreadable(*settings)) {
            return;
        }
    }
    const auto movedTo = keystrel::setAsideFile(file);
    setAside_ = movedTo ? QFile::decodeName(movedTo->c_str()) : QString();
}

QSettingsPreferences::~QSettingsPreferences() {
    // The stop wakes an idle writer but discards nothing: writeLoop returns only once `pending_`
    // is empty. Changes in `unwritten_` get no further try unless another change is pending.
    writer_.request_stop();
    writer_.join();
}

// A new object for each use, since one QSettings must not be shared between threads without a
// lock.
std::unique_ptr<QSettings> QSettingsPreferences::open() const {
    if (iniFile_.isEmpty()) {
        return std::make_unique<QSettings>();
    }
    return std::make_unique<QSettings>(iniFile_, QSettings::IniFormat);
}

std::optional<PreferenceValue> QSettingsPreferences::value(std::string_view key) const {
    std::unique_lock guard(mutex_);
    // Newest first, so a key in several maps gives its latest value. An entry without a value is a
    // removal and ends the search, or the old value in the file would come back.
    for (const Changes* changes : {&pending_, &writing_, &unwritten_}) {
        if (auto found = changes->find(key); found != changes->end()) {
            return found->second;
        }
    }
    guard.unlock();
    const QVariant stored = open()->value(qText(key));
    if (!stored.isValid()) {
        return std::nullopt;
    }
    return fromVariant(stored);
}

void QSettingsPreferences::setValue(std::string_view key, PreferenceValue value) {
    change(key, std::move(value));
}

void QSettingsPreferences::removeValue(std::string_view key) {
    change(key, std::nullopt);
}

void QSettingsPreferences::change(std::string_view key, std::optional<PreferenceValue> value) {
    {
        std::scoped_lock guard(mutex_);
        pending_.insert_or_assign(std::string(key), std::move(value));
    }
    changed_.notify_all();
}

void QSettingsPreferences::waitForWrites() const {
    std::unique_lock guard(mutex_);
    // Failed changes in `unwritten_` are not waited for, as they would stay until the next change.
    changed_.wait(guard, [this] { return pending_.empty() && writing_.empty(); });
}

void QSettingsPreferences::writeLoop(const std::stop_token& stop) {
    std::unique_lock guard(mutex_);
    while (true) {
        changed_.wait(guard, stop, [this] { return !pending_.empty(); });
        if (pending_.empty()) {
            return;
        }
        // Failed changes go in first and newer ones replace them: a failed volume=3 and a pending
        // volume=5 write 5.
        writing_ = std::exchange(unwritten_, {});
        for (auto& [key, value] : pending_) {
            writing_.insert_or_assign(key, std::move(value));
        }
        pending_.clear();
        guard.unlock();
        // Unlocked, so reads and changes go on during disk work; only this thread modifies
        // `writing_`, and readers leave it unaltered.
        const bool written = write(writing_);
        guard.lock();
        bool tell = false;
        if (!written) {
            unwritten_ = std::move(writing_);
            tell = !std::exchange(writeFailureTold_, true);
        }
        writing_.clear();
        changed_.notify_all();
        if (tell) {
            guard.unlock();
            std::scoped_lock telling(telling_);
            if (toldOfWriteFailure_) {
                toldOfWriteFailure_(storeFile(iniFile_));
            }
            guard.lock();
        }
    }
}

bool QSettingsPreferences::write(const Changes& changes) const {
    auto settings = open();
    makePrivate(settings->fileName());
    for (const auto& [key, value] : changes) {
        if (value) {
            settings->setValue(qText(key), toVariant(*value));
        } else {
            settings->remove(qText(key));
        }
    }
    // Writes now rather than on destruction, so that the status covers this batch.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

// The callback must not call this itself, as `telling_` is held while it runs.
void QSettingsPreferences::onWriteFailure(std::function<void(const QString& file)> told) {
    std::scoped_lock guard(telling_);
    toldOfWriteFailure_ = std::move(told);
}

} // namespace keystrel
