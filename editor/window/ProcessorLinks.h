// The preset bar's view of the processor: its program interface and preset files
// behind ProgramSource and PresetFileTarget. Message thread.
#pragma once

#include "editor/window/PresetBar.h"
#include "editor/window/PresetFileDialogs.h"

class T617Processor;

namespace window
{
class ProcessorPrograms : public ProgramSource, public PresetFileTarget
{
public:
    explicit ProcessorPrograms (T617Processor& p) : processor (p) {}

    int numPrograms() override;
    int currentProgram() override;
    juce::String programName (int index) override;
    juce::String programCategory (int index) override;
    juce::String presetName() override;
    void selectProgram (int index) override;

    void setPresetName (const juce::String& name) override;
    bool savePresetFile (const juce::File& file) override;
    t617::FileOutcome loadPresetFile (const juce::File& file) override;

private:
    T617Processor& processor;
};
} // namespace window
