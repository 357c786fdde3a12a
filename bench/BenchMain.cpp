// Runs every benchmark of the program inside one QApplication (offscreen or
// under Xvfb); each widget benchmark opens the windows it needs itself.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The offscreen platform warns at every raise(); the table would drown.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
