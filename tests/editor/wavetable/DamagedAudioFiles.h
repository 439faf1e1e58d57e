// Audio files written byte by byte, with headers no writer would make, and the
// damaged files every wavetable import must refuse, each with the reason the
// user is told. Shared by the import's own tests and the wavetable editor's.
#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace cantavel::test
{
// A PCM (format 1) or float (format 3) WAV whose data chunk claims
// `claimedDataBytes` and holds `data`.
inline juce::File writeRawWav (const juce::File& f, int format, int channels, int bits, const juce::MemoryBlock& data,
                               uint32_t claimedDataBytes, int sampleRate = 44100)
{
    juce::MemoryOutputStream out;
    out.write ("RIFF", 4);
    out.writeInt ((int) (36 + data.getSize()));
    out.write ("WAVEfmt ", 8);
    out.writeInt (16);
    out.writeShort ((short) format);
    out.writeShort ((short) channels);
    out.writeInt (sampleRate);
    out.writeInt (sampleRate * channels * bits / 8);
    out.writeShort ((short) (channels * bits / 8));
    out.writeShort ((short) bits);
    out.write ("data", 4);
    out.writeInt ((int) claimedDataBytes);
    out.write (data.getData(), data.getSize());
    f.replaceWithData (out.getData(), out.getDataSize());
    return f;
}

// A mono 16-bit RF64 file whose ds64 chunk claims `claimedDataBytes`.
inline juce::File writeRf64 (const juce::File& f, const juce::MemoryBlock& data, int64_t claimedDataBytes)
{
    juce::MemoryOutputStream out;
    out.write ("RF64", 4);
    out.writeInt (-1);
    out.write ("WAVEds64", 8);
    out.writeInt (28);
    out.writeInt64 (claimedDataBytes + 36 + 36);
    out.writeInt64 (claimedDataBytes);
    out.writeInt64 (claimedDataBytes / 2);
    out.writeInt (0);
    out.write ("fmt ", 4);
    out.writeInt (16);
    out.writeShort (1);
    out.writeShort (1);
    out.writeInt (44100);
    out.writeInt (88200);
    out.writeShort (2);
    out.writeShort (16);
    out.write ("data", 4);
    out.writeInt (-1);
    out.write (data.getData(), data.getSize());
    f.replaceWithData (out.getData(), out.getDataSize());
    return f;
}

// `count` 16-bit samples of a loud square wave.
inline juce::MemoryBlock pcm16Samples (int count)
{
    juce::MemoryOutputStream out;
    for (int i = 0; i < count; ++i)
        out.writeShort ((short) ((i / 50) % 2 == 0 ? 20000 : -20000));
    return out.getMemoryBlock();
}

inline juce::MemoryBlock floatSamples (int count, float value)
{
    juce::MemoryOutputStream out;
    for (int i = 0; i < count; ++i)
        out.writeFloat (value);
    return out.getMemoryBlock();
}

// A file that holds only the first `keptBytes` of what a real AIFF writer wrote.
inline juce::File writeCutAiff (const juce::File& f, int samples, int keptBytes)
{
    f.deleteFile();
    {
        juce::AudioBuffer<float> buffer (1, samples);
        for (int i = 0; i < samples; ++i)
            buffer.setSample (0, i, (i / 50) % 2 == 0 ? 0.5f : -0.5f);
        juce::AiffAudioFormat aiff;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            aiff.createWriterFor (f.createOutputStream().release(), 44100.0, 1, 16, {}, 0));
        writer->writeFromAudioSampleBuffer (buffer, 0, samples);
    }
    juce::MemoryBlock bytes;
    f.loadFileAsData (bytes);
    bytes.setSize ((size_t) keptBytes);
    f.replaceWithData (bytes.getData(), bytes.getSize());
    return f;
}

struct DamagedAudioFile
{
    juce::File file;
    juce::String reason;
};

// The damaged files, written into `folder`: headers that claim more samples than
// the file holds, files with nothing to hear, and files of other kinds.
inline std::vector<DamagedAudioFile> writeDamagedAudioFiles (const juce::File& folder)
{
    const auto f = [&folder] (const char* name) { return folder.getChildFile (name); };
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const auto endsEarly = "the file ends early";
    const auto noAudio = "no audio in the file";

    f ("empty.wav").create();
    f ("notes.wav").replaceWithText ("A sine, one cycle, 2048 samples.");

    return {
        // The header claims 100,000 samples; 500 are there.
        { writeRawWav (f ("cut.wav"), 1, 1, 16, pcm16Samples (500), 200000u), endsEarly },
        { writeRawWav (f ("size-ffffffff.wav"), 1, 1, 16, pcm16Samples (500), 0xffffffffu), endsEarly },
        { writeRf64 (f ("huge.rf64.wav"), pcm16Samples (500), int64_t (1) << 40), endsEarly },
        // One frame claimed, a few samples short of it.
        { writeRawWav (f ("frame-short.wav"), 1, 1, 16, pcm16Samples (2040), 4096u), endsEarly },
        { writeCutAiff (f ("cut.aiff"), 8192, 3000), endsEarly },
        { writeRawWav (f ("nan.wav"), 3, 1, 32, floatSamples (2048, nan), 2048u * 4u), noAudio },
        { writeRawWav (f ("subnormal.wav"), 3, 1, 32, floatSamples (2048, 1.0e-40f), 2048u * 4u), noAudio },
        { writeRawWav (f ("silent.wav"), 1, 1, 16, juce::MemoryBlock (4096, true), 4096u), noAudio },
        { writeRawWav (f ("no-samples.wav"), 1, 1, 16, {}, 0u), noAudio },
        { writeRawWav (f ("seven.wav"), 1, 1, 16, pcm16Samples (7), 14u), "too short for a wave (7 samples; at least 8)" },
        { writeRawWav (f ("one.wav"), 1, 1, 16, pcm16Samples (1), 2u), "too short for a wave (1 sample; at least 8)" },
        { writeRawWav (f ("65-channels.wav"), 1, 65, 16, pcm16Samples (65 * 100), 65u * 200u),
          "too many channels (65; at most 64)" },
        // The count as the header declares it, whatever the reader makes of it.
        { writeRawWav (f ("65535-channels.wav"), 1, 65535, 16, pcm16Samples (100), 200u),
          "too many channels (65535; at most 64)" },
        { writeRawWav (f ("40000-channels.wav"), 1, 40000, 16, pcm16Samples (100), 200u),
          "too many channels (40000; at most 64)" },
        { writeRawWav (f ("0-hz.wav"), 1, 1, 16, pcm16Samples (2048), 4096u, 0), "the file's audio encoding is damaged or not supported" },
        { f ("empty.wav"), "the file is empty" },
        { f ("notes.wav"), "not a WAV or AIFF file" },
        { f ("missing.wav"), "the file does not exist" },
        { folder, "a folder, not a file" },
    };
}
} // namespace cantavel::test
