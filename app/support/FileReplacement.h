#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace keystrel {

// Writes `bytes` as the whole of the file at `path` through a file beside it that then replaces it, so a
// failed write leaves what was there. The reason it could not, as the end of a sentence ("Permission
// denied"), else nothing.
[[nodiscard]] std::optional<QString> replaceFileContents(const QString& path, const QByteArray& bytes);

} // namespace keystrel
