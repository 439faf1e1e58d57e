// The bank browser as the editor shows it: the editor window at 930, 1240 and
// 2480 pixels wide with the browser open on a small user bank (one entry
// selected, another the current program, one without a name), the browser over
// the factory bank, its bank-name question and its question before the user
// bank is replaced.
#include "Gallery.h"

#include "editor/T617Editor.h"
#include "editor/bank/BankPanel.h"
#include "editor/theme/LookAndFeel.h"
#include "editor/window/SizeRules.h"
#include "processor/T617Processor.h"

namespace
{
void fillUserBank (T617Processor& processor)
{
    processor.newUserBank ("Evening Session", false);
    struct Entry { const char* name; const char* category; };
    for (const auto& e : { Entry { "Round Sub", "Bass" }, Entry { "Glass Pad", "Pad" }, Entry { "Slow Strings", "Pad" },
                           Entry { "Bell Tower", "Keys & Bells" }, Entry { "Saw Lead", "Lead" }, Entry { "Grit Arp", "Arps & FX" },
                           Entry { "Found Sound", "Field" } })
        processor.addCurrentPreset (e.name, e.category);
    // An entry a bank file brought without a name.
    processor.addCurrentPreset ("Nameless", "Field");
    for (auto& entry : processor.userBank)
        if (entry.name == "Nameless")
            entry.name = {};
    processor.selectProgramByUser (2);
}

juce::Image editorWithBankOpen (int width, bool userBank, std::function<void (BankPanel&)> ask = {})
{
    theme::useEditorFont();
    T617Processor processor;
    if (userBank)
        fillUserBank (processor);

    T617Editor editor (processor);
    editor.setSize (width, window::heightForWidth (width));
    editor.setVisible (true); // as in its window: the name field makes its text editor only when shown
    editor.openBankPanel();
    editor.getBankPanel().getList().selectRow (userBank ? 4 : 1);
    if (ask)
        ask (editor.getBankPanel());
    return cantavel::gallery::snapshot (editor);
}
} // namespace

CANTAVEL_GALLERY ("bank-browser-930") { return editorWithBankOpen (930, true); }
CANTAVEL_GALLERY ("bank-browser-1240") { return editorWithBankOpen (1240, true); }
CANTAVEL_GALLERY ("bank-browser-2480") { return editorWithBankOpen (2480, true); }
CANTAVEL_GALLERY ("bank-browser-factory-1240") { return editorWithBankOpen (1240, false); }
CANTAVEL_GALLERY ("bank-browser-name-question-930")
{
    return editorWithBankOpen (930, true, [] (BankPanel& panel) { panel.askBankName ("New empty bank", {}); });
}
CANTAVEL_GALLERY ("bank-browser-replace-question-930")
{
    return editorWithBankOpen (930, true, [] (BankPanel& panel) { panel.run (bank::BankButton::newEmptyBank); });
}
