// The wavetable editor component on a real processor: edits of factory tables
// go to a user copy, undo follows the user table by identity, a drawing
// gesture survives a table replacement without writing into the retired table,
// edits reach the audio path at the next block after their rebuild, and the
// destructor leaves nothing pending. The shared user table: the question before
// a replacement would take work away, every replacement a step of Undo, and
// damaged files refused with a note.
#include "processor/ProcessorTestAccess.h"
#include "editor/wavetable/FrameOperations.h"
#include "editor/wavetable/HarmonicEditor.h"
#include "editor/wavetable/WaveDisplay.h"
#include "editor/theme/Palette.h"
#include "editor/EditorTestSupport.h"
#include "editor/wavetable/DamagedAudioFiles.h"
#include "editor/window/FakePrompts.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using t617::Wavetable;
using namespace cantavel::test;
constexpr int frameSize = Wavetable::frameSize;

void setPlain (T617Processor& p, const char* id, float value)
{
    auto* parameter = p.parameters.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

float plain (T617Processor& p, const char* id) { return p.parameters.getRawParameterValue (id)->load(); }

std::vector<float> frameCopy (const Wavetable& t, int frame)
{
    return { t.frameData (frame), t.frameData (frame) + frameSize };
}

std::unique_ptr<Wavetable> filledTable (int frames, float value)
{
    auto t = std::make_unique<Wavetable> ("User", frames);
    std::fill_n (t->frameData (0), frames * frameSize, value);
    t->rebuildAll();
    return t;
}

class WaveDisplayTest : public ::testing::Test
{
protected:
    WaveDisplayTest()
    {
        processor.prepareToPlay (48000.0, 256);
        auto fake = std::make_unique<FakePrompts>();
        asked = fake->state;
        display = std::make_unique<WaveDisplay> (processor, std::move (fake));
        display->setBounds (0, 0, 900, 400);
    }

    Wavetable& user() { return *processor.getTable (T617Processor::userTableIndex); }
    void showUserTableIn (int view)
    {
        setPlain (processor, "waTable", 48.0f);
        display->setViewMode (view);
    }
    juce::Point<float> plotPoint (float fx, float fy) const
    {
        const auto plot = display->getPlotArea().toFloat();
        return { plot.getX() + fx * plot.getWidth(), plot.getY() + fy * plot.getHeight() };
    }

    T617Processor processor;
    std::shared_ptr<FakePrompts::State> asked;
    std::unique_ptr<WaveDisplay> display;
};

TEST_F (WaveDisplayTest, sineOnAFactoryTableEditsAUserCopyAndUndoRestoresIt)
{
    setPlain (processor, "waTable", 5.0f);
    setPlain (processor, "waPos", 1.0f);
    const auto& factory = *processor.getTable (5);
    const int last = factory.numFrames - 1;

    display->runEditButton (0);
    EXPECT_EQ (plain (processor, "waTable"), 48.0f);
    ASSERT_EQ (user().numFrames, factory.numFrames);
    EXPECT_EQ (user().name, "User");
    EXPECT_NEAR (user().frameData (last)[512], 1.0f, 1.0e-6f);
    EXPECT_EQ (frameCopy (user(), 0), frameCopy (factory, 0));
    EXPECT_NE (frameCopy (factory, last)[512], 1.0f) << "the factory table is never written";

    display->runEditButton (11);
    EXPECT_EQ (frameCopy (user(), last), frameCopy (factory, last));
    EXPECT_EQ (plain (processor, "waTable"), 48.0f);
}

TEST_F (WaveDisplayTest, undoFollowsTheUserTableNotTheShownOne)
{
    setPlain (processor, "waTable", 48.0f);
    const auto before = frameCopy (user(), 0);
    display->runEditButton (7); // Invert
    setPlain (processor, "waTable", 3.0f); // now showing a factory table
    display->runEditButton (11);
    EXPECT_EQ (frameCopy (user(), 0), before);
    EXPECT_EQ (plain (processor, "waTable"), 3.0f);
}

TEST_F (WaveDisplayTest, undoKeeps48EditsAndForgetsReplacedTables)
{
    setPlain (processor, "waTable", 48.0f);
    for (int i = 0; i < 49; ++i)
        display->runEditButton (7);
    EXPECT_EQ (display->undoDepth(), 48u);

    // A restored state replaces the user table: old entries never land in it,
    // even where the new table has the same frame count.
    auto replacement = filledTable (user().numFrames, 0.25f);
    processor.installUserTable (replacement);
    display->runEditButton (11);
    EXPECT_EQ (user().frameData (0)[0], 0.25f);
    EXPECT_EQ (display->undoDepth(), 0u);

    display->runEditButton (7);
    display->runEditButton (11);
    EXPECT_EQ (user().frameData (0)[0], 0.25f);
}

TEST_F (WaveDisplayTest, frameCountBuildsANewTableInsideOneGesture)
{
    setPlain (processor, "waTable", 7.0f); // a 32-frame factory table
    auto* tableParameter = processor.parameters.getParameter ("waTable");
    GestureCounter gestures (*tableParameter);
    const auto serial = processor.getUserTableSerial();

    display->makeUserTable (64);
    EXPECT_EQ (plain (processor, "waTable"), 48.0f);
    EXPECT_EQ (user().numFrames, 64);
    EXPECT_GT (processor.getUserTableSerial(), serial);
    EXPECT_EQ (gestures.begins, 1);
    EXPECT_EQ (gestures.ends, 1);
    EXPECT_EQ (frameCopy (user(), 63), frameCopy (*processor.getTable (7), 31));

    display->tick();
    EXPECT_EQ (display->getFrameCountText(), "64 frames");

    auto three = filledTable (3, 0.1f);
    processor.installUserTable (three);
    display->tick();
    EXPECT_EQ (display->getFrameCountText(), "3 frames");
}

// A single cycle imports as one frame, and the caption says so in the singular.
TEST_F (WaveDisplayTest, captionCountsFramesWithTheRightNoun)
{
    juce::TemporaryFile cycle (".wav");
    cantavel::test::writeRawWav (cycle.getFile(), 1, 1, 16, cantavel::test::pcm16Samples (600), 1200u);
    showUserTableIn (WaveDisplay::stackView);
    display->importFile (cycle.getFile());
    ASSERT_EQ (user().numFrames, 1);
    display->tick();

    const auto dot = juce::String::fromUTF8 ("  \xc2\xb7  ");
    EXPECT_EQ (display->getCaptionText(), "User" + dot + "1 frame");
    display->setViewMode (WaveDisplay::drawView);
    EXPECT_EQ (display->getCaptionText(), "User" + dot + "1 frame" + dot + "edit frame 1");

    auto three = filledTable (3, 0.1f);
    processor.installUserTable (three);
    display->tick();
    EXPECT_EQ (display->getCaptionText(), "User" + dot + "3 frames" + dot + "edit frame 1");
}

TEST_F (WaveDisplayTest, drawingStopsWhenTheTableIsReplacedMidDrag)
{
    showUserTableIn (WaveDisplay::drawView);
    MouseDriver mouse (*display);

    mouse.down (plotPoint (0.2f, 0.2f));
    mouse.drag (plotPoint (0.3f, 0.8f));
    ASSERT_TRUE (display->isDragging());

    // A state restore or program change replaces the user table mid-drag.
    auto* retired = &user();
    auto replacement = filledTable (retired->numFrames, 0.5f);
    processor.installUserTable (replacement);
    const auto retiredFrame = frameCopy (*retired, 0);

    mouse.drag (plotPoint (0.9f, 0.9f));
    display->tick();
    mouse.drag (plotPoint (0.6f, 0.1f));
    mouse.up (plotPoint (0.6f, 0.1f));

    EXPECT_FALSE (display->isDragging());
    EXPECT_EQ (frameCopy (*retired, 0), retiredFrame) << "nothing written into the retired table";
    for (int i = 0; i < frameSize; ++i)
        ASSERT_EQ (user().frameData (0)[i], 0.5f) << "nor into the new one";
}

TEST_F (WaveDisplayTest, aDrawnFrameIsHeardFromTheFirstBlockAfterTheTick)
{
    setPlain (processor, "engine", 2.0f); // the ROM engine shows the played wave
    setPlain (processor, "waPos", 0.0f);
    showUserTableIn (WaveDisplay::drawView);

    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    const auto heardBefore = T617ProcessorTestAccess::romWaveBufferA (processor);
    const auto* published = processor.getPublishedUserTable();
    const auto publishedBefore = frameCopy (*published, 0);

    MouseDriver mouse (*display);
    mouse.down (plotPoint (0.0f, 0.1f));
    mouse.drag (plotPoint (1.0f, 0.1f)); // a high flat line over the whole frame

    processor.processBlock (buffer, midi);
    EXPECT_EQ (T617ProcessorTestAccess::romWaveBufferA (processor), heardBefore) << "not before the rebuild";
    EXPECT_EQ (frameCopy (*processor.getPublishedUserTable(), 0), publishedBefore);

    display->tick();
    processor.processBlock (buffer, midi);
    EXPECT_NE (T617ProcessorTestAccess::romWaveBufferA (processor), heardBefore);
    EXPECT_GT (T617ProcessorTestAccess::romWaveBufferA (processor)[100], 800);
    EXPECT_EQ (frameCopy (*processor.getPublishedUserTable(), 0), frameCopy (user(), 0));
    mouse.up (plotPoint (1.0f, 0.1f));
}

TEST_F (WaveDisplayTest, destructorPublishesAPendingFrameAndClosesTheGesture)
{
    showUserTableIn (WaveDisplay::drawView);
    MouseDriver mouse (*display);
    mouse.down (plotPoint (0.0f, 0.9f));
    mouse.drag (plotPoint (1.0f, 0.9f));
    display.reset();
    EXPECT_EQ (frameCopy (*processor.getPublishedUserTable(), 0), frameCopy (user(), 0));

    display = std::make_unique<WaveDisplay> (processor);
    display->setBounds (0, 0, 900, 400);
    GestureCounter gestures (*processor.getPositionParameter (0));
    WaveDisplay* raw = display.get();
    MouseDriver stackMouse (*raw);
    stackMouse.down (plotPoint (0.5f, 0.5f));
    stackMouse.drag (plotPoint (0.5f, 0.3f));
    display.reset();
    EXPECT_EQ (gestures.begins, 1);
    EXPECT_EQ (gestures.ends, 1);
}

TEST_F (WaveDisplayTest, dragIn3DSweepsThePosition)
{
    setPlain (processor, "waPos", 0.2f);
    MouseDriver mouse (*display);
    const float height = (float) display->getPlotArea().getHeight();
    mouse.down (plotPoint (0.5f, 0.9f));
    mouse.drag (plotPoint (0.5f, 0.9f) - juce::Point<float> (0.0f, height * 0.5f)); // up half the height
    EXPECT_NEAR (plain (processor, "waPos"), 0.6f, 1.0e-4f);
    mouse.drag (plotPoint (0.5f, 0.9f) - juce::Point<float> (0.0f, height * 2.0f));
    EXPECT_EQ (plain (processor, "waPos"), 1.0f);
    mouse.up ({});
}

TEST_F (WaveDisplayTest, pressesOnATooSmallPlotAreIgnored)
{
    setPlain (processor, "waTable", 4.0f);
    display->setBounds (0, 0, 300, 95); // plot 14 units high: no inner area
    for (int view : { WaveDisplay::drawView, WaveDisplay::harmonicsView })
    {
        display->setViewMode (view);
        MouseDriver mouse (*display);
        mouse.down (plotPoint (0.5f, 0.5f));
        mouse.drag (plotPoint (0.7f, 0.6f));
        mouse.up (plotPoint (0.7f, 0.6f));
        EXPECT_EQ (plain (processor, "waTable"), 4.0f);
        EXPECT_EQ (display->undoDepth(), 0u);
    }
    paintToImage (*display); // and painting it is harmless
}

TEST_F (WaveDisplayTest, harmonicDragToTheBottomRemovesThatHarmonic)
{
    showUserTableIn (WaveDisplay::harmonicsView);
    display->runEditButton (1); // a saw: every harmonic present
    const auto before = waveedit::analyseHarmonics (user().frameData (0));

    MouseDriver mouse (*display);
    const auto plot = display->getPlotArea().toFloat();
    const float barWidth = (plot.getWidth() - 16.0f) / 48.0f;
    const juce::Point<float> bar3 (plot.getX() + 8.0f + barWidth * 2.5f, plot.getBottom() - 1.0f);
    mouse.down (bar3);
    mouse.up (bar3);

    const auto after = waveedit::analyseHarmonics (user().frameData (0));
    EXPECT_NEAR (after.magnitude[2], 0.0f, 1.0e-4f);
    EXPECT_NEAR (after.magnitude[1], before.magnitude[1], 1.0e-4f);
    EXPECT_NEAR (after.magnitude[3], before.magnitude[3], 1.0e-4f);
}

TEST_F (WaveDisplayTest, copyOnOneOscillatorPastesOnTheOther)
{
    setPlain (processor, "waTable", 9.0f);
    setPlain (processor, "wbTable", 48.0f);
    setPlain (processor, "waPos", 0.0f);
    setPlain (processor, "wbPos", 0.0f);
    display->runEditButton (9);
    display->setOsc (1);
    display->runEditButton (10);
    EXPECT_EQ (frameCopy (user(), 0), frameCopy (*processor.getTable (9), 0));
    EXPECT_EQ (plain (processor, "waTable"), 9.0f);
}

TEST_F (WaveDisplayTest, normAndNoiseEndAtPeak098WithoutDc)
{
    setPlain (processor, "waTable", 48.0f);
    for (int button : { 4, 6 })
    {
        std::fill_n (user().frameData (0), frameSize, 0.3f);
        user().frameData (0)[5] = 0.9f;
        display->runEditButton (button);
        double sum = 0.0;
        float peak = 0.0f;
        for (int i = 0; i < frameSize; ++i)
        {
            sum += user().frameData (0)[i];
            peak = std::max (peak, std::abs (user().frameData (0)[i]));
        }
        EXPECT_NEAR (peak, 0.98f, 1.0e-5f) << button;
        EXPECT_NEAR (sum / frameSize, 0.0, 1.0e-4) << button; // the mean is removed in single precision
    }
}

TEST_F (WaveDisplayTest, timerRepaintsOnlyOnAChange)
{
    RepaintCounter repaints (*display);
    display->tick();
    repaints.reset();
    display->tick();
    EXPECT_EQ (repaints.count(), 0);

    setPlain (processor, "waTable", 48.0f);
    display->runEditButton (8);
    repaints.reset();
    display->tick(); // the table or its version changed since the last tick
    EXPECT_GT (repaints.count(), 0);
}

// The live position of a sounding voice is drawn in the 3D view only, and a
// sweep too slow to pass the threshold from one tick to the next still shows
// once it has moved that far from what was drawn.
TEST_F (WaveDisplayTest, theLivePositionRepaintsThe3DViewOnlyAndFromWhatWasDrawn)
{
    RepaintCounter repaints (*display);
    processor.voiceSounding = true;
    processor.liveWavePosA = 0.5f;
    display->tick();

    struct Case
    {
        int view;
        float step;      // live position moved per tick
        int repaints;    // over ten ticks
    };
    const Case cases[] = {
        { WaveDisplay::drawView, 0.01f, 0 },
        { WaveDisplay::harmonicsView, 0.01f, 0 },
        { WaveDisplay::stackView, 0.01f, 10 },
        { WaveDisplay::stackView, 0.00004f, 3 }, // every third tick: 0.00012 from the drawn outline
    };
    for (const auto& c : cases)
    {
        display->setViewMode (c.view);
        display->tick();
        repaints.reset();
        for (int i = 0; i < 10; ++i)
        {
            processor.liveWavePosA = processor.liveWavePosA.load() + c.step;
            display->tick();
        }
        EXPECT_EQ (repaints.count(), c.repaints) << "view " << c.view << ", step " << c.step;
        for (const auto& area : repaints.areas())
            EXPECT_EQ (area, display->getPlotArea());
    }
}

TEST_F (WaveDisplayTest, viewsPaintTheirContent)
{
    setPlain (processor, "waTable", 48.0f);
    display->runEditButton (0); // frame 0 is a sine
    const auto plot = display->getPlotArea();

    for (int view : { WaveDisplay::stackView, WaveDisplay::drawView, WaveDisplay::harmonicsView })
    {
        display->setViewMode (view);
        const auto image = paintToImage (*display);
        // The plot's corner area is the inset colour; somewhere along the plot's
        // middle row the oscillator colour shows.
        EXPECT_EQ (image.getPixelAt (plot.getX() + 4, plot.getCentreY()).getRed(),
                   theme::Palette::inset.getRed()) << view;
        bool sawOscColour = false;
        for (int y = plot.getY() + 10; y < plot.getBottom() - 10 && ! sawOscColour; y += 2)
            for (int x = plot.getX() + 10; x < plot.getRight() - 10; x += 2)
            {
                const auto c = image.getPixelAt (x, y);
                if (std::abs (c.getRed() - theme::Palette::waveA.getRed()) < 40
                    && std::abs (c.getGreen() - theme::Palette::waveA.getGreen()) < 40
                    && std::abs (c.getBlue() - theme::Palette::waveA.getBlue()) < 40)
                {
                    sawOscColour = true;
                    break;
                }
            }
        EXPECT_TRUE (sawOscColour) << view;
    }
}

TEST_F (WaveDisplayTest, importedFileBecomesTheTableWithoutAGesture)
{
    juce::TemporaryFile wav (".wav");
    {
        juce::AudioBuffer<float> buffer (1, 4096);
        for (int i = 0; i < 4096; ++i)
            buffer.setSample (0, i, 0.5f * std::sin ((float) i * 0.01f));
        juce::WavAudioFormat format;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            format.createWriterFor (wav.getFile().createOutputStream().release(), 44100.0, 1, 24, {}, 0));
        ASSERT_NE (writer, nullptr);
        writer->writeFromAudioSampleBuffer (buffer, 0, 4096);
    }

    setPlain (processor, "waTable", 48.0f);
    display->runEditButton (7);
    GestureCounter gestures (*processor.parameters.getParameter ("waTable"));
    display->importFile (wav.getFile());
    EXPECT_EQ (user().numFrames, 2);
    EXPECT_EQ (gestures.begins, 0);

    juce::TemporaryFile out (".wav");
    EXPECT_TRUE (display->exportFile (out.getFile()));
    EXPECT_EQ (out.getFile().getSize() > 2 * 2048 * 3, true);
}

