/*
 * Searches an ordered list of folders for translation catalogues and installs the first match for
 * the user's locale. Qt's own catalogue is tried only after the program's has been installed.
 */
#include "installtranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace engine {

QStringList translationFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    // From /usr/lib/resizer the second entry becomes /usr/share/pexura/translations.
    return {program.filePath(QStringLiteral("translations")),
            QDir::cleanPath(program.filePath(QStringLiteral("../../share/pexura/translations"))),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

namespace {

bool installCatalogue(const QString &name, const QStringList &folders) {
    for (const QString &folder : folders) {
        // The application owns the translator, so an installed one lives as long as it does; one
        // that loads nothing is deleted at once.
        auto *translator = new QTranslator(QCoreApplication::instance());
        // For the locale de_AT, load tries pexura_de_AT before pexura_de.
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

} // namespace

void installTranslations() {
    const QStringList folders = translationFolders();
    // Qt's texts follow ours: a language we do not have keeps the window
    // wholly English rather than half translated.
    if (installCatalogue(QStringLiteral("pexura"), folders))
        installCatalogue(QStringLiteral("qtbase"), folders);
}

} // namespace engine
