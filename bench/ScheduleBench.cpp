// The schedule build beside the bare recurrence it computes, and the longest
// plan found, plain and adjusted, with the adjustment dialog's live result. Compare medians: run with --benchmark_repetitions=15
// --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>

#include "loan/AdjustedPlan.h"
#include "loan/AdjustmentEffect.h"
#include "loan/LoanParameters.h"
#include "loan/PlanAdjustment.h"
#include "loan/Schedule.h"
#include "support/KnownLoans.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace tilgomat;

// 50 years at 4.50 % with a monthly payment of 250 against a first interest of
// 243.75: the debt stays positive for all 600 months of the summary.
const LoanInputs fiftyYearInputs{"65000", "3000", 450, 50};
constexpr std::size_t summaryMonths = 600;

const CalendarMonth firstRate{2027, 7};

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

// The adjusted plan as the plan window builds it, with nothing adjusted, so
// it has every month of the plain plan above.
void BM_BuildAdjustedPlan_LongestPlan(benchmark::State& state)
{
    const LoanParameters parameters = ParseLoanInputs(longestInputs);
    const PlanAdjustment adjustment = ProposedAdjustment(parameters, firstRate);
    AdjustedPlan plan;
    BuildAdjustedPlan(parameters, firstRate, adjustment, plan);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildAdjustedPlan(parameters, firstRate, adjustment, plan));
        benchmark::DoNotOptimize(plan.months.data());
        benchmark::ClobberMemory();
    }
    state.counters["months"] = static_cast<double>(plan.months.size());
}

// What the adjustment dialog computes after a keystroke: both plans, their
// comparison, the effective rate and the special-repayment right. Costs of
// 0 (the proposed values) and of 1 % of the credit, which takes Newton's
// method a few more passes over the 93,849 payments.
void BM_AdjustmentEffect_LongestPlan(benchmark::State& state)
{
    const LoanParameters parameters = ParseLoanInputs(longestInputs);
    PlanAdjustment adjustment = ProposedAdjustment(parameters, firstRate);
    adjustment.costCents = state.range(0) * static_cast<std::int64_t>(parameters.credit);
    AdjustmentEffect effect;
    for (auto _ : state) {
        effect = EffectOfAdjustment(parameters, firstRate, adjustment);
        benchmark::DoNotOptimize(effect);
        benchmark::ClobberMemory();
    }
    state.counters["months"] = static_cast<double>(effect.adjusted.months);
    state.counters["rate"] = static_cast<double>(effect.effectiveRate.hundredths) / 100.0;
}

} // namespace

BENCHMARK(BM_BuildSchedule_Summary600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareRecurrence_Summary600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildSchedule_LongestPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAdjustedPlan_LongestPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdjustmentEffect_LongestPlan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
