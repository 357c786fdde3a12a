// "Speichern unter …", "Als PDF speichern …" and "Als Excel-Datei
// speichern …" of the plan, the way the menu entries run them once the file
// name is chosen: the file written completely into a temporary file that
// then takes the file's place. The list shows the program's own plan model.
// The PDF of the longest plan takes seconds, so each repetition saves it
// once; run with --benchmark_filter=Export --benchmark_repetitions=10
// --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>

#include "plantable/PlanModel.h"
#include "loan/LoanParameters.h"
#include "loan/Schedule.h"
#include "planexport/PlanExporter.h"
#include "support/KnownLoans.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

using namespace tilgomat;

namespace {

struct ExportedPlan {
    QTableView list;
    PlanExporter* exports;
    QTemporaryDir folder;

    explicit ExportedPlan(const LoanInputs& inputs, std::size_t months = 0)
    {
        const LoanParameters parameters = ParseLoanInputs(inputs);
        Schedule plan;
        BuildSchedule(parameters, ScheduleMode::Plan, plan);
        if (months > 0)
            plan.resize(std::min(months, plan.size()));
        const CalendarMonth firstRate{2027, 1};
        PlanSummary summary{parameters, firstRate, ProposedAdjustment(parameters, firstRate)};
        list.setModel(new PlanModel(std::move(plan), summary.firstRate,
                                    summary.FixedInterestEndMonth(), &list));
        exports = new PlanExporter(*list.model(), std::move(summary), &list);
    }
};

// A field of Linux's /proc/self/status in bytes: VmRSS now, VmHWM the peak
// since the last reset.
double ResidentMemory(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line(QString("^%1:\\s+(\\d+) kB$").arg(QString::fromLatin1(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toDouble() * 1024.0;
}

// Lets VmHWM start again from what the process holds now.
void ResetPeakMemory()
{
    QFile clearRefs("/proc/self/clear_refs");
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

void SaveEach(benchmark::State& state, const ExportedPlan& plan, PlanFormat format,
              const QString& suffix)
{
    const QString fileName = plan.folder.filePath("Tilgungsplan." + suffix);
    for (auto _ : state) {
        if (plan.exports->Save(format, fileName).end != ExportEnd::Done)
            state.SkipWithError("the plan was not saved");
    }
    state.counters["rows"] = plan.list.model()->rowCount();
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(fileName).size());
}

void BM_ExportCsv_LongestPlan(benchmark::State& state)
{
    SaveEach(state, ExportedPlan(longestInputs), PlanFormat::Csv, "csv");
}

void BM_ExportPdf_LongestPlan(benchmark::State& state)
{
    SaveEach(state, ExportedPlan(longestInputs), PlanFormat::Pdf, "pdf");
}

void BM_ExportPdf_StartUpInputs(benchmark::State& state)
{
    SaveEach(state, ExportedPlan(startUpInputs), PlanFormat::Pdf, "pdf");
}

void BM_ExportWorkbook_LongestPlan(benchmark::State& state)
{
    SaveEach(state, ExportedPlan(longestInputs), PlanFormat::Workbook, "xlsx");
}

// The longest plan cut to the given number of months: the peak memory the
// saving adds to the open plan stays flat as the rows grow (Linux only).
void BM_ExportWorkbook_Rows(benchmark::State& state)
{
    const ExportedPlan plan(longestInputs, static_cast<std::size_t>(state.range(0)));
    ResetPeakMemory();
    const double before = ResidentMemory("VmRSS");
    SaveEach(state, plan, PlanFormat::Workbook, "xlsx");
    state.counters["peak_added_bytes"] = ResidentMemory("VmHWM") - before;
}

} // namespace

BENCHMARK(BM_ExportCsv_LongestPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf_LongestPlan)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf_StartUpInputs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportWorkbook_LongestPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportWorkbook_Rows)->Arg(10000)->Arg(40000)->Arg(93849)->Iterations(1)->Unit(benchmark::kMillisecond);
