// The editor's question before the shared user table is replaced, and its notes
// about refused files: a damaged WAV file, a preset file that is not one (also
// with a name as long as a file's can be, Latin and not), a bank file that is not one, and
// several refused preset files of one import.
#include "Gallery.h"

#include "editor/T617Editor.h"
#include "editor/theme/LookAndFeel.h"
#include "editor/wavetable/WaveDisplay.h"
#include "editor/window/SizeRules.h"
#include "processor/T617Processor.h"
#include "tests/editor/wavetable/DamagedAudioFiles.h"

namespace
{
void setPlain (T617Processor& p, const char* id, float value)
{
    auto* parameter = p.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

juce::File scratchFolder()
{
    static const juce::TemporaryFile holder;
    holder.getFile().createDirectory();
    return holder.getFile();
}

// The editor at `width` after `act` has opened its dialog.
juce::Image editorWith (int width, const std::function<void (T617Processor&, T617Editor&, WaveDisplay&)>& act)
{
    theme::useEditorFont();
    T617Processor processor;
    T617Editor editor (processor);
    editor.setSize (width, window::heightForWidth (width));
    auto& display = *dynamic_cast<WaveDisplay*> (editor.componentFor (window::Control::waveDisplay));
    act (processor, editor, display);
    display.tick();
    return cantavel::gallery::snapshot (editor);
}

// Wave B plays an imported table; "Sine" on Wave A's factory table asks.
void askBeforeReplacing (T617Processor& processor, T617Editor&, WaveDisplay& display)
{
    display.setOsc (1);
    display.importFile (cantavel::test::writeRawWav (scratchFolder().getChildFile ("Vocal cycle.wav"), 1, 1, 16,
                                                     cantavel::test::pcm16Samples (600), 1200u));
    display.setOsc (0);
    setPlain (processor, "waTable", 3.0f);
    display.runEditButton (0);
}

void importDamagedWav (T617Processor&, T617Editor&, WaveDisplay& display)
{
    display.importFile (cantavel::test::writeRawWav (scratchFolder().getChildFile ("Field recording.wav"), 1, 1, 16,
                                                     cantavel::test::pcm16Samples (500), 200000u));
}

void loadTextAsPreset (T617Processor&, T617Editor& editor, WaveDisplay&)
{
    const auto file = scratchFolder().getChildFile ("Warm Pad.cantavel");
    file.replaceWithText ("Warm pad: saw, slow attack, chorus II");
    editor.presetFileDialogs().loadChosen (file);
}

// A preset file with a name as long as the file system takes (255 bytes) that is
// not a preset file.
void loadLongNamedText (T617Processor&, T617Editor& editor, juce::String stem)
{
    while (stem.getNumBytesAsUTF8() > 240)
        stem = stem.dropLastCharacters (1);
    const auto file = scratchFolder().getChildFile (stem + ".cantavel");
    juce::FileOutputStream (file).writeText ("Warm pad: saw, slow attack, chorus II", false, false, nullptr);
    editor.presetFileDialogs().loadChosen (file);
}

void loadLongLatinName (T617Processor& processor, T617Editor& editor, WaveDisplay&)
{
    loadLongNamedText (processor, editor, juce::String::repeatedString ("EveningSessionWarmPad", 12));
}

void loadLongNonLatinName (T617Processor& processor, T617Editor& editor, WaveDisplay&)
{
    loadLongNamedText (processor, editor,
                       juce::String::repeatedString (juce::String::fromUTF8 ("Klangfl\xc3\xa4" "che\xe2\x80\x94\xce\xb1\xcf\x89"), 20));
}

void loadPresetAsBank (T617Processor& processor, T617Editor& editor, WaveDisplay&)
{
    const auto file = scratchFolder().getChildFile ("Evening Session.fbank");
    processor.savePresetFile (file);
    editor.openBankPanel();
    editor.getBankPanel().loadBank (file);
}

void importSeveral (T617Processor& processor, T617Editor& editor, WaveDisplay&)
{
    const auto folder = scratchFolder();
    folder.getChildFile ("Empty.cantavel").create();
    folder.getChildFile ("Notes.cantavel").replaceWithText ("bass ideas");
    processor.newUserBank ("Evening Session", false);
    editor.openBankPanel();
    editor.getBankPanel().importFiles ({ folder.getChildFile ("Empty.cantavel"), folder.getChildFile ("Notes.cantavel"),
                                         folder.getChildFile ("Moved away.cantavel") });
}
} // namespace

CANTAVEL_GALLERY ("user-table-replace-question-930") { return editorWith (930, askBeforeReplacing); }
CANTAVEL_GALLERY ("user-table-replace-question-1240") { return editorWith (1240, askBeforeReplacing); }
CANTAVEL_GALLERY ("wavetable-import-refused-1240") { return editorWith (1240, importDamagedWav); }
CANTAVEL_GALLERY ("preset-load-refused-1240") { return editorWith (1240, loadTextAsPreset); }
CANTAVEL_GALLERY ("preset-load-refused-long-name-930") { return editorWith (930, loadLongLatinName); }
CANTAVEL_GALLERY ("preset-load-refused-long-name-2480") { return editorWith (2480, loadLongLatinName); }
CANTAVEL_GALLERY ("preset-load-refused-long-non-latin-name-930") { return editorWith (930, loadLongNonLatinName); }
CANTAVEL_GALLERY ("preset-load-refused-long-non-latin-name-2480") { return editorWith (2480, loadLongNonLatinName); }
CANTAVEL_GALLERY ("bank-load-refused-1240") { return editorWith (1240, loadPresetAsBank); }
CANTAVEL_GALLERY ("preset-import-refused-2480") { return editorWith (2480, importSeveral); }
