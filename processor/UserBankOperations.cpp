// The processor's user bank: its edits (through the plain functions of
// UserBank.h), a new bank, and the bank element it is saved as and loaded from
// (BankElement.h). Every request is ignored while the factory bank is selected,
// and every change raises bankVersion. Message thread.
#include "processor/T617Processor.h"

#include "presets/FactoryPresets.h"
#include "processor/BankElement.h"
#include "processor/UserBank.h"

// Fills the bank with every factory preset as a state element, in factory order and without
// sorting, or leaves it empty. Either way it selects the user bank and program 0.
void T617Processor::newUserBank (const juce::String& name, bool fromFactory)
{
    userBank.clear();
    bankName = name.isNotEmpty() ? name : juce::String (t617::defaultBankName);

    if (fromFactory)
        for (const auto& preset : t617::getFactoryPresets())
            userBank.push_back ({ preset.name, preset.category, std::shared_ptr<juce::XmlElement> (factoryPresetToXml (preset)) });

    ++bankVersion;
    factoryBankSelected = false;
    currentProgram = 0;
}

// A shared pointer, so the element can become an entry's state; callers check for null.
std::shared_ptr<juce::XmlElement> T617Processor::currentStateXml()
{
    return std::shared_ptr<juce::XmlElement> (createStateTree().createXml());
}

// Returns the new index, or -1 while the factory bank is selected or when no state could be made.
int T617Processor::addCurrentPreset (const juce::String& name, const juce::String& category)
{
    if (factoryBankSelected)
        return -1;

    auto state = currentStateXml();

    if (state == nullptr)
        return -1;

    const int index = t617::addEntry (userBank, { name.isNotEmpty() ? name : presetName,
                                                  category.isNotEmpty() ? category : juce::String (t617::defaultUserCategory),
                                                  std::move (state) });
    ++bankVersion;
    userTableIsSaved = true; // the entry keeps it
    currentProgram = index;
    // Read back from the stored entry so the name matches what addEntry kept, fallback included.
    presetName = userBank[(size_t) index].name;
    return index;
}

void T617Processor::storePreset (int index)
{
    if (factoryBankSelected || ! t617::isValidEntryIndex (userBank, index))
        return;

    if (auto state = currentStateXml())
    {
        // The entry now holds a new element, so findEntryByState no longer finds it by the old
        // one. Name, category and position stay.
        userBank[(size_t) index].state = std::move (state);
        ++bankVersion;
        userTableIsSaved = true;
    }
}

void T617Processor::renamePreset (int index, const juce::String& name, const juce::String& category)
{
    if (! factoryBankSelected && t617::renameEntry (userBank, index, name, category, currentProgram, presetName))
        ++bankVersion;
}

void T617Processor::deletePreset (int index)
{
    if (! factoryBankSelected && t617::deleteEntry (userBank, index, currentProgram))
        ++bankVersion;
}

void T617Processor::movePreset (int index, int offset)
{
    if (! factoryBankSelected && t617::moveEntry (userBank, index, offset, currentProgram))
        ++bankVersion;
}

void T617Processor::sortUserBank()
{
    // Unlike the edits above, this checks no bank selection and does not raise bankVersion.
    t617::sortUserBank (userBank);
}

std::unique_ptr<juce::XmlElement> T617Processor::createBankXml() const
{
    return t617::createBankXml (bankName, userBank);
}

bool T617Processor::loadBankXml (const juce::XmlElement& bank)
{
    auto loaded = t617::readBankXml (bank);

    // The bank is left as it was when reading fails.
    if (! loaded)
        return false;

    replaceUserBank (std::move (*loaded));
    return true;
}

void T617Processor::replaceUserBank (t617::LoadedBank&& bank)
{
    userBank = std::move (bank.entries);
    bankName = bank.name;
    factoryBankSelected = false;
    // A loaded bank may arrive in any order. currentProgram is not changed here.
    t617::sortUserBank (userBank);
    ++bankVersion;
}
