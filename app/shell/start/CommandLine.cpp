#include "CommandLine.h"

#include "app/shell/model/InterfaceLanguage.h"
#include "app/shell/settings/AppSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <vector>

namespace keystrel {

namespace {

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
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
        }
    }
}

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    bool asked = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        asked = asked || argument == "-h" || argument == "--help" || argument == "-help" ||
                argument == "--help-all" || argument == "-v" || argument == "--version";
    }
    if (!asked) {
        return std::nullopt;
    }
    // A core application only: the window system is never reached, so this works without a display.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("keystrel"));
    QCoreApplication::setApplicationVersion(AppSettings::shortVersion());
    installDesktopLanguage(application);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("keystrel::CommandLine", "Keystrel, a touch-typing trainer."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Qt's own options (-platform, -display …) are unknown here; they are the window system's to read.
    static_cast<void>(parser.parse(QCoreApplication::arguments()));
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fprintf(stdout, "keystrel %s\n", qPrintable(AppSettings::shortVersion()));
        return 0;
    }
    return std::nullopt;
}

} // namespace keystrel
