// The plan as a CSV file, with the desktop's decimal separator. Runs under
// CTest with LC_ALL=C and with LC_ALL=de_DE.UTF-8.
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "ExportFixture.h"
#include "WorkbookCells.h"

using namespace exportfixture;

namespace {

// A CSV line of the cells: where the decimal separator is a comma every
// amount is quoted, so no importer splits it.
QString CsvRow(const QStringList& cells, const QString& fieldSeparator, const QString& decimalSeparator)
{
    QStringList fields = JoinedRow(cells, "\n", decimalSeparator).split('\n');
    for (qsizetype field = 1; field < fields.size(); ++field) {
        if (decimalSeparator == ",")
            fields[field] = '"' + fields[field] + '"';
    }
    return fields.join(fieldSeparator);
}

} // namespace

class CsvTest : public QObject {
    Q_OBJECT

private slots:
    void savesTheWholePlanAsCsv_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fieldSeparator");
        QTest::newRow("C") << "C" << ",";
        QTest::newRow("de_DE") << "de_DE" << ";";
        QTest::newRow("desktop") << "desktop" << "";
    }

    // A longer file of the same name is replaced completely.
    void savesTheWholePlanAsCsv()
    {
        QFETCH(QString, locale);
        QFETCH(QString, fieldSeparator);
        const LocaleForRow rowLocale(locale);
        const QString& separator = rowLocale.decimalSeparator;
        if (separator.isEmpty())
            QSKIP("LC_ALL names no locale this test knows; CTest sets it");
        if (fieldSeparator.isEmpty())
            fieldSeparator = separator == "," ? ";" : ",";
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.csv");
        QVERIFY(WriteFile(fileName, QByteArray(100000, 'x')));
        const ExportedPlan plan;

        QCOMPARE(plan.exporter->Save(PlanFormat::Csv, fileName).end, ExportEnd::Done);

        QCOMPARE(FilesIn(folder.path()), QStringList{"Tilgungsplan.csv"});
        const QByteArray bytes = Contents(fileName);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        QVERIFY(!utf8.hasError());
        QVERIFY(text.endsWith("\r\n"));
        const QStringList lines = text.chopped(2).split("\r\n");
        QCOMPARE(lines.size(), 1 + startUpRows);
        QCOMPARE(lines[0], planTitles.join(fieldSeparator));
        QCOMPARE(lines[1], CsvRow(firstRow, fieldSeparator, separator));
        QCOMPARE(lines.last(), CsvRow(lastRow, fieldSeparator, separator));
    }

    // LibreOffice Calc with its usual Text Import settings (comma, semicolon
    // and tab all separators, German language) reads the German CSV as 7
    // numeric columns. LibreOffice is too heavy for the set-up script to
    // install; where it is installed, the German run checks it.
    void germanCsvOpensInLibreOffice()
    {
        const QString soffice = QStandardPaths::findExecutable("soffice");
        if (soffice.isEmpty() || DesktopSeparatorOfThisRun() != ",")
            QSKIP("needs LibreOffice (libreoffice-calc-nogui) and the German run");
        QTemporaryDir folder;
        const QString csv = folder.filePath("Tilgungsplan.csv");
        const ExportedPlan plan;
        QCOMPARE(plan.exporter->Save(PlanFormat::Csv, csv).end, ExportEnd::Done);

        QProcess calc;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", folder.filePath("home"));
        calc.setProcessEnvironment(environment);
        calc.start(soffice, {"--headless", "--infilter=CSV:44/59/9,34,76,1,,1031", "--convert-to",
                             "xlsx", "--outdir", folder.filePath("calc"), csv});
        QVERIFY(calc.waitForFinished(120000));
        const WorkbookCells book = ReadWorkbook(folder.filePath("calc/Tilgungsplan.xlsx"));
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error + calc.readAllStandardError()));

        const QJsonArray rows = book.Rows(book.book["order"][0].toString());
        QCOMPARE(rows.size(), 1 + startUpRows);
        for (int row = 1; row < rows.size(); ++row) {
            const QJsonArray cells = rows[row].toArray();
            QCOMPARE(cells.size(), planTitles.size());
            for (int column = 0; column < cells.size(); ++column) {
                QCOMPARE(cells[column].toObject()["t"].toString(), QString("n"));
                QCOMPARE(cells[column].toObject()["v"].toDouble(),
                         plan.model->index(row - 1, column).data().toString().toDouble());
            }
        }
    }
};

QTEST_MAIN(CsvTest)
#include "CsvTest.moc"
