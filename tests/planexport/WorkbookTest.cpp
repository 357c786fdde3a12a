// The plan as an Excel workbook, read back with openpyxl as a spreadsheet
// program reads it.
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <map>

#include "ExportFixture.h"
#include "WorkbookCells.h"
#include "loan/NumberText.h"
#include "planexport/PlanFacts.h"

using namespace exportfixture;

// Each test saves a plan through ExportedPlan's exporter into a temporary folder and reads it back
// through ReadWorkbook. It then checks the cells against the list model's displayed text and
// against sums derived from that text.
class WorkbookTest : public QObject {
    Q_OBJECT

private slots:
    // The workbook as a spreadsheet program reads it: the inputs, the first
    // rate's month, the date and the loan's facts above the months (and
    // above the years), the titles frozen and right-aligned, every
    // month dated and every figure a number equal to what the list shows,
    // the end of the fixed interest ruled off; the yearly sheet by calendar
    // year with the listed figures' sums, the year in which the fixed
    // interest ends in bold, the totals and the fixed interest's months
    // summed up. Both sheets print on A4, one
    // page wide, with their titles on every page.
    void savesThePlanAsWorkbook_data()
    {
        // Each row gives the loan inputs, the month of 2027 in which the first rate falls, and the
        // number of monthly rows the list must have.
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<int>("firstRateMonth");
        QTest::addColumn<int>("months");
        QTest::newRow("start-up inputs") << startUpInputs << 1 << startUpRows;
        // These are the same inputs as the row above, with the first rate moved to July. Dates and
        // calendar-year grouping shift, but the row count stays startUpRows.
        QTest::newRow("start-up inputs from 07.2027") << startUpInputs << 7 << startUpRows;
        QTest::newRow("partial last year") << partialYearInputs << 1 << 21;
        QTest::newRow("one month") << oneMonthInputs << 12 << 1;
        // This plan runs 321 months against 180 fixed months, so the fixed-interest sums differ
        // from the totals, and the year holding the fixed end (2042) can be checked for bold.
        QTest::newRow("240000 at 3.85 %, 15 fixed years from 03.2027")
            << LoanInputs{"240000", "14400", 385, 15} << 3 << 321;
    }

    void savesThePlanAsWorkbook()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(int, firstRateMonth);
        QFETCH(int, months);
        // The QTemporaryDir and the file in it are removed when the test slot returns.
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.xlsx");
        const ExportedPlan plan(inputs, firstRateMonth);
        QCOMPARE(plan.model->rowCount(), months);

        QCOMPARE(plan.exporter->Save(PlanFormat::Workbook, fileName).end, ExportEnd::Done);

        // Saving must leave the workbook alone in the folder, with no side file next to it.
        QCOMPARE(FilesIn(folder.path()), QStringList{"Tilgungsplan.xlsx"});
        const WorkbookCells book = ReadWorkbook(fileName);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QCOMPARE(book.book["order"].toArray(), (QJsonArray{"Tilgungsplan", "Jahresübersicht"}));

