/*
 * Owns the editor's modal alerts and file choosers and drives a preset save or load through them.
 * OwnedModal and OwnedFileChooser each keep one running object and a shared token whose weak
 * copies their callbacks test, so a callback arriving after a replacement or destruction does
 * nothing. AlertPrompts builds alert windows on OwnedModal, and saveAskingBeforeReplacing puts a
 * confirm between chooser and write. PresetFileDialogs chains chooser, check and target, then
 * calls onPresetChanged on success.
 */
#include "editor/window/PresetFileDialogs.h"

#include "editor/window/MessageText.h"
#include "editor/window/PresetPaths.h"
#include "editor/window/RefusalNotes.h"
#include "editor/window/SizeRules.h"

namespace window
{
OwnedModal::~OwnedModal()
{
    // Expires every holder copy taken by show before shown is destroyed, so a callback the modal
    // manager delivers later returns at once.
    alive.reset();
}

void OwnedModal::show (std::unique_ptr<juce::Component> component, juce::Component* parent,
                       std::function<void (int)> onResult)
{
    std::weak_ptr<int> holder = alive;
    // Assigning destroys any component shown before; its pending callback then finds shown
    // different from its own pointer and is dropped.
    shown = std::move (component);
    auto* current = shown.get();

    if (parent != nullptr)
    {
        // In the design space like every child of the editor, so a later layout
        // (which gives all children the design transform) leaves it centred.
        parent->addAndMakeVisible (current);
        current->setCentrePosition (designWidth / 2, designHeight / 2);
        if (const auto transform = designTransform (parent->getWidth()))
            current->setTransform (*transform);
    }

    // deleteWhenDismissed is false: the unique_ptr in shown owns the component, and JUCE deleting
    // it as well would free it twice.
    current->enterModalState (true,
                              juce::ModalCallbackFunction::create ([this, holder, current, onResult] (int result)
                                                                   {
                                                                       if (holder.expired() || shown.get() != current)
                                                                           return;
                                                                       // Released here whatever onResult does (it
                                                                       // may show the next component).
                                                                       const auto finished = std::move (shown);
                                                                       if (onResult)
                                                                           onResult (result);
                                                                       finished->setVisible (false);
                                                                   }),
                              false);
}

AlertPrompts::AlertPrompts (juce::Component* parentComponent) : parent (parentComponent) {}

void AlertPrompts::confirm (const juce::String& title, const juce::String& message, const juce::String& yesText,
                            std::function<void (bool)> onAnswer)
{
    auto w = std::make_unique<juce::AlertWindow> (title, message, juce::MessageBoxIconType::QuestionIcon);
    // Button result 1 means yes and 0 cancel; Return and Escape press them, and the callback maps
    // only 1 to true.
    w->addButton (yesText, 1, juce::KeyPress (juce::KeyPress::returnKey));
    w->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
    modal.show (std::move (w), parent, [onAnswer] (int result) { if (onAnswer) onAnswer (result == 1); });
}

void AlertPrompts::tell (const juce::String& title, const juce::String& message)
{
    auto w = std::make_unique<juce::AlertWindow> (title, message, juce::MessageBoxIconType::WarningIcon);
    w->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));
    modal.show (std::move (w), parent, {});
}

void AlertPrompts::askText (const juce::String& title, const juce::String& message, const juce::String& initialText,
                            const juce::String& yesText, std::function<void (const juce::String&)> onText)
{
    auto w = std::make_unique<juce::AlertWindow> (title, message, juce::MessageBoxIconType::NoIcon);
    w->addTextEditor ("text", initialText);
    w->addButton (yesText, 1, juce::KeyPress (juce::KeyPress::returnKey));
    w->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
    // The unique_ptr moves into modal, so a raw pointer is kept; the lambda runs while the
    // callback's finished still owns the window.
    auto* window = w.get();
    // The result decides before the text is read; the window still exists then.
    modal.show (std::move (w), parent, [window, onText] (int result)
                {
                    if (result == 1 && onText)
                        onText (window->getTextEditorContents ("text").trim());
                });
}

//==============================================================================
void WorkingDirectoryGuard::remember()
{
    // An empty File marks nothing remembered; a second remember while a dialog runs keeps the
    // first directory rather than one the dialog may already have changed.
    if (remembered == juce::File())
        remembered = juce::File::getCurrentWorkingDirectory();
}

void WorkingDirectoryGuard::restore()
{
    if (remembered == juce::File())
        return;

    if (remembered != juce::File::getCurrentWorkingDirectory())
        remembered.setAsCurrentWorkingDirectory();
    remembered = juce::File();
}

