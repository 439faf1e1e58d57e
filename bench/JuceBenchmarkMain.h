// The main function of benchmarks that need JUCE's message manager (processors,
// timers, value trees, components and images): JUCE set up once for the run.
#pragma once

#include <juce_events/juce_events.h>

#include <benchmark/benchmark.h>

inline int runBenchmarksWithJuce (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
