/*
 * Draws the About overlay and turns clicks on it into actions. The first paint fills the info rows
 * and link cells from their contents. Each paint asks layoutAbout for every area and writes each
 * row's, cell's and the web address's area back into the stored entries. hitAt rebuilds the
 * rectangle lists from those stored areas and hands them to about::hitAt, so a click is tested
 * against what the latest paint drew. mouseDown opens a URL through the actions, copies a row's
 * text and shows a status in the hint line, or hides the overlay; mouseMove only switches the
 * cursor.
 */
#include "editor/about/AboutOverlay.h"

#include "editor/theme/Palette.h"

namespace about
{
namespace
{
// The colour of the texts that open something: rows with a URL and the web address.
const juce::Colour linkColour { 0xff7fb8ff };

// Draws one fixed header line centred in its area, bold when the line says so; in paint only the
// title passes a kerning.
void drawLine (juce::Graphics& g, const juce::String& text, const TextLine& line, juce::Colour colour,
               float kerning = 0.0f)
{
    g.setColour (colour);
    g.setFont (juce::Font (line.fontHeight, line.bold ? juce::Font::bold : juce::Font::plain).withExtraKerningFactor (kerning));
    g.drawText (text, line.area, juce::Justification::centred, true);
}

// Colour and font are set before each draw because the Graphics state carries over between calls;
// text too long for its area is cut short with an ellipsis.
void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, juce::Font font,
               juce::Colour colour, juce::Justification justification)
{
    g.setColour (colour);
    g.setFont (font);
    g.drawText (text, area, justification, true);
}

// Each cell's icon: its caption's initial on a shape in a colour of the palette,
// the shape and colour fixed by the cell's place.
void drawIcon (juce::Graphics& g, int index, const juce::String& caption, juce::Rectangle<float> square)
{
    // The index is clamped to 0..2, so every cell from the third on takes the third colour and,
    // below, the third shape.
    static const juce::Colour fills[] { theme::Palette::waveB, theme::Palette::vcf, theme::Palette::envelopes };
    g.setColour (fills[juce::jlimit (0, 2, index)]);

    // The initial is centred on `mark`: the smaller 34 x 24 rounded rectangle for the first cell,
    // the whole square for the others.
    auto mark = square;
    if (index == 0)
    {
        mark = square.withSizeKeepingCentre (34.0f, 24.0f);
        g.fillRoundedRectangle (mark, 7.0f);
    }
    else if (index == 1)
        g.fillEllipse (square);
    else
        g.fillRoundedRectangle (square, 9.0f);

    // An empty caption gives an empty initial, so only the shape is drawn.
    drawText (g, caption.substring (0, 1).toUpperCase(), mark, juce::Font (18.0f, juce::Font::bold),
              theme::Palette::inset, juce::Justification::centred);
}
} // namespace

AboutOverlay::AboutOverlay (AboutActions a) : actions (std::move (a)) {}

// The lists are rebuilt from the areas stored by the last paint, in the same order as infoRows and
// linkRows, so the returned index points into those vectors.
Hit AboutOverlay::hitAt (juce::Point<float> position) const
{
    std::vector<juce::Rectangle<float>> rows, cells;
    for (const auto& row : infoRows)
        rows.push_back (row.area);
    for (const auto& cell : linkRows)
        cells.push_back (cell.area);
    return about::hitAt (position, rows, cells, siteLinkArea);
}

void AboutOverlay::open (const juce::String& url)
{
    // Without an openUrl action nothing happens, and mouseDown still returns without hiding the
    // overlay.
    if (actions.openUrl)
        actions.openUrl (juce::URL (url));
}

void AboutOverlay::mouseMove (const juce::MouseEvent& e)
{
    setMouseCursor (hitAt (e.position).kind != Hit::Kind::none ? juce::MouseCursor::PointingHandCursor
                                                                : juce::MouseCursor::NormalCursor);
}

