// The random draw of a Voice: one xorshift step (13, 17, 5) on a 32-bit unsigned
// state, the new state read as a signed 32-bit integer and scaled by 2^-31. The
// result lies in [-1, 1]; it reaches +1 only because the largest states round up
// when converted to float. The order of draws decides the sound of every start,
// so callers draw exactly where the voice's steps say and nowhere else.
// VoiceControlBank takes the same steps over lanes for the voice's own stream.
#pragma once

#include <cstdint>

namespace t617
{
inline float voiceRandomDraw (uint32_t& state) noexcept
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (float) (int32_t) state * 4.656612873077393e-10f; // 2^-31
}
} // namespace t617
