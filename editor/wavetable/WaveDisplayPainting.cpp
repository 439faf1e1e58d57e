// WaveDisplay's painting: the plot frame and grid, the caption, and the three
// views. The 3D frame stack is drawn into a cached image at twice the plot's
// resolution and redrawn only when its table, version, frame count, flags or
// size change; the selected and live outlines are drawn over it every paint.
#include "editor/wavetable/WaveDisplay.h"

#include "editor/theme/Palette.h"
#include "editor/wavetable/FrameDrawing.h"
#include "editor/wavetable/FrameOperations.h"
#include "editor/window/MessageText.h"
#include "processor/WavetableNames.h"

#include <algorithm>
#include <cmath>

namespace
{
// Colour of the playing position's outline and its thumb in the 3D view, drawn only while
// `lastSounding` is set.
const juce::Colour liveColour { 0xffffe2b0 };

juce::Font plotFont (float height) { return juce::Font ("DejaVu Sans", height, juce::Font::plain); }

// The text rectangle inside the plot that the caption and hints share.
juce::Rectangle<int> textArea (juce::Rectangle<int> plot)
{
    // Insets the plot by 10 px left and right and 6 px top and bottom, clamping to zero so a tiny
    // plot gives an empty rectangle rather than a negative one. For example, a 300×200 plot at (0,
    // 0) gives (10, 6, 280, 188).
    return { plot.getX() + 10, plot.getY() + 6, std::max (plot.getWidth() - 20, 0), std::max (plot.getHeight() - 12, 0) };
}

// Hints go bottom-left of the shared text rectangle, so they stay clear of the caption on the top
// line.
void drawHint (juce::Graphics& g, juce::Rectangle<int> plot, const juce::String& text)
{
    g.setColour (theme::Palette::textDim);
    g.setFont (plotFont (10.5f));
    g.drawText (text, textArea (plot), juce::Justification::bottomLeft, true);
}

// The geometry of the 3D stack in plot coordinates ((0, 0) = top left).
struct StackGeometry
{
    // Depth runs from 0 (front) to 1 (back). Each step back shifts a frame right by 22% of the
    // width and up by 42% of the height. For w = 400 and h = 200: depth 0 starts at x 12 on
    // baseline 150, depth 1 at x 100 on baseline 66, each 288 wide with amplitude 34. The back
    // frame then ends at x 388, inside the plot.
    float w, h;
    float left (float depth) const { return 12.0f + 0.22f * w * depth; }
    float baseline (float depth) const { return h - 0.17f * h - 16.0f - 0.42f * h * depth; }
    float width() const { return w - 0.22f * w - 24.0f; }
    float amplitude() const { return 0.17f * h; }
};

// The plot's well: filled, outlined and gridded.
void paintPlotBackground (juce::Graphics& g, juce::Rectangle<float> plot)
{
    // Seven vertical lines at the eighths and three horizontal lines at the quarters. The outline
    // is inset half a pixel so its 1 px stroke falls on whole pixels.
    const float x0 = plot.getX(), y0 = plot.getY(), w = plot.getWidth(), h = plot.getHeight();
    g.setColour (theme::Palette::inset);
    g.fillRoundedRectangle (plot, 5.0f);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawRoundedRectangle (x0 + 0.5f, y0 + 0.5f, std::max (w - 1.0f, 0.0f), std::max (h - 1.0f, 0.0f), 5.0f, 1.0f);

    g.setColour (theme::Palette::grid);
    for (int i = 1; i <= 7; ++i)
        g.drawVerticalLine (juce::roundToInt (x0 + (float) i * w * 0.125f), y0 + 2.0f, y0 + h - 2.0f);
    for (int i = 1; i <= 3; ++i)
        g.drawHorizontalLine (juce::roundToInt (y0 + (float) i * h * 0.25f), x0 + 2.0f, x0 + w - 2.0f);
}
} // namespace

void WaveDisplay::paint (juce::Graphics& g)
{
    // The 3D view's cached picture holds the well too (it is opaque, so drawing
    // it is a plain copy); the other views paint it each time.
    const auto* shown = shownTable();
    // Both branches leave the well painted before any view draws over it.
    if (viewMode == stackView && shown != nullptr && ! plotArea.isEmpty())
        drawStackImage (g, *shown);
    else
        paintPlotBackground (g, plotArea.toFloat());

    const auto* table = shownTable();
    // Without a table only the empty well is shown, with no caption.
    if (table == nullptr)
        return;

    {
        juce::Graphics::ScopedSaveState state (g);
        // Clipping one pixel inside the plot keeps the views off the well's outline. The saved
        // state is restored before the caption, which is not clipped this way.
        g.reduceClipRegion (plotArea.reduced (1));
        switch (viewMode)
        {
            case stackView: paintStackView (g, *table); break;
            case drawView: paintDrawView (g, *table); break;
            // Any mode other than the 3D and Draw views paints harmonics.
            default: paintHarmonicsView (g, *table); break;
        }
    }
    paintCaption (g);
}

