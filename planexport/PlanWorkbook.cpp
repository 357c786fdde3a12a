/*
 * Writes the plan as an xlsx workbook through the loaded libxlsxwriter functions, with a month
 * sheet and a yearly overview sheet. WritePlanWorkbook loads the library, makes a temporary folder
 * and switches this thread's number formatting to a point. A WorkbookWriter then builds the file
 * in that folder, and the result is copied into the target device. WorkbookWriter creates every
 * cell format in its constructor; Write then sets properties, writes the month sheet and then the
 * year sheet, and closes the workbook. Each checked library error clears one shared ok flag, which
 * together with the close decides Write's result.
 */
#include "planexport/PlanWorkbook.h"

#include "loan/NumberText.h"
#include "plantable/PlanCell.h"
#include "planexport/PlanFacts.h"
#include "planexport/XlsxWriterLibrary.h"
#include "planexport/YearOverview.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <clocale>
#include <cstdint>
#include <locale.h>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace tilgomat {

namespace {

// At or above this magnitude a float has no fraction left, so it is written as it is rather than
// rounded to cents.
constexpr double wholeEurosFrom = 16777216.0;   // 2^24: every float from here on is a whole number

// The Excel number formats behind the cell formats: amounts with thousands grouping and two
// decimals, due months as month and year.
const char* const euroFormat = "#,##0.00 \"€\"";
const char* const monthFormat = "mm.yyyy";

// The month sheet's column of due months stands after the month number;
// the list's other columns follow it, and in a plan with special
// repayments their column stands after Tilgung.
constexpr lxw_col_t dueMonthColumn = 1;
// The list's index of the Tilgung column.
constexpr int principalListColumn = 3;

struct MonthColumns {
    bool specialRepayments;

    lxw_col_t Sheet(int listColumn) const
    {
        // Columns from the due-month column on move one right, and past Tilgung one more when
        // there are special repayments. List column 0 stays 0 and column 1 becomes 2; with special
        // repayments, column 3 becomes 4, the special repayment takes 5 and column 4 becomes 6.
        return static_cast<lxw_col_t>(listColumn + (listColumn >= static_cast<int>(dueMonthColumn))
                                      + (specialRepayments && listColumn > principalListColumn));
    }
    lxw_col_t SpecialRepayment() const { return Sheet(principalListColumn) + 1; }
};

// A month as a date on its first day, shown as "07.2027".
lxw_datetime FirstDayOf(CalendarMonth month)
{
    // A month becomes the date of its first day at midnight.
    return lxw_datetime{month.year, month.month, 1, 0, 0, 0};
}

// A cell's format by what it shows: its number format (none: the general
// one), bold type, and a thin rule below or above.
struct CellFormat {
    const char* numberFormat = nullptr;
    bool bold = false;
    bool ruleBelow = false;
    bool ruleAbove = false;
    bool right = false;
};

class WorkbookWriter {
public:
    WorkbookWriter(const XlsxWriterLibrary& xlsx, const QString& fileName,
                   const QString& temporaryFolder)
        : xlsx(xlsx),
          fileName(QFile::encodeName(fileName)),
          temporaryFolder(QFile::encodeName(temporaryFolder))
    {
        lxw_workbook_options options{};
        // In constant-memory mode the library flushes each row once a later one is started, so the
        // writers here fill each sheet row by row, top to bottom.
        options.constant_memory = LXW_TRUE;
        // The library keeps this pointer into the member, which is declared before the workbook
        // and lives as long as it.
        options.tmpdir = this->temporaryFolder.data();
        workbook = xlsx.workbook_new_opt(this->fileName.constData(), &options);
        // Without a workbook no formats are made, and Write then returns false.
        if (!workbook)
            return;
        bold = AddFormat({.bold = true});
        titleRight = AddFormat({.bold = true, .right = true});
        euros = AddFormat({.numberFormat = euroFormat});
        eurosRuled = AddFormat({.numberFormat = euroFormat, .ruleBelow = true});
        monthRuled = AddFormat({.ruleBelow = true});
        dueMonth = AddFormat({.numberFormat = monthFormat});
        dueMonthRuled = AddFormat({.numberFormat = monthFormat, .ruleBelow = true});
        boldEuros = AddFormat({.numberFormat = euroFormat, .bold = true});
        totalTitle = AddFormat({.bold = true, .ruleAbove = true});
        totalEuros = AddFormat({.numberFormat = euroFormat, .bold = true, .ruleAbove = true});
        yearlyEuros = AddFormat({.numberFormat = "#,##0.00 \"€/Jahr\""});
        percent = AddFormat({.numberFormat = "0.00 \"%\""});
        year = AddFormat({.numberFormat = "0 \"Jahr\""});
        years = AddFormat({.numberFormat = "0 \"Jahre\""});
        dayFormat = AddFormat({.numberFormat = "dd.mm.yyyy"});
    }