        const LoanParameters parameters = ParseLoanInputs(inputs);
        const QJsonArray sheet = book.Rows("Tilgungsplan");
        // Cells are read as JSON objects. Keys used: "v" value, "t" type ("n" number, "d" date),
        // "f" number format, "b" bold, "a" alignment, "u" the rule-off flag.
        const auto cell = [&sheet](int row, int column) {
            return sheet[row].toArray()[column].toObject();
        };
        QCOMPARE(cell(0, 0)["v"].toString(), QString("Tilgungsplan"));
        QCOMPARE(cell(1, 0)["v"].toString(), QString("Kredit:"));
        // Rows 1 to 4 hold credit, yearly payment, interest and fixed years in column 2.
        QCOMPARE(cell(1, 2)["v"].toDouble(), double(parameters.credit));
        QCOMPARE(cell(1, 2)["f"].toString(), QString("#,##0.00 \"€\""));
        // The expected value is formatted to two decimals and parsed back. The cell must therefore
        // hold the two-decimal figure, not the float's full binary value.
        QCOMPARE(cell(2, 2)["v"].toDouble(),
                 QString::fromStdString(FormatReal(parameters.yearlyPayment, 2)).toDouble());
        QCOMPARE(cell(3, 2)["v"].toDouble(),
                 QString::fromStdString(FormatReal(parameters.interestPercent, 2)).toDouble());
        QCOMPARE(cell(4, 2)["v"].toDouble(), double(parameters.fixedYears));
        const QDate firstRate(2027, firstRateMonth, 1);
        QCOMPARE(cell(5, 0)["v"].toString(), QString("Erste Rate:"));
        // The first-rate cell is date-typed. Its value reads as a full day (01.07.2027), while the
        // "mm.yyyy" format shows only month and year.
        QCOMPARE(cell(5, 2)["t"].toString(), QString("d"));
        QCOMPARE(cell(5, 2)["v"].toString(), firstRate.toString("dd.MM.yyyy"));
        QCOMPARE(cell(5, 2)["f"].toString(), QString("mm.yyyy"));
        QCOMPARE(cell(6, 0)["v"].toString(), QString("Stand:"));
        QCOMPARE(cell(6, 2)["t"].toString(), QString("d"));
        QCOMPARE(cell(6, 2)["v"].toString(), QDate::currentDate().toString("dd.MM.yyyy"));
        // The facts, as PlanFactsTest pins them, a line each, then a gap.
        const PlanFacts facts = FactsOf(SummaryOf(inputs, firstRateMonth), months);
        const QStringList factLines = facts.loan + facts.adjustment;
        for (int line = 0; line < factLines.size(); ++line)
            QCOMPARE(cell(7 + line, 0)["v"].toString(), factLines[line]);
        // For the start-up rows, the first three lines are also pinned literally, so a change
        // inside FactsOf cannot pass just because both sides moved.
        if (QByteArray(QTest::currentDataTag()).startsWith("start-up"))
            QCOMPARE(factLines.mid(0, 3),
                     (QStringList{"Sollzins 4,50 % p. a.", "Monatliche Rate 500,00 €", "Anfängliche Tilgung 4,73 %"}));

        // The list's columns with the due month after "Nr.".
        const int titleRow = 7 + int(factLines.size()) + 1;
        // Six fact lines give titleRow 7 + 6 + 1 = 14, with row 13 left blank. The sheet's titles
        // are the list's titles with "Fällig" inserted as the second column.
        QStringList sheetTitles = planTitles;
        sheetTitles.insert(1, "Fällig");
        // Maps a sheet column to a model column. Column 0 (Nr.) stays 0; sheet column 1 is the due
        // date, which the model lacks. From column 2 on, each sheet column reads the model column
        // one to its left, so sheet column 2 reads model column 1.
        const auto listColumn = [](int sheetColumn) { return sheetColumn == 0 ? 0 : sheetColumn - 1; };
        // JSON rows are 0-based while sheet rows are 1-based. For titleRow 14 the titles sit on
        // sheet row 15, and freezing at A16 keeps everything down to the titles in view.
        QCOMPARE(book.Frozen("Tilgungsplan"), QString("A%1").arg(titleRow + 2));
        for (int column = 0; column < sheetTitles.size(); ++column) {
            QCOMPARE(cell(titleRow, column)["v"].toString(), sheetTitles[column]);
            QVERIFY(cell(titleRow, column)["b"].toBool());
            QCOMPARE(cell(titleRow, column)["a"].toString(), QString("right"));
        }
        // The sheet has exactly one row per month after the titles and nothing below them.
        QCOMPARE(sheet.size(), titleRow + 1 + months);
        // Ten fixed years give row 119. When the plan ends earlier, as in the one-month row, no
        // row matches and no cell may carry the rule-off flag.
        const int fixedEndRow = parameters.fixedYears * 12 - 1;
        for (int row = 0; row < months; ++row) {
            for (int column = 0; column < sheetTitles.size(); ++column) {
                const QJsonObject figure = cell(titleRow + 1 + row, column);
                QCOMPARE(figure["u"].toBool(), row == fixedEndRow);
                if (column == 1) {
                    QCOMPARE(figure["t"].toString(), QString("d"));
                    // The due date moves one calendar month per row, starting at the first rate.
                    QCOMPARE(figure["v"].toString(), firstRate.addMonths(row).toString("dd.MM.yyyy"));
                    QCOMPARE(figure["f"].toString(), QString("mm.yyyy"));
                    continue;
                }
                QCOMPARE(figure["t"].toString(), QString("n"));
                // The decimal the list shows, not the float behind it.
                QCOMPARE(figure["v"].toDouble(),
                         plan.model->index(row, listColumn(column)).data().toString().toDouble());
                // Column 0 is the month number and carries no currency format.
                if (column > 0)
                    QCOMPARE(figure["f"].toString(), QString("#,##0.00 \"€\""));
            }
        }

