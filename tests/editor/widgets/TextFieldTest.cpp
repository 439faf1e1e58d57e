// The text field holds a JUCE text editor only while it and its parents show,
// and keeps what was typed, its font and colours across.
#include "editor/widgets/TextField.h"

#include <gtest/gtest.h>

// The field starts inside a hidden overlay, so the font, colour and text set here must be held by
// the field until an editor can exist.
TEST (TextField, AnEditorOnlyWhileVisibleUpToTheTop)
{
    juce::Component overlay;
    TextField field;
    overlay.addChildComponent (field);
    field.setVisible (true);
    field.setBounds (10, 10, 200, 24);
    field.setFont (juce::Font (14.0f));
    field.setColour (juce::TextEditor::backgroundColourId, juce::Colours::red);
    field.setText ("Pad", false);
    EXPECT_EQ (field.getEditor(), nullptr) << "the overlay is hidden";
    EXPECT_EQ (field.getText(), "Pad");

    // Showing the overlay creates the editor, which receives the held text, colour and font and
    // fills the field's bounds.
    overlay.setVisible (true);
    ASSERT_NE (field.getEditor(), nullptr);
    EXPECT_EQ (field.getEditor()->getText(), "Pad");
    EXPECT_EQ (field.getEditor()->findColour (juce::TextEditor::backgroundColourId), juce::Colours::red);
    EXPECT_FLOAT_EQ (field.getEditor()->getFont().getHeight(), 14.0f);
    EXPECT_EQ (field.getEditor()->getBounds(), field.getLocalBounds());

    // Text typed into the editor must still be readable from the field after the editor is
    // removed.
    field.getEditor()->setText ("Warm Pad"); // as typed
    overlay.setVisible (false);
    EXPECT_EQ (field.getEditor(), nullptr);
    EXPECT_EQ (field.getText(), "Warm Pad");

    // A colour set while no editor exists must reach the next one created.
    field.setColour (juce::TextEditor::textColourId, juce::Colours::blue);
    overlay.setVisible (true);
    ASSERT_NE (field.getEditor(), nullptr);
    EXPECT_EQ (field.getEditor()->getText(), "Warm Pad");
    EXPECT_EQ (field.getEditor()->findColour (juce::TextEditor::textColourId), juce::Colours::blue);

    field.setVisible (false);
    EXPECT_EQ (field.getEditor(), nullptr) << "the field itself hidden";

    // Moved under a hidden parent.
    field.setVisible (true);
    ASSERT_NE (field.getEditor(), nullptr);
    juce::Component hidden;
    // Moving the field into a hidden parent removes the editor, even though the field's own
    // visibility stays on.
    hidden.addChildComponent (field);
    EXPECT_EQ (field.getEditor(), nullptr);
    EXPECT_EQ (field.getText(), "Warm Pad");
}
