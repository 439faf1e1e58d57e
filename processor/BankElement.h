// The bank element "CantavelBank": the content of a bank file and the bank child
// of the host state. Attributes "name" (the bank's name) and "version" (written
// as 1, never read: every version reads the same); one "Preset" child per entry,
// in bank order, with "name", "category" and the entry's state element.
//
// Reading is forgiving entry by entry: only direct "Preset" children count, the
// state element of one is its first child tagged "T617" (any letter case), a
// "Preset" without one is skipped, and absent attributes take defaults (entry
// "Preset", category "User", bank "User Bank"); a present but empty attribute
// stays empty. Tags are compared without regard to case.
//
// T617Processor's bank operations (UserBankOperations.cpp) use these on the
// processor's bank; a loaded bank replaces the user bank, is selected and
// sorted.
//
// Threads: message thread.
#pragma once

#include "processor/UserBank.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>

namespace t617
{
inline const char* const bankTag = "CantavelBank";
inline const char* const stateTag = "T617";
inline const char* const defaultBankName = "User Bank";

std::unique_ptr<juce::XmlElement> createBankXml (const juce::String& bankName, const UserBankEntries& bank);

struct LoadedBank
{
    juce::String name;          // "User Bank" when the attribute is absent
    bool hasName = false;       // the attribute is present and not empty
    UserBankEntries entries;    // in document order, unsorted; each with its own copy
};

// Nothing when the element is not a bank element. Bank elements nested in an
// entry's state are dropped from the copy, so a bank never travels inside itself.
std::optional<LoadedBank> readBankXml (const juce::XmlElement& bank);

// Deletes every direct child tagged "CantavelBank", in any letter case.
void removeBankChildren (juce::XmlElement& element);
} // namespace t617
