// Measures what the plug-in's open editor costs a host while nothing sounds: a
// small host loads the built VST3 bundle (or, with --vst2, the VST2 library)
// through JUCE's hosting classes, opens the editor in a real window at the given
// width, lets it settle for two seconds and then runs its message loop (JUCE's
// own, which sleeps until an event comes) for the given seconds. It prints the
// CPU time the whole process spent in that span (all threads, user and system)
// as a share of one core.
//
//   --seconds N    length of the measured span (default 30)
//   --width W      editor width (default 1240)
//   --vst2         load the VST2 library instead of the VST3 bundle
//   --plugin PATH  load this bundle or library instead of the built one (to
//                  compare with another build)
//   --no-editor    load the plug-in but open a bare window of the same size:
//                  the host's own cost, to subtract from a run with the editor
//   --audio        render silent blocks in real time on a thread of its own, as
//                  a host with its transport stopped does (the engine's cost of
//                  silence is then in the figure too)
//   --note         hold a note (A3) through the audio, for what the editor costs
//                  while sound plays (implies --audio)
//   --pointer-over leave the pointer over the middle of the editor; by default
//                  it is moved off the window, where a user at rest leaves it
//
// It needs a display with a window manager, and one core to itself for steady
// figures, e.g.:
//   xvfb-run -a tools/windowManager.sh run taskset -c 3 build/tools/measureIdleEditor
// A profile of the plug-in's share: perf record -g -p <pid> while it runs, then
// perf report --sort dso.
#include <juce_audio_processors/juce_audio_processors.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace
{
struct Options
{
    double seconds = 30.0;
    int width = 1240;
    bool vst2 = false;
    bool editor = true;
    bool audio = false;
    bool note = false;
    bool pointerOver = false;
    juce::String plugin;
};

Options parse (const juce::StringArray& args)
{
    Options o;
    for (int i = 0; i < args.size(); ++i)
    {
        if (args[i] == "--seconds" && i + 1 < args.size())
            o.seconds = juce::jmax (1.0, args[++i].getDoubleValue());
        else if (args[i] == "--width" && i + 1 < args.size())
            o.width = juce::jlimit (930, 2480, args[++i].getIntValue());
        else if (args[i] == "--plugin" && i + 1 < args.size())
            o.plugin = args[++i];
        else if (args[i] == "--vst2")
            o.vst2 = true;
        else if (args[i] == "--no-editor")
            o.editor = false;
        else if (args[i] == "--audio")
            o.audio = true;
        else if (args[i] == "--note")
            o.audio = o.note = true;
        else if (args[i] == "--pointer-over")
            o.pointerOver = true;
    }
    return o;
}

double processCpuMs()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    const auto ms = [] (const timeval& t) { return (double) t.tv_sec * 1.0e3 + (double) t.tv_usec * 1.0e-3; };
    return ms (usage.ru_utime) + ms (usage.ru_stime);
}

// Blocks at the pace a sound card asks for them: silence, or one held note.
class HostAudio
{
public:
    HostAudio (juce::AudioPluginInstance& p, bool holdNote) : instance (p), note (holdNote)
    {
        instance.setPlayConfigDetails (0, 2, rate, block);
        instance.prepareToPlay (rate, block);
        thread = std::thread ([this] { run(); });
    }

    ~HostAudio()
    {
        running = false;
        thread.join();
        instance.releaseResources();
    }

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (2, block);
        juce::MidiBuffer midi;
        const auto period = std::chrono::microseconds ((long long) (1.0e6 * block / rate));
        auto next = std::chrono::steady_clock::now();
        if (note)
            midi.addEvent (juce::MidiMessage::noteOn (1, 57, (juce::uint8) 100), 0);
        while (running)
        {
            buffer.clear();
            instance.processBlock (buffer, midi);
            midi.clear();
            next += period;
            std::this_thread::sleep_until (next);
        }
    }

    static constexpr double rate = 48000.0;
    static constexpr int block = 512;
    juce::AudioPluginInstance& instance;
    bool note;
    std::atomic<bool> running { true };
    std::thread thread;
};

