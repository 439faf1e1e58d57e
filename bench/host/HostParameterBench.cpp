// Parameter calls a host makes into the built plug-ins while it plays dense
// automation, made on a thread of the host's own (as a validator's automation
// thread or a host's playback thread does), with the plug-in's editor closed
// and open in a real window; format 3 = VST3, 2 = VST2, editor 0 = closed,
// 1 = open:
//
//   BM_HostSetParameterRounds/<format>/<editor>  all 104 parameters set to new
//                        values, then 10 ms (not timed) for the host's and the
//                        plug-in's message loops to catch up, redrawing an open
//                        editor; time per round
//   BM_HostSetParameter/<format>/<editor>  one parameter set per call, cycling
//                        through the 104 without a pause; time per call
//   BM_HostSelectProgram/<format>/<editor>  the host selects the next factory
//                        program on its message thread, as its preset menu
//                        does; time per selection (what the host's UI waits)
//
// What the calls cost the host's thread is the figure. Under VST3 JUCE's host
// only stores a value there and hands it on from its message thread later, so
// the VST3 figure is the mark for VST2, whose calls reach the plug-in at once
// under JUCE's lock on the plug-in (also held while the plug-in's window runs).
//
// The open editor needs a display with a window manager; run from a Release
// build as
//   xvfb-run -a tools/windowManager.sh run build/bench/host/HostParameterBench_artefacts/Release/HostParameterBench
#include <juce_audio_processors/juce_audio_processors.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace juce
{
// JUCE's own step of the message loop (juce_events).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
constexpr int numPluginParameters = 104;

// The benchmarks run on a thread of their own; the host's message loop runs on
// the main thread, where plug-ins are made, shown and destroyed.
void onMessageThread (const std::function<void()>& work)
{
    juce::WaitableEvent done;
    juce::MessageManager::callAsync ([&] {
        work();
        done.signal();
    });
    done.wait();
}

struct HostedInstance
{
    explicit HostedInstance (bool vst3)
    {
        onMessageThread ([&] {
            if (vst3)
                format = std::make_unique<juce::VST3PluginFormat>();
            else
                format = std::make_unique<juce::VSTPluginFormat>();

            juce::OwnedArray<juce::PluginDescription> found;
            format->findAllTypesForFile (found, vst3 ? CANTAVEL_VST3_PATH : CANTAVEL_VST2_PATH);
            juce::String error;
            if (! found.isEmpty())
                instance = format->createInstanceFromDescription (*found[0], 48000.0, 512, error);
        });
    }

    ~HostedInstance()
    {
        onMessageThread ([&] {
            closeEditor();
            instance.reset();
            format.reset();
        });
    }

    void openEditor()
    {
        onMessageThread ([&] {
            editor.reset (instance->createEditorIfNeeded());
            if (editor == nullptr)
                return;
            window = std::make_unique<juce::DocumentWindow> ("Cantavel", juce::Colours::black, 0, true);
            window->setUsingNativeTitleBar (true);
            window->setContentNonOwned (editor.get(), true);
            window->setVisible (true);
        });
        juce::Thread::sleep (500); // shown, painted and ticking
    }

    void closeEditor()
    {
        if (window != nullptr)
            window->clearContentComponent();
        if (editor != nullptr)
            instance->editorBeingDeleted (editor.get());
        editor.reset();
        window.reset();
    }

    std::unique_ptr<juce::AudioPluginFormat> format;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::unique_ptr<juce::DocumentWindow> window;
};

// One instance per format for the whole run (JUCE's VST3 host cannot open an
// editor of a plug-in it made again after destroying the first), with its
// editor opened or closed as asked; the other format's editor is closed, so no
// other editor shares the host's message loop with the one measured.
std::map<int, std::unique_ptr<HostedInstance>> instances;

HostedInstance& hostedInstance (int format, bool withEditor)
{
    for (auto& [f, other] : instances)
        if (f != format && other->editor != nullptr)
            onMessageThread ([&] { other->closeEditor(); });

    auto& hosted = instances[format];
    if (hosted == nullptr)
        hosted = std::make_unique<HostedInstance> (format == 3);

    if (hosted->instance != nullptr && withEditor != (hosted->editor != nullptr))
    {
        if (withEditor)
            hosted->openEditor();
        else
            onMessageThread ([&] { hosted->closeEditor(); });
    }
    return *hosted;
}

// The instance a benchmark's arguments name (format, editor), or null when it
// cannot run (the benchmark is then marked skipped).
HostedInstance* hostedInstanceFor (benchmark::State& state)
{
    const bool withEditor = state.range (1) != 0;
    auto& plugin = hostedInstance ((int) state.range (0), withEditor);
    if (plugin.instance == nullptr || (withEditor && plugin.editor == nullptr))
    {
        state.SkipWithError ("the plug-in or its editor did not load (no display?)");
        return nullptr;
    }
    return &plugin;
}

void BM_HostSetParameter (benchmark::State& state)
{
    auto* plugin = hostedInstanceFor (state);
    if (plugin == nullptr)
        return;

    const auto& parameters = plugin->instance->getParameters();
    juce::Random random (1);
    std::vector<float> values (4099); // a prime count: each parameter meets every value
    for (auto& v : values)
        v = random.nextFloat();

    size_t parameter = 0, value = 0;
    for (auto _ : state)
    {
        parameters[(int) parameter]->setValue (values[value]);
        parameter = parameter + 1 == numPluginParameters ? 0 : parameter + 1;
        value = value + 1 == values.size() ? 0 : value + 1;
    }
    state.SetItemsProcessed (state.iterations());
}

void BM_HostSetParameterRounds (benchmark::State& state)
{
    auto* plugin = hostedInstanceFor (state);
    if (plugin == nullptr)
        return;

    const auto& parameters = plugin->instance->getParameters();
    juce::Random random (1);

    for (auto _ : state)
    {
        for (int i = 0; i < numPluginParameters; ++i)
            parameters[i]->setValue (random.nextFloat());

        state.PauseTiming();
        juce::Thread::sleep (10);
        state.ResumeTiming();
    }
    state.SetItemsProcessed (state.iterations() * numPluginParameters);
}
void BM_HostSelectProgram (benchmark::State& state)
{
    auto* plugin = hostedInstanceFor (state);
    if (plugin == nullptr)
        return;

    auto& instance = *plugin->instance;
    int program = 0;
    for (auto _ : state)
    {
        double seconds = 0.0;
        onMessageThread ([&] {
            program = (program + 1) % instance.getNumPrograms();
            const auto start = std::chrono::steady_clock::now();
            instance.setCurrentProgram (program);
            seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        });
        state.SetIterationTime (seconds);
    }
}

// Each format with its editor closed, then open (the order keeps one editor open at a time).
void formatsAndEditors (benchmark::internal::Benchmark* b)
{
    b->ArgNames ({ "format", "editor" })->Args ({ 3, 0 })->Args ({ 3, 1 })->Args ({ 2, 0 })->Args ({ 2, 1 });
    b->Unit (benchmark::kMicrosecond);
}
BENCHMARK (BM_HostSetParameterRounds)->Apply (formatsAndEditors)->UseRealTime()->Iterations (300);
BENCHMARK (BM_HostSetParameter)->Apply (formatsAndEditors)->UseRealTime();
BENCHMARK (BM_HostSelectProgram)->Apply (formatsAndEditors)->UseManualTime()->Iterations (200);
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    std::atomic<bool> finished { false };
    std::thread runner ([&] {
        benchmark::RunSpecifiedBenchmarks();
        instances.clear();
        finished = true;
    });
    while (! finished)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    runner.join();

    benchmark::Shutdown();
    return 0;
}
