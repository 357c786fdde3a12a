// A save that fails names the file and the cause, and leaves the folder
// as it was, in every format; a file in a read-only folder is replaced in
// place, and where that fails the message tells truly what became of it.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <functional>
#include <optional>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "ExportFixture.h"

using namespace exportfixture;

namespace {

enum class Failure {
    FolderOfThatName,
    PathUnderAFile,
    FileTooLarge,
    ReadOnlyFolder,
    FullDisk,
    FullTemporaryFolder
};

#ifdef Q_OS_UNIX
// A small tmpfs filled to the last byte, for as long as it lives; root
// alone may mount one.
struct FullTmpfs {
    QString path;
    bool mounted = false;

    explicit FullTmpfs(const QString& folder, qint64 kibibytes = 64) : path(folder)
    {
        if (geteuid() != 0 || !QDir().mkpath(path)
            || QProcess::execute("mount", {"-t", "tmpfs", "-o", QString("size=%1k").arg(kibibytes),
                                           "tmpfs", path})
                != 0)
            return;
        mounted = true;
    }
    // Fills what is left once the files the test needs are there.
    void Fill() const
    {
        QFile filler(path + "/Füllung");
        if (filler.open(QIODevice::WriteOnly)) {
            const QByteArray block(4096, 'x');
            while (filler.write(block) > 0 && filler.flush()) {
            }
        }
    }
    // Lazily: a file the workbook library left open after its failure
    // would keep the mount busy otherwise.
    ~FullTmpfs()
    {
        if (mounted)
            QProcess::execute("umount", {"--lazy", path});
    }
};

// A flush that fails for one file, as a network file system reports a full
// disk only when the bytes are flushed: the file's `failing`-th fsync runs
// `meanwhile` and fails with ENOSPC. Every other fsync is the system's. The
// program calls fsync itself, so this definition takes its place in the
// test's executable.
struct FlushFault {
    dev_t device;
    ino_t file;
    int failing;
    std::function<void()> meanwhile;
    int flushes = 0;
};
std::optional<FlushFault> flushFault;
#endif

// Root passes every check of a file's permissions, so a read-only folder
// would take anything. While this lives, a test run by root acts as the
// user "nobody", owner of the given files, as a user's own process would;
// root stays the saved user, to come back at the end.
class ActingAsUser {
public:
    explicit ActingAsUser(const QStringList& ownFiles)
    {
#ifdef Q_OS_UNIX
        if (geteuid() != 0)
            return;
        constexpr uid_t nobody = 65534;
        for (const QString& file : ownFiles) {
            if (chown(QFile::encodeName(file).constData(), nobody, nobody) != 0)
                return;
        }
        acting = setresgid(nobody, nobody, 0) == 0 && setresuid(nobody, nobody, 0) == 0;
#else
        Q_UNUSED(ownFiles);
#endif
    }
    ~ActingAsUser()
    {
#ifdef Q_OS_UNIX
        if (geteuid() != 0 || getgid() != 0) {
            [[maybe_unused]] const int asRoot = setresuid(0, 0, 0);
            [[maybe_unused]] const int inRootsGroup = setresgid(0, 0, 0);
        }
#endif
    }
    ActingAsUser(const ActingAsUser&) = delete;
    ActingAsUser& operator=(const ActingAsUser&) = delete;

    // Whether the permissions hold for this process now.
    bool Checked() const
    {
#ifdef Q_OS_UNIX
        return geteuid() != 0 && acting;
#else
        return true;
#endif
    }

private:
    bool acting = true;
};

PlanFormat FormatNamed(const QString& suffix)
{
    if (suffix == "csv")
        return PlanFormat::Csv;
    return suffix == "pdf" ? PlanFormat::Pdf : PlanFormat::Workbook;
}

enum class InPlaceFault {
    FullDisk,             // no room for the new contents from the start
    FlushBeforeTheCut,    // the new bytes' flush fails, the old file's tail still there
    FlushAfterTheCut      // the last flush fails, the tail's room taken meanwhile
};

} // namespace

