// The preset bar: the preset box, "<" / ">", "Save" / "Load", and the buttons
// that open the bank browser and the About overlay.
#include "editor/T617Editor.h"

#include "editor/window/PresetBar.h"
#include "processor/T617Processor.h"

void T617Editor::rebuildPresetList()
{
    // Records the bank version so the timer does not ask for another rebuild for the same bank.
    timerMemory.lastBankVersion = processor.bankVersion;
    window::fillPresetBox (presetBox, window::presetBoxEntries (programs));
    refreshPresetName();
}

void T617Editor::refreshPresetName()
{
    // The shown name is kept so the timer can notice a change.
    timerMemory.lastPresetName = window::showPresetName (presetBox, programs);
}

void T617Editor::selectPreviousPreset()
{
    // When previousProgram yields nothing, no program is selected, yet the name is still
    // refreshed.
    if (const auto program = window::previousProgram (programs.numPrograms(), programs.currentProgram()))
        programs.selectProgram (*program);
    refreshPresetName();
}

void T617Editor::selectNextPreset()
{
    if (const auto program = window::nextProgram (programs.numPrograms(), programs.currentProgram()))
        programs.selectProgram (*program);
    refreshPresetName();
}

void T617Editor::savePreset() { presetFiles.savePreset(); }
void T617Editor::loadPreset() { presetFiles.loadPreset(); }

void T617Editor::openBankPanel()
{
    bankPanel.refreshBankPanel();
    bankPanel.setVisible (true);
    // toFront with true also gives the panel keyboard focus, whereas the About overlay comes to
    // the front without taking it.
    bankPanel.toFront (true);
}

void T617Editor::openAbout()
{
    about.setVisible (true);
    about.toFront (false);
}
