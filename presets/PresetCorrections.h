// The corrections the factory list builder applies to finished presets by name:
// the master level that balances loudness, the hardware's gate envelope for the
// ROM presets and the presets voiced like them, and one octave down for basses
// whose rows sit an octave too high. Each correction removes every pair of the IDs
// it sets and appends its own, keeping the order of the other pairs.
#pragma once

#include "presets/FactoryPresets.h"

namespace t617
{
// Leaves exactly one "master" pair, the given level, at the end.
void setMasterLevel (FactoryPreset& preset, float decibels);

// Ends the preset with "ampA" 0.001, "ampS" 1 and "ampVel" 0: the instant, full,
// velocity-blind gate of the T617 hardware.
void applyGateEnvelope (FactoryPreset& preset);

// Lowers "waOct", "wbOct" and "anOct" by one octave (an unlisted one from its
// default), clamped to -3..3, and appends them in that order.
void lowerOneOctave (FactoryPreset& preset);

// Whether a preset of this name takes the gate envelope: the "T617 ROM " presets
// and eight tabled presets.
bool takesGateEnvelope (const juce::String& name);

// Whether a preset of this name is one of the twelve basses lowered by an octave.
bool takesOctaveDown (const juce::String& name);
} // namespace t617
