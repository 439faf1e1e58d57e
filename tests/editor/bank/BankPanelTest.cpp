// The bank browser on a real processor: every button's operation, the choosers'
// completions with files of the test's own, the questions answered (or answered
// late) through fake prompts, the list following a bank that changes under it,
// and its painting.
#include "editor/EditorTestSupport.h"
#include "editor/bank/BankPanel.h"
#include "editor/theme/LookAndFeel.h"
#include "editor/theme/Palette.h"
#include "editor/window/FakePrompts.h"
#include "processor/T617Processor.h"

#include <gtest/gtest.h>

#include <vector>

using bank::BankButton;
using namespace cantavel::test;

namespace
{
struct Entry
{
    const char* name;
    const char* category;
};

class BankPanelTest : public ::testing::Test
{
protected:
    BankPanelTest()
    {
        theme::useEditorFont();
        makePanel();
    }

    // A new panel on the processor, with prompts that have asked nothing yet.
    void makePanel()
    {
        panel.reset();
        auto fake = std::make_unique<FakePrompts>();
        asked = fake->state;
        panel = std::make_unique<BankPanel> (processor, std::move (fake), [this] { return temp.folder; });
        panel->setSize (1240, 880);
        panel->onBankChanged = [this] { ++changes; };
    }

    void setPlain (const char* id, float value)
    {
        auto* p = processor.parameters.getParameter (id);
        p->setValueNotifyingHost (p->convertTo0to1 (value));
    }
    float plain (const char* id) { return processor.parameters.getRawParameterValue (id)->load(); }

    // A user bank "Mine" whose entries differ in their cutoff (100 Hz apart from
    // 1000); the panel shown on it with nothing counted yet.
    void makeUserBank (const std::vector<Entry>& entries)
    {
        processor.newUserBank ("Mine", false);
        float cutoff = 900.0f;
        for (const auto& e : entries)
        {
            setPlain ("fltCutoff", cutoff += 100.0f);
            processor.addCurrentPreset (e.name, e.category);
        }
        panel->refreshBankPanel();
        changes = 0;
    }

    // A preset file written by another processor, with this cutoff.
    juce::File presetFile (const juce::String& name, float cutoff)
    {
        T617Processor source;
        auto* p = source.parameters.getParameter ("fltCutoff");
        p->setValueNotifyingHost (p->convertTo0to1 (cutoff));
        const auto file = temp.folder.getChildFile (name + ".cantavel");
        EXPECT_TRUE (source.savePresetFile (file));
        return file;
    }

    // A bank file "Saved.fbank" of one entry "S", written by another processor.
    juce::File savedBankFile()
    {
        T617Processor source;
        source.newUserBank ("Any", false);
        source.addCurrentPreset ("S", "Pad");
        const auto file = temp.folder.getChildFile ("Saved.fbank");
        EXPECT_TRUE (source.saveBankFile (file));
        return file;
    }

    void click (BankButton b)
    {
        auto& button = panel->getButton (b);
        ASSERT_TRUE (button.isEnabled()) << button.getButtonText();
        button.onClick();
    }

    void select (int row) { panel->getList().selectRow (row); }
    int selectedRow() { return panel->getList().getSelectedRow(); }

    juce::StringArray names()
    {
        juce::StringArray all;
        for (const auto& e : processor.userBank)
            all.add (e.name);
        return all;
    }

    // The cutoff an entry restores.
    float cutoffOf (int row)
    {
        processor.selectProgramByUser (row);
        return plain ("fltCutoff");
    }

