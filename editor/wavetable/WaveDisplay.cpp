// WaveDisplay: construction, layout, frames, the edit buttons, the mouse
// gestures and the 30 Hz tick. Painting is in WaveDisplayPainting.cpp, the
// shared user table and the wavetable files in WaveDisplayUserTable.cpp.
#include "editor/wavetable/WaveDisplay.h"

#include "editor/theme/Palette.h"
#include "editor/views/SwitchValue.h"
#include "editor/wavetable/FrameDrawing.h"
#include "editor/wavetable/FrameOperations.h"
#include "editor/window/MessageText.h"

#include <algorithm>
#include <cmath>

namespace
{
// Label and tooltip of one edit button; its position in editButtonInfo is the index runEditButton
// switches on.
struct EditButtonInfo
{
    const char* text;
    const char* tooltip;
};

constexpr EditButtonInfo editButtonInfo[] = {
    { "Sine", "Write a sine into the current frame" },
    { "Saw", "Write a saw into the current frame" },
    { "Square", "Write a square into the current frame" },
    { "Tri", "Write a triangle into the current frame" },
    { "Noise", "Random harmonic shape" },
    { "Smooth", "Smooth the frame (removes upper harmonics)" },
    { "Norm", "Normalize frame level" },
    { "Invert", "Invert frame polarity" },
    { "Reverse", "Reverse the frame" },
    { "Copy", "Copy frame" },
    { "Paste", "Paste frame" },
    { "Undo", "Undo the last wave edit" },
    { "Morph", "Fill the in-between frames with a morph from the first to the last frame" },
    { "Import", "Import WAV: a single cycle or a wavetable (2048 samples per frame, up to 64 frames)" },
    { "Export", "Export the wavetable as WAV (2048 samples per frame)" },
};

enum EditButton
{
    sineButton = 0,
    noiseButton = 4,
    smoothButton,
    normButton,
    invertButton,
    reverseButton,
    copyButton,
    pasteButton,
    undoButton,
    morphButton,
    importButton,
    exportButton,
    numEditButtons
};

// The peak that Noise and Norm scale the current frame to.
constexpr float framePeak = 0.98f;
} // namespace

