#include "editor/wavetable/WavetableFiles.h"

#include "editor/wavetable/FrameOperations.h"
#include "editor/window/MessageText.h"
#include "processor/FileNameLimits.h"
#include "processor/FileOutcome.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <vector>

namespace waveedit
{
namespace
{
constexpr int readBlockSize = 4096;
constexpr int minImportSamples = 8;
constexpr double exportSampleRate = 44100.0;
constexpr int exportBits = 24;
constexpr int exportBufferBytes = 32768;

// Normalising leaves a table quieter than this as it is: a file with nothing
// louder holds no usable wave.
constexpr float audibleLevel = 1.0e-6f;

// The file as the reader sees it, noting whether a read came back short once
// the header is behind: the WAV and AIFF readers fill what is missing with
// silence and report success, so a header that claims more than the file holds
// shows only here.
class ShortReadWatch : public juce::InputStream
{
public:
    explicit ShortReadWatch (const juce::File& file) : in (file) {}

    bool openedOk() const { return in.openedOk(); }
    void watch() noexcept { watching = true; }
    bool cameShort() const noexcept { return cameUpShort; }

    juce::int64 getTotalLength() override { return in.getTotalLength(); }
    bool isExhausted() override { return in.isExhausted(); }
    juce::int64 getPosition() override { return in.getPosition(); }
    bool setPosition (juce::int64 position) override { return in.setPosition (position); }

    int read (void* destination, int bytes) override
    {
        const int got = in.read (destination, bytes);
        if (watching && got < bytes)
            cameUpShort = true;
        return got;
    }

private:
    juce::FileInputStream in;
    bool watching = false, cameUpShort = false;
};

bool isPcmReader (const juce::AudioFormatReader& reader)
{
    return reader.getFormatName() == juce::WavAudioFormat().getFormatName()
           || reader.getFormatName() == juce::AiffAudioFormat().getFormatName();
}

// The channel count the header declares. WAV and AIFF keep it in 16 bits, which
// their readers widen with its sign: 65535 arrives as 4294967295.
juce::uint32 declaredChannels (const juce::AudioFormatReader& reader)
{
    return isPcmReader (reader) ? (reader.numChannels & 0xffffu) : reader.numChannels;
}

// Whether the file starts like a WAV or AIFF file, to tell a header the readers
// cannot take from a file of another kind.
bool looksLikeWavOrAiff (const juce::File& file)
{
    juce::FileInputStream in (file);
    char head[12] = {};
    if (! in.openedOk() || in.read (head, 12) != 12)
        return false;

    const juce::String outer (head, 4), inner (head + 8, 4);
    return ((outer == "RIFF" || outer == "RF64") && inner == "WAVE") || (outer == "FORM" && (inner == "AIFF" || inner == "AIFC"));
}

// The mean of the reader's channels over its first `count` samples, and the
// largest finite magnitude in any channel.
bool readMono (juce::AudioFormatReader& reader, int count, std::vector<float>& mono, float& loudest)
{
    const int channels = (int) reader.numChannels;
    juce::AudioBuffer<float> block (channels, readBlockSize);
    mono.assign ((size_t) count, 0.0f);
    const float weight = 1.0f / (float) channels;
    loudest = 0.0f;

    for (int start = 0; start < count; start += readBlockSize)
    {
        const int n = std::min (readBlockSize, count - start);
        if (! reader.read (block.getArrayOfWritePointers(), channels, start, n))
            return false;

        for (int ch = 0; ch < channels; ++ch)
        {
            const float* x = block.getReadPointer (ch);
            for (int i = 0; i < n; ++i)
                if (std::isfinite (x[i]))
                {
                    mono[(size_t) (start + i)] += x[i] * weight;
                    loudest = std::max (loudest, std::abs (x[i]));
                }
        }
    }
    return true;
}

ImportedWavetable refused (const juce::String& reason)
{
    return { nullptr, reason };
}
} // namespace

ImportedWavetable importWavetable (const juce::File& file)
{
    if (const auto why = t617::unreadableFileReason (file); why.isNotEmpty())
        return refused (why);

    auto stream = std::make_unique<ShortReadWatch> (file);
    if (! stream->openedOk())
        return refused ("cannot be read");
    auto* watch = stream.get();

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (std::move (stream)));
    if (reader == nullptr || reader->numChannels < 1)
        return refused (looksLikeWavOrAiff (file) ? "the file's audio encoding is damaged or not supported"
                                                  : "not a WAV or AIFF file");
    if (reader->numChannels > (unsigned int) maxImportChannels)
        return refused ("too many channels (" + juce::String (declaredChannels (*reader)) + "; at most "
                        + juce::String (maxImportChannels) + ")");

    const juce::int64 length = reader->lengthInSamples;
    if (length <= 0)
        return refused ("no audio in the file");
    if (length < minImportSamples)
        return refused ("too short for a wave (" + window::countOf (length, "sample", "samples") + "; at least "
                        + juce::String (minImportSamples) + ")");

    // A single cycle takes all samples read; a table only its whole frames.
    const int count = (int) std::min<juce::int64> (length, maxImportSamples);
    const bool singleCycle = count % frameSize != 0 && length <= 8192;
    const int needed = singleCycle ? count : count / frameSize * frameSize;

    std::vector<float> mono;
    float loudest = 0.0f;
    watch->watch();
    if (! readMono (*reader, needed, mono, loudest) || (isPcmReader (*reader) && watch->cameShort()))
        return refused ("the file ends early");
    if (! (loudest >= audibleLevel))
        return refused ("no audio in the file");

    std::unique_ptr<t617::Wavetable> table;
    if (singleCycle)
    {
        table = std::make_unique<t617::Wavetable> ("User", 1);
        t617::resampleCycle (mono.data(), count, table->frameData (0));
    }
    else
    {
        table = std::make_unique<t617::Wavetable> ("User", needed / frameSize);
        std::copy_n (mono.data(), (size_t) needed, table->frameData (0));
    }

    table->normalise (importPeak);
    return { std::move (table), {} };
}

juce::File exportTargetFor (const juce::File& chosen)
{
    return t617::withExtensionWithinLimit (chosen, ".wav");
}

bool exportNeedsReplaceQuestion (const juce::File& chosen)
{
    const auto target = exportTargetFor (chosen);
    return target != chosen && target.exists();
}

bool exportWavetable (const t617::Wavetable& table, const juce::File& target)
{
    const int numSamples = table.numFrames * frameSize;
    juce::AudioBuffer<float> buffer (1, numSamples);
    buffer.copyFrom (0, 0, table.frameData (0), numSamples);

    juce::TemporaryFile temporary (target, t617::temporaryFileBeside (target));
    {
        auto stream = std::make_unique<juce::FileOutputStream> (temporary.getFile(), exportBufferBytes);
        if (! stream->openedOk())
            return false;

        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (stream.get(), exportSampleRate, 1, exportBits, {}, 0));
        if (writer == nullptr)
            return false; // the stream is still ours and goes with `stream`
        stream.release(); // the writer owns it from here

        if (! writer->writeFromAudioSampleBuffer (buffer, 0, numSamples))
            return false;
    } // the writer completes the header and closes the file

    // Read back what landed on disk: a short write shows as a short file.
    {
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatReader> check (
            wav.createReaderFor (temporary.getFile().createInputStream().release(), true));
        if (check == nullptr || check->numChannels != 1 || check->lengthInSamples != numSamples
            || temporary.getFile().getSize() < (juce::int64) numSamples * 3)
            return false;
    }

    return temporary.overwriteTargetFileWithTemporary();
}
} // namespace waveedit
