// The editor's look and feel: JUCE's dark V4 scheme with the palette's colours
// for combo boxes, popup menus, text buttons and tooltips, and its own drawing of
// rotary knobs, combo boxes and text-button backgrounds. The editor owns one and
// installs it on itself; everything it does not override is LookAndFeel_V4's.
//
// Fonts: JUCE resolves every font through the process's *default* look and feel,
// not the component's, and on Linux picks the first of several installed faces.
// useEditorFont() pins DejaVu Sans on the default look and feel so text measures
// and draws the same on every machine; the editor, the tests and the gallery call
// it before they draw.
#pragma once

#include "editor/theme/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace theme
{
// The face the editor draws all its text in (Debian's fonts-dejavu-core).
inline const char* const editorFontName = "DejaVu Sans";

// Makes editorFontName the default sans-serif face of the process's default look
// and feel. Cheap and idempotent; message thread only.
void useEditorFont();

// Colours the theme uses outside the palette.
struct ThemeLiterals
{
    static inline const juce::Colour menuBackground { 0xff1c1f24 };  // popup menus and tooltips
    static inline const juce::Colour knobTrack { 0xff1a1d21 };
    static inline const juce::Colour knobBodyTop { 0xff454b54 };
    static inline const juce::Colour knobBodyOutline { 0x80000000 };
};

// Where drawRotarySlider puts the knob's ring and body. Angles in radians, 0 at
// twelve o'clock, clockwise. The value arc runs from the origin (the ring's start,
// or the zero point of a range around zero) to the value; a radius that is not
// positive means the part is not drawn.
struct RotaryGeometry
{
    juce::Point<float> centre;
    float ringRadius = 0.0f;
    float bodyRadius = 0.0f;
    float valueAngle = 0.0f;
    float arcFrom = 0.0f, arcTo = 0.0f;
};

// zeroPosition: the slider's proportion for the value 0 when its range runs from
// below zero to above it, else a negative number.
RotaryGeometry rotaryGeometry (juce::Rectangle<float> area, float position, float startAngle, float endAngle,
                               float zeroPosition);

// An area inset by half a unit on every side, extents not below 0: where 1-unit
// outlines sit on whole pixels.
juce::Rectangle<float> insetHalfPixel (juce::Rectangle<int> area);

// A text button's background: the base colour brightened under the mouse and
// again while pressed (JUCE reports a pressed button as highlighted too).
juce::Colour buttonFillColour (juce::Colour base, bool highlighted, bool pressed);

class LookAndFeel : public juce::LookAndFeel_V4
{
public:
    LookAndFeel();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool highlighted, bool pressed) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    juce::Font getPopupMenuFont() override;
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position,
                           float startAngle, float endAngle, juce::Slider&) override;
};
} // namespace theme
