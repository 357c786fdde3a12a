// A save that fails names the file and the cause, and leaves the folder
// as it was, in every format; a file in a read-only folder is replaced.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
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

    explicit FullTmpfs(const QString& folder) : path(folder)
    {
        if (geteuid() != 0 || !QDir().mkpath(path)
            || QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", path}) != 0)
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
    ~FullTmpfs()
    {
        if (mounted)
            QProcess::execute("umount", {path});
    }
};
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

} // namespace

Q_DECLARE_METATYPE(Failure)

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
