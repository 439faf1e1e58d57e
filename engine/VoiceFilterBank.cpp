/*
 * Runs up to sixteen voice filters side by side over one chunk, picking at run time among
 * four-lane SSE groups, eight-lane AVX2 values and one sixteen-lane AVX-512 value. Filter state
 * and constants are kept as arrays of four-lane records; setLane and laneState write and read one
 * voice's slice of those records. When a wider set is used, run joins the records into wider
 * values, steps them, and splits the state back. Before any run, lanes past the sounding count in
 * the last group are zeroed so they compute on silence.
 */
#include "engine/VoiceFilterBank.h"

#include <cstring>

namespace t617
{
namespace
{
// Several four-lane values side by side as one wider value, and back; for the
// filter's state and constants, which are records of lane values.
template <typename Wide, typename Narrow>
[[gnu::always_inline]] inline void joinLanes (Wide& out, const Narrow* parts) noexcept
{
    // count is how many narrow records make one wide value, and values is how many four-lane
    // values each record holds. With eight lanes and a record of three values, count is 2 and
    // joined is three rows of eight floats. Row v holds value v of part 0, then value v of part 1.
    constexpr std::size_t count = sizeof (Wide) / sizeof (Narrow), values = sizeof (Narrow) / sizeof (FloatLanes);
    static_assert (sizeof (Wide) == count * sizeof (Narrow) && sizeof (Narrow) % sizeof (FloatLanes) == 0);
    float joined[values][count * laneCount];
    for (std::size_t v = 0; v < values; ++v)
        for (std::size_t p = 0; p < count; ++p)
            std::memcpy (joined[v] + p * laneCount, reinterpret_cast<const char*> (parts + p) + v * sizeof (FloatLanes),
                         sizeof (FloatLanes));
    // The static_assert checks only sizes, so this copy relies on Wide storing its values one
    // after another in the same row order as joined.
    std::memcpy (&out, joined, sizeof out);
}

template <typename Wide, typename Narrow>
[[gnu::always_inline]] inline void splitLanes (const Wide& in, Narrow* parts) noexcept
{
    constexpr std::size_t count = sizeof (Wide) / sizeof (Narrow), values = sizeof (Narrow) / sizeof (FloatLanes);
    // This is the inverse of joinLanes, with the same row layout.
    float joined[values][count * laneCount];
    std::memcpy (joined, &in, sizeof in);
    for (std::size_t v = 0; v < values; ++v)
        for (std::size_t p = 0; p < count; ++p)
            std::memcpy (reinterpret_cast<char*> (parts + p) + v * sizeof (FloatLanes), joined[v] + p * laneCount,
                         sizeof (FloatLanes));
}

// runFilterLanes with eight or sixteen lanes to a value, over the bank's
// four-lane records.
template <int kind, bool analog, typename V, std::size_t groups>
[[gnu::always_inline]] inline void runJoinedFilterLanes (VoiceFilter::State<FloatLanes>* states,
                                                         const VoiceFilter::Constants<FloatLanes>* constants,
                                                         const float* x, const float* w, float* y, int count, int stride,
                                                         int type) noexcept
{
    // parts is 2 for FloatLanes8 and 4 for FloatLanes16. Group g joins records parts * g up to
    // parts * g + parts - 1, which matches the float offset g * width that runFilterLanes uses
    // within each sample.
    constexpr std::size_t parts = sizeof (V) / sizeof (FloatLanes);
    VoiceFilter::State<V> st[groups];
    VoiceFilter::Constants<V> c[groups];
    for (std::size_t g = 0; g < groups; ++g)
    {
        joinLanes (st[g], states + parts * g);
        joinLanes (c[g], constants + parts * g);
    }
    runFilterLanes<kind, analog, V, groups> (st, c, x, w, y, count, stride, type);
    // Only the state is split back: runFilterLanes takes the constants as const and does not write
    // them.
    for (std::size_t g = 0; g < groups; ++g)
        splitLanes (st[g], states + parts * g);
}

// Compiled for AVX2 and for AVX-512, called only where the processor has it.
struct EightLanes
{
    // The target attribute compiles just these instantiations with AVX2, so run may reach them
    // only when widestLaneSet reports at least that set.
    template <int kind, bool analog, std::size_t groups>
    __attribute__ ((target ("avx2"))) static void run (VoiceFilter::State<FloatLanes>* states,
                                                       const VoiceFilter::Constants<FloatLanes>* constants, const float* x,
                                                       const float* w, float* y, int count, int stride, int type) noexcept
    {
        runJoinedFilterLanes<kind, analog, FloatLanes8, groups> (states, constants, x, w, y, count, stride, type);
    }
};

struct SixteenLanes
{
    template <int kind, bool analog, std::size_t groups>
    __attribute__ ((target ("avx512f"))) static void run (VoiceFilter::State<FloatLanes>* states,
                                                          const VoiceFilter::Constants<FloatLanes>* constants, const float* x,
                                                          const float* w, float* y, int count, int stride, int type) noexcept
    {
        runJoinedFilterLanes<kind, analog, FloatLanes16, groups> (states, constants, x, w, y, count, stride, type);
    }
};

using WideRun = void (*) (VoiceFilter::State<FloatLanes>*, const VoiceFilter::Constants<FloatLanes>*, const float*,
                          const float*, float*, int, int, int);

// The run of one of the above for a filter type and mode known only at run time.
template <typename Lanes, std::size_t groups>
WideRun wideRunFor (int filterType, bool analog) noexcept
{
    // dispatch turns the run-time type and mode into compile-time values, and the lambda returns
    // the matching instantiation.
    return VoiceFilter::dispatch (filterType, analog, [] (auto kind, auto analogMode) -> WideRun {
        return &Lanes::template run<kind, analogMode, groups>;
    });
}

// One lane of a record of four-lane values (the filter's state or constants)
// as the record of that lane's floats, and back: value v of lane L is float L
// of the record's v-th four-lane value.
template <typename One, typename Lanes>
constexpr std::size_t laneValues() noexcept
{
    // A one-lane record of n floats must match a lane record of n four-lane values, or the offsets
    // below would run past either record.
    static_assert (sizeof (Lanes) == sizeof (One) / sizeof (float) * sizeof (FloatLanes));
    return sizeof (One) / sizeof (float);
}

template <typename One, typename Lanes>
void setLaneOf (Lanes& record, int lane, const One& one) noexcept
{
    // Value v of lane L sits at byte v * sizeof (FloatLanes) + L * 4. For example, lane 2 of value
    // 3 is at 3 * 16 + 8 = 56 bytes, assuming four-float lanes.
    for (std::size_t v = 0; v < laneValues<One, Lanes>(); ++v)
        std::memcpy (reinterpret_cast<char*> (&record) + v * sizeof (FloatLanes) + (std::size_t) lane * sizeof (float),
                     reinterpret_cast<const char*> (&one) + v * sizeof (float), sizeof (float));
}

template <typename One, typename Lanes>
One laneOf (const Lanes& record, int lane) noexcept
{
    One one {};
    for (std::size_t v = 0; v < laneValues<One, Lanes>(); ++v)
        std::memcpy (reinterpret_cast<char*> (&one) + v * sizeof (float),
                     reinterpret_cast<const char*> (&record) + v * sizeof (FloatLanes) + (std::size_t) lane * sizeof (float),
                     sizeof (float));
    return one;
}
} // namespace

void VoiceFilterBank::setLane (int index, const VoiceFilter::State<float>& s,
                               const VoiceFilter::Constants<float>& c) noexcept
{
    // Index 6 maps to record 1, lane 2.
    setLaneOf (states[index / laneCount], index % laneCount, s);
    setLaneOf (constants[index / laneCount], index % laneCount, c);
}

VoiceFilter::State<float> VoiceFilterBank::laneState (int index) const noexcept
{
    return laneOf<VoiceFilter::State<float>> (states[index / laneCount], index % laneCount);
}

void VoiceFilterBank::silenceLane (int index, int count) noexcept
{
    // Zeroing the state, constants, x and w for count samples makes the lane's output independent
    // of whatever voice used it before.
    setLane (index, {}, {});
    for (int i = 0; i < count; ++i)
    {
        x[i * maxLanes + index] = 0.0f;
        w[i * maxLanes + index] = 0.0f;
    }
}

void VoiceFilterBank::run (int filterType, bool analog, int numLanes, int count) noexcept
{
    // Empty input does nothing. The clamps keep every index within the maxChunk * maxLanes
    // buffers.
    if (numLanes <= 0 || count <= 0)
        return;
    numLanes = numLanes < maxLanes ? numLanes : maxLanes;
    count = count < maxChunk ? count : maxChunk;

    // Each runner receives the bank's buffers with stride maxLanes, the layout FilterLane gives
    // the voices.
    const auto runWith = [&] (auto runLanes) { runLanes (states, constants, x, w, y, count, maxLanes, filterType); };
    const lanes::LaneSet set = lanes::widestLaneSet();
    // The one sixteen-lane value is used only when more lanes sound than one wide group holds.
    // Every lane from numLanes up to widestLaneCount is therefore silenced.
    if (set == lanes::LaneSet::avx512 && numLanes > wideLaneCount)
    {
        silenceAbove (numLanes, widestLaneCount, count);
        runWith (wideRunFor<SixteenLanes, 1> (filterType, analog));
        return;
    }
    if (set != lanes::LaneSet::sse2)
    {
        // With 11 lanes, groups is (11 + 7) / 8 = 2, so lanes 11 to 15 are silenced.
        const int groups = (numLanes + wideLaneCount - 1) / wideLaneCount;
        silenceAbove (numLanes, groups * wideLaneCount, count);
        if (groups == 1)
            runWith (wideRunFor<EightLanes, 1> (filterType, analog));
        else
            runWith (wideRunFor<EightLanes, 2> (filterType, analog));
        return;
    }

    // With 5 lanes, groups is 2, so lanes 5 to 7 run on silence.
    const int groups = (numLanes + laneCount - 1) / laneCount;
    silenceAbove (numLanes, groups * laneCount, count);
    switch (groups)
    {
        case 1:  runWith (filterLanesRunFor<FloatLanes, 1> (filterType, analog)); break;
        case 2:  runWith (filterLanesRunFor<FloatLanes, 2> (filterType, analog)); break;
        case 3:  runWith (filterLanesRunFor<FloatLanes, 3> (filterType, analog)); break;
        // numLanes is at most maxLanes here, so the default case always means four groups.
        default: runWith (filterLanesRunFor<FloatLanes, 4> (filterType, analog)); break;
    }
}

void VoiceFilterBank::silenceAbove (int numLanes, int upTo, int count) noexcept
{
    // Does nothing when upTo is not above numLanes.
    for (int l = numLanes; l < upTo; ++l)
        silenceLane (l, count);
}
} // namespace t617
