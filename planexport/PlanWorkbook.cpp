#include "planexport/PlanWorkbook.h"

#include "loan/NumberText.h"
#include "planexport/PlanCell.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <array>
#include <clocale>
#include <locale.h>
#include <cmath>
#include <string>

namespace tilgomat {

namespace {

constexpr double wholeEurosFrom = 16777216.0;   // 2^24: every float from here on is a whole number

const char* const euroFormat = "#,##0.00 \"€\"";

// The sheets' rows, counted from 0.
constexpr lxw_row_t titleRow = 7;
constexpr lxw_row_t firstMonthRow = titleRow + 1;

class WorkbookWriter {
public:
    WorkbookWriter(const QString& fileName, const QString& temporaryFolder)
        : fileName(QFile::encodeName(fileName)), temporaryFolder(QFile::encodeName(temporaryFolder))
    {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = this->temporaryFolder.data();
        workbook = workbook_new_opt(this->fileName.constData(), &options);
        if (!workbook)
            return;
        bold = AddFormat(nullptr, true, false, false);
        euros = AddFormat(euroFormat, false, false, false);
        eurosRuled = AddFormat(euroFormat, false, true, false);
        monthRuled = AddFormat(nullptr, false, true, false);
        boldEuros = AddFormat(euroFormat, true, false, false);
        totalTitle = AddFormat(nullptr, true, false, true);
        totalEuros = AddFormat(euroFormat, true, false, true);
    }

    ~WorkbookWriter()
    {
        // Closing also frees the workbook, whatever went wrong before.
        if (workbook)
            workbook_close(workbook);
    }

    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;

    bool Write(const QAbstractItemModel& plan, const PlanSummary& summary, QDate date)
    {
        if (!workbook)
            return false;
        lxw_doc_properties properties{};
        properties.title = const_cast<char*>("Tilgungsplan");
        Check(workbook_set_properties(workbook, &properties));
        WriteMonths(plan, summary, date);
        WriteYears(summary);
        const lxw_error closed = workbook_close(workbook);
        workbook = nullptr;
        return ok && closed == LXW_NO_ERROR;
    }

private:
    lxw_format* AddFormat(const char* numberFormat, bool isBold, bool ruleBelow, bool ruleAbove)
    {
        lxw_format* format = workbook_add_format(workbook);
        if (numberFormat)
            format_set_num_format(format, numberFormat);
        if (isBold)
            format_set_bold(format);
        if (ruleBelow)
            format_set_bottom(format, LXW_BORDER_THIN);
        if (ruleAbove)
            format_set_top(format, LXW_BORDER_THIN);
        return format;
    }

    void Check(lxw_error error)
    {
        if (error != LXW_NO_ERROR)
            ok = false;
    }

    void Text(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text,
              lxw_format* format = nullptr)
    {
        Check(worksheet_write_string(sheet, row, column, text.toUtf8().constData(), format));
    }

    void Number(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, double value,
                lxw_format* format)
    {
        Check(worksheet_write_number(sheet, row, column, value, format));
    }

    // The amount the list shows, to the cent: not the float behind it.
    // "inf" has no number and stays text.
    void Amount(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, float amount,
                lxw_format* format)
    {
        if (!std::isfinite(amount))
            Text(sheet, row, column, QString::fromStdString(FormatReal(amount, 2)), format);
        else if (std::fabs(amount) >= wholeEurosFrom)
            Number(sheet, row, column, amount, format);
        else
            Number(sheet, row, column, static_cast<double>(*CentsAsShown(amount)) / 100.0, format);
    }

    void Sum(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, Cents cents, lxw_format* format)
    {
        if (cents)
            Number(sheet, row, column, static_cast<double>(*cents) / 100.0, format);
        else
            Text(sheet, row, column, QString::fromUtf16(sumTooLargeText), format);
    }

    void WriteInputs(lxw_worksheet* sheet, const PlanSummary& summary, QDate date)
    {
        const LoanParameters& inputs = summary.inputs;
        Text(sheet, 0, 0, QStringLiteral("Tilgungsplan"), bold);
        Text(sheet, 1, 0, QStringLiteral("Kredit:"));
        Amount(sheet, 1, 2, inputs.credit, euros);
        Text(sheet, 2, 0, QStringLiteral("Rate:"));
        Amount(sheet, 2, 2, inputs.yearlyPayment, AddFormat("#,##0.00 \"€/Jahr\"", false, false, false));
        Text(sheet, 3, 0, QStringLiteral("Nominal Zins:"));
        Amount(sheet, 3, 2, inputs.interestPercent, AddFormat("0.00 \"%\"", false, false, false));
        Text(sheet, 4, 0, QStringLiteral("Zinsfestschreibung:"));
        Number(sheet, 4, 2, inputs.fixedYears,
               AddFormat(inputs.fixedYears == 1 ? "0 \"Jahr\"" : "0 \"Jahre\"", false, false, false));
        Text(sheet, 5, 0, QStringLiteral("Stand:"));
        lxw_datetime day{date.year(), date.month(), date.day(), 0, 0, 0};
        Check(worksheet_write_datetime(sheet, 5, 2, &day,
                                       AddFormat("dd.mm.yyyy", false, false, false)));
    }

