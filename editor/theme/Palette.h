// The editor's 18 named colours. Every painting routine of the editor takes its
// colours from here; the section accents tie each panel card to its controls.
// juce::Colour is not constexpr in JUCE 7.0.5, hence inline constants.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace theme
{
struct Palette
{
    static inline const juce::Colour background { 0xff2c3138 };
    static inline const juce::Colour panel { 0xff353b43 };
    static inline const juce::Colour outline { 0xff4a515b };
    static inline const juce::Colour inset { 0xff121416 };
    static inline const juce::Colour grid { 0xff2d2a22 };
    static inline const juce::Colour accent { 0xffffb347 };
    static inline const juce::Colour text { 0xffece6d8 };
    static inline const juce::Colour textDim { 0xff9aa1a9 };
    static inline const juce::Colour face { 0xff1d2126 };
    static inline const juce::Colour waveA { 0xffffb347 };
    static inline const juce::Colour waveB { 0xfff0876a };
    static inline const juce::Colour analog { 0xffe35d4f };
    static inline const juce::Colour vcf { 0xff5fb4d9 };
    static inline const juce::Colour envelopes { 0xff93cf73 };
    static inline const juce::Colour vibrato { 0xffc39bea };
    static inline const juce::Colour modLfo { 0xffe7a0c9 };
    static inline const juce::Colour voice { 0xff9cc9b3 };
    static inline const juce::Colour fx { 0xffd8c679 };
};
} // namespace theme