//==============================================================================
// The shared user table.

// A mono 24-bit WAV of `frames` frames, frame f a saw of f + 1 cycles.
juce::File writeTableWav (const juce::File& file, int frames)
{
    juce::AudioBuffer<float> buffer (1, frames * frameSize);
    for (int f = 0; f < frames; ++f)
        for (int i = 0; i < frameSize; ++i)
            buffer.setSample (0, f * frameSize + i, 0.5f - std::fmod ((float) ((f + 1) * i) / (float) frameSize, 1.0f));
    file.deleteFile();
    juce::WavAudioFormat format;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        format.createWriterFor (file.createOutputStream().release(), 44100.0, 1, 24, {}, 0));
    writer->writeFromAudioSampleBuffer (buffer, 0, frames * frameSize);
    return file;
}

std::vector<float> allFrames (const Wavetable& t)
{
    return { t.frameData (0), t.frameData (0) + (size_t) t.numFrames * frameSize };
}

class SharedUserTable : public WaveDisplayTest
{
protected:
    // Wave B plays an imported table of three frames; the display shows Wave A
    // on factory table 3.
    void importOnWaveB()
    {
        display->setOsc (1);
        display->importFile (writeTableWav (temp.folder.getChildFile ("B.wav"), 3));
        ASSERT_EQ (plain (processor, "wbTable"), 48.0f);
        ASSERT_EQ (user().numFrames, 3);
        imported = allFrames (user());
        display->setOsc (0);
        setPlain (processor, "waTable", 3.0f);
        asked->questions = 0;
    }

