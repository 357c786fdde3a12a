#pragma once
// What the export tests share: the plans they export, the program's own
// model of each with its exporter, the locale of a test row, and files.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

#include "plantable/PlanModel.h"
#include "loan/AdjustedPlan.h"
#include "loan/LoanParameters.h"
#include "loan/Schedule.h"
#include "planexport/PlanExporter.h"
#include "support/KnownLoans.h"

namespace exportfixture {

using namespace tilgomat;

inline const QStringList planTitles{"Nr.",  "Schuld",    "Zahlung",   "Tilgung",
                                    "Zins", "Zins Ges.", "Restschuld"};

inline const QStringList firstRow{"1", "65000.00", "500.00", "256.25", "243.75", "243.75", "64743.75"};
inline const QStringList lastRow{"179", "293.44", "294.54", "293.44", "1.10", "24294.53", "0.00"};
inline constexpr int startUpRows = 179;

// Paid off in month 21, so the second year is partial.
inline const LoanInputs partialYearInputs{"10000", "6000", 450, 1};
// Paid off in the first month.
inline const LoanInputs oneMonthInputs{"500", "6002.4", 450, 10};

// The plan the program shows for these inputs.
inline Schedule PlanOf(const LoanInputs& inputs)
{
    Schedule plan;
    BuildSchedule(ParseLoanInputs(inputs), ScheduleMode::Plan, plan);
    return plan;
}

// The first rate falls due in the given month of 2027; nothing adjusted.
inline PlanSummary SummaryOf(const LoanInputs& inputs, int firstRateMonth = 1)
{
    const LoanParameters parameters = ParseLoanInputs(inputs);
    const CalendarMonth firstRate{2027, firstRateMonth};
    return PlanSummary{parameters, firstRate, ProposedAdjustment(parameters, firstRate)};
}

// The issue's example of an adjusted plan as the documents sum it up.
inline PlanSummary AdjustedExampleSummary()
{
    return PlanSummary{ParseLoanInputs(startUpInputs), exampleFirstRate, ExampleAdjustment()};
}
inline constexpr int adjustedExampleRows = 134;

inline AdjustedPlan AdjustedPlanOf(const PlanSummary& summary)
{
    AdjustedPlan plan;
    BuildAdjustedPlan(summary.inputs, summary.firstRate, summary.adjustment, plan);
    return plan;
}

// The program's model of the plan and the exporter that works on it, as
// the plan window has them, without a window.
struct ExportedPlan {
    std::unique_ptr<PlanModel> model;
    std::unique_ptr<PlanExporter> exporter;

    explicit ExportedPlan(const LoanInputs& inputs = startUpInputs, int firstRateMonth = 1)
        : ExportedPlan(SummaryOf(inputs, firstRateMonth))
    {
    }

    // The plan the summary describes, adjusted as it says.
    explicit ExportedPlan(const PlanSummary& summary)
        : model(std::make_unique<PlanModel>(AdjustedPlanOf(summary).months, summary.firstRate,
                                            summary.FixedInterestEndMonth(), nullptr)),
          exporter(std::make_unique<PlanExporter>(*model, summary, nullptr))
    {
    }
};

// Joins what the list shows in one row with the given separator, the
// decimal point swapped for `decimalSeparator`.
inline QString JoinedRow(const QStringList& cells, const QString& separator,
                         const QString& decimalSeparator)
{
    QStringList local = cells;
    for (QString& cell : local)
        cell.replace(u'.', decimalSeparator);
    return local.join(separator);
}

// A figure as the list shows it, in cents.
inline qint64 ListedCents(const QAbstractItemModel& plan, int row, int column)
{
    return plan.index(row, column).data().toString().remove('.').toLongLong();
}

inline QString GermanAmount(qint64 cents)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(double(cents) / 100.0, 'f', 2);
}

// The yearly sums as a clerk forms them from the list, for a plan whose
// first rate falls due in `firstRateMonth` of 2027: per calendar year how
// far the listed Restschuld fell and the listed "Zins Ges." rose, and the
// two together; the totals from the first and the last row.
struct ListedYear {
    int year;
    int months;
    int lastRow;
    std::array<qint64, 3> sums;   // Zahlung, Tilgung, Zins
};

struct ListedYears {
    std::vector<ListedYear> years;
    std::array<qint64, 3> totals{};
};

