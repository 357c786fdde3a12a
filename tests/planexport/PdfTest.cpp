// The plan as a PDF and on paper: German figures whatever the desktop's
// locale, and what the print dialog chose. Runs under CTest with LC_ALL=C
// and with LC_ALL=de_DE.UTF-8.
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <cmath>
#include <map>

#include "ExportFixture.h"
#include "support/PdfText.h"

using namespace exportfixture;

class PdfTest : public QObject {
    Q_OBJECT

private slots:
    // Pages in A4, each with the title, "Seite N von M", the inputs the plan
    // was computed from and the date, the loan's facts and the effective
    // yearly rate, and the column titles; every month
    // once, German amounts whatever the desktop's locale, the end of the
    // fixed interest after its month, and the yearly overview at the end,
    // closed by the fixed interest's months summed up.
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
        QCOMPARE(pdf.pageCount, 5);
        QVERIFY2(pdf.pageSize.endsWith("(A4)"), qPrintable(pdf.pageSize));
        QCOMPARE(pdf.pages.size(), 5);
        QCOMPARE(PageNumbersIn(pdf), (QStringList{"1/5", "2/5", "3/5", "4/5", "5/5"}));
        const QString header = "Kredit: 65.000,00 € Rate: 6.000,00 €/Jahr Nominal Zins: 4,50 % "
                               "Zinsfestschreibung: 10 Jahre Erste Rate: 01.2027 Stand: "
            + QDate::currentDate().toString("dd.MM.yyyy")
            + " Sollzins 4,50 % p. a. Monatliche Rate 500,00 € Anfängliche Tilgung 4,73 % "
              "Laufzeit 179 Monate, letzte Rate 11.2041 Unverbindliche Beispielrechnung "
              "Effektiver Jahreszins (PAngV): 4,59 %, Kosten 0,00 €";
        const QString titles = "Nr. Fällig Schuld Zahlung Tilgung Zins Zins Ges. Restschuld";
        int rows = 0;
        for (const QString& text : pdf.pages) {
            QVERIFY2(text.startsWith("Tilgungsplan Seite "), qPrintable(text.left(100)));
            // The inputs take as many lines as the paper needs; the last
            // page holds the overview alone.
            const QStringList lines = text.split('\n');
            const qsizetype titleLine = lines.indexOf(titles);
            const qsizetype firstLine = titleLine > 0 ? titleLine : lines.indexOf("Jahresübersicht");
            QVERIFY2(firstLine > 1, qPrintable(text.left(400)));
            QCOMPARE(lines.mid(1, firstLine - 1).join(' '), header);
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
        // The last month ends the page before the overview's last.
        QVERIFY(pdf.pages[3].contains("\n179 11.2041 293,44 294,54 293,44 1,10 24.294,53 0,00\n"));
        const QStringList overview = OverviewLines(*plan.model, ListedPerCalendarYear(*plan.model, 1));
        QCOMPARE(OverviewRowsOnPages(pdf.pages), overview);
        // The fixed interest's Zins is the main window's Zinsanteil.
        QVERIFY2(pdf.pages.last().endsWith("\n" + overview.mid(overview.size() - 3).join('\n')
                                           + "\nZinsfestschreibung 01.2027–12.2036"
                                             "\n120 59.999,99 38.744,49 21.255,50 26.255,51"),
                 qPrintable(pdf.pages.last()));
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
    // read "zu groß". A special repayment in the first month adds its
    // column, which fits as well.
    void giantFiguresFitThePage_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<float>("firstMonthRepayment");   // 0: none
        QTest::addColumn<QString>("header");
        QTest::newRow("20 digits") << LoanInputs{"99999999999999999999", "1e21", 1500, 10} << 0.0f
                                   << "Kredit: 100.000.002.004.087.734.272,00 € Rate: "
                                      "1.000.000.020.040.877.342.720,00 €/Jahr";
        QTest::newRow("largest float, infinite payment")
            << LoanInputs{"340282346638528859811704183484516925440", "1e39", 1500, 10} << 0.0f
            << "Kredit: 340.282.346.638.528.859.811.704.183.484.516.925.440,00 € Rate: inf €/Jahr";
        QTest::newRow("20 digits, a special repayment of 20 digits")
            << LoanInputs{"99999999999999999999", "1e20", 1500, 10} << 5e19f
            << "Kredit: 100.000.002.004.087.734.272,00 € Rate: "
               "100.000.002.004.087.734.272,00 €/Jahr";
    }

