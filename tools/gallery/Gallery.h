// The picture gallery: every widget, view and panel of the editor drawn into PNG
// files for a person to judge the look. Each source file in this folder registers
// its pictures with CANTAVEL_GALLERY; tools/gallery.sh builds and runs them.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace cantavel::gallery
{
struct Picture
{
    juce::String name;                // file name without extension, e.g. "knob-hovered"
    std::function<juce::Image()> draw; // runs on the message thread
};

inline std::vector<Picture>& pictures()
{
    static std::vector<Picture> all;
    return all;
}

struct Registration
{
    Registration (juce::String name, std::function<juce::Image()> draw)
    {
        pictures().push_back ({ std::move (name), std::move (draw) });
    }
};

// Paints a component into an image at the given scale.
inline juce::Image snapshot (juce::Component& component, float scale = 1.0f)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}
} // namespace cantavel::gallery

#define CANTAVEL_GALLERY_JOIN2(a, b) a##b
#define CANTAVEL_GALLERY_JOIN(a, b) CANTAVEL_GALLERY_JOIN2 (a, b)
// CANTAVEL_GALLERY ("name") { ...; return image; }
#define CANTAVEL_GALLERY(name)                                                                                 \
    static juce::Image CANTAVEL_GALLERY_JOIN (galleryDraw, __LINE__)();                                       \
    static const cantavel::gallery::Registration CANTAVEL_GALLERY_JOIN (galleryEntry, __LINE__) {             \
        name, &CANTAVEL_GALLERY_JOIN (galleryDraw, __LINE__)                                                  \
    };                                                                                                          \
    static juce::Image CANTAVEL_GALLERY_JOIN (galleryDraw, __LINE__)()