//==============================================================================
OwnedFileChooser::~OwnedFileChooser()
{
    // Expiring the token first drops the completion of the chooser about to be discarded; then the
    // directory it may have changed is restored.
    alive.reset();
    chooser.reset();
    workingDirectory.restore();
}

void OwnedFileChooser::launch (std::unique_ptr<juce::FileChooser> newChooser, int flags,
                               std::function<void (const juce::FileChooser&)> onFinished)
{
    workingDirectory.remember();
    chooser = std::move (newChooser);

    std::weak_ptr<int> owner = alive;
    // launchAsync returns at once; this lambda runs when the user finishes, and only while the
    // owner token has not expired.
    chooser->launchAsync (flags, [this, owner, onFinished] (const juce::FileChooser& finished)
                          {
                              if (owner.expired())
                                  return;
                              // Restoring before onFinished means a chooser launched from
                              // onFinished remembers the host's directory again, not the dialog's.
                              workingDirectory.restore();
                              if (onFinished)
                                  onFinished (finished);
                          });
}

void saveAskingBeforeReplacing (Prompts& prompts, const juce::File& chosen, const FileKind& kind, std::weak_ptr<int> owner,
                                std::function<void (const juce::File&)> write)
{
    if (chosen == juce::File())
        return;

    // A pick of Pad becomes Pad.cantavel; if that exists the dialog only checked Pad, so confirm
    // first. A pick of Pad.cantavel yields the same file and writes at once, since the dialog's
    // own overwrite warning covered it.
    const auto to = saveTargetFor (chosen, kind);
    if (! to.askBeforeOverwriting)
    {
        write (to.file);
        return;
    }

    const juce::String noun (kind.noun);
    prompts.confirm ("Replace " + noun + "?", shownFileName (to.file) + " already exists in "
                                                  + shownFolder (to.file.getParentDirectory()) + ". Replace it?",
                     "Replace", [owner, write, file = to.file] (bool replace)
                     {
                         // The owner test drops the answer when the dialogs object was destroyed
                         // while the question was open; file is captured as the one asked about.
                         if (replace && ! owner.expired())
                             write (file);
                     });
}

//==============================================================================
PresetFileDialogs::PresetFileDialogs (PresetFileTarget& t, std::function<juce::File()> presetsFolder,
                                      std::unique_ptr<Prompts> p)
    : target (t), folder (std::move (presetsFolder)), prompts (std::move (p))
{
}

PresetFileDialogs::~PresetFileDialogs()
{
    // Expiring alive first stops pending replace answers from calling write on a destroyed object;
    // the chooser member then discards its dialog.
    alive.reset();
}

void PresetFileDialogs::savePreset()
{
    const auto presets = folder();
    // The suggestion comes from the current preset name, cleaned to a legal name inside the
    // presets folder; folder() also creates that folder when missing.
    chooser.launch (std::make_unique<juce::FileChooser> ("Save preset", suggestedSaveFile (presets, target.presetName()),
                                                         "*.cantavel", true, false, nullptr),
                    juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                        | juce::FileBrowserComponent::warnAboutOverwriting,
                    [this] (const juce::FileChooser& finished) { saveChosen (finished.getResult()); });
}

void PresetFileDialogs::loadPreset()
{
    chooser.launch (std::make_unique<juce::FileChooser> ("Load preset", folder(), "*.cantavel", true, false, nullptr),
                    juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                    [this] (const juce::FileChooser& finished) { loadChosen (finished.getResult()); });
}

void PresetFileDialogs::saveChosen (const juce::File& chosen)
{
    // Capturing this relies on the weak copy of alive passed as owner: write runs only while this
    // object lives.
    saveAskingBeforeReplacing (*prompts, chosen, presetFiles, alive, [this] (const juce::File& file) { write (file); });
}

void PresetFileDialogs::write (const juce::File& file)
{
    // The processor names the preset after the file as it writes it; a failed
    // write must leave the old name, and say so.
    const auto previousName = target.presetName();

    if (target.savePresetFile (file))
    {
        if (onPresetChanged)
            onPresetChanged();
        return;
    }

    target.setPresetName (previousName);
    prompts->tell ("Preset not saved", writeFailure (file));
}

void PresetFileDialogs::loadChosen (const juce::File& chosen)
{
    if (chosen == juce::File())
        return;

    // A FileOutcome that tests false carries the refusal reason; refusalNote turns the file and
    // that reason into the note's title and message.
    if (const auto outcome = target.loadPresetFile (chosen); ! outcome)
    {
        const auto note = refusalNote ("Preset not loaded", "load", { { chosen, outcome.refusal } });
        prompts->tell (note.title, note.message);
        return;
    }

    if (onPresetChanged)
        onPresetChanged();
}
} // namespace window