juce::String WaveDisplay::getCaptionText() const
{
    const auto* table = shownTable();
    if (table == nullptr)
        return {};

    const auto names = t617::getWavetableNames();
    // The processor's index is clamped into the name list, so an index past either end reads the
    // nearest name rather than out of range.
    const int index = juce::jlimit (0, names.size() - 1, processor.getTableIndex (oscIndex));
    const juce::String dot = juce::String::fromUTF8 ("  \xc2\xb7  ");

    auto text = names[index] + dot + window::countOf (table->numFrames, "frame", "frames");
    // Only the two edit views name the frame, counting from 1.
    if (viewMode != stackView)
        text << dot << "edit frame " << (currentFrameIndex() + 1);
    return text;
}

void WaveDisplay::paintCaption (juce::Graphics& g)
{
    const auto text = getCaptionText();
    const auto area = textArea (plotArea);
    g.setFont (plotFont (11.0f));
    g.setColour (theme::Palette::accent.withAlpha (0.7f));
    g.drawText (text, area, juce::Justification::topLeft, true);

    // The warning appears only in the edit views while the shown oscillator is not on the user
    // table, because an edit there first makes a user copy.
    if (viewMode != stackView && processor.getTableIndex (oscIndex) != T617Processor::userTableIndex)
    {
        g.setColour (theme::Palette::textDim);
        g.drawText ("editing copies this table to User", area, juce::Justification::topRight, true);
    }
}

//==============================================================================
void WaveDisplay::rebuildStackImage (const t617::Wavetable& table)
{
    // The key, version and flags are recorded before the size check, so they describe the request
    // even when no image is made.
    stackKey = shownKey();
    stackVersion = table.version.load();
    stackFlags = shownFlags();

    const int w = plotArea.getWidth(), h = plotArea.getHeight();
    if (w <= 0 || h <= 0)
    {
        stackImage = {};
        return;
    }

    // The image is twice the plot's size and opaque RGB. It is left uninitialised because
    // `fillAll` covers every pixel. The scale transform lets everything below draw in plot-local
    // coordinates.
    stackImage = juce::Image (juce::Image::RGB, 2 * w, 2 * h, false);
    stackFrameCount = table.numFrames;

    juce::Graphics g (stackImage);
    g.addTransform (juce::AffineTransform::scale (2.0f));
    g.fillAll (theme::Palette::inset);
    // The image is in plot-local coordinates, so the well is painted at the origin rather than at
    // `plotArea`'s position.
    paintPlotBackground (g, { 0.0f, 0.0f, (float) w, (float) h });

    const bool reverse = (stackFlags & 1) != 0, flip = (stackFlags & 2) != 0, invert = (stackFlags & 4) != 0;
    const int n = table.numFrames;
    const StackGeometry geo { (float) w, (float) h };
    const float sign = invert ? -1.0f : 1.0f;
    // Stacks of more than 32 frames use thinner lines so dense stacks don't blur into one band.
    const float lineWidth = n <= 32 ? 1.1f : 0.8f;
    const auto fill = theme::Palette::inset.withAlpha (0.92f);

    // Painting back to front: k = n-1 sits at depth 1, and each nearer frame's filled body covers
    // the ones behind it.
    for (int k = n - 1; k >= 0; --k)
    {
        // A one-frame table gets depth 0, which avoids dividing by zero. With n = 5 and k = 2, t =
        // 0.5.
        const float t = n > 1 ? (float) k / (float) (n - 1) : 0.0f;
        const float left = geo.left (t), base = geo.baseline (t);
        // With Rev set, the frame at depth slot k is n-1-k, so the stack reads from the other end.
        const float* x = table.frameData (reverse ? n - 1 - k : k);

        juce::Path outline;
        // Each outline has 129 points taken 16 samples apart. `std::min` keeps the last index
        // inside the frame.
        for (int i = 0; i <= 128; ++i)
        {
            int s = std::min (16 * i, waveedit::frameSize - 1);
            // Flip mirrors the frame in time by reading from its end.
            if (flip)
                s = waveedit::frameSize - 1 - s;
            // A sample of ±1 lands one amplitude above or below the baseline. Inv negates the
            // sample through `sign`.
            const juce::Point<float> pt (left + (float) i * geo.width() / 128.0f,
                                         base - x[s] * sign * geo.amplitude());
            if (i == 0)
                outline.startNewSubPath (pt);
            else
                outline.lineTo (pt);
        }

        // Filled down to below the baseline so it hides the frames behind.
        juce::Path body (outline);
        // The body reaches 4 px below the lowest point any sample can reach (baseline plus
        // amplitude), so it hides everything under the wave.
        body.lineTo (left + geo.width(), base + geo.amplitude() + 4.0f);
        body.lineTo (left, base + geo.amplitude() + 4.0f);
        body.closeSubPath();
        g.setColour (fill);
        g.fillPath (body);

        // Alpha falls from 0.53 at the front to 0.18 at the back, dimming deeper frames.
        g.setColour (theme::Palette::accent.withAlpha ((1.0f - t) * 0.35f + 0.18f));
        g.strokePath (outline, juce::PathStrokeType (lineWidth));
    }
}

