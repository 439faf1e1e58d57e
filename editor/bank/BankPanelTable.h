// The bank browser as data: its fourteen buttons (text, tooltip, whether they
// act only on a user bank, place), the places of its other children, the panel
// box, the captions and help texts of the two banks and the question asked
// before a user bank is dropped. BankPanel builds itself
// from these; tests read them without a window. Lengths are design units, child
// places are offsets from the box's top-left corner.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace bank
{
enum class BankButton
{
    factoryBank,
    newEmptyBank,
    newBankFromFactory,
    loadBank,
    saveBankAs,
    importPresets,
    loadPreset,
    addCurrentSound,
    overwriteWithCurrent,
    applyNameCategory,
    deleteEntry,
    moveUp,
    moveDown,
    close,
};

inline constexpr int buttonCount = 14;

struct ButtonEntry
{
    BankButton button;
    const char* text;
    const char* tooltip;  // empty: none
    bool userBankOnly;    // enabled only while the user bank is selected
    juce::Rectangle<int> place;
};

const std::array<ButtonEntry, buttonCount>& bankButtons();
const ButtonEntry& entryOf (BankButton button);

inline constexpr int boxWidth = 860, boxHeight = 620;

// The box centred in the panel's own bounds (truncating).
juce::Rectangle<int> panelBoxIn (juce::Rectangle<int> bounds);

// Places of the other children.
inline const juce::Rectangle<int> bankLabelPlace { 170, 14, 670, 28 };
inline const juce::Rectangle<int> listPlace { 20, 48, 480, 558 };
inline const juce::Rectangle<int> nameCaptionPlace { 516, 154, 324, 16 };
inline const juce::Rectangle<int> nameEditorPlace { 516, 176, 324, 26 };
inline const juce::Rectangle<int> categoryCaptionPlace { 516, 208, 324, 16 };
inline const juce::Rectangle<int> categoryBoxPlace { 516, 230, 324, 26 };
inline const juce::Rectangle<int> helpPlace { 516, 396, 324, 174 };

// The caption beginning "Bank: " and the help text of the shown bank.
juce::String bankCaption (bool factoryBankSelected, const juce::String& bankName);
juce::String helpText (bool factoryBankSelected);

// The question before a user bank holding entries is dropped: by "Factory Bank"
// (toFactory) or by a new or loaded bank taking its place.
struct DropQuestion
{
    juce::String title, message, yesText;
};
DropQuestion dropQuestion (bool toFactory, const juce::String& bankName, int entries);

// The categories offered for user entries: the factory categories without
// "Init" and "T617 ROM", then "User".
juce::StringArray userCategories();
} // namespace bank
