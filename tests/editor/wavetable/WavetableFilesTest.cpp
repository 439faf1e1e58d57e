// Wavetable import and export through real files made by the test: the length
// rules, channel averaging, hostile headers and samples, damaged files refused
// with their reasons, the round trip, and a failing write that must leave the
// user's file alone.
#include "editor/wavetable/DamagedAudioFiles.h"
#include "editor/wavetable/FrameOperations.h"
#include "editor/wavetable/WavetableFiles.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{
using namespace waveedit;

class WavetableFiles : public ::testing::Test
{
protected:
    juce::File file (const juce::String& name) const { return folder.getChildFile (name); }

    // A 24-bit WAV with `channels` channels whose sample i of channel c is
    // value (c, i).
    juce::File writeWav (const juce::String& name, int length, int channels,
                         const std::function<float (int, int)>& value) const
    {
        juce::AudioBuffer<float> buffer (channels, length);
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < length; ++i)
                buffer.setSample (c, i, value (c, i));

        const auto f = file (name);
        f.deleteFile(); // an output stream would append
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (f.createOutputStream().release(), 48000.0, (unsigned int) channels, 24, {}, 0));
        EXPECT_NE (writer, nullptr);
        if (writer != nullptr)
            writer->writeFromAudioSampleBuffer (buffer, 0, length);
        return f;
    }

    static float sineCycle (int i, int length)
    {
        return std::sin (2.0f * juce::MathConstants<float>::pi * (float) i / (float) length);
    }

    juce::TemporaryFile scratch { juce::String(), juce::TemporaryFile::useHiddenFile };
    juce::File folder = [this] {
        scratch.getFile().createDirectory();
        return scratch.getFile();
    }();
};

TEST_F (WavetableFiles, lengthsGiveSingleCyclesOrWholeFrames)
{
    struct Case
    {
        int length;
        int frames;
        bool singleCycle;
    };
    const Case cases[] = {
        { 600, 1, true },    { 2048, 1, false },   { 8000, 1, true },    { 8192, 4, false },
        { 10000, 4, false }, { 131072, 64, false }, { 300000, 64, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.length);
        // A single cycle is one sine period over the whole file; a table gets a
        // level that rises with its position, so frames can be told apart.
        const auto f = writeWav ("len.wav", c.length, 1, [&] (int, int i) {
            return c.singleCycle ? sineCycle (i, c.length) : 0.5f * sineCycle (i, 2048) * (float) (1 + i / 2048) / 147.0f;
        });
        const auto table = importWavetable (f).table;
        ASSERT_NE (table, nullptr);
        ASSERT_EQ (table->numFrames, c.frames);
        EXPECT_EQ (table->name, "User");

        float peak = 0.0f;
        for (int i = 0; i < table->numFrames * frameSize; ++i)
            peak = std::max (peak, std::abs (table->frameData (0)[i]));
        EXPECT_NEAR (peak, importPeak, 1.0e-3f);

        const int lastFrame = table->numFrames - 1;
        for (int j = 0; j < frameSize; j += 128)
        {
            const float expected = c.singleCycle ? importPeak * sineCycle (j, 2048)
                                                 : importPeak * sineCycle (j, 2048) * (float) (1 + lastFrame)
                                                       / (float) c.frames;
            EXPECT_NEAR (table->frameData (lastFrame)[j], expected, 2.0e-3f) << j;
        }
    }
}

TEST_F (WavetableFiles, channelsAreAveraged)
{
    const auto opposite = writeWav ("opposite.wav", 2048, 2, [] (int c, int i) {
        return (c == 0 ? 0.7f : -0.7f) * sineCycle (i, 2048);
    });
    const auto silent = importWavetable (opposite).table;
    ASSERT_NE (silent, nullptr); // silence still becomes the table, unscaled
    for (int i = 0; i < frameSize; ++i)
        ASSERT_NEAR (silent->frameData (0)[i], 0.0f, 1.0e-6f);

    const auto mixed = writeWav ("mixed.wav", 2048, 3, [] (int c, int i) {
        return c == 0 ? sineCycle (i, 2048) * 0.3f : 0.0f;
    });
    const auto table = importWavetable (mixed).table;
    ASSERT_NE (table, nullptr);
    EXPECT_NEAR (table->frameData (0)[512], importPeak, 1.0e-4f);
}

TEST_F (WavetableFiles, nonFiniteSamplesCountAsSilence)
{
    juce::MemoryBlock data (2048 * sizeof (float));
    auto* x = static_cast<float*> (data.getData());
    for (int i = 0; i < 2048; ++i)
        x[i] = 0.5f * sineCycle (i, 2048);
    x[10] = std::numeric_limits<float>::quiet_NaN();
    x[512] = std::numeric_limits<float>::infinity(); // where the sine peaks
    x[1536] = -std::numeric_limits<float>::infinity();

    const auto table = importWavetable (cantavel::test::writeRawWav (file ("float.wav"), 3, 1, 32, data, (uint32_t) data.getSize())).table;
    ASSERT_NE (table, nullptr);
    for (int i = 0; i < frameSize; ++i)
        ASSERT_TRUE (std::isfinite (table->frameData (0)[i])) << i;
    EXPECT_EQ (table->frameData (0)[10], 0.0f);
    EXPECT_EQ (table->frameData (0)[512], 0.0f);
    EXPECT_NEAR (table->frameData (0)[511], importPeak, 1.0e-3f);
}

