// WaveDisplay and the user table both oscillators share: the question before a
// replacement would take away work (UserTableQuestion.h), the replacements as
// steps of Undo, and the import and export of wavetable files with the note for
// a refused file.
#include "editor/wavetable/WaveDisplay.h"

#include "editor/wavetable/FrameOperations.h"
#include "editor/wavetable/WavetableFiles.h"
#include "editor/window/MessageText.h"
#include "editor/window/RefusalNotes.h"

WaveDisplay::UserTableMark WaveDisplay::userTableMark() const
{
    const auto* table = processor.getTable (T617Processor::userTableIndex);
    // The version is -1 when the processor holds no user table.
    return { processor.getUserTableSerial(), table != nullptr ? table->version.load() : -1 };
}

bool WaveDisplay::shownPlaysUser() const
{
    // Any index at or above the user table's index counts as playing the user table.
    return processor.getTableIndex (oscIndex) >= T617Processor::userTableIndex;
}

waveedit::UserTableSituation WaveDisplay::userTableSituation() const
{
    const auto work = processor.getUserTableWork();
    // The other oscillator is `1 - oscIndex`, so this holds for exactly two oscillators.
    return { oscIndex, shownPlaysUser(), processor.getTableIndex (1 - oscIndex) >= T617Processor::userTableIndex,
             work.usersOwn, work.saved };
}

void WaveDisplay::replaceUserTableAsking (waveedit::Replacement replacement, std::function<void()> replace,
                                          UserTableMark agreed)
{
    const auto mark = userTableMark();
    const auto question = waveedit::replaceQuestion (replacement, userTableSituation());
    // With no question to ask, or with the table still the one the user agreed to, the replacement
    // runs now.
    if (! question || mark == agreed)
    {
        replace();
        return;
    }

    // A yes is for the table as it is now; one that changed meanwhile is asked
    // about again.
    std::weak_ptr<int> owner = alive;
    // The answer's closure keeps its own copies of `replace` and `replacement`, plus the mark seen
    // now. On yes, the call re-enters with that mark as the agreed one: an unchanged table runs at
    // once, and a changed one is asked about again. A no, or an editor already destroyed (which
    // expires `owner`), does nothing.
    prompts->confirm (question->title, question->message, question->yesText,
                      [this, owner, replacement, replace, mark] (bool yes)
                      {
                          if (yes && ! owner.expired())
                              replaceUserTableAsking (replacement, replace, mark);
                      });
}

void WaveDisplay::withTableToEdit (std::function<void (t617::Wavetable&)> edit)
{
    replaceUserTableAsking (waveedit::Replacement::edit, [this, edit]
    {
        // The edit runs only when there is a table to edit; no user table means no edit.
        if (auto* table = copyShownTableToUser())
            edit (*table);
    }, {});
}

t617::Wavetable* WaveDisplay::copyShownTableToUser()
{
    const int index = processor.getTableIndex (oscIndex);
    // An oscillator already on the user table edits it in place, adding no step of Undo.
    if (index >= T617Processor::userTableIndex)
        return processor.getTable (T617Processor::userTableIndex);

    // The snapshot is taken before the copy and pushed only if the copy succeeds. It is keyed by
    // the new table's serial.
    auto before = snapshotUserTable (oscIndex, index);
    auto* table = processor.copyTableToUser (oscIndex);
    if (table != nullptr)
        undo.pushTable (processor.getUserTableSerial(), std::move (before));
    return table;
}

void WaveDisplay::replaceUserTable (std::unique_ptr<t617::Wavetable> table, bool withGesture)
{
    const int index = processor.getTableIndex (oscIndex);
    // An oscillator already on the user table records -1, so Undo leaves its selection alone.
    // Otherwise Undo can move it back to `index`.
    auto before = snapshotUserTable (index >= T617Processor::userTableIndex ? -1 : oscIndex, index);
    processor.installUserTable (table);
    undo.pushTable (processor.getUserTableSerial(), std::move (before));
    // Installing comes first, so the oscillator is then pointed at the new user table.
    selectUserTable (withGesture);
}

waveedit::FrameUndo::TableSnapshot WaveDisplay::snapshotUserTable (int switchedOscillator, int previousTableIndex) const
{
    // Expects a user table to exist. Its frames are read as one block starting at frame 0.
    const auto& table = *processor.getTable (T617Processor::userTableIndex);
    const auto work = processor.getUserTableWork();
    const float* frames = table.frameData (0);
    return { processor.getUserTableSerial(), table.numFrames,
             std::vector<float> (frames, frames + (size_t) table.numFrames * waveedit::frameSize),
             work.usersOwn, work.saved, switchedOscillator, previousTableIndex };
}