// Notes the CPU time at the start and end of the measured span, then ends the
// message loop.
class Stopwatch : private juce::Timer
{
public:
    Stopwatch (double settleSeconds, double measureSeconds) : settleMs (settleSeconds * 1000.0), measureMs (measureSeconds * 1000.0)
    {
        startTimer ((int) settleMs);
    }

    double cpuMs = 0.0, wallMs = 0.0;

private:
    void timerCallback() override
    {
        if (! started)
        {
            started = true;
            startCpu = processCpuMs();
            startWall = juce::Time::getMillisecondCounterHiRes();
            startTimer ((int) measureMs);
            return;
        }
        stopTimer();
        cpuMs = processCpuMs() - startCpu;
        wallMs = juce::Time::getMillisecondCounterHiRes() - startWall;
        juce::MessageManager::getInstance()->stopDispatchLoop();
    }

    double settleMs, measureMs;
    bool started = false;
    double startCpu = 0.0, startWall = 0.0;
};
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);
    const auto options = parse (args);

    std::unique_ptr<juce::AudioPluginFormat> format;
    if (options.vst2)
        format = std::make_unique<juce::VSTPluginFormat>();
    else
        format = std::make_unique<juce::VST3PluginFormat>();
    const juce::String path = options.plugin.isNotEmpty() ? options.plugin
                                                          : (options.vst2 ? CANTAVEL_VST2_PATH : CANTAVEL_VST3_PATH);

    juce::OwnedArray<juce::PluginDescription> found;
    format->findAllTypesForFile (found, path);
    if (found.isEmpty())
    {
        std::fprintf (stderr, "no plug-in found in %s\n", path.toRawUTF8());
        return 1;
    }
    juce::String error;
    auto instance = format->createInstanceFromDescription (*found[0], 48000.0, 512, error);
    if (instance == nullptr)
    {
        std::fprintf (stderr, "cannot load the plug-in: %s\n", error.toRawUTF8());
        return 1;
    }

    std::unique_ptr<HostAudio> audio;
    if (options.audio)
        audio = std::make_unique<HostAudio> (*instance, options.note);

    const int height = (options.width * 880 + 620) / 1240;
    std::unique_ptr<juce::Component> content;
    if (options.editor)
        content.reset (instance->createEditorIfNeeded());
    else
        content = std::make_unique<juce::Component>();
    if (content == nullptr)
    {
        std::fprintf (stderr, "the plug-in opened no editor\n");
        return 1;
    }
    content->setSize (options.width, height);

    {
        juce::DocumentWindow window ("Cantavel", juce::Colours::black, 0, true);
        window.setUsingNativeTitleBar (true);
        window.setContentNonOwned (content.get(), true);
        window.setVisible (true);
        const auto area = window.getScreenBounds();
        juce::Desktop::setMousePosition (options.pointerOver ? area.getCentre() : area.getBottomRight() + juce::Point<int> (40, 40));

        Stopwatch stopwatch (2.0, options.seconds);
        juce::MessageManager::getInstance()->runDispatchLoop();

        const auto* sound = options.note ? ", a note held" : (options.audio ? ", silent audio" : "");
        std::printf ("%s, %s, %d wide%s%s: %.1f ms CPU in %.1f s = %.3f %% of a core\n", options.vst2 ? "VST2" : "VST3",
                     options.editor ? "editor" : "no editor", content->getWidth(), sound,
                     options.pointerOver ? ", pointer over it" : "",
                     stopwatch.cpuMs, stopwatch.wallMs / 1000.0, 100.0 * stopwatch.cpuMs / stopwatch.wallMs);

        window.clearContentComponent();
    }

    if (options.editor)
        if (auto* editor = dynamic_cast<juce::AudioProcessorEditor*> (content.get()))
            instance->editorBeingDeleted (editor);
    content.reset();
    audio.reset();
    instance.reset();
    return 0;
}
