// From the click on "Tilgungsplan" to a shown plan window whose list has
// painted its first rows, and the memory the longest plan holds.
// Run headless with QT_QPA_PLATFORM=offscreen, or under xvfb-run; compare
// medians (--benchmark_repetitions=15 --benchmark_report_aggregates_only=true).
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "LoanParameters.h"
#include "PlanWindow.h"
#include "Schedule.h"
#include "Toolkit.h"

namespace {

LoanInputs benchInputs;

LoanInputs ReadBenchInputs()
{
    return benchInputs;
}

// Start-up inputs: 65000 at 4.50 %, 6000 a year, 179 months.
const LoanInputs startUpInputs{"65000", "6000", 450, 10};
// 0.10 % with a payment a hair above the first month's interest: the
// longest plan found, 93849 months.
const LoanInputs longestInputs{"16777211", "16783.21", 10, 10};

void UseInputs(const LoanInputs& inputs)
{
    benchInputs = inputs;
    SetLoanInputSource(ReadBenchInputs);
}

std::int64_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

// Notes when the plan list has painted for the first time, then asks the
// plan window to close; the close request ends the plan's loop.
class FirstPaintWatcher final : public QObject {
public:
    std::int64_t paintedAfterNs = 0;
    std::int64_t heapWhileOpen = 0;

    void Start()
    {
        closeQueued = false;
        clock.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !closeQueued && IsPlanListViewport(watched)) {
            closeQueued = true;
            // Queued, so it runs once this paint has finished.
            QTimer::singleShot(0, this, [this] {
                paintedAfterNs = clock.nsecsElapsed();
                heapWhileOpen = HeapInUse();
                WindowWidget(1)->close();
            });
        }
        return false;
    }

private:
    static bool IsPlanListViewport(const QObject* object)
    {
        const auto* list = qobject_cast<QAbstractItemView*>(ControlWidget(22));
        return list && object == list->viewport();
    }

    QElapsedTimer clock;
    bool closeQueued = false;
};

FirstPaintWatcher& Watcher()
{
    static FirstPaintWatcher watcher;
    static const bool installed = (QCoreApplication::instance()->installEventFilter(&watcher), true);
    Q_UNUSED(installed);
    return watcher;
}

// Peak resident memory since the last reset (Linux: VmHWM).
std::int64_t PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            std::int64_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

bool ResetPeakResident()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    return static_cast<bool>(clearRefs.flush());
}

void ShowPlan(benchmark::State& state, const LoanInputs& inputs)
{
    UseInputs(inputs);
    for (auto _ : state) {
        Watcher().Start();
        ShowAmortizationPlan();
        state.SetIterationTime(static_cast<double>(Watcher().paintedAfterNs) * 1e-9);
    }
    state.counters["rows"] = schedule.monthCount;
}

void BM_PlanToFirstPaint_StartUpInputs(benchmark::State& state)
{
    ShowPlan(state, startUpInputs);
}

void BM_PlanToFirstPaint_LongestPlan(benchmark::State& state)
{
    ShowPlan(state, longestInputs);
}

// The peak covers building, listing and painting; "heap while open" is what
// stays allocated while the user reads. Run alone
// (--benchmark_filter=PlanMemory) it is the first opening in the process,
// and the schedule's storage counts too; after other long builds that
// storage is already there and only the list's share remains.
void BM_PlanMemory_LongestPlan(benchmark::State& state)
{
    UseInputs(longestInputs);
    for (auto _ : state) {
        const std::int64_t heapBefore = HeapInUse();
        if (!ResetPeakResident())
            state.SkipWithError("cannot reset the peak resident size");
        const std::int64_t residentBefore = PeakResidentBytes();
        Watcher().Start();
        ShowAmortizationPlan();
        const double rows = schedule.monthCount;
        state.counters["rows"] = rows;
        state.counters["peak_bytes_per_row"] =
            static_cast<double>(PeakResidentBytes() - residentBefore) / rows;
        state.counters["heap_bytes_per_row_while_open"] =
            static_cast<double>(Watcher().heapWhileOpen - heapBefore) / rows;
    }
}

} // namespace

// Memory first: later runs reuse the storage the first one grew.
BENCHMARK(BM_PlanMemory_LongestPlan)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanToFirstPaint_StartUpInputs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanToFirstPaint_LongestPlan)->UseManualTime()->Unit(benchmark::kMillisecond);
