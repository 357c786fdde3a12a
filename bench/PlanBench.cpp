// From the click on "Tilgungsplan" in the real main window to a shown plan
// window whose list has painted its first rows, plain and with an adjustment
// held for the run, and the memory the longest plan holds. Run headless with QT_QPA_PLATFORM=offscreen, or under
// xvfb-run; compare medians (--benchmark_repetitions=15
// --benchmark_report_aggregates_only=true).
#include <benchmark/benchmark.h>

#include "app/MainWindow.h"
#include "support/KnownLoans.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

using namespace tilgomat;

namespace {

std::int64_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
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

QWidget* OpenPlanWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == QLatin1String("Tilgungsplan"))
            return widget;
    }
    return nullptr;
}

bool IsPlanListViewport(const QObject* object)
{
    const auto* list = qobject_cast<const QAbstractItemView*>(object->parent());
    return list && list->viewport() == object
        && list->window()->windowTitle() == QLatin1String("Tilgungsplan");
}

struct PlanOpening {
    bool painted = false;
    std::int64_t paintedAfterNs = 0;
    std::int64_t heapWhileOpen = 0;
    int rows = 0;
};

// The real main window with the inputs typed in, and a watch on the whole
// application for the plan list's first paint.
class PlanButtonClicks final : public QObject {
public:
    explicit PlanButtonClicks(const LoanInputs& inputs) : window("")
    {
        window.show();
        window.findChild<QLineEdit*>(QStringLiteral("credit"))
            ->setText(QString::fromStdString(inputs.creditText));
        window.findChild<QLineEdit*>(QStringLiteral("yearlyPayment"))
            ->setText(QString::fromStdString(inputs.yearlyPaymentText));
        window.findChild<QSlider*>(QStringLiteral("interest"))->setValue(inputs.interestPosition);
        window.findChild<QSlider*>(QStringLiteral("years"))->setValue(inputs.yearsPosition);
        planButton = window.findChild<QPushButton*>(QStringLiteral("planButton"));
        QCoreApplication::processEvents();
    }

    // Clicks the button and waits, in Qt's event loop, until the plan list
    // has painted. The plan window stays open.
    PlanOpening Open()
    {
        opening = {};
        QCoreApplication::instance()->installEventFilter(this);
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
        giveUp.start(30000);
        clock.start();
        planButton->click();
        loop.exec();
        QCoreApplication::instance()->removeEventFilter(this);
        if (QWidget* plan = OpenPlanWindow()) {
            const auto* list = plan->findChild<QAbstractItemView*>();
            opening.rows = list ? list->model()->rowCount() : 0;
        }
        return opening;
    }

    // Closes the plan window and waits until it is gone.
    static void Close()
    {
        QPointer<QWidget> plan = OpenPlanWindow();
        if (!plan)
            return;
        plan->close();
        while (plan) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !paintSeen && IsPlanListViewport(watched)) {
            paintSeen = true;
            // Queued, so it runs once this paint has reached the screen.
            QTimer::singleShot(0, this, [this] {
                opening.paintedAfterNs = clock.nsecsElapsed();
                opening.heapWhileOpen = HeapInUse();
                opening.painted = true;
                paintSeen = false;
                loop.quit();
            });
        }
        return false;
    }

private:
    MainWindow window;
    QPushButton* planButton = nullptr;
    QEventLoop loop;
    QElapsedTimer clock;
    bool paintSeen = false;
    PlanOpening opening;
};

void TimeOpenings(benchmark::State& state, PlanButtonClicks& clicks)
{
    for (auto _ : state) {
        const PlanOpening opening = clicks.Open();
        PlanButtonClicks::Close();
        if (!opening.painted) {
            state.SkipWithError("the plan list did not paint");
            break;
        }
        state.SetIterationTime(static_cast<double>(opening.paintedAfterNs) * 1e-9);
        state.counters["rows"] = opening.rows;
    }
}

