// The envelope, filter and LFO views used to divide by their plot's width and
// height when dragging: a view without plot area wrote NaN into its parameters.
// Now such a view writes nothing and paints only its frame.
#include "editor/views/EnvelopeView.h"
#include "editor/views/FilterView.h"
#include "editor/views/LfoView.h"
#include "ViewTestSupport.h"

#include <memory>

TEST (PlotWithoutArea, DragWritesNothing)
{
    using Make = std::function<std::unique_ptr<juce::Component> (juce::AudioProcessorValueTreeState&)>;
    struct Case
    {
        const char* view;
        Make make;
        int width, height;
        std::vector<std::pair<const char*, float>> normalisedSettings;
        std::vector<juce::Point<float>> drag; // press, moves, release
        std::vector<const char*> watched;
    };
    const Case cases[] = {
        { "envelope, plot 0 x 0", [] (auto& t) { return std::make_unique<EnvelopeView> (t); }, 20, 24, {},
          { { 12.0f, 12.0f }, { 10.0f, 12.0f }, { 15.0f, 30.0f } }, { "ampA", "ampD", "ampS", "ampR" } },
        { "envelope, plot without height", [] (auto& t) { return std::make_unique<EnvelopeView> (t); }, 400, 24,
          { { "ampA", 0.0f }, { "ampD", 0.0f } }, // the decay node at (14, 12)
          { { 14.0f, 12.0f }, { 14.0f, 12.0f }, { 60.0f, 5.0f } }, { "ampD", "ampS" } },
        { "filter, plot 0 x 0", [] (auto& t) { return std::make_unique<FilterView> (t); }, 12, 16, {},
          { { 6.0f, 8.0f }, { 6.0f, 8.0f }, { 9.0f, 3.0f } }, { "fltCutoff", "fltReso" } },
        { "LFO, axis without width", [] (auto& t) { return std::make_unique<LfoView> (t); }, 16, 28, {},
          { { 8.0f, 10.0f }, { 8.0f, 10.0f }, { 12.0f, 10.0f } }, { "l1Delay", "l1Fade" } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.view);
        cantavel::test::ViewParameters host;
        for (const auto& [id, value] : c.normalisedSettings)
            host.setNormalised (id, value);
        auto view = c.make (host.tree);
        view->setSize (c.width, c.height);
        std::vector<float> before;
        for (auto* id : c.watched)
            before.push_back (host.normalised (id));

        cantavel::test::MouseDriver mouse (*view);
        mouse.down (c.drag.front());
        for (const auto& p : c.drag)
            mouse.drag (p);
        mouse.up (c.drag.back());

        for (size_t i = 0; i < c.watched.size(); ++i)
            EXPECT_EQ (host.normalised (c.watched[i]), before[i]) << c.watched[i];
        EXPECT_TRUE (cantavel::test::paintToImage (*view).isValid());
    }
}
