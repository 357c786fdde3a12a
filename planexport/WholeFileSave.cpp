#include "planexport/WholeFileSave.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace tilgomat {

namespace {

QString diskFullText()
{
    return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
}

// Qt names a full disk for some writes only; the system's errno of the
// failed write tells it for the others, the workbook's temporary files
// among them.
bool DiskFull(const QSaveFile& file)
{
    return file.error() == QFileDevice::ResourceError || errno == ENOSPC
#ifdef EDQUOT
        || errno == EDQUOT
#endif
        ;
}

QString Quoted(const QString& path)
{
    return QStringLiteral("„") + QDir::toNativeSeparators(path) + QStringLiteral("“");
}

// The system's own text comes last, for the cases no plain sentence fits.
QString FailureReason(const QString& fileName, const QSaveFile& file)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner.");
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QStringLiteral("Den Ordner %1 gibt es nicht.").arg(Quoted(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("%1 ist kein Ordner.").arg(Quoted(folder.filePath()));
    if (DiskFull(file))
        return diskFullText();
    if (!folder.isWritable())
        return QStringLiteral("Im Ordner %1 dürfen keine Dateien angelegt werden.")
            .arg(Quoted(folder.filePath()));
    return QStringLiteral("Das System meldet: %1").arg(file.errorString());
}

} // namespace

bool WriteAll(QIODevice& device, const QByteArray& bytes)
{
    // A full disk first takes part of the bytes; only the next write tells why.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = device.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

SaveResult SaveWholeFile(const QString& fileName, const std::function<SaveEnd(QIODevice&)>& write)
{
    QSaveFile file(fileName);
    // A file the user may write in a folder they may not: replaced in
    // place, the one save that is not all or nothing.
    file.setDirectWriteFallback(true);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return {SaveEnd::Failed, FailureReason(fileName, file)};
    // The temporary file goes when `file` does, unless it was committed.
    switch (write(file)) {
    case SaveEnd::Saved:
        break;
    case SaveEnd::Cancelled:
        return {SaveEnd::Cancelled, {}};
    case SaveEnd::Failed:
        return {SaveEnd::Failed,
                file.error() != QFileDevice::NoError || DiskFull(file)
                    ? FailureReason(fileName, file)
                    : QStringLiteral("Der Inhalt der Datei konnte nicht erzeugt werden.")};
    }
    // commit() would put the file in place even when the last buffered
    // bytes cannot be written, so they are written out and checked first.
    if (!file.flush() || !file.commit())
        return {SaveEnd::Failed, FailureReason(fileName, file)};
    return {SaveEnd::Saved, {}};
}

} // namespace tilgomat
