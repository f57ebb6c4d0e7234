/*
 * Runs the given opening on another thread and, once it outlasts the quiet time, shows a QML
 * window while a local event loop polls for the result.
 */
#include "DatabaseOpening.h"

#include "StartupProbe.h"
#include "data/AppDatabase.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>
#include <future>

Q_DECLARE_LOGGING_CATEGORY(shellLog)

namespace keystrel {

std::shared_ptr<AppDatabase> openShowingProgress(const std::function<std::shared_ptr<AppDatabase>()>& open,
                                                 std::chrono::milliseconds quiet) {
    auto opening = std::async(std::launch::async, open);
    if (opening.wait_for(quiet) == std::future_status::ready) {
        return opening.get();
    }
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/Shell/DatabaseUpdateWindow.qml")));
    const std::unique_ptr<QObject> window(component.create());
    StartupProbe::shared().mark("notice");
    // A notice that cannot be made is only logged; the wait goes on without it.
    if (!window) {
        qCWarning(shellLog).noquote() << QStringLiteral("Showing the database update window failed: %1")
                                             .arg(component.errorString().trimmed());
    }
    // The loop lets the window draw; blocking on the future here would freeze it.
    QEventLoop waiting;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
        if (opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            waiting.quit();
        }
    });
    poll.start(50);
    waiting.exec();
    // The future is ready by now, so this returns at once or rethrows the opening's exception.
    return opening.get();
}

} // namespace keystrel
