/*
 * Paces redraws through a cached image: invalidate gathers changed areas and either lets the
 * repaint through or starts a timer for the time the next redraw is allowed; paint redraws the
 * gathered area into the picture when allowed, then draws the picture in every case. The timer's
 * repaint runs with releasing set, so the invalidate it causes lets it through.
 */
#include "editor/window/PacedRedraw.h"

#include <cmath>

namespace window
{
namespace
{
// A redraw that took 3 ms lets the next one start 30 ms after the first began.
constexpr double redrawShare = 0.1;
}

double nextRedrawAllowedAt (double startMs, double drawMs)
{
    // A negative duration counts as 0, so the allowance never falls before the start.
    return startMs + std::max (0.0, drawMs) / redrawShare;
}

PacedRedraw::PacedRedraw (juce::Component& c, HiResClock clock) : owner (c), now (clock) {}

bool PacedRedraw::mayRedrawNow() const { return releasing || now() >= redrawAllowedAt; }

void PacedRedraw::holdBack()
{
    if (! isTimerRunning())
        startTimer (juce::jmax (1, (int) std::ceil (redrawAllowedAt - now())));
}

bool PacedRedraw::invalidate (const juce::Rectangle<int>& area)
{
    pending.add (area.getIntersection (owner.getLocalBounds()));

    if (mayRedrawNow())
        return true;

    holdBack();
    return false;
}

bool PacedRedraw::invalidateAll() { return invalidate (owner.getLocalBounds()); }

void PacedRedraw::releaseResources()
{
    picture = {};
    pending.clear();
}

void PacedRedraw::timerCallback()
{
    // One shot: the timer fires once per held-back batch.
    stopTimer();
    const juce::ScopedValueSetter<bool> passOn (releasing, true);
    owner.repaint (pending.getBounds());
}

void PacedRedraw::paint (juce::Graphics& g)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto bounds = owner.getLocalBounds();
    const auto pictureBounds = bounds * scale;

    // A first paint, a resize or a new pixel scale makes a new picture, and its whole area becomes
    // pending.
    if (picture.isNull() || picture.getBounds() != pictureBounds)
    {
        picture = juce::Image (owner.isOpaque() ? juce::Image::RGB : juce::Image::ARGB,
                               juce::jmax (1, pictureBounds.getWidth()), juce::jmax (1, pictureBounds.getHeight()),
                               ! owner.isOpaque());
        pending = bounds;
        redrawAllowedAt = 0.0; // a picture never drawn is drawn at once
    }

    if (! pending.isEmpty())
    {
        if (mayRedrawNow())
        {
            const auto start = now();
            {
                juce::Graphics pictureGraphics (picture);
                // The picture is in physical pixels, so the component paints into it scaled, e.g.
                // 1.5 for a 150 % display.
                pictureGraphics.addTransform (juce::AffineTransform::scale (scale));
                pictureGraphics.reduceClipRegion (pending);

                if (! owner.isOpaque())
                {
                    pictureGraphics.setColour (juce::Colours::transparentBlack);
                    // Clears the pending area to transparent first, since the clip limits the
                    // clear to it and painting over old content would blend with it.
                    pictureGraphics.getInternalContext().fillRect (bounds, true);
                }

                // The alpha level is ignored here and applied once when the picture is drawn
                // below.
                owner.paintEntireComponent (pictureGraphics, true);
            }
            pending.clear();
            redrawAllowedAt = nextRedrawAllowedAt (start, now() - start);
        }
        else
        {
            holdBack();
        }
    }

    g.setColour (juce::Colours::black.withAlpha (owner.getAlpha()));
    // Scales the picture back to component size, e.g. 300 physical pixels at scale 1.5 drawn over
    // 200.
    g.drawImageTransformed (picture,
                            juce::AffineTransform::scale ((float) bounds.getWidth() / (float) pictureBounds.getWidth(),
                                                          (float) bounds.getHeight() / (float) pictureBounds.getHeight()),
                            false);
}
} // namespace window
