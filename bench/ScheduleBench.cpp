// The schedule build beside the bare recurrence it computes, and the longest
// plan found. Compare medians: run with --benchmark_repetitions=15
// --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>

#include "loan/LoanParameters.h"
#include "loan/Schedule.h"
#include "support/KnownLoans.h"

#include <cstddef>
#include <vector>

namespace {

using namespace tilgomat;

// 50 years at 4.50 % with a monthly payment of 250 against a first interest of
// 243.75: the debt stays positive for all 600 months of the summary.
const LoanInputs fiftyYearInputs{"65000", "3000", 450, 50};
constexpr std::size_t summaryMonths = 600;


void BM_BuildSchedule_Summary600(benchmark::State& state)
{
    const LoanParameters parameters = ParseLoanInputs(fiftyYearInputs);
    Schedule schedule;
    // grows the storage once, as the program's first refresh does
    BuildSchedule(parameters, ScheduleMode::Summary, schedule);
    for (auto _ : state) {
        BuildSchedule(parameters, ScheduleMode::Summary, schedule);
        benchmark::DoNotOptimize(schedule.data());
        benchmark::ClobberMemory();
    }
    state.counters["months"] = static_cast<double>(schedule.size());
}

// The floor for the build: the same month step into a preallocated array,
// without the schedule's bookkeeping.
void BM_BareRecurrence_Summary600(benchmark::State& state)
{
    const LoanParameters inputParameters = ParseLoanInputs(fiftyYearInputs);
    std::vector<ScheduleEntry> months(summaryMonths);
    std::size_t monthCount = 0;
    for (auto _ : state) {
        LoanParameters parameters = inputParameters;
        benchmark::DoNotOptimize(parameters);
        const float monthlyPayment = MonthlyPayment(parameters.yearlyPayment);
        const std::size_t lastMonth = static_cast<std::size_t>(parameters.fixedYears) * 12;
        LoanBalance balance{parameters.credit};
        monthCount = 0;
        while (balance.debt > 0.0f && monthCount < lastMonth)
            months[monthCount++] = StepMonth(balance, monthlyPayment, parameters.interestPercent);
        benchmark::DoNotOptimize(months.data());
        benchmark::ClobberMemory();
    }
    state.counters["months"] = static_cast<double>(monthCount);
}

void BM_BuildSchedule_LongestPlan(benchmark::State& state)
{
    const LoanParameters parameters = ParseLoanInputs(longestInputs);
    Schedule schedule;
    BuildSchedule(parameters, ScheduleMode::Plan, schedule);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildSchedule(parameters, ScheduleMode::Plan, schedule));
        benchmark::DoNotOptimize(schedule.data());
        benchmark::ClobberMemory();
    }
    state.counters["months"] = static_cast<double>(schedule.size());
}

} // namespace

BENCHMARK(BM_BuildSchedule_Summary600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareRecurrence_Summary600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildSchedule_LongestPlan)->Unit(benchmark::kMillisecond);
