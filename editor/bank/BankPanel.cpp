/*
 * Runs the bank browser on top of the processor. The constructor styles the list, editors and
 * buttons and wires each button to run, which dispatches to the bank operations. Every change made
 * here ends in refreshAndSelect: it rebuilds the list from the processor, selects a row and calls
 * onBankChanged. Bank versions connect the parts: shownBankVersion tells followBank whether the
 * list is stale. A version captured when a question opens lets its answer act only on the bank it
 * asked about. The `alive` token, reset in the destructor, lets answers that arrive late see that
 * the panel is gone.
 */
#include "editor/bank/BankPanel.h"

#include "editor/theme/Palette.h"
#include "editor/window/MessageText.h"
#include "editor/window/PresetBar.h"
#include "processor/PresetFiles.h"
#include "processor/T617Processor.h"
#include "processor/UserBank.h"

#include <utility>

using bank::BankButton;

namespace
{
juce::Colour backdropColour() { return juce::Colours::black.withAlpha (0.62f); }
} // namespace

BankPanel::BankPanel (T617Processor& p, std::unique_ptr<window::Prompts> questions,
                      std::function<juce::File()> folder)
    : processor (p),
      presetsFolder (std::move (folder)),
      prompts (questions != nullptr ? std::move (questions) : std::make_unique<window::AlertPrompts> (this))
{
    presetList.setRowHeight (20);
    presetList.setColour (juce::ListBox::backgroundColourId, theme::Palette::inset);
    presetList.setColour (juce::ListBox::outlineColourId, theme::Palette::outline);
    presetList.setOutlineThickness (1);
    addAndMakeVisible (presetList);

    bankLabel.setFont (juce::Font (15.0f, juce::Font::bold));
    bankLabel.setColour (juce::Label::textColourId, theme::Palette::accent);
    helpLabel.setFont (juce::Font (11.0f));
    helpLabel.setColour (juce::Label::textColourId, theme::Palette::textDim);
    helpLabel.setJustificationType (juce::Justification::topLeft);
    nameCaption.setText ("Name", juce::dontSendNotification);
    categoryCaption.setText ("Category", juce::dontSendNotification);
    for (auto* caption : { &nameCaption, &categoryCaption })
    {
        caption->setFont (juce::Font (11.5f, juce::Font::bold));
        caption->setColour (juce::Label::textColourId, theme::Palette::textDim);
    }
    for (auto* label : { &bankLabel, &helpLabel, &nameCaption, &categoryCaption })
        addAndMakeVisible (label);

    nameEditor.setFont (juce::Font (14.0f));
    nameEditor.setColour (juce::TextEditor::backgroundColourId, theme::Palette::inset);
    nameEditor.setColour (juce::TextEditor::textColourId, theme::Palette::text);
    nameEditor.setColour (juce::TextEditor::outlineColourId, theme::Palette::outline);
    addAndMakeVisible (nameEditor);

    categoryBox.setEditableText (true);
    // Item ids start at 1 because a ComboBox reserves id 0 for no selection; the box is editable,
    // so a typed category is read from its text.
    categoryBox.addItemList (bank::userCategories(), 1);
    categoryBox.setText (t617::defaultUserCategory, juce::dontSendNotification);
    categoryBox.setTooltip ("Pick a category or type a new one");
    addAndMakeVisible (categoryBox);

    for (const auto& entry : bank::bankButtons())
    {
        auto& button = getButton (entry.button);
        button.setButtonText (entry.text);
        button.setName (entry.text);
        // The tooltip is a C string; only a non-empty one is set.
        if (*entry.tooltip != 0)
            button.setTooltip (entry.tooltip);
        // Each button captures its own enum value, so the single run function serves every button.
        button.onClick = [this, which = entry.button] { run (which); };
        addAndMakeVisible (button);
    }

    // Captions, enabled states and the list are right before the editor's timer first calls
    // followBank.
    refreshBankPanel();
}

BankPanel::~BankPanel()
{
    // Expiring the token here, before members such as prompts and chooser are destroyed, means an
    // answer that arrives during their destruction, or later, finds the panel gone.
    alive.reset();
}