inline ListedYears ListedPerCalendarYear(const QAbstractItemModel& plan, int firstRateMonth)
{
    ListedYears listed;
    for (int row = 0; row < plan.rowCount(); ++row) {
        const int year = 2027 + (firstRateMonth - 1 + row) / 12;
        if (listed.years.empty() || listed.years.back().year != year)
            listed.years.push_back({year, 0, row, {}});
        ++listed.years.back().months;
        listed.years.back().lastRow = row;
    }
    if (listed.years.empty())
        return listed;
    const qint64 credit = ListedCents(plan, 0, 1);
    qint64 debtBefore = credit;
    qint64 interestBefore = 0;
    for (ListedYear& year : listed.years) {
        const qint64 debtAfter = ListedCents(plan, year.lastRow, 6);
        const qint64 interestAfter = ListedCents(plan, year.lastRow, 5);
        year.sums = {debtBefore - debtAfter + interestAfter - interestBefore, debtBefore - debtAfter,
                     interestAfter - interestBefore};
        debtBefore = debtAfter;
        interestBefore = interestAfter;
    }
    listed.totals = {credit - debtBefore + interestBefore, credit - debtBefore, interestBefore};
    return listed;
}

// The overview's rows as the PDF's text shows them.
inline QStringList OverviewLines(const QAbstractItemModel& plan, const ListedYears& listed)
{
    QStringList lines;
    for (const ListedYear& year : listed.years) {
        lines << QString("%1 %2 %3 %4 %5 %6").arg(year.year).arg(year.months)
                     .arg(GermanAmount(year.sums[0]), GermanAmount(year.sums[1]), GermanAmount(year.sums[2]),
                          GermanAmount(ListedCents(plan, year.lastRow, 6)));
    }
    lines << "Summe " + GermanAmount(listed.totals[0]) + " " + GermanAmount(listed.totals[1]) + " "
            + GermanAmount(listed.totals[2]);
    return lines;
}

inline const QString overviewHeading = "Jahresübersicht\nJahr Monate Zahlung Tilgung Zins Restschuld\n";

// The overview's rows on each page, in order, after checking that every
// page holding some starts with the overview's heading and column titles.
inline QStringList OverviewRowsOnPages(const QStringList& pages)
{
    static const QRegularExpression overviewRow(R"(^(\d{4} \d{1,2}|Summe)( -?\d{1,3}(\.\d{3})*,\d\d){3}.*$)",
                                                QRegularExpression::MultilineOption);
    QStringList rows;
    for (const QString& page : pages) {
        const qsizetype heading = page.indexOf(overviewHeading);
        for (auto match = overviewRow.globalMatch(page); match.hasNext();) {
            const QRegularExpressionMatch row = match.next();
            if (heading < 0 || row.capturedStart() < heading)
                return {"overview row without its heading: " + row.captured()};
            rows << row.captured();
        }
    }
    return rows;
}

// The separator the desktop of this run has, from the environment CTest
// gives the test, not from the code under test.
inline QString DesktopSeparatorOfThisRun()
{
    const QString locale = qEnvironmentVariable("LC_ALL");
    if (locale.startsWith("de_DE"))
        return ",";
    if (locale == "C" || locale.startsWith("C.") || locale == "POSIX" || locale.startsWith("en_"))
        return ".";
    return {};
}

// "C", "de_DE" or "desktop" (whatever this run's environment has) as the
// default locale for the duration of a test row.
struct LocaleForRow {
    QString decimalSeparator;

    explicit LocaleForRow(const QString& name)
    {
        if (name == "desktop") {
            QLocale::setDefault(QLocale::system());
            decimalSeparator = DesktopSeparatorOfThisRun();
        } else {
            QLocale::setDefault(QLocale(name));
            decimalSeparator = name == "de_DE" ? "," : ".";
        }
    }

    ~LocaleForRow() { QLocale::setDefault(QLocale::system()); }
};

inline QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

inline QByteArray Contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString& fileName, const QByteArray& contents)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

#ifdef Q_OS_UNIX
// Files this process writes may not grow past `bytes`: a write beyond fails
// with an error as on a full disk, and that holds for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
    }

private:
    rlimit previous{};
    void (*previousSignal)(int) = nullptr;
};
#endif

} // namespace exportfixture

Q_DECLARE_METATYPE(tilgomat::LoanInputs)