// Binds each oscillator's parameters and builds the tabs, the frame controls and the 15 edit
// buttons. It then runs one tick so the label and the frame count box already show the table.
// Without prompts passed in, alert prompts are used.
WaveDisplay::WaveDisplay (T617Processor& p, std::unique_ptr<window::Prompts> questions)
    : processor (p),
      oscTabs ({ "WAVE A", "WAVE B" }, { theme::Palette::waveA, theme::Palette::waveB }),
      modeTabs ({ "3D", "Draw", "Harmonics" }, { theme::Palette::accent, theme::Palette::accent, theme::Palette::accent }),
      wtModeChoice (processor.parameters, "wtMode", { "Smooth", "Stepped", "Vintage", "Vex" }, theme::Palette::accent),
      prompts (questions != nullptr ? std::move (questions) : std::make_unique<window::AlertPrompts>())
{
    for (int osc = 0; osc < 2; ++osc)
    {
        // Parameter IDs take the prefix wa or wb, as in waTable or wbRev.
        const juce::String prefix = osc == 0 ? "wa" : "wb";
        auto& params = oscParams[(size_t) osc];
        params.position = processor.getPositionParameter (osc);
        params.table = processor.parameters.getParameter (prefix + "Table");
        params.reverse = processor.parameters.getRawParameterValue (prefix + "Rev");
        params.flip = processor.parameters.getRawParameterValue (prefix + "Flip");
        params.invert = processor.parameters.getRawParameterValue (prefix + "Inv");
    }

    oscTabs.onChange = [this] (int index) { setOsc (index); };
    modeTabs.onChange = [this] (int index) { setViewMode (index); };
    addAndMakeVisible (oscTabs);
    addAndMakeVisible (modeTabs);
    wtModeChoice.setTooltip (
        "Smooth: frames morph; Stepped: frames switch in steps like a Vex; Vintage: 512 points / 11 bit (Clean "
        "engine; Hybrid is always raw). Vex: 64 waves per table, 128 points / 8 bit read without interpolation at a "
        "fixed clock (metallic aliasing partials), waves switch in hard steps every 1.5 ms right in the middle of the "
        "cycle, so envelope / LFO sweeps produce the typical metallic sidebands");
    addAndMakeVisible (wtModeChoice);

    for (auto* button : { &prevFrameButton, &nextFrameButton })
    {
        button->setTooltip ("Previous / next frame (changes Position)");
        addAndMakeVisible (*button);
    }
    // stepFrame clamps the index, so Previous on the first frame leaves the position on frame 0.
    prevFrameButton.onClick = [this] { stepFrame (currentFrameIndex() - 1); };
    nextFrameButton.onClick = [this] { stepFrame (currentFrameIndex() + 1); };

    frameLabel.setJustificationType (juce::Justification::centred);
    frameLabel.setFont (juce::Font ("DejaVu Sans", 12.0f, juce::Font::bold));
    frameLabel.setColour (juce::Label::textColourId, theme::Palette::accent);
    addAndMakeVisible (frameLabel);

    for (int i = 0; i < numEditButtons; ++i)
    {
        auto* button = editButtons.add (new juce::TextButton (editButtonInfo[i].text));
        button->setTooltip (editButtonInfo[i].tooltip);
        button->onClick = [this, i] { runEditButton (i); };
        addAndMakeVisible (button);
    }

    // Item IDs are 1-based positions in frameCountChoices: ID 1 is 1 frame, ID 7 is 64 frames. ID
    // 0 (nothing selected) stands for a count that is not a choice.
    int id = 1;
    for (int count : waveedit::frameCountChoices)
        frameCountBox.addItem (window::countOf (count, "frame", "frames"), id++);
    frameCountBox.setTooltip ("Number of frames in the User table (frames are re-interpolated)");
    frameCountBox.onChange = [this]
    {
        setFrameCountFromBox();
        shownFrameCount = -1; // the box shows the table's count again at the next tick, also after a refusal
    };
    addAndMakeVisible (frameCountBox);

    tick();
}

WaveDisplay::~WaveDisplay()
{
    alive.reset();
    // What is saved must be what is heard: a drawn frame still waiting for its
    // rebuild gets it now, and an open position gesture is closed for the host.
    flushDrawing();
    endPositionGesture();
}

//==============================================================================
const t617::Wavetable* WaveDisplay::shownTable() const
{
    return processor.getTable (processor.getTableIndex (oscIndex));
}

// Factory tables key by index with serial 0. The user table keys by its serial, so a replaced user
// table at the same index counts as a new table. A negative index becomes 0.
WaveDisplay::TableKey WaveDisplay::shownKey() const
{
    const int index = processor.getTableIndex (oscIndex);
    if (index >= T617Processor::userTableIndex)
        return { T617Processor::userTableIndex, processor.getUserTableSerial() };
    return { std::max (0, index), 0 };
}

int WaveDisplay::shownFlags() const
{
    const auto& params = shownParams();
    // Bit 1 is reverse, bit 2 flip and bit 4 invert. Only reverse changes which frame the position
    // selects.
    return (switchIsOn (params.reverse) ? 1 : 0) | (switchIsOn (params.flip) ? 2 : 0) | (switchIsOn (params.invert) ? 4 : 0);
}

float WaveDisplay::shownPosition() const
{
    const auto* position = shownParams().position;
    return position != nullptr ? position->convertFrom0to1 (position->getValue()) : 0.0f;
}