//==============================================================================
void BankPanel::refreshBankPanel()
{
    const bool factory = processor.factoryBankSelected;
    bankLabel.setText (bank::bankCaption (factory, processor.bankName), juce::dontSendNotification);
    helpLabel.setText (bank::helpText (factory), juce::dontSendNotification);

    for (const auto& entry : bank::bankButtons())
        getButton (entry.button).setEnabled (! (entry.userBankOnly && factory));
    nameEditor.setEnabled (! factory);
    categoryBox.setEnabled (! factory);

    // The selection is moved only when the bank version changed, so a refresh of an unchanged bank
    // leaves the user's selection alone.
    presetList.updateContent();
    if (processor.bankVersion != shownBankVersion)
    {
        shownBankVersion = processor.bankVersion;
        followSelection();
    }
    // Recorded so followBank can tell when only the bold current row needs repainting.
    shownCurrentProgram = processor.currentProgram;
    repaint();
}

void BankPanel::refreshAndSelect (int row)
{
    refreshBankPanel();

    if (juce::isPositiveAndBelow (row, getNumRows()))
    {
        presetList.selectRow (row);
        // `selected` must hold the entry as it is after the operation, for example its new name
        // after a rename, and an already selected row raises no selectedRowsChanged.
        rememberRow (row); // also when the row was selected already
    }

    if (onBankChanged)
        onBankChanged();
}

void BankPanel::followBank()
{
    // A changed bank needs the full refresh so the selection follows its entry; a changed current
    // program needs only a repaint to move the bold row.
    if (processor.bankVersion != shownBankVersion)
        refreshBankPanel();
    else if (processor.currentProgram != shownCurrentProgram)
    {
        shownCurrentProgram = processor.currentProgram;
        presetList.repaint();
    }
}

int BankPanel::selectedRow()
{
    // Catching up first reselects a row that moved with a bank change, by identity, before its
    // index is used.
    followBank();
    return presetList.getSelectedRow();
}

void BankPanel::followSelection()
{
    // rowOf finds the remembered entry in the bank as it is now; -1 clears the selection instead
    // of leaving a row on another entry. The row is reselected when it differs or when several
    // rows are selected.
    const auto row = bank::rowOf (selected, processor.factoryBankSelected, processor.userBank, getNumRows());

    if (row < 0)
        presetList.deselectAllRows();
    else if (presetList.getSelectedRow() != row || presetList.getNumSelectedRows() != 1)
        presetList.selectRow (row);
}

void BankPanel::rememberRow (int row)
{
    selected = bank::identityOf (processor.factoryBankSelected, processor.userBank, row);
}

//==============================================================================
void BankPanel::run (BankButton button)
{
    // The same rule that disables these buttons in refreshBankPanel.
    if (bank::entryOf (button).userBankOnly && processor.factoryBankSelected)
        return;

    using Flags = juce::FileBrowserComponent;

    switch (button)
    {
        // Switching to the factory bank drops the user bank, so it goes through the question
        // first.
        case BankButton::factoryBank: replaceUserBankAsking (true, [this] { switchToFactoryBank(); }); break;
        case BankButton::newEmptyBank: newBank ("New empty bank", false); break;
        case BankButton::newBankFromFactory: newBank ("New bank from factory", true); break;
        case BankButton::loadBank:
            replaceUserBankAsking (false, [this]
            {
                // The version is taken at the moment the drop was agreed or needed no question;
                // loadBank replaces without asking again only if the bank is still at that version
                // when the chooser answers.
                loadAgreedVersion = processor.bankVersion;
                launchChooser ("Load bank", presetsFolder(), window::bankFiles, Flags::openMode | Flags::canSelectFiles,
                               [this] (const juce::FileChooser& c) { loadBank (c.getResult()); });
            });
            break;
        case BankButton::saveBankAs:
            // The suggested file is built from the bank's current name.
            launchChooser ("Save bank", window::suggestedSaveFile (presetsFolder(), processor.bankName, window::bankFiles),
                           window::bankFiles, Flags::saveMode | Flags::canSelectFiles | Flags::warnAboutOverwriting,
                           [this] (const juce::FileChooser& c) { saveBank (c.getResult()); });
            break;
        case BankButton::importPresets:
            // The preset files the processor reads: the tooltip names the same.
            launchChooser ("Import presets", presetsFolder(), window::presetFiles, Flags::openMode | Flags::canSelectFiles | Flags::canSelectMultipleItems,
                           [this] (const juce::FileChooser& c) { importFiles (c.getResults()); });
            break;
        // Loading and overwriting pass a processor member function that takes the selected row.
        case BankButton::loadPreset: applyToSelected (&T617Processor::selectProgramByUser); break;
        case BankButton::addCurrentSound: addCurrentSound(); break;
        case BankButton::overwriteWithCurrent: applyToSelected (&T617Processor::storePreset); break;
        case BankButton::applyNameCategory: renameSelected(); break;
        case BankButton::deleteEntry: confirmDelete(); break;
        case BankButton::moveUp: moveSelected (-1); break;
        case BankButton::moveDown: moveSelected (1); break;
        case BankButton::close: setVisible (false); break;
    }
}

