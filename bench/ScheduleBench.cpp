// The schedule build beside the bare recurrence it computes, and the longest
// plan found. Compare medians: run with --benchmark_repetitions=15
// --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>

#include "LoanParameters.h"
#include "Schedule.h"

#include <cmath>
#include <vector>

namespace {

LoanInputs scheduleBenchInputs;

LoanInputs ReadScheduleBenchInputs()
{
    return scheduleBenchInputs;
}

void UseInputs(const LoanInputs& inputs)
{
    scheduleBenchInputs = inputs;
    SetLoanInputSource(ReadScheduleBenchInputs);
}

// 50 years at 4.50 % with a monthly payment of 250 against a first interest of
// 243.75: the debt stays positive for all 600 months of the summary.
const LoanInputs fiftyYearInputs{"65000", "3000", 450, 50};
constexpr int summaryMonths = 600;

// Found by searching 0.10 % with monthly payments just above the first interest
// for credits from 1,000 to 1,000,000,000: 93,849 months.
const LoanInputs longestPlanInputs{"16777211", "16783.21", 10, 10};

void BM_BuildSchedule_Summary600(benchmark::State& state)
{
    UseInputs(fiftyYearInputs);
    BuildSchedule(false); // grows the storage once, as the program's first refresh does
    for (auto _ : state) {
        BuildSchedule(false);
        benchmark::DoNotOptimize(schedule.Current());
    }
    state.counters["months"] = schedule.monthCount;
}

// The floor for the build: the same recurrence with the same roundings into a
// preallocated array, without reading the inputs or keeping a cursor.
void BM_BareRecurrence_Summary600(benchmark::State& state)
{
    UseInputs(fiftyYearInputs);
    ReadLoanParameters();
    std::vector<ScheduleEntry> months(summaryMonths);
    int monthCount = 0;
    for (auto _ : state) {
        LoanParameters parameters = loanParameters;
        benchmark::DoNotOptimize(parameters);
        const float monthly = static_cast<float>(static_cast<double>(parameters.annualRate) / 12.0);
        float debt = parameters.credit;
        double paidTotal = 0.0;
        float interestTotal = 0.0f;
        monthCount = 0;
        while (debt > 0.0f) {
            ScheduleEntry& entry = months[static_cast<std::size_t>(monthCount++)];
            const float debtAtStart = debt;
            const float interest = static_cast<float>(static_cast<double>(debtAtStart)
                                                      * parameters.interestPercent / 12.0 / 100.0);
            float payment = monthly;
            if (monthly > debtAtStart) {
                payment = static_cast<float>(static_cast<double>(debtAtStart) + interest);
                debt = 0.0f;
            } else {
                debt = static_cast<float>((static_cast<double>(debtAtStart) - monthly) + interest);
            }
            paidTotal = std::nearbyint(paidTotal + payment);
            interestTotal = static_cast<float>(static_cast<double>(interestTotal) + interest);
            entry = {debtAtStart,
                     payment,
                     static_cast<float>(static_cast<double>(payment) - interest),
                     interest,
                     interestTotal,
                     debt,
                     static_cast<float>(paidTotal)};
            if (monthCount >= parameters.fixedYears * 12)
                debt = 0.0f;
        }
        benchmark::DoNotOptimize(months.data());
        benchmark::ClobberMemory();
    }
    state.counters["months"] = monthCount;
}

void BM_BuildSchedule_LongestPlan(benchmark::State& state)
{
    UseInputs(longestPlanInputs);
    BuildSchedule(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildSchedule(true));
        benchmark::DoNotOptimize(schedule.Current());
    }
    state.counters["months"] = schedule.monthCount;
}

} // namespace

BENCHMARK(BM_BuildSchedule_Summary600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareRecurrence_Summary600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildSchedule_LongestPlan)->Unit(benchmark::kMillisecond);
