// The oscilloscope component painting the processor's ring.
#include "editor/views/Scope.h"

#include "editor/theme/Palette.h"
#include "processor/T617Processor.h"
#include "ViewTestSupport.h"

#include <cmath>
#include <limits>

namespace
{
void fillRing (T617Processor& p, const std::function<float (int)>& sample)
{
    for (int i = 0; i < t617::scopeRingSize; ++i)
        p.scopeBuffer[(size_t) i].store (sample (i));
}

// The rows in one column of the image that show the trace's accent colour.
std::pair<int, int> accentRows (const juce::Image& image, int x)
{
    int top = image.getHeight(), bottom = -1;
    for (int y = 0; y < image.getHeight(); ++y)
    {
        const auto c = image.getPixelAt (x, y);
        if (std::abs (c.getHue() - theme::Palette::accent.getHue()) < 0.03f && c.getBrightness() > 0.5f
            && c.getSaturation() > 0.5f)
        {
            top = std::min (top, y);
            bottom = std::max (bottom, y);
        }
    }
    return { top, bottom };
}
} // namespace

TEST (Scope, PaintsTheRingScaledToItsPeak)
{
    T617Processor processor;
    Scope scope (processor);
    scope.setSize (146, 100);

    struct Case
    {
        const char* what;
        std::function<float (int)> sample;
        float reach; // of the height, from the centre
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        { "silence: a flat line at the centre", [] (int) { return 0.0f; }, 0.0f },
        { "a full sine", [] (int i) { return std::sin ((float) i * 0.1f); }, 0.42f },
        { "a quiet sine", [] (int i) { return 0.1f * std::sin ((float) i * 0.1f); }, 0.168f },
        { "NaN and infinity are silence", [nan] (int i) { return i % 2 == 0 ? nan : std::numeric_limits<float>::infinity(); }, 0.0f },
    };
    for (const auto& c : cases)
    {
        fillRing (processor, c.sample);
        processor.scopeWritePos.store (1234);
        const auto image = cantavel::test::paintToImage (scope);

        // Over the whole width, the trace's extreme rows.
        int top = 100, bottom = -1;
        for (int x = 4; x < 142; ++x)
        {
            const auto rows = accentRows (image, x);
            top = std::min (top, rows.first);
            bottom = std::max (bottom, rows.second);
        }
        ASSERT_GE (bottom, 0) << c.what << ": no trace drawn";
        EXPECT_NEAR (50.0f - (float) top, c.reach * 100.0f, 2.0f) << c.what;
        EXPECT_NEAR ((float) bottom - 50.0f, c.reach * 100.0f, 2.0f) << c.what;
    }
}

// The editor's timer refreshes the scope 30 times a second; it used to repaint
// on every tick, silence or not.
TEST (Scope, RefreshRepaintsOnlyWhenTheTraceLooksDifferent)
{
    T617Processor processor;
    Scope scope (processor);
    scope.setSize (146, 42);
    cantavel::test::RepaintCounter counter (scope);
    scope.refresh(); // the first trace differs from none
    EXPECT_EQ (counter.count(), 1);

    // A period of 64 samples: moving the write position by a multiple of it shows
    // the same picture.
    const auto sine = [] (float peak)
    { return [peak] (int i) { return peak * std::sin ((float) i * juce::MathConstants<float>::twoPi / 64.0f); }; };
    struct Step
    {
        const char* what;
        std::function<float (int)> sample;
        int writePos;
        int repaints;
    };
    const Step steps[] = {
        { "silence, the host writing on", [] (int) { return 0.0f; }, 4000, 0 },
        { "noise far below a pixel", [] (int i) { return i % 2 == 0 ? 1.0e-5f : -1.0e-5f; }, 4100, 0 },
        { "a tone starts", sine (0.8f), 64 * 66, 1 },
        { "the same tone", sine (0.8f), 64 * 67, 0 },
        { "louder: scaled to its peak, it looks the same", sine (0.9f), 64 * 68, 0 },
        { "quiet, under the scale's floor", sine (0.1f), 64 * 69, 1 },
        { "silence again", [] (int) { return 0.0f; }, 5000, 1 },
    };
    for (const auto& s : steps)
    {
        fillRing (processor, s.sample);
        processor.scopeWritePos.store (s.writePos);
        counter.reset();
        scope.refresh();
        EXPECT_EQ (counter.count(), s.repaints) << s.what;
        for (const auto& area : counter.areas())
            EXPECT_EQ (area, scope.getLocalBounds()) << s.what;
    }

    // A paint shows the ring as it is then; a refresh after it finds nothing new.
    fillRing (processor, sine (0.05f));
    processor.scopeWritePos.store (100);
    cantavel::test::paintToImage (scope);
    counter.reset();
    scope.refresh();
    EXPECT_EQ (counter.count(), 0);
}
