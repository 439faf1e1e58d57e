// The user bank. Its edits are plain functions on the list of entries, so the
// rules (order, where the current program goes, which requests are refused) can
// be tested without a processor; T617Processor's bank operations
// (UserBankOperations.cpp) call them while the user bank is selected, ignore
// every request while the factory bank is, and raise bankVersion on every
// change.
//
// Order: entries sort by the rank of their category in the preset category list
// (exact match); categories outside the list come after it, ordered among
// themselves without regard to case; within one rank entries keep their relative
// order (a stable sort; names are never compared). An entry is found again after
// a sort by the address of its state element, which no two entries share.
//
// Indices are valid from 0 to size - 1; a negative index is invalid.
//
// Threads: message thread only, like the bank itself.
#pragma once

#include "processor/UserPreset.h"

#include <vector>

namespace t617
{
using UserBankEntries = std::vector<UserPreset>;

// The category given to entries that come without one.
inline const char* const defaultUserCategory = "User";

bool isValidEntryIndex (const UserBankEntries& bank, int index) noexcept;

// The sort order: true when a goes before b.
bool userBankBefore (const UserPreset& a, const UserPreset& b);
void sortUserBank (UserBankEntries& bank);

// The index of the entry that holds this state element, or -1.
int findEntryByState (const UserBankEntries& bank, const juce::XmlElement* state) noexcept;

// Appends the entry, sorts, and returns where it went.
int addEntry (UserBankEntries& bank, UserPreset entry);

// An empty name or category keeps the old one. When the entry is the current
// program, `presetName` takes its name and `currentProgram` follows the entry
// through the sort; otherwise `currentProgram` keeps its number. False for an
// invalid index.
bool renameEntry (UserBankEntries& bank, int index, const juce::String& name, const juce::String& category,
                  int& currentProgram, juce::String& presetName);

// Erases the entry; `currentProgram` keeps its number, limited to the new list.
// False for an invalid index.
bool deleteEntry (UserBankEntries& bank, int index, int& currentProgram);

// Swaps the entry with the one `offset` places away when both exist and share a
// category (exact match); `currentProgram` follows a moved entry. False when
// nothing moved.
bool moveEntry (UserBankEntries& bank, int index, int offset, int& currentProgram);
} // namespace t617
