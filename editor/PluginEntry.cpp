// The plug-in's entry point, which every JUCE wrapper (VST3, VST2, standalone)
// calls for a processor. It sits in the editor layer so the processor can offer
// the editor without depending on it.
#include "editor/T617Editor.h"
#include "processor/T617Processor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    T617Processor::setEditorFactory ([] (T617Processor& p) -> juce::AudioProcessorEditor* { return new T617Editor (p); });
    return new T617Processor();
}
