// The wavetable editor's three views for a few factory tables and a user table
// that was generated and morphed.
#include "Gallery.h"

#include "editor/theme/Palette.h"
#include "editor/wavetable/WaveDisplay.h"

namespace
{
void setPlain (T617Processor& p, const char* id, float value)
{
    auto* parameter = p.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// The editor at its place in the window (the centre card), on one table.
juce::Image wavetablePicture (int tableIndex, int view, float position, bool sounding = false)
{
    T617Processor processor;
    setPlain (processor, "waTable", (float) tableIndex);
    setPlain (processor, "waPos", position);

    WaveDisplay display (processor);
    display.setBounds (0, 0, 640, 420);
    if (tableIndex == T617Processor::userTableIndex)
    {
        // A user table: a saw in frame 0, a square at the end, morphed between,
        // and one frame of random harmonics.
        display.makeUserTable (16);
        setPlain (processor, "waPos", 0.0f);
        display.runEditButton (1);
        setPlain (processor, "waPos", 1.0f);
        display.runEditButton (2);
        display.runEditButton (12);
        setPlain (processor, "waPos", 7.0f / 15.0f);
        display.runEditButton (4);
        setPlain (processor, "waPos", position);
    }
    if (sounding)
    {
        processor.liveWavePosA = 0.8f;
        processor.voiceSounding = true;
        display.tick();
    }
    display.setViewMode (view);
    display.tick();

    // On the centre card's colour, as in the window.
    const auto shot = cantavel::gallery::snapshot (display, 2.0f);
    juce::Image picture (juce::Image::ARGB, shot.getWidth(), shot.getHeight(), true);
    juce::Graphics g (picture);
    g.fillAll (theme::Palette::panel);
    g.drawImageAt (shot, 0, 0);
    return picture;
}
} // namespace

CANTAVEL_GALLERY ("wavetable-3d-rom") { return wavetablePicture (0, WaveDisplay::stackView, 0.3f); }
CANTAVEL_GALLERY ("wavetable-3d-analog-sounding") { return wavetablePicture (1, WaveDisplay::stackView, 0.5f, true); }
CANTAVEL_GALLERY ("wavetable-3d-vex") { return wavetablePicture (20, WaveDisplay::stackView, 0.0f); }
CANTAVEL_GALLERY ("wavetable-3d-user") { return wavetablePicture (48, WaveDisplay::stackView, 7.0f / 15.0f); }
CANTAVEL_GALLERY ("wavetable-draw-rom") { return wavetablePicture (0, WaveDisplay::drawView, 3.0f / 7.0f); }
CANTAVEL_GALLERY ("wavetable-draw-user") { return wavetablePicture (48, WaveDisplay::drawView, 7.0f / 15.0f); }
CANTAVEL_GALLERY ("wavetable-harmonics-analog") { return wavetablePicture (1, WaveDisplay::harmonicsView, 0.5f); }
CANTAVEL_GALLERY ("wavetable-harmonics-user") { return wavetablePicture (48, WaveDisplay::harmonicsView, 0.0f); }