    ~WorkbookWriter()
    {
        // Closing also frees the workbook, whatever went wrong before.
        if (workbook)
            xlsx.workbook_close(workbook);
    }

    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;

    bool Write(const QAbstractItemModel& plan, const PlanSummary& summary, QDate date)
    {
        if (!workbook)
            return false;
        lxw_doc_properties properties{};
        // The library's properties field is a char*; the text is only read.
        properties.title = const_cast<char*>("Tilgungsplan");
        Check(xlsx.workbook_set_properties(workbook, &properties));
        const std::vector<SpecialRepayment> repayments = SpecialRepaymentsOf(summary);
        const PlanFacts facts = FactsOf(summary, plan.rowCount());
        WriteMonths(plan, summary, date, facts, repayments);
        WriteYears(plan, summary, date, facts, repayments);
        // Closing writes the file; the pointer is cleared so the destructor does not close the
        // workbook a second time.
        const lxw_error closed = xlsx.workbook_close(workbook);
        workbook = nullptr;
        return ok && closed == LXW_NO_ERROR;
    }

private:
    lxw_format* AddFormat(const CellFormat& wanted)
    {
        lxw_format* format = xlsx.workbook_add_format(workbook);
        if (wanted.numberFormat)
            xlsx.format_set_num_format(format, wanted.numberFormat);
        if (wanted.bold)
            xlsx.format_set_bold(format);
        if (wanted.ruleBelow)
            xlsx.format_set_bottom(format, LXW_BORDER_THIN);
        if (wanted.ruleAbove)
            xlsx.format_set_top(format, LXW_BORDER_THIN);
        if (wanted.right)
            xlsx.format_set_align(format, LXW_ALIGN_RIGHT);
        return format;
    }

    void Check(lxw_error error)
    {
        // Once false, ok stays false: a single failed call spoils the whole result.
        if (error != LXW_NO_ERROR)
            ok = false;
    }

    void Text(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text,
              lxw_format* format = nullptr)
    {
        // The library takes UTF-8 text.
        Check(xlsx.worksheet_write_string(sheet, row, column, text.toUtf8().constData(), format));
    }

    void Number(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, double value,
                lxw_format* format)
    {
        Check(xlsx.worksheet_write_number(sheet, row, column, value, format));
    }

    // The amount the list shows, to the cent: not the float behind it.
    // "inf" has no number and stays text.
    void Amount(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, float amount,
                lxw_format* format)
    {
        // Three cases: a non-finite amount is written as the text FormatReal gives it; from 2^24
        // on, the float itself is written; below that, the list's cents over 100, so the cell
        // holds the figure as shown rather than the nearest binary float.
        if (!std::isfinite(amount))
            Text(sheet, row, column, QString::fromStdString(FormatReal(amount, 2)), format);
        else if (std::fabs(amount) >= wholeEurosFrom)
            Number(sheet, row, column, amount, format);
        else
            Number(sheet, row, column, static_cast<double>(*CentsAsShown(amount)) / 100.0, format);
    }

    void Sum(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, Cents cents, lxw_format* format)
    {
        // A sum without a figure in whole cents is written as the "zu groß" text.
        if (cents)
            Number(sheet, row, column, static_cast<double>(*cents) / 100.0, format);
        else
            Text(sheet, row, column, QString::fromUtf16(sumTooLargeText), format);
    }

    // On paper: A4, the column titles on every page, every column on one
    // page's width, and the pages numbered.
    void SetUpPrinting(lxw_worksheet* sheet, lxw_row_t titles)
    {
        // Paper size 9 is A4 in the spreadsheet's paper numbering.
        constexpr std::uint8_t a4 = 9;
        xlsx.worksheet_set_paper(sheet, a4);
        Check(xlsx.worksheet_repeat_rows(sheet, titles, titles));
        // One page wide, with no limit on how many pages tall.
        xlsx.worksheet_fit_to_pages(sheet, 1, 0);
        // Centred footer with the page number and the page count.
        Check(xlsx.worksheet_set_footer(sheet, "&CSeite &P von &N"));
    }

