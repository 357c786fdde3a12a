// The remaining-debt chart of a 50-year schedule (600 months, 16 points):
// its layout alone, the complete new image at device pixel ratios 1 and 2,
// and that image handed to a bare QLabel as the main window hands it to its
// picture. Needs the QApplication that the executable's main starts.
#include <benchmark/benchmark.h>

#include "app/ChartFont.h"
#include "app/ChartPainter.h"
#include "loan/ChartGeometry.h"
#include "loan/LoanParameters.h"
#include "loan/Schedule.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <string_view>
#include <vector>

using namespace tilgomat;

namespace {

// 4.50 % on 65000 with 3000 a year: the monthly 250 stays just above the
// interest, so the debt is still there after 50 years.
const LoanInputs fiftyYearInputs{"65000", "3000", 450, 50};

std::vector<float> FiftyYearDebts()
{
    Schedule summary;
    BuildSchedule(ParseLoanInputs(fiftyYearInputs), ScheduleMode::Summary, summary);
    return RemainingDebts(summary);
}

int SixPixelsPerCharacter(std::string_view text)
{
    return 6 * static_cast<int>(text.size());
}

void BM_DebtChartLayout_600Months(benchmark::State& state)
{
    const std::vector<float> debts = FiftyYearDebts();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            LayOutDebtChart(debts, SixPixelsPerCharacter, SixPixelsPerCharacter));
    state.counters["months"] = static_cast<double>(debts.size());
}

void BM_DebtChartImage_600Months(benchmark::State& state)
{
    const std::vector<float> debts = FiftyYearDebts();
    const QFont chartFont = MakeChartFont();
    const qreal ratio = static_cast<qreal>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderDebtChart(debts, ratio, chartFont));
}

void BM_DebtChartShown_600Months(benchmark::State& state)
{
    const std::vector<float> debts = FiftyYearDebts();
    const QFont chartFont = MakeChartFont();
    QLabel picture;
    for (auto _ : state)
        picture.setPixmap(QPixmap::fromImage(RenderDebtChart(debts, 1.0, chartFont).image));
}

} // namespace

BENCHMARK(BM_DebtChartLayout_600Months)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DebtChartImage_600Months)
    ->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DebtChartShown_600Months)->Unit(benchmark::kMicrosecond);
