#pragma once
// The main function of a benchmark that draws or lays out text: fonts need a GUI
// application (of class App), which runs on the offscreen platform unless one is set,
// so no display is needed.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

template <typename App>
int RunGuiBenchmarks(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
