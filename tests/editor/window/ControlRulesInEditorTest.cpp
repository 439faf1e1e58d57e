// The enabling and visibility rules against the real editor: every control a rule
// names is a component of the window wherever it lives (the wave-mode selector
// sits inside the wavetable editor), each is left in the state its rule wants
// under every engine, and a control the rules switch off takes no input.
#include "editor/window/ControlRules.h"
#include "editor/window/EditorWindowRig.h"

#include <map>

using namespace cantavel::test;
using window::Control;

namespace
{
struct Situation
{
    int engine, hwProg, voiceMode, anWave, tab;
};

std::vector<Situation> situations()
{
    std::vector<Situation> all;
    for (int engine : { 0, 1, 2 })
        for (int hwProg : { 0, 5 })
            for (int tab : { 0, 1, 2 })
                all.push_back ({ engine, hwProg, tab == 1 ? 2 : 0, tab == 2 ? 1 : 0, tab });
    return all;
}

juce::String describe (const Situation& s)
{
    return "engine " + juce::String (s.engine) + ", hwProg " + juce::String (s.hwProg) + ", tab "
           + juce::String (s.tab);
}

class RulesInEditorTest : public EditorWindowTest
{
protected:
    void enter (const Situation& s)
    {
        setPlain ("engine", (float) s.engine);
        setPlain ("hwProg", (float) s.hwProg);
        setPlain ("voiceMode", (float) s.voiceMode);
        setPlain ("anWave", (float) s.anWave);
        dynamic_cast<TabStrip&> (component (Control::envelopeTabs)).setSelected (s.tab);
        dynamic_cast<TabStrip&> (component (Control::fxTabs)).setSelected (s.tab);
        editor->timerCallback();
    }

    int shownChorusTile() { return dynamic_cast<TileChoice&> (component (Control::chModeTiles)).selected; }

    // A component of the editor's own tree: on screen when the editor is.
    void expectInEditor (Control control, const juce::String& what)
    {
        auto* c = editor->componentFor (control);
        ASSERT_NE (c, nullptr) << "no component for control " << (int) control << ", " << what;
        EXPECT_TRUE (editor->isParentOf (c)) << "control " << (int) control << ", " << what;
    }
};

TEST_F (RulesInEditorTest, EveryRuleReachesItsControlAndLeavesItInTheWantedState)
{
    open();
    const auto raw = window::rawValuesOf (processor.parameters);

    for (const auto& s : situations())
    {
        enter (s);
        const auto what = describe (s);

        const auto inputs = window::readRuleInputs (raw, s.tab, shownChorusTile());
        for (const auto& [control, on] : window::wantedEnabledStates (inputs))
        {
            expectInEditor (control, what);
            if (auto* c = editor->componentFor (control))
            {
                EXPECT_EQ (c->isEnabled(), on) << "control " << (int) control << ", " << what;
                // JUCE keeps the alpha in eight bits.
                EXPECT_NEAR (c->getAlpha(), on ? 1.0f : window::dimmedAlpha, 0.01f) << "control " << (int) control
                                                                                     << ", " << what;
            }
        }

        const auto visibility = window::readVisibilityInputs (raw, s.tab, s.tab);
        for (auto step : { window::VisibilityStep::engineChanged, window::VisibilityStep::everyTick,
                           window::VisibilityStep::fxPage, window::VisibilityStep::envelopePage })
            for (const auto& [control, visible] : window::visibleStates (step, visibility))
            {
                expectInEditor (control, what);
                if (auto* c = editor->componentFor (control))
                {
                    EXPECT_EQ (c->isVisible(), visible) << "control " << (int) control << ", " << what;
                }
            }
    }
}

// Every parameter's value and gestures, to see that an input went nowhere.
class ParameterWatch
{
public:
    explicit ParameterWatch (juce::AudioProcessor& processor)
    {
        for (auto* p : processor.getParameters())
        {
            parameters.push_back (p);
            counters.push_back (std::make_unique<GestureCounter> (*p));
        }
        mark();
    }

