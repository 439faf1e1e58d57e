// The bank browser: an overlay over the editor's whole design area (1240 x 880
// units) that lists the programs the processor exposes (the read-only factory
// bank or the user bank) and runs the processor's bank operations from fourteen
// buttons: switch banks, new banks, load and save bank files, import preset
// files, load, add, overwrite, rename, delete and move entries.
//
// It keeps no bank data: rows, names, categories and the current program are read
// from the processor whenever the list is updated or painted. When the bank
// changes under the list (the editor's timer calls followBank), the list is
// refreshed and the selection follows the entry it showed (BankRows.h), so a row
// operation always hits the entry the user sees selected, or nothing.
//
// Nothing here loses entries by surprise: "Factory Bank", the new banks and
// "Load Bank..." ask first while the user bank (kept only while selected) holds
// entries, before any name dialog or chooser, and replace it only while it is the
// bank the user agreed to drop; a delete asks, and deletes only when the bank has
// not changed since the click; a save asks before replacing a file the user did
// not pick. A bank or preset file that is refused gets a note naming it and why.
//
// Message thread only. Its dialogs are asynchronous and owned by the panel (the
// prompts, the file chooser); their answers are dropped once the panel is gone.
// The choosers' completions (loadBank, saveBank, importFiles) are public so tests
// call them with files of their own.
#pragma once

#include "editor/bank/BankPanelTable.h"
#include "editor/bank/BankRows.h"
#include "editor/window/PresetFileDialogs.h"
#include "editor/window/PresetPaths.h"
#include "editor/widgets/TextField.h"
#include "editor/window/RefusalNotes.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class T617Processor;

class BankPanel : public juce::Component, public juce::ListBoxModel
{
public:
    // Without prompts the panel shows its own alert windows as its children.
    explicit BankPanel (T617Processor& processor, std::unique_ptr<window::Prompts> prompts = {},
                        std::function<juce::File()> presetsFolder = &window::getPresetsFolder);
    ~BankPanel() override;

    // Runs after every change made here (the editor rebuilds its preset box).
    std::function<void()> onBankChanged;

    // Captions, enabled states and the list brought up to date with the processor.
    void refreshBankPanel();
    // Refresh, select the row when it exists, then onBankChanged.
    void refreshAndSelect (int row);
    // Cheap; for the editor's timer: refreshes when the bank changed since the list
    // was built, repaints the list when only the current program did.
    void followBank();

    // Asks for a bank name; onName gets the trimmed text (possibly empty) on "Create".
    void askBankName (const juce::String& title, std::function<void (const juce::String&)> onName);
    // Asks before deleting the selected entry.
    void confirmDelete();

    // What a click on the button does (ignored for a user-bank button while the
    // factory bank is selected).
    void run (bank::BankButton button);

    // The choosers' completions; an empty file or list is a cancelled chooser.
    // A bank file replaces the user bank without asking only when it is the bank
    // the user agreed to drop before "Load Bank..." opened the chooser.
    void loadBank (const juce::File& file);
    void saveBank (const juce::File& chosen);
    void importFiles (const juce::Array<juce::File>& files);

    juce::Rectangle<int> getPanelBounds() const noexcept { return panelBounds; }
    juce::TextButton& getButton (bank::BankButton button) { return buttons[(size_t) button]; }
    juce::ListBox& getList() noexcept { return presetList; }
    TextField& getNameEditor() noexcept { return nameEditor; }
    juce::ComboBox& getCategoryBox() noexcept { return categoryBox; }
    const juce::Label& getBankLabel() const noexcept { return bankLabel; }
    const juce::Label& getHelpLabel() const noexcept { return helpLabel; }
    juce::FileChooser* getRunningChooser() const noexcept { return chooser.get(); }

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool selected) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;
    void selectedRowsChanged (int lastRowSelected) override;

private:
    // The selected row once the list has caught up with the bank; -1 for none.
    int selectedRow();
    void followSelection();
    void rememberRow (int row);

    // Runs `replace`, which drops the user bank, unless that loses entries the user
    // has not agreed to lose: at once while the factory bank is selected, the user
    // bank is empty or it is unchanged since `agreedVersion`; otherwise once the
    // user says yes. A yes about a bank that changed while the question was open
    // counts for the bank as it is now: that one is asked about again.
    void replaceUserBankAsking (bool toFactory, std::function<void()> replace, int agreedVersion = noAgreement);
    void switchToFactoryBank();
    void newBank (const juce::String& title, bool fromFactory);
    // Runs the operation on the selected row, then refresh and select that row.
    void applyToSelected (void (T617Processor::*operation) (int));
    void addCurrentSound();
    void renameSelected();
    void moveSelected (int offset);
    void deleteIfUnchanged (int row, int version, const bank::RowIdentity& entry);
    void writeBank (const juce::File& file);
    // The note naming each refused file and why; nothing else changes.
    void tellRefused (const juce::String& title, const juce::String& verb, const std::vector<window::RefusedFile>& refused);
    void launchChooser (const juce::String& title, const juce::File& start, const window::FileKind& kind, int chooserFlags,
                        std::function<void (const juce::FileChooser&)> onFinished);

    T617Processor& processor;
    std::function<juce::File()> presetsFolder;
    juce::Rectangle<int> panelBounds;

    juce::ListBox presetList { "presets", this };
    TextField nameEditor; // its text editor only while the panel shows
    juce::ComboBox categoryBox;
    juce::Label bankLabel, helpLabel, nameCaption, categoryCaption;
    std::array<juce::TextButton, bank::buttonCount> buttons;

    static constexpr int noAgreement = -1; // bank versions start at 0

    int shownBankVersion = -1;     // the bank version the list was built at
    int loadAgreedVersion = noAgreement; // the bank "Load Bank..." may replace, once its chooser answers
    int shownCurrentProgram = -1;  // the current program the rows were painted with
    bank::RowIdentity selected;    // the entry of the last selected row

    std::shared_ptr<int> alive = std::make_shared<int> (0); // answers check it before touching the panel
    std::unique_ptr<window::Prompts> prompts;                 // owns the question boxes and the name dialog
    window::OwnedFileChooser chooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BankPanel)
};
