#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>

namespace keystrel {

// Where an exported race history goes. `save` asks the user where to put the file, writes it, and calls
// `done` once on the main thread: with no failure and the local path of the file written, or an empty path
// when the user cancelled; or with the failure of the write (its what() names the reason). The text comes
// without the byte-order mark, which the saver puts in front.
class RaceHistorySaving {
public:
    using Done = std::function<void(std::exception_ptr failure, const QString& writtenFile)>;

    virtual ~RaceHistorySaving() = default;
    // Called on the main thread; `suggestedName` has no extension.
    virtual void save(QByteArray text, QString suggestedName, Done done) = 0;
};

} // namespace keystrel