    void giantFiguresFitThePage()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(float, firstMonthRepayment);
        QFETCH(QString, header);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.pdf");
        PlanSummary summary = SummaryOf(inputs);
        summary.adjustment.oneOffRepayment = firstMonthRepayment;
        const ExportedPlan plan(summary);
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
            if (column == 3 && firstMonthRepayment > 0)
                row << german.toString(double(firstMonthRepayment), 'f', 2);
        }
        QVERIFY2(text.contains("\n" + row.join(' ') + "\n"), qPrintable(text));
        if (firstMonthRepayment == 0)
            QVERIFY2(text.endsWith(QString("\n2027 %1 zu groß zu groß zu groß 0,00\nSumme zu groß zu groß zu groß"
                                       "\nZinsfestschreibung 01.2027–12.2036\n%1 zu groß zu groß zu groß 0,00")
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
        QCOMPARE(monthWords.size(), row.size());
        const double margin = 15 / 25.4 * 72;
        for (qsizetype word = 0; word < monthWords.size(); ++word) {
            QVERIFY(monthWords[word].left >= margin - 0.5);
            QVERIFY(monthWords[word].right <= 595.28 - margin + 0.5);
            if (word > 0)
                QVERIFY2(monthWords[word - 1].right < monthWords[word].left,
                         qPrintable(monthWords[word - 1].text + " overlaps " + monthWords[word].text));
        }
    }

    // The adjusted example: the adjustment named under the facts,
    // a column "Sondertilgung" after Tilgung with each special repayment
    // in its month, the Restschuld where the fixed interest ends from the
    // adjusted plan, and the overview's Sondertilgung beside Tilgung, which
    // includes it: every year's Tilgung is the fall of its Restschuld.
    void savesTheAdjustedPlanAsPdf()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.pdf");
        const PlanSummary summary = AdjustedExampleSummary();
        const AdjustedPlan adjusted = AdjustedPlanOf(summary);
        const ExportedPlan plan(summary);
        QCOMPARE(plan.model->rowCount(), adjustedExampleRows);

        QCOMPARE(plan.exporter->Save(PlanFormat::Pdf, fileName).end, ExportEnd::Done);

        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        const QString titles = "Nr. Fällig Schuld Zahlung Tilgung Sondertilgung Zins Zins Ges. Restschuld";
        const QString facts = "Sollzins 4,50 % p. a. Monatliche Rate 500,00 € Anfängliche Tilgung 4,73 % "
                              "Laufzeit 134 Monate, letzte Rate 08.2038 Unverbindliche Beispielrechnung\n"
                              "Sondertilgung 1.000,00 € jährlich im Dezember 2027–2036; einmalig 5.000,00 € "
                              "im 06.2030\nEffektiver Jahreszins (PAngV): 4,59 %, Kosten 0,00 €\n";
        for (const QString& page : pdf.pages)
            QVERIFY2(QString(page).replace("%\nLaufzeit", "% Laufzeit").contains(facts), qPrintable(page));
        QVERIFY(pdf.pages.first().contains("\n" + titles + "\n"));

        // Every month as listed, its special repayment in its own column.
        const QString all = pdf.pages.join('\n');
        const QLocale german(QLocale::German, QLocale::Germany);
        const auto germanCell = [&](int row, int column) {
            return german.toString(plan.model->index(row, column).data().toString().toDouble(), 'f', 2);
        };
        std::map<int, float> repayments;
        for (const SpecialRepayment& repayment : adjusted.specialRepayments)
            repayments[int(repayment.month)] = repayment.amount;
        QCOMPARE(repayments.size(), std::size_t(11));
        QCOMPARE(repayments[5], 1000.0f);    // 12.2027
        QCOMPARE(repayments[35], 5000.0f);   // 06.2030
        for (int row = 0; row < adjustedExampleRows; ++row) {
            QStringList cells{QString::number(row + 1), QDate(2027, 7, 1).addMonths(row).toString("MM.yyyy")};
            for (int column = 1; column < planTitles.size(); ++column) {
                cells << germanCell(row, column);
                if (column == 3 && repayments.count(row))
                    cells << german.toString(double(repayments[row]), 'f', 2);
            }
            QVERIFY2(all.contains("\n" + cells.join(' ') + "\n"), qPrintable(cells.join(' ')));
        }
        QVERIFY(all.contains("\n6 12.2027 63.709,10 1.500,00 1.261,09 1.000,00 238,91 1.448,01 62.448,01\n"));
        QVERIFY(all.contains("Ende der Zinsfestschreibung nach 10 Jahren (06.2037): Restschuld "
                             + germanCell(119, 6) + " €\n"));

        // The overview: Sondertilgung beside Tilgung, which includes it.
        const QString overviewTitles = "Jahr Monate Zahlung Tilgung Sondertilgung Zins Restschuld";
        QVERIFY(all.contains("Jahresübersicht\n" + overviewTitles + "\n"));
        const ListedYears listed = ListedPerCalendarYear(*plan.model, 7);
        QCOMPARE(listed.years.size(), std::size_t(12));
        for (const ListedYear& year : listed.years) {
            const QString special = year.year == 2030 ? "6.000,00" : year.year <= 2036 ? "1.000,00" : "0,00";
            const QString line = QString("\n%1 %2 %3 %4 %5 %6 %7\n")
                                     .arg(year.year)
                                     .arg(year.months)
                                     .arg(GermanAmount(year.sums[0]), GermanAmount(year.sums[1]), special,
                                          GermanAmount(year.sums[2]), germanCell(year.lastRow, 6));
            QVERIFY2(all.contains(line), qPrintable(line));
        }
        QCOMPARE(listed.totals[1], 6500000);
        QCOMPARE(listed.totals[2], 1697772);
        // The fixed interest's months: Tilgung and Restschuld make up the credit.
        QVERIFY2(pdf.pages.last().endsWith("\nSumme 81.977,72 65.000,00 15.000,00 16.977,72\n"
                                           "Zinsfestschreibung 07.2027–06.2037\n"
                                           "120 74.999,98 58.214,13 15.000,00 16.785,85 6.785,87"),
                 qPrintable(pdf.pages.last()));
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
