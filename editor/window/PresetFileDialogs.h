// The preset bar's "Save" and "Load": asynchronous file choosers opened in the
// presets folder, the question before overwriting a file the user did not pick,
// and the note when a save fails or a chosen file is refused. One object per editor, owned by it; it owns its
// running chooser and alert, so destroying it discards their results, and no
// callback runs after it is gone. The pieces (owned prompts, owned chooser, the
// checked save) serve the bank browser too. Message thread.
//
// JUCE 7.0.5's Linux chooser changes the process's working directory (the host's,
// in a plug-in) and never changes it back; it is restored when a dialog finishes
// or is discarded.
#pragma once

#include "editor/window/PresetPaths.h"
#include "processor/FileOutcome.h"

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
    // Taken, or refused with the reason (nothing changes then).
    virtual t617::FileOutcome loadPresetFile (const juce::File& file) = 0;
};

// Asynchronous questions and notes. The default shows owned alert windows.
class Prompts
{
public:
    virtual ~Prompts() = default;
    virtual void confirm (const juce::String& title, const juce::String& message, const juce::String& yesText,
                          std::function<void (bool)> onAnswer) = 0;
    virtual void tell (const juce::String& title, const juce::String& message) = 0;
    // Asks for a line of text; onText gets it trimmed (possibly empty) only when
    // the user confirms.
    virtual void askText (const juce::String& title, const juce::String& message, const juce::String& initialText,
                          const juce::String& yesText, std::function<void (const juce::String&)> onText) = 0;
};

// Holds one modal component at a time. The modal manager calls a component back
// even when it was deleted while shown (later, from its async update): the
// answer of a replaced or destroyed component, or of one whose holder is gone,
// is dropped. A dismissed component stays alive while onResult runs (so its
// fields can be read), then is hidden and released: JUCE leaves a component
// that left its modal state on screen.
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
    void askText (const juce::String& title, const juce::String& message, const juce::String& initialText,
                  const juce::String& yesText, std::function<void (const juce::String&)> onText) override;

    juce::Component* getShown() const noexcept { return modal.get(); }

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

// One asynchronous file chooser at a time, owned: a new one replaces (and so
// discards) the last, and destroying the holder discards the running one. The
// completion runs only while the holder lives; the working directory is put
// back before it runs.
class OwnedFileChooser
{
public:
    ~OwnedFileChooser();

    void launch (std::unique_ptr<juce::FileChooser> newChooser, int flags,
                 std::function<void (const juce::FileChooser&)> onFinished);
    juce::FileChooser* get() const noexcept { return chooser.get(); }

private:
    WorkingDirectoryGuard workingDirectory;
    std::unique_ptr<juce::FileChooser> chooser;
    std::shared_ptr<int> alive = std::make_shared<int> (0);
};

// A save to the chosen file under the extension rule of PresetPaths.h: writes at
// once, or asks first when the file to write is not the one the user picked and
// exists. A cancelled dialog (empty file) writes nothing. `write` runs only while
// `owner` lives.
void saveAskingBeforeReplacing (Prompts& prompts, const juce::File& chosen, const FileKind& kind, std::weak_ptr<int> owner,
                                std::function<void (const juce::File&)> write);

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

    PresetFileTarget& target;
    std::function<juce::File()> folder;
    std::unique_ptr<Prompts> prompts;
    std::shared_ptr<int> alive = std::make_shared<int> (0);
    OwnedFileChooser chooser;
};
} // namespace window
