#include "editor/wavetable/WavetableFiles.h"

#include "editor/wavetable/FrameOperations.h"
#include "processor/FileNameLimits.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <vector>

namespace waveedit
{
namespace
{
constexpr int readBlockSize = 4096;
constexpr double exportSampleRate = 44100.0;
constexpr int exportBits = 24;
constexpr int exportBufferBytes = 32768;

// The mean of the reader's channels over its first `count` samples.
bool readMono (juce::AudioFormatReader& reader, int count, std::vector<float>& mono)
{
    const int channels = (int) reader.numChannels;
    juce::AudioBuffer<float> block (channels, readBlockSize);
    mono.assign ((size_t) count, 0.0f);
    const float weight = 1.0f / (float) channels;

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
                    mono[(size_t) (start + i)] += x[i] * weight;
        }
    }
    return true;
}
} // namespace

std::unique_ptr<t617::Wavetable> importWavetable (const juce::File& file)
{
    if (! file.existsAsFile())
        return nullptr;

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    if (reader == nullptr || reader->numChannels < 1 || reader->numChannels > (unsigned int) maxImportChannels)
        return nullptr;

    const juce::int64 length = reader->lengthInSamples;
    if (length <= 7)
        return nullptr;

    const int count = (int) std::min<juce::int64> (length, maxImportSamples);
    std::vector<float> mono;
    if (! readMono (*reader, count, mono))
        return nullptr;

    std::unique_ptr<t617::Wavetable> table;
    if (count % frameSize != 0 && length <= 8192)
    {
        table = std::make_unique<t617::Wavetable> ("User", 1);
        t617::resampleCycle (mono.data(), count, table->frameData (0));
    }
    else
    {
        table = std::make_unique<t617::Wavetable> ("User", count / frameSize);
        std::copy_n (mono.data(), (size_t) table->numFrames * frameSize, table->frameData (0));
    }

    table->normalise (importPeak);
    return table;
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
