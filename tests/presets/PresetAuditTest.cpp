// The render audit of the factory presets: every preset is played through the
// processor the way its category is played, and what comes out is checked the way
// a listener would judge it: sound at all, no overs, plucks and bells that die
// away, pads that hold, basses that sit low, and a loudness close to the
// category's. The figures of every preset go to preset-audit.tsv in the build
// folder.
#include "presets/FactoryPresets.h"
#include "presets/PresetCorrections.h"
#include "processor/SharedFactoryTables.h"
#include "processor/T617Processor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <map>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int settleBlocks = 4;          // silence after a preset change, for the smoothers
constexpr int hopSamples = 480;          // 10 ms: the grain of every window below

// Thresholds.
constexpr float silenceFloorDb = -60.0f;       // held RMS below this is silence
constexpr float decayDropDb = 6.0f;            // plucks and bells: last 250 ms this far under the loudest 100 ms
constexpr float sustainDropDb = 10.0f;         // pads: last 250 ms no further than this under the loudest 100 ms
constexpr float bassLowShare = 0.5f;           // basses: share of held energy below 500 Hz
constexpr float bassSplitHz = 500.0f;
// Loudness is the RMS of the loudest 400 ms while held (a short-term loudness), so
// a pluck and a held chord compare by what the ear hears at their loudest.
constexpr float loudnessSpreadDb = 12.0f;      // from the category median
constexpr int earlyWindowHops = 10;            // 100 ms
constexpr int lateWindowHops = 25;             // 250 ms
constexpr int loudnessWindowHops = 40;         // 400 ms, a short-term loudness window

enum class Envelope
{
    any,
    decays,
    sustains
};

// How a preset is played and what its envelope must do.
struct Playing
{
    std::vector<int> notes;
    double holdSeconds;
    double tailSeconds;
    Envelope envelope;
    bool lowBand;
};

// Keys & Bells presets whose names promise a struck, dying sound; a bell lead is
// a lead and holds.
bool soundsStruck (const juce::String& name)
{
    if (name.contains ("Lead"))
        return false;
    for (const char* word : { "Bell", "Chime", "Mallet", "Celesta", "Music Box", "Marimba" })
        if (name.contains (word))
            return true;
    return false;
}

// Notes at velocity 100, held, then released into a 1 s tail.
const std::map<juce::String, Playing>& playingByCategory()
{
    static const std::map<juce::String, Playing> table {
        { "Init",         { { 60, 64, 67 }, 1.5, 1.0, Envelope::any, false } },
        { "Bass",         { { 36 }, 1.5, 1.0, Envelope::any, true } },
        { "Brass",        { { 60, 64, 67 }, 1.5, 1.0, Envelope::any, false } },
        { "Pad",          { { 60, 64, 67 }, 3.0, 1.0, Envelope::sustains, false } },
        { "Keys & Bells", { { 60, 64, 67 }, 1.5, 1.0, Envelope::any, false } },
        { "Pluck",        { { 72 }, 1.5, 1.0, Envelope::decays, false } },
        { "Lead",         { { 67 }, 1.5, 1.0, Envelope::any, false } },
        { "Arps & FX",    { { 60 }, 2.0, 1.0, Envelope::any, false } },
        // Data taken as the ROM holds it: only sound, bounds and loudness are judged.
        { "T617 ROM",     { { 60 }, 1.5, 1.0, Envelope::any, false } },
    };
    return table;
}

const Playing bells { { 72 }, 2.0, 1.0, Envelope::decays, false };

Playing playingFor (const t617::FactoryPreset& preset)
{
    if (preset.category == "Keys & Bells" && soundsStruck (preset.name))
        return bells;
    return playingByCategory().at (preset.category);
}

float toDb (double meanSquare) { return (float) (10.0 * std::log10 (std::max (meanSquare, 1.0e-20))); }

