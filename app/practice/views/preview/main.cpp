/*
 * Builds the preview from its command line: the options are parsed, the caret is checked, the
 * appearance is settled, and the values go to the root QML object as initial properties. The
 * application object comes first, since fonts, parsing and the engine rely on it. Exit code 2
 * means an unknown caret and 1 a root object that could not be created.
 */
#include "KeystrelQmlPlugins.h"
#include "app/practice/session/CaretShape.h"
#include "app/ui/Appearance.h"
#include "app/ui/DesktopAppearance.h"
#include "app/ui/TextStyles.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <cstdio>

// A window with a practice text on the canvas, the typing field, the on-screen keyboard and a bare typing
// session behind them, for looking at the practice page's text side without the practice model.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("practice-canvas-preview"));
    // Qt Quick Controls takes its style when its QML is first loaded, so this has to come before
    // the engine loads anything.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The fonts are loaded before the default font is chosen, so that the body style can find its
    // family.
    keystrel::TextStyles::loadFonts();
    QGuiApplication::setFont(keystrel::TextStyles::font(keystrel::TextRole::body));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption language(QStringLiteral("language"),
                                QStringLiteral("Practice language: en, es, de or ar."),
                                QStringLiteral("code"), QStringLiteral("en"));
    QCommandLineOption text(QStringLiteral("text"), QStringLiteral("The text to type instead of the sample."),
                            QStringLiteral("text"));
    QCommandLineOption caret(QStringLiteral("caret"), QStringLiteral("Caret: line, block or underline."),
                             QStringLiteral("style"), QStringLiteral("line"));
    QCommandLineOption size(QStringLiteral("font-size"),
                            QStringLiteral("Text size in points: 20, 29, 34 or 40."),
                            QStringLiteral("points"), QStringLiteral("29"));
    QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Draw in the dark appearance."));
    QCommandLineOption highContrast(QStringLiteral("high-contrast"),
                                    QStringLiteral("Draw in high contrast."));
    QCommandLineOption reduceMotion(QStringLiteral("reduce-motion"),
                                    QStringLiteral("Show every change at once."));
    for (const auto* option : {&language, &text, &caret, &size, &dark, &highContrast, &reduceMotion}) {
        parser.addOption(*option);
    }
    // This call ends the process by itself for the help option or an unknown one, so the code
    // below sees only options registered above.
    parser.process(app);
    // The caret is checked before any window exists, because the shape passed to the page below is
    // derived from the parsed style.
    const auto caretStyle = keystrel::caretStyleFromRawValue(parser.value(caret).toStdString());
    if (!caretStyle) {
        std::fprintf(stderr, "Unknown caret \"%s\": use line, block or underline.\n",
                     qPrintable(parser.value(caret)));
        return 2;
    }

    auto* appearance = keystrel::Appearance::instance();
    keystrel::DesktopAppearance desktop(appearance);
    // Either flag fixes both settings and leaves the desktop's appearance unfollowed: high
    // contrast alone gives the light appearance in high contrast. Only without both flags is the
    // desktop object started.
    if (parser.isSet(dark) || parser.isSet(highContrast)) {
        appearance->setDark(parser.isSet(dark));
        appearance->setHighContrast(parser.isSet(highContrast));
    } else {
        desktop.start();
    }
    appearance->setReducesAppMotion(parser.isSet(reduceMotion));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Initial properties reach the root object while it is being created, so they must be set
    // before the load.
    engine.setInitialProperties(
        {{QStringLiteral("languageCode"), parser.value(language)},
         {QStringLiteral("sampleText"), parser.value(text)},
         {QStringLiteral("caretStyle"), QVariant::fromValue(keystrel::CaretShape::shapeOf(*caretStyle))},
         {QStringLiteral("fontSize"), parser.value(size).toDouble()}});
    // The load below can fail before the event loop runs, when a direct exit call would have no
    // effect. The queued connection delivers it once the loop has started.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/PracticeCanvasPreview/PracticeCanvasPreview.qml")));
    return QGuiApplication::exec();
}
