/*
 * Draws one oscillator's wavetable as up to 16 cells and turns clicks and drags into position
 * writes. Each timer tick, refresh builds a StripState from the processor and compares it with
 * `last`. From that it repaints the whole strip, only the live marker's old and new columns, or
 * nothing. paint draws the live marker from `last`, so `last` must be updated before the repaint
 * it requests.
 */
#include "editor/views/WaveStrip.h"

#include "editor/theme/Palette.h"
#include "editor/views/SwitchValue.h"
#include "editor/views/ViewDrawing.h"
#include "processor/T617Processor.h"

WaveStrip::WaveStrip (T617Processor& p, int oscillatorIndex, juce::Colour accentColour)
    : processor (&p),
      oscillator (oscillatorIndex),
      accent (accentColour),
      positionParam (p.getPositionParameter (oscillatorIndex)),
      reverseValue (p.parameters.getRawParameterValue (oscillatorIndex == 0 ? "waRev" : "wbRev")),
      flipValue (p.parameters.getRawParameterValue (oscillatorIndex == 0 ? "waFlip" : "wbFlip")),
      invertValue (p.parameters.getRawParameterValue (oscillatorIndex == 0 ? "waInv" : "wbInv")),
      liveValue (oscillatorIndex == 0 ? &p.liveWavePosA : &p.liveWavePosB)
{
    setTooltip ("Wavetable palette. Drag to sweep through the waves (Position). "
                "The bright marker shows the live position including Env / LFO");
}

int WaveStrip::currentFlags() const
{
    // The bits follow the layout of StripState.flags, and stripRepaint compares them as one int.
    return (switchIsOn (reverseValue) ? 1 : 0) + (switchIsOn (flipValue) ? 2 : 0) + (switchIsOn (invertValue) ? 4 : 0);
}

views::StripState WaveStrip::currentState() const
{
    views::StripState s;
    if (const auto* table = processor->getTable (processor->getTableIndex (oscillator)))
    {
        // The serial stays 0 without a table, so stripRepaint then ignores the version.
        s.tableSerial = table->serial;
        s.tableVersion = table->version.load();
    }
    s.position = views::readNormalised (positionParam);
    s.live = liveValue->load (std::memory_order_relaxed);
    s.sounding = processor->voiceSounding.load (std::memory_order_relaxed);
    s.flags = currentFlags();
    return s;
}

void WaveStrip::refresh()
{
    const auto now = currentState();
    switch (views::stripRepaint (last, now))
    {
        case views::StripRepaint::whole:
            // `last` is updated before the repaint, because paint reads last.live and
            // last.sounding.
            last = now;
            repaint();
            break;
        case views::StripRepaint::liveMarker:
            // A sweeping modulation moves only the marker: the cells stay as drawn.
            repaintLiveMarker();
            last = now;
            repaintLiveMarker();
            break;
        case views::StripRepaint::none:
            // The none case is reached only with flags equal.
            last.flags = now.flags;
            break;
    }
}

void WaveStrip::repaintLiveMarker()
{
    if (! last.sounding)
        return;
    const auto* table = processor->getTable (processor->getTableIndex (oscillator));
    const auto b = getLocalBounds().toFloat();
    const views::StripGeometry geometry (b, table != nullptr ? table->numFrames : 0);
    // Bit 1 of flags is reverse. The live position is mirrored as paint mirrors it, so the
    // repainted column matches the drawn marker.
    const float live = (last.flags & 1) != 0 ? 1.0f - last.live : last.live;
    // The area is widened by one unit on each side beyond the marker's integer container.
    repaint (geometry.liveMarker (live, b).getSmallestIntegerContainer().expanded (1, 0));
}

void WaveStrip::setPositionFromX (float x)
{
    const auto* table = processor->getTable (processor->getTableIndex (oscillator));
    // The geometry uses the same frame count paint uses, so x maps to the same cell centres that
    // are drawn. With no table, 16 cells are used.
    const views::StripGeometry geometry (getLocalBounds().toFloat(), table != nullptr ? table->numFrames : 0);
    views::writeNormalised (positionParam, geometry.xToPosition (x));
}

void WaveStrip::mouseDown (const juce::MouseEvent& e)
{
    // The gesture begins before the first write so that write falls inside it. begin ends any
    // gesture still open first.
    gestures.begin ({ positionParam });
    setPositionFromX (e.position.x);
}

void WaveStrip::mouseDrag (const juce::MouseEvent& e) { setPositionFromX (e.position.x); }

void WaveStrip::mouseUp (const juce::MouseEvent&) { gestures.end(); }

void WaveStrip::paint (juce::Graphics& g)
{
    const auto b = getLocalBounds().toFloat();
    views::drawFrame (g, b);

    const auto* table = processor->getTable (processor->getTableIndex (oscillator));
    // Without a table only the empty frame is drawn.
    if (table == nullptr)
        return;

    const views::StripGeometry geometry (b, table->numFrames);
    const float position = views::readPlain (positionParam);
    const int switches = currentFlags();
    const bool reverse = (switches & 1) != 0, flip = (switches & 2) != 0;
    const float sign = (switches & 4) != 0 ? -1.0f : 1.0f;

    const float wy = b.getY() + 6.0f;
    // The wave area is the height less 12 units, clamped at 0. The gain puts a sample of ±1 at 42
    // % of it above or below the centre.
    const float wh = juce::jmax (juce::jmax (b.getHeight() - 10.0f, 0.0f) - 2.0f, 0.0f);
    const float cy = wy + wh / 2.0f;
    const float cw2 = juce::jmax (geometry.cw - 3.0f, 0.0f);
    const float gain = sign * wh * 0.42f;

    // Each cell is stroked on its own: one path of all cells would give the
    // renderer's edge table many edges per line and make it regrow every frame.
    juce::Path cell;
    for (int i = 0; i < geometry.cells; ++i)
    {
        // Cells outside the clip region are skipped.
        if (! g.clipRegionIntersects (geometry.cellArea (i, b)))
            continue; // a repaint of the live marker's column redraws its own cells only

        const float* frame = table->frameData (geometry.cellFrame (i, reverse));
        const float left = geometry.x0 + 1.5f + (float) i * geometry.cw;
        cell.clear();
        for (int j = 0; j <= 32; ++j)
        {
            // Each cell draws 33 points, 64 samples apart. The last, j = 32 (2048), clamps to
            // 2047, so the frame's final sample ends the cell.
            const int s = juce::jmin (64 * j, 2047);
            // Flip reads the frame mirrored and invert flips the gain's sign, so the drawing
            // follows the switches without changing the table.
            const float y = cy - frame[flip ? 2047 - s : s] * gain;
            const float x = left + (float) j * cw2 / 32.0f;
            views::addPolylinePoint (cell, j, x, y);
        }
        // The cells away from the position keep the general accent on both strips.
        const bool near = geometry.isHighlighted (i, position);
        g.setColour (near ? accent : theme::Palette::accent.withAlpha (0.35f));
        g.strokePath (cell, juce::PathStrokeType (near ? 1.4f : 1.0f));
    }

    g.setColour (accent.withAlpha (0.8f));
    g.fillRoundedRectangle (geometry.positionToX (position) - 1.0f, b.getY() + 1.0f, 2.0f, b.getHeight() - 2.0f, 1.0f);

    // The live marker comes from `last`, so it shows only after a refresh has seen the voice
    // sounding.
    if (last.sounding)
    {
        const float live = reverse ? 1.0f - last.live : last.live;
        g.setColour (juce::Colour (0xffffe2b0));
        g.fillRoundedRectangle (geometry.liveMarker (live, b), 1.0f);
    }
}