int WaveDisplay::currentFrameIndex() const
{
    const auto* table = shownTable();
    if (table == nullptr)
        return 0;

    const int n = table->numFrames;
    const float p = shownPosition();
    const float x = (shownFlags() & 1) != 0 ? 1.0f - p : p;
    // Example: with 5 frames and a position of 0.7, 4 * 0.7 = 2.8 rounds to frame 3. With reverse
    // on, 0.3 gives 1.2 and frame 1.
    return juce::jlimit (0, n - 1, juce::roundToInt ((float) (n - 1) * x));
}

void WaveDisplay::stepFrame (int index)
{
    const auto* table = shownTable();
    auto* position = shownParams().position;
    if (table == nullptr || position == nullptr)
        return;

    const int n = table->numFrames;
    // This is the inverse of currentFrameIndex: frame 3 of 5 is t = 0.75, or 0.25 with reverse on.
    // A single-frame table always goes to 0.
    float t = n < 2 ? 0.0f : (float) juce::jlimit (0, n - 1, index) / (float) (n - 1);
    if ((shownFlags() & 1) != 0)
        t = 1.0f - t;

    // One host gesture brackets the single change.
    position->beginChangeGesture();
    position->setValueNotifyingHost (position->convertTo0to1 (t));
    position->endChangeGesture();
    repaint (plotArea);
}

void WaveDisplay::setOsc (int osc)
{
    oscIndex = juce::jlimit (0, 1, osc);
    oscTabs.setSelected (oscIndex);
    // analysedFrame = -1 matches no frame, so the next analyseShownFrame re-analyses for the other
    // oscillator's table; stackKey is cleared as well.
    stackKey = {};
    analysedFrame = -1;
    repaint();
}

void WaveDisplay::setViewMode (int mode)
{
    viewMode = juce::jlimit (0, 2, mode);
    modeTabs.setSelected (viewMode);
    repaint();
}

//==============================================================================
void WaveDisplay::resized()
{
    auto bounds = getLocalBounds();
    const int w = bounds.getWidth();

    auto top = bounds.removeFromTop (26);
    oscTabs.setBounds (top.removeFromLeft (112));
    top.removeFromLeft (4);
    // "Harmonics" needs its full cell; the room comes from the oscillator tabs
    // and the frame label, so the tabs stay clear of the frame buttons.
    modeTabs.setBounds (top.removeFromLeft (168));
    wtModeChoice.setBounds (top.removeFromRight (206).reduced (0, 2));
    top.removeFromRight (6);
    nextFrameButton.setBounds (top.removeFromRight (22).reduced (0, 2));
    frameLabel.setBounds (top.removeFromRight (50));
    prevFrameButton.setBounds (top.removeFromRight (22).reduced (0, 2));

    bounds.removeFromTop (4);
    auto secondRow = bounds.removeFromBottom (22);
    bounds.removeFromBottom (3);
    auto firstRow = bounds.removeFromBottom (22);
    bounds.removeFromBottom (4);
    plotArea = bounds;

    const auto place = [] (juce::Component& c, juce::Rectangle<int> slot) { c.setBounds (slot.reduced (1, 0)); };
    // First row: nine equal slots for buttons 0..8, from Sine through Reverse.
    const int slot9 = w / 9;
    for (int i = 0; i <= 8; ++i)
        place (*editButtons[i], firstRow.removeFromLeft (slot9));

    // Second row, in slots of an eighth: Copy, Paste, Undo and Morph from the left, Export and
    // Import from the right, and the frame count box in the space between.
    const int slot8 = w / 8;
    for (int i = 9; i <= 12; ++i)
        place (*editButtons[i], secondRow.removeFromLeft (slot8));
    place (*editButtons[exportButton], secondRow.removeFromRight (slot8));
    place (*editButtons[importButton], secondRow.removeFromRight (slot8));
    place (frameCountBox, secondRow);

    stackKey = {};
}

