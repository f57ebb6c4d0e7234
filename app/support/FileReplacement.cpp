#include "FileReplacement.h"

#include <QSaveFile>

namespace keystrel {

std::optional<QString> replaceFileContents(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // A failed write is remembered and fails the commit, which then leaves the old file in place.
    file.write(bytes);
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

} // namespace keystrel