// Energy below splitHz as a share of all but DC: Hann-windowed frames, half
// overlapped, power spectra summed.
float lowBandShare (const std::vector<float>& mono, float splitHz)
{
    constexpr int order = 12, size = 1 << order;
    if ((int) mono.size() < size)
        return 0.0f;

    std::vector<double> window (size);
    for (int i = 0; i < size; ++i)
        window[(size_t) i] = 0.5 - 0.5 * std::cos (2.0 * juce::MathConstants<double>::pi * i / size);

    std::vector<std::complex<double>> bins (size);
    double low = 0.0, total = 0.0;
    const int splitBin = (int) std::floor (splitHz * size / sampleRate);

    for (size_t start = 0; start + size <= mono.size(); start += size / 2)
    {
        for (int i = 0; i < size; ++i)
            bins[(size_t) i] = mono[start + (size_t) i] * window[(size_t) i];

        // Iterative radix-2 FFT.
        for (int i = 1, j = 0; i < size; ++i)
        {
            int bit = size >> 1;
            for (; j & bit; bit >>= 1)
                j ^= bit;
            j ^= bit;
            if (i < j)
                std::swap (bins[(size_t) i], bins[(size_t) j]);
        }
        for (int length = 2; length <= size; length <<= 1)
        {
            const auto step = std::polar (1.0, -2.0 * juce::MathConstants<double>::pi / length);
            for (int i = 0; i < size; i += length)
            {
                std::complex<double> w (1.0);
                for (int k = 0; k < length / 2; ++k)
                {
                    const auto u = bins[(size_t) (i + k)];
                    const auto v = bins[(size_t) (i + k + length / 2)] * w;
                    bins[(size_t) (i + k)] = u + v;
                    bins[(size_t) (i + k + length / 2)] = u - v;
                    w *= step;
                }
            }
        }

        for (int k = 1; k <= size / 2; ++k)
        {
            const double power = std::norm (bins[(size_t) k]);
            total += power;
            if (k <= splitBin)
                low += power;
        }
    }
    return total > 0.0 ? (float) (low / total) : 0.0f;
}

struct Figures
{
    int index = 0;
    juce::String name, category;
    Playing playing;
    bool finite = true;
    float peak = 0.0f;
    float heldDb = 0.0f;       // RMS of the whole held part
    float loudnessDb = 0.0f;   // RMS of the loudest 400 ms while held
    float earlyDb = 0.0f;      // loudest 100 ms while held
    float lateDb = 0.0f;       // last 250 ms of the hold
    float lowShare = 0.0f;
    float deviationDb = 0.0f;  // loudness minus the category median
    juce::StringArray failures;
};

// Mean square (per sample and channel) of every window of `hops` hops.
std::vector<double> windowMeans (const std::vector<double>& hopEnergy, int hops)
{
    std::vector<double> means;
    double sum = 0.0;
    for (size_t i = 0; i < hopEnergy.size(); ++i)
    {
        sum += hopEnergy[i];
        if (i >= (size_t) hops)
            sum -= hopEnergy[i - (size_t) hops];
        if (i + 1 >= (size_t) hops)
            means.push_back (std::max (0.0, sum) / (hops * hopSamples * 2));
    }
    return means;
}

