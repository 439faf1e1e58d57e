// The host state blob: the state element in the binary form of
// AudioProcessor::copyXmlToBinary, with the bank element as its last child while
// the user bank is selected and "editorW"/"editorH" once the editor has stored a
// size. The same blob is the VST3 state, both VST2 chunks and the standalone
// program's saved state.
//
// A restore decodes and checks the whole blob before it changes anything, so a
// damaged blob changes nothing or everything it can read, never half of it.
// Message thread.
#include "processor/T617Processor.h"

#include "processor/BankElement.h"
#include "processor/StateElement.h"
#include "processor/XmlInput.h"

void T617Processor::getStateInformation (juce::MemoryBlock& destData)
{
    const juce::ScopedLock lock (hostCallLock);

    auto xml = createStateTree().createXml();

    if (xml == nullptr)
        return;

    if (! factoryBankSelected)
        xml->addChildElement (createBankXml().release());

    // The tree keeps what a restored blob carried; the size is written only when
    // the editor has stored one.
    xml->removeAttribute ("editorW");
    xml->removeAttribute ("editorH");

    if (editorW > 0)
    {
        xml->setAttribute ("editorW", editorW);
        xml->setAttribute ("editorH", editorH);
    }

    t617::xmlToBinary (*xml, destData);
}

void T617Processor::setStateInformation (const void* data, int sizeInBytes)
{
    const juce::ScopedLock lock (hostCallLock);

    const auto xml = t617::xmlFromBinary (data, sizeInBytes);

    if (xml == nullptr)
        return;

    std::optional<t617::LoadedBank> bank;

    for (auto* child : xml->getChildIterator())
    {
        if (child->hasTagName (t617::bankTag))
        {
            bank = t617::readBankXml (*child);
            break;
        }
    }

    auto state = t617::decodeStateElement (*xml, parameters); // drops the bank child
    const int program = t617::readIntAttribute (*xml, "program", 0);

    if (bank)
        replaceUserBank (std::move (*bank));
    else if (! factoryBankSelected)
        selectFactoryBank();

    editorW = t617::readIntAttribute (*xml, "editorW", editorW);
    editorH = t617::readIntAttribute (*xml, "editorH", editorH);

    if (state)
        applyDecodedState (std::move (*state));

    currentProgram = limitProgram (program);
    stateRestored = true;
}
