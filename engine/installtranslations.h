#pragma once

#include <QString>
#include <QStringList>

namespace engine {

// Loads the user's language (QLocale(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG) for
// the programs' texts and for Qt's own (standard buttons, the command-line
// parser). English, the source, stays where no translation is found. Called by
// each program's main once its application object exists.
void installTranslations();

// Where the .qm files are looked for, first match wins: translations/ beside the
// program (build tree, Windows), then share/pexura/translations from an
// installed lib/resizer, then Qt's own folder.
QStringList translationFolders();

} // namespace engine
