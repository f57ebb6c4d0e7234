/*
 * Answers help, version and faulty command lines on the terminal, and tells whether a launch is
 * for the reminder alone. Both public functions read argv with a parser that describe() fills, so
 * they accept the same options. answerCommandLine() parses twice: first without an application, to
 * decide whether the start goes on, then with a core application and translators in place, to
 * print in the desktop's language. The translators have to be installed before the second
 * describe(), which looks the descriptions up as it adds them.
 */
#include "CommandLine.h"

#include "app/settings/general/AppSettings.h"
#include "app/settings/model/InterfaceLanguage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <cstdio>
#include <vector>

namespace keystrel {

namespace {

// Has to equal the literal in the QT_TRANSLATE_NOOP marks below: the texts are collected under
// that context and looked up at run time under this one.
constexpr const char* context = "keystrel::CommandLine";
// The desktop timer's, not the user's: left out of the help.
constexpr const char* remindOption = "remind";

// The options that QGuiApplication, its X11 plugin and Qt Quick Controls take out of the arguments; an empty
// value names a switch.
struct QtOption {
    const char* name;
    // Untranslated, like the description: the name of the option's value as the help shows it.
    const char* value;
    const char* description;
};

// The texts are only marked for translation here, since a constant array exists before any
// translator does; describe() translates them. An option known to Qt but absent from this list
// would be refused as unknown.
constexpr std::array qtOptions{
    QtOption{
        "platform", QT_TRANSLATE_NOOP("keystrel::CommandLine", "name[:options]"),
        QT_TRANSLATE_NOOP("keystrel::CommandLine", "Qt's window system plugin (xcb, wayland, offscreen).")},
    QtOption{"platformpluginpath", QT_TRANSLATE_NOOP("keystrel::CommandLine", "path"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "The folder of Qt's window system plugins.")},
    QtOption{"platformtheme", QT_TRANSLATE_NOOP("keystrel::CommandLine", "theme"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "Qt's platform theme.")},
    QtOption{"plugin", QT_TRANSLATE_NOOP("keystrel::CommandLine", "plugin"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine",
                               "A further Qt plugin to load; may be given more than once.")},
    QtOption{
        "qwindowgeometry", QT_TRANSLATE_NOOP("keystrel::CommandLine", "geometry"),
        QT_TRANSLATE_NOOP("keystrel::CommandLine", "The window's size and place, as in 1300x840+50+50.")},
    QtOption{"qwindowicon", QT_TRANSLATE_NOOP("keystrel::CommandLine", "icon"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "The window's icon.")},
    QtOption{"qwindowtitle", QT_TRANSLATE_NOOP("keystrel::CommandLine", "title"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "The window's title.")},
    QtOption{"reverse", "",
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "Lays the window out from right to left.")},
    QtOption{"session", QT_TRANSLATE_NOOP("keystrel::CommandLine", "session"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "The desktop session to restore.")},
    QtOption{"style", QT_TRANSLATE_NOOP("keystrel::CommandLine", "style"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "Qt's style; Keystrel's views keep their own look.")},
    QtOption{"qmljsdebugger", QT_TRANSLATE_NOOP("keystrel::CommandLine", "port:1234[,block]"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "Starts the QML debugger on the port.")},
    QtOption{"display", QT_TRANSLATE_NOOP("keystrel::CommandLine", "display"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "X11: the X display to open.")},
    QtOption{"name", QT_TRANSLATE_NOOP("keystrel::CommandLine", "name"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "X11: the window's instance name.")},
    QtOption{"geometry", QT_TRANSLATE_NOOP("keystrel::CommandLine", "geometry"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "X11: the same as --qwindowgeometry.")},
    QtOption{"title", QT_TRANSLATE_NOOP("keystrel::CommandLine", "title"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "X11: the same as --qwindowtitle.")},
    QtOption{"icon", QT_TRANSLATE_NOOP("keystrel::CommandLine", "icon"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "X11: the same as --qwindowicon.")},
    QtOption{"visual", QT_TRANSLATE_NOOP("keystrel::CommandLine", "id"),
             QT_TRANSLATE_NOOP("keystrel::CommandLine", "X11: the visual to draw with.")},
};

// Keystrel's options and Qt's, which are listed only when `listQtOptions`. Single-dash words are options, as
// Qt reads them ("-platform offscreen").
void describe(QCommandLineParser& parser, bool listQtOptions) {
    // By default the parser would split "-platform" into the short options p, l, a and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("keystrel::CommandLine", "Keystrel, a touch-typing trainer."));
    // Adds "help-all" besides "help"; answerCommandLine() asks for both by name.
    parser.addHelpOption();
    parser.addVersionOption();
    // Hidden but still declared: an undeclared option makes the parse fail, and the reminder
    // launch would end with the usage text.
    QCommandLineOption remind(QString::fromLatin1(remindOption));
    remind.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(remind);
    for (const QtOption& qt : qtOptions) {
        // The value name decides how the parser reads on. "platform" has one, so in "-platform
        // offscreen" the second word is its value; "reverse" has none and leaves the next word
        // alone.
        const QString value = *qt.value == '\0' ? QString() : QCoreApplication::translate(context, qt.value);
        QCommandLineOption option(QString::fromLatin1(qt.name),
                                  QCoreApplication::translate(context, qt.description), value);
        // Hiding affects the help text only; the options are accepted either way.
        if (!listQtOptions) {
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        }
        parser.addOption(option);
    }
}

// Follows the desktop's languages and not the language chosen in the settings, which is not read
// here. Two catalogues are loaded: Keystrel's for its descriptions and Qt's for the parser's own
// headings and error messages.
void installDesktopLanguage(QCoreApplication& application) {
    std::vector<std::string> desktopLanguages;
    for (const QString& language : QLocale::system().uiLanguages()) {
        desktopLanguages.push_back(language.toStdString());
    }
    const QString code =
        QString::fromStdString(interfaceLanguageInEffect(InterfaceLanguage::system, desktopLanguages));
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const auto& [name, folder] :
         {std::pair{QStringLiteral("keystrel_") + code, QStringLiteral(":/i18n")},
          std::pair{QStringLiteral("qtbase_") + code, qtFolder}}) {
        auto* translator = new QTranslator(&application);
        // Without a catalogue for the language the texts stay as written in the source. The
        // application owns the translator in both cases.
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
        }
    }
}