void BankPanel::launchChooser (const juce::String& title, const juce::File& start, const window::FileKind& kind,
                               int chooserFlags, std::function<void (const juce::FileChooser&)> onFinished)
{
    const auto pattern = juce::String ("*.") + kind.extension;
    // The pattern filters by the kind's extension; the chooser is owned by the panel's chooser
    // member until it completes.
    chooser.launch (std::make_unique<juce::FileChooser> (title, start, pattern, true, false, nullptr), chooserFlags,
                    std::move (onFinished));
}

void BankPanel::replaceUserBankAsking (bool toFactory, std::function<void()> replace, int agreedVersion)
{
    // Worked case: with five user entries at version 3, the first call asks. A yes while the
    // version is still 3 makes the recursive call see agreedVersion 3 and replace. If an edit
    // moved the version to 4 meanwhile, the recursive call asks again about the bank as it is now.
    if (processor.factoryBankSelected || processor.userBank.empty() || processor.bankVersion == agreedVersion)
    {
        replace();
        return;
    }

    const auto version = processor.bankVersion;
    const auto question = bank::dropQuestion (toFactory, processor.bankName, (int) processor.userBank.size());
    // The callback holds only a weak reference, so a panel deleted while the box is open gets no
    // call into freed memory.
    std::weak_ptr<int> owner = alive;
    prompts->confirm (question.title, question.message, question.yesText,
                      [this, owner, toFactory, replace, version] (bool yes)
                      {
                          if (yes && ! owner.expired())
                              replaceUserBankAsking (toFactory, replace, version);
                      });
}

void BankPanel::switchToFactoryBank()
{
    // Program 0 is loaded and then selected, so the processor and the list agree on the current
    // program.
    processor.selectFactoryBank();
    processor.selectProgramByUser (0);
    refreshAndSelect (0);
}

void BankPanel::newBank (const juce::String& title, bool fromFactory)
{
    // Asked before the name, so a user who keeps the bank never sees the name
    // dialog; asked again when the name comes if the bank changed meanwhile.
    replaceUserBankAsking (false, [this, title, fromFactory]
    {
        // `agreed` is read when the name dialog opens, right after the drop was agreed or needed
        // no question, so it marks the bank the user accepted to lose.
        askBankName (title, [this, fromFactory, agreed = processor.bankVersion] (const juce::String& name)
        {
            const auto create = [this, name, fromFactory]
            {
                processor.newUserBank (name, fromFactory);
                refreshAndSelect (0);
            };
            replaceUserBankAsking (false, create, agreed);
        });
    });
}

void BankPanel::askBankName (const juce::String& title, std::function<void (const juce::String&)> onName)
{
    std::weak_ptr<int> owner = alive;
    prompts->askText (title, "Bank name:", "My Bank", "Create", [owner, onName] (const juce::String& name)
                      {
                          // onName is checked because calling an empty std::function throws.
                          if (! owner.expired() && onName)
                              onName (name);
                      });
}

void BankPanel::applyToSelected (void (T617Processor::*operation) (int))
{
    const auto row = selectedRow();
    if (row < 0)
        return;

    (processor.*operation) (row);
    // The row is reselected after the operation, and onBankChanged runs.
    refreshAndSelect (row);
}

void BankPanel::addCurrentSound()
{
    // A negative row means nothing was added; the panel then neither refreshes nor calls
    // onBankChanged.
    const auto row = processor.addCurrentPreset (nameEditor.getText().trim(), categoryBox.getText().trim());
    if (row >= 0)
        refreshAndSelect (row);
}

void BankPanel::renameSelected()
{
    const auto row = selectedRow();
    if (row < 0)
        return;

    // The bank is sorted again; the entry is found by what it is, not by its
    // name, which another entry may share.
    const auto entry = bank::identityOf (processor.factoryBankSelected, processor.userBank, row);
    processor.renamePreset (row, nameEditor.getText().trim(), categoryBox.getText().trim());
    const auto moved = bank::rowOf (entry, processor.factoryBankSelected, processor.userBank, getNumRows());
    // The old row is used when the entry cannot be found after the rename.
    refreshAndSelect (moved >= 0 ? moved : row);
}