    TempFolder temp;
    std::vector<float> imported;
};

// The fault as a user met it: Wave B plays an imported table, "Sine" on Wave A's
// factory table replaced it silently, and Undo could not bring it back.
TEST_F (SharedUserTable, anEditOnTheOtherWaveAsksAndUndoBringsTheTableBack)
{
    importOnWaveB();
    const auto serial = processor.getUserTableSerial();

    display->runEditButton (0); // "Sine"
    ASSERT_EQ (asked->questions, 1);
    EXPECT_EQ (asked->lastTitle, "Replace the user table?");
    EXPECT_TRUE (asked->lastMessage.startsWith ("Wave B plays the user table.")) << asked->lastMessage;
    EXPECT_EQ (asked->lastYesText, "Replace");
    EXPECT_EQ (processor.getUserTableSerial(), serial) << "nothing replaced before the answer";
    EXPECT_EQ (plain (processor, "waTable"), 3.0f);

    asked->answer (false);
    EXPECT_EQ (processor.getUserTableSerial(), serial);
    EXPECT_EQ (allFrames (user()), imported);

    display->runEditButton (0);
    asked->answer (true);
    EXPECT_EQ (plain (processor, "waTable"), 48.0f);
    EXPECT_EQ (user().numFrames, processor.getTable (3)->numFrames);
    EXPECT_NEAR (user().frameData (0)[512], 1.0f, 1.0e-6f);

    display->runEditButton (11); // the sine's frame of the copy
    EXPECT_EQ (frameCopy (user(), 0), frameCopy (*processor.getTable (3), 0));
    EXPECT_EQ (plain (processor, "waTable"), 48.0f);

    display->runEditButton (11); // the replacement
    EXPECT_EQ (allFrames (user()), imported) << "all frames as they were";
    EXPECT_EQ (plain (processor, "waTable"), 3.0f) << "Wave A plays its own table again";
    EXPECT_EQ (plain (processor, "wbTable"), 48.0f);
    EXPECT_EQ (frameCopy (*processor.getPublishedUserTable(), 2), frameCopy (user(), 2)) << "and it is what sounds";
}

