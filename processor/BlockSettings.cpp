/*
 * Pure helpers that turn raw parameter values and host transport data into delay time, master
 * gain, tempo and position that are always finite.
 */
#include "processor/BlockSettings.h"

#include "processor/TempoDivisions.h"

#include <cmath>

namespace t617
{
float delayTimeSeconds (bool synced, float divisionValue, float freeSeconds, double bpm) noexcept
{
    if (! synced)
        return freeSeconds;

    const double beats = getSyncDivisions()[(size_t) syncDivisionRow (divisionValue)].beats;
    // Example: at 120 bpm, a row of 0.5 beats gives 60 × 0.5 / 120 = 0.25 s.
    return (float) (60.0 * beats / bpm);
}

float masterGainFactor (float masterDb) noexcept
{
    // The negated comparison also sends NaN to silence. For example, -48 gives 0, while -6 gives
    // about 0.501.
    if (! (masterDb > -47.9f))
        return 0.0f;

    return (float) std::pow (10.0, (double) (masterDb * 0.05f));
}

double usableTempo (double hostBpm) noexcept
{
    constexpr double fallback = 120.0;
    constexpr double highest = 1.0e6;

    if (! std::isfinite (hostBpm) || hostBpm <= 0.0)
        return fallback;
    return hostBpm < highest ? hostBpm : highest;
}

double usablePosition (double hostPpq) noexcept
{
    return std::isfinite (hostPpq) ? hostPpq : 0.0;
}
} // namespace t617