#ifdef Q_OS_UNIX
extern "C" int fsync(int file)
{
    static const auto systemFsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat status {};
    if (flushFault && fstat(file, &status) == 0 && status.st_dev == flushFault->device
        && status.st_ino == flushFault->file && ++flushFault->flushes == flushFault->failing) {
        flushFault->meanwhile();
        errno = ENOSPC;
        return -1;
    }
    return systemFsync(file);
}
#endif

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(InPlaceFault)

class FailedSaveTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever goes wrong, the message names the file and the cause, and
    // the folder holds just what it held before.
    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("cause");
        for (const char* format : {"csv", "pdf", "xlsx"}) {
            // The workbook is first made in a temporary folder, where a
            // full disk stops it.
            const char* diskFull = QByteArray(format) == "xlsx"
                ? "Der Inhalt der Datei konnte nicht erzeugt werden."
                : "Das System meldet:";
            QTest::addRow("%s: a folder of that name", format)
                << Failure::FolderOfThatName << format << "Unter diesem Namen gibt es schon einen Ordner.";
            QTest::addRow("%s: a path under a file", format)
                << Failure::PathUnderAFile << format << "ist kein Ordner.";
            QTest::addRow("%s: disk full while writing, existing file", format)
                << Failure::FileTooLarge << format << diskFull;
            QTest::addRow("%s: read-only folder, new file", format)
                << Failure::ReadOnlyFolder << format << "dürfen keine Dateien angelegt werden.";
            QTest::addRow("%s: full disk, existing file", format)
                << Failure::FullDisk << format << "Auf dem Datenträger ist nicht genug Platz.";
        }
        QTest::addRow("xlsx: full temporary folder, existing file")
            << Failure::FullTemporaryFolder << "xlsx" << "Auf dem Datenträger ist nicht genug Platz.";
    }

    void failedSaveChangesNothing()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, format);
        QFETCH(QString, cause);
        QTemporaryDir folder;
        QString fileName = folder.filePath("Tilgungsplan." + format);
        const QByteArray existing = "die alte Datei\n";
        switch (failure) {
        case Failure::FolderOfThatName:
            QVERIFY(QDir(folder.path()).mkdir(QFileInfo(fileName).fileName()));
            break;
        case Failure::PathUnderAFile:
            QVERIFY(WriteFile(folder.filePath("Ablage"), existing));
            fileName = folder.filePath("Ablage/" + QFileInfo(fileName).fileName());
            break;
        case Failure::FileTooLarge:
#ifndef Q_OS_UNIX
            QSKIP("needs a file size limit");
#endif
            QVERIFY(WriteFile(fileName, existing));
            break;
        case Failure::ReadOnlyFolder:
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
            break;
        case Failure::FullDisk:
        case Failure::FullTemporaryFolder:
            break;
        }
#ifdef Q_OS_UNIX
        const bool onTmpfs = failure == Failure::FullDisk || failure == Failure::FullTemporaryFolder;
        std::unique_ptr<FullTmpfs> tmpfs;
        const QByteArray previousTemp = qgetenv("TMPDIR");
        if (onTmpfs) {
            tmpfs = std::make_unique<FullTmpfs>(folder.filePath("voll"));
            if (!tmpfs->mounted)
                QSKIP("needs root to mount a small tmpfs");
            if (failure == Failure::FullDisk)
                fileName = tmpfs->path + "/" + QFileInfo(fileName).fileName();
            else
                qputenv("TMPDIR", tmpfs->path.toLocal8Bit());
            QVERIFY(WriteFile(fileName, existing));
            tmpfs->Fill();
        }
        const QString checkedFolder = onTmpfs && failure == Failure::FullDisk ? tmpfs->path : folder.path();
#else
        if (failure == Failure::FullDisk || failure == Failure::FullTemporaryFolder)
            QSKIP("needs a small tmpfs");
        const QString checkedFolder = folder.path();
