/*
 * Finds and reads files in the application's Qt resources: locate builds a path from folder, name
 * and extension, and read takes such a path and returns the whole content.
 */
#include "QtResourceBundle.h"

#include <QFile>

namespace keystrel {

QtResourceBundle::QtResourceBundle(QString folder) : folder_(QStringLiteral(":/keystrel/") + folder) {}

std::optional<std::string> QtResourceBundle::locate(std::string_view name, std::string_view extension) const {
    auto path = folder_ + QLatin1Char('/') +
                QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + QLatin1Char('.') +
                QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
    // A missing file is an ordinary answer here, whereas read throws ResourceError when it can't
    // open one.
    if (!QFile::exists(path)) {
        return std::nullopt;
    }
    return path.toStdString();
}

std::string QtResourceBundle::read(const std::string& location) const {
    QFile file(QString::fromStdString(location));
    if (!file.open(QIODevice::ReadOnly)) {
        throw ResourceError(file.errorString().toStdString());
    }
    auto bytes = file.readAll();
    // The explicit size keeps zero bytes inside binary content.
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace keystrel
