#include "editor/window/ProcessorLinks.h"

#include "processor/T617Processor.h"

namespace window
{
int ProcessorPrograms::numPrograms() { return processor.getNumPrograms(); }

// getCurrentProgram answers hosts and is limited under VST3; the bar steps from
// the program that really is current.
int ProcessorPrograms::currentProgram() { return processor.currentProgram; }

juce::String ProcessorPrograms::programName (int index) { return processor.getProgramName (index); }
juce::String ProcessorPrograms::programCategory (int index) { return processor.getProgramCategory (index); }
juce::String ProcessorPrograms::presetName() { return processor.presetName; }

void ProcessorPrograms::selectProgram (int index) { processor.selectProgramByUser (index); }

void ProcessorPrograms::setPresetName (const juce::String& name) { processor.presetName = name; }
bool ProcessorPrograms::savePresetFile (const juce::File& file) { return processor.savePresetFile (file); }
t617::FileOutcome ProcessorPrograms::loadPresetFile (const juce::File& file) { return processor.loadPresetFile (file); }
} // namespace window
