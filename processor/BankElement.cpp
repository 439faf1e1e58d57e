/*
 * Writes a user bank as one "CantavelBank" element and reads one back. createBankXml adds a
 * "Preset" child per entry holding a copy of the entry's state. readBankXml walks those children
 * entry by entry and makes its own copy of each state. removeBankChildren strips nested bank
 * elements from each copy before it is kept.
 */
#include "processor/BankElement.h"

#include "processor/XmlInput.h"

namespace t617
{
std::unique_ptr<juce::XmlElement> createBankXml (const juce::String& bankName, const UserBankEntries& bank)
{
    auto element = std::make_unique<juce::XmlElement> (bankTag);
    element->setAttribute ("name", bankName);
    element->setAttribute ("version", 1);

    for (const auto& entry : bank)
    {
        auto* preset = element->createNewChildElement ("Preset");
        preset->setAttribute ("name", entry.name);
        preset->setAttribute ("category", entry.category);

        // An entry without a state is still written as a bare "Preset". readBankXml skips such a
        // child, so that entry is lost on a round trip.
        if (entry.state != nullptr)
            preset->addChildElement (new juce::XmlElement (*entry.state));
    }

    return element;
}

std::optional<LoadedBank> readBankXml (const juce::XmlElement& bank)
{
    if (! bank.hasTagName (bankTag))
        return std::nullopt;

    LoadedBank loaded;
    loaded.name = bank.getStringAttribute ("name", defaultBankName);
    // Checked apart from `name`: an absent attribute and an empty one both give false, though only
    // the absent one takes the default name.
    loaded.hasName = bank.getStringAttribute ("name").isNotEmpty();

    for (auto* preset : bank.getChildIterator())
    {
        if (! preset->hasTagName ("Preset"))
            continue;

        const juce::XmlElement* state = nullptr;

        for (auto* child : preset->getChildIterator())
        {
            if (child->hasTagName (stateTag))
            {
                state = child;
                break;
            }
        }

        if (state == nullptr)
            continue;

        // The copy means the loaded bank owns its states and does not depend on the source
        // document outliving it.
        auto copy = std::make_shared<juce::XmlElement> (*state);
        removeBankChildren (*copy);
        removeTextNodes (*copy);

        loaded.entries.push_back ({ preset->getStringAttribute ("name", "Preset"),
                                    preset->getStringAttribute ("category", defaultUserCategory),
                                    std::move (copy) });
    }

    return loaded;
}

void removeBankChildren (juce::XmlElement& element)
{
    // `next` is taken before any removal, because removeChildElement with true deletes `child` and
    // its sibling link with it.
    for (auto* child = element.getFirstChildElement(); child != nullptr;)
    {
        auto* next = child->getNextElement();

        if (child->hasTagName (bankTag))
            element.removeChildElement (child, true);

        child = next;
    }
}
} // namespace t617
