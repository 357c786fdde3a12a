// "Speichern unter …" and "Als PDF speichern …" of the plan, the way the
// menu entries run them once the file name is chosen: the CSV text or every
// page, written completely into a temporary file that then takes the file's
// place. The list shows the program's own plan model. The PDF of the
// longest plan takes seconds, so each repetition saves it once; run with
// --benchmark_filter=Export --benchmark_repetitions=10
// --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>

#include "app/PlanModel.h"
#include "loan/LoanParameters.h"
#include "loan/ResultTexts.h"
#include "loan/Schedule.h"
#include "planexport/PlanExportMenu.h"

#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>

using namespace tilgomat;

namespace {

// 0.10 % with a payment a hair above the first month's interest: 93,849
// months, some 1,800 pages.
const LoanInputs longestInputs{"16777211", "16783.21", 10, 10};
const LoanInputs startUpInputs{"65000", "6000", 450, 10};

// The inputs as the main window would show them above the printed plan.
PlanInputsSummary ShownInputs(const LoanInputs& inputs, const LoanParameters& parameters)
{
    return {QString::fromStdString(inputs.creditText),
            QString::fromStdString(inputs.yearlyPaymentText),
            QString::fromStdString(InterestText(parameters)),
            QString::fromStdString(FixedYearsText(parameters))};
}

struct ExportedPlan {
    QTableView list;
    PlanExportMenu* exports;
    QTemporaryDir folder;

    explicit ExportedPlan(const LoanInputs& inputs)
    {
        const LoanParameters parameters = ParseLoanInputs(inputs);
        Schedule plan;
        BuildSchedule(parameters, ScheduleMode::Plan, plan);
        list.setModel(new PlanModel(std::move(plan), &list));
        exports = InstallPlanExport(list, ShownInputs(inputs, parameters));
    }
};

void SaveEach(benchmark::State& state, const LoanInputs& inputs, bool pdf)
{
    ExportedPlan plan(inputs);
    const QString fileName = plan.folder.filePath(pdf ? "Tilgungsplan.pdf" : "Tilgungsplan.csv");
    for (auto _ : state) {
        const bool saved = pdf ? plan.exports->SavePdf(fileName, PlanExportMenu::DefaultPageLayout())
                               : plan.exports->SaveCsv(fileName);
        if (!saved)
            state.SkipWithError("the plan was not saved");
    }
    state.counters["rows"] = plan.list.model()->rowCount();
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(fileName).size());
}

void BM_ExportCsv_LongestPlan(benchmark::State& state)
{
    SaveEach(state, longestInputs, false);
}

void BM_ExportPdf_LongestPlan(benchmark::State& state)
{
    SaveEach(state, longestInputs, true);
}

void BM_ExportPdf_StartUpInputs(benchmark::State& state)
{
    SaveEach(state, startUpInputs, true);
}

} // namespace

BENCHMARK(BM_ExportCsv_LongestPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf_LongestPlan)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf_StartUpInputs)->Unit(benchmark::kMillisecond);
