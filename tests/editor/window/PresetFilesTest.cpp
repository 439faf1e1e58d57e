/*
 * Tests saving and loading preset files through PresetFileDialogs, with FakePrompts standing in
 * for real windows. The path helpers are also tested: they turn a name into a legal file in the
 * presets folder and decide when to ask before overwriting. Session wires a processor, its
 * ProcessorPrograms and the dialogs to a temporary folder, and counts onPresetChanged calls. The
 * prompts' shared state exposes counts of questions and notes and holds a pending answer for the
 * test to give later. The last tests cover the working-directory guard, OwnedModal and
 * AlertPrompts.
 */
#include "editor/EditorTestSupport.h"
#include "editor/window/FakePrompts.h"
#include "editor/window/PresetFileDialogs.h"
#include "editor/window/PresetPaths.h"
#include "editor/window/ProcessorLinks.h"
#include "processor/FileNameLimits.h"
#include "processor/T617Processor.h"

#include <gtest/gtest.h>

using namespace window;

namespace
{
using cantavel::test::FakePrompts;
using cantavel::test::TempFolder;

// Members are built in declaration order: temp and processor exist before programs and dialogs
// refer to them. Destruction runs in reverse, so the dialogs go first.
struct Session
{
    TempFolder temp;
    T617Processor processor;
    ProcessorPrograms programs { processor };
    std::shared_ptr<FakePrompts::State> prompts;
    std::unique_ptr<PresetFileDialogs> dialogs;
    int changes = 0;

    Session()
    {
        auto fake = std::make_unique<FakePrompts>();
        // The state is shared before the prompts are moved into the dialogs, so the test can still
        // read it.
        prompts = fake->state;
        dialogs = std::make_unique<PresetFileDialogs> (programs, [this] { return temp.folder; }, std::move (fake));
        dialogs->onPresetChanged = [this] { ++changes; };
    }
};
} // namespace

TEST (PresetPaths, SuggestedFileStaysInsideThePresetsFolder)
{
    TempFolder temp;
    struct Case { const char* name; const char* file; };
    // Path separators are dropped: "../../etc/passwd" keeps only "etcpasswd". A name that leaves
    // nothing becomes "Preset". Spaces and dots are trimmed from the ends, the reserved characters
    // in the seventh case are removed, and an inner dot as in "Pad 2.0" stays.
    const Case cases[] {
        { "Warm Pad", "Warm Pad.cantavel" },
        { "../../etc/passwd", "etcpasswd.cantavel" },
        { "/", "Preset.cantavel" },
        { "", "Preset.cantavel" },
        { "..", "Preset.cantavel" },
        { " .hidden. ", "hidden.cantavel" },
        { "a\\b:c*?<>|\"d", "abcd.cantavel" },
        { "Pad 2.0", "Pad 2.0.cantavel" },
    };
    for (const auto& c : cases)
    {
        const auto file = suggestedSaveFile (temp.folder, c.name);
        EXPECT_EQ (file.getParentDirectory(), temp.folder) << c.name;
        EXPECT_EQ (file.getFileName(), c.file) << c.name;
    }

    const auto unicode = juce::String::fromUTF8 ("Gl\xc3\xa4nzend");
    // Non-ASCII letters are kept unchanged.
    EXPECT_EQ (legalPresetFileName (unicode), unicode);

    // The presets folder exists once presetsFolderIn returns.
    const auto presets = presetsFolderIn (temp.folder);
    EXPECT_TRUE (presets.isDirectory());
    EXPECT_EQ (presets.getFileName(), "Cantavel Presets");
}

// Linux takes 255 bytes per file name, in UTF-8: a long name is cut by bytes,
// between characters, with room for a dot, the extension and a save's
// temporary suffix, and the suggested file can be written.
TEST (PresetPaths, LongNamesAreCutByBytesWithRoomForTheExtensionAndTheTemporarySuffix)
{
    TempFolder temp;
    // The four characters take 1, 2, 3 and 4 bytes in UTF-8, so 120 of them make 120 to 480 bytes.
    for (const auto& character : { juce::String ("x"), juce::String::fromUTF8 ("\xc3\xa4"),
                                   juce::String::fromUTF8 ("\xe9\x9f\xb3"), juce::String::fromUTF8 ("\xf0\x9f\x8e\xb9") })
    {
        const auto name = juce::String::repeatedString (character, 120);
        const auto legal = legalPresetFileName (name);
        // The result is a prefix of the name, so no character was split.
        EXPECT_TRUE (name.startsWith (legal)) << "whole characters only";
        // Even with 4-byte characters, at least 40 characters (160 bytes) remain.
        EXPECT_GE (legal.length(), 40) << character;

        for (const auto& kind : { presetFiles, bankFiles })
        {
            const auto file = suggestedSaveFile (temp.folder, name, kind);
            // Checked for both the preset and the bank extension: the name plus the temporary
            // suffix stays within the byte limit.
            EXPECT_LE ((int) file.getFileName().getNumBytesAsUTF8() + t617::temporarySuffixBytes, t617::maxFileNameBytes)
                << character;
            EXPECT_TRUE (file.replaceWithText ("x")) << character;
            file.deleteFile();
        }
    }
}