//==============================================================================
void WaveDisplay::runEditButton (int index)
{
    using waveedit::Shape;
    switch (index)
    {
        case 0: case 1: case 2: case 3: case noiseButton:
        {
            // Only the five shape buttons reach here, and their indices equal Shape's values.
            const auto shape = (Shape) index;
            applyToFrame ([shape] (float* x) { juce::Random random; waveedit::writeShape (shape, x, random); },
                          shape == Shape::noise);
            break;
        }
        case smoothButton: applyToFrame (waveedit::smoothFrame, false); break;
        // Norm runs an empty operation and only normalises, so it still pushes an undo step.
        case normButton: applyToFrame ([] (float*) {}, true); break;
        case invertButton: applyToFrame (waveedit::invertFrame, false); break;
        case reverseButton: applyToFrame (waveedit::reverseFrame, false); break;
        case copyButton: copyFrame(); break;
        case pasteButton: paste(); break;
        case undoButton: undoEdit(); break;
        case morphButton: morph(); break;
        case importButton: importWav(); break;
        case exportButton: exportWav(); break;
        default: break;
    }
}

void WaveDisplay::applyToFrame (const std::function<void (float*)>& operation, bool normalise)
{
    withTableToEdit ([this, operation, normalise] (t617::Wavetable& table)
    {
        const int frame = currentFrameIndex();
        // The push comes before the operation, so Undo gives back the samples as they were before
        // the edit.
        undo.push (processor.getUserTableSerial(), frame, table.frameData (frame));
        operation (table.frameData (frame));
        if (normalise)
            table.normaliseFrame (frame, framePeak);

        processor.rebuildUserTableFrame (frame);
        // Raising the version lets tick repaint and makes analyseShownFrame see the frame as
        // changed.
        ++table.version;
        repaint (plotArea);
    });
}

void WaveDisplay::copyFrame()
{
    if (const auto* table = shownTable())
    {
        const float* x = table->frameData (currentFrameIndex());
        waveedit::frameClipboard().assign (x, x + waveedit::frameSize);
    }
}

void WaveDisplay::paste()
{
    const auto& clipboard = waveedit::frameClipboard();
    // Only a full frame is pasted; before any Copy the clipboard's size differs and the press does
    // nothing.
    if (clipboard.size() != (size_t) waveedit::frameSize)
        return;
    applyToFrame ([&clipboard] (float* x) { std::copy (clipboard.begin(), clipboard.end(), x); }, false);
}

void WaveDisplay::undoEdit()
{
    auto* table = processor.getTable (T617Processor::userTableIndex);
    if (table == nullptr)
        return;

    // Undo acts on the user table whichever table is shown. popFor discards steps of other
    // serials, and a table step goes to restoreUserTable.
    const auto entry = undo.popFor (processor.getUserTableSerial(), table->numFrames);
    if (! entry)
        return;

    if (entry->table)
    {
        restoreUserTable (*entry->table);
        return;
    }

    std::copy (entry->samples.begin(), entry->samples.end(), table->frameData (entry->frame));
    processor.rebuildUserTableFrame (entry->frame);
    ++table->version;
    repaint (plotArea);
}

void WaveDisplay::morph()
{
    withTableToEdit ([this] (t617::Wavetable& table)
    {
        // Two frames or fewer have no in-between frames; returning before pushTable leaves no
        // empty step on the stack.
        if (table.numFrames <= 2)
            return;

        // Morph rewrites every in-between frame, so the whole table is saved as a table step, with
        // oscillator -1 since no oscillator is switched. The whole table is rebuilt rather than
        // single frames.
        undo.pushTable (processor.getUserTableSerial(), snapshotUserTable (-1, T617Processor::userTableIndex));
        waveedit::morphFrames (table);
        processor.rebuildUserTable();
        ++table.version;
        repaint (plotArea);
    });
}

void WaveDisplay::setFrameCountFromBox()
{
    const int id = frameCountBox.getSelectedId();
    const auto* table = shownTable();
    // ID 0, shown when updateFrameControls writes an unlisted count as text, does nothing.
    // Choosing the count the table already has does nothing too.
    if (id <= 0 || id > (int) std::size (waveedit::frameCountChoices) || table == nullptr)
        return;

    const int count = waveedit::frameCountChoices[id - 1];
    if (count != table->numFrames)
        makeUserTable (count);
}

