// The text form of the user wavetable inside a state element: the "data"
// attribute of the "UserTable" child. Frames in order, each frame's 2048 samples
// as 16-bit little-endian integers (sample x 32767 in single precision, rounded
// half to even, limited to +-32767), in juce::MemoryBlock's base-64 text: the
// byte count in decimal, a full stop, then JUCE's own six-bit alphabet.
//
// Decoding checks the text before JUCE sees it. MemoryBlock::fromBase64Encoding
// sizes its block from the decimal prefix, so a negative or huge prefix would
// throw std::bad_alloc into the host, and it zero-fills whatever the payload
// does not cover, so a truncated table would load as silence.
//
// Threads: message thread (decoding rebuilds the table's derived forms, which
// takes a few milliseconds per frame).
#pragma once

#include "engine/Wavetable.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace t617
{
constexpr int maxUserTableFrames = 64;
constexpr int userTableFrameBytes = Wavetable::frameSize * 2;

juce::int16 encodeUserSample (float sample) noexcept;
float decodeUserSample (juce::int16 value) noexcept;

// The "data" text of a table (all its frames).
juce::String encodeUserTable (const Wavetable& table);

// A new table named "User" from "data" and "frames", rebuilt and ready to play,
// or null. "frames" is limited to 1..64. Refused: a text without the prefix and
// full stop, a prefix that is not plain decimal digits or names fewer bytes than
// the frames need or more than the largest table could hold, and a payload too
// short to fill the frames.
std::unique_ptr<Wavetable> decodeUserTable (const juce::String& data, int frames);
} // namespace t617
