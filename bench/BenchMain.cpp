// Runs every benchmark of the program with its real main window open
// (offscreen or under Xvfb), as the widget benchmarks need it.
#include <benchmark/benchmark.h>

#include "StartUp.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The offscreen platform warns at every raise(); the table would drown.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    if (!StartUp(QDir::tempPath().toStdString()))
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutDown();
    return 0;
}