void WaveDisplay::makeUserTable (int count)
{
    replaceUserTableAsking (waveedit::Replacement::frameCount, [this, count]
    {
        // The shown table and current frame are read when the replacement runs, not when the box
        // changed.
        const auto* source = shownTable();
        if (source == nullptr)
            return;

        auto table = waveedit::resizeTable (*source, count, currentFrameIndex());
        // resizeTable returns the table unbuilt, so it is rebuilt here before replaceUserTable
        // takes it.
        table->rebuildAll();
        replaceUserTable (std::move (table), true);
    }, {});
}

void WaveDisplay::selectUserTable (bool withGesture)
{
    setTableParameter (oscIndex, T617Processor::userTableIndex, withGesture);
    stackKey = {};
    repaint();
}

void WaveDisplay::setTableParameter (int oscillator, int index, bool withGesture)
{
    if (auto* parameter = oscParams[(size_t) oscillator].table)
    {
        if (withGesture)
            parameter->beginChangeGesture();
        // The index goes through the parameter's own normalisation. With withGesture on, the one
        // change is bracketed as a host gesture.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) index));
        if (withGesture)
            parameter->endChangeGesture();
    }
}

//==============================================================================
void WaveDisplay::mouseDown (const juce::MouseEvent& e)
{
    const auto p = e.position;
    if (! plotArea.contains (p.toInt()))
        return;

    if (viewMode == stackView)
    {
        auto* position = shownParams().position;
        if (position == nullptr || plotArea.getHeight() <= 0)
            return;
        // In the 3D view a press starts a position drag whose gesture stays open until mouseUp.
        // Any gesture still open is ended first, so begin and end calls stay paired.
        endPositionGesture();
        gestureParameter = position;
        position->beginChangeGesture();
        dragging = true;
        lastMousePos = p;
        return;
    }

    // Too small a plot maps no point to a sample: nothing to edit.
    if (! waveedit::PlotInner (plotArea).usable())
        return;

    // Ends an earlier draw gesture, with its pending rebuild, before a new one starts.
    finishDrawGesture();
    if (! shownPlaysUser() && waveedit::replaceQuestion (waveedit::Replacement::edit, userTableSituation()))
    {
        // The press only asks: once the user agrees the copy is made, and the
        // next press draws on it.
        replaceUserTableAsking (waveedit::Replacement::edit, [this]
        {
            copyShownTableToUser();
            repaint();
        }, {});
        return;
    }

    // A null result means there is no user table to draw on, and the press does nothing.
    auto* table = copyShownTableToUser();
    if (table == nullptr)
        return;

    drawTable = table;
    // The serial is kept so drawTableIsCurrent can tell when the user table has been replaced
    // during the stroke.
    drawSerial = processor.getUserTableSerial();
    drawFrame = currentFrameIndex();
    // One undo step covers the whole stroke, taken from the frame as it was at the press.
    undo.push (drawSerial, drawFrame, table->frameData (drawFrame));
    dragging = true;

    if (viewMode == harmonicsView)
    {
        // Forcing a fresh analysis and keeping the pressed frame as harmonicBase makes every drag
        // point rebuild from the same start.
        analysedFrame = -1;
        analyseShownFrame();
        const float* x = table->frameData (drawFrame);
        harmonicBase.assign (x, x + waveedit::frameSize);
    }

    lastMousePos = p;
    // The press draws a single point, not joined to any earlier position.
    drawAt (p, false);
}

