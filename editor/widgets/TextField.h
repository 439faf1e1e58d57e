// A one-line text field whose JUCE text editor exists only while the field and
// every component above it are visible. A JUCE text editor keeps the desktop
// asking the display server where the pointer is, several times a second, for as
// long as it lives; a field on a hidden overlay should not cost that. The text,
// font and colours (the TextEditor colour ids) are kept while the editor is gone
// and handed to the next one; the enabled state is the field's own. Message
// thread only.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class TextField : public juce::Component
{
public:
    TextField();
    ~TextField() override;

    void setFont (const juce::Font& font);
    juce::String getText() const;
    void setText (const juce::String& text, bool sendTextChangeMessage = true);
    void clear() { setText ({}); }

    // The text editor while the field shows, else null.
    juce::TextEditor* getEditor() const noexcept { return editor.get(); }

    void resized() override;

private:
    // Tells the field when it or a component above it is shown or hidden, with
    // or without a window (JUCE's movement watcher waits for one).
    class VisibilityWatcher : private juce::ComponentListener
    {
    public:
        VisibilityWatcher (juce::Component& c, std::function<void()> changed);
        ~VisibilityWatcher() override;

    private:
        void componentVisibilityChanged (juce::Component&) override { onChange(); }
        void componentParentHierarchyChanged (juce::Component&) override;
        void componentBeingDeleted (juce::Component&) override;
        void watchUpToTheTop();
        void unwatch();

        juce::Component& field;
        std::function<void()> onChange;
        juce::Array<juce::Component*> watched;
    };

    void colourChanged() override;

    // Makes or drops the editor as the field's visibility and its parents' want.
    void update();
    void copyColours();

    std::unique_ptr<juce::TextEditor> editor;
    juce::String keptText;
    juce::Font font;
    VisibilityWatcher watcher { *this, [this] { update(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextField)
};
