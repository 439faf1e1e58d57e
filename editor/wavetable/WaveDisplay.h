// The wavetable editor: shows oscillator A's or B's wavetable in one of three
// views ("3D", "Draw", "Harmonics"), steps through its frames, lets the user
// draw a frame or drag its harmonics, and carries the 15 edit buttons, the
// frame-count box and the wave-mode selector.
//
// Message thread only. It reaches the processor through its public parameter
// and user-table operations: an edit of a factory table first asks for a user
// copy (copyTableToUser); frames of the user table are written in place and then
// rebuilt through the processor, which hands them to the audio thread whole; a
// new table (frame count, import) is built here and handed over with
// installUserTable. Factory tables are only ever read.
//
// Tables are told apart by index and, for the user table, by the processor's
// user-table serial: never by address, which the next table may reuse. A drawing
// gesture re-checks on every point, tick and release that its table is still the
// user table (a state restore may replace it mid-drag) and ends otherwise.
//
// Both oscillators share the one user table, so replacing it (an edit of a
// factory table, a new frame count, an import) can take away what the other
// oscillator plays or work saved nowhere: the editor asks first where it would
// (UserTableQuestion.h), and every replacement is a step of Undo that brings the
// user table back whole. A refused file gets a note saying why. The questions
// and notes are asynchronous and owned here; an answer that comes after the
// editor is gone is dropped.
#pragma once