// Every way an edit of the shown factory table replaces the user table asks
// first: the buttons, a press in the Draw and Harmonics views, the frame-count
// box and an import.
TEST_F (SharedUserTable, everyReplacementAsksWhileTheOtherWavePlaysTheTable)
{
    importOnWaveB();
    const auto serial = processor.getUserTableSerial();
    const auto wav = writeTableWav (temp.folder.getChildFile ("A.wav"), 2);

    const std::vector<std::function<void()>> replacements {
        [&] { display->runEditButton (12); }, // "Morph"
        [&] { display->runEditButton (10); }, // "Paste"
        [&] { display->makeUserTable (16); },
        [&] { display->importFile (wav); },
        [&] { display->setViewMode (WaveDisplay::drawView); MouseDriver (*display).down (plotPoint (0.5f, 0.2f)); },
        [&] { display->setViewMode (WaveDisplay::harmonicsView); MouseDriver (*display).down (plotPoint (0.1f, 0.2f)); },
    };
    waveedit::frameClipboard().assign ((size_t) frameSize, 0.25f);
    for (size_t i = 0; i < replacements.size(); ++i)
    {
        replacements[i]();
        EXPECT_EQ (asked->questions, (int) i + 1) << i;
        asked->answer (false);
        MouseDriver (*display).up (plotPoint (0.5f, 0.2f));
        EXPECT_EQ (processor.getUserTableSerial(), serial) << i;
        EXPECT_EQ (plain (processor, "waTable"), 3.0f) << i;
        EXPECT_FALSE (display->isDragging()) << i;
    }
    EXPECT_EQ (allFrames (user()), imported);

    // A press that was answered with yes makes the copy; the next press draws.
    display->setViewMode (WaveDisplay::drawView);
    MouseDriver mouse (*display);
    mouse.down (plotPoint (0.5f, 0.2f));
    asked->answer (true);
    EXPECT_EQ (plain (processor, "waTable"), 48.0f);
    EXPECT_EQ (frameCopy (user(), 0), frameCopy (*processor.getTable (3), 0)) << "nothing drawn yet";
    mouse.up (plotPoint (0.5f, 0.2f));
    mouse.down (plotPoint (0.5f, 0.2f));
    mouse.up (plotPoint (0.5f, 0.2f));
    EXPECT_NE (frameCopy (user(), 0), frameCopy (*processor.getTable (3), 0));
    EXPECT_EQ (asked->questions, (int) replacements.size() + 1);
}