// `framePosition` is in frames and is interpolated between its two neighbours; `depth` places the
// outline in the stack. For 2.25 on a 5-frame table, the outline mixes frames 2 and 3 at 0.25. At
// 4.0, a = b = 4 with fraction 0. Flip and Inv come from `stackFlags`, so the outline matches the
// cached picture.
void WaveDisplay::paintFrameOutline (juce::Graphics& g, const t617::Wavetable& table, float framePosition,
                                     float depth, juce::Colour colour, bool glow, float glowWidth, float width)
{
    const int n = table.numFrames;
    const int a = std::min ((int) framePosition, n - 1);
    const int b = std::min (a + 1, n - 1);
    const float fraction = framePosition - (float) a;
    const bool flip = (stackFlags & 2) != 0;
    const float sign = (stackFlags & 4) != 0 ? -1.0f : 1.0f;
    const StackGeometry geo { (float) plotArea.getWidth(), (float) plotArea.getHeight() };
    // Unlike the cached image, this draws in component coordinates, hence the offset by the plot's
    // origin.
    const float x0 = (float) plotArea.getX() + geo.left (depth), y0 = (float) plotArea.getY() + geo.baseline (depth);
    const float* fa = table.frameData (a);
    const float* fb = table.frameData (b);

    juce::Path outline;
    // 257 points 8 samples apart, twice the density of the cached outlines, because these are
    // drawn on top at full resolution.
    for (int i = 0; i <= 256; ++i)
    {
        int s = std::min (8 * i, waveedit::frameSize - 1);
        if (flip)
            s = waveedit::frameSize - 1 - s;
        const float v = (fa[s] + (fb[s] - fa[s]) * fraction) * sign;
        const juce::Point<float> pt (x0 + (float) i * geo.width() / 256.0f, y0 - v * geo.amplitude());
        if (i == 0)
            outline.startNewSubPath (pt);
        else
            outline.lineTo (pt);
    }

    const auto stroke = [] (float wd) {
        return juce::PathStrokeType (wd, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    };
    // The glow is a wider stroke at 0.18 alpha laid under the main stroke.
    if (glow)
    {
        g.setColour (colour.withAlpha (0.18f));
        g.strokePath (outline, stroke (glowWidth));
    }
    g.setColour (colour);
    g.strokePath (outline, stroke (width));
}

void WaveDisplay::drawStackImage (juce::Graphics& g, const t617::Wavetable& table)
{
    // The picture is rebuilt when the table, its version or frame count, the flags, or the plot
    // width differ from what it was built for, or when it does not exist.
    if (stackKey != shownKey() || stackVersion != table.version.load() || stackFrameCount != table.numFrames
        || stackFlags != shownFlags() || ! stackImage.isValid() || stackImage.getWidth() != 2 * plotArea.getWidth())
        rebuildStackImage (table);

    // An empty plot leaves no image, so only the overlays would draw.
    if (! stackImage.isValid())
        return;

    // A rectangle clip keeps the copy a plain copy; the four rounded corners,
    // which the square picture cannot hold, are painted one by one.
    constexpr int corner = 5;
    {
        juce::Graphics::ScopedSaveState state (g);
        // The union of the plot narrowed by 5 px and the plot shortened by 5 px covers everything
        // except the four 5×5 corners.
        juce::RectangleList<int> body (plotArea.reduced (corner, 0));
        body.add (plotArea.reduced (0, corner));
        g.reduceClipRegion (body);
        // `stretchToFit` scales the double-size picture down onto the plot.
        g.drawImage (stackImage, plotArea.toFloat(), juce::RectanglePlacement::stretchToFit);
    }
    // Each corner square gets the well painted afresh under its own clip, so the rounded corner
    // shows what lies behind the plot instead of the square picture.
    for (auto origin : { plotArea.getTopLeft(), plotArea.getTopRight().translated (-corner, 0),
                         plotArea.getBottomLeft().translated (0, -corner),
                         plotArea.getBottomRight().translated (-corner, -corner) })
    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion ({ origin.x, origin.y, corner, corner });
        paintPlotBackground (g, plotArea.toFloat());
    }
}