#endif
        const QStringList filesBefore = FilesIn(checkedFolder);
        const ExportedPlan plan;

        ExportResult result;
        {
            std::optional<ActingAsUser> user;
            if (failure == Failure::ReadOnlyFolder) {
                user.emplace(QStringList{folder.path()});
                if (!user->Checked())
                    QSKIP("cannot act as a user without root's power over permissions");
            }
#ifdef Q_OS_UNIX
            std::unique_ptr<FileSizeLimit> limit;
            if (failure == Failure::FileTooLarge)
                limit = std::make_unique<FileSizeLimit>(1024);
#endif
            result = plan.exporter->Save(FormatNamed(format), fileName);
        }
#ifdef Q_OS_UNIX
        if (previousTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previousTemp);
#endif
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(result.end, ExportEnd::Failed);
        QCOMPARE(result.failureTitle, QString("Speichern fehlgeschlagen"));
        const QString& text = result.failureText;
        QVERIFY2(text.startsWith("Der Tilgungsplan konnte nicht als „"
                                 + QDir::toNativeSeparators(fileName) + "“ gespeichert werden.\n"),
                 qPrintable(text));
        QVERIFY2(text.contains(cause), qPrintable(text));
        QCOMPARE(FilesIn(checkedFolder), filesBefore);
        if (failure == Failure::FileTooLarge || failure == Failure::FullDisk
            || failure == Failure::FullTemporaryFolder) {
            QCOMPARE(Contents(fileName), existing);
            QVERIFY(text.endsWith("\nDie vorhandene Datei ist unverändert."));
        }
    }

    // A file the user may write, in a folder where they may create nothing,
    // on a disk too full for the new contents or whose flush fails: the
    // message says "unverändert" only where the file is byte for byte the
    // old one. Where the old bytes could not be put back it says the file
    // is damaged and where the complete new contents are.
    void failedSaveInPlace_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<InPlaceFault>("fault");
        for (const char* format : {"csv", "pdf", "xlsx"}) {
            QTest::addRow("%s: own file, read-only folder, full disk", format)
                << format << InPlaceFault::FullDisk;
            QTest::addRow("%s: flush fails before the old tail is cut", format)
                << format << InPlaceFault::FlushBeforeTheCut;
            QTest::addRow("%s: flush fails after the cut, its room taken", format)
                << format << InPlaceFault::FlushAfterTheCut;
        }
    }

    void failedSaveInPlace()
    {
#ifndef Q_OS_UNIX
        QSKIP("writes over a file only where POSIX allows it");
#else
        QFETCH(QString, format);
        QFETCH(InPlaceFault, fault);
        const ExportedPlan plan;
        // What a save in a writable folder makes, for the sizes.
        QTemporaryDir elsewhere;
        const QString reference = elsewhere.filePath("Tilgungsplan." + format);
        QCOMPARE(plan.exporter->Save(FormatNamed(format), reference).end, ExportEnd::Done);
        const qint64 newSize = QFileInfo(reference).size();
        // Smaller than the new contents for the full disk; else larger, so
        // cutting its tail frees room for someone else to take.
        const QByteArray old = fault == InPlaceFault::FullDisk
            ? QByteArray("die alte Datei\n")
            : QByteArray("die alte Datei, länger als die neue\n").repeated(int(newSize / 32 + 256));

        QTemporaryDir folder;
        FullTmpfs tmpfs(folder.filePath("voll"), (old.size() + newSize) / 1024 + 16);
        if (!tmpfs.mounted)
            QSKIP("needs root to mount a small tmpfs");
        const QString fileName = tmpfs.path + "/Tilgungsplan." + format;
        const QString filler = tmpfs.path + "/Füllung";
        QVERIFY(WriteFile(fileName, old));
        QVERIFY(WriteFile(filler, {}));
        if (fault == InPlaceFault::FullDisk)
            tmpfs.Fill();
        struct stat target {};
        QCOMPARE(stat(QFile::encodeName(fileName).constData(), &target), 0);
        QVERIFY(QFile::setPermissions(tmpfs.path, QFile::ReadOwner | QFile::ExeOwner));
        const QStringList filesBefore = FilesIn(tmpfs.path);

        ExportResult result;
        {
            const ActingAsUser user({folder.path(), tmpfs.path, fileName, filler});
            if (!user.Checked())
                QSKIP("cannot act as a user without root's power over permissions");
            if (fault != InPlaceFault::FullDisk) {
                flushFault = FlushFault{target.st_dev, target.st_ino,
                                        fault == InPlaceFault::FlushBeforeTheCut ? 1 : 2,
                                        [&tmpfs] { tmpfs.Fill(); }};
            }
            result = plan.exporter->Save(FormatNamed(format), fileName);
            flushFault.reset();
        }
        QFile::setPermissions(tmpfs.path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(result.end, ExportEnd::Failed);
        const QString& text = result.failureText;
        QVERIFY2(text.startsWith("Der Tilgungsplan konnte nicht als „"
                                 + QDir::toNativeSeparators(fileName)
                                 + "“ gespeichert werden.\nAuf dem Datenträger ist nicht genug Platz.\n"),
                 qPrintable(text));
        QCOMPARE(FilesIn(tmpfs.path), filesBefore);
        if (fault == InPlaceFault::FullDisk) {
            // Not even written and put back: the room was missing before
            // the first byte changed.
            struct stat after {};
            QCOMPARE(stat(QFile::encodeName(fileName).constData(), &after), 0);
            QCOMPARE(after.st_mtim.tv_nsec, target.st_mtim.tv_nsec);
            QCOMPARE(after.st_mtim.tv_sec, target.st_mtim.tv_sec);
        }
        if (fault != InPlaceFault::FlushAfterTheCut) {
            QCOMPARE(Contents(fileName), old);
            QVERIFY2(text.endsWith("\nDie vorhandene Datei ist unverändert."), qPrintable(text));
            return;
        }
        QVERIFY(Contents(fileName) != old);
        static const QRegularExpression damaged(
            "\nDie vorhandene Datei ist beschädigt; sie ließ sich nicht wiederherstellen\\."
            "\nDer vollständige neue Tilgungsplan wurde in „(.+)“ gesichert\\.$");
        const QRegularExpressionMatch match = damaged.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        const QString kept = match.captured(1);
        const QByteArray keptContents = Contents(kept);
        QFile::remove(kept);
        QCOMPARE(QFileInfo(kept).absolutePath(), QDir::tempPath());
        // The same document as the save elsewhere; the PDF's and the
        // workbook's time stamps may differ, their lengths do not.
        QCOMPARE(keptContents.size(), newSize);
        QCOMPARE(keptContents.left(4), Contents(reference).left(4));
        if (format == "csv")
            QCOMPARE(keptContents, Contents(reference));
#endif
    }

    // A file the user may write, in a folder where they may create nothing:
    // no temporary file can take its place, so it is written over, and
    // nothing is left beside it.
    void replacesAFileInAReadOnlyFolder_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("csv") << "csv" << QByteArray("Nr.");
        QTest::newRow("pdf") << "pdf" << QByteArray("%PDF");
        QTest::newRow("xlsx") << "xlsx" << QByteArray("PK");
    }

    void replacesAFileInAReadOnlyFolder()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, start);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan." + format);
        QVERIFY(WriteFile(fileName, "die alte Datei\n"));
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QStringList filesBefore = FilesIn(folder.path());
        const ExportedPlan plan;

        ExportResult result;
        {
            const ActingAsUser user({folder.path(), fileName});
            if (!user.Checked())
                QSKIP("cannot act as a user without root's power over permissions");
            QVERIFY(!QFileInfo(folder.path()).isWritable());
            result = plan.exporter->Save(FormatNamed(format), fileName);
        }
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(result.end, ExportEnd::Done);
        QVERIFY(Contents(fileName).startsWith(start));
        QCOMPARE(FilesIn(folder.path()), filesBefore);
    }
};

QTEST_MAIN(FailedSaveTest)
#include "FailedSaveTest.moc"
