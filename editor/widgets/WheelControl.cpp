/*
 * Implements a wheel that reads its parameter straight from the RangedAudioParameter and writes it
 * with setValueNotifyingHost between begin and end gesture calls of its own. It adds the live MIDI
 * position from a callback whenever it shows or paints a value. The value rules for dragging,
 * merging and indicator position live in the widgets geometry functions, so this file keeps the
 * gesture bookkeeping and the drawing. gestureOpen records that a begin was sent without its end;
 * mouseUp, the destructor and the double-click join all depend on it.
 */
#include "editor/widgets/WheelControl.h"

#include "editor/theme/Palette.h"
#include "editor/widgets/WidgetGeometry.h"

#include <cmath>

namespace
{
const juce::Colour slotColour { 0xff111316 };
const juce::Colour wheelColour { 0xff2b2f35 };
} // namespace

WheelControl::WheelControl (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                            bool isBipolar, std::function<float()> live, const juce::String& caption)
    : parameter (state.getParameter (parameterID)), bipolar (isBipolar), liveValue (std::move (live)), label (caption)
{
}

WheelControl::~WheelControl()
{
    // Closed mid-drag: finish as mouse-up would, so the host's gesture closes and
    // the pitch wheel does not stay bent.
    if (gestureOpen)
        releaseWheel();
}

float WheelControl::plainValue() const
{
    // Returns plain units via convertFrom0to1, or 0 when the ID named no parameter.
    return parameter != nullptr ? parameter->convertFrom0to1 (parameter->getValue()) : 0.0f;
}

float WheelControl::liveOrZero() const { return liveValue ? liveValue() : 0.0f; }

float WheelControl::displayValue() const { return widgets::wheelDisplayValue (plainValue(), liveOrZero(), bipolar); }

void WheelControl::refresh()
{
    const auto shown = displayValue();
    // The tolerance stops the 30 Hz timer from repainting a wheel that has not moved.
    // lastShownValue starts at -9, so the first call always passes.
    if (std::abs (shown - lastShownValue) <= 0.0001f)
        return;
    lastShownValue = shown;
    repaint();
}

void WheelControl::write (float plain)
{
    if (parameter != nullptr)
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plain));
}

void WheelControl::mouseDown (const juce::MouseEvent&)
{
    if (parameter == nullptr)
        return;
    // The drag is measured from the value at the press, so the wheel moves relative to it instead
    // of jumping to the pointer.
    dragStartValue = plainValue();
    parameter->beginChangeGesture();
    gestureOpen = true;
}

void WheelControl::mouseDrag (const juce::MouseEvent& e)
{
    if (! gestureOpen)
        return;
    // dy is the total offset since mouse-down, not a step. For example, height 116 gives 100 units
    // of travel, and a bipolar drag 25 units up from 0 gives 0 + 25 / 100 × 2 = 0.5.
    write (widgets::wheelDragValue (dragStartValue, juce::roundToInt (e.position.y - e.mouseDownPosition.y),
                                    getHeight(), bipolar));
    repaint();
}

void WheelControl::releaseWheel()
{
    if (bipolar)
        write (0.0f);
    // No null check is needed: gestureOpen is set only after mouseDown found a parameter.
    parameter->endChangeGesture();
    gestureOpen = false;
}

void WheelControl::mouseUp (const juce::MouseEvent&)
{
    if (! gestureOpen)
        return;
    releaseWheel();
    repaint();
}

void WheelControl::mouseDoubleClick (const juce::MouseEvent&)
{
    if (parameter == nullptr)
        return;
    const auto defaultValue = parameter->convertFrom0to1 (parameter->getDefaultValue());
    // JUCE sends the double-click while the second press's gesture is open: join
    // it rather than nest a second one, which hosts may not expect.
    if (gestureOpen)
    {
        // Resetting the drag start means a drag that continues in this press moves from the
        // default, not from the value before the double-click.
        dragStartValue = defaultValue;
        write (defaultValue);
        return;
    }
    // A double-click with no press open gets its own one-write gesture.
    parameter->beginChangeGesture();
    write (defaultValue);
    parameter->endChangeGesture();
}

void WheelControl::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth(), height = (float) getHeight();
    // The caption strip at the bottom is at most 12 units tall.
    const auto c = juce::jmin (height, 12.0f);
    g.setColour (theme::Palette::textDim);
    g.setFont (juce::Font (9.5f, juce::Font::bold));
    g.drawText (label, juce::Rectangle<float> (0.0f, height - c, width, c), juce::Justification::centred, true);

    const juce::Rectangle<float> slot (2.0f, 1.0f, juce::jmax (width - 4.0f, 0.0f), juce::jmax (height - c - 2.0f, 0.0f));
    g.setColour (slotColour);
    g.fillRoundedRectangle (slot, 4.0f);

    const juce::Rectangle<float> wheel (slot.getX() + 4.0f, slot.getY() + 3.0f, juce::jmax (slot.getWidth() - 8.0f, 0.0f),
                                        juce::jmax (slot.getHeight() - 6.0f, 0.0f));
    const auto wx = wheel.getX(), wy = wheel.getY(), ww = wheel.getWidth(), wh = wheel.getHeight();
    const auto p = widgets::wheelPosition (plainValue(), liveOrZero(), bipolar);

    g.setColour (wheelColour);
    g.fillRoundedRectangle (wheel, 3.0f);
    // The cylinder's shading: dark at both ends, a faint light across the middle.
    juce::ColourGradient shade (juce::Colours::black.withAlpha (0.6f), 0.0f, wy, juce::Colours::black.withAlpha (0.6f),
                                0.0f, wy + wh, false);
    shade.addColour (0.5, juce::Colours::white.withAlpha (0.06f));
    g.setGradientFill (shade);
    g.fillRoundedRectangle (wheel, 3.0f);

    // Ridges scroll by 40 units over the whole travel.
    g.setColour (juce::Colours::black.withAlpha (0.55f));
    // Ridges are 6 units apart, shifted by (1 - p) × 40 modulo 6. For example, p = 0.5 gives 20
    // mod 6 = 2, so the first ridge sits at wy + 2.
    for (auto r = std::fmod ((1.0f - p) * 40.0f, 6.0f); r < wh; r += 6.0f)
        g.drawHorizontalLine (juce::roundToInt (wy + r), wx + 2.0f, wx + ww - 2.0f);

    g.setColour (theme::Palette::accent);
    // The 4-unit indicator is centred on wy + (1 - p) × wh, which puts p = 1 at the top and p = 0
    // at the bottom.
    g.fillRoundedRectangle (wx + 1.0f, wy + (1.0f - p) * wh - 2.0f, juce::jmax (ww - 2.0f, 0.0f), 4.0f, 2.0f);

    if (bipolar)
    {
        // Centre marks on both sides of the slot at mid-height show the pitch wheel's zero.
        const auto y = juce::roundToInt (wy + wh * 0.5f);
        g.setColour (theme::Palette::textDim.withAlpha (0.5f));
        g.drawHorizontalLine (y, slot.getX(), slot.getX() + 3.0f);
        g.drawHorizontalLine (y, slot.getRight() - 3.0f, slot.getRight());
    }
}
