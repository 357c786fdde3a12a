// The plan as a PDF and on paper: German figures whatever the desktop's
// locale, and what the print dialog chose. Runs under CTest with LC_ALL=C
// and with LC_ALL=de_DE.UTF-8.
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <cmath>

#include "ExportFixture.h"
#include "support/PdfText.h"

using namespace exportfixture;

class PdfTest : public QObject {
    Q_OBJECT

private slots:
    // Pages in A4, each with the title, "Seite N von M", the inputs the plan
    // was computed from and the date, and the column titles; every month
    // once, German amounts whatever the desktop's locale, the end of the
    // fixed interest after its month, and the yearly overview at the end.
    void savesThePlanAsPdf_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("de_DE") << "de_DE";
    }

    void savesThePlanAsPdf()
    {
        QFETCH(QString, locale);
        const LocaleForRow rowLocale(locale);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.pdf");
        const ExportedPlan plan;

        QCOMPARE(plan.exporter->Save(PlanFormat::Pdf, fileName).end, ExportEnd::Done);

        QCOMPARE(FilesIn(folder.path()), QStringList{"Tilgungsplan.pdf"});
        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pageCount, 4);
        QVERIFY2(pdf.pageSize.endsWith("(A4)"), qPrintable(pdf.pageSize));
        QCOMPARE(pdf.pages.size(), 4);
        QCOMPARE(PageNumbersIn(pdf), (QStringList{"1/4", "2/4", "3/4", "4/4"}));
        const QString header = "Kredit: 65.000,00 € Rate: 6.000,00 €/Jahr Nominal Zins: 4,50 % "
                               "Zinsfestschreibung: 10 Jahre Erste Rate: 01.2027 Stand: "
            + QDate::currentDate().toString("dd.MM.yyyy");
        const QString titles = "Nr. Fällig Schuld Zahlung Tilgung Zins Zins Ges. Restschuld";
        int rows = 0;
        for (const QString& text : pdf.pages) {
            QVERIFY2(text.startsWith("Tilgungsplan Seite "), qPrintable(text.left(100)));
            // The inputs take as many lines as the paper needs.
            const QStringList lines = text.split('\n');
            const qsizetype titleLine = lines.indexOf(titles);
            QVERIFY2(titleLine > 1, qPrintable(text.left(400)));
            QCOMPARE(lines.mid(1, titleLine - 1).join(' '), header);
            rows += PlanRowsIn(text);
        }
        QCOMPARE(rows, startUpRows);
        QVERIFY(pdf.pages.first().contains("\n1 01.2027 65.000,00 500,00 256,25 243,75 243,75 64.743,75\n"));
        const QString all = pdf.pages.join('\n');
        QCOMPARE(all.count("Ende der Zinsfestschreibung"), 1);
        QVERIFY2(all.contains("\n120 12.2036 26.655,55 500,00 400,04 99,96 21.255,50 26.255,51\n"
                              "Ende der Zinsfestschreibung nach 10 Jahren (12.2036): Restschuld 26.255,51 €\n"),
                 qPrintable(all));

        // The yearly overview by calendar year, from the listed figures;
        // its sums add up to the credit and the last "Zins Ges.".
        QVERIFY(pdf.pages.last().contains("\n179 11.2041 293,44 294,54 293,44 1,10 24.294,53 0,00\n"));
        const QStringList overview = OverviewLines(*plan.model, ListedPerCalendarYear(*plan.model, 1));
        QCOMPARE(OverviewRowsOnPages(pdf.pages), overview);
        QVERIFY2(pdf.pages.last().endsWith("\n" + overview.join('\n')), qPrintable(pdf.pages.last()));
        QCOMPARE(overview[9], "2036 12 6.000,00 4.703,08 1.296,92 26.255,51");
        QCOMPARE(overview.last(), "Summe 89.294,53 65.000,00 24.294,53");
    }

    // With the first rate in July the months are dated 07.2027 to 05.2042,
    // the fixed interest ends with 06.2037, and the overview's calendar
    // years run from 2027, with the plan's months 1 to 6, to 2042. An
    // overview longer than a page repeats its heading and column titles.
    void datesThePdfFromTheFirstRate_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<QString>("firstMonth");
        QTest::addColumn<QString>("lastMonth");
        QTest::newRow("start-up inputs") << startUpInputs << "\n1 07.2027 65.000,00 500,00 "
                                         << "\n179 05.2042 293,44 ";
        QTest::newRow("105 years: the overview on several pages")
            << LoanInputs{"65000", "1000", 100, 10} << "\n1 07.2027 65.000,00 83,33 " << "\n1261 07.2132 ";
    }

    void datesThePdfFromTheFirstRate()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(QString, firstMonth);
        QFETCH(QString, lastMonth);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.pdf");
        const ExportedPlan plan(inputs, 7);

        QCOMPARE(plan.exporter->Save(PlanFormat::Pdf, fileName).end, ExportEnd::Done);

        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        const QString all = pdf.pages.join('\n');
        QVERIFY2(all.contains("Erste Rate: 07.2027"), qPrintable(pdf.pages.first()));
        QVERIFY2(all.contains(firstMonth), qPrintable(pdf.pages.first()));
        QVERIFY2(all.contains(lastMonth), qPrintable(pdf.pages.last()));
        QVERIFY2(all.contains(QRegularExpression(
                     "\n120 06\\.2037 [^\n]*\nEnde der Zinsfestschreibung nach 10 Jahren \\(06\\.2037\\): ")),
                 qPrintable(all));
        const ListedYears listed = ListedPerCalendarYear(*plan.model, 7);
        QCOMPARE(listed.years.front().months, 6);
        const QStringList overview = OverviewLines(*plan.model, listed);
        QCOMPARE(OverviewRowsOnPages(pdf.pages), overview);
        QVERIFY(overview.first().startsWith("2027 6 "));
        if (plan.model->rowCount() == startUpRows) {
            QVERIFY(all.contains("Ende der Zinsfestschreibung nach 10 Jahren (06.2037): Restschuld 26.255,51 €\n"));
            QVERIFY(overview[15].startsWith("2042 5 "));
            return;
        }
        int pagesWithOverview = 0;
        for (const QString& page : pdf.pages)
            pagesWithOverview += page.contains(overviewHeading);
        QVERIFY2(pagesWithOverview >= 2, qPrintable(QString::number(pagesWithOverview)));
    }

    // Columns as wide as the widest figure: the plan of a 20-digit credit,
    // and of the largest float with an infinite payment, fit the printable
    // width without clipping or overlapping; sums beyond 64 bits of cents
    // read "zu groß".
    void giantFiguresFitThePage_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<QString>("header");
        QTest::newRow("20 digits") << LoanInputs{"99999999999999999999", "1e21", 1500, 10}
                                   << "Kredit: 100.000.002.004.087.734.272,00 € Rate: "
                                      "1.000.000.020.040.877.342.720,00 €/Jahr";
        QTest::newRow("largest float, infinite payment")
            << LoanInputs{"340282346638528859811704183484516925440", "1e39", 1500, 10}
            << "Kredit: 340.282.346.638.528.859.811.704.183.484.516.925.440,00 € Rate: inf €/Jahr";
    }

    void giantFiguresFitThePage()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(QString, header);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.pdf");
        const ExportedPlan plan(inputs);
        QCOMPARE(plan.exporter->Save(PlanFormat::Pdf, fileName).end, ExportEnd::Done);

        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pageCount, 1);
        const QString& text = pdf.pages.first();
        QVERIFY2(text.section('\n', 1, 2).replace('\n', ' ').startsWith(header), qPrintable(text));
        const QLocale german(QLocale::German, QLocale::Germany);
        QStringList row{"1", "01.2027"};
        for (int column = 1; column < planTitles.size(); ++column) {
            const QString listed = plan.model->index(0, column).data().toString();
            row << (listed == "inf" ? listed : german.toString(listed.toDouble(), 'f', 2));
        }
        QVERIFY2(text.contains("\n" + row.join(' ') + "\n"), qPrintable(text));
        QVERIFY2(text.endsWith(QString("\n2027 %1 zu groß zu groß zu groß 0,00\nSumme zu groß zu groß zu groß")
                                   .arg(plan.model->rowCount())),
                 qPrintable(text));

        // The first month's words side by side, inside the 15 mm margins of
        // A4: the line below the column titles.
        QString error;
        const QList<PdfWord> words = FirstPageWords(fileName, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        double titlesTop = -1, monthTop = 1e9;
        for (const PdfWord& word : words) {
            if (word.text == "Nr.")
                titlesTop = word.top;
        }
        for (const PdfWord& word : words) {
            if (word.top > titlesTop + 1)
                monthTop = std::min(monthTop, word.top);
        }
        QList<PdfWord> monthWords;
        for (const PdfWord& word : words) {
            if (std::abs(word.top - monthTop) < 0.5)
                monthWords << word;
        }
        QCOMPARE(monthWords.size(), planTitles.size() + 1);   // and the due month
        const double margin = 15 / 25.4 * 72;
        for (qsizetype word = 0; word < monthWords.size(); ++word) {
            QVERIFY(monthWords[word].left >= margin - 0.5);
            QVERIFY(monthWords[word].right <= 595.28 - margin + 0.5);
            if (word > 0)
                QVERIFY2(monthWords[word - 1].right < monthWords[word].left,
                         qPrintable(monthWords[word - 1].text + " overlaps " + monthWords[word].text));
        }
    }

    // What is chosen in the print dialog reaches the paper, and a file:
    // paper size, orientation, a range of pages, copies collated or not,
    // and the last page first. Where the device makes no copies itself,
    // the plan paints them.
    void printsWhatThePrintDialogChose_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("fromPage");   // 0: all pages
        QTest::addColumn<int>("toPage");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("lastPageFirst");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("all pages") << int(QPageSize::A4) << false << 0 << 0 << 1 << true << false
                                   << QStringList{"1/4", "2/4", "3/4", "4/4"};
        QTest::newRow("pages 2 to 2") << int(QPageSize::A4) << false << 2 << 2 << 1 << true << false
                                      << QStringList{"2/4"};
        QTest::newRow("pages 1 to 2, two copies collated")
            << int(QPageSize::A4) << false << 1 << 2 << 2 << true << false
            << QStringList{"1/4", "2/4", "1/4", "2/4"};
        QTest::newRow("pages 3 to 4, two copies uncollated")
            << int(QPageSize::A4) << false << 3 << 4 << 2 << false << false
            << QStringList{"3/4", "3/4", "4/4", "4/4"};
        QTest::newRow("last page first") << int(QPageSize::A4) << false << 0 << 0 << 1 << true << true
                                         << QStringList{"4/4", "3/4", "2/4", "1/4"};
        QTest::newRow("landscape") << int(QPageSize::A4) << true << 0 << 0 << 1 << true << false
                                   << QStringList{};
        QTest::newRow("A5") << int(QPageSize::A5) << false << 0 << 0 << 1 << true << false
                            << QStringList{};
    }

    void printsWhatThePrintDialogChose()
    {
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QFETCH(int, fromPage);
        QFETCH(int, toPage);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, lastPageFirst);
        QFETCH(QStringList, pages);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Druck.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (fromPage > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(fromPage, toPage);
        }
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        printer.setPageOrder(lastPageFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        const ExportedPlan plan;

        QCOMPARE(plan.exporter->Print(printer).end, ExportEnd::Done);

        QCOMPARE(FilesIn(folder.path()), QStringList{"Druck.pdf"});
        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), pdf.pageCount);
        const QString paperName = QPageSize(QPageSize::PageSizeId(paper)).name();
        QVERIFY2(pdf.pageSize.endsWith("(" + paperName + ")"), qPrintable(pdf.pageSize));
        const QStringList size = pdf.pageSize.split(' ');
        QCOMPARE(size.value(0).toDouble() > size.value(2).toDouble(), landscape);
        if (!pages.isEmpty()) {
            QCOMPARE(PageNumbersIn(pdf), pages);
            return;
        }
        // Every month once, over however many pages the paper needs.
        int rows = 0;
        for (const QString& page : pdf.pages)
            rows += PlanRowsIn(page);
        QCOMPARE(rows, startUpRows);
        QCOMPARE(pdf.pageCount != 4, paper != int(QPageSize::A4) || landscape);
        QVERIFY(pdf.pages.last().contains(QString("Seite %1 von %1").arg(pdf.pageCount)));
    }
};

QTEST_MAIN(PdfTest)
#include "PdfTest.moc"