#include "editor/wavetable/FrameUndo.h"
#include "editor/wavetable/HarmonicEditor.h"
#include "editor/wavetable/UserTableQuestion.h"
#include "editor/window/PresetFileDialogs.h"
#include "editor/widgets/SegmentedChoice.h"
#include "editor/widgets/TabStrip.h"
#include "processor/T617Processor.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class WaveDisplay : public juce::Component
{
public:
    // Without prompts the questions and notes are alert windows on the desktop;
    // the editor window passes its own, which show them inside it.
    explicit WaveDisplay (T617Processor& processor, std::unique_ptr<window::Prompts> prompts = {});
    ~WaveDisplay() override;

    enum ViewMode
    {
        stackView,
        drawView,
        harmonicsView
    };

    // The frame the shown oscillator's position selects, and moving it there.
    int currentFrameIndex() const;
    void stepFrame (int index);

    void setOsc (int osc);
    void setViewMode (int mode);

    // Edit button 0..14, as a click runs it (13 and 14 open file dialogs).
    void runEditButton (int index);
    // Frame count of the user table, as the box sets it.
    void makeUserTable (int count);
    void undoEdit();

    // What the import and export dialogs do with the chosen file. A refused
    // import says why and changes nothing.
    void importFile (const juce::File& file);
    bool exportFile (const juce::File& target);

    // The 30 Hz tick: the editor's timer runs it, so that one timer wakes the
    // message thread for both; tests and pictures call it themselves.
    void tick();

    juce::Rectangle<int> getPlotArea() const noexcept { return plotArea; }
    size_t undoDepth() const noexcept { return undo.size(); }
    bool isDragging() const noexcept { return dragging; }
    juce::String getFrameCountText() const { return frameCountBox.getText(); }
    // The plot's caption: "User  ·  1 frame  ·  edit frame 1"; empty without a table.
    juce::String getCaptionText() const;
    // The "wtMode" selector, which the editor window enables or dims by the engine.
    juce::Component& getWaveModeChoice() noexcept { return wtModeChoice; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    // Which table a cache or gesture belongs to: a factory index, or the user
    // table with its serial.
    struct TableKey
    {
        int index = -1;
        uint64_t serial = 0;
        bool operator== (const TableKey& o) const noexcept { return index == o.index && serial == o.serial; }
        bool operator!= (const TableKey& o) const noexcept { return ! (*this == o); }
    };

    struct OscParams
    {
        juce::RangedAudioParameter* position = nullptr;
        juce::RangedAudioParameter* table = nullptr;
        std::atomic<float>* reverse = nullptr;
        std::atomic<float>* flip = nullptr;
        std::atomic<float>* invert = nullptr;
    };

    const OscParams& shownParams() const noexcept { return oscParams[(size_t) oscIndex]; }
    const t617::Wavetable* shownTable() const;
    TableKey shownKey() const;
    int shownFlags() const; // bit 0 Rev, bit 1 Flip, bit 2 Inv
    float shownPosition() const;

    // The user table as the processor holds it now: a question's answer is for
    // this table only.
    struct UserTableMark
    {
        uint64_t serial = 0;
        int version = -1;
        bool operator== (const UserTableMark& o) const noexcept { return serial == o.serial && version == o.version; }
    };
    UserTableMark userTableMark() const;
    waveedit::UserTableSituation userTableSituation() const;
    bool shownPlaysUser() const;

    // Runs `replace`, which replaces the user table, at once when that loses no
    // work the user could miss or the user table is still the one the user
    // agreed to replace; otherwise once the user agrees.
    void replaceUserTableAsking (waveedit::Replacement replacement, std::function<void()> replace, UserTableMark agreed);
    // Runs `edit` on the table the shown oscillator edits: the user table it
    // plays, or a user copy of its factory table, made once the user agrees.
    void withTableToEdit (std::function<void (t617::Wavetable&)> edit);
    // The copy of an edit of a factory table, as a step of Undo.
    t617::Wavetable* copyShownTableToUser();
    // A new user table for the shown oscillator (frame count, import), as a
    // step of Undo.
    void replaceUserTable (std::unique_ptr<t617::Wavetable> table, bool withGesture);
    waveedit::FrameUndo::TableSnapshot snapshotUserTable (int switchedOscillator, int previousTableIndex) const;
    void restoreUserTable (const waveedit::FrameUndo::TableSnapshot& before);
    void setTableParameter (int oscillator, int index, bool withGesture);

    void applyToFrame (const std::function<void (float*)>& operation, bool normalise);
    void morph();
    void copyFrame();
    void paste();
    void setFrameCountFromBox();
    void selectUserTable (bool withGesture);
    void importWav();
    void exportWav();
    void writeExport (const juce::File& target);

    void drawAt (juce::Point<float> p, bool connect);
    bool drawTableIsCurrent() const;
    void finishDrawGesture();
    void flushDrawing();
    void endPositionGesture();
    void analyseShownFrame();

    void paintStackView (juce::Graphics&, const t617::Wavetable&);
    void paintDrawView (juce::Graphics&, const t617::Wavetable&);
    void paintHarmonicsView (juce::Graphics&, const t617::Wavetable&);
    void paintCaption (juce::Graphics&);
    void rebuildStackImage (const t617::Wavetable&);
    void drawStackImage (juce::Graphics&, const t617::Wavetable&);
    void paintFrameOutline (juce::Graphics&, const t617::Wavetable&, float framePosition, float depth,
                            juce::Colour colour, bool glow, float glowWidth, float width);
    void updateFrameControls();

    T617Processor& processor;
    std::array<OscParams, 2> oscParams;
    int oscIndex = 0;
    int viewMode = stackView;

    TabStrip oscTabs;
    TabStrip modeTabs;
    SegmentedChoice wtModeChoice;
    juce::TextButton prevFrameButton { "<" }, nextFrameButton { ">" };
    juce::Label frameLabel;
    juce::OwnedArray<juce::TextButton> editButtons;
    juce::ComboBox frameCountBox;
    juce::Rectangle<int> plotArea;

    // The 3D picture and what it shows.
    juce::Image stackImage;
    TableKey stackKey;
    int stackVersion = 0, stackFrameCount = 0, stackFlags = -1;

    // The press being dragged. In the 3D view it holds the position gesture open
    // (on `gestureParameter`); in the other two it edits frame `drawFrame` of the
    // user table `drawTable`, known by `drawSerial`.
    bool dragging = false;
    juce::Point<float> lastMousePos;
    juce::RangedAudioParameter* gestureParameter = nullptr;
    t617::Wavetable* drawTable = nullptr;
    uint64_t drawSerial = 0;
    int drawFrame = 0;
    bool drawDirty = false;

    waveedit::HarmonicAnalysis harmonics;
    std::vector<float> harmonicBase;
    TableKey analysedKey;
    int analysedVersion = -1, analysedFrame = -1;

    waveedit::FrameUndo undo;

    // What the plot shows, to repaint only on a change: the live values as last
    // drawn, the rest as the previous tick saw them.
    float lastLivePos = 0.0f, lastShownPos = -1.0f;
    bool lastSounding = false;
    TableKey lastKey;
    int lastVersion = -1, lastFlags = -1;
    std::pair<int, int> shownFrameLabel { -1, -1 }; // frame number and count on the label
    int shownFrameCount = -1;                       // the count the frame-count box was set to

    std::unique_ptr<juce::FileChooser> fileChooser;
    std::unique_ptr<window::Prompts> prompts;
    std::shared_ptr<int> alive = std::make_shared<int> (0); // answers check it before touching the editor

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveDisplay)
};
