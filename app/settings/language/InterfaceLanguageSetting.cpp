/*
 * Turns the interface language setting into texts and signals a settings page can bind to, and
 * puts a language into effect for the running application. Choosing writes only to the
 * preferences, while the value given at construction stays fixed, so a restart is needed exactly
 * while the two differ. Loading translations is a separate static step that takes a language code
 * and touches neither the preferences nor an instance.
 */
#include "InterfaceLanguageSetting.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <vector>

namespace keystrel {

InterfaceLanguageSetting::InterfaceLanguageSetting(Preferences& preferences, InterfaceLanguage launchValue,
                                                   std::function<void()> relaunch, QObject* parent)
    : QObject(parent), preferences_(preferences), launchValue_(launchValue), relaunch_(std::move(relaunch)) {}

QList<InterfaceLanguageChoice> InterfaceLanguageSetting::choices() {
    QList<InterfaceLanguageChoice> list;
    for (InterfaceLanguage language : allInterfaceLanguages) {
        list.append({QString::fromUtf8(languageCode(language)), title(language)});
    }
    return list;
}

QString InterfaceLanguageSetting::stored() const {
    return QString::fromUtf8(languageCode(storedInterfaceLanguage(preferences_)));
}

QString InterfaceLanguageSetting::launchValue() const {
    return QString::fromUtf8(languageCode(launchValue_));
}

bool InterfaceLanguageSetting::needsRestart() const {
    // Choosing the launch value again makes this false: launched with German, storing Spanish
    // gives true, storing German once more gives false.
    return storedInterfaceLanguage(preferences_) != launchValue_;
}

void InterfaceLanguageSetting::choose(const QString& code) {
    // The empty code needs its own case, because matchingInterfaceLanguage returns none for it and
    // the system's choice could then never be picked.
    auto language = code.isEmpty() ? std::optional(InterfaceLanguage::system)
                                   : matchingInterfaceLanguage(code.toStdString());
    if (!language) {
        return;
    }
    const QString before = stored();
    applyInterfaceLanguage(preferences_, *language);
    // Reads the preferences again, so the signal follows what is really stored; choosing the
    // current language emits nothing.
    if (stored() != before) {
        emit storedChanged();
    }
}

void InterfaceLanguageSetting::relaunch() const {
    if (relaunch_) {
        relaunch_();
    }
}

QString InterfaceLanguageSetting::title(InterfaceLanguage language) {
    if (language == InterfaceLanguage::system) {
        return tr("System Language");
    }
    return QString::fromUtf8(nativeTitle(language));
}

bool InterfaceLanguageSetting::isRightToLeft(const QString& code) {
    return QLocale(code).textDirection() == Qt::RightToLeft;
}

void InterfaceLanguageSetting::install(QCoreApplication& application, const QString& code) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Every feature compiles its own catalogue in below :/i18n; Qt's own come from the system.
    const QString featureFolder = QStringLiteral(":/i18n");
    std::vector<std::pair<QString, QString>> catalogues;
    // For "de" the pattern is "*_de.qm". The base name is kept without its suffix because
    // QTranslator::load appends ".qm" itself.
    const QStringList featureFiles =
        QDir(featureFolder).entryList({QStringLiteral("*_") + code + QStringLiteral(".qm")}, QDir::Files);
    for (const QString& file : featureFiles) {
        catalogues.emplace_back(QFileInfo(file).completeBaseName(), featureFolder);
    }
    catalogues.emplace_back(QStringLiteral("qtbase_") + code, qtFolder);
    catalogues.emplace_back(QStringLiteral("qtdeclarative_") + code, qtFolder);
    for (const auto& [name, folder] : catalogues) {
        auto* translator = new QTranslator(&application);
        if (translator->load(name, folder)) {
            // Installing does not pass ownership; the application, as parent, keeps the translator
            // alive as long as it runs.
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
    const QLocale desktop = QLocale::system();
    // A de_AT desktop running in "de" keeps its Austrian number and date formats; a French desktop
    // running in "de" gets the plain German locale.
    QLocale::setDefault(QLocale::languageToCode(desktop.language()) == code ? desktop : QLocale(code));
    if (qobject_cast<QGuiApplication*>(&application) != nullptr) {
        QGuiApplication::setLayoutDirection(isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

} // namespace keystrel