void ShowPlan(benchmark::State& state, const LoanInputs& inputs)
{
    PlanButtonClicks clicks(inputs);
    TimeOpenings(state, clicks);
}

// Applies "Plan anpassen …" in a plan window of the run: 1 € repaid once in
// the first month, which shortens the longest plan by a few months only, so
// that the adjusted plan is about as long as the plain one. The plans opened
// afterwards are adjusted.
bool ApplyOneEuroRepayment(PlanButtonClicks& clicks)
{
    if (!clicks.Open().painted)
        return false;
    QAction* entry = nullptr;
    for (QAction* action : OpenPlanWindow()->findChild<QAbstractItemView*>()->actions())
        entry = action->text() == QStringLiteral("Plan &anpassen …") ? action : entry;
    if (!entry)
        return false;
    bool applied = false;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        for (auto* field : dialog->findChildren<QSpinBox*>()) {
            if (field->accessibleName() == QStringLiteral("Einmalige Sondertilgung in Euro")) {
                field->setValue(1);
                applied = true;
            }
        }
        dialog->accept();
    });
    answer.start();
    entry->trigger();
    PlanButtonClicks::Close();
    return applied;
}

void BM_PlanToFirstPaint_StartUpInputs(benchmark::State& state)
{
    ShowPlan(state, startUpInputs);
}

void BM_PlanToFirstPaint_LongestPlan(benchmark::State& state)
{
    ShowPlan(state, longestInputs);
}

// As today's plan, with an adjustment held for the run.
void BM_AdjustedPlanToFirstPaint_LongestPlan(benchmark::State& state)
{
    PlanButtonClicks clicks(longestInputs);
    if (!ApplyOneEuroRepayment(clicks)) {
        state.SkipWithError("the adjustment was not applied");
        return;
    }
    TimeOpenings(state, clicks);
}

// The peak covers building, listing and painting; "heap while open" is what
// stays allocated while the user reads. Run first, or alone
// (--benchmark_filter=PlanMemory), it is the first opening in the process.
// The heap per row divides everything by the rows, the window's own buffers
// and the first opening's one-off allocations included. The bytes each
// further row costs compare the start-up plan's window with the longest
// plan's, both opened after that first opening, so that all else cancels.
void BM_PlanMemory_LongestPlan(benchmark::State& state)
{
    PlanButtonClicks longest(longestInputs);
    PlanButtonClicks startUp(startUpInputs);
    const auto heapWhileOpen = [](PlanButtonClicks& clicks, PlanOpening& opening) {
        const std::int64_t heapBefore = HeapInUse();
        opening = clicks.Open();
        PlanButtonClicks::Close();
        return opening.heapWhileOpen - heapBefore;
    };
    for (auto _ : state) {
        if (!ResetPeakResident())
            state.SkipWithError("cannot reset the peak resident size");
        const std::int64_t residentBefore = PeakResidentBytes();
        PlanOpening longestOpening;
        const std::int64_t longestHeap = heapWhileOpen(longest, longestOpening);
        const std::int64_t peak = PeakResidentBytes() - residentBefore;
        PlanOpening startUpOpening;
        const std::int64_t startUpHeap = heapWhileOpen(startUp, startUpOpening);
        PlanOpening longestAgain;
        const std::int64_t longestHeapAgain = heapWhileOpen(longest, longestAgain);
        if (!longestOpening.painted || !startUpOpening.painted || !longestAgain.painted
            || longestOpening.rows == 0) {
            state.SkipWithError("the plan list did not paint");
            break;
        }
        const double rows = longestOpening.rows;
        state.counters["rows"] = rows;
        state.counters["peak_bytes_per_row"] = static_cast<double>(peak) / rows;
        state.counters["heap_bytes_per_row_while_open"] = static_cast<double>(longestHeap) / rows;
        state.counters["bytes_per_further_row"]
            = static_cast<double>(longestHeapAgain - startUpHeap) / (rows - startUpOpening.rows);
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
BENCHMARK(BM_AdjustedPlanToFirstPaint_LongestPlan)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
