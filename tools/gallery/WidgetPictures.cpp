// The seven control widgets and the themed JUCE controls in their states
// (normal, hovered, disabled; on and off; a few values), at scale 1 and 2.
#include "Gallery.h"

#include "editor/theme/LookAndFeel.h"
#include "editor/widgets/Widgets.h"
#include "processor/T617Processor.h"
#include "tests/editor/EditorTestSupport.h"

namespace
{
using theme::Palette;

// One processor and look and feel for all pictures, deleted while JUCE shuts down
// (before its message manager goes).
struct Shared : juce::DeletedAtShutdown
{
    // Members are destroyed in reverse order, so the processor goes before the look and feel.
    theme::LookAndFeel lookAndFeel;
    T617Processor processor;
};

Shared& shared()
{
    // Created on the first call and kept for the whole run, so every widget picture shares one
    // parameter state. Values that one picture sets stay for the next, which is why each picture
    // sets the ones it shows.
    static Shared* instance = new Shared();
    return *instance;
}

juce::AudioProcessorValueTreeState& state() { return shared().processor.parameters; }
theme::LookAndFeel& editorLook() { return shared().lookAndFeel; }

// Assumes `id` names a parameter of the shared state; the plain value is converted to the 0 to 1
// range before it is sent.
void setPlain (const juce::String& id, float value)
{
    auto* p = state().getParameter (id);
    p->setValueNotifyingHost (p->convertTo0to1 (value));
}

// A panel card's background holding widgets at fixed places, painted through the
// editor's look and feel the way the editor would.
struct Board : juce::Component
{
    explicit Board (int width, int height)
    {
        theme::useEditorFont();
        // Child widgets without their own look and feel take this one from the board, as they
        // would from the editor.
        setLookAndFeel (&editorLook());
        setSize (width, height);
    }
    ~Board() override
    {
        // The look and feel is detached before the children go; the board owns every widget passed
        // to add and deletes them all here.
        setLookAndFeel (nullptr);
        deleteAllChildren();
    }

    template <typename Widget>
    Widget& add (Widget* widget, juce::Rectangle<int> bounds)
    {
        // The board takes the raw pointer and deletes it in its destructor; the returned reference
        // lets a caller go on setting it up.
        addAndMakeVisible (widget);
        widget->setBounds (bounds);
        return *widget;
    }

