// The preset table against the rules it is written to: row list, row styles,
// pair counts, the engine and T617 choices, the user-table rows and the value
// ranges of the real parameter layout. One pass over the whole table, so a row
// edit that breaks a count shows up at once.
#include "tests/presets/ParameterLayoutProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace
{
using presettest::ParameterLayoutProbe;

// pairs is the exact number of (id, value) pairs the row must list. Counts of 85 or more mark a
// full row; counts of 11 to 34 mark a short row.
struct ExpectedRow
{
    const char* name;
    const char* category;
    int pairs;
};

// The order here is the table's order: index i must match table[i] by name, category and pair
// count. Only "Sin Pad II" has 103 pairs, because it alone carries bassBoost.
const ExpectedRow expectedRows[] = {
    { "Yet Another Pluck", "Pluck", 102 },
    { "Mystic Pad", "Pad", 102 },
    { "Sin Pad II", "Pad", 103 },
    { "Analog Brass", "Brass", 102 },
    { "Joy Key", "Keys & Bells", 102 },
    { "Laser Bass", "Bass", 102 },
    { "High Energy Bass", "Bass", 98 },
    { "Golden Era Lead", "Lead", 98 },
    { "Agressive DX", "Keys & Bells", 98 },
    { "Mini M Influences", "Keys & Bells", 98 },
    { "The Analog Robots", "Keys & Bells", 98 },
    { "Old Prophet", "Pad", 98 },
    { "Analog Planet Pluck", "Pluck", 98 },
    { "You Think You're A Bass", "Bass", 98 },
    { "Italo Bell Lead", "Lead", 98 },
    { "Wavetable Pad", "Pad", 98 },
    { "Classic 106 Strings", "Pad", 98 },
    { "Jupiter Four Bass", "Bass", 98 },
    { "Bright Bells", "Keys & Bells", 98 },
    { "80's Bells 2", "Keys & Bells", 102 },
    { "Lofi Warm Pad", "Pad", 98 },
    { "Clean Synth Brass", "Brass", 98 },
    { "Sunrise Keys", "Keys & Bells", 98 },
    { "Analog Lead", "Lead", 98 },
    { "Square Lead", "Lead", 98 },
    { "Brass Pluck", "Pluck", 98 },
    { "Shining Bell", "Keys & Bells", 98 },
    { "Crystal Chimes 2", "Keys & Bells", 98 },
    { "Iron Bass", "Bass", 22 },
    { "Sub Growl", "Bass", 21 },
    { "Pulse Bass", "Bass", 23 },
    { "Steel Brass", "Brass", 23 },
    { "Horn Section", "Brass", 18 },
    { "Brass Stab", "Brass", 102 },
    { "Glass Organ Pad", "Pad", 20 },
    { "Warm Strings", "Pad", 24 },
    { "Space Choir", "Pad", 25 },
    { "Tine Piano", "Keys & Bells", 21 },
    { "Iron Bells", "Keys & Bells", 98 },
    { "Mallets", "Keys & Bells", 15 },
    { "Iron Pluck", "Pluck", 17 },
    { "Morse", "Pluck", 15 },
    { "Koto Pluck", "Pluck", 18 },
    { "Iron Lead", "Lead", 25 },
    { "Whistle Lead", "Lead", 17 },
    { "Vowel Lead", "Lead", 19 },
    { "Computer", "Arps & FX", 17 },
    { "Seq Pulse", "Arps & FX", 22 },
    { "Air Raid Siren", "Arps & FX", 17 },
    { "Fat Triangle Bass", "Bass", 96 },
    { "Fat Vex Brass", "Brass", 96 },
    { "Analog Dream", "Pad", 102 },
    { "Vex Bell III", "Keys & Bells", 98 },
    { "Vex Clipper Metal", "Keys & Bells", 22 },
    { "Analog Stack", "Pad", 21 },
    { "Staccato Pluck", "Pluck", 94 },
    { "Sin Pad", "Pad", 94 },
    { "Koto Bass", "Bass", 94 },
    { "Short Synth Bass", "Bass", 94 },
    { "Vex Reso Sweep", "Pad", 14 },
    { "Vex Vocal Choir", "Pad", 15 },
    { "Vex Sync Strings", "Pad", 16 },
    { "Vex Wind Pad", "Pad", 14 },
    { "Vex Robotic Arp", "Arps & FX", 15 },
    { "Vex Clipper Keys", "Keys & Bells", 14 },
    { "Vex Mallet", "Keys & Bells", 14 },
    { "Vex Saw Bass", "Bass", 12 },
    { "Vex Formant Brass", "Brass", 14 },
    { "Vex Echo Organ", "Keys & Bells", 11 },
    { "Euro Pluck", "Pluck", 90 },
    { "Robot Bass", "Bass", 90 },
    { "Space Brass", "Brass", 90 },
    { "Space Synth Bass", "Bass", 98 },
    { "EDM Reese", "Bass", 17 },
    { "Electro Growl", "Bass", 17 },
    { "Club Sub Pulse", "Bass", 17 },
    { "Dance Octave Bass", "Bass", 19 },
    { "Big Room Bass", "Bass", 18 },
    { "Hoover Bass", "Bass", 20 },
    { "Wobble Dubstep", "Bass", 17 },
    { "Acid House", "Bass", 22 },
    { "Funky Electro Bass", "Bass", 17 },
    { "Deep House Bass", "Bass", 16 },
    { "EDM Brass Stab", "Brass", 21 },
    { "Supersaw Horns", "Brass", 20 },
    { "Festival Brass", "Brass", 23 },
    { "Electro Fanfare", "Brass", 16 },
    { "Trance Brass", "Brass", 22 },
    { "Club Horn Stab", "Brass", 20 },
    { "Big Swell Brass", "Brass", 22 },
    { "Dance Synth Brass", "Brass", 20 },
    { "Octave Power Brass", "Brass", 15 },
    { "Unison Brass", "Brass", 17 },
    { "Supersaw Pad", "Pad", 17 },
    { "Trance Pad", "Pad", 22 },
    { "EDM Atmosphere", "Pad", 20 },
    { "Club Chord Pad", "Pad", 20 },
    { "Wide Strings EDM", "Pad", 15 },
    { "Shimmer Pad", "Pad", 24 },
    { "Dark Club Pad", "Pad", 16 },
    { "Sidechain Pad", "Pad", 23 },
    { "Glass Choir Pad", "Pad", 19 },
    { "Euphoric Pad", "Pad", 25 },
    { "House Piano", "Keys & Bells", 20 },
    { "EDM Bell Lead", "Keys & Bells", 21 },
    { "Future Keys", "Keys & Bells", 20 },
    { "Club Organ", "Keys & Bells", 16 },
    { "Mallet Keys", "Keys & Bells", 20 },
    { "Digital Rhodes", "Keys & Bells", 25 },
    { "Celesta Dance", "Keys & Bells", 15 },
    { "Trance Bells", "Keys & Bells", 21 },
    { "Bright EP Stack", "Keys & Bells", 22 },
    { "Music Box", "Keys & Bells", 16 },
    { "EDM Pluck", "Pluck", 20 },
    { "Future Bass Pluck", "Pluck", 21 },
    { "Trance Pluck", "Pluck", 24 },
    { "Tropical Pluck", "Pluck", 20 },
    { "Club Stab Pluck", "Pluck", 16 },
    { "Electro Zap Pluck", "Pluck", 15 },
    { "Bell Pluck", "Pluck", 20 },
    { "Wide Saw Pluck", "Pluck", 18 },
    { "Digital Harp", "Pluck", 20 },
    { "Bounce Pluck", "Pluck", 19 },
    { "Supersaw Lead", "Lead", 18 },
    { "EDM Screamer", "Lead", 17 },
    { "Electro Square Lead", "Lead", 18 },
    { "Big Room Lead", "Lead", 14 },
    { "Dance Brass Lead", "Lead", 20 },
    { "Hoover Lead", "Lead", 18 },
    { "Sync Lead EDM", "Lead", 18 },
    { "Chip Lead", "Lead", 15 },
    { "Formant Lead", "Lead", 15 },
    { "Detuned Fifth Lead", "Lead", 14 },
    { "EDM Arp", "Arps & FX", 20 },
    { "Trance Gate", "Arps & FX", 21 },
    { "Pumping Chords", "Arps & FX", 23 },
    { "Stutter Arp", "Arps & FX", 18 },
    { "Electro Arp", "Arps & FX", 21 },
    { "Filter Sequence", "Arps & FX", 18 },
    { "Club Bleeps", "Arps & FX", 15 },
    { "Arp Bells", "Arps & FX", 22 },
    { "Bass Arp Groove", "Arps & FX", 22 },
    { "Rave Stab", "Arps & FX", 18 },
    { "Riser", "Arps & FX", 24 },
    { "Downlifter", "Arps & FX", 24 },
    { "Laser Shot", "Arps & FX", 18 },
    { "Gunshot", "Arps & FX", 18 },
    { "Space Zap", "Arps & FX", 22 },
    { "UFO Wobble", "Arps & FX", 18 },
    { "Computer Bleeps", "Arps & FX", 15 },
    { "Alien Radio", "Arps & FX", 15 },
    { "Impact Boom", "Arps & FX", 21 },
    { "Noise Sweep Up", "Arps & FX", 16 },
    { "Siren", "Arps & FX", 13 },
    { "Thunder Drop", "Arps & FX", 17 },
    { "Pew Pew", "Arps & FX", 16 },
    { "Starfield", "Arps & FX", 20 },
    { "Digital Pluck", "Pluck", 16 },
    { "DX Bass II", "Bass", 18 },
    { "FM Grand", "Keys & Bells", 27 },
    { "Poly Synth II", "Pad", 21 },
    { "Polysix Bass", "Bass", 98 },
    { "Vex Bass", "Bass", 98 },
    { "Vex Bass II", "Bass", 18 },
    { "Vex Bell I", "Keys & Bells", 23 },
    { "Vex Bell II", "Keys & Bells", 98 },
    { "Vex Brass", "Brass", 20 },
    { "Synth Brass", "Brass", 18 },
    { "Wave Bell", "Keys & Bells", 17 },
    { "Morse Code", "Pluck", 13 },
    { "Digi Blip", "Pluck", 14 },
    { "Staccato 84", "Pluck", 19 },
    { "Glass Tick", "Pluck", 14 },
    { "Pixel Pluck", "Pluck", 13 },
    { "Hollow Morse", "Pluck", 17 },
    { "Sync Blip", "Pluck", 14 },
    { "Chip Arp", "Pluck", 13 },
    { "Juno Pluck", "Pluck", 20 },
    { "Telegraph", "Pluck", 16 },
    { "Euro Lead", "Lead", 21 },
    { "Synthwave Lead", "Lead", 20 },
    { "Square Whistle", "Lead", 14 },
    { "Hollow Vex Lead", "Lead", 16 },
    { "Juno Solo", "Lead", 20 },
    { "Octave Lead", "Lead", 13 },
    { "Juno Strings", "Pad", 14 },
    { "Juno Warm Pad", "Pad", 19 },
    { "Crystal Pad", "Pad", 16 },
    { "Vex Motion Pad", "Pad", 20 },
    { "Dark Matter Pad", "Pad", 20 },
    { "Analog Choir", "Pad", 16 },
    { "Euro Disco Bass", "Bass", 98 },
    { "Night Drive Bass", "Bass", 19 },
    { "Synthwave Pad", "Pad", 24 },
    { "Neon Arp", "Arps & FX", 22 },
    { "Euro Stab", "Brass", 19 },
    { "Sunset Brass", "Brass", 21 },
    { "Retro Sweep", "Pad", 17 },
    { "Italo Hook Bells", "Keys & Bells", 24 },
    { "Midnight Keys", "Keys & Bells", 18 },
    { "Outrun Pulse", "Arps & FX", 24 },
    { "Dreamy Bell", "Keys & Bells", 85 },
    { "Juno Bass", "Bass", 21 },
    { "Taurus Pedal", "Bass", 25 },
    { "Acid Line", "Bass", 24 },
    { "Oberheim Bass", "Bass", 20 },
    { "DX Slap Bass", "Bass", 98 },
    { "Italo Octave Bass", "Bass", 21 },
    { "FM Bass", "Bass", 29 },
    { "DX Bass", "Bass", 98 },
    { "FM Growl Bass", "Bass", 26 },
    { "DX Solid Bass", "Bass", 23 },
    { "Sub Pulse Bass", "Bass", 18 },
    { "Reso Square Bass", "Bass", 15 },
    { "Big Poly Brass", "Brass", 24 },
    { "CS-80 Swell", "Brass", 29 },
    { "Brass Stab 80s", "Brass", 102 },
    { "Octave Brass", "Brass", 19 },
    { "Power Fifths", "Brass", 15 },
    { "Juno Pad", "Pad", 26 },
    { "OB Strings", "Pad", 22 },
    { "Solina Ensemble", "Pad", 18 },
    { "Noir City Pad", "Pad", 34 },
    { "Glass Hollow Pad", "Pad", 21 },
    { "Warm Analog Pad", "Pad", 23 },
    { "Reso Sweep Pad", "Pad", 18 },
    { "DX E.Piano", "Keys & Bells", 23 },
    { "80's Bells", "Keys & Bells", 33 },
    { "Italo Marimba", "Pluck", 21 },
    { "Tubular Bells", "Keys & Bells", 18 },
    { "Crystal Chimes", "Keys & Bells", 19 },
    { "Italo Poly Stab", "Keys & Bells", 22 },
    { "Funky Clav", "Keys & Bells", 17 },
    { "Pop Lead 84", "Lead", 20 },
    { "Portamento Lead", "Lead", 28 },
    { "Space PWM Lead", "Lead", 23 },
    { "Hollow Digital Lead", "Lead", 20 },
    { "Square Lead 80s", "Lead", 13 },
    { "Retro Seq", "Arps & FX", 23 },
    { "Berlin Pulse", "Arps & FX", 16 },
    { "Wind Noise", "Arps & FX", 14 },
};

// A full row of each size leaves out these IDs and everything the larger sizes
// leave out ("master" is left out of every row).
const std::vector<std::pair<int, std::vector<const char*>>> fullRowGroups = {
    { 103, {} },
    { 102, { "bassBoost" } },
    { 98, { "waFlip", "waInv", "wbFlip", "wbInv" } },
    { 96, { "waRev", "wbRev" } },
    { 94, { "hwProg", "hwTune" } },
    { 90, { "modPitch", "modWheel", "mwCut", "pitchWheel" } },
    { 85, { "anHpf", "anPwmSrc", "chMode", "engine", "fltAnalog" } },
};

// This walks the groups from 103 downwards and adds each group's ids to the left-out set until the
// group size matches. For 98, it leaves out master, bassBoost, waFlip, waInv, wbFlip and wbInv,
// six ids in all. 103 + 1, 102 + 2, 98 + 6, 96 + 8, 94 + 10, 90 + 14 and 85 + 19 each come to 104
// layout ids, so the checks only pass with that many.
std::vector<std::string> fullRowIds (ParameterLayoutProbe& layout, int size)
{
    std::set<std::string> left { "master" };
    for (const auto& [groupSize, ids] : fullRowGroups)
    {
        left.insert (ids.begin(), ids.end());
        if (groupSize == size)
        {
            std::vector<std::string> result;
            // Only the layout's own ids are kept. A full row therefore has to list each remaining
            // parameter exactly once.
            for (const auto& id : layout.ids())
                if (left.count (id.toStdString()) == 0)
                    result.push_back (id.toStdString());
            std::sort (result.begin(), result.end()); // code-unit order: "anPW" before "anPwm"
            return result;
        }
    }
    // A size that matches no group gives an empty list, so a full row of, say, 100 pairs fails its
    // comparison.
    return {};
}

// These are the rows that must have engine 2 and the rows that may have it: 12 names, 21 names and
// 8 names, 41 in all, which matches engineT617.
const char* const t617EngineRows[] = {
    "Sin Pad II", "Analog Brass", "Bright Bells", "80's Bells 2", "Lofi Warm Pad", "Clean Synth Brass",
    "Sunrise Keys", "Analog Lead", "Square Lead", "Brass Pluck", "Shining Bell", "Crystal Chimes 2",
    // rows 29 to 49
    "Iron Bass", "Sub Growl", "Pulse Bass", "Steel Brass", "Horn Section", "Brass Stab", "Glass Organ Pad",
    "Warm Strings", "Space Choir", "Tine Piano", "Iron Bells", "Mallets", "Iron Pluck", "Morse", "Koto Pluck",
    "Iron Lead", "Whistle Lead", "Vowel Lead", "Computer", "Seq Pulse", "Air Raid Siren",
    "Fat Triangle Bass", "Fat Vex Brass", "Analog Dream", "Vex Bell III", "Analog Stack", "Space Synth Bass",
    "Vex Bass", "Vex Bell II",
};

// This is the expected hwProg for each T617 row that uses a ROM program. Every other row must have
// hwProg 0 or leave it out, since the lookup below falls back to 0.
const std::map<juce::String, int> romProgramRows = {
    { "Analog Brass", 26 }, { "Bright Bells", 31 }, { "80's Bells 2", 26 }, { "Lofi Warm Pad", 20 },
    { "Clean Synth Brass", 26 }, { "Analog Lead", 5 }, { "Square Lead", 26 }, { "Brass Pluck", 31 },
    { "Shining Bell", 26 }, { "Crystal Chimes 2", 5 }, { "Fat Triangle Bass", 6 }, { "Fat Vex Brass", 5 },
    { "Analog Dream", 1 }, { "Vex Bell III", 9 }, { "Analog Stack", 22 }, { "Vex Bass", 5 }, { "Vex Bell II", 5 },
};

// Table index 48 is the user table: Wave A only, or both oscillators.
const std::map<juce::String, std::pair<bool, bool>> userTableRows = {
    { "Mini M Influences", { true, false } },       { "You Think You're A Bass", { true, false } },
    { "Old Prophet", { true, true } },              { "Classic 106 Strings", { true, true } },
    { "Jupiter Four Bass", { true, true } },
};

// This compares a juce::String to each C string in [first, last). Each call is a linear scan of
// the array.
bool contains (const char* const* first, const char* const* last, const juce::String& name)
{
    return std::any_of (first, last, [&name] (const char* n) { return name == n; });
}

TEST (PresetTable, ObeysEveryRuleOfTheTable)
{
    ParameterLayoutProbe layout;
    const auto table = t617::makeFactoryPresetTable();

    // ASSERT stops the test here on a size mismatch, because expectedRows[row] below would
    // otherwise read past the array.
    ASSERT_EQ (table.size(), std::size (expectedRows));

    // shortPairs and shortDefaults cover only the short rows; shortDefaults counts the pairs that
    // restate a parameter's default.
    int totalPairs = 0, shortPairs = 0, shortDefaults = 0;
    int engineT617 = 0, engineClean = 0, engineHybrid = 0, engineAbsent = 0, tune187 = 0;
    // This collects every (id, value) pair seen in any row, so the range ends can be looked up
    // after the loop.
    std::set<std::pair<std::string, float>> seenValues;

    for (size_t row = 0; row < table.size(); ++row)
    {
        const auto& preset = table[row];
        const auto& expected = expectedRows[row];
        // The trace uses the 1-based row number, so "row 29" is table[28], Iron Bass.
        SCOPED_TRACE ("row " + std::to_string (row + 1) + " " + preset.name.toStdString());

        EXPECT_EQ (preset.name, juce::String (expected.name));
        EXPECT_EQ (preset.category, juce::String (expected.category));
        EXPECT_EQ ((int) preset.values.size(), expected.pairs);
        totalPairs += (int) preset.values.size();

        std::map<juce::String, float> values;
        for (const auto& [id, value] : preset.values)
        {
            // emplace returns false for an id already in the map, which flags a pair listed twice;
            // the first value is kept.
            EXPECT_TRUE (values.emplace (id, value).second) << "listed twice: " << id;
            EXPECT_NE (id, "master");

            auto* parameter = layout.find (id);
            // An unknown id is reported once. Only that pair's range checks are skipped, and the
            // rest of the row is still checked.
            if (parameter == nullptr)
            {
                ADD_FAILURE() << "no parameter " << id;
                continue;
            }
            EXPECT_TRUE (ParameterLayoutProbe::inRange (*parameter, value)) << id << " " << value;
            // Choice, int and bool parameters require whole plain values, so dlDiv 9.0 passes and
            // 9.5 would fail.
            if (! ParameterLayoutProbe::isFloat (*parameter))
            {
                EXPECT_TRUE (ParameterLayoutProbe::isWhole (value)) << id << " " << value;
            }
            seenValues.emplace (id.toStdString(), value);
        }

        // 85 is the smallest full size and 34 is the largest short one, from Noir City Pad.
        // Because of this gap, the pair count alone decides which rules apply.
        const bool full = expected.pairs >= 85;
        if (full)
        {
            std::vector<std::string> listed;
            for (const auto& pair : preset.values)
                listed.push_back (pair.first.toStdString());
            // A full row must list exactly the layout ids minus its left-out set, in sorted
            // code-unit order. A reordered pair fails even if the set of ids is right.
            EXPECT_EQ (listed, fullRowIds (layout, expected.pairs));
        }
        else
        {
            // Short rows must stay within 11 to 34 pairs. A count that falls in the gap from 35 to
            // 84 fails here.
            EXPECT_GE (expected.pairs, 11);
            EXPECT_LE (expected.pairs, 34);
            shortPairs += (int) preset.values.size();
            for (const auto& [id, value] : preset.values)
                if (auto* parameter = layout.find (id); parameter != nullptr && ParameterLayoutProbe::isDefault (*parameter, value))
                    ++shortDefaults;
        }

        const auto has = [&values] (const char* id) { return values.count (id) > 0; };
        // The fallback stands for the value an absent id is treated as; for example, a missing
        // engine reads as 0, not 2.
        const auto valueOf = [&values] (const char* id, float fallback) {
            const auto found = values.find (id);
            return found != values.end() ? found->second : fallback;
        };

        const bool t617Row = contains (std::begin (t617EngineRows), std::end (t617EngineRows), preset.name);
        // Each row falls into exactly one bucket, as long as its engine is absent or 0, 1 or 2.
        // Any other engine value lands in no bucket, so the four totals would fall short of the
        // row count.
        if (! has ("engine"))
            ++engineAbsent;
        else if (values.at ("engine") == 2.0f)
            ++engineT617;
        else if (values.at ("engine") == 1.0f)
            ++engineClean;
        else if (values.at ("engine") == 0.0f)
            ++engineHybrid;
        // This checks both directions: every row with engine 2 must be in t617EngineRows, and
        // every row in it must have engine 2.
        EXPECT_EQ (valueOf ("engine", 0.0f) == 2.0f, t617Row);

        if (t617Row)
        {
            EXPECT_TRUE (has ("hwProg"));
            EXPECT_TRUE (has ("fltAnalog"));
            // "Analog Stack" is the one T617 row without hwTune. Its tune falls back to -5 below,
            // which fits because it is neither "Bright Bells" nor in rows 29 to 49.
            EXPECT_EQ (has ("hwTune"), preset.name != "Analog Stack");
        }

        const auto program = romProgramRows.find (preset.name);
        // For example, "Analog Lead" must have hwProg 5. "Iron Bass" is not in the map, so it must
        // list 0 or nothing.
        EXPECT_EQ (valueOf ("hwProg", 0.0f), program != romProgramRows.end() ? (float) program->second : 0.0f);

        // row is 0-based, so 28..48 is "Iron Bass" through "Air Raid Siren". Those 21 rows plus
        // "Bright Bells" give the 22 counted in tune187.
        const bool concertPitch = preset.name == "Bright Bells" || (row >= 28 && row <= 48);
        const float tune = valueOf ("hwTune", -5.0f);
        // An absent hwTune counts as -5, so each row ends up at one of exactly two tunings.
        EXPECT_TRUE (tune == -5.0f || tune == 187.0f) << tune;
        EXPECT_EQ (tune == 187.0f, concertPitch);
        if (tune == 187.0f)
            ++tune187;

        const auto user = userTableRows.find (preset.name);
        const auto expectedUser = user != userTableRows.end() ? user->second : std::make_pair (false, false);
        // Both conditions are checked in both directions: only the rows in userTableRows may use
        // table 48, and each of them must.
        EXPECT_EQ (valueOf ("waTable", 0.0f) == 48.0f, expectedUser.first);
        EXPECT_EQ (valueOf ("wbTable", 0.0f) == 48.0f, expectedUser.second);

        // bassBoost is listed only by "Sin Pad II", the single 103-pair row.
        EXPECT_EQ (has ("bassBoost"), preset.name == "Sin Pad II");
    }

    // These are pair and engine totals over the whole table. A row edit that leaves every per-row
    // check passing can still change one of them here.
    EXPECT_EQ (totalPairs, 8542);
    EXPECT_EQ (shortPairs, 3658);
    EXPECT_EQ (shortDefaults, 428);
    EXPECT_EQ (engineT617, 41);
    EXPECT_EQ (engineClean, 80);
    EXPECT_EQ (engineHybrid, 46);
    EXPECT_EQ (engineAbsent, 74);
    EXPECT_EQ (tune187, 22);

    // The ends of the ranges are reachable from the factory data.
    EXPECT_EQ (seenValues.count ({ "ampA", 0.0005f }), 1u);
    EXPECT_EQ (seenValues.count ({ "ampR", 15.0f }), 1u);
    EXPECT_EQ (seenValues.count ({ "fltCutoff", 20000.0f }), 1u);

    // Names: unique also without regard to case, hand-made names included, and
    // every one of them has a master level.
    std::set<juce::String> lowerNames;
    const auto handMade = t617::makeHandMadePresets();
    const auto& levels = t617::getPresetMasterLevels();
    // Factory and hand-made presets share one set of lower-cased names. "Brass Stab" and "brass
    // stab" would collide, while "Brass Stab" and "Brass Stab 80s" do not.
    for (const auto* list : { &table, &handMade })
        for (const auto& preset : *list)
        {
            EXPECT_TRUE (lowerNames.insert (preset.name.toLowerCase()).second) << preset.name;
            // Each name needs exactly one entry in the master-level map, which is keyed by the
            // name with case kept.
            EXPECT_EQ (levels.count (preset.name), 1u) << preset.name;
        }
}

// Two separate calls must give equal tables, element by element, with names, categories and pairs
// in the same order.
TEST (PresetTable, EveryCallReturnsAnEqualTable)
{
    const auto first = t617::makeFactoryPresetTable();
    const auto second = t617::makeFactoryPresetTable();
    ASSERT_EQ (first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_EQ (first[i].name, second[i].name);
        EXPECT_EQ (first[i].category, second[i].category);
        EXPECT_EQ (first[i].values, second[i].values);
    }
}
} // namespace
