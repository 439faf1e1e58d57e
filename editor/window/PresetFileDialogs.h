// The preset bar's "Save" and "Load": asynchronous file choosers opened in the
// presets folder, the question before overwriting a file the user did not pick,
// and the note when a save fails. One object per editor, owned by it; it owns its
// running chooser and alert, so destroying it discards their results, and no
// callback runs after it is gone. Message thread.
//
// JUCE 7.0.5's Linux chooser changes the process's working directory (the host's,
// in a plug-in) and never changes it back; it is restored when a dialog finishes
// or is discarded.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace window
{
// What saving and loading need of the processor.
class PresetFileTarget
{
public:
    virtual ~PresetFileTarget() = default;
    virtual juce::String presetName() = 0;
    virtual void setPresetName (const juce::String& name) = 0;
    // Writes the current state; true only when the file was written.
    virtual bool savePresetFile (const juce::File& file) = 0;
    virtual bool loadPresetFile (const juce::File& file) = 0;
};

// Asynchronous questions and notes. The default shows owned alert windows.
class Prompts
{
public:
    virtual ~Prompts() = default;
    virtual void confirm (const juce::String& title, const juce::String& message, const juce::String& yesText,
                          std::function<void (bool)> onAnswer) = 0;
    virtual void tell (const juce::String& title, const juce::String& message) = 0;
};

// Holds one modal component at a time. The modal manager calls a component back
// even when it was deleted while shown (later, from its async update): the
// answer of a replaced or destroyed component, or of one whose holder is gone,
// is dropped.
class OwnedModal
{
public:
    ~OwnedModal();

    // Shows the component modally; with a parent (the editor) as its child,
    // centred in the design space under the design transform. onResult gets the
    // modal result once the component is dismissed.
    void show (std::unique_ptr<juce::Component> component, juce::Component* parent, std::function<void (int)> onResult);
    juce::Component* get() const noexcept { return shown.get(); }

private:
    std::unique_ptr<juce::Component> shown;
    std::shared_ptr<int> alive = std::make_shared<int> (0);
};

// Prompts in alert windows that it owns: a new one replaces the last. With a
// parent the alert is its child, so a plug-in's dialog stays inside the editor;
// without one it goes on the desktop.
class AlertPrompts : public Prompts
{
public:
    explicit AlertPrompts (juce::Component* parent = nullptr);

    void confirm (const juce::String& title, const juce::String& message, const juce::String& yesText,
                  std::function<void (bool)> onAnswer) override;
    void tell (const juce::String& title, const juce::String& message) override;

private:
    juce::Component::SafePointer<juce::Component> parent;
    OwnedModal modal;
};

// Remembers the working directory while a file dialog runs.
class WorkingDirectoryGuard
{
public:
    ~WorkingDirectoryGuard() { restore(); }
    void remember();   // keeps the first directory while one is remembered
    void restore();

private:
    juce::File remembered;
};

class PresetFileDialogs
{
public:
    PresetFileDialogs (PresetFileTarget& target, std::function<juce::File()> presetsFolder,
                       std::unique_ptr<Prompts> prompts = std::make_unique<AlertPrompts>());
    ~PresetFileDialogs();

    // Run after a preset was saved or loaded (the window shows the new name).
    std::function<void()> onPresetChanged;

    // Open the choosers and return at once.
    void savePreset();
    void loadPreset();

    // The choosers' completion; an empty file means the dialog was cancelled.
    void saveChosen (const juce::File& chosen);
    void loadChosen (const juce::File& chosen);

    juce::FileChooser* getRunningChooser() const noexcept { return chooser.get(); }

private:
    void write (const juce::File& file);
    void launch (std::unique_ptr<juce::FileChooser> newChooser, int flags, void (PresetFileDialogs::*done) (const juce::File&));

    PresetFileTarget& target;
    std::function<juce::File()> folder;
    std::unique_ptr<Prompts> prompts;
    WorkingDirectoryGuard workingDirectory;
    std::unique_ptr<juce::FileChooser> chooser;
    std::shared_ptr<int> alive = std::make_shared<int> (0);
};
} // namespace window