void WaveDisplay::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    const auto p = e.position;
    // A set gestureParameter means a position drag, even if the view has changed since the press.
    if (viewMode == stackView || gestureParameter != nullptr)
    {
        if (gestureParameter == nullptr || plotArea.getHeight() <= 0)
            return;
        const auto d = p - lastMousePos;
        lastMousePos = p;
        const float now = gestureParameter->convertFrom0to1 (gestureParameter->getValue());
        // Right and up both raise the position: 100 pixels right on a 200-pixel plot adds 0.8 *
        // 100 / 200 = 0.4, clamped to 0..1.
        const float next = juce::jlimit (0.0f, 1.0f, now + 0.8f * (d.x - d.y) / (float) plotArea.getHeight());
        gestureParameter->setValueNotifyingHost (gestureParameter->convertTo0to1 (next));
        repaint (plotArea);
        return;
    }

    drawAt (p, true);
}

void WaveDisplay::mouseUp (const juce::MouseEvent&)
{
    if (! dragging)
        return;

    if (gestureParameter != nullptr)
    {
        endPositionGesture();
        return;
    }
    finishDrawGesture();
    repaint (plotArea);
}

void WaveDisplay::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (! plotArea.contains (e.position.toInt()) || std::abs (wheel.deltaY) < 0.001f)
        return;
    // Positive deltaY moves one frame on and negative one frame back; deltas under 0.001 are
    // ignored.
    stepFrame (currentFrameIndex() + (wheel.deltaY > 0.0f ? 1 : -1));
}

void WaveDisplay::endPositionGesture()
{
    if (gestureParameter != nullptr)
    {
        gestureParameter->endChangeGesture();
        gestureParameter = nullptr;
        // Only a position drag clears dragging here; a draw gesture is ended by finishDrawGesture.
        dragging = false;
    }
}

bool WaveDisplay::drawTableIsCurrent() const
{
    // The serial and the address must both match, since the address alone could belong to a newer
    // table.
    return drawTable != nullptr && drawSerial == processor.getUserTableSerial()
           && processor.getTable (T617Processor::userTableIndex) == drawTable;
}

void WaveDisplay::flushDrawing()
{
    // Drawing only writes samples. The frame's rebuild and version bump wait until here, at the
    // tick, the end of a stroke or destruction, so a drag rebuilds at most once per tick rather
    // than per mouse event. A replaced table gets no rebuild.
    if (drawDirty && drawTableIsCurrent())
    {
        processor.rebuildUserTableFrame (drawFrame);
        ++drawTable->version;
    }
    drawDirty = false;
}

void WaveDisplay::finishDrawGesture()
{
    flushDrawing();
    // After a draw the analysis is out of date, so it is forced to run again.
    if (drawTable != nullptr)
        analysedFrame = -1;
    drawTable = nullptr;
    // A position drag keeps dragging until endPositionGesture.
    if (gestureParameter == nullptr)
        dragging = false;
}

void WaveDisplay::drawAt (juce::Point<float> p, bool connect)
{
    // The user table may have been replaced since the press (a state restore, a
    // program change): the gesture's table is retired then, and ends here.
    if (! drawTableIsCurrent() || drawFrame >= drawTable->numFrames)
    {
        // Writes into a retired table are dropped without a rebuild.
        drawDirty = false;
        finishDrawGesture();
        return;
    }

    const waveedit::PlotInner inner (plotArea);
    if (! inner.usable())
        return;

    float* frame = drawTable->frameData (drawFrame);
    const int oscFlags = shownFlags();
    if (viewMode == harmonicsView)
    {
        // Without the base captured at the press there is nothing to rebuild from.
        if (harmonicBase.size() != (size_t) waveedit::frameSize)
            return;
        const auto now = waveedit::harmonicPointAt (inner, p, harmonics.scale);
        // A joined move sets every bar on the line from the last point to this one, so a fast
        // sweep leaves no bars skipped.
        const auto before = connect ? waveedit::harmonicPointAt (inner, lastMousePos, harmonics.scale) : now;
        waveedit::setHarmonicLine (harmonics, before.index, before.value, now.index, now.value);
        waveedit::applyHarmonicEdits (harmonics, harmonicBase.data(), frame);
    }
    else
    {
        waveedit::drawStroke (frame, inner, lastMousePos, p, connect, (oscFlags & 2) != 0, (oscFlags & 4) != 0);
    }

    drawDirty = true;
    lastMousePos = p;
    repaint (plotArea);
}