        // The overview under the same heading lines.
        const QJsonArray years = book.Rows("Jahresübersicht");
        QCOMPARE(years[0].toArray()[0].toObject()["v"].toString(), QString("Jahresübersicht"));
        // The overview repeats the first column of every heading line, from the "Kredit:" row down
        // to the blank row above the titles.
        for (int row = 1; row < titleRow; ++row)
            QCOMPARE(years[row].toArray()[0].toObject()["v"], sheet[row].toArray()[0].toObject()["v"]);
        QCOMPARE(book.Frozen("Jahresübersicht"), QString("A%1").arg(titleRow + 2));
        // Expected yearly figures come from ListedPerCalendarYear over the model's text,
        // independent of the exporter.
        const ListedYears listed = ListedPerCalendarYear(*plan.model, firstRateMonth);
        const int yearCount = int(listed.years.size());
        // Layout below the titles: one row per year, the "Summe" row, then two more rows. The
        // second to last row names the fixed-interest period, and the last row sums its months.
        QCOMPARE(years.size(), titleRow + 1 + yearCount + 1 + 2);
        QStringList yearTitles;
        for (const QJsonValue& title : years[titleRow].toArray()) {
            yearTitles << title.toObject()["v"].toString();
            QCOMPARE(title.toObject()["a"].toString(), QString("right"));
        }
        QCOMPARE(yearTitles, (QStringList{"Jahr", "Monate", "Zahlung", "Tilgung", "Zins", "Restschuld"}));
        for (int year = 0; year < yearCount; ++year) {
            const ListedYear& expected = listed.years[std::size_t(year)];
            const QJsonArray cells = years[titleRow + 1 + year].toArray();
            QCOMPARE(cells[0].toObject()["t"].toString(), QString("n"));
            QCOMPARE(cells[0].toObject()["v"].toInt(), expected.year);
            QCOMPARE(cells[1].toObject()["v"].toInt(), expected.months);
            for (int sum = 0; sum < 3; ++sum) {
                const QJsonObject figure = cells[2 + sum].toObject();
                QCOMPARE(figure["t"].toString(), QString("n"));
                // Sums are compared in whole cents via qRound64(v * 100), so tiny binary errors in
                // the stored double do not count. sums holds Zahlung, Tilgung and Zins, matching
                // sheet columns 2 to 4.
                QCOMPARE(qRound64(figure["v"].toDouble() * 100), expected.sums[std::size_t(sum)]);
            }
            // A year's Restschuld is model column 6 at that year's last listed row.
            QCOMPARE(cells[5].toObject()["v"].toDouble(),
                     plan.model->index(expected.lastRow, 6).data().toString().toDouble());
            const int firstRow = expected.lastRow - expected.months + 1;
            // Only the year containing fixedEndRow is bold. For example, a first rate in 03.2027
            // with 15 fixed years puts row 179 in 02.2042, so 2042 is bold.
            QCOMPARE(cells[2].toObject()["b"].toBool(), firstRow <= fixedEndRow && fixedEndRow <= expected.lastRow);
        }
        // Every data row starts in 2027, so the first year listed is always 2027.
        QCOMPARE(years[titleRow + 1].toArray()[0].toObject()["v"].toInt(), 2027);
        const QJsonArray totalRow = years[titleRow + 1 + yearCount].toArray();
        QCOMPARE(totalRow[0].toObject()["v"].toString(), QString("Summe"));
        for (int sum = 0; sum < 3; ++sum)
            QCOMPARE(qRound64(totalRow[2 + sum].toObject()["v"].toDouble() * 100),
                     listed.totals[std::size_t(sum)]);
        // The fixed interest's months, or all of a plan paid off before.
        const int fixedMonths = std::min(parameters.fixedYears * 12, months);
        // The heading shows the nominal end, first rate plus fixedYears × 12 − 1 months, even when
        // the plan is paid off sooner. For example, 03.2027 + 179 months gives 02.2042.
        const QString fixedEnd = QDate(2027, firstRateMonth, 1).addMonths(parameters.fixedYears * 12 - 1)
                                     .toString("MM.yyyy");
        QCOMPARE(years[years.size() - 2].toArray()[0].toObject()["v"].toString(),
                 QString("Zinsfestschreibung %1–%2").arg(firstRate.toString("MM.yyyy"), fixedEnd));
        const QJsonArray fixedRow = years.last().toArray();
        QCOMPARE(fixedRow[1].toObject()["v"].toInt(), fixedMonths);
        // Model column 5 is read at the last fixed month as the running interest total up to that
        // month.
        const qint64 fixedInterest = ListedCents(*plan.model, fixedMonths - 1, 5);
        // Principal paid during the fixed period is the opening debt (column 1 of the first row)
        // minus Restschuld at the last fixed month. Zahlung is expected to be that principal plus
        // the interest.
        const qint64 fixedPrincipal = ListedCents(*plan.model, 0, 1) - ListedCents(*plan.model, fixedMonths - 1, 6);
        QCOMPARE(qRound64(fixedRow[2].toObject()["v"].toDouble() * 100), fixedPrincipal + fixedInterest);
        QCOMPARE(qRound64(fixedRow[3].toObject()["v"].toDouble() * 100), fixedPrincipal);
        QCOMPARE(qRound64(fixedRow[4].toObject()["v"].toDouble() * 100), fixedInterest);
        QCOMPARE(fixedRow[5].toObject()["v"].toDouble(),
                 plan.model->index(fixedMonths - 1, 6).data().toString().toDouble());
        if (QByteArray(QTest::currentDataTag()) == "start-up inputs")
            QCOMPARE(fixedInterest, 2125550);   // the main window's Zinsanteil
        // The fixed interest ends in 02.2042 with its own Restschuld; the
        // bold year 2042 ends with less.
        if (QByteArray(QTest::currentDataTag()).startsWith("240000")) {
            QCOMPARE(fixedRow[5].toObject()["v"].toDouble(), 135468.78);
            // Index 15 of the year rows is 2027 + 15 = 2042. Its Restschuld (127.703,61) is below
            // the fixed end's 135.468,78 because the year runs on past 02.2042.
            const QJsonArray boldYear = years[titleRow + 1 + 15].toArray();
            QCOMPARE(boldYear[0].toObject()["v"].toInt(), 2042);
            QVERIFY(boldYear[0].toObject()["b"].toBool());
            QCOMPARE(boldYear[5].toObject()["v"].toDouble(), 127703.61);
        }