    // The heading, the inputs, the loan's facts and the adjustment, then a
    // gap; returns the row for the column titles.
    lxw_row_t WriteHeader(lxw_worksheet* sheet, const char* heading, const PlanSummary& summary,
                          QDate date, const PlanFacts& facts)
    {
        // Rows 0 to 6 are fixed, labels in column A and values in column C; the fact lines follow
        // from row 7. With three fact lines, rows 7 to 9 are used and the titles go to row 11,
        // after one empty row.
        const LoanParameters& inputs = summary.inputs;
        Text(sheet, 0, 0, QString::fromUtf8(heading), bold);
        Text(sheet, 1, 0, QStringLiteral("Kredit:"));
        Amount(sheet, 1, 2, inputs.credit, euros);
        Text(sheet, 2, 0, QStringLiteral("Rate:"));
        Amount(sheet, 2, 2, inputs.yearlyPayment, yearlyEuros);
        Text(sheet, 3, 0, QStringLiteral("Nominal Zins:"));
        Amount(sheet, 3, 2, inputs.interestPercent, percent);
        Text(sheet, 4, 0, QStringLiteral("Zinsfestschreibung:"));
        // Singular "Jahr" for exactly one year, "Jahre" otherwise.
        Number(sheet, 4, 2, inputs.fixedYears, inputs.fixedYears == 1 ? year : years);
        Text(sheet, 5, 0, QStringLiteral("Erste Rate:"));
        lxw_datetime firstRate = FirstDayOf(summary.firstRate);
        Check(xlsx.worksheet_write_datetime(sheet, 5, 2, &firstRate, dueMonth));
        Text(sheet, 6, 0, QStringLiteral("Stand:"));
        lxw_datetime day{date.year(), date.month(), date.day(), 0, 0, 0};
        Check(xlsx.worksheet_write_datetime(sheet, 6, 2, &day, dayFormat));
        lxw_row_t row = 7;
        for (const QString& line : facts.loan + facts.adjustment)
            Text(sheet, row++, 0, line);
        return row + 1;
    }

    void WriteMonths(const QAbstractItemModel& plan, const PlanSummary& summary, QDate date,
                     const PlanFacts& facts, const std::vector<SpecialRepayment>& repayments)
    {
        lxw_worksheet* sheet = xlsx.workbook_add_worksheet(workbook, "Tilgungsplan");
        const MonthColumns sheetColumns{!repayments.empty()};
        const int columns = plan.columnCount();
        // The sheet column of the list's last column, where the 16-wide columns end.
        const lxw_col_t lastColumn = sheetColumns.Sheet(columns - 1);
        Check(xlsx.worksheet_set_column(sheet, 0, 0, 8, nullptr));
        Check(xlsx.worksheet_set_column(sheet, dueMonthColumn, dueMonthColumn, 10, nullptr));
        if (lastColumn > dueMonthColumn)
            Check(xlsx.worksheet_set_column(sheet, dueMonthColumn + 1, lastColumn, 16, nullptr));
        const lxw_row_t titleRow = WriteHeader(sheet, "Tilgungsplan", summary, date, facts);
        const lxw_row_t firstMonthRow = titleRow + 1;
        for (int column = 0; column < columns; ++column)
            Text(sheet, titleRow, sheetColumns.Sheet(column), ColumnTitle(plan, column), titleRight);
        // Sheet never maps a list column to the due-month column, so this title fills its gap in
        // the same row.
        Text(sheet, titleRow, dueMonthColumn, QStringLiteral("Fällig"), titleRight);
        if (sheetColumns.specialRepayments)
            Text(sheet, titleRow, sheetColumns.SpecialRepayment(), QStringLiteral("Sondertilgung"),
                 titleRight);
        // Everything from the first month down scrolls beneath the frozen header and titles.
        xlsx.worksheet_freeze_panes(sheet, firstMonthRow, 0);
        SetUpPrinting(sheet, titleRow);
        auto repayment = repayments.begin();
        // Writing stops at the first failed call.
        for (int row = 0; row < plan.rowCount() && ok; ++row) {
            // Row indices count from 0, month numbers from 1: with 10 fixed years the rule falls
            // under row 119, month 120.
            const bool ruled = row + 1 == summary.FixedInterestEndMonth();
            const lxw_row_t sheetRow = firstMonthRow + static_cast<lxw_row_t>(row);
            for (int column = 0; column < columns; ++column) {
                // Amount cells go through Amount with its rounding to the shown cents; any other
                // cell is written as a plain number.
                const PlanCell cell = CellAt(plan, row, column);
                if (cell.isAmount)
                    Amount(sheet, sheetRow, sheetColumns.Sheet(column), static_cast<float>(cell.value),
                           ruled ? eurosRuled : euros);
                else
                    Number(sheet, sheetRow, sheetColumns.Sheet(column), cell.value,
                           ruled ? monthRuled : nullptr);
            }
            lxw_datetime due = FirstDayOf(summary.DueMonth(row + 1));
            Check(xlsx.worksheet_write_datetime(sheet, sheetRow, dueMonthColumn, &due,
                                                ruled ? dueMonthRuled : dueMonth));
            // A month without a special repayment leaves its cell empty
            // (ruled where the fixed interest ends).
            if (repayment != repayments.end() && repayment->month == static_cast<std::size_t>(row))
                Amount(sheet, sheetRow, sheetColumns.SpecialRepayment(), (repayment++)->amount,
                       ruled ? eurosRuled : euros);
            else if (ruled && sheetColumns.specialRepayments)
                Text(sheet, sheetRow, sheetColumns.SpecialRepayment(), QString(), eurosRuled);
        }
    }