void WaveDisplay::restoreUserTable (const waveedit::FrameUndo::TableSnapshot& before)
{
    // Undo builds a fresh table from the snapshot and rebuilds it before the processor hands it to
    // the audio thread. The saved work flags go in with it.
    auto table = std::make_unique<t617::Wavetable> ("User", before.numFrames);
    std::copy (before.frames.begin(), before.frames.end(), table->frameData (0));
    table->rebuildAll();
    processor.installUserTable (table, { before.usersOwn, before.saved });
    // Renaming moves the snapshot's serial to the new one, so other steps of Undo keyed by the old
    // serial still find their table.
    undo.renameTable (before.serial, processor.getUserTableSerial());

    // The oscillator the replacement moved to the user table goes back to its
    // own, unless it has been moved on since.
    if (before.oscillator >= 0 && processor.getTableIndex (before.oscillator) >= T617Processor::userTableIndex)
        setTableParameter (before.oscillator, before.previousTableIndex, true);

    // Clearing the key forces the 3D picture to be rebuilt on the next paint.
    stackKey = {};
    repaint();
}

//==============================================================================
void WaveDisplay::importFile (const juce::File& file)
{
    // An empty file, as a cancelled dialog returns, does nothing.
    if (file == juce::File())
        return;

    auto imported = waveedit::importWavetable (file);
    if (imported.table == nullptr)
    {
        // The refusal note names the one file with its reason; nothing is replaced.
        const auto note = window::refusalNote ("Wavetable not imported", "import", { { file, imported.refusal } });
        prompts->tell (note.title, note.message);
        return;
    }

    imported.table->rebuildAll();
    // The move-only table is held through a shared pointer so the copyable closure can carry it.
    // Once moved out it is null, so a second run does nothing.
    auto table = std::make_shared<std::unique_ptr<t617::Wavetable>> (std::move (imported.table));
    replaceUserTableAsking (waveedit::Replacement::import, [this, table]
    {
        // The import sets the table without a gesture, as copyTableToUser does.
        if (*table != nullptr)
            replaceUserTable (std::move (*table), false);
    }, {});
}

bool WaveDisplay::exportFile (const juce::File& target)
{
    const auto* table = shownTable();
    if (table == nullptr || ! waveedit::exportWavetable (*table, target))
        return false;

    // Only exporting the user table counts as saving its work; a factory table export leaves that
    // state alone.
    if (shownPlaysUser())
        processor.noteUserTableSaved();
    return true;
}

void WaveDisplay::importWav()
{
    // The chooser is kept as a member so the dialog outlives this call, and `SafePointer` drops a
    // result that arrives after the editor is deleted.
    fileChooser = std::make_unique<juce::FileChooser> ("Import wavetable / single cycle", juce::File(),
                                                       "*.wav;*.aif;*.aiff", true);
    juce::Component::SafePointer<WaveDisplay> self (this);
    fileChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [self] (const juce::FileChooser& chooser) {
                                  if (self != nullptr)
                                      self->importFile (chooser.getResult());
                              });
}

void WaveDisplay::exportWav()
{
    fileChooser = std::make_unique<juce::FileChooser> ("Export wavetable", juce::File(), "*.wav", true);
    juce::Component::SafePointer<WaveDisplay> self (this);
    fileChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                  | juce::FileBrowserComponent::warnAboutOverwriting,
                              [self] (const juce::FileChooser& chooser) {
                                  const auto chosen = chooser.getResult();
                                  if (self == nullptr || chosen == juce::File())
                                      return;

                                  // The dialog asked about the name the user typed; a different
                                  // existing .wav gets its own question.
                                  const auto target = waveedit::exportTargetFor (chosen);
                                  if (! waveedit::exportNeedsReplaceQuestion (chosen))
                                  {
                                      self->writeExport (target);
                                      return;
                                  }
                                  std::weak_ptr<int> owner = self->alive;
                                  self->prompts->confirm ("Export wavetable",
                                                          window::shownFileName (target) + " already exists. Replace it?", "Replace",
                                                          [self, owner, target] (bool replace) {
                                                              if (replace && ! owner.expired())
                                                                  self->writeExport (target);
                                                          });
                              });
}

void WaveDisplay::writeExport (const juce::File& target)
{
    // A failed write, including one with no shown table, gets a note.
    if (! exportFile (target))
        prompts->tell ("Export wavetable", window::writeFailure (target));
}