// A fresh processor per preset, so no preset's figures depend on what was played
// before it (random states, voice stealing, effect tails).
Figures render (int index, const t617::FactoryPreset& preset)
{
    Figures f;
    f.index = index;
    f.name = preset.name;
    f.category = preset.category;
    f.playing = playingFor (preset);

    T617Processor processor;
    processor.selectFactoryBank();
    processor.setCurrentProgram (index);
    processor.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer none;
    for (int b = 0; b < settleBlocks; ++b)
    {
        buffer.clear();
        processor.processBlock (buffer, none);
    }

    const int holdSamples = (int) std::lround (f.playing.holdSeconds * sampleRate / hopSamples) * hopSamples;
    const int totalSamples = holdSamples + (int) std::lround (f.playing.tailSeconds * sampleRate);

    std::vector<float> mono;
    mono.reserve ((size_t) holdSamples);
    std::vector<double> hopEnergy ((size_t) (holdSamples / hopSamples), 0.0);
    double heldEnergy = 0.0;

    for (int start = 0; start < totalSamples; start += blockSize)
    {
        buffer.clear();
        juce::MidiBuffer midi;
        for (int note : f.playing.notes)
        {
            if (start == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
            if (holdSamples >= start && holdSamples < start + blockSize)
                midi.addEvent (juce::MidiMessage::noteOff (1, note), holdSamples - start);
        }
        processor.processBlock (buffer, midi);

        const float* left = buffer.getReadPointer (0);
        const float* right = buffer.getReadPointer (1);
        for (int i = 0; i < blockSize && start + i < totalSamples; ++i)
        {
            const float l = left[i], r = right[i];
            if (! std::isfinite (l) || ! std::isfinite (r))
            {
                f.finite = false;
                continue;
            }
            f.peak = std::max ({ f.peak, std::abs (l), std::abs (r) });

            const int t = start + i;
            if (t < holdSamples)
            {
                const double e = (double) l * l + (double) r * r;
                heldEnergy += e;
                hopEnergy[(size_t) (t / hopSamples)] += e;
                mono.push_back (0.5f * (l + r));
            }
        }
    }

    f.heldDb = toDb (heldEnergy / (2.0 * holdSamples));
    const auto early = windowMeans (hopEnergy, earlyWindowHops);
    const auto loud = windowMeans (hopEnergy, loudnessWindowHops);
    f.earlyDb = toDb (*std::max_element (early.begin(), early.end()));
    f.loudnessDb = toDb (*std::max_element (loud.begin(), loud.end()));
    f.lateDb = toDb (windowMeans (hopEnergy, lateWindowHops).back());
    if (f.playing.lowBand)
        f.lowShare = lowBandShare (mono, bassSplitHz);
    return f;
}

void judge (std::vector<Figures>& all)
{
    std::map<juce::String, std::vector<float>> byCategory;
    for (const auto& f : all)
        byCategory[f.category].push_back (f.loudnessDb);

    std::map<juce::String, float> medians;
    for (auto& [category, levels] : byCategory)
    {
        std::sort (levels.begin(), levels.end());
        const size_t n = levels.size();
        medians[category] = n % 2 == 1 ? levels[n / 2] : 0.5f * (levels[n / 2 - 1] + levels[n / 2]);
    }

    for (auto& f : all)
    {
        f.deviationDb = f.loudnessDb - medians[f.category];
        const float drop = f.earlyDb - f.lateDb;

        if (! f.finite)
            f.failures.add ("not finite");
        if (f.peak > 1.0f)
            f.failures.add ("peak above 1");
        if (f.heldDb < silenceFloorDb)
            f.failures.add ("silent");
        // The hardware gate that the list builder gives some presets holds full level.
        if (f.playing.envelope == Envelope::decays && drop < decayDropDb && ! t617::takesGateEnvelope (f.name))
            f.failures.add ("does not decay");
        if (f.playing.envelope == Envelope::sustains && drop > sustainDropDb)
            f.failures.add ("does not sustain");
        if (f.playing.lowBand && f.lowShare <= bassLowShare)
            f.failures.add ("not low enough");
        if (std::abs (f.deviationDb) > loudnessSpreadDb)
            f.failures.add (f.deviationDb > 0.0f ? "too loud" : "too quiet");
    }
}

void writeTable (const std::vector<Figures>& all)
{
    std::ofstream out (CANTAVEL_BINARY_DIR "/preset-audit.tsv");
    out << "index\tname\tcategory\tnotes\tpeak\theld_rms_db\tloudness_db\tearly_db\tlate_db\tearly_minus_late_db"
           "\tlow_band_share\tdeviation_db\tresult\n";
    out.setf (std::ios::fixed);
    out.precision (2);
    for (const auto& f : all)
    {
        juce::StringArray notes;
        for (int n : f.playing.notes)
            notes.add (juce::String (n));
        out << f.index << '\t' << f.name << '\t' << f.category << '\t' << notes.joinIntoString (" ") << '\t';
        out.precision (4);
        out << f.peak << '\t';
        out.precision (2);
        out << f.heldDb << '\t' << f.loudnessDb << '\t' << f.earlyDb << '\t' << f.lateDb << '\t'
            << (f.earlyDb - f.lateDb) << '\t';
        if (f.playing.lowBand)
            out << f.lowShare;
        else
            out << '-';
        out << '\t' << f.deviationDb << '\t'
            << (f.failures.isEmpty() ? juce::String ("pass") : "FAIL: " + f.failures.joinIntoString (", ")) << '\n';
    }
}

TEST (PresetAudit, EveryFactoryPresetSoundsLikeItsCategory)
{
    const auto& presets = t617::getFactoryPresets();
    ASSERT_EQ (presets.size(), 289u);

    // Held for the whole audit, so the wavetables are built once, not per processor.
    const auto tables = t617::acquireFactoryTables();

    std::vector<Figures> all;
    for (size_t i = 0; i < presets.size(); ++i)
        all.push_back (render ((int) i, presets[i]));

    judge (all);
    writeTable (all);

    for (const auto& f : all)
        EXPECT_TRUE (f.failures.isEmpty()) << f.index << " \"" << f.name << "\" (" << f.category
                                           << "): " << f.failures.joinIntoString (", ");
}
} // namespace
