#include "app/AboutTextLocation.h"

#include <QDir>
#include <QFileInfo>

namespace tilgomat {

QString AboutTextPath(const QString& programDirectory)
{
    // Built from the program's own directory only: a relative path would be
    // looked up in whatever directory the program was started from.
    const QString beside = programDirectory + QStringLiteral("/Readme.txt");
    if (QFileInfo(beside).isFile())
        return beside;
    const QString installed =
        QDir::cleanPath(programDirectory + QStringLiteral("/../share/tilgomat/Readme.txt"));
    if (QFileInfo(installed).isFile())
        return installed;
    return beside;
}

} // namespace tilgomat