void BankPanel::moveSelected (int offset)
{
    const auto row = selectedRow();
    // Only a move above row 0 is refused here; a move past the last row reaches the processor, and
    // refreshAndSelect selects nothing for a row out of range.
    if (row < 0 || row + offset < 0)
        return;

    // The selection moves by one row even when the entries could not swap
    // (another category, or the end of the list).
    processor.movePreset (row, offset);
    refreshAndSelect (row + offset);
}

void BankPanel::confirmDelete()
{
    const auto row = selectedRow();
    // Factory entries are never deleted.
    if (row < 0 || processor.factoryBankSelected)
        return;

    const auto version = processor.bankVersion;
    // The factory flag is passed as false because the factory bank was ruled out above.
    const auto entry = bank::identityOf (false, processor.userBank, row);
    std::weak_ptr<int> owner = alive;
    prompts->confirm ("Delete preset", "Delete \"" + window::shownName (processor.getProgramName (row)) + "\" from the bank?", "Delete",
                      [this, owner, row, version, entry] (bool yes)
                      {
                          if (yes && ! owner.expired())
                              deleteIfUnchanged (row, version, entry);
                      });
}

void BankPanel::deleteIfUnchanged (int row, int version, const bank::RowIdentity& entry)
{
    // A bank that changed while the question was open may hold another entry at
    // that row: nothing is deleted, the list shows the bank as it is now.
    if (processor.bankVersion != version
        || bank::rowOf (entry, processor.factoryBankSelected, processor.userBank, getNumRows()) != row)
    {
        followBank();
        return;
    }

    processor.deletePreset (row);
    // The row above the deleted one is selected, or row 0 when the first was deleted: deleting row
    // 4 selects 3. An emptied bank gets no selection, since row 0 is then out of range.
    refreshAndSelect (row > 0 ? row - 1 : 0);
}

//==============================================================================
void BankPanel::loadBank (const juce::File& file)
{
    // The agreement is consumed on every completion, cancelled or not, so a later load cannot
    // reuse it.
    const auto agreed = std::exchange (loadAgreedVersion, noAgreement);

    // An empty File is a cancelled chooser.
    if (file == juce::File())
        return;

    // A file that is no bank is refused before any question about the bank it
    // would have replaced.
    if (const auto read = t617::readBankFile (file); read.root == nullptr)
    {
        tellRefused ("Bank not loaded", "load", { { file, read.refusal } });
        return;
    }

    const auto load = [this, file]
    {
        // loadBankFile reads the file again when the load runs, and that read can still refuse it.
        if (const auto outcome = processor.loadBankFile (file); ! outcome)
            tellRefused ("Bank not loaded", "load", { { file, outcome.refusal } });
        else
            refreshAndSelect (0);
    };
    replaceUserBankAsking (false, load, agreed);
}

void BankPanel::saveBank (const juce::File& chosen)
{
    if (processor.factoryBankSelected)
        return;

    // The overwrite question gets the same `alive` token as the other questions; writeBank runs
    // with the file finally chosen.
    window::saveAskingBeforeReplacing (*prompts, chosen, window::bankFiles, alive,
                                       [this] (const juce::File& file) { writeBank (file); });
}

void BankPanel::writeBank (const juce::File& file)
{
    // The processor names the bank after the file before it writes; a failed
    // write keeps the old name, and says so.
    const auto previousName = processor.bankName;

    // On success the list refreshes at the selected row, so the caption shows the name taken from
    // the file.
    if (processor.saveBankFile (file))
    {
        refreshAndSelect (selectedRow());
        return;
    }

    // The name the processor set before the failed write is put back.
    processor.bankName = previousName;
    prompts->tell ("Bank not saved", window::writeFailure (file));
}

void BankPanel::importFiles (const juce::Array<juce::File>& files)
{
    // One category, read once, goes to every imported file.
    const auto category = categoryBox.getText().trim();
    int lastAccepted = -1;
    std::vector<window::RefusedFile> refused;

    for (const auto& file : files)
    {
        // The outcome converts to true on success, and its entry is the row the preset landed on;
        // the last accepted row is the one selected.
        if (const auto outcome = processor.importPresetFile (file, category))
            lastAccepted = outcome.entry;
        else
            refused.push_back ({ file, outcome.refusal });
    }

    // Any accepted file changed the bank, even when a later one was refused.
    if (lastAccepted >= 0)
        refreshAndSelect (lastAccepted);

    if (! refused.empty())
        tellRefused (refused.size() == 1 ? "Preset not imported" : "Presets not imported", "import", refused);
}