    TempFolder temp;
    T617Processor processor;
    std::shared_ptr<FakePrompts::State> asked;
    std::unique_ptr<BankPanel> panel;
    int changes = 0;
};

TEST_F (BankPanelTest, EachBankShowsItsCaptionRowsAndEnabledControls)
{
    const auto check = [this] (bool factory)
    {
        EXPECT_EQ (panel->getBankLabel().getText(), factory ? "Bank: Factory  (read-only)" : "Bank: Mine");
        EXPECT_TRUE (panel->getHelpLabel().getText().startsWith (factory ? "The factory bank is always" : "Double-click"));
        for (const auto& entry : bank::bankButtons())
            EXPECT_EQ (panel->getButton (entry.button).isEnabled(), ! (factory && entry.userBankOnly)) << entry.text;
        EXPECT_EQ (panel->getNameEditor().isEnabled(), ! factory);
        EXPECT_EQ (panel->getCategoryBox().isEnabled(), ! factory);
        EXPECT_EQ (panel->getNumRows(), processor.getNumPrograms());
    };

    check (true);
    EXPECT_EQ (panel->getNumRows(), 289);
    // A factory row still fills the (disabled) fields.
    select (1);
    EXPECT_EQ (panel->getNameEditor().getText(), processor.getProgramName (1));
    EXPECT_EQ (panel->getCategoryBox().getText(), processor.getProgramCategory (1));

    makeUserBank ({ { "A", "Bass" }, { "B", "Lead" } });
    check (false);

    auto& categories = panel->getCategoryBox();
    EXPECT_EQ (categories.getNumItems(), 8);
    EXPECT_EQ (categories.getItemText (0), "Bass");
    EXPECT_EQ (categories.getItemText (7), "User");
    EXPECT_EQ (categories.getItemId (7), 8);

    // The import's tooltip names the extension its chooser offers.
    EXPECT_TRUE (panel->getButton (BankButton::importPresets).getTooltip().contains (juce::String (".") + window::presetExtension));
}

// Row counts come from the entries, so a bank may hold an entry of any name.
TEST_F (BankPanelTest, EmptyBankShowsNoRowsAndAnEntryNamedEmptyBankIsARow)
{
    makeUserBank ({});
    EXPECT_EQ (panel->getNumRows(), 0);

    for (const auto b : { BankButton::loadPreset, BankButton::overwriteWithCurrent, BankButton::applyNameCategory,
                          BankButton::deleteEntry, BankButton::moveUp, BankButton::moveDown })
        click (b);
    EXPECT_EQ (changes, 0);
    EXPECT_EQ (asked->questions, 0);
    EXPECT_TRUE (processor.userBank.empty());

    panel->getNameEditor().setText ("(empty bank)");
    click (BankButton::addCurrentSound);
    ASSERT_EQ (processor.userBank.size(), 1u);
    EXPECT_EQ (panel->getNumRows(), 1);
    EXPECT_EQ (selectedRow(), 0);
    EXPECT_EQ (processor.userBank[0].category, "User");
    EXPECT_EQ (changes, 1);
}

// A bank file may hold an entry without a name; its row shows "(unnamed)", as
// the preset box does, instead of a blank.
TEST_F (BankPanelTest, AnEntryWithoutANameShowsAsUnnamed)
{
    makeUserBank ({ { "Named", "Pad" }, { "Other", "Pad" }, { "Last", "Pad" } });
    processor.userBank[0].name = {};
    processor.userBank[1].name = "(unnamed)";
    panel->refreshBankPanel();
    ASSERT_EQ (processor.getCurrentProgram(), 2) << "the two rows compared are drawn alike but for their names";

    const auto row = [this] (int index)
    {
        juce::Image image (juce::Image::ARGB, 480, 20, true);
        juce::Graphics g (image);
        panel->paintListBoxItem (index, g, image.getWidth(), image.getHeight(), false);
        return image;
    };
    const auto unnamed = row (0), named = row (1);
    int differing = 0;
    for (int y = 0; y < unnamed.getHeight(); ++y)
        for (int x = 0; x < unnamed.getWidth(); ++x)
            differing += unnamed.getPixelAt (x, y) != named.getPixelAt (x, y) ? 1 : 0;
    EXPECT_EQ (differing, 0);
}

TEST_F (BankPanelTest, ImportOfSeveralFilesListsEveryAcceptedOne)
{
    makeUserBank ({ { "A", "Bass" }, { "B", "Lead" } });
    const auto bad = temp.folder.getChildFile ("Bad.cantavel");
    bad.replaceWithText ("not a preset");
    const juce::Array<juce::File> files { presetFile ("Good 1", 2000.0f), bad, presetFile ("Good 2", 3000.0f),
                                          temp.folder.getChildFile ("missing.cantavel"), bad };

    panel->getCategoryBox().setText (" Lead ", juce::dontSendNotification);
    panel->importFiles (files);
    EXPECT_EQ (names(), juce::StringArray ({ "A", "B", "Good 1", "Good 2" }));
    EXPECT_EQ (processor.userBank[2].category, "Lead");
    EXPECT_EQ (panel->getNumRows(), 4);
    EXPECT_EQ (selectedRow(), 3) << "the list knows the new rows";
    EXPECT_EQ (changes, 1);

    // Only refused files, or nothing chosen: nothing happens.
    panel->importFiles ({ bad });
    panel->importFiles ({});
    EXPECT_EQ (changes, 1);

    // An empty category box gives the default category; the factory bank takes nothing.
    panel->getCategoryBox().setText ("", juce::dontSendNotification);
    panel->importFiles ({ presetFile ("Good 3", 500.0f) });
    EXPECT_EQ (processor.userBank.back().category, "User");
    processor.selectFactoryBank();
    panel->importFiles ({ presetFile ("Good 4", 500.0f) });
    EXPECT_EQ (processor.userBank.size(), 5u);
}

// A refused bank or preset file gets one note naming it and the reason, before
// any question about the bank it would have replaced; nothing else changes.
TEST_F (BankPanelTest, RefusedFilesAreNamedWithTheirReason)
{
    makeUserBank ({ { "A", "Bass" }, { "B", "Lead" } });
    const auto notBank = temp.folder.getChildFile ("Notes.fbank");
    notBank.replaceWithText ("bass, lead");
    const auto preset = presetFile ("Pad", 700.0f);

    struct Case
    {
        juce::File file;
        const char* message;
    };
    const Case cases[] = {
        { notBank, "Could not load Notes.fbank: not a bank file." },
        { preset, "Could not load Pad.cantavel: a preset file, not a bank file." },
        { temp.folder.getChildFile ("Gone.fbank"), "Could not load Gone.fbank: the file does not exist." },
    };
    for (const auto& c : cases)
    {
        const auto notes = asked->notes;
        panel->loadBank (c.file);
        EXPECT_EQ (asked->notes, notes + 1);
        EXPECT_EQ (asked->lastTitle, "Bank not loaded");
        EXPECT_EQ (asked->lastMessage, c.message);
    }
    EXPECT_EQ (asked->questions, 0);

    panel->importFiles ({ preset, notBank, temp.folder.getChildFile ("Empty.cantavel") });
    EXPECT_EQ (asked->lastTitle, "Presets not imported");
    EXPECT_EQ (asked->lastMessage, "Could not import these files:\nNotes.fbank: not a preset file\n"
                                   "Empty.cantavel: the file does not exist");
    panel->importFiles ({ notBank });
    EXPECT_EQ (asked->lastTitle, "Preset not imported");
    EXPECT_EQ (asked->lastMessage, "Could not import Notes.fbank: not a preset file.");

    EXPECT_EQ (names(), juce::StringArray ({ "A", "B", "Pad" }));
    EXPECT_EQ (processor.bankName, "Mine");
    EXPECT_EQ (changes, 1) << "the accepted preset";

    // A cancelled chooser says nothing.
    const auto notes = asked->notes;
    panel->loadBank ({});
    panel->importFiles ({});
    EXPECT_EQ (asked->notes, notes);
}

TEST_F (BankPanelTest, BanksSaveUnderTheExtensionRuleAndLoadBack)
{
    makeUserBank ({ { "A", "Bass" }, { "B", "Lead" } });
    select (1);

    panel->saveBank (temp.folder.getChildFile ("Keep"));
    const auto saved = temp.folder.getChildFile ("Keep.fbank");
    EXPECT_TRUE (saved.existsAsFile());
    EXPECT_EQ (processor.bankName, "Keep");
    EXPECT_EQ (selectedRow(), 1);
    EXPECT_EQ (changes, 1);
    EXPECT_EQ (asked->questions, 0);

    // "Keep.txt" was picked, "Keep.fbank" would be replaced: asked first.
    processor.addCurrentPreset ("C", "Pad");
    for (const bool replace : { false, true })
    {
        panel->saveBank (temp.folder.getChildFile ("Keep.txt"));
        ASSERT_TRUE (asked->pending);
        EXPECT_TRUE (asked->lastMessage.contains ("Keep.fbank"));
        asked->answer (replace);
        EXPECT_EQ (saved.loadFileAsString().contains ("\"C\""), replace);
    }
    EXPECT_FALSE (temp.folder.getChildFile ("Keep.txt").exists());

    // A failed write keeps the bank's name and says so; a cancelled chooser does nothing.
    const auto notes = asked->notes;
    panel->saveBank (temp.folder.getChildFile ("no folder").getChildFile ("X.fbank"));
    EXPECT_EQ (processor.bankName, "Keep");
    EXPECT_EQ (asked->notes, notes + 1);
    panel->saveBank ({});

    // Loading: missing and broken files change nothing; a bank file replaces the bank.
    processor.newUserBank ("Other", false);
    changes = 0;
    const auto broken = temp.folder.getChildFile ("Broken.fbank");
    broken.replaceWithText ("<CantavelBank");
    for (const auto& f : { temp.folder.getChildFile ("missing.fbank"), broken, temp.folder })
        panel->loadBank (f);
    EXPECT_EQ (changes, 0);
    EXPECT_EQ (processor.bankName, "Other");

    panel->loadBank (saved);
    EXPECT_EQ (processor.bankName, "Keep");
    EXPECT_EQ (panel->getNumRows(), 3);
    EXPECT_EQ (selectedRow(), 0);
    EXPECT_EQ (changes, 1);
}

// A bank name comes from bank files: the suggested file stays a legal file in the folder.
TEST (BankFileNames, SuggestedBankFileIsLegalAndInsideTheFolder)
{
    TempFolder temp;
    struct Case { const char* bankName; const char* file; };
    for (const auto& c : { Case { "Mine", "Mine.fbank" }, Case { "../../etc/x:*?", "etcx.fbank" }, Case { "", "Bank.fbank" },
                           Case { "..", "Bank.fbank" }, Case { "/", "Bank.fbank" } })
    {
        const auto file = window::suggestedSaveFile (temp.folder, c.bankName, window::bankFiles);
        EXPECT_EQ (file.getParentDirectory(), temp.folder) << c.bankName;
        EXPECT_EQ (file.getFileName(), c.file) << c.bankName;
    }
}

struct DeleteCase
{
    const char* what;
    bool answer;
    std::function<void (T617Processor&, const juce::File&)> meanwhile;
    bool deletes;
};

// The question is asked about the entry the user saw; the answer deletes only that
// entry, and only when the bank is as it was.
TEST_F (BankPanelTest, DeleteAsksAndDeletesOnlyWhenTheBankIsUnchanged)
{
    const std::vector<DeleteCase> cases {
        { "confirmed", true, {}, true },
        { "cancelled", false, {}, false },
        { "an entry added meanwhile", true, [] (T617Processor& p, const juce::File&) { p.addCurrentPreset ("New", "Bass"); }, false },
        { "the entry renamed meanwhile", true, [] (T617Processor& p, const juce::File&) { p.renamePreset (1, "B2", ""); }, false },
        { "a file imported meanwhile", true, [] (T617Processor& p, const juce::File& f) { p.importPresetFile (f, "Bass"); }, false },
    };
    const auto file = presetFile ("Imported", 700.0f);

    for (const auto& c : cases)
    {
        makeUserBank ({ { "A", "Bass" }, { "B", "Pad" }, { "C", "Lead" } });
        const auto before = names();
        select (1);
        click (BankButton::deleteEntry);
        ASSERT_TRUE (asked->pending) << c.what;
        EXPECT_EQ (asked->lastMessage, "Delete \"B\" from the bank?");
        if (c.meanwhile)
            c.meanwhile (processor, file);
        const auto beforeAnswer = names();
        asked->answer (c.answer);

        if (c.deletes)
        {
            EXPECT_EQ (names(), juce::StringArray ({ "A", "C" })) << c.what;
            EXPECT_EQ (selectedRow(), 0) << c.what;
        }
        else
            EXPECT_EQ (names(), beforeAnswer) << c.what;
    }

    // Deleting row 0 selects the new row 0.
    makeUserBank ({ { "A", "Bass" }, { "B", "Lead" } });
    select (0);
    click (BankButton::deleteEntry);
    asked->answer (true);
    EXPECT_EQ (names(), juce::StringArray ({ "B" }));
    EXPECT_EQ (selectedRow(), 0);
}

// The bank changes under the list (an import from elsewhere sorts an entry in
// before the selection): the selection follows its entry, on the timer's check
// or at the latest on the click, so the overwrite hits what the user selected.
TEST_F (BankPanelTest, OverwriteAfterTheBankChangedHitsTheSelectedEntry)
{
    for (const bool timerTick : { true, false })
    {
        makeUserBank ({ { "A", "Bass" }, { "B", "Pad" }, { "C", "Lead" } });
        select (1);
        ASSERT_EQ (panel->getNameEditor().getText(), "B");

        processor.importPresetFile (presetFile ("Early", 700.0f), "Bass");
        if (timerTick)
        {
            panel->followBank();
            EXPECT_EQ (selectedRow(), 2) << "the list shows the new bank";
        }

        setPlain ("fltCutoff", 4321.0f);
        click (BankButton::overwriteWithCurrent);
        ASSERT_EQ (names(), juce::StringArray ({ "A", "Early", "B", "C" }));
        EXPECT_EQ (selectedRow(), 2);
        EXPECT_NEAR (cutoffOf (2), 4321.0f, 1.0f) << "B overwritten, tick " << (int) timerTick;
        EXPECT_NEAR (cutoffOf (1), 700.0f, 1.0f) << "the imported entry kept";
    }

    // A bank switched under the list leaves nothing selected.
    makeUserBank ({ { "A", "Bass" } });
    select (0);
    processor.newUserBank ("Fresh", true);
    panel->followBank();
    EXPECT_EQ (selectedRow(), -1);
    EXPECT_EQ (panel->getBankLabel().getText(), "Bank: Fresh");
}

TEST_F (BankPanelTest, RenameKeepsTheEntrySelectedThroughTheSort)
{
    makeUserBank ({ { "Same", "Bass" }, { "B", "Pad" }, { "Same", "Lead" } });

    select (0);
    panel->getNameEditor().setText ("  Zed ");
    panel->getCategoryBox().setText ("Lead", juce::dontSendNotification);
    click (BankButton::applyNameCategory);
    EXPECT_EQ (names(), juce::StringArray ({ "B", "Zed", "Same" }));
    EXPECT_EQ (processor.userBank[1].category, "Lead");
    EXPECT_EQ (selectedRow(), 1);
    EXPECT_EQ (changes, 1);

    // Empty fields keep name and category; the selection stays on this entry,
    // not on the last one of the same name.
    processor.renamePreset (1, "Same", "");
    select (1);
    panel->getNameEditor().clear();
    panel->getCategoryBox().setText ("", juce::dontSendNotification);
    const auto renamed = processor.userBank[1].state;
    click (BankButton::applyNameCategory);
    EXPECT_EQ (names(), juce::StringArray ({ "B", "Same", "Same" }));
    EXPECT_EQ (selectedRow(), 1);
    EXPECT_EQ (processor.userBank[1].state, renamed);
}

struct MoveCase
{
    const char* what;
    int row;
    BankButton button;
    std::vector<const char*> order;
    int selectedAfter;
};

TEST_F (BankPanelTest, MovesSwapWithinACategoryAndMoveTheSelectionByOne)
{
    const std::vector<MoveCase> cases {
        { "down within Bass", 0, BankButton::moveDown, { "A2", "A1", "L" }, 1 },
        { "up within Bass", 1, BankButton::moveUp, { "A2", "A1", "L" }, 0 },
        { "up from row 0", 0, BankButton::moveUp, { "A1", "A2", "L" }, 0 },
        { "down across categories (refused)", 1, BankButton::moveDown, { "A1", "A2", "L" }, 2 },
        { "down from the last row (refused)", 2, BankButton::moveDown, { "A1", "A2", "L" }, 2 },
    };
    for (const auto& c : cases)
    {
        makeUserBank ({ { "A1", "Bass" }, { "A2", "Bass" }, { "L", "Lead" } });
        select (c.row);
        click (c.button);
        EXPECT_EQ (names(), juce::StringArray (c.order.data(), (int) c.order.size())) << c.what;
        EXPECT_EQ (selectedRow(), c.selectedAfter) << c.what;
    }
}

// "Factory Bank", the new banks and "Load Bank..." drop the user bank, which is
// kept only while selected: each asks first while it holds entries, before any
// name dialog or chooser, and drops only a bank the user agreed to drop. A yes
// about a bank that changed meanwhile is asked again about the bank as it is.
struct ReplaceCase
{
    enum When { never, whileAsked, inDialog };

