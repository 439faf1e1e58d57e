// The values block processing works out itself before it calls the engine: the
// delay time, the master gain, and the tempo and position it accepts from a host.
//
// Real-time safe: pure functions, audio thread (and tests).
#pragma once

namespace t617
{
// Synchronised: 60 x the length of division row nearest(divisionValue) / bpm, in
// double precision; otherwise `freeSeconds`. Not clamped: the engine limits it.
float delayTimeSeconds (bool synced, float divisionValue, float freeSeconds, double bpm) noexcept;

// 10^(dB / 20) above -47.9 dB; silence (0) at or below it, and for NaN.
float masterGainFactor (float masterDb) noexcept;

// The host's tempo when it is a finite tempo above 0 (at most a million bpm, so
// every rate derived from it stays finite), else 120.
double usableTempo (double hostBpm) noexcept;

// The host's position in quarter notes when finite, else 0.
double usablePosition (double hostPpq) noexcept;
} // namespace t617