// Work saved nowhere is asked about even when no wave plays it; a factory copy,
// saved work or the table the user is looking at is not.
TEST_F (SharedUserTable, workSavedNowhereIsAskedAboutToo)
{
    importOnWaveB();
    setPlain (processor, "wbTable", 2.0f);

    display->runEditButton (0);
    ASSERT_EQ (asked->questions, 1);
    EXPECT_TRUE (asked->lastMessage.contains ("not saved anywhere")) << asked->lastMessage;
    asked->answer (false);

    juce::TemporaryFile preset (".cantavel");
    ASSERT_TRUE (processor.savePresetFile (preset.getFile()));
    display->runEditButton (0);
    EXPECT_EQ (asked->questions, 1) << "saved in the preset";
    EXPECT_EQ (plain (processor, "waTable"), 48.0f);

    // Now the untouched copy's frame has a sine; the copy is the user's work,
    // but a new frame count of the table on view is no surprise.
    display->makeUserTable (2);
    EXPECT_EQ (asked->questions, 1);
    EXPECT_EQ (user().numFrames, 2);
}

// An answer that arrives after the table changed is asked again; one that
// arrives after the editor is gone does nothing.
TEST_F (SharedUserTable, lateAnswersAreForTheTableAsItWas)
{
    importOnWaveB();
    display->runEditButton (0);
    ASSERT_EQ (asked->questions, 1);

    setPlain (processor, "wbTable", 48.0f);
    display->setOsc (1);
    display->runEditButton (7); // Wave B inverts a frame of the user table meanwhile
    display->setOsc (0);
    asked->answer (true);
    EXPECT_EQ (asked->questions, 2) << "asked again about the changed table";
    EXPECT_EQ (plain (processor, "waTable"), 3.0f);

    display.reset();
    asked->answer (true);
    EXPECT_EQ (plain (processor, "waTable"), 3.0f);
    EXPECT_EQ (user().numFrames, 3);
}

