// runAvx2OrBaseline: runs a stretch of plain code compiled twice, for AVX2 where
// the processor has it and lanes::widestLaneSet allows it, and for the baseline
// elsewhere. The master chain's loops are short serial chains and small arrays:
// the VEX encoding's three-operand forms spare the register copies, and the
// compiler's own loops take eight floats at a time. No fused multiply-add exists in either set, so
// both give the same bits (see FloatLanes.h).
//
// The work is a lambda marked always_inline, so that its body is compiled into
// each of the two callers below; whatever it calls that is not inlined runs as
// that function was compiled. A lambda that takes an argument is told which
// way it runs (std::true_type for AVX2), so that it may use wider lanes there.
#pragma once

#include "engine/FloatLanes.h"

#include <type_traits>

// Marks a lambda for inlining into its caller, as the work above must be;
// GCC and clang take the attribute at different places in a lambda.
#if defined(__clang__)
#define T617_INLINE_LAMBDA __attribute__ ((always_inline)) noexcept
#else
#define T617_INLINE_LAMBDA noexcept __attribute__ ((always_inline))
#endif

namespace t617::lanes
{
namespace detail
{
template <typename Work, bool wide>
[[gnu::always_inline]] inline void runAs (Work& work) noexcept
{
    if constexpr (std::is_invocable_v<Work&, std::bool_constant<wide>>)
        work (std::bool_constant<wide> {});
    else
        work();
}

#if defined(__GNUC__) && defined(__x86_64__)
template <typename Work>
__attribute__ ((target ("avx2"), noinline)) void runForAvx2 (Work& work) noexcept
{
    runAs<Work, true> (work);
}
#endif

template <typename Work>
__attribute__ ((noinline)) void runForBaseline (Work& work) noexcept
{
    runAs<Work, false> (work);
}
} // namespace detail

template <typename Work>
[[gnu::always_inline]] inline void runAvx2OrBaseline (Work&& work) noexcept
{
#if defined(__GNUC__) && defined(__x86_64__)
    if (widestLaneSet() != LaneSet::sse2)
    {
        detail::runForAvx2 (work);
        return;
    }
#endif
    detail::runForBaseline (work);
}
} // namespace t617::lanes
