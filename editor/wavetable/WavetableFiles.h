// Wavetable files: reading an audio file as a new user table and writing a
// table as a 44.1 kHz mono 24-bit WAV of 2048 samples per frame. The editor's
// file choosers only pick the file and call these.
//
// Import: at most 131072 samples of the file, its channels averaged. A length
// that is not a whole number of 2048-sample frames and is at most 8192 is one
// single cycle, resampled to a frame; otherwise whole frames (at most 64), the
// rest dropped. The table is scaled to a peak of 0.98. Non-finite samples count
// as 0, and channels are averaged a block at a time.
//
// A file is refused, with the reason in plain words, rather than turned into a
// silent table: one that cannot be opened or is empty, that no reader takes,
// that claims more than 64 channels (a crafted header can claim billions, and
// the reader would then hang or the read buffer exhaust memory) or fewer than 8
// samples, a WAV or AIFF file that ends before the samples the table needs (its
// header claims more than it holds: a cut-off file, a data size of 0xFFFFFFFF,
// an RF64 size beyond the file), and one in which no channel holds a finite
// sample as loud as the level normalising starts from (all NaN, all subnormal).
//
// Export: written to a temporary file beside the target (named to fit however
// long the target's name), checked by reading it back, and only then moved over
// the target, so a failed write leaves the user's file as it was.
//
// Message thread only (they run in the choosers' callbacks).
#pragma once

#include "engine/Wavetable.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace waveedit
{
constexpr int maxImportSamples = 131072;
constexpr int maxImportChannels = 64;
constexpr float importPeak = 0.98f;

// The new table named "User", normalised but not rebuilt; or no table and the
// reason the file was refused.
struct ImportedWavetable
{
    std::unique_ptr<t617::Wavetable> table;
    juce::String refusal;
};
ImportedWavetable importWavetable (const juce::File& file);

// True when the whole table reached `target`.
bool exportWavetable (const t617::Wavetable& table, const juce::File& target);

// The file an export writes for the name the user chose: the extension becomes
// ".wav", the name giving up its end if it would pass 255 bytes. When that
// differs from the chosen file and already exists, the user has not yet been
// asked about replacing it.
juce::File exportTargetFor (const juce::File& chosen);
bool exportNeedsReplaceQuestion (const juce::File& chosen);
} // namespace waveedit
