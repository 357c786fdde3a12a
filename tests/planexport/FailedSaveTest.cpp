// A save that fails names the file and the cause, and leaves the folder
// as it was, in every format.
#include <QTemporaryDir>
#include <QtTest/QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "ExportFixture.h"

using namespace exportfixture;

namespace {

enum class Failure { FolderOfThatName, PathUnderAFile, FileTooLarge, ReadOnlyFolder };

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
            QTest::addRow("%s: read-only folder, existing file", format)
                << Failure::ReadOnlyFolder << format << "dürfen keine Dateien angelegt werden.";
        }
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
#ifdef Q_OS_UNIX
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders");
#endif
            QVERIFY(WriteFile(fileName, existing));
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
            break;
        }
        const QStringList filesBefore = FilesIn(folder.path());
        const ExportedPlan plan;

        ExportResult result;
        {
#ifdef Q_OS_UNIX
            std::unique_ptr<FileSizeLimit> limit;
            if (failure == Failure::FileTooLarge)
                limit = std::make_unique<FileSizeLimit>(1024);
#endif
            result = plan.exporter->Save(FormatNamed(format), fileName);
        }
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(result.end, ExportEnd::Failed);
        QCOMPARE(result.failureTitle, QString("Speichern fehlgeschlagen"));
        const QString& text = result.failureText;
        QVERIFY2(text.startsWith("Der Tilgungsplan konnte nicht als „"
                                 + QDir::toNativeSeparators(fileName) + "“ gespeichert werden.\n"),
                 qPrintable(text));
        QVERIFY2(text.contains(cause), qPrintable(text));
        QCOMPARE(FilesIn(folder.path()), filesBefore);
        if (failure == Failure::FileTooLarge || failure == Failure::ReadOnlyFolder) {
            QCOMPARE(Contents(fileName), existing);
            QVERIFY(text.endsWith("\nDie vorhandene Datei ist unverändert."));
        }
    }
};

QTEST_MAIN(FailedSaveTest)
#include "FailedSaveTest.moc"