    void mark()
    {
        values.clear();
        for (auto* p : parameters)
            values.push_back (p->getValue());
        for (auto& c : counters)
            c->begins = c->ends = c->changes = 0;
    }

    // The IDs of the parameters that moved or saw a gesture since the mark.
    juce::StringArray touched() const
    {
        juce::StringArray ids;
        for (size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i]->getValue() != values[i] || counters[i]->begins > 0 || counters[i]->changes > 0)
                if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]))
                    ids.add (ranged->getParameterID());
        return ids;
    }

private:
    std::vector<juce::AudioProcessorParameter*> parameters;
    std::vector<std::unique_ptr<GestureCounter>> counters;
    std::vector<float> values;
};

// What the pointer does to a switched-off control: it goes to whatever is under
// the pointer there (a knob's inner slider, the selector itself).
void pokeAtCentre (juce::Component& control)
{
    const auto centre = control.getLocalBounds().getCentre();
    auto* target = control.getComponentAt (centre);
    if (target == nullptr)
        return;
    const auto p = target->getLocalPoint (&control, centre).toFloat();
    MouseDriver mouse (*target);
    mouse.move (p);
    mouse.down (p);
    mouse.drag (p.translated (20.0f, -15.0f));
    mouse.up (p.translated (20.0f, -15.0f));
    mouse.doubleClick (p);
    mouse.wheel (p, 1.0f);
}

TEST_F (RulesInEditorTest, AControlTheRulesSwitchOffTakesNoInput)
{
    open();
    const auto raw = window::rawValuesOf (processor.parameters);
    ParameterWatch watch (processor);
    int poked = 0;

    for (const auto& s : situations())
    {
        enter (s);
        const auto inputs = window::readRuleInputs (raw, s.tab, shownChorusTile());
        for (const auto& [control, on] : window::wantedEnabledStates (inputs))
        {
            auto* c = editor->componentFor (control);
            if (on || c == nullptr || ! c->isVisible())
                continue;

            watch.mark();
            pokeAtCentre (*c);
            ++poked;
            EXPECT_TRUE (watch.touched().isEmpty())
                << "control " << (int) control << " (" << describe (s) << ") changed "
                << watch.touched().joinIntoString (", ");
        }
    }
    EXPECT_GT (poked, 100);
}

// Under "T617" the wave-mode selector is dimmed and a click leaves "Wave Mode" and
// the host's gestures alone; back under "Hybrid" it works again.
TEST_F (RulesInEditorTest, TheWaveModeSelectorFollowsTheEngine)
{
    open();
    auto& selector = component (Control::wtModeChoice);
    auto* waveMode = processor.parameters.getParameter ("wtMode");
    ASSERT_NE (waveMode, nullptr);
    GestureCounter gestures (*waveMode);

    struct Step { int engine; bool takesClicks; };
    for (const auto& step : { Step { 2, false }, Step { 0, true } })
    {
        setPlain ("engine", (float) step.engine);
        setPlain ("wtMode", 0.0f);
        editor->timerCallback();
        EXPECT_EQ (selector.isEnabled(), step.takesClicks) << step.engine;
        EXPECT_NEAR (selector.getAlpha(), step.takesClicks ? 1.0f : window::dimmedAlpha, 0.01f) << step.engine;

        gestures.begins = 0;
        MouseDriver mouse (selector);
        mouse.click ({ selector.getWidth() - 4.0f, selector.getHeight() * 0.5f }); // "Vex"
        EXPECT_EQ (juce::roundToInt (processor.parameters.getRawParameterValue ("wtMode")->load()), step.takesClicks ? 3 : 0)
            << step.engine;
        EXPECT_EQ (gestures.begins, step.takesClicks ? 1 : 0) << step.engine;
    }
}
} // namespace