    const char* what;
    int entries;               // in the user bank "Mine"; -1: the factory bank is selected
    std::vector<bool> answers; // to the questions, in the order they come
    When when;                 // while the first question, or the name dialog or chooser, is open:
    std::function<void (T617Processor&)> change; // this changes the bank
    bool replaces;
};

TEST_F (BankPanelTest, BankReplacementsAskOnlyWhileTheUserBankHoldsEntries)
{
    const auto bankFile = savedBankFile();

    struct Button
    {
        BankButton button;
        const char* title;
        const char* yesText;
        bool opensDialog; // the name dialog or the chooser
        std::function<bool()> replaced;
    };
    const std::vector<Button> buttons {
        { BankButton::factoryBank, "Switch to the factory bank?", "Switch", false,
          [this]
          {
              // Program 0 ("Init") loaded and shown.
              return processor.factoryBankSelected && processor.getCurrentProgram() == 0 && processor.presetName == "Init"
                     && plain ("master") != -30.0f && selectedRow() == 0;
          } },
        { BankButton::newEmptyBank, "Replace the user bank?", "Replace", true,
          [this] { return processor.bankName == "Fresh" && panel->getNumRows() == 0; } },
        { BankButton::newBankFromFactory, "Replace the user bank?", "Replace", true,
          [this] { return processor.bankName == "Fresh" && panel->getNumRows() == 289; } },
        { BankButton::loadBank, "Replace the user bank?", "Replace", true,
          [this] { return processor.bankName == "Saved" && names() == juce::StringArray ({ "S" }); } },
    };

    const auto addEntry = [] (T617Processor& p) { p.addCurrentPreset ("Late", "Lead"); };
    const auto toFactory = [] (T617Processor& p) { p.selectFactoryBank(); };
    const std::vector<ReplaceCase> cases {
        { "factory bank selected", -1, {}, ReplaceCase::never, {}, true },
        { "empty user bank", 0, {}, ReplaceCase::never, {}, true },
        { "declined", 2, { false }, ReplaceCase::never, {}, false },
        { "accepted", 1, { true }, ReplaceCase::never, {}, true },
        { "entry added while asked, accepted twice", 2, { true, true }, ReplaceCase::whileAsked, addEntry, true },
        { "entry added while asked, declined the second time", 2, { true, false }, ReplaceCase::whileAsked, addEntry, false },
        { "factory bank selected while asked", 2, { true }, ReplaceCase::whileAsked, toFactory, true },
        { "entry added in the dialog after a yes, then declined", 2, { true, false }, ReplaceCase::inDialog, addEntry, false },
        { "entry added in the dialog after a yes, accepted again", 2, { true, true }, ReplaceCase::inDialog, addEntry, true },
        { "empty bank that gains an entry in the dialog, declined", 0, { false }, ReplaceCase::inDialog, addEntry, false },
    };

    for (const auto& b : buttons)
        for (const auto& c : cases)
        {
            if (c.when == ReplaceCase::inDialog && ! b.opensDialog)
                continue;

            const auto label = juce::String (bank::entryOf (b.button).text) + ", " + c.what;
            if (c.entries < 0)
                processor.selectFactoryBank();
            else
                makeUserBank (std::vector<Entry> ((size_t) c.entries, Entry { "A", "Bass" }));
            setPlain ("master", -30.0f);
            makePanel();

            size_t answered = 0;
            const auto answerQuestions = [&]
            {
                while (asked->pending && answered < c.answers.size())
                {
                    EXPECT_EQ (asked->lastTitle, b.title) << label;
                    EXPECT_EQ (asked->lastYesText, b.yesText) << label;
                    EXPECT_TRUE (asked->lastMessage.contains ("\"Mine\" holds " + juce::String (processor.userBank.size()) + " preset"))
                        << label << ": " << asked->lastMessage;
                    EXPECT_TRUE (asked->lastMessage.contains ("\"Save Bank As...\"")) << label;
                    if (answered == 0 && c.when == ReplaceCase::whileAsked)
                        c.change (processor);
                    asked->answer (c.answers[answered++]);
                }
            };

            click (b.button);
            answerQuestions();

            // The name dialog or chooser comes only once the user bank may go.
            const bool dialogOpen = asked->pendingText != nullptr || panel->getRunningChooser() != nullptr;
            EXPECT_EQ (dialogOpen, b.opensDialog && (c.replaces || c.when == ReplaceCase::inDialog)) << label;
            if (dialogOpen)
            {
                if (c.when == ReplaceCase::inDialog)
                    c.change (processor);
                if (b.button == BankButton::loadBank)
                    panel->loadBank (bankFile);
                else
                    asked->answerText ("Fresh");
                answerQuestions();
            }

            EXPECT_EQ (asked->questions, (int) c.answers.size()) << label;
            EXPECT_EQ (asked->pending, nullptr) << label;
            EXPECT_EQ (b.replaced(), c.replaces) << label;
            if (! c.replaces)
            {
                EXPECT_FALSE (processor.factoryBankSelected) << label;
                EXPECT_EQ (processor.bankName, "Mine") << label;
                EXPECT_EQ (processor.userBank.size(), (size_t) c.entries + (c.when == ReplaceCase::never ? 0 : 1)) << label;
            }
        }
}

// A bank file chosen without "Load Bank..."'s question (or after another bank
// came) asks before it replaces entries; a missing file asks nothing.
TEST_F (BankPanelTest, LoadedBankFilesAskBeforeReplacingEntries)
{
    const auto bankFile = savedBankFile();

    makeUserBank ({ { "A", "Bass" } });
    panel->loadBank (temp.folder.getChildFile ("missing.fbank"));
    EXPECT_EQ (asked->questions, 0);

    for (const bool yes : { false, true })
    {
        panel->loadBank (bankFile);
        ASSERT_NE (asked->pending, nullptr);
        asked->answer (yes);
        EXPECT_EQ (processor.bankName, yes ? "Saved" : "Mine");
    }
}

// After a host restore the processor skips the host's repeat of the restored
// program; a load the user asks for in the browser is never skipped.
TEST_F (BankPanelTest, UserLoadsAfterARestoreAreApplied)
{
    for (const bool doubleClick : { false, true })
    {
        T617Processor source;
        source.setCurrentProgram (5);
        auto* master = source.parameters.getParameter ("master");
        master->setValueNotifyingHost (master->convertTo0to1 (-30.0f));
        juce::MemoryBlock state;
        source.getStateInformation (state);
        processor.setStateInformation (state.getData(), (int) state.getSize());
        ASSERT_EQ (processor.getCurrentProgram(), 5);
        ASSERT_NEAR (plain ("master"), -30.0f, 0.01f);

        panel->refreshBankPanel();
        select (5);
        if (doubleClick)
        {
            auto* rows = panel->getList().getViewport()->getViewedComponent();
            auto* row = rows->getComponentAt (200, 5 * 20 + 10);
            ASSERT_TRUE (row != nullptr && row != rows);
            MouseDriver (*row).doubleClick ({ 200.0f, 10.0f });
        }
        else
            click (BankButton::loadPreset);
        EXPECT_GT (plain ("master"), -29.0f) << "preset 5 applied; double-click " << (int) doubleClick;
        EXPECT_EQ (selectedRow(), 5);
    }
}

TEST_F (BankPanelTest, NewBanksTakeTheNameGivenOnCreate)
{
    struct Case { BankButton button; const char* title; const char* name; const char* bankName; int rows; };
    for (const auto& c : { Case { BankButton::newEmptyBank, "New empty bank", "Drums", "Drums", 0 },
                           Case { BankButton::newBankFromFactory, "New bank from factory", "", "User Bank", 289 } })
    {
        click (c.button);
        EXPECT_EQ (asked->lastTitle, c.title);
        EXPECT_EQ (asked->lastMessage, "Bank name:");
        asked->answerText (c.name);
        EXPECT_FALSE (processor.factoryBankSelected);
        EXPECT_EQ (processor.bankName, c.bankName);
        EXPECT_EQ (panel->getNumRows(), c.rows);
        EXPECT_EQ (panel->getBankLabel().getText(), juce::String ("Bank: ") + c.bankName);
    }
    EXPECT_EQ (changes, 2);
}

// Questions answered after the panel is gone (the editor closed meanwhile) do
// nothing.
TEST_F (BankPanelTest, AnswersAfterThePanelIsGoneAreDropped)
{
    makeUserBank ({ { "A", "Bass" }, { "B", "Lead" } });
    const auto ask = [this] (BankButton b, int row)
    {
        select (row);
        click (b);
    };

    ask (BankButton::deleteEntry, 1);
    auto deleteAnswer = std::exchange (asked->pending, nullptr);
    ask (BankButton::factoryBank, 0);
    auto factoryAnswer = std::exchange (asked->pending, nullptr);
    ask (BankButton::loadBank, 0);
    auto loadAnswer = std::exchange (asked->pending, nullptr);
    ask (BankButton::newEmptyBank, 0);
    auto replaceAnswer = asked->pending;
    asked->answer (true);
    auto nameAnswer = std::exchange (asked->pendingText, nullptr);
    ASSERT_TRUE (nameAnswer);
    panel.reset();

    deleteAnswer (true);
    factoryAnswer (true);
    loadAnswer (true);
    replaceAnswer (true);
    nameAnswer ("Late");
    EXPECT_EQ (names(), juce::StringArray ({ "A", "B" }));
    EXPECT_FALSE (processor.factoryBankSelected);
    EXPECT_EQ (processor.bankName, "Mine");
}

TEST_F (BankPanelTest, PaintsTheBoxRowsAndClosesOnTheBackdrop)
{
    makeUserBank ({ { "A", "Bass" }, { "B", "Pad" }, { "C", "Lead" } });
    select (1);
    panel->setVisible (true);

    const auto box = panel->getPanelBounds();
    EXPECT_EQ (box, juce::Rectangle<int> (190, 130, 860, 620));
    EXPECT_EQ (panel->getList().getBounds(), juce::Rectangle<int> (210, 178, 480, 558));
    EXPECT_EQ (panel->getButton (BankButton::close).getBounds(), juce::Rectangle<int> (706, 708, 324, 28));

    const auto image = paintToImage (*panel);
    EXPECT_EQ (image.getPixelAt (5, 5).getAlpha(), juce::Colours::black.withAlpha (0.62f).getAlpha());
    EXPECT_EQ (image.getPixelAt (200, 400), theme::Palette::panel) << "inside the box, beside the list";
    const auto list = panel->getList().getBounds();
    const auto near = [] (juce::Colour a, juce::Colour b)
    {
        return std::abs (a.getRed() - b.getRed()) <= 2 && std::abs (a.getGreen() - b.getGreen()) <= 2
               && std::abs (a.getBlue() - b.getBlue()) <= 2;
    };
    EXPECT_TRUE (near (image.getPixelAt (list.getX() + 4, list.getY() + 50), theme::Palette::inset));
    EXPECT_TRUE (near (image.getPixelAt (list.getX() + 4, list.getY() + 30),
                       theme::Palette::inset.overlaidWith (theme::Palette::accent.withAlpha (0.22f))))
        << "the selected row";

    MouseDriver mouse (*panel);
    mouse.click (box.getCentre().toFloat().translated (0.0f, 250.0f));
    EXPECT_TRUE (panel->isVisible());
    mouse.click ({ 100.0f, 100.0f });
    EXPECT_FALSE (panel->isVisible());
}
} // namespace