void WaveDisplay::paintStackView (juce::Graphics& g, const t617::Wavetable& table)
{
    const int n = table.numFrames;
    const auto plot = plotArea.toFloat();
    const bool reverse = (stackFlags & 1) != 0;
    const auto oscColour = oscIndex == 0 ? theme::Palette::waveA : theme::Palette::waveB;

    // `p` is the position and serves as the depth. With Rev set, the frame at depth p is found at
    // 1 - p. For n = 5, p = 0.25 and Rev, this draws frame 3 at depth 0.25, matching slot k = 1 of
    // the picture.
    const float p = shownPosition();
    const float q = reverse ? 1.0f - p : p;
    // While the oscillator sounds, the chosen frame's outline dims to 0.55 alpha and loses its
    // glow, so the live outline stands out.
    paintFrameOutline (g, table, q * (float) (n - 1), p, oscColour.withAlpha (lastSounding ? 0.55f : 1.0f),
                       ! lastSounding, 6.6f, 1.6f);

    // The live value is already a frame fraction, so only its depth is mirrored under Rev.
    const float live = lastLivePos;
    const float liveDepth = reverse ? 1.0f - live : live;
    if (lastSounding)
        paintFrameOutline (g, table, live * (float) (n - 1), liveDepth, liveColour, true, 7.0f, 2.0f);

    // The position bar at the right and its thumbs.
    const float barTop = plot.getY() + 26.0f, barHeight = plot.getHeight() - 40.0f;
    g.setColour (theme::Palette::grid.brighter (0.3f));
    g.fillRoundedRectangle (plot.getRight() - 12.0f, barTop, 4.0f, std::max (barHeight, 0.0f), 2.0f);
    g.setColour (oscColour);
    // Position 1 puts the 4 px thumb at the bar's top, position 0 at its bottom. With barHeight
    // 160 and p = 0.25, the thumb's top sits at barTop + 118.
    g.fillRoundedRectangle (plot.getRight() - 15.0f, barTop + barHeight - p * barHeight - 2.0f, 10.0f, 4.0f, 2.0f);
    if (lastSounding)
    {
        g.setColour (liveColour);
        g.fillRoundedRectangle (plot.getRight() - 15.0f, barTop + barHeight - liveDepth * barHeight - 2.0f, 10.0f,
                                4.0f, 2.0f);
    }

    drawHint (g, plotArea, "drag to sweep through the palette");
}

//==============================================================================
namespace
{
// One frame's outline across the Draw view's inner rectangle.
juce::Path frameOutline (const float* x, const waveedit::PlotInner& inner, bool flip, bool invert)
{
    // About two points per pixel of width, never more than the frame has samples. `std::max`
    // guards the divisions when the width gives zero or fewer points.
    const int points = std::min (2 * (int) inner.w, waveedit::frameSize);
    const float sign = invert ? -1.0f : 1.0f;
    juce::Path path;
    for (int j = 0; j <= points; ++j)
    {
        // Point j reads sample j·frameSize/points. For inner.w 300 (600 points), point 300 reads
        // the middle sample. The last index is clamped inside the frame.
        int s = std::min (j * waveedit::frameSize / std::max (points, 1), waveedit::frameSize - 1);
        if (flip)
            s = waveedit::frameSize - 1 - s;
        const juce::Point<float> pt (inner.x + (float) j * inner.w / (float) std::max (points, 1),
                                     inner.centreY() - x[s] * sign * inner.h * 0.45f);
        if (j == 0)
            path.startNewSubPath (pt);
        else
            path.lineTo (pt);
    }
    return path;
}
} // namespace