void WaveDisplay::analyseShownFrame()
{
    const auto* table = shownTable();
    if (table == nullptr)
        return;

    const int frame = currentFrameIndex();
    const auto key = shownKey();
    const int version = table->version.load();
    // Re-analyses only when the table, its version or the frame changed, since each analysis takes
    // 48 passes over 2048 samples.
    if (key == analysedKey && version == analysedVersion && frame == analysedFrame)
        return;

    analysedKey = key;
    analysedVersion = version;
    analysedFrame = frame;
    harmonics = waveedit::analyseHarmonics (table->frameData (frame));
}

//==============================================================================
void WaveDisplay::tick()
{
    if (drawTable != nullptr && ! drawTableIsCurrent())
        finishDrawGesture();
    flushDrawing();

    const float live = oscIndex == 1 ? processor.liveWavePosB.load() : processor.liveWavePosA.load();
    const bool sounding = processor.voiceSounding.load();

    updateFrameControls();

    const auto* table = shownTable();
    const auto key = shownKey();
    const int version = table != nullptr ? table->version.load() : -1;
    const int oscFlags = shownFlags();
    const float position = shownPosition();

    // The live outline (and the selected outline's dimming while a voice sounds)
    // is drawn in the 3D view only, and compared with what was drawn last, so
    // that a slow sweep still shows once it has moved far enough.
    const bool liveShown = viewMode == stackView;
    // The live position counts as moved when sounding starts or stops, or when it shifts by more
    // than 0.0001 while sounding. It is compared with the value last drawn, so a slow sweep builds
    // up until it shows.
    const bool liveMoved = sounding != lastSounding || (sounding && std::abs (live - lastLivePos) > 0.0001f);
    const bool changed = key != lastKey || version != lastVersion || oscFlags != lastFlags || position != lastShownPos
                         || (liveShown && liveMoved);
    if (changed)
        repaint (plotArea);

    // Outside the 3D view the live values are only followed, so that the 3D view
    // opens with the current ones.
    if (changed || ! liveShown)
    {
        lastLivePos = live;
        lastSounding = sounding;
    }
    lastKey = key;
    lastVersion = version;
    lastFlags = oscFlags;
    lastShownPos = position;
}

void WaveDisplay::updateFrameControls()
{
    const auto* table = shownTable();
    if (table == nullptr)
        return;

    const int n = table->numFrames;
    const std::pair<int, int> label { currentFrameIndex() + 1, n };
    // The label's text is set only when the frame number or count changes.
    if (label != shownFrameLabel)
    {
        shownFrameLabel = label;
        frameLabel.setText (juce::String (label.first) + " / " + juce::String (n), juce::dontSendNotification);
    }

    // Asking the box what it shows walks its items; it changes only with the
    // count or through the box itself.
    if (n == shownFrameCount)
        return;
    shownFrameCount = n;

    const auto* choice = std::find (std::begin (waveedit::frameCountChoices), std::end (waveedit::frameCountChoices), n);
    // The ID is the count's 1-based position in frameCountChoices: 16 frames is at index 4, giving
    // ID 5.
    const int id = choice != std::end (waveedit::frameCountChoices)
                       ? (int) (choice - std::begin (waveedit::frameCountChoices)) + 1
                       : 0;
    if (id != 0)
    {
        if (frameCountBox.getSelectedId() != id)
            frameCountBox.setSelectedId (id, juce::dontSendNotification);
    }
    else
    {
        // A count that is not a choice, such as 3, is shown as plain text with no selected ID.
        const auto text = window::countOf (n, "frame", "frames");
        if (frameCountBox.getSelectedId() != 0 || frameCountBox.getText() != text)
            frameCountBox.setText (text, juce::dontSendNotification);
    }
}
