/*
 * Opens the editor through the EditorWindowTest fixture and checks how its controls follow the
 * shared control map: knob order, parameter-to-control binding, the preset box, preset stepping
 * and the preset file dialogs. Each test starts from open(), acts on the processor or a component,
 * and calls timerCallback by hand wherever the editor picks a change up on its tick rather than at
 * once.
 */
#include "processor/ProcessorTestAccess.h"
#include "editor/window/ControlMap.h"
#include "editor/window/EditorWindowRig.h"
#include "editor/window/PresetPaths.h"

using namespace cantavel::test;
using window::Control;

namespace
{
TEST_F (EditorWindowTest, KnobsComeInTheMapsOrder)
{
    auto& e = open();
    const auto order = window::knobsInCreationOrder();
    // Both lists must hold 77 entries before the index-by-index comparison, so a reordering
    // reports the first index that differs.
    ASSERT_EQ (e.getKnobs().size(), 77);
    ASSERT_EQ (order.size(), 77u);
    for (int i = 0; i < 77; ++i)
        EXPECT_EQ (e.getKnobs()[i], e.componentFor (order[(size_t) i])) << i;
}

// Every parameter reaches a control: moving the parameter moves each control the
// map binds to it (knobs and the tune bar through their sliders, the others
// through a repaint of what they show).
TEST_F (EditorWindowTest, EveryParameterDrivesTheControlsTheMapBindsToIt)
{
    auto& e = open();
    int parameters = 0;
    for (auto* p : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p);
        ASSERT_NE (ranged, nullptr);
        const auto id = ranged->getParameterID();
        const auto bound = window::controlsBoundTo (id);
        ASSERT_FALSE (bound.empty()) << id;
        ++parameters;

        // The target lies on the far side of 0.5 from the current value, so every parameter moves
        // by at least 0.4: 0.3 goes to 0.9, 0.5 goes to 0.1.
        const auto target = ranged->getValue() < 0.5f ? 0.9f : 0.1f;
        std::vector<std::unique_ptr<RepaintCounter>> counters;
        for (auto control : bound)
        {
            auto& c = component (control);
            // Counters are attached before the change and only to controls that show the value by
            // repainting; knobs and sliders are checked through their values below.
            if (dynamic_cast<Knob*> (&c) == nullptr && dynamic_cast<juce::Slider*> (&c) == nullptr)
                counters.push_back (std::make_unique<RepaintCounter> (c));
        }
        ranged->setValueNotifyingHost (target);
        e.timerCallback(); // the wheels follow on the tick
        // Sliders hold plain values, so the normalized value is converted back through the
        // parameter's range before comparing.
        const auto plain = ranged->convertFrom0to1 (ranged->getValue());

        for (auto control : bound)
        {
            auto& c = component (control);
            const auto* knob = dynamic_cast<Knob*> (&c);
            const auto* slider = knob != nullptr ? &knob->slider : dynamic_cast<juce::Slider*> (&c);
            if (slider != nullptr)
            {
                // The tolerance grows with the value: 1e-3 for a plain 0, about 20 for a plain
                // 20000.
                EXPECT_NEAR (slider->getValue(), plain, 1e-3 * (1.0 + std::abs (plain))) << id;
            }
        }
        for (const auto& counter : counters)
            EXPECT_GT (counter->count(), 0) << id;
    }
    EXPECT_EQ (parameters, 104);
}

TEST_F (EditorWindowTest, PresetBoxListsTheBankAndItsSelectionsAreNeverSwallowed)
{
    auto& e = open();
    auto& box = e.getPresetBox();
    // Item IDs are program index plus one, so the selected ID 1 is program 0, "Init", and ID 5
    // below is program 4.
    EXPECT_EQ (box.getNumItems(), 289);
    EXPECT_EQ (box.getItemText (0), "Init");
    EXPECT_EQ (box.getSelectedId(), 1);

    // A host restore makes the processor skip the host's repeated selection; the
    // user's choice must still load.
    T617ProcessorTestAccess::setStateRestored (processor, true);
    box.setSelectedId (5, juce::sendNotificationSync);
    EXPECT_EQ (processor.currentProgram, 4);
    // The tick after a user selection must not put back the processor's earlier program.
    e.timerCallback();
    EXPECT_EQ (box.getSelectedId(), 5);

    // A new bank shows within one tick.
    processor.newUserBank ("Mine", false);
    processor.addCurrentPreset ("Warm", "Pads");
    e.timerCallback();
    EXPECT_EQ (box.getNumItems(), processor.getNumPrograms());
    EXPECT_EQ (box.getText(), "Warm");
}

TEST_F (EditorWindowTest, PresetStepsWrapAround)
{
    auto& e = open();
    auto& prev = dynamic_cast<juce::Button&> (component (Control::prevPresetButton));
    auto& next = dynamic_cast<juce::Button&> (component (Control::nextPresetButton));
    const auto last = processor.getNumPrograms() - 1;

    struct Step { juce::Button* button; int expected; };
    // Starting at program 0, "<" wraps to the last program, ">" wraps back to 0, then steps to 1,
    // and "<" returns to 0.
    for (const auto& s : { Step { &prev, last }, Step { &next, 0 }, Step { &next, 1 }, Step { &prev, 0 } })
    {
        s.button->onClick();
        EXPECT_EQ (processor.currentProgram, s.expected);
        EXPECT_EQ (e.getPresetBox().getSelectedId(), s.expected + 1);
    }
}

// The choosers' completions, run as the dialogs would: a save shows the file's
// name, a load shows the loaded preset, a failing write says so and keeps the name.
TEST_F (EditorWindowTest, SaveAndLoadShowTheNameOnlyWhenTheFileWasWritten)
{
    juce::TemporaryFile holder;
    const auto folder = holder.getFile();
    ASSERT_TRUE (folder.createDirectory());

    auto& e = open();
    auto& dialogs = e.presetFileDialogs();

    // The chosen name's extension is replaced: "My Lead.txt" is written as "My Lead.cantavel".
    dialogs.saveChosen (folder.getChildFile ("My Lead.txt"));
    EXPECT_TRUE (folder.getChildFile ("My Lead.cantavel").existsAsFile());
    EXPECT_EQ (e.getPresetBox().getText(), "My Lead");

    // Selecting another program first means the load, not a stale box, puts "My Lead" back.
    e.getPresetBox().setSelectedId (3, juce::sendNotificationSync);
    e.timerCallback();
    dialogs.loadChosen (folder.getChildFile ("My Lead.cantavel"));
    EXPECT_EQ (e.getPresetBox().getText(), "My Lead");

    const auto shownBefore = e.getPresetBox().getText();
    const auto blocker = folder.getChildFile ("not a folder");
    // A plain file at this path makes any child path under it unwritable, so the save fails.
    ASSERT_TRUE (blocker.replaceWithText ("x"));
    dialogs.saveChosen (blocker.getChildFile ("Broken.cantavel"));
    EXPECT_EQ (e.getPresetBox().getText(), shownBefore);
    EXPECT_NE (processor.presetName, "Broken");
    bool alertShown = false;
    // The failure alert is looked for among the editor's own children, not as a separate window.
    for (auto* child : e.getChildren())
        alertShown = alertShown || dynamic_cast<juce::AlertWindow*> (child) != nullptr;
    EXPECT_TRUE (alertShown) << "a failed save must say so, inside the editor";

    folder.deleteRecursively();
}
} // namespace
