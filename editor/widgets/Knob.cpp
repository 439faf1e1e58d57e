/*
 * Builds the knob around a KnobSlider wired to the parameter. The knob listens to the slider for
 * value changes and drag start and end, and as a mouse listener for hover. The hover and drag
 * flags decide whether the caption shows the label or the value text. The destructor unhooks both
 * listeners before it drops the attachment.
 */
#include "editor/widgets/Knob.h"

#include "editor/theme/Palette.h"
#include "editor/widgets/WidgetGeometry.h"

void KnobSlider::mouseDoubleClick (const juce::MouseEvent& e)
{
    const auto resetValue = getDoubleClickReturnValue();
    // The reset runs only while a drag is open, the return value is on, the slider is enabled and
    // the default lies within range; otherwise JUCE's own double-click handling runs. The
    // synchronous setValue reaches the attachment inside the gesture that is already open.
    if (openDrags > 0 && isDoubleClickReturnEnabled() && isEnabled() && getMinimum() <= resetValue
        && resetValue <= getMaximum())
        setValue (resetValue, juce::sendNotificationSync);
    else
        juce::Slider::mouseDoubleClick (e);
}

Knob::Knob (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID, const juce::String& caption,
            juce::Colour accent)
    : parameter (state.getParameter (parameterID)), label (caption)
{
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    slider.setColour (juce::Slider::rotarySliderFillColourId, accent);
    slider.setRotaryParameters (widgets::knobStartAngle, widgets::knobEndAngle, true);
    slider.setMouseDragSensitivity (widgets::knobDragPixels);
    slider.setVelocityBasedMode (false);

    slider.addListener (this);
    // As a mouse listener the knob also hears enter and exit over the slider itself, not only over
    // its own area.
    slider.addMouseListener (this, false);
    addAndMakeVisible (slider);

    if (parameter != nullptr)
    {
        attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, parameterID, slider);
        // The default is kept normalised, so it is mapped back into the slider's range for the
        // double-click reset.
        slider.setDoubleClickReturnValue (true, parameter->convertFrom0to1 (parameter->getDefaultValue()));
        slider.setTooltip (parameter->getName (64));
    }
    slider.setPopupMenuEnabled (false);
}

Knob::~Knob()
{
    slider.removeMouseListener (this);
    slider.removeListener (this);
    // Closed mid-drag: the slider would end its drag only after the attachment is
    // gone, leaving the host's gesture open. End it the way mouse-up would.
    if (dragging && parameter != nullptr)
        parameter->endChangeGesture();
    attachment.reset();
}

juce::String Knob::captionText() const
{
    // The parameter is dereferenced only when isShowingValue is true, and that requires a
    // parameter.
    return isShowingValue() ? parameter->getCurrentValueAsText() : label;
}

void Knob::mouseEnter (const juce::MouseEvent&)
{
    hovering = true;
    repaint();
}

void Knob::mouseExit (const juce::MouseEvent&)
{
    hovering = false;
    repaint();
}

void Knob::paint (juce::Graphics& g)
{
    const auto c = widgets::knobCaptionHeight (getHeight());
    const auto showValue = isShowingValue();
    g.setFont (juce::Font (11.5f, showValue ? juce::Font::bold : juce::Font::plain));
    g.setColour (showValue ? slider.findColour (juce::Slider::rotarySliderFillColourId) : theme::Palette::textDim);
    g.drawFittedText (captionText(), 0, getHeight() - c, getWidth(), c, juce::Justification::centred, 1, 0.8f);
}

void Knob::resized() { slider.setBounds (widgets::knobSliderBounds (getLocalBounds())); }

void Knob::sliderValueChanged (juce::Slider*) { repaint(); }

void Knob::sliderDragStarted (juce::Slider*) { dragging = true; }

void Knob::sliderDragEnded (juce::Slider*)
{
    dragging = false;
    repaint();
}