// A name typed into the dialog up to the limit still saves: the extension
// takes its room from the name.
TEST (PresetFileDialogs, ANameTypedUpToTheLimitIsSavedUnderTheExtension)
{
    Session s;
    const auto chosen = juce::String::repeatedString ("n", 253);
    s.dialogs->saveChosen (s.temp.folder.getChildFile (chosen));
    // The 253-character name is cut to 246 so that adding ".cantavel" (9 bytes) gives 255 bytes.
    // No note is shown and only one file is written.
    const auto written = s.temp.folder.getChildFile (juce::String::repeatedString ("n", 246) + ".cantavel");
    EXPECT_TRUE (written.existsAsFile());
    EXPECT_EQ (s.prompts->notes, 0);
    EXPECT_EQ (s.temp.folder.getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST (PresetPaths, ExtensionRuleAsksOnlyForFilesTheUserDidNotPick)
{
    TempFolder temp;
    temp.folder.getChildFile ("Lead.cantavel").create();
    temp.folder.getChildFile ("Pad 2.cantavel").create();

    struct Case { const char* chosen; const char* written; bool ask; };
    // A question is needed only when the written name differs from the chosen one and that file
    // exists. "Pad 2.0" has ".0" replaced and lands on the existing "Pad 2.cantavel". "New.txt"
    // becomes a file that does not exist yet.
    const Case cases[] {
        { "Lead", "Lead.cantavel", true },          // the dialog checked "Lead", not "Lead.cantavel"
        { "Pad 2.0", "Pad 2.cantavel", true },
        { "Lead.cantavel", "Lead.cantavel", false }, // picked it: the dialog asked already
        { "New.txt", "New.cantavel", false },
        { "New", "New.cantavel", false },
    };
    for (const auto& c : cases)
    {
        const auto target = saveTargetFor (temp.folder.getChildFile (c.chosen));
        EXPECT_EQ (target.file.getFileName(), c.written) << c.chosen;
        EXPECT_EQ (target.askBeforeOverwriting, c.ask) << c.chosen;
    }
}

TEST (PresetFileDialogs, SaveWritesRenamesAndLoadsBack)
{
    Session s;
    // The ".txt" extension is replaced, and the preset name comes from the file name without its
    // extension.
    s.dialogs->saveChosen (s.temp.folder.getChildFile ("My Lead.txt"));
    const auto written = s.temp.folder.getChildFile ("My Lead.cantavel");
    EXPECT_TRUE (written.existsAsFile());
    EXPECT_EQ (s.processor.presetName, "My Lead");
    EXPECT_EQ (s.changes, 1);
    EXPECT_EQ (s.prompts->questions + s.prompts->notes, 0);

    // Switching program before loading shows that the load, not the earlier save, sets the name
    // and counts the second change.
    s.processor.setCurrentProgram (3);
    s.dialogs->loadChosen (written);
    EXPECT_EQ (s.processor.presetName, "My Lead");
    EXPECT_EQ (s.changes, 2);

    // Cancelled dialogs, a folder and a missing file change nothing.
    s.dialogs->saveChosen ({});
    s.dialogs->loadChosen ({});
    s.dialogs->loadChosen (s.temp.folder);
    s.dialogs->loadChosen (s.temp.folder.getChildFile ("missing.cantavel"));
    EXPECT_EQ (s.changes, 2);
    EXPECT_EQ (s.processor.presetName, "My Lead");
}

TEST (PresetFileDialogs, RefusedFilesAreNamedWithTheirReason)
{
    Session s;
    s.processor.presetName = "Current";
    // A plain text file with the right extension is refused as not a preset file.
    s.temp.folder.getChildFile ("Notes.cantavel").replaceWithText ("warm, wide");
    s.temp.folder.getChildFile ("Folder.cantavel").createDirectory();

    struct Case
    {
        const char* file;
        const char* message;
    };
    for (const auto& c : { Case { "Notes.cantavel", "Could not load Notes.cantavel: not a preset file." },
                           Case { "Folder.cantavel", "Could not load Folder.cantavel: a folder, not a file." },
                           Case { "Gone.cantavel", "Could not load Gone.cantavel: the file does not exist." } })
    {
        // Each refusal raises the note count by exactly one, with the fixed title and a message
        // naming the file and the reason.
        const auto notes = s.prompts->notes;
        s.dialogs->loadChosen (s.temp.folder.getChildFile (c.file));
        EXPECT_EQ (s.prompts->notes, notes + 1) << c.file;
        EXPECT_EQ (s.prompts->lastTitle, "Preset not loaded");
        EXPECT_EQ (s.prompts->lastMessage, c.message);
    }
    EXPECT_EQ (s.changes, 0);
    EXPECT_EQ (s.processor.presetName, "Current");

    const auto notes = s.prompts->notes;
    s.dialogs->loadChosen ({}); // cancelled
    EXPECT_EQ (s.prompts->notes, notes);
}

TEST (PresetFileDialogs, AsksBeforeReplacingAFileTheUserDidNotPick)
{
    Session s;
    const auto existing = s.temp.folder.getChildFile ("Lead.cantavel");
    existing.replaceWithText ("keep me");

    for (const bool replace : { false, true })
    {
        // The first round answers no and the second yes. Each time, the save waits on a question
        // and writes nothing before the answer.
        s.dialogs->saveChosen (s.temp.folder.getChildFile ("Lead"));
        ASSERT_TRUE (s.prompts->pending);
        EXPECT_TRUE (s.prompts->lastMessage.contains ("Lead.cantavel"));
        EXPECT_EQ (existing.loadFileAsString(), "keep me") << "nothing written before the answer";

        // The exchange takes the pending answer out and leaves null for the next round, then
        // answers. Only yes overwrites the file and counts a change.
        std::exchange (s.prompts->pending, nullptr) (replace);
        EXPECT_EQ (existing.loadFileAsString() == "keep me", ! replace);
        EXPECT_EQ (s.changes, replace ? 1 : 0);
    }
    EXPECT_EQ (s.prompts->questions, 2);
}

TEST (PresetFileDialogs, AnswerAfterTheDialogsAreGoneIsDropped)
{
    Session s;
    const auto existing = s.temp.folder.getChildFile ("Lead.cantavel");
    existing.replaceWithText ("keep me");
    s.dialogs->saveChosen (s.temp.folder.getChildFile ("Lead"));
    auto answer = std::exchange (s.prompts->pending, nullptr);
    s.dialogs.reset();
    // The dialogs are destroyed before the held answer is given, so the yes writes nothing.
    answer (true);
    EXPECT_EQ (existing.loadFileAsString(), "keep me");
}

TEST (PresetFileDialogs, FailedSaveKeepsTheNameAndSaysSo)
{
    Session s;
    s.processor.presetName = "Before";
    const auto blocked = s.temp.folder.getChildFile ("Blocked.cantavel");
    // Creating a file inside makes Blocked.cantavel a folder, so writing the preset there fails.
    blocked.getChildFile ("inside").create(); // a folder where the file would go: the write fails

    s.dialogs->saveChosen (blocked);
    EXPECT_EQ (s.processor.presetName, "Before");
    EXPECT_EQ (s.changes, 0);
    EXPECT_EQ (s.prompts->notes, 1);
    EXPECT_TRUE (s.prompts->lastMessage.contains ("Blocked.cantavel"));

    // A target in a folder that does not exist also fails, with a second note and the name
    // unchanged.
    s.dialogs->saveChosen (s.temp.folder.getChildFile ("no such folder").getChildFile ("x.cantavel"));
    EXPECT_EQ (s.processor.presetName, "Before");
    EXPECT_EQ (s.prompts->notes, 2);
}

// The Linux chooser moves the working directory; finishing or discarding a
// dialog puts it back.
TEST (PresetFileDialogs, WorkingDirectoryIsRestored)
{
    TempFolder elsewhere;
    const auto start = juce::File::getCurrentWorkingDirectory();

    {
        WorkingDirectoryGuard guard;
        guard.remember();
        elsewhere.folder.setAsCurrentWorkingDirectory();
        // Remembering again while a directory is already held keeps the first one, so restore
        // returns to the start.
        guard.remember(); // a second dialog keeps the first directory
        guard.restore();
        EXPECT_EQ (juce::File::getCurrentWorkingDirectory(), start);
    }
    {
        // Without an explicit restore, the guard's destruction puts the directory back.
        WorkingDirectoryGuard guard;
        guard.remember();
        elsewhere.folder.setAsCurrentWorkingDirectory();
    }
    EXPECT_EQ (juce::File::getCurrentWorkingDirectory(), start);
}

// A modal dialog that goes away while shown never calls back: neither when the
// next one replaces it nor when its owner is destroyed. A dismissed one answers
// once. (Plain components: an alert window would need a window manager.)
TEST (OwnedModal, AnswersOnlyWhileItsOwnerHoldsIt)
{
    const auto pump = [] { cantavel::test::pumpMessages(); };
    juce::Component editor;
    editor.setSize (2480, 1760);
    std::vector<int> answers;
    // Each answer is stored as tag × 10 + result, so 21 means the second dialog answered 1.
    const auto record = [&] (int tag) { return [&answers, tag] (int result) { answers.push_back (tag * 10 + result); }; };

    {
        OwnedModal modal;
        auto first = std::make_unique<juce::Component>();
        first->setSize (200, 100);
        modal.show (std::move (first), &editor, record (1));
        ASSERT_NE (modal.get(), nullptr);
        EXPECT_TRUE (modal.get()->isCurrentlyModal());
        EXPECT_EQ (modal.get()->getParentComponent(), &editor);
        EXPECT_EQ (modal.get()->getBoundsInParent().getCentre(), editor.getLocalBounds().getCentre());
        // The 200-wide dialog is shown 400 wide over this 2480-wide editor.
        EXPECT_EQ (modal.get()->getBoundsInParent().getWidth(), 400) << "scaled with the panel";

        // Replacing the first dialog drops its callback, so it never answers.
        modal.show (std::make_unique<juce::Component>(), &editor, record (2)); // replaces the first
        pump();
        EXPECT_TRUE (answers.empty());

        // Exiting with 1 records 21 once and clears the held dialog.
        modal.get()->exitModalState (1);
        pump();
        EXPECT_EQ (answers, std::vector<int> { 21 });
        EXPECT_EQ (modal.get(), nullptr);

        // This dialog is still shown when the owner goes out of scope, and its answer never
        // arrives.
        modal.show (std::make_unique<juce::Component>(), &editor, record (3));
    }
    pump();
    EXPECT_EQ (answers, std::vector<int> { 21 });
}

// The text question in a real alert window: the answer is read before the window
// goes, the window leaves the panel with its modal state, and a cancelled or
// discarded question answers nothing.
TEST (AlertPrompts, AskTextReadsTheFieldThenReleasesTheWindow)
{
    juce::Component editor;
    editor.setSize (1240, 880);
    std::vector<juce::String> answers;
    const auto record = [&answers] (const juce::String& text) { answers.push_back (text); };

    {
        AlertPrompts prompts (&editor);
        struct Case { int result; const char* typed; };
        // Answering 1 with "  My Bank 2 " records the trimmed text. Answering 0 records nothing.
        // Answering 1 with only spaces records an empty string.
        for (const auto& c : { Case { 1, "  My Bank 2 " }, Case { 0, "Ignored" }, Case { 1, "   " } })
        {
            prompts.askText ("New empty bank", "Bank name:", "My Bank", "Create", record);
            auto* window = dynamic_cast<juce::AlertWindow*> (prompts.getShown());
            ASSERT_NE (window, nullptr);
            EXPECT_EQ (window->getParentComponent(), &editor);
            EXPECT_TRUE (window->isCurrentlyModal());
            EXPECT_EQ (window->getTextEditorContents ("text"), "My Bank");

            window->getTextEditor ("text")->setText (c.typed);
            // The SafePointer turns null once the alert window is deleted, which shows it was
            // released.
            const juce::Component::SafePointer<juce::Component> shown (window);
            window->exitModalState (c.result);
            cantavel::test::pumpMessages();
            EXPECT_EQ (shown, nullptr) << c.typed;
            EXPECT_EQ (prompts.getShown(), nullptr);
            EXPECT_EQ (editor.getNumChildComponents(), 0) << c.typed;
        }

        // Left open when the prompts are destroyed, this question adds no answer.
        prompts.askText ("New empty bank", "Bank name:", "My Bank", "Create", record);
    } // gone with the question open
    cantavel::test::pumpMessages();
    EXPECT_EQ (answers, (std::vector<juce::String> { "My Bank 2", "" }));
}