    void paint (juce::Graphics& g) override { g.fillAll (Palette::panel); }
};

juce::Image knobs (float scale)
{
    setPlain ("fltCutoff", 1000.0f);
    setPlain ("ampS", 0.0f);
    setPlain ("waLevel", 1.0f);
    setPlain ("fltEnv", -0.6f);
    setPlain ("mwCut", 0.5f);
    setPlain ("master", -6.0f);
    setPlain ("chMix", 0.4f);

    // The width is 7 * 64 + 8 + 140 = 596: seven knobs 64 apart from x = 8, then 140 for the small
    // knobs, which end at x = 546.
    Board board (7 * 64 + 8 + 140, 96);
    struct Entry
    {
        const char* id;
        const char* caption;
        juce::Colour accent;
    };
    const Entry entries[] {
        { "fltCutoff", "CUTOFF", Palette::vcf },  { "ampS", "SUSTAIN", Palette::envelopes },
        { "waLevel", "LEVEL", Palette::waveA },   { "fltEnv", "ENV", Palette::vcf },
        { "mwCut", "MW>CUT", Palette::voice },    { "master", "MASTER", Palette::accent },
        { "chMix", "MIX", Palette::fx },
    };
    int x = 8;
    for (const auto& e : entries)
    {
        board.add (new Knob (state(), e.id, e.caption, e.accent), { x, 8, 56, 72 });
        x += 64;
    }
    // Hovered (value shown) and disabled.
    auto* hovered = dynamic_cast<Knob*> (board.getChildComponent (0));
    // Children are indexed in add order, so child 0 is the CUTOFF knob that gets the pointer and
    // child 6 is the MIX knob disabled below.
    cantavel::test::MouseDriver (*hovered).enter ({ 20.0f, 20.0f });
    board.getChildComponent (6)->setEnabled (false);
    // Small knobs: the last has no room for a body.
    board.add (new Knob (state(), "chMix", "S", Palette::fx), { x, 8, 40, 56 });
    board.add (new Knob (state(), "chMix", "XS", Palette::fx), { x + 44, 8, 28, 40 });
    board.add (new Knob (state(), "chMix", "", Palette::fx), { x + 76, 8, 14, 14 });
    return cantavel::gallery::snapshot (board, scale);
}

juce::Image choices (float scale)
{
    setPlain ("voiceMode", 2.0f);
    setPlain ("wtMode", 0.0f);
    setPlain ("chMode", 1.0f);
    setPlain ("dlPing", 1.0f);
    setPlain ("dlSync", 0.0f);
    setPlain ("legato", 1.0f);
    setPlain ("l1Wave", 2.0f);

    Board board (440, 222);
    board.add (new SegmentedChoice (state(), "voiceMode", {}, Palette::voice), { 8, 8, 300, 24 });
    board.add (new SegmentedChoice (state(), "wtMode", {}, Palette::waveA), { 8, 40, 200, 22 });
    // The same voiceMode choice, squeezed to 120 wide and disabled.
    auto& narrow = board.add (new SegmentedChoice (state(), "voiceMode", {}, Palette::voice), { 216, 40, 120, 22 });
    narrow.setEnabled (false);
    board.add (new TileChoice (state(), "chMode", { "I", "II", "III" }, Palette::fx), { 8, 72, 180, 40 });
    board.add (new ToggleChip (state(), "dlPing", "PING-PONG", Palette::fx), { 8, 124, 100, 22 });
    board.add (new ToggleChip (state(), "dlSync", "SYNC", Palette::fx), { 116, 124, 70, 22 });
    board.add (new ToggleChip (state(), "legato", "LEGATO", Palette::voice), { 194, 124, 60, 18 });
    // fltType and subWave are not set here, so these boxes show whatever the shared state holds.
    board.add (new ChoiceBox (state(), "fltType"), { 200, 76, 120, 24 });
    board.add (new ChoiceBox (state(), "subWave"), { 264, 122, 120, 24 }).setEnabled (false);
    auto& tabs = board.add (new TabStrip ({ "AMP (VCA)", "FILTER", "MOD ENV", "EXTRA" },
                                          { Palette::envelopes, Palette::vcf, Palette::waveA }),
                            { 8, 160, 320, 22 });
    // Index 1 selects the FILTER tab.
    tabs.setSelected (1);
    // The vibrato's shapes at their panel size: too narrow for equal segments.
    board.add (new SegmentedChoice (state(), "l1Wave", { "Sin", "Tri", "Saw+", "Saw-", "Sqr", "S&H" }, Palette::vibrato),
               { 8, 192, 164, 20 });
    auto& button = board.add (new juce::TextButton ("Save"), { 340, 8, 80, 24 });
    auto& toggled = board.add (new juce::TextButton ("Bank"), { 340, 40, 80, 24 });
    // dontSendNotification sets the on state without calling any listener.
    toggled.setToggleState (true, juce::dontSendNotification);
    juce::ignoreUnused (button);
    board.add (new juce::TextButton (juce::String::fromUTF8 ("Vex \xc2\xb7 Init")), { 340, 72, 80, 24 });
    return cantavel::gallery::snapshot (board, scale);
}

juce::Image wheels (float scale)
{
    // Six wheels 40 apart from x = 8 give a width of 6 * 40 + 8 = 248, with the last wheel ending
    // at x = 240.
    Board board (6 * 40 + 8, 140);
    struct Entry
    {
        bool bipolar;
        float value, live;
    };
    // Each wheel reads its parameter when it paints, so the states differ by the
    // live MIDI position only.
    setPlain ("pitchWheel", 0.0f);
    setPlain ("modWheel", 0.0f);
    // The first three drive pitch (centre, 0.6, -1) and the last three drive mod (0, 0.5, 1), all
    // through the live value only.
    const Entry entries[] { { true, 0.0f, 0.0f }, { true, 0.0f, 0.6f }, { true, 0.0f, -1.0f },
                            { false, 0.0f, 0.0f }, { false, 0.0f, 0.5f }, { false, 0.0f, 1.0f } };
    int x = 8;
    for (const auto& e : entries)
    {
        // The init-capture copies `live`, so each wheel keeps its own position after the loop
        // moves on.
        auto* wheel = new WheelControl (state(), e.bipolar ? "pitchWheel" : "modWheel", e.bipolar,
                                        [live = e.live] { return live; }, e.bipolar ? "PITCH" : "MOD");
        board.add (wheel, { x, 8, 32, 124 });
        x += 40;
    }
    return cantavel::gallery::snapshot (board, scale);
}
} // namespace

// Each widget set is registered at scale 1 and at twice the size, the @2x file.
CANTAVEL_GALLERY ("widgets-knobs") { return knobs (1.0f); }
CANTAVEL_GALLERY ("widgets-knobs@2x") { return knobs (2.0f); }
CANTAVEL_GALLERY ("widgets-choices") { return choices (1.0f); }
CANTAVEL_GALLERY ("widgets-choices@2x") { return choices (2.0f); }
CANTAVEL_GALLERY ("widgets-wheels") { return wheels (1.0f); }
CANTAVEL_GALLERY ("widgets-wheels@2x") { return wheels (2.0f); }
