// Every cursor the editor sets is one X draws from its cursor font. JUCE 7.0.5
// builds its dragging-hand and copying cursors from GIF data, and its GIF decoder
// reads before its buffer (UndefinedBehaviorSanitizer stops a sanitised build on
// the first such cursor), so the editor must never ask for those two.
#include "editor/window/EditorWindowRig.h"

using namespace cantavel::test;

namespace
{
bool decodedFromGif (const juce::MouseCursor& cursor)
{
    return cursor == juce::MouseCursor::DraggingHandCursor || cursor == juce::MouseCursor::CopyingCursor;
}

void collect (juce::Component& c, std::vector<juce::Component*>& all)
{
    all.push_back (&c);
    for (auto* child : c.getChildren())
        collect (*child, all);
}

// The pointer moved over every component of the editor (the overlays shown, so
// their rows have their areas), on a grid of 3 units.
TEST_F (EditorWindowTest, NoComponentAsksForACursorDecodedFromAGif)
{
    auto& e = open();
    e.getAbout().setVisible (true);
    paintToImage (e);
    e.getAbout().setVisible (false);

    std::vector<juce::Component*> all;
    collect (e, all);
    int moves = 0;
    for (auto* c : all)
    {
        MouseDriver mouse (*c);
        for (int y = 0; y < c->getHeight(); y += 3)
            for (int x = 0; x < c->getWidth(); x += 3)
            {
                mouse.move ({ (float) x, (float) y });
                ++moves;
                ASSERT_FALSE (decodedFromGif (c->getMouseCursor()))
                    << typeid (*c).name() << " at " << x << ", " << y;
            }
    }
    EXPECT_GT (moves, 100000);
}
} // namespace