// An import is one step of Undo: the previous table comes back whole, and the
// steps before the import still apply to it.
TEST_F (SharedUserTable, undoAfterAnImportRestoresThePreviousTable)
{
    setPlain (processor, "waTable", 48.0f);
    setPlain (processor, "waPos", 1.0f);
    display->runEditButton (7); // Invert the last frame
    const auto edited = allFrames (user());

    display->importFile (writeTableWav (temp.folder.getChildFile ("New.wav"), 5));
    ASSERT_EQ (user().numFrames, 5);
    EXPECT_EQ (asked->questions, 0) << "the table on view, played by no other wave";

    display->runEditButton (11);
    EXPECT_EQ (user().numFrames, 8);
    EXPECT_EQ (allFrames (user()), edited);
    EXPECT_EQ (frameCopy (*processor.getPublishedUserTable(), 7), frameCopy (user(), 7));

    display->runEditButton (11); // the Invert before the import
    EXPECT_EQ (frameCopy (user(), 7), frameCopy (*processor.getTable (0), 7));
}

// A new frame count and a morph change the whole table; Undo gives it back.
TEST_F (SharedUserTable, frameCountAndMorphAreStepsOfUndo)
{
    setPlain (processor, "waTable", 48.0f);
    display->runEditButton (4); // Noise in frame 0, so the table is the user's own
    const auto before = allFrames (user());

    display->runEditButton (12);
    EXPECT_NE (allFrames (user()), before);
    display->makeUserTable (2);
    EXPECT_EQ (user().numFrames, 2);

    display->runEditButton (11);
    display->runEditButton (11);
    EXPECT_EQ (allFrames (user()), before);
    EXPECT_TRUE (processor.getUserTableWork().usersOwn);
}

// A damaged or foreign file is refused with a note naming it and the reason;
// the user table, and which table each wave plays, stay as they were.
TEST_F (SharedUserTable, damagedFilesAreRefusedWithANoteAndTheTableKept)
{
    importOnWaveB();
    const auto serial = processor.getUserTableSerial();

    for (const auto& damaged : writeDamagedAudioFiles (temp.folder))
    {
        const auto name = damaged.file.getFileName();
        const auto notes = asked->notes;
        display->importFile (damaged.file);
        EXPECT_EQ (asked->notes, notes + 1) << name;
        EXPECT_EQ (asked->lastTitle, "Wavetable not imported") << name;
        EXPECT_EQ (asked->lastMessage, "Could not import " + name + ": " + damaged.reason + ".");
        EXPECT_EQ (processor.getUserTableSerial(), serial) << name;
        EXPECT_EQ (plain (processor, "waTable"), 3.0f) << name;
    }
    EXPECT_EQ (allFrames (user()), imported);
    EXPECT_EQ (asked->questions, 0) << "no question about a file that is refused anyway";

    display->importFile ({}); // a cancelled dialog
    EXPECT_EQ (asked->notes, (int) writeDamagedAudioFiles (temp.folder).size());
}
} // namespace
