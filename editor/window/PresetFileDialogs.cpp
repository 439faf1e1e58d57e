#include "editor/window/PresetFileDialogs.h"

#include "editor/window/PresetPaths.h"
#include "editor/window/SizeRules.h"

namespace window
{
OwnedModal::~OwnedModal()
{
    alive.reset();
}

void OwnedModal::show (std::unique_ptr<juce::Component> component, juce::Component* parent,
                       std::function<void (int)> onResult)
{
    std::weak_ptr<int> holder = alive;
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

    current->enterModalState (true,
                              juce::ModalCallbackFunction::create ([this, holder, current, onResult] (int result)
                                                                   {
                                                                       if (holder.expired() || shown.get() != current)
                                                                           return;
                                                                       shown.reset();
                                                                       if (onResult)
                                                                           onResult (result);
                                                                   }),
                              false);
}

AlertPrompts::AlertPrompts (juce::Component* parentComponent) : parent (parentComponent) {}

void AlertPrompts::confirm (const juce::String& title, const juce::String& message, const juce::String& yesText,
                            std::function<void (bool)> onAnswer)
{
    auto w = std::make_unique<juce::AlertWindow> (title, message, juce::MessageBoxIconType::QuestionIcon);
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

//==============================================================================
void WorkingDirectoryGuard::remember()
{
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
PresetFileDialogs::PresetFileDialogs (PresetFileTarget& t, std::function<juce::File()> presetsFolder,
                                      std::unique_ptr<Prompts> p)
    : target (t), folder (std::move (presetsFolder)), prompts (std::move (p))
{
}

PresetFileDialogs::~PresetFileDialogs()
{
    alive.reset();
    chooser.reset();
    workingDirectory.restore();
}

void PresetFileDialogs::launch (std::unique_ptr<juce::FileChooser> newChooser, int flags,
                                void (PresetFileDialogs::*done) (const juce::File&))
{
    workingDirectory.remember();
    chooser = std::move (newChooser);

    std::weak_ptr<int> owner = alive;
    chooser->launchAsync (flags, [this, owner, done] (const juce::FileChooser& finished)
                          {
                              if (! owner.expired())
                                  (this->*done) (finished.getResult());
                          });
}

void PresetFileDialogs::savePreset()
{
    const auto presets = folder();
    launch (std::make_unique<juce::FileChooser> ("Save preset", suggestedSaveFile (presets, target.presetName()),
                                                 "*.cantavel", true, false, nullptr),
            juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                | juce::FileBrowserComponent::warnAboutOverwriting,
            &PresetFileDialogs::saveChosen);
}

void PresetFileDialogs::loadPreset()
{
    launch (std::make_unique<juce::FileChooser> ("Load preset", folder(), "*.cantavel", true, false, nullptr),
            juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
            &PresetFileDialogs::loadChosen);
}

void PresetFileDialogs::saveChosen (const juce::File& chosen)
{
    workingDirectory.restore();

    if (chosen == juce::File())
        return;

    const auto to = saveTargetFor (chosen);
    if (! to.askBeforeOverwriting)
    {
        write (to.file);
        return;
    }

    std::weak_ptr<int> owner = alive;
    prompts->confirm ("Replace preset?", to.file.getFileName() + " already exists in " + to.file.getParentDirectory().getFullPathName()
                                             + ". Replace it?",
                      "Replace", [this, owner, file = to.file] (bool replace)
                      {
                          if (replace && ! owner.expired())
                              write (file);
                      });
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
    prompts->tell ("Preset not saved", "Could not write " + file.getFullPathName() + ".");
}

void PresetFileDialogs::loadChosen (const juce::File& chosen)
{
    workingDirectory.restore();

    if (chosen.existsAsFile() && target.loadPresetFile (chosen) && onPresetChanged)
        onPresetChanged();
}
} // namespace window
