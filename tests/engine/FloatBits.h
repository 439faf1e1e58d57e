// Test helper: the bit pattern of a float, for comparisons that must hold to the
// bit (NaN payloads and the sign of zero included).
#pragma once

#include <cstdint>
#include <cstring>

namespace t617::test
{
inline uint32_t bitsOf (float x)
{
    uint32_t b;
    std::memcpy (&b, &x, sizeof b);
    return b;
}
} // namespace t617::test
