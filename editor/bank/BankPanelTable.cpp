/*
 * Serves the bank browser's layout and texts as data: a table of button entries looked up by the
 * BankButton enum, a helper that centres the fixed-size box, and pure functions. These functions
 * turn whether the factory bank is selected, a bank's name and its entry count into the caption,
 * the help text and the confirmation asked before a user bank is dropped. The only state is the
 * function-local static table, so every function can be called without a window, in any order.
 */
#include "editor/bank/BankPanelTable.h"

#include "editor/window/MessageText.h"
#include "presets/FactoryPresets.h"
#include "processor/UserBank.h"

namespace bank
{
const std::array<ButtonEntry, buttonCount>& bankButtons()
{
    using B = BankButton;
    // Built once, on the first call. The rows must stay in the order of the BankButton enumerators
    // because entryOf indexes by the enum's value: moveUp is the twelfth enumerator, value 11, and
    // sits at index 11. Places are offsets from the box's top-left corner.
    static const std::array<ButtonEntry, buttonCount> buttons { {
        { B::factoryBank, "Factory Bank", "Switch back to the built-in factory bank (always available, read-only)", false, { 516, 48, 159, 26 } },
        { B::newEmptyBank, "New Empty Bank", "Start a new empty user bank", false, { 516, 80, 159, 26 } },
        { B::newBankFromFactory, "New Bank from Factory", "Start a new user bank containing a copy of all factory presets", false, { 516, 112, 159, 26 } },
        { B::loadBank, "Load Bank...", "", false, { 681, 48, 159, 26 } },
        { B::saveBankAs, "Save Bank As...", "", true, { 681, 80, 159, 26 } },
        { B::importPresets, "Import Preset Files...", "Add .cantavel preset files to the current user bank", true, { 681, 112, 159, 26 } },
        { B::loadPreset, "Load Preset", "", false, { 516, 268, 159, 26 } },
        { B::addCurrentSound, "Add Current Sound", "Store the current sound in the user bank with the name and category on the left", true, { 681, 268, 159, 26 } },
        { B::overwriteWithCurrent, "Overwrite with Current", "Replace the selected preset with the current sound", true, { 681, 300, 159, 26 } },
        { B::applyNameCategory, "Apply Name / Category", "Rename the selected preset and / or move it to another category", true, { 516, 300, 159, 26 } },
        { B::deleteEntry, "Delete", "", true, { 516, 364, 324, 26 } },
        { B::moveUp, "Move Up", "", true, { 516, 332, 159, 26 } },
        { B::moveDown, "Move Down", "", true, { 681, 332, 159, 26 } },
        { B::close, "Close", "", false, { 516, 578, 324, 28 } },
    } };
    return buttons;
}

const ButtonEntry& entryOf (BankButton button)
{
    // There is no bounds check; the result is right only while the table holds one row per
    // enumerator, in enum order.
    return bankButtons()[(size_t) button];
}

juce::Rectangle<int> panelBoxIn (juce::Rectangle<int> bounds)
{
    // Integer division truncates an odd leftover: 1000 wide gives x offset (1000 - 860) / 2 = 70,
    // and 1001 wide also gives 70. Bounds smaller than the box give a negative offset, so the box
    // overhangs on both sides.
    return { bounds.getX() + (bounds.getWidth() - boxWidth) / 2, bounds.getY() + (bounds.getHeight() - boxHeight) / 2,
             boxWidth, boxHeight };
}

juce::String bankCaption (bool factoryBankSelected, const juce::String& bankName)
{
    // The factory caption ignores bankName; wrapping the literal in juce::String gives both
    // branches of the conditional the same type.
    return factoryBankSelected ? juce::String ("Bank: Factory  (read-only)") : "Bank: " + bankName;
}

juce::String helpText (bool factoryBankSelected)
{
    if (factoryBankSelected)
        return "The factory bank is always available and cannot be changed. Create a new bank (empty or as a copy of "
               "the factory presets) or load a bank file to add, rename, re-categorise and delete presets.";

    return "Double-click a preset to load it. Moving up / down works inside a category. The bank is stored in your "
           "project; use Save Bank As to keep it as a file (.fbank).";
}

DropQuestion dropQuestion (bool toFactory, const juce::String& bankName, int entries)
{
    // The user bank is kept only while it is selected: whatever replaces it drops it.
    const auto message = "The user bank \"" + window::shownName (bankName) + "\" holds "
                         + window::countOf (entries, "preset", "presets") + " and is not kept once "
                         + (toFactory ? "the factory bank is selected" : "another bank replaces it")
                         + ". Save it with \"Save Bank As...\" first to keep it.";

    // toFactory picks both the middle clause of the message and the title and confirm text, so the
    // two always match.
    if (toFactory)
        return { "Switch to the factory bank?", message, "Switch" };
    return { "Replace the user bank?", message, "Replace" };
}

juce::StringArray userCategories()
{
    juce::StringArray categories;
    // Excludes categories by exact name and keeps the factory order; the default user category is
    // always appended last.
    for (const auto& category : t617::getPresetCategories())
        if (category != "Init" && category != "T617 ROM")
            categories.add (category);
    categories.add (t617::defaultUserCategory);
    return categories;
}
} // namespace bank
