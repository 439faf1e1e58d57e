// The master level of every factory preset, by name: the "master" value in dB that
// balances the presets' loudness against one another. The list builder replaces
// whatever "master" a preset lists with the level given here.
#include "presets/FactoryPresets.h"

namespace t617
{
namespace
{
// One row of a level table: a preset name and its master level in dB. The type is a plain
// aggregate, so both arrays below are fixed when compiled and need no constructor to run at
// start-up.
struct PresetLevel
{
    // Points at a string literal, so the row owns nothing. It becomes the key of the map that
    // getPresetMasterLevels builds, so it must equal the preset's name exactly as the list builder
    // makes it, or the preset gets no level from here.
    const char* name;
    // Level in dB, not a gain factor. Across both tables the values run from -21.5 ("PWM Pad") to
    // 6.0. As a factor, 10^(dB / 20), -6.0 is about 0.50 and 6.0 is about 2.0.
    float decibels;
};

// The hand-made and tabled presets.
constexpr PresetLevel presetLevels[] = {
    { "Yet Another Pluck", 1.3f }, { "Sin Pad II", -6.1f }, { "Mystic Pad", -11.0f },
    { "Joy Key", -10.9f }, { "Analog Brass", -2.7f }, { "Italo Bell Lead", -2.4f },
    { "Golden Era Lead", -1.9f }, { "Analog Planet Pluck", -5.6f }, { "The Analog Robots", -7.8f },
    { "Mini M Influences", 2.8f }, { "Bright Bells", -7.3f }, { "Agressive DX", -16.0f },
    { "Wavetable Pad", -6.1f }, { "Old Prophet", -10.7f }, { "Classic 106 Strings", -7.8f },
    { "You Think You're A Bass", -3.3f }, { "Laser Bass", -1.6f }, { "Jupiter Four Bass", -8.5f },
    { "High Energy Bass", -3.7f }, { "Air Raid Siren", -0.2f }, { "Seq Pulse", 6.0f },
    { "Computer", 4.5f }, { "Square Lead", -0.1f }, { "Whistle Lead", 4.0f },
    { "Iron Lead", -0.9f }, { "Vowel Lead", 6.0f }, { "Analog Lead", 6.0f },
    { "Morse", 6.0f }, { "Koto Pluck", 6.0f }, { "Iron Pluck", 6.0f },
    { "Brass Pluck", -2.7f }, { "Sunrise Keys", -6.7f }, { "Shining Bell", -2.0f },
    { "Tine Piano", 5.3f }, { "Mallets", 6.0f }, { "Iron Bells", 3.5f },
    { "Crystal Chimes 2", -6.0f }, { "80's Bells 2", -4.7f }, { "Warm Strings", 1.1f },
    { "Space Choir", -0.8f }, { "Glass Organ Pad", -0.8f }, { "Lofi Warm Pad", 2.3f },
    { "Steel Brass", -6.2f }, { "Horn Section", 0.4f }, { "Brass Stab", 1.1f },
    { "Clean Synth Brass", 6.0f }, { "Sub Growl", 6.0f }, { "Pulse Bass", 6.0f },
    { "Iron Bass", 5.7f }, { "Vex Clipper Metal", -2.0f }, { "Vex Bell III", 4.0f },
    { "Analog Dream", -1.0f }, { "Fat Vex Brass", -2.6f }, { "Fat Triangle Bass", -0.1f },
    { "Analog Stack", -7.0f }, { "Koto Bass", 6.0f }, { "Short Synth Bass", -0.7f },
    { "Sin Pad", -12.4f }, { "Staccato Pluck", -11.7f }, { "Init", -7.1f },
    { "Fat Mono Bass", 1.5f }, { "Wobble Bass", 2.1f }, { "Vex Saw Bass", 1.8f },
    { "Robot Bass", -4.5f }, { "Space Synth Bass", 3.9f }, { "EDM Reese", -5.5f },
    { "Electro Growl", 0.9f }, { "Club Sub Pulse", -2.2f }, { "Dance Octave Bass", 6.0f },
    { "Big Room Bass", -16.5f }, { "Hoover Bass", -4.9f }, { "Wobble Dubstep", 0.6f },
    { "Acid House", 2.0f }, { "Funky Electro Bass", 3.0f }, { "Deep House Bass", 1.2f },
    { "DX Bass II", -1.1f }, { "Polysix Bass", -6.2f }, { "Vex Bass", 6.0f },
    { "Vex Bass II", 6.0f }, { "Euro Disco Bass", 1.1f }, { "Night Drive Bass", -3.5f },
    { "Juno Bass", 2.7f }, { "Taurus Pedal", 1.5f }, { "Acid Line", 5.4f },
    { "Oberheim Bass", -3.3f }, { "DX Slap Bass", 6.0f }, { "Italo Octave Bass", 6.0f },
    { "FM Bass", -3.4f }, { "DX Bass", 2.3f }, { "FM Growl Bass", 0.6f },
    { "DX Solid Bass", -3.1f }, { "Sub Pulse Bass", -1.5f }, { "Reso Square Bass", 0.8f },
    { "Quad Brass", -5.9f }, { "Vex Formant Brass", -8.8f }, { "Space Brass", -6.6f },
    { "EDM Brass Stab", -1.1f }, { "Supersaw Horns", -10.6f }, { "Festival Brass", -7.5f },
    { "Electro Fanfare", -9.2f }, { "Trance Brass", -13.5f }, { "Club Horn Stab", 3.5f },
    { "Big Swell Brass", -6.6f }, { "Dance Synth Brass", -9.2f }, { "Octave Power Brass", -8.4f },
    { "Unison Brass", -4.8f }, { "Vex Brass", -3.7f }, { "Synth Brass", -3.5f },
    { "Euro Stab", -1.5f }, { "Sunset Brass", -7.5f }, { "Big Poly Brass", -9.6f },
    { "CS-80 Swell", -9.9f }, { "Brass Stab 80s", -10.0f }, { "Octave Brass", -0.6f },
    { "Power Fifths", -10.2f }, { "Vex Sweep Pad", -9.1f }, { "Vox Choir", -5.1f },
    { "Cantavel Strings", -13.4f }, { "PWM Pad", -21.5f }, { "Vex Reso Sweep", -10.3f },
    { "Vex Vocal Choir", -8.0f }, { "Vex Sync Strings", -4.9f }, { "Vex Wind Pad", -8.1f },
    { "Supersaw Pad", -11.8f }, { "Trance Pad", -7.5f }, { "EDM Atmosphere", -8.5f },
    { "Club Chord Pad", -10.2f }, { "Wide Strings EDM", -7.3f }, { "Shimmer Pad", -9.7f },
    { "Dark Club Pad", -9.4f }, { "Sidechain Pad", -7.0f }, { "Glass Choir Pad", -6.1f },
    { "Euphoric Pad", -16.0f }, { "Poly Synth II", -13.6f }, { "Juno Strings", -5.3f },
    { "Juno Warm Pad", -10.8f }, { "Crystal Pad", -10.8f }, { "Vex Motion Pad", -12.0f },
    { "Dark Matter Pad", -5.8f }, { "Analog Choir", -5.6f }, { "Synthwave Pad", -14.7f },
    { "Retro Sweep", -8.7f }, { "Juno Pad", -20.4f }, { "OB Strings", -7.7f },
    { "Solina Ensemble", -10.7f }, { "Noir City Pad", -9.5f }, { "Glass Hollow Pad", -8.6f },
    { "Warm Analog Pad", -6.0f }, { "Reso Sweep Pad", -5.8f }, { "Glass Bells", -7.1f },
    { "Vintage Organ", -5.0f }, { "Dual Octave Keys", -3.0f }, { "Vex Clipper Keys", 3.2f },
    { "Vex Mallet", -1.6f }, { "Vex Echo Organ", -10.4f }, { "House Piano", -7.0f },
    { "EDM Bell Lead", -4.4f }, { "Future Keys", -8.3f }, { "Club Organ", -10.0f },
    { "Mallet Keys", -3.1f }, { "Digital Rhodes", -12.5f }, { "Celesta Dance", -1.9f },
    { "Trance Bells", -3.8f }, { "Bright EP Stack", -7.6f }, { "Music Box", -6.0f },
    { "FM Grand", -8.4f }, { "Vex Bell I", -9.9f }, { "Vex Bell II", -3.4f },
    { "Wave Bell", -2.1f }, { "Italo Hook Bells", -5.6f }, { "Midnight Keys", -6.3f },
    { "Dreamy Bell", -9.7f }, { "DX E.Piano", -7.5f }, { "80's Bells", -5.9f },
    { "Tubular Bells", -6.6f }, { "Crystal Chimes", -7.3f }, { "Italo Poly Stab", 1.2f },
    { "Funky Clav", 6.0f }, { "Pluck Delay", -1.6f }, { "Euro Pluck", -9.2f },
    { "EDM Pluck", -1.7f }, { "Future Bass Pluck", -5.8f }, { "Trance Pluck", 3.0f },
    { "Tropical Pluck", -8.5f }, { "Club Stab Pluck", 0.3f }, { "Electro Zap Pluck", 6.0f },
    { "Bell Pluck", -3.0f }, { "Wide Saw Pluck", -0.2f }, { "Digital Harp", -5.6f },
    { "Bounce Pluck", 6.0f }, { "Digital Pluck", 6.0f }, { "Morse Code", 6.0f },
    { "Digi Blip", 6.0f }, { "Staccato 84", 6.0f }, { "Glass Tick", 3.0f },
    { "Pixel Pluck", 6.0f }, { "Hollow Morse", 6.0f }, { "Sync Blip", 6.0f },
    { "Chip Arp", 3.0f }, { "Juno Pluck", 3.0f }, { "Telegraph", 3.0f },
    { "Italo Marimba", -14.5f }, { "Sync Lead", -3.3f }, { "Unison Hyper Lead", -5.7f },
    { "Flute Vibrato", -5.5f }, { "Supersaw Lead", -5.5f }, { "EDM Screamer", -3.6f },
    { "Electro Square Lead", -9.4f }, { "Big Room Lead", -5.1f }, { "Dance Brass Lead", -0.3f },
    { "Hoover Lead", -11.2f }, { "Sync Lead EDM", -3.4f }, { "Chip Lead", -4.2f },
    { "Formant Lead", -0.1f }, { "Detuned Fifth Lead", -5.2f }, { "Euro Lead", -8.9f },
    { "Synthwave Lead", -8.9f }, { "Square Whistle", -0.6f }, { "Hollow Vex Lead", 2.7f },
    { "Juno Solo", -3.4f }, { "Octave Lead", -0.6f }, { "Pop Lead 84", 0.2f },
    { "Portamento Lead", -7.9f }, { "Space PWM Lead", -10.5f }, { "Hollow Digital Lead", 2.5f },
    { "Square Lead 80s", 3.7f }, { "Steps Arp", 6.0f }, { "Vex Robotic Arp", 6.0f },
    { "EDM Arp", 2.9f }, { "Trance Gate", -8.2f }, { "Pumping Chords", -8.2f },
    { "Stutter Arp", -3.3f }, { "Electro Arp", 6.0f }, { "Filter Sequence", -18.7f },
    { "Club Bleeps", 5.4f }, { "Arp Bells", -2.4f }, { "Bass Arp Groove", 6.0f },
    { "Rave Stab", 3.0f }, { "Riser", -7.8f }, { "Downlifter", -3.6f },
    { "Laser Shot", 5.1f }, { "Gunshot", 3.0f }, { "Space Zap", -13.2f },
    { "UFO Wobble", -4.0f }, { "Computer Bleeps", -14.4f }, { "Alien Radio", -3.1f },
    { "Impact Boom", -17.9f }, { "Noise Sweep Up", -0.9f }, { "Siren", -20.0f },
    { "Thunder Drop", -4.7f }, { "Pew Pew", 3.0f }, { "Starfield", -9.1f },
    { "Neon Arp", -1.9f }, { "Outrun Pulse", 6.0f }, { "Retro Seq", 3.0f },
    { "Berlin Pulse", 6.0f }, { "Wind Noise", 0.3f },
};

// The "T617 ROM" presets in program order, under the names the list builder gives them.
constexpr PresetLevel romPresetLevels[] = {
    { "T617 ROM 01 (wave 1)", -3.1f }, { "T617 ROM 02 (wave 1)", -3.3f }, { "T617 ROM 03 (wave 4)", -6.6f },
    { "T617 ROM 04 (wave 1)", -3.2f }, { "T617 ROM 05 (wave 2)", -3.0f }, { "T617 ROM 06 (wave 5)", 0.0f },
    { "T617 ROM 07 (wave 7)", -0.5f }, { "T617 ROM 08 (wave 8)", 6.0f }, { "T617 ROM 09 (wave 5)", 0.2f },
    { "T617 ROM 10 (wave 2)", -0.7f }, { "T617 ROM 11 (wave 8)", -1.0f }, { "T617 ROM 12 (wave 8)", -0.8f },
    { "T617 ROM 13 (wave 7)", -4.1f }, { "T617 ROM 14 (wave 3)", -2.4f }, { "T617 ROM 15 (wave 3)", 1.2f },
    { "T617 ROM 16 (wave 3)", 3.1f }, { "T617 ROM 17 (wave 3)", 1.3f }, { "T617 ROM 18 (wave 1)", 0.1f },
    { "T617 ROM 19 (wave 6)", 1.8f }, { "T617 ROM 20 (wave 2)", 0.8f }, { "T617 ROM 21 (wave 5)", -2.6f },
    { "T617 ROM 22 (wave 5)", 0.8f }, { "T617 ROM 23 (wave 2)", 1.3f }, { "T617 ROM 24 (wave 6)", -1.1f },
    { "T617 ROM 25 (wave 5)", -1.3f }, { "T617 ROM 26 (wave 4)", -2.6f }, { "T617 ROM 27 (wave 5)", 0.8f },
    { "T617 ROM 28 (wave 2)", 1.2f }, { "T617 ROM 29 (wave 3)", 1.3f }, { "T617 ROM 30 (wave 5)", 0.7f },
    { "T617 ROM 31 (wave 6)", -2.5f }, { "T617 ROM 32 (wave 4)", -3.4f },
};
} // namespace

// Merges both tables into one name-keyed map on the first call and hands back that same map on
// every later call. C++ makes the first initialisation of a function-local static thread-safe, so
// concurrent first callers still build it once. The returned reference stays valid for the rest of
// the program.
const std::map<juce::String, float>& getPresetMasterLevels()
{
    // The lambda is invoked right away, so the static can be const and is filled in one
    // expression. No later call can change it.
    static const std::map<juce::String, float> levels = [] {
        // std::map keeps the names sorted, so a lookup by name takes logarithmic time rather than
        // a scan of the few hundred rows.
        std::map<juce::String, float> map;
        // The hand-made and tabled rows go in first. emplace leaves an existing key untouched, so
        // if a name ever appeared twice, the first row seen would keep its level and the later one
        // would be dropped without notice.
        for (const auto& entry : presetLevels)
            map.emplace (entry.name, entry.decibels);
        // These names must match what makeRomPreset builds: "T617 ROM ", the program number padded
        // to two digits, then " (wave " and the record's wave index plus one. Program 3 with wave
        // index 3 gives "T617 ROM 03 (wave 4)". If a record's wave changed, its name would change
        // too and it would lose its level here.
        for (const auto& entry : romPresetLevels)
            map.emplace (entry.name, entry.decibels);
        // The local map is handed out by value to initialise the static. It is not reused after
        // that.
        return map;
    }();
    // Every caller shares this one map, and it is read-only.
    return levels;
}
} // namespace t617