void AboutOverlay::mouseDown (const juce::MouseEvent& e)
{
    const auto hit = hitAt (e.position);
    switch (hit.kind)
    {
        // A row with a URL opens it; any other row copies its text and puts a status naming its
        // label into the hint line.
        case Hit::Kind::row:
        {
            const auto& row = infoRows[(size_t) hit.index];
            if (row.url.isNotEmpty())
            {
                open (row.url);
                return;
            }
            // The status is set even when no copyText action exists.
            if (actions.copyText)
                actions.copyText (row.text);
            statusText = copiedStatus (row.label);
            repaint();
            return;
        }
        // Cells and the web address open their URL and leave the overlay showing.
        case Hit::Kind::cell: open (linkRows[(size_t) hit.index].url); return;
        case Hit::Kind::site: open (siteAddress); return;
        case Hit::Kind::none: break;
    }

    // Only a click on nothing clears the status, so the hint reads again the next time the overlay
    // shows.
    statusText.clear();
    setVisible (false);
}

void AboutOverlay::paint (juce::Graphics& g)
{
    using theme::Palette;

    // The contents are fetched once and kept, so the areas written below stay in the same entries
    // between paints.
    if (infoRows.empty())
        infoRows = infoRowContents();
    if (linkRows.empty())
        linkRows = linkRowContents();

    // The layout is recomputed from the current size on every paint, so after a resize the hit
    // areas move with the drawing at the next paint.
    const auto l = layoutAbout (getWidth(), getHeight(), (int) infoRows.size(), (int) linkRows.size());

    g.fillAll (juce::Colours::black.withAlpha (0.62f));
    g.setColour (Palette::panel);
    g.fillRoundedRectangle (l.box, 10.0f);
    g.setColour (Palette::accent.withAlpha (0.6f));
    g.drawRoundedRectangle (l.box, 10.0f, 1.5f);

    drawLine (g, title, l.header.title, Palette::accent, 0.14f);
    drawLine (g, description, l.header.description, Palette::text);
    drawLine (g, versionLine(), l.header.version, Palette::textDim);
    drawLine (g, creditLine, l.header.credit, Palette::text);
    drawLine (g, licenseLine, l.header.license, Palette::text);
    drawLine (g, rowsHeading, l.header.rowsHeading, Palette::accent);

    const juce::Font labelFont (12.0f, juce::Font::bold);
    const juce::Font rowFont (juce::Font::getDefaultMonospacedFontName(), 13.0f, juce::Font::plain);
    for (size_t i = 0; i < infoRows.size(); ++i)
    {
        auto& row = infoRows[i];
        // Storing the area here is what hitAt later tests clicks against.
        row.area = l.rows[i];
        const bool opens = row.url.isNotEmpty();
        g.setColour (Palette::inset);
        g.fillRoundedRectangle (row.area, 4.0f);
        drawText (g, row.label, rowLabelArea (row.area), labelFont, opens ? Palette::accent : Palette::textDim,
                  juce::Justification::centredLeft);
        drawText (g, row.text, rowTextArea (row.area), rowFont, opens ? linkColour : Palette::text,
                  juce::Justification::centredLeft);
    }

    // The hint line doubles as the status line: a copy message replaces the hint until a click
    // hides the overlay.
    drawText (g, statusText.isNotEmpty() ? statusText : juce::String (hint), l.hint, juce::Font (11.0f),
              Palette::textDim.withAlpha (0.8f), juce::Justification::centred);
    drawText (g, linksHeading, l.linksHeading, juce::Font (13.0f, juce::Font::bold), Palette::accent,
              juce::Justification::centred);

    for (size_t i = 0; i < linkRows.size(); ++i)
    {
        auto& cell = linkRows[i];
        cell.area = l.cells[i];
        // The cell's position in linkRows picks its icon's shape and colour.
        drawIcon (g, (int) i, cell.label, iconSquare (cell.area));
        drawText (g, cell.label, captionArea (cell.area), juce::Font (11.0f), Palette::textDim,
                  juce::Justification::centred);
    }

    // Kept for hitAt, which has no layout of its own.
    siteLinkArea = l.siteLink;
    drawText (g, withoutScheme (siteAddress), siteLinkArea, juce::Font (14.0f, juce::Font::bold), linkColour,
              juce::Justification::centred);
}
} // namespace about