void WaveDisplay::paintDrawView (juce::Graphics& g, const t617::Wavetable& table)
{
    const waveedit::PlotInner inner (plotArea);
    const int n = table.numFrames;
    // During a drawing gesture on the still-current user table, the view shows the frame being
    // drawn rather than the one the position selects.
    const int frame = dragging && drawTableIsCurrent() ? drawFrame : currentFrameIndex();
    const int oscFlags = shownFlags();
    const bool flip = (oscFlags & 2) != 0, invert = (oscFlags & 4) != 0;
    const auto oscColour = oscIndex == 0 ? theme::Palette::waveA : theme::Palette::waveB;

    g.setColour (theme::Palette::accent.withAlpha (0.25f));
    g.drawHorizontalLine (juce::roundToInt (inner.centreY()), inner.x, inner.x + inner.w);

    if (inner.usable())
    {
        g.setColour (theme::Palette::textDim.withAlpha (0.25f));
        // The neighbouring frames are drawn dim for context; those past either end of the table
        // are skipped.
        for (int neighbour : { frame - 1, frame + 1 })
            if (neighbour >= 0 && neighbour < n)
                g.strokePath (frameOutline (table.frameData (neighbour), inner, flip, invert), juce::PathStrokeType (1.0f));

        auto outline = frameOutline (table.frameData (frame), inner, flip, invert);
        // The body is closed along the centre line, so the tint fills between the wave and zero.
        juce::Path body (outline);
        body.lineTo (inner.x + inner.w, inner.centreY());
        body.lineTo (inner.x, inner.centreY());
        body.closeSubPath();
        g.setColour (oscColour.withAlpha (0.12f));
        g.fillPath (body);
        g.setColour (oscColour.withAlpha (0.25f));
        // A wide translucent stroke under the 1.8 px line gives the drawn frame its glow.
        g.strokePath (outline, juce::PathStrokeType (5.0f));
        g.setColour (oscColour);
        g.strokePath (outline, juce::PathStrokeType (1.8f));
    }

    drawHint (g, plotArea, juce::String::fromUTF8 ("draw with the mouse \xc2\xb7 wheel changes frame"));
}

void WaveDisplay::paintHarmonicsView (juce::Graphics& g, const t617::Wavetable&)
{
    // Analysis is not refreshed mid-drag, so the bars show the values being dragged in
    // `harmonics.edit` rather than a fresh analysis of the frame.
    if (! dragging)
        analyseShownFrame();

    const waveedit::PlotInner inner (plotArea);
    const float bw = inner.w / (float) waveedit::numHarmonics;
    const float bottom = inner.y + inner.h;
    const auto& values = dragging ? harmonics.edit : harmonics.magnitude;
    const auto oscColour = oscIndex == 0 ? theme::Palette::waveA : theme::Palette::waveB;

    g.setFont (plotFont (9.5f));
    for (int k = 0; k < waveedit::numHarmonics; ++k)
    {
        const float xk = inner.x + (float) k * bw;
        g.setColour (theme::Palette::grid.brighter (0.15f));
        // Each harmonic's empty slot starts 20 px below the inner top.
        g.fillRect (xk + 1.0f, inner.y + 20.0f, std::max (bw - 2.0f, 0.0f), std::max (inner.h - 20.0f, 0.0f));

        // Heights are relative to `harmonics.scale`: a value at or above the scale fills the full
        // height, and one at half the scale fills half.
        const float height = juce::jlimit (0.0f, 1.0f, values[(size_t) k] / harmonics.scale) * inner.h;
        g.setColour (oscColour.withAlpha (0.85f));
        g.fillRect (xk + 1.0f, bottom - height, std::max (bw - 2.0f, 0.0f), height);
        g.setColour (oscColour.brighter (0.5f));
        // A bright cap up to 2 px tall marks the top of each bar, never taller than the bar
        // itself.
        g.fillRect (xk + 1.0f, bottom - height, std::max (bw - 2.0f, 0.0f), std::min (height, 2.0f));

        // Harmonic numbers are drawn under the 1st harmonic and every 8th (8, 16, 24, …).
        if (k == 0 || (k + 1) % 8 == 0)
        {
            g.setColour (theme::Palette::textDim);
            g.drawText (juce::String (k + 1), juce::Rectangle<float> (xk - 6.0f, bottom - 12.0f, bw + 12.0f, 12.0f),
                        juce::Justification::centred, false);
        }
    }
}
