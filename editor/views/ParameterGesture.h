// How the section views read and write their parameters: null-safe reads, writes
// that clamp and drop non-finite values, and a set of open change gestures.
//
// A view begins its gestures at mouse-down and must end exactly those at
// mouse-up, even if what it shows changed in between, and even if it is
// destroyed mid-drag (the host would otherwise keep the gesture open), so the
// set remembers the parameters it began and its destructor ends them.
// Message thread only.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <initializer_list>

namespace views
{
// The parameter's normalised value; 0 for a missing parameter.
float readNormalised (const juce::RangedAudioParameter* parameter);
// The parameter's plain value (a choice's index as a float); 0 when missing.
float readPlain (const juce::RangedAudioParameter* parameter);

// Writes value clamped to 0..1 through setValueNotifyingHost. A missing
// parameter or a non-finite value writes nothing.
void writeNormalised (juce::RangedAudioParameter* parameter, float value);
// The same for a plain value, converted through the parameter's range.
void writePlain (juce::RangedAudioParameter* parameter, float plainValue);

class GestureSet
{
public:
    static constexpr int maxParameters = 2;

    GestureSet() = default;
    GestureSet (const GestureSet&) = delete;
    GestureSet& operator= (const GestureSet&) = delete;
    ~GestureSet() { end(); }

    // Ends any open gestures, then begins one on each parameter given, in order;
    // missing parameters are skipped. At most maxParameters are taken.
    void begin (std::initializer_list<juce::RangedAudioParameter*> list);
    // Ends the open gestures in the order they began.
    void end();

    bool isOpen() const noexcept { return count > 0; }
    bool holds (const juce::RangedAudioParameter* parameter) const noexcept;

private:
    std::array<juce::RangedAudioParameter*, maxParameters> open {};
    int count = 0;
};
} // namespace views
