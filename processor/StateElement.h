// The state element: the one serialised form of a sound. Tag "T617" (the
// parameter tree's type), one "PARAM" child per parameter ("id", "value" as a
// plain value), the attributes "program" and "presetName", and as its last child
// a "UserTable" with "frames" and "data" (UserTableCodec.h). It is the content of
// a preset file and of a user-bank entry, and the root of the host state blob.
//
// Applying one is split in two so nothing is half-applied: decodeStateElement
// reads and checks everything from the element into a DecodedState without
// touching the processor, and T617Processor::applyStateXml then commits it in a
// few steps that cannot fail. Decoding is where outside data is made safe:
//   - the tag is compared without regard to case and rebuilt as "T617", so later
//     saves write "T617" again;
//   - one "PARAM" child per parameter is kept, the one the tree reads, and one
//     of each attribute, the first, which is the one read;
//   - bank elements are dropped (a bank belongs to the host state, never to the
//     parameter tree, where it would be saved again inside every later state);
//   - a "PARAM" whose value is not a finite number takes its parameter's
//     default, so no parameter can turn NaN or infinite;
//   - the user table is decoded and checked, or left out;
//   - integer attributes saturate instead of wrapping.
//
// T617Processor's createStateTree and applyStateXml (StateOperations.cpp) use
// these on the processor's parameter tree.
//
// Threads: message thread.
#pragma once

#include "engine/Wavetable.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <atomic>
#include <optional>
#include <vector>

namespace t617
{
inline const char* const userTableTag = "UserTable";
inline const char* const parameterTag = "PARAM";
inline const char* const defaultPresetName = "Init";

// A deep copy of the parameter tree's state with every parameter's value as it
// holds it, "program", "presetName" and, when a table is given, a fresh
// "UserTable" as the last child.
juce::ValueTree createStateTree (juce::AudioProcessorValueTreeState& parameters, int program,
                                 const juce::String& presetName, const Wavetable* userTable);

struct DecodedState
{
    juce::ValueTree tree;                 // ready for replaceState: no "UserTable", no bank
    std::unique_ptr<Wavetable> userTable; // null when the element has none that decodes
    int program = 0;                      // "program", 0 when absent; not yet range-checked
    juce::String presetName;              // "presetName", "Init" when absent
};

// Nothing when the element's tag is not the tree's type in any letter case.
std::optional<DecodedState> decodeStateElement (const juce::XmlElement& element,
                                                const juce::AudioProcessorValueTreeState& parameters);

// After replaceState: JUCE passes a restored plain value through the parameter's
// normalised form (twice: the parameter keeps a plain value made from it, and
// the tree's raw value is made from that one's normalised form again), and for a
// skewed range that can land a float step or two away from the stored value.
// restoreExactPlainValues moves each such parameter to the neighbouring
// normalised value whose raw value is the stored one, where one exists, so a
// state saved again is the state that was loaded. `stored` is taken before
// replaceState, which writes the mapped values back into the tree.
struct StoredValue
{
    juce::RangedAudioParameter* parameter;
    std::atomic<float>* raw;
    float value;
};

std::vector<StoredValue> storedPlainValues (const juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& parameters);
void restoreExactPlainValues (const std::vector<StoredValue>& stored);

// JUCE keeps the normalised value a host gave an on/off parameter (0.3 reads as
// off but is reported back as 0.3), and a restore that finds the plain value
// already right leaves it there. After a restore every on/off parameter reports
// exactly 0 or 1, the normalised form of what it holds.
void settleOnOffParameters (juce::AudioProcessor& processor);

// An integer attribute read without overflow: optional blanks and sign, then
// digits, saturated to the int range. `fallback` when absent or without digits.
int readIntAttribute (const juce::XmlElement& element, const juce::String& name, int fallback);
int readIntText (const juce::String& text, int fallback);

// The value of a plain decimal text (DecimalText.h) that a float can hold, else
// nothing: "nan", "inf", "1,5", "" and 1e39 are no parameter values.
std::optional<double> readFiniteValue (const juce::String& text);
bool isFiniteNumberText (const juce::String& text);
} // namespace t617