        for (const QString& name : {QString("Tilgungsplan"), QString("Jahresübersicht")}) {
            const QJsonObject printing = book.Printing(name);
            // titleRows repeats sheet row titleRow + 1 (for example "$15:$15" when titleRow is
            // 14). fitToWidth 1 with fitToHeight 0 means one page wide and as many pages tall as
            // needed. &P and &N are the page number and the page count.
            QCOMPARE(printing["paper"].toInt(), 9);   // A4
            QCOMPARE(printing["titleRows"].toString(), QString("$%1:$%1").arg(titleRow + 1));
            QVERIFY(printing["fitToPage"].toBool());
            QCOMPARE(printing["fitToWidth"].toInt(), 1);
            QCOMPARE(printing["fitToHeight"].toInt(), 0);
            QCOMPARE(printing["footer"].toString(), QString("Seite &P von &N"));
        }
    }

    // The adjusted example: the adjustment named under the facts,
    // a column "Sondertilgung" after Tilgung holding each special repayment
    // as a number in its month, and the overview's Sondertilgung beside
    // Tilgung, which includes it, with the fixed interest's months summed up.
    void savesTheAdjustedPlanAsWorkbook()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.xlsx");
        // In the adjusted example the first rate falls in 07.2027.
        const PlanSummary summary = AdjustedExampleSummary();
        const AdjustedPlan adjusted = AdjustedPlanOf(summary);
        const ExportedPlan plan(summary);
        QCOMPARE(plan.exporter->Save(PlanFormat::Workbook, fileName).end, ExportEnd::Done);
        const WorkbookCells book = ReadWorkbook(fileName);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));

        // There are seven fact lines, the adjustment line sitting between the example note and the
        // effective rate.
        const QStringList facts{"Sollzins 4,50 % p. a.",
                                "Monatliche Rate 500,00 €",
                                "Anfängliche Tilgung 4,73 %",
                                "Laufzeit 134 Monate, letzte Rate 08.2038",
                                "Unverbindliche Beispielrechnung",
                                "Sondertilgung 1.000,00 € jährlich im Dezember 2027–2036; einmalig 5.000,00 € "
                                "im 06.2030",
                                "Effektiver Jahreszins (PAngV): 4,59 %, Kosten 0,00 €"};
        // Seven fact lines put the titles at row 7 + 7 + 1 = 15.
        const int titleRow = 7 + int(facts.size()) + 1;
        // Both sheets carry the same fact lines from row 7 on.
        for (const QString& name : {QString("Tilgungsplan"), QString("Jahresübersicht")}) {
            const QJsonArray rows = book.Rows(name);
            for (int line = 0; line < facts.size(); ++line)
                QCOMPARE(rows[7 + line].toArray()[0].toObject()["v"].toString(), facts[line]);
        }

        const QJsonArray sheet = book.Rows("Tilgungsplan");
        QStringList titles;
        for (const QJsonValue& title : sheet[titleRow].toArray())
            titles << title.toObject()["v"].toString();
        QCOMPARE(titles, (QStringList{"Nr.", "Fällig", "Schuld", "Zahlung", "Tilgung", "Sondertilgung", "Zins",
                                      "Zins Ges.", "Restschuld"}));
        QCOMPARE(sheet.size(), titleRow + 1 + adjustedExampleRows);
        // Keyed by 0-based month index. There are 11 entries: ten Decembers from 2027 to 2036 plus
        // June 2030, which is a separate month from December 2030.
        std::map<int, float> repayments;
        for (const SpecialRepayment& repayment : adjusted.specialRepayments)
            repayments[int(repayment.month)] = repayment.amount;
        QCOMPARE(repayments.size(), std::size_t(11));
        // −1 marks sheet columns the model lacks, namely Fällig and Sondertilgung. The other
        // entries name the model column each sheet column reads.
        const int listColumns[] = {0, -1, 1, 2, 3, -1, 4, 5, 6};
        for (int row = 0; row < adjustedExampleRows; ++row) {
            const QJsonArray cells = sheet[titleRow + 1 + row].toArray();
            for (int column = 0; column < 9; ++column) {
                if (listColumns[column] >= 0)
                    QCOMPARE(cells[column].toObject()["v"].toDouble(),
                             plan.model->index(row, listColumns[column]).data().toString().toDouble());
            }
            const QJsonObject special = cells[5].toObject();
            // Months with a special repayment carry it as a currency-formatted number. Every other
            // month leaves the cell null or empty rather than writing 0.
            if (repayments.count(row)) {
                QCOMPARE(special["t"].toString(), QString("n"));
                QCOMPARE(special["v"].toDouble(), double(repayments[row]));
                QCOMPARE(special["f"].toString(), QString("#,##0.00 \"€\""));
            } else {
                QVERIFY(special["v"].isNull() || special["v"].toString().isEmpty());
            }
        }
        // Row 35 counted from 07.2027 is 06.2030, the one-off 5.000,00 €.
        QCOMPARE(sheet[titleRow + 1 + 35].toArray()[1].toObject()["v"].toString(), QString("01.06.2030"));
        QCOMPARE(sheet[titleRow + 1 + 35].toArray()[5].toObject()["v"].toDouble(), 5000.0);

        const QJsonArray years = book.Rows("Jahresübersicht");
        QStringList yearTitles;
        for (const QJsonValue& title : years[titleRow].toArray())
            yearTitles << title.toObject()["v"].toString();
        QCOMPARE(yearTitles,
                 (QStringList{"Jahr", "Monate", "Zahlung", "Tilgung", "Sondertilgung", "Zins", "Restschuld"}));
        const ListedYears listed = ListedPerCalendarYear(*plan.model, 7);
        const int yearCount = int(listed.years.size());
        // The 134 months from 07.2027 to 08.2038 touch twelve calendar years, 2027 through 2038.
        QCOMPARE(yearCount, 12);
        QCOMPARE(years.size(), titleRow + 1 + yearCount + 1 + 2);
        const auto cents = [](const QJsonValue& cell) { return qRound64(cell.toObject()["v"].toDouble() * 100); };
        for (int year = 0; year < yearCount; ++year) {
            const ListedYear& expected = listed.years[std::size_t(year)];
            const QJsonArray cells = years[titleRow + 1 + year].toArray();
            QCOMPARE(cells[0].toObject()["v"].toInt(), expected.year);
            QCOMPARE(cents(cells[2]), expected.sums[0]);
            QCOMPARE(cents(cells[3]), expected.sums[1]);
            // 2030 holds the December 1.000,00 € plus the June 5.000,00 €, giving 600000 cents.
            // The years 2027 to 2036 hold 1.000,00 € each, and 2037 and 2038 hold none.
            QCOMPARE(cents(cells[4]), expected.year == 2030 ? 600000 : expected.year <= 2036 ? 100000 : 0);
            QCOMPARE(cents(cells[5]), expected.sums[2]);
            // Tilgung already includes Sondertilgung, so Zahlung is Tilgung plus Zins, not plus
            // all three.
            QCOMPARE(cents(cells[2]), cents(cells[3]) + cents(cells[5]));
        }
        const QJsonArray totals = years[titleRow + 1 + yearCount].toArray();
        QCOMPARE(totals[0].toObject()["v"].toString(), QString("Summe"));
        // 81.977,72 € paid is the 65.000,00 € credit plus 16.977,72 € interest. The 15.000,00 € of
        // Sondertilgung is ten times 1.000,00 € plus 5.000,00 €.
        QCOMPARE(cents(totals[2]), 8197772);
        QCOMPARE(cents(totals[3]), 6500000);   // the credit
        QCOMPARE(cents(totals[4]), 1500000);
        QCOMPARE(cents(totals[5]), 1697772);
        // Ten fixed years from 07.2027 end in 06.2037, which is 120 months.
        QCOMPARE(years[years.size() - 2].toArray()[0].toObject()["v"].toString(),
                 QString("Zinsfestschreibung 07.2027–06.2037"));
        const QJsonArray fixed = years.last().toArray();
        QCOMPARE(fixed[1].toObject()["v"].toInt(), 120);
        // The last special repayment (12.2036) falls before 06.2037, so the fixed period holds all
        // 15.000,00 €.
        QCOMPARE(cents(fixed[4]), 1500000);
        QCOMPARE(cents(fixed[5]), ListedCents(*plan.model, 119, 5));
        QCOMPARE(fixed[6].toObject()["v"].toDouble(),
                 plan.model->index(119, 6).data().toString().toDouble());
        // Tilgung over the fixed months is the credit minus Restschuld at row 119.
        QCOMPARE(cents(fixed[3]), 6500000 - ListedCents(*plan.model, 119, 6));
    }
};

QTEST_MAIN(WorkbookTest)
#include "WorkbookTest.moc"
