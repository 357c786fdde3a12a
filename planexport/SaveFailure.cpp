/*
 * Turns a system error number into a German sentence for the user, with a sentence of its own for
 * a full disk.
 */
#include "planexport/SaveFailure.h"

#include <cerrno>

namespace tilgomat {

bool DiskFull(int systemError)
{
    // EDQUOT counts only where the platform's errno.h defines it.
    return systemError == ENOSPC
#ifdef EDQUOT
        || systemError == EDQUOT
#endif
        ;
}

QString DiskFullText()
{
    return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
}

QString SystemSays(const QString& systemText)
{
    return QStringLiteral("Das System meldet: %1").arg(systemText);
}

QString CauseOf(int systemError)
{
    return DiskFull(systemError) ? DiskFullText() : SystemSays(qt_error_string(systemError));
}

} // namespace tilgomat
