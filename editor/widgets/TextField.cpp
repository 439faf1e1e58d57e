/*
 * Keeps a juce::TextEditor child alive only while the field and all of its ancestors are visible,
 * and holds the text, font and colours in the field itself so they outlast the editor. A
 * VisibilityWatcher member listens to the field and each parent up to the top. Any visibility
 * change or reparenting makes it call update(), which either builds an editor from the kept state
 * or saves the editor's text and destroys it. The setters write the kept copy first and then
 * forward to the editor if one exists.
 */
#include "editor/widgets/TextField.h"

namespace
{
// The colour ids handed from the field to its editor; an id missing from this list is never
// copied.
constexpr int editorColourIds[] { juce::TextEditor::backgroundColourId,      juce::TextEditor::textColourId,
                                  juce::TextEditor::highlightColourId,       juce::TextEditor::highlightedTextColourId,
                                  juce::TextEditor::outlineColourId,         juce::TextEditor::focusedOutlineColourId,
                                  juce::TextEditor::shadowColourId };

// One hidden ancestor is enough to return false, even when c itself is visible.
bool visibleUpToTheTop (const juce::Component& c)
{
    for (auto* p = &c; p != nullptr; p = p->getParentComponent())
        if (! p->isVisible())
            return false;
    return true;
}
} // namespace

TextField::TextField() = default;

TextField::~TextField() = default;

void TextField::setFont (const juce::Font& f)
{
    // Stored even while no editor exists, so that update() can apply it to the next editor.
    font = f;
    if (editor != nullptr)
        editor->setFont (font);
}

juce::String TextField::getText() const { return editor != nullptr ? editor->getText() : keptText; }

void TextField::setText (const juce::String& text, bool sendTextChangeMessage)
{
    // Typing into the editor does not update keptText until update() drops the editor, which is
    // why getText() prefers the editor when there is one.
    keptText = text;
    if (editor != nullptr)
        editor->setText (text, sendTextChangeMessage);
}

void TextField::resized()
{
    if (editor != nullptr)
        editor->setBounds (getLocalBounds());
}

void TextField::copyColours()
{
    // Only colours set on the field itself are copied, so the editor keeps its look-and-feel
    // defaults for every other id. The editor must exist when this runs.
    for (auto id : editorColourIds)
        if (isColourSpecified (id))
            editor->setColour (id, findColour (id));
}

void TextField::colourChanged()
{
    if (editor != nullptr)
        copyColours();
}

TextField::VisibilityWatcher::VisibilityWatcher (juce::Component& c, std::function<void()> changed)
    : field (c), onChange (std::move (changed))
{
    watchUpToTheTop();
}

TextField::VisibilityWatcher::~VisibilityWatcher() { unwatch(); }

void TextField::VisibilityWatcher::watchUpToTheTop()
{
    for (auto* c = &field; c != nullptr; c = c->getParentComponent())
    {
        c->addComponentListener (this);
        watched.add (c);
    }
}

void TextField::VisibilityWatcher::unwatch()
{
    for (auto* c : watched)
        c->removeComponentListener (this);
    watched.clear();
}

void TextField::VisibilityWatcher::componentParentHierarchyChanged (juce::Component&)
{
    // Reparenting changes which ancestors matter. Drop every old listener, attach to the new
    // chain, then let the field re-check, because the new parent may be hidden.
    unwatch();
    watchUpToTheTop();
    onChange();
}

// A deleted ancestor is only forgotten here, so unwatch() never calls removeComponentListener on
// it later.
void TextField::VisibilityWatcher::componentBeingDeleted (juce::Component& c) { watched.removeFirstMatchingValue (&c); }

void TextField::update()
{
    const bool wanted = visibleUpToTheTop (*this);
    if (wanted && editor == nullptr)
    {
        editor = std::make_unique<juce::TextEditor>();
        editor->setFont (font);
        // The editor must exist before copyColours() runs. Passing false to setText keeps the
        // restore from sending a text-change message.
        copyColours();
        editor->setText (keptText, false);
        editor->setBounds (getLocalBounds());
        addAndMakeVisible (*editor);
    }
    else if (! wanted && editor != nullptr)
    {
        // Save the typed text before reset(), or it would be lost with the editor.
        keptText = editor->getText();
        editor.reset();
    }
}
