// The About overlay over the editor at the three window widths, with its hint,
// and once with the status after a copy. Its browser and clipboard only record.
#include "Gallery.h"

#include "editor/T617Editor.h"
#include "editor/theme/LookAndFeel.h"
#include "processor/T617Processor.h"
#include "tests/editor/EditorTestSupport.h"

namespace
{
juce::Image drawAbout (int width, bool afterCopy)
{
    theme::useEditorFont();
    T617Processor processor;
    T617Editor editor (processor);
    editor.setSize (width, window::heightForWidth (width));
    auto& about = editor.getAbout();
    about.setActions ({ [] (const juce::URL&) {}, [] (const juce::String&) {} });
    editor.openAbout();
    cantavel::gallery::snapshot (editor);

    if (afterCopy)
        cantavel::test::MouseDriver (about).click (about.getBoxArea().getPosition() + juce::Point<float> (300, 274));

    return cantavel::gallery::snapshot (editor);
}
} // namespace

CANTAVEL_GALLERY ("about-930") { return drawAbout (930, false); }
CANTAVEL_GALLERY ("about-1240") { return drawAbout (1240, false); }
CANTAVEL_GALLERY ("about-2480") { return drawAbout (2480, false); }
CANTAVEL_GALLERY ("about-1240-copied") { return drawAbout (1240, true); }
