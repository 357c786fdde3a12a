// One full refresh of the real main window (offscreen): reading the inputs,
// the parameter labels, the monthly-rate label, the summary schedule, the
// balance fields and the chart. This is the work of every slider step.
#include <benchmark/benchmark.h>

#include "EventLoop.h"
#include "MainWindow.h"
#include "MainWindowInputs.h"
#include "Toolkit.h"

namespace {

// Each iteration moves the interest slider one step and handles the event
// as the main loop does, so every iteration really refreshes.
void RefreshOnSliderSteps(benchmark::State& state, int years)
{
    // Other benchmarks of this program feed the loan inputs themselves.
    SetLoanInputSource(ReadMainWindowInputs);
    SetSliderPosition(MainControl::YearsSlider, years);
    int position = 450;
    for (auto _ : state) {
        position = position == 450 ? 451 : 450;
        SetSliderPosition(MainControl::InterestSlider, position);
        HandleEvent(Event{ControlEvent, MainControl::InterestSlider});
    }
}

void BM_RefreshResults_120Months(benchmark::State& state)
{
    RefreshOnSliderSteps(state, 10);
}

void BM_RefreshResults_600Months(benchmark::State& state)
{
    RefreshOnSliderSteps(state, 50);
}

} // namespace

BENCHMARK(BM_RefreshResults_120Months)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshResults_600Months)->Unit(benchmark::kMicrosecond);
