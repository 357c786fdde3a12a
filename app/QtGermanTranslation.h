#pragma once
#include <QString>

class QCoreApplication;

namespace tilgomat {

// Qt's own German texts for its standard dialogs (file dialog, overwrite
// question, print dialog, progress and message box buttons), loaded whatever
// the desktop's language, because every other word of the program is German.
// `folder` is where Qt keeps its translations (QLibraryInfo::TranslationsPath).
// Without the file there the dialogs stay English and false is returned.
bool InstallQtGermanTranslation(QCoreApplication& application, const QString& folder);

} // namespace tilgomat
