// The envelope view's geometry without a component: node positions, hit tests,
// drag values and the curve through the nodes.
#include "editor/views/EnvelopeGeometry.h"

#include <gtest/gtest.h>

#include <vector>

using views::computeEnvelopeLayout;

namespace
{
const juce::Rectangle<float> viewBounds (0.0f, 0.0f, 400.0f, 100.0f); // plot 380 x 76 at (10, 12)

std::vector<juce::Point<float>> pointsOf (const juce::Path& path)
{
    std::vector<juce::Point<float>> points;
    for (juce::Path::Iterator it (path); it.next();)
        points.push_back ({ it.x1, it.y1 });
    return points;
}
} // namespace

TEST (EnvelopeGeometry, NodesFollowTheNormalisedValues)
{
    struct Case
    {
        float A, D, S, R;
        float Ax, Dx, Dy, sustainEndX, Rx;
    };
    // Widths: A and D x 380 x 0.24 = 91.2 at full value, R x 380 x 0.34 = 129.2,
    // plateau 380 x 0.16 = 60.8, minimum segment 2.
    const Case cases[] = {
        { 0.0f, 0.0f, 0.0f, 0.0f, 12.0f, 14.0f, 88.0f, 74.8f, 76.8f },
        { 1.0f, 1.0f, 1.0f, 1.0f, 101.2f, 192.4f, 12.0f, 253.2f, 382.4f },
        { 0.5f, 0.25f, 0.5f, 0.5f, 55.6f, 78.4f, 50.0f, 139.2f, 203.8f },
    };
    for (const auto& c : cases)
    {
        const auto l = computeEnvelopeLayout (viewBounds, c.A, c.D, c.S, c.R);
        SCOPED_TRACE (testing::Message() << "A " << c.A << " D " << c.D << " S " << c.S << " R " << c.R);
        EXPECT_NEAR (l.Ax, c.Ax, 1e-3f);
        EXPECT_FLOAT_EQ (l.Ay, 12.0f);
        EXPECT_NEAR (l.Dx, c.Dx, 1e-3f);
        EXPECT_NEAR (l.Dy, c.Dy, 1e-3f);
        EXPECT_NEAR (l.sustainEndX, c.sustainEndX, 1e-3f);
        EXPECT_NEAR (l.Rx, c.Rx, 1e-3f);
        EXPECT_FLOAT_EQ (l.Ry, 88.0f);
    }
    // At full values the four segments fill 98 % of the plot.
    const auto full = computeEnvelopeLayout (viewBounds, 1, 1, 1, 1);
    EXPECT_NEAR ((full.Rx - full.ax) / full.aw, 0.98f, 1e-5f);
}

TEST (EnvelopeGeometry, HitTestPicksTheNearestNodeAndTheEarlierOnATie)
{
    // Attack (60, 12), decay (70, 50): close enough that one point is near both.
    const auto l = computeEnvelopeLayout (viewBounds, 50.0f / 91.2f, 10.0f / 91.2f, 0.5f, 1.0f);
    ASSERT_NEAR (l.Ax, 60.0f, 1e-3f);
    ASSERT_NEAR (l.Dx, 70.0f, 1e-3f);
    ASSERT_NEAR (l.Dy, 50.0f, 1e-3f);

    struct Case
    {
        juce::Point<float> p;
        int node;
    };
    const Case cases[] = {
        { { 60.0f, 12.0f }, 0 },
        { { 60.0f, 25.9f }, 0 },            // 13.9 away
        { { 60.0f, 26.01f }, -1 },          // just beyond the radius of the attack node
        { { 70.0f, 50.0f }, 1 },
        { { l.Rx, 88.0f }, 2 },
        { { l.Rx + 13.99f, 88.0f }, 2 },
        { { l.Rx + 14.01f, 88.0f }, -1 },
        { { 200.0f, 40.0f }, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (views::hitTestEnvelopeNode (l, c.p), c.node) << c.p.toString();

    // A point equally far from the attack and decay nodes picks the attack node.
    const auto both = computeEnvelopeLayout (viewBounds, 0.0f, 0.0f, 1.0f, 0.0f); // attack (12,12), decay (14,12)
    EXPECT_EQ (views::hitTestEnvelopeNode (both, { 13.0f, 20.0f }), 0);
}

TEST (EnvelopeGeometry, DragValuesMapThePointerBackToTheValues)
{
    const auto l = computeEnvelopeLayout (viewBounds, 0.5f, 0.5f, 0.5f, 0.5f);
    struct Case
    {
        int node;
        juce::Point<float> p;
        float first, second;
    };
    const Case cases[] = {
        { 0, { l.ax + 91.2f * 0.25f, 0.0f }, 0.25f, 0.0f },
        { 1, { l.Ax + 91.2f, l.ay }, 1.0f, 1.0f },         // right by a full width, at the top
        { 1, { l.Ax - 10.0f, l.ay + l.ah + 20.0f }, -10.0f / 91.2f, -20.0f / 76.0f }, // clamped by the writer
        { 2, { l.sustainEndX + 129.2f * 0.75f, 0.0f }, 0.75f, 0.0f },
    };
    for (const auto& c : cases)
    {
        const auto v = views::envelopeDragValues (l, c.node, c.p);
        EXPECT_NEAR (v[0], c.first, 1e-4f) << c.node;
        if (c.node == 1)
        {
            EXPECT_NEAR (v[1], c.second, 1e-4f);
        }
    }
    EXPECT_EQ (views::envelopeNodeParameters (0), (std::array<int, 2> { 0, -1 }));
    EXPECT_EQ (views::envelopeNodeParameters (1), (std::array<int, 2> { 1, 2 }));
    EXPECT_EQ (views::envelopeNodeParameters (2), (std::array<int, 2> { 3, -1 }));
    EXPECT_EQ (views::envelopeNodeParameters (-1), (std::array<int, 2> { -1, -1 }));
}

TEST (EnvelopeGeometry, CurveStartsAndEndsEachSegmentOnItsNodes)
{
    for (float S : { 0.0f, 0.3f, 1.0f })
    {
        const auto l = computeEnvelopeLayout (viewBounds, 0.4f, 0.6f, S, 0.7f);
        const auto points = pointsOf (views::envelopeCurve (l, S));
        ASSERT_EQ (points.size(), 1u + 40u + 40u + 1u + 40u);
        const auto near = [] (juce::Point<float> a, juce::Point<float> b) { return a.getDistanceFrom (b) < 1e-3f; };
        EXPECT_TRUE (near (points[0], { l.ax, l.ay + l.ah }));
        EXPECT_TRUE (near (points[40], { l.Ax, l.Ay })) << points[40].toString();
        EXPECT_TRUE (near (points[80], { l.Dx, l.Dy })) << points[80].toString();
        EXPECT_TRUE (near (points[81], { l.sustainEndX, l.Dy }));
        EXPECT_TRUE (near (points[121], { l.Rx, l.Ry })) << points[121].toString();
    }
}
