#include "AboutTextLocation.h"

#include <QDir>
#include <QFileInfo>

QString AboutTextPath(const std::string& programDirectory)
{
    // Built from the program's own directory only: a relative path would be
    // looked up in whatever directory the program was started from.
    const QString directory = QString::fromStdString(programDirectory);
    const QString beside = directory + QStringLiteral("/Readme.txt");
    if (QFileInfo(beside).isFile())
        return beside;
    const QString installed =
        QDir::cleanPath(directory + QStringLiteral("/../share/tilgomat/Readme.txt"));
    if (QFileInfo(installed).isFile())
        return installed;
    return beside;
}
