// The state element of the current sound: made from the parameter tree, the
// program, the preset name and the user table, and applied in steps that cannot
// fail once StateElement.h has decoded and checked it. Message thread.
#include "processor/T617Processor.h"

#include "processor/StateElement.h"

juce::ValueTree T617Processor::createStateTree()
{
    return t617::createStateTree (parameters, currentProgram, presetName, getTable (userTableIndex));
}

void T617Processor::applyStateXml (const juce::XmlElement& element)
{
    if (auto decoded = t617::decodeStateElement (element, parameters))
        applyDecodedState (std::move (*decoded));
}

void T617Processor::applyDecodedState (t617::DecodedState&& state)
{
    if (state.userTable != nullptr)
        installUserTable (state.userTable, { true, true }); // kept where it came from

    currentProgram = limitProgram (state.program);
    presetName = state.presetName;
    const auto stored = t617::storedPlainValues (state.tree, parameters);
    parameters.replaceState (state.tree);
    t617::restoreExactPlainValues (stored);
    t617::settleOnOffParameters (*this);
}