TEST_F (WavetableFiles, damagedAndForeignFilesAreRefusedWithTheirReason)
{
    for (const auto& damaged : cantavel::test::writeDamagedAudioFiles (folder))
    {
        const auto imported = importWavetable (damaged.file);
        EXPECT_EQ (imported.table, nullptr) << damaged.file.getFileName();
        EXPECT_EQ (imported.refusal, damaged.reason) << damaged.file.getFileName();
    }

    // Claims 4096 sample frames of 5000 channels; holds far less.
    juce::MemoryBlock someSamples (20000, true);
    const auto crafted = cantavel::test::writeRawWav (file ("channels5000.wav"), 1, 5000, 16, someSamples, 4096u * 10000u);
    EXPECT_EQ (importWavetable (crafted).refusal, "too many channels (5000; at most 64)");
}

// A file longer than the import reads may end early past what is read, and a
// table drops its last partial frame: neither is a damaged file.
TEST_F (WavetableFiles, onlyTheSamplesTheTableNeedsMustBeThere)
{
    juce::MemoryBlock bytes;
    ASSERT_TRUE (writeWav ("long.wav", 140000, 1, [] (int, int i) { return 0.5f * sineCycle (i, 2048); }).loadFileAsData (bytes));
    bytes.setSize (bytes.getSize() - 3 * 5000); // the header still claims 140000
    file ("long.wav").replaceWithData (bytes.getData(), bytes.getSize());
    const auto read = importWavetable (file ("long.wav"));
    ASSERT_NE (read.table, nullptr) << read.refusal;
    EXPECT_EQ (read.table->numFrames, 64);

    bytes.reset();
    ASSERT_TRUE (writeWav ("partial.wav", 10000, 1, [] (int, int i) { return 0.5f * sineCycle (i, 2048); }).loadFileAsData (bytes));
    bytes.setSize (bytes.getSize() - 3 * 1000); // the dropped rest is cut short
    file ("partial.wav").replaceWithData (bytes.getData(), bytes.getSize());
    const auto partial = importWavetable (file ("partial.wav"));
    ASSERT_NE (partial.table, nullptr) << partial.refusal;
    EXPECT_EQ (partial.table->numFrames, 4);
}

t617::Wavetable randomTable (int frames)
{
    t617::Wavetable t ("User", frames);
    juce::Random random (17);
    for (int i = 0; i < frames * frameSize; ++i)
        t.frameData (0)[i] = random.nextFloat() * 1.6f - 0.8f;
    return t;
}

TEST_F (WavetableFiles, exportWritesMono24BitAndImportsBack)
{
    const auto table = randomTable (8);
    const auto target = file ("table.wav");
    ASSERT_TRUE (exportWavetable (table, target));

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (target.createInputStream().release(), true));
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->sampleRate, 44100.0);
    EXPECT_EQ (reader->numChannels, 1u);
    EXPECT_EQ (reader->bitsPerSample, 24u);
    EXPECT_EQ (reader->lengthInSamples, 8 * 2048);

    const auto back = importWavetable (target).table;
    ASSERT_NE (back, nullptr);
    ASSERT_EQ (back->numFrames, 8);
    float peak = 0.0f;
    for (int i = 0; i < 8 * frameSize; ++i)
        peak = std::max (peak, std::abs (table.frameData (0)[i]));
    const float gain = importPeak / peak;
    for (int i = 0; i < 8 * frameSize; ++i)
        ASSERT_NEAR (back->frameData (0)[i], table.frameData (0)[i] * gain, 1.0e-6f) << i;

    // No temporary file is left beside the target.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles, "*"), 1);
}

TEST_F (WavetableFiles, exportTargetTakesTheWavExtension)
{
    const auto chosen = file ("sweep.txt");
    EXPECT_EQ (exportTargetFor (chosen), file ("sweep.wav"));
    EXPECT_FALSE (exportNeedsReplaceQuestion (chosen));
    file ("sweep.wav").replaceWithText ("older table");
    EXPECT_TRUE (exportNeedsReplaceQuestion (chosen));      // not the file the dialog asked about
    EXPECT_FALSE (exportNeedsReplaceQuestion (file ("sweep.wav")));
}

// A name at the file system's 255 bytes: the temporary file beside it used to
// add 13 more, so the export failed; a chosen name that the extension would
// push past the limit gives way to it.
TEST_F (WavetableFiles, exportToANameAtTheLimitIsWritten)
{
    const auto target = file (juce::String::repeatedString ("w", 251) + ".wav");
    ASSERT_TRUE (exportWavetable (randomTable (2), target));
    EXPECT_TRUE (target.existsAsFile());
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles, "*"), 1);

    const auto chosen = file (juce::String::repeatedString (juce::String::fromUTF8 ("\xc3\xa4"), 126) + "ab");
    const auto shortened = exportTargetFor (chosen);
    // 251 bytes are left for the name: the 126th two-byte character would cross them.
    EXPECT_EQ (shortened.getFileName(), juce::String::repeatedString (juce::String::fromUTF8 ("\xc3\xa4"), 125) + ".wav");
    EXPECT_TRUE (exportWavetable (randomTable (1), shortened));
}

TEST_F (WavetableFiles, failedWriteLeavesTheTargetIntact)
{
    const auto target = file ("keep.wav");
    ASSERT_TRUE (target.replaceWithText ("the user's own file"));

    // Limit the size of files this process may write, so the write fails
    // part-way as on a full disk.
    const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit previous {};
    ASSERT_EQ (getrlimit (RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 8192;
    ASSERT_EQ (setrlimit (RLIMIT_FSIZE, &small), 0);

    const bool written = exportWavetable (randomTable (8), target);

    setrlimit (RLIMIT_FSIZE, &previous);
    std::signal (SIGXFSZ, previousHandler);

    EXPECT_FALSE (written);
    EXPECT_EQ (target.loadFileAsString(), "the user's own file");
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles, "*"), 1);
}
} // namespace