void BankPanel::tellRefused (const juce::String& title, const juce::String& verb,
                             const std::vector<window::RefusedFile>& refused)
{
    const auto note = window::refusalNote (title, verb, refused);
    prompts->tell (note.title, note.message);
}

//==============================================================================
void BankPanel::mouseDown (const juce::MouseEvent& e)
{
    // Only clicks outside the box hide the panel; a click on the box's bare background does
    // nothing.
    if (! panelBounds.contains (e.getPosition()))
        setVisible (false);
}

void BankPanel::paint (juce::Graphics& g)
{
    g.fillAll (backdropColour());

    const auto box = panelBounds.toFloat();
    g.setColour (theme::Palette::panel);
    g.fillRoundedRectangle (box, 10.0f);
    g.setColour (theme::Palette::accent.withAlpha (0.6f));
    g.drawRoundedRectangle (box, 10.0f, 1.5f);

    g.setColour (theme::Palette::text);
    g.setFont (juce::Font (18.0f, juce::Font::bold));
    // The title sits 20 units in from each side and 12 from the top, at most 24 tall; jmax(0, ...)
    // keeps the size from going negative in a small panel. A 300 x 30 box gives a 260 x 6 area.
    g.drawText ("PRESET BANK",
                juce::Rectangle<int> (panelBounds.getX() + 20, panelBounds.getY() + 12, juce::jmax (0, panelBounds.getWidth() - 40),
                                      juce::jmin (24, juce::jmax (0, panelBounds.getHeight() - 24))),
                juce::Justification::topLeft, true);
}

void BankPanel::resized()
{
    // Every child is placed at a fixed offset from the box's top-left corner, so moving the box
    // moves them all together.
    panelBounds = bank::panelBoxIn (getLocalBounds());
    const auto place = [this] (juce::Component& c, juce::Rectangle<int> offset) { c.setBounds (offset + panelBounds.getPosition()); };

    place (bankLabel, bank::bankLabelPlace);
    place (presetList, bank::listPlace);
    place (nameCaption, bank::nameCaptionPlace);
    place (nameEditor, bank::nameEditorPlace);
    place (categoryCaption, bank::categoryCaptionPlace);
    place (categoryBox, bank::categoryBoxPlace);
    place (helpLabel, bank::helpPlace);
    for (const auto& entry : bank::bankButtons())
        place (getButton (entry.button), entry.place);
}

//==============================================================================
int BankPanel::getNumRows()
{
    // By the entry count: an entry may well be named "(empty bank)".
    return processor.factoryBankSelected ? processor.getNumPrograms() : (int) processor.userBank.size();
}

void BankPanel::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected)
{
    if (isSelected)
        g.fillAll (theme::Palette::accent.withAlpha (0.22f));

    g.setColour (theme::Palette::textDim);
    g.setFont (juce::Font (11.0f));
    // The category takes a 120-unit column from x 8; the name starts at 132 and stops 8 units
    // short of the right edge (132 + width - 140).
    g.drawText (processor.getProgramCategory (row), 8, 0, 120, height, juce::Justification::centredLeft, true);

    // The current program is drawn bold in the accent colour, which is why followBank repaints
    // when only the current program changes.
    const bool current = row == processor.currentProgram;
    g.setColour (current ? theme::Palette::accent : theme::Palette::text);
    g.setFont (juce::Font (13.0f, current ? juce::Font::bold : juce::Font::plain));
    g.drawText (window::presetItemText (processor.getProgramName (row)), 132, 0, width - 140, height,
                juce::Justification::centredLeft, true);
}

void BankPanel::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    // A double-click loads the entry as the user's choice and selects it.
    processor.selectProgramByUser (row);
    refreshAndSelect (row);
}

void BankPanel::selectedRowsChanged (int lastRowSelected)
{
    // -1 arrives when the selection is cleared; the name and category fields keep their last text.
    if (lastRowSelected < 0)
        return;

    // The fields take the selected entry's name and category, so Apply and Add start from it.
    nameEditor.setText (processor.getProgramName (lastRowSelected), false);
    categoryBox.setText (processor.getProgramCategory (lastRowSelected), juce::dontSendNotification);
    // Remembered by identity so the selection can follow the entry when the bank changes.
    rememberRow (lastRowSelected);
}
