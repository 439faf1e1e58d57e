// The processor's preset and bank files: saving and loading the current sound,
// importing preset files into the user bank, saving and loading the bank. The
// file formats and the safe reading are PresetFiles.h's; these only decide what
// changes, and change nothing on a file they refuse. Message thread.
#include "processor/T617Processor.h"
#include "processor/XmlInput.h"

#include "processor/BankElement.h"
#include "processor/PresetFiles.h"
#include "processor/StateElement.h"
#include "processor/UserBank.h"

// presetName takes the file name before writing, whether or not the write succeeds;
// userTableIsSaved is set only after a successful write.
bool T617Processor::savePresetFile (const juce::File& file)
{
    presetName = file.getFileNameWithoutExtension();
    const auto xml = createStateTree().createXml();
    const bool written = xml != nullptr && t617::writeXmlFile (*xml, file);
    if (written)
        userTableIsSaved = true;
    return written;
}

// Two refusals are possible: the reader's own reason, or "not a preset file" when the tag matches
// but the contents do not decode; an empty outcome means loaded.
t617::FileOutcome T617Processor::loadPresetFile (const juce::File& file)
{
    const auto read = t617::readPresetFile (file);

    if (read.root == nullptr)
        return t617::FileOutcome::refused (read.refusal);

    if (! loadPresetElement (*read.root, file.getFileNameWithoutExtension()))
        return t617::FileOutcome::refused ("not a preset file");

    return {};
}

// Nothing is applied until decoding succeeds, so a failed decode leaves both the sound and the
// name as they were.
bool T617Processor::loadPresetElement (const juce::XmlElement& root, const juce::String& name)
{
    auto state = t617::decodeStateElement (root, parameters);

    if (! state)
        return false;

    applyDecodedState (std::move (*state));
    presetName = name;
    return true;
}

// The outcome carries the index that importPresetElement returns for the new entry.
t617::FileOutcome T617Processor::importPresetFile (const juce::File& file, const juce::String& category)
{
    if (factoryBankSelected)
        return t617::FileOutcome::refused ("the factory bank cannot take presets");

    auto read = t617::readPresetFile (file);

    if (read.root == nullptr)
        return t617::FileOutcome::refused (read.refusal);

    return { {}, importPresetElement (std::move (read.root), file.getFileNameWithoutExtension(), category) };
}

int T617Processor::importPresetElement (std::unique_ptr<juce::XmlElement> root, const juce::String& name,
                                        const juce::String& category)
{
    if (factoryBankSelected || root == nullptr)
        return -1;

    // Nested bank children and text nodes are stripped before storing, so the stored entry carries
    // neither.
    t617::removeBankChildren (*root);
    t617::removeTextNodes (*root);
    t617::addEntry (userBank, { name, category.isNotEmpty() ? category : juce::String (t617::defaultUserCategory),
                                std::shared_ptr<juce::XmlElement> (root.release()) });
    ++bankVersion;
    // The returned index is the bank's last position.
    return (int) userBank.size() - 1;
}

// bankName and bankVersion change before the write, whatever its result.
bool T617Processor::saveBankFile (const juce::File& file)
{
    if (factoryBankSelected)
        return false;

    bankName = file.getFileNameWithoutExtension();
    ++bankVersion;
    return t617::writeXmlFile (*createBankXml(), file);
}

t617::FileOutcome T617Processor::loadBankFile (const juce::File& file)
{
    const auto read = t617::readBankFile (file);

    if (read.root == nullptr)
        return t617::FileOutcome::refused (read.refusal);

    auto bank = t617::readBankXml (*read.root);

    if (! bank)
        return t617::FileOutcome::refused ("not a bank file");

    // Read before the bank is moved into the processor.
    const bool named = bank->hasName;
    replaceUserBank (std::move (*bank));

    if (! named)
        bankName = file.getFileNameWithoutExtension();

    // Program 0 is recorded even for an empty bank, but it is applied only when the bank has
    // entries.
    currentProgram = 0;

    if (! userBank.empty())
        setCurrentProgram (0);

    return {};
}
