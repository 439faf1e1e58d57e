// The bank browser inside the editor window: its question box is the panel's
// own and dies with the editor, the timer keeps it up to date with a bank that
// changes elsewhere, and its changes reach the preset box at once.
#include "editor/window/EditorWindowRig.h"

using bank::BankButton;
using window::Control;

namespace cantavel::test
{
namespace
{
bool presetBoxHolds (juce::ComboBox& box, const juce::String& name)
{
    for (int i = 0; i < box.getNumItems(); ++i)
        if (box.getItemText (i) == name)
            return true;
    return false;
}
} // namespace

TEST_F (EditorWindowTest, TheDeleteQuestionIsOwnedAndAnswerableOnlyWhileTheEditorLives)
{
    for (const bool closeFirst : { true, false })
    {
        processor.newUserBank ("Mine", false);
        processor.addCurrentPreset ("A", "Bass");
        processor.addCurrentPreset ("B", "Lead");

        auto& e = open();
        dynamic_cast<juce::Button&> (component (Control::bankButton)).onClick();
        auto& panel = e.getBankPanel();
        ASSERT_TRUE (panel.isVisible());
        panel.getList().selectRow (1);
        panel.getButton (BankButton::deleteEntry).onClick();

        auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
        ASSERT_NE (box, nullptr);
        EXPECT_TRUE (panel.isParentOf (box));
        const juce::Component::SafePointer<juce::Component> shown (box);

        if (closeFirst)
        {
            editor.reset();
            EXPECT_EQ (shown, nullptr) << "gone with the editor";
            pumpMessages(); // the modal manager still calls back, later
            EXPECT_EQ (processor.userBank.size(), 2u);
        }
        else
        {
            box->exitModalState (1);
            pumpMessages();
            EXPECT_EQ (shown, nullptr) << "released once answered";
            ASSERT_EQ (processor.userBank.size(), 1u);
            EXPECT_EQ (processor.userBank[0].name, "A");
            editor.reset();
        }
    }
}

TEST_F (EditorWindowTest, TheBankPanelFollowsTheBankAndFeedsThePresetBox)
{
    auto& e = open();
    dynamic_cast<juce::Button&> (component (Control::bankButton)).onClick();
    auto& panel = e.getBankPanel();
    EXPECT_EQ (panel.getBankLabel().getText(), "Bank: Factory  (read-only)");

    processor.newUserBank ("Other", false);
    processor.addCurrentPreset ("X", "Pad");
    e.timerCallback();
    EXPECT_EQ (panel.getBankLabel().getText(), "Bank: Other");
    EXPECT_EQ (panel.getNumRows(), 1);

    panel.getNameEditor().setText ("Y");
    panel.getButton (BankButton::addCurrentSound).onClick();
    EXPECT_TRUE (presetBoxHolds (e.getPresetBox(), "Y"));
}
} // namespace cantavel::test