    void WriteMonths(const QAbstractItemModel& plan, const PlanSummary& summary, QDate date)
    {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Tilgungsplan");
        const auto columns = static_cast<lxw_col_t>(plan.columnCount());
        Check(worksheet_set_column(sheet, 0, 0, 8, nullptr));
        if (columns > 1)
            Check(worksheet_set_column(sheet, 1, static_cast<lxw_col_t>(columns - 1), 16, nullptr));
        WriteInputs(sheet, summary, date);
        for (lxw_col_t column = 0; column < columns; ++column)
            Text(sheet, titleRow, column, ColumnTitle(plan, column), bold);
        worksheet_freeze_panes(sheet, firstMonthRow, 0);
        for (int row = 0; row < plan.rowCount() && ok; ++row) {
            const bool ruled = row + 1 == summary.FixedInterestEndMonth();
            const lxw_row_t sheetRow = firstMonthRow + static_cast<lxw_row_t>(row);
            for (lxw_col_t column = 0; column < columns; ++column) {
                const PlanCell cell = CellAt(plan, row, column);
                if (cell.isAmount)
                    Amount(sheet, sheetRow, column, static_cast<float>(cell.value),
                           ruled ? eurosRuled : euros);
                else
                    Number(sheet, sheetRow, column, cell.value, ruled ? monthRuled : nullptr);
            }
        }
    }

    void WriteYears(const PlanSummary& summary)
    {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Jahresübersicht");
        Check(worksheet_set_column(sheet, 0, 0, 8, nullptr));
        Check(worksheet_set_column(sheet, 1, 4, 16, nullptr));
        const std::array titles{"Jahr", "Zahlung", "Tilgung", "Zins", "Restschuld"};
        for (std::size_t column = 0; column < titles.size(); ++column)
            Text(sheet, 0, static_cast<lxw_col_t>(column), QString::fromUtf8(titles[column]), bold);
        worksheet_freeze_panes(sheet, 1, 0);
        lxw_row_t row = 1;
        for (const YearSums& year : summary.years) {
            const bool marked = summary.EndsFixedInterest(year);
            lxw_format* amounts = marked ? boldEuros : euros;
            Number(sheet, row, 0, year.year, marked ? bold : nullptr);
            Sum(sheet, row, 1, year.payment, amounts);
            Sum(sheet, row, 2, year.principal, amounts);
            Sum(sheet, row, 3, year.interest, amounts);
            Amount(sheet, row, 4, year.remainingDebt, amounts);
            ++row;
        }
        if (summary.years.empty())
            return;
        const PlanTotals totals = SumOfYears(summary.years);
        Text(sheet, row, 0, QStringLiteral("Summe"), totalTitle);
        Sum(sheet, row, 1, totals.payment, totalEuros);
        Sum(sheet, row, 2, totals.principal, totalEuros);
        Sum(sheet, row, 3, totals.interest, totalEuros);
        Text(sheet, row, 4, QString(), totalEuros);
    }

    const QByteArray fileName;
    QByteArray temporaryFolder;
    lxw_workbook* workbook = nullptr;
    bool ok = true;
    lxw_format* bold = nullptr;
    lxw_format* euros = nullptr;
    lxw_format* eurosRuled = nullptr;
    lxw_format* monthRuled = nullptr;
    lxw_format* boldEuros = nullptr;
    lxw_format* totalTitle = nullptr;
    lxw_format* totalEuros = nullptr;
};

// libxlsxwriter writes its numbers with the C library's printf, which
// follows the locale: on a German desktop "256,25" would land in the file,
// which no spreadsheet reads. While the workbook is written, this thread
// alone formats numbers with a point; Qt's own threads (the file dialog's
// file-system watcher among them) keep the desktop's locale.
class PointForNumbers {
public:
#ifdef _WIN32
    PointForNumbers()
        : previousMode(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)),
          previous(std::setlocale(LC_NUMERIC, nullptr))
    {
        active = std::setlocale(LC_NUMERIC, "C") != nullptr;
    }
    ~PointForNumbers()
    {
        std::setlocale(LC_NUMERIC, previous.c_str());
        _configthreadlocale(previousMode);
    }
#else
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
        const QByteArray piece = file.read(1 << 16);
        if (piece.isEmpty() || !WriteAll(target, piece))
            return false;
    }
    return true;
}

} // namespace

SaveEnd WritePlanWorkbook(QIODevice& file, const QAbstractItemModel& plan,
                          const PlanSummary& summary, QDate date)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return SaveEnd::Failed;
    const QString workbookName = folder.filePath(QStringLiteral("Tilgungsplan.xlsx"));
    {
        const PointForNumbers pointForNumbers;
        if (!pointForNumbers.Active())
            return SaveEnd::Failed;
        WorkbookWriter writer(workbookName, folder.path());
        if (!writer.Write(plan, summary, date))
            return SaveEnd::Failed;
    }
    return CopyInto(file, workbookName) ? SaveEnd::Saved : SaveEnd::Failed;
}

} // namespace tilgomat