    void WriteOverviewCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column,
                           const OverviewCell& cell, lxw_format* countFormat, lxw_format* amountFormat)
    {
        // countFormat serves counts, labels and empty cells; amountFormat serves sums and amounts.
        std::visit(OverviewCellVisitor{
                       [&](CountCell count) {
                           Number(sheet, row, column, static_cast<double>(count.count), countFormat);
                       },
                       [&](SumCell sum) { Sum(sheet, row, column, sum.sum, amountFormat); },
                       [&](AmountCell amount) { Amount(sheet, row, column, amount.amount, amountFormat); },
                       [&](LabelCell label) {
                           Text(sheet, row, column, QString::fromUtf8(label.label), countFormat);
                       },
                       [&](std::monostate) { Text(sheet, row, column, QString(), countFormat); },
                   },
                   cell);
    }

    void WriteYears(const QAbstractItemModel& plan, const PlanSummary& summary, QDate date,
                    const PlanFacts& facts, const std::vector<SpecialRepayment>& repayments)
    {
        lxw_worksheet* sheet = xlsx.workbook_add_worksheet(workbook, "Jahresübersicht");
        const bool withRepayments = !repayments.empty();
        // Years, totals and the fixed-interest period's sums, taking the special repayments into
        // account.
        const PlanSums sums = ListedYearlySums(plan, summary, repayments);
        const std::vector<OverviewColumn> columns = OverviewColumns(withRepayments);
        const lxw_row_t titleRow = WriteHeader(sheet, "Jahresübersicht", summary, date, facts);
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const auto sheetColumn = static_cast<lxw_col_t>(column);
            // Widths and titles come from the same column list, so both agree with YearCells and
            // the other rows.
            Check(xlsx.worksheet_set_column(sheet, sheetColumn, sheetColumn, columns[column].sheetWidth,
                                            nullptr));
            Text(sheet, titleRow, sheetColumn, QString::fromUtf8(columns[column].title), titleRight);
        }
        xlsx.worksheet_freeze_panes(sheet, titleRow + 1, 0);
        SetUpPrinting(sheet, titleRow);
        lxw_row_t row = titleRow + 1;
        const auto writeRow = [&](const OverviewRow& cells, lxw_format* countFormat, lxw_format* amountFormat) {
            for (std::size_t column = 0; column < cells.size(); ++column)
                WriteOverviewCell(sheet, row, static_cast<lxw_col_t>(column), cells[column], countFormat,
                                  amountFormat);
            ++row;
        };
        for (const YearSums& year : sums.years) {
            // The year in which the fixed interest ends is set in bold.
            const bool marked = HoldsFixedInterestEnd(year, summary);
            writeRow(YearCells(year, withRepayments), marked ? bold : nullptr, marked ? boldEuros : euros);
        }
        // Without any year there is no total row either.
        if (sums.years.empty())
            return;
        writeRow(TotalCells(sums.totals, withRepayments), totalTitle, totalEuros);
        // The period's name is longer than a year: on a row of its own, it
        // runs on over the empty cells to its right.
        if (sums.fixedInterest) {
            // The label takes a row of its own; the period's figures follow in bold on the next.
            Text(sheet, row++, 0, FixedInterestLabel(summary), bold);
            writeRow(FixedInterestCells(*sums.fixedInterest, withRepayments), bold, boldEuros);
        }
    }

    const XlsxWriterLibrary& xlsx;
    const QByteArray fileName;
    // Not const, because the library's tmpdir option takes a mutable char*.
    QByteArray temporaryFolder;
    lxw_workbook* workbook = nullptr;
    bool ok = true;
    lxw_format* bold = nullptr;
    lxw_format* titleRight = nullptr;
    lxw_format* euros = nullptr;
    lxw_format* eurosRuled = nullptr;
    lxw_format* monthRuled = nullptr;
    lxw_format* dueMonth = nullptr;
    lxw_format* dueMonthRuled = nullptr;
    lxw_format* boldEuros = nullptr;
    lxw_format* totalTitle = nullptr;
    lxw_format* totalEuros = nullptr;
    lxw_format* yearlyEuros = nullptr;
    lxw_format* percent = nullptr;
    lxw_format* year = nullptr;
    lxw_format* years = nullptr;
    lxw_format* dayFormat = nullptr;
};