// Stands in for QCoreApplication::arguments(), which needs an application object. The program's
// name stays first, where the parser expects it and skips it.
QStringList argumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

} // namespace

// Returns none for a valid line that asks for neither help nor version, such as "-platform
// offscreen" or "--remind".
std::optional<int> answerCommandLine(int argc, char* argv[]) {
    const QStringList arguments = argumentList(argc, argv);
    QCommandLineParser check;
    describe(check, false);
    // parse() only records what it found; process() would print and exit by itself, before the
    // translators are installed.
    const bool valid = check.parse(arguments);
    const bool helpAll = valid && check.isSet(QStringLiteral("help-all"));
    if (valid && !check.isSet(QStringLiteral("help")) && !helpAll &&
        !check.isSet(QStringLiteral("version"))) {
        return std::nullopt;
    }
    // A core application only, for the translations: the window system is never reached, so this works
    // without a display.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("keystrel"));
    QCoreApplication::setApplicationVersion(AppSettings::shortVersion());
    installDesktopLanguage(application);
    // A new parser, because the first one holds untranslated descriptions and hides Qt's options
    // even for "--help-all".
    QCommandLineParser parser;
    describe(parser, helpAll);
    // The outcome is known from the first pass over the same list. This pass fills in the error
    // text and the set options that are read below.
    static_cast<void>(parser.parse(arguments));
    // Comes before the help, so "--help" next to an unknown option still prints the error and
    // returns 1.
    if (!valid) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        return 1;
    }
    if (parser.isSet(QStringLiteral("help")) || helpAll) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    // Only "version" is left here; given together with "help", it gives way to the help above.
    std::fprintf(stdout, "keystrel %s\n", qPrintable(AppSettings::shortVersion()));
    return 0;
}

// Needs no application object. A line that does not parse counts as no reminder launch, while
// "--remind --help" counts as one, so this does not replace answerCommandLine().
bool isReminderLaunch(int argc, char* argv[]) {
    QCommandLineParser parser;
    describe(parser, false);
    return parser.parse(argumentList(argc, argv)) && parser.isSet(QString::fromLatin1(remindOption));
}

} // namespace keystrel
