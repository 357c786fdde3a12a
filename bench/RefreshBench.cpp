// One full refresh of the real main window (offscreen): reading the inputs,
// the parameter captions, the monthly payment, the summary schedule, the
// balance fields and the chart. This is the work of every slider step.
#include <benchmark/benchmark.h>

#include "app/MainWindow.h"
#include "loan/LoanParameters.h"
#include "loan/Schedule.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSlider>

using namespace tilgomat;

namespace {

// 3000 a year stays above the interest at 4.50 % and 4.51 %, so the summary
// runs for all the fixed-interest years.
const QString yearlyPaymentText = QStringLiteral("3000");

// Each iteration moves the interest slider one step, alternately up and
// down, as the arrow keys do: every iteration is a change and refreshes.
void RefreshOnSliderSteps(benchmark::State& state, int years)
{
    MainWindow window("");
    window.show();
    QCoreApplication::processEvents();
    const auto field = [&window](const char* name) {
        return window.findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    const auto slider = [&window](const char* name) {
        return window.findChild<QSlider*>(QString::fromLatin1(name));
    };
    field("yearlyPayment")->setText(yearlyPaymentText);
    slider("years")->setValue(years);
    QSlider* interest = slider("interest");
    bool up = true;
    for (auto _ : state) {
        interest->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                                   : QAbstractSlider::SliderSingleStepSub);
        up = !up;
    }

    Schedule summary;
    BuildSchedule(ParseLoanInputs({field("credit")->text().toStdString(),
                                   field("yearlyPayment")->text().toStdString(),
                                   interest->value(), slider("years")->value()}),
                  ScheduleMode::Summary, summary);
    state.counters["months"] = static_cast<double>(summary.size());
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
