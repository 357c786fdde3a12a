#include "planexport/WholeFileSave.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tilgomat {

namespace {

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
    if (file.error() == QFileDevice::ResourceError)
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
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
                file.error() != QFileDevice::NoError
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