// libxlsxwriter writes its numbers with the C library's printf, which
// follows the locale: on a German desktop "256,25" would land in the file,
// which no spreadsheet reads. While the workbook is written, this thread
// alone formats numbers with a point; Qt's own threads (the file dialog's
// file-system watcher among them) keep the desktop's locale.
class PointForNumbers {
public:
#ifdef _WIN32
    // Per-thread locale mode first, so the setlocale call below changes only this thread. The
    // previous name is copied into a string, since setlocale's returned text may be overwritten by
    // the next call.
    PointForNumbers()
        : previousMode(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)),
          previous(std::setlocale(LC_NUMERIC, nullptr))
    {
        active = std::setlocale(LC_NUMERIC, "C") != nullptr;
    }
    ~PointForNumbers()
    {
        // Restores the locale before the mode, while per-thread mode still limits the change to
        // this thread.
        std::setlocale(LC_NUMERIC, previous.c_str());
        _configthreadlocale(previousMode);
    }
#else
    // A C locale for the numeric category only, made into this thread's locale with uselocale and
    // undone in the destructor.
    PointForNumbers()
        : pointLocale(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0)))
    {
        if (pointLocale) {
            previous = uselocale(pointLocale);
            active = true;
        }
    }
    ~PointForNumbers()
    {
        if (pointLocale) {
            uselocale(previous);
            freelocale(pointLocale);
        }
    }
#endif
    PointForNumbers(const PointForNumbers&) = delete;
    PointForNumbers& operator=(const PointForNumbers&) = delete;

    // False when the point could not be had: the numbers would be wrong.
    bool Active() const { return active; }

private:
#ifdef _WIN32
    const int previousMode;
    const std::string previous;
#else
    const locale_t pointLocale;
    locale_t previous = static_cast<locale_t>(0);
#endif
    bool active = false;
};

// libxlsxwriter writes to a file name of its own; the finished file is then
// copied into the device in pieces, so memory stays flat here too.
bool CopyInto(QIODevice& target, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        // Pieces of 64 KiB; an empty read before the end counts as a failure.
        const QByteArray piece = file.read(1 << 16);
        if (piece.isEmpty() || !WriteAll(target, piece))
            return false;
    }
    return true;
}

} // namespace

ExportEnd WritePlanWorkbook(QIODevice& file, const QAbstractItemModel& plan,
                          const PlanSummary& summary, QDate date)
{
    const XlsxWriterLibrary* xlsx = LoadXlsxWriter();
    // The folder and the workbook inside it are removed when this object goes out of scope, after
    // the copy.
    const QTemporaryDir folder;
    if (!xlsx || !folder.isValid())
        return ExportEnd::Failed;
    const QString workbookName = folder.filePath(QStringLiteral("Tilgungsplan.xlsx"));
    {
        // The writer is destroyed before the point locale ends, so even a close in its destructor
        // after a failure still writes numbers with a point.
        const PointForNumbers pointForNumbers;
        if (!pointForNumbers.Active())
            return ExportEnd::Failed;
        WorkbookWriter writer(*xlsx, workbookName, folder.path());
        if (!writer.Write(plan, summary, date))
            return ExportEnd::Failed;
    }
    // Copied only once the writer and the locale switch are gone.
    return CopyInto(file, workbookName) ? ExportEnd::Done : ExportEnd::Failed;
}

} // namespace tilgomat
