// Preset table, rows 181 to 241: the eighties block of leads, Juno and string
// pads, Italo and FM basses, brass, bells and sequences.
//
// A full row lists its parameters in ascending ID order; a short row lists only
// what it changes, in a musical order, and everything else stays at its default.
#include "presets/PresetRows.h"

namespace t617
{
// Runs sixty-one addPresetRow calls from top to bottom, one per row, and 241 − 181 + 1 = 61, so
// adding or dropping a call breaks the match with the range in the function name. Each call gives
// a display name, a category string and a list of ID/value pairs. Every row here gives integer
// literals to waTable, wbTable, voiceMode, dlDiv and every Oct and Semi ID, and float literals to
// the continuous IDs such as levels, positions, times and cutoffs.
void appendPresetTableRows181To241 (std::vector<FactoryPreset>& rows)
{
    // Puts waTable and wbTable both on 1, so the two sides differ only in position (0.55 against
    // 0.5), wbLevel 0.5 and wbFine 10. voiceMode 1 comes with glide 0.06, and dlDiv 9 is the same
    // integer that the full rows carry.
    addPresetRow (rows, "Synthwave Lead", "Lead", {
        { "waTable", 1 }, { "waPos", 0.55f }, { "wbTable", 1 }, { "wbPos", 0.5f }, { "wbLevel", 0.5f },
        { "wbOct", 0 }, { "wbFine", 10.0f }, { "voiceMode", 1 }, { "glide", 0.06f }, { "fltType", 0 },
        { "fltCutoff", 2500.0f }, { "fltReso", 0.25f }, { "fltEnv", 0.3f }, { "ampA", 0.004f }, { "ampS", 0.9f },
        { "ampR", 0.35f }, { "l1Pitch", 0.3f }, { "dlMix", 0.35f }, { "dlDiv", 9 }, { "rvMix", 0.35f }
    });

    // Uses waTable 1 at waPos 0.75 and sets no wb ID at all. l1Pitch 0.35 is paired with l1Delay
    // 0.25, and wtMode 0 is written explicitly at the very end, after the effect IDs.
    addPresetRow (rows, "Square Whistle", "Lead", {
        { "waTable", 1 }, { "waPos", 0.75f }, { "voiceMode", 1 }, { "glide", 0.05f }, { "fltType", 1 },
        { "fltCutoff", 2200.0f }, { "ampA", 0.03f }, { "ampS", 1.0f }, { "ampR", 0.2f }, { "l1Pitch", 0.35f },
        { "l1Delay", 0.25f }, { "noiseLevel", 0.03f }, { "rvMix", 0.25f }, { "wtMode", 0 }
    });

    // One of four rows that pair wtMode 3 with a high waTable index (28 here); the others are Vex
    // Motion Pad, Dark Matter Pad and Italo Marimba. waEnvPos 0.3 comes with modD 0.8 as the only
    // mod ID.
    addPresetRow (rows, "Hollow Vex Lead", "Lead", {
        { "waTable", 28 }, { "waPos", 0.4f }, { "wtMode", 3 }, { "waEnvPos", 0.3f }, { "modD", 0.8f },
        { "voiceMode", 1 }, { "glide", 0.05f }, { "fltType", 0 }, { "fltCutoff", 3000.0f }, { "fltReso", 0.3f },
        { "ampA", 0.005f }, { "ampS", 0.9f }, { "ampR", 0.3f }, { "l1Pitch", 0.25f }, { "dlMix", 0.25f },
        { "rvMix", 0.2f }
    });

    // Sets waLevel to 0.0 and anLevel to 0.8, a pattern that every Juno-named row in this block
    // shares. anPW 0.35 and anPwm 0.25 sit beside l2Rate 0.8, and chMode 0 is written out next to
    // chMix 0.4.
    addPresetRow (rows, "Juno Solo", "Lead", {
        { "waLevel", 0.0f }, { "anLevel", 0.8f }, { "anWave", 4 }, { "anPW", 0.35f }, { "anPwm", 0.25f },
        { "l2Rate", 0.8f }, { "subLevel", 0.4f }, { "voiceMode", 1 }, { "glide", 0.05f }, { "fltType", 0 },
        { "fltCutoff", 1800.0f }, { "fltReso", 0.35f }, { "fltEnv", 0.35f }, { "fltD", 0.5f }, { "fltS", 0.4f },
        { "ampS", 0.9f }, { "ampR", 0.3f }, { "chMix", 0.4f }, { "chMode", 0 }, { "wtMode", 0 }
    });

    // Sets voiceMode 2 with stackInterval 12 and stackDetune 6. Octave Brass (also 12) and Power
    // Fifths (7) are the only other rows in this block that move stackInterval away from 0.
    addPresetRow (rows, "Octave Lead", "Lead", {
        { "voiceMode", 2 }, { "stackInterval", 12 }, { "stackDetune", 6.0f }, { "waTable", 1 }, { "waPos", 0.6f },
        { "glide", 0.04f }, { "fltType", 0 }, { "fltCutoff", 3500.0f }, { "ampS", 0.9f }, { "ampR", 0.3f },
        { "l1Pitch", 0.25f }, { "dlMix", 0.25f }, { "wtMode", 0 }
    });

    // Uses the same waLevel/anLevel pair as Juno Solo, but with anWave 0 and chMode 1. chMix 0.9
    // and chDepth 0.7 are set high, and ampR 1.2 is three times ampA 0.4.
    addPresetRow (rows, "Juno Strings", "Pad", {
        { "waLevel", 0.0f }, { "anLevel", 0.8f }, { "anWave", 0 }, { "subLevel", 0.2f }, { "ampA", 0.4f },
        { "ampS", 0.9f }, { "ampR", 1.2f }, { "fltType", 1 }, { "fltCutoff", 3000.0f }, { "fltReso", 0.15f },
        { "chMix", 0.9f }, { "chMode", 1 }, { "chDepth", 0.7f }, { "rvMix", 0.3f }
    });

    // Adds fltA 0.8 and fltS 0.6 to the Juno pattern, with ampA 0.6 and ampR 1.8. Juno Pad is the
    // nearest row, but it uses anPwm 0.5, l2Rate 0.25 and chMode 1 where this row has 0.6, 0.3 and
    // 0.
    addPresetRow (rows, "Juno Warm Pad", "Pad", {
        { "waLevel", 0.0f }, { "anLevel", 0.8f }, { "anWave", 1 }, { "anPW", 0.5f }, { "anPwm", 0.6f },
        { "l2Rate", 0.3f }, { "subLevel", 0.3f }, { "fltType", 0 }, { "fltCutoff", 1400.0f }, { "fltReso", 0.15f },
        { "fltEnv", 0.2f }, { "fltA", 0.8f }, { "fltS", 0.6f }, { "ampA", 0.6f }, { "ampS", 0.9f },
        { "ampR", 1.8f }, { "chMix", 0.8f }, { "chMode", 0 }, { "rvMix", 0.35f }
    });

    // waLfoPos is negative (-0.3) against l2Rate 0.15. fltType 3 appears here with fltCutoff 400,
    // and Crystal Chimes is the only other row using fltType 3, again with a low cutoff of 600.
    // engine 1 closes the list.
    addPresetRow (rows, "Crystal Pad", "Pad", {
        { "waTable", 3 }, { "waPos", 0.85f }, { "waLfoPos", -0.3f }, { "l2Rate", 0.15f }, { "wbTable", 7 },
        { "wbPos", 0.3f }, { "wbOct", 1 }, { "wbLevel", 0.35f }, { "ampA", 1.0f }, { "ampS", 0.85f },
        { "ampR", 3.0f }, { "fltType", 3 }, { "fltCutoff", 400.0f }, { "chMix", 0.5f }, { "rvMix", 0.6f },
        { "engine", 1 }
    });

    // waLfoPos 0.6 and wbLfoPos -0.5 carry opposite signs under the one l2Rate of 0.1. waEnvPos
    // 0.3 goes with modA 2.0, modD 4.0 and modS 0.5, and wbOct 0 and engine 0 are written
    // explicitly.
    addPresetRow (rows, "Vex Motion Pad", "Pad", {
        { "waTable", 21 }, { "waPos", 0.2f }, { "wtMode", 3 }, { "waLfoPos", 0.6f }, { "l2Rate", 0.1f },
        { "waEnvPos", 0.3f }, { "modA", 2.0f }, { "modD", 4.0f }, { "modS", 0.5f }, { "wbTable", 23 },
        { "wbPos", 0.6f }, { "wbLfoPos", -0.5f }, { "wbLevel", 0.45f }, { "wbOct", 0 }, { "ampA", 1.0f },
        { "ampS", 0.9f }, { "ampR", 2.5f }, { "chMix", 0.5f }, { "rvMix", 0.5f }, { "engine", 0 }
    });

    // wbTable 39 is the highest table index in this block, and ampR 4.0 is the longest ampR. The
    // row also drops waOct to -1 under wtMode 3 and sets rvSize 0.95 with rvDamp 0.7.
    addPresetRow (rows, "Dark Matter Pad", "Pad", {
        { "waTable", 26 }, { "waPos", 0.6f }, { "wtMode", 3 }, { "waLfoPos", 0.4f }, { "l2Rate", 0.07f },
        { "waOct", -1 }, { "noiseLevel", 0.05f }, { "wbTable", 39 }, { "wbPos", 0.3f }, { "wbLevel", 0.4f },
        { "wbFine", 12.0f }, { "fltType", 0 }, { "fltCutoff", 600.0f }, { "fltReso", 0.4f }, { "ampA", 1.5f },
        { "ampS", 0.9f }, { "ampR", 4.0f }, { "rvMix", 0.6f }, { "rvSize", 0.95f }, { "rvDamp", 0.7f }
    });

    // Mixes waTable 4 with anLevel 0.35 instead of zeroing waLevel. voiceMode 2 gets stackDetune
    // 14, but stackInterval is left out, and wtMode 0 is written last.
    addPresetRow (rows, "Analog Choir", "Pad", {
        { "waTable", 4 }, { "waPos", 0.5f }, { "waLfoPos", 0.25f }, { "l2Rate", 0.2f }, { "anLevel", 0.35f },
        { "anWave", 1 }, { "voiceMode", 2 }, { "stackDetune", 14.0f }, { "ampA", 0.7f }, { "ampS", 0.9f },
        { "ampR", 2.0f }, { "fltType", 1 }, { "fltCutoff", 3500.0f }, { "chMix", 0.6f }, { "rvMix", 0.45f },
        { "wtMode", 0 }
    });

    // The first full row. Ascending order here is case-sensitive byte order, so anPW sorts before
    // anPwm, ampS before ampVel, l2Wave before legato and waLevel before waLfoPos. The full rows
    // set IDs that no short row here touches, such as anHpf, hwProg, hwTune -5 and mwCut. This
    // row's own values include fltCutoff 800, fltEnv 0.45, fltReso 0.3, waOct and wbOct -1, wbFine
    // 6, and both tables on 1.
    addPresetRow (rows, "Euro Disco Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.3f }, { "ampR", 0.1f }, { "ampS", 0.5f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 800.0f }, { "fltD", 0.2f }, { "fltDrive", 0.1f }, { "fltEnv", 0.45f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.3f }, { "fltS", 0.1f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", -1 }, { "waPos", 0.6f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 1 }, { "wbEnvPos", 0.0f }, { "wbFine", 6.0f }, { "wbLevel", 0.5f },
        { "wbLfoPos", 0.0f }, { "wbOct", -1 }, { "wbPos", 0.5f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 1 }, { "wtMode", 0 }
    });

    // Echoes Euro Disco Bass in short form: the same tables on 1, waOct -1, fltReso 0.3, fltEnv
    // 0.45, ampA 0.001, ampD 0.3, ampS 0.5 and ampR 0.1. It differs with wbPos 0.75, wbLevel 0.4,
    // fltCutoff 600, fltD 0.25, fltS 0.15, and dlMix 0.1 at dlDiv 10, and it does not list wbOct.
    addPresetRow (rows, "Night Drive Bass", "Bass", {
        { "waTable", 1 }, { "waPos", 0.5f }, { "waOct", -1 }, { "wbTable", 1 }, { "wbPos", 0.75f },
        { "wbLevel", 0.4f }, { "wbFine", 6.0f }, { "fltType", 0 }, { "fltCutoff", 600.0f }, { "fltReso", 0.3f },
        { "fltEnv", 0.45f }, { "fltD", 0.25f }, { "fltS", 0.15f }, { "ampA", 0.001f }, { "ampD", 0.3f },
        { "ampS", 0.5f }, { "ampR", 0.1f }, { "dlMix", 0.1f }, { "dlDiv", 10 }
    });

    // Pairs waTable 1 with wbTable 2 and wbFine 9. stackDetune 16 is the largest stackDetune in
    // the block, set with stackSpread 0.9 under voiceMode 2. fltA 1.0 and fltD 2.0 run alongside
    // ampA 0.8 and ampR 2.2.
    addPresetRow (rows, "Synthwave Pad", "Pad", {
        { "waTable", 1 }, { "waPos", 0.5f }, { "wbTable", 2 }, { "wbPos", 0.3f }, { "wbLevel", 0.45f },
        { "wbOct", 0 }, { "wbFine", 9.0f }, { "voiceMode", 2 }, { "stackDetune", 16.0f }, { "stackSpread", 0.9f },
        { "fltType", 0 }, { "fltCutoff", 1500.0f }, { "fltReso", 0.15f }, { "fltEnv", 0.3f }, { "fltA", 1.0f },
        { "fltD", 2.0f }, { "fltS", 0.6f }, { "ampA", 0.8f }, { "ampS", 0.9f }, { "ampR", 2.2f },
        { "chMix", 0.6f }, { "rvMix", 0.5f }, { "rvSize", 0.85f }, { "dlMix", 0.2f }
    });

    // ampS and fltS are both 0.0, behind the short ampD 0.25 and fltD 0.2. dlDiv 11 with dlFb 0.45
    // matches Crystal Chimes exactly, and Retro Seq also uses dlDiv 11.
    addPresetRow (rows, "Neon Arp", "Arps & FX", {
        { "waTable", 2 }, { "waPos", 0.4f }, { "wbTable", 1 }, { "wbPos", 0.5f }, { "wbLevel", 0.4f },
        { "wbOct", 0 }, { "ampA", 0.001f }, { "ampD", 0.25f }, { "ampS", 0.0f }, { "ampR", 0.2f },
        { "fltType", 0 }, { "fltCutoff", 1200.0f }, { "fltReso", 0.35f }, { "fltEnv", 0.5f }, { "fltD", 0.2f },
        { "fltS", 0.0f }, { "dlMix", 0.35f }, { "dlDiv", 11 }, { "dlFb", 0.45f }, { "chMix", 0.3f },
        { "rvMix", 0.25f }, { "engine", 0 }
    });

    // Stacks waTable 1 under voiceMode 2 with stackDetune 14, and puts 12 in wbTable. Every other
    // Brass row in this block uses 12 as its waTable instead.
    addPresetRow (rows, "Euro Stab", "Brass", {
        { "waTable", 1 }, { "waPos", 0.55f }, { "voiceMode", 2 }, { "stackDetune", 14.0f }, { "wbTable", 12 },
        { "wbPos", 0.6f }, { "wbLevel", 0.45f }, { "wbOct", 0 }, { "fltType", 0 }, { "fltCutoff", 1200.0f },
        { "fltEnv", 0.5f }, { "fltD", 0.25f }, { "fltS", 0.2f }, { "ampA", 0.002f }, { "ampD", 0.3f },
        { "ampS", 0.2f }, { "ampR", 0.15f }, { "rvMix", 0.25f }, { "engine", 0 }
    });

    // Reverses Euro Stab's table pair, with waTable 12 and wbTable 1, and adds wbFine 7. fltA 0.15
    // and fltD 0.8 frame fltEnv 0.55 on a fltCutoff of 800, and wtMode 0 is written last.
    addPresetRow (rows, "Sunset Brass", "Brass", {
        { "waTable", 12 }, { "waPos", 0.5f }, { "wbTable", 1 }, { "wbPos", 0.5f }, { "wbLevel", 0.45f },
        { "wbOct", 0 }, { "wbFine", 7.0f }, { "voiceMode", 2 }, { "stackDetune", 12.0f }, { "fltType", 0 },
        { "fltCutoff", 800.0f }, { "fltEnv", 0.55f }, { "fltA", 0.15f }, { "fltD", 0.8f }, { "fltS", 0.55f },
        { "ampA", 0.06f }, { "ampS", 0.8f }, { "ampR", 0.45f }, { "chMix", 0.35f }, { "rvMix", 0.35f },
        { "wtMode", 0 }
    });

    // Sets both waLfoPos 0.6 and fltLfo 0.4 against l2Rate 0.08 with l2Wave 1, over fltReso 0.45
    // and stackDetune 14.
    addPresetRow (rows, "Retro Sweep", "Pad", {
        { "waTable", 10 }, { "waPos", 0.2f }, { "waLfoPos", 0.6f }, { "l2Rate", 0.08f }, { "l2Wave", 1 },
        { "voiceMode", 2 }, { "stackDetune", 14.0f }, { "fltType", 0 }, { "fltCutoff", 900.0f },
        { "fltReso", 0.45f }, { "fltLfo", 0.4f }, { "ampA", 0.7f }, { "ampS", 0.9f }, { "ampR", 2.0f },
        { "chMix", 0.4f }, { "rvMix", 0.4f }, { "wtMode", 0 }
    });

    // Lifts wbOct to 1 under waTable 7. waEnvPos 0.3 goes with modA 0.001, modD 0.5 and modS 0.0,
    // and fltVel 0.4 goes with fltType 1 at 7000. dlDiv 9 and dlFb 0.35 equal the values in the
    // full rows.
    addPresetRow (rows, "Italo Hook Bells", "Keys & Bells", {
        { "waTable", 7 }, { "waPos", 0.35f }, { "waEnvPos", 0.3f }, { "modA", 0.001f }, { "modD", 0.5f },
        { "modS", 0.0f }, { "wbTable", 1 }, { "wbPos", 0.75f }, { "wbLevel", 0.4f }, { "wbOct", 1 },
        { "ampA", 0.001f }, { "ampD", 1.2f }, { "ampS", 0.2f }, { "ampR", 0.8f }, { "fltType", 1 },
        { "fltCutoff", 7000.0f }, { "fltVel", 0.4f }, { "chMix", 0.35f }, { "chMode", 1 }, { "dlMix", 0.3f },
        { "dlDiv", 9 }, { "dlFb", 0.35f }, { "rvMix", 0.3f }, { "engine", 0 }
    });

    // waEnvPos is negative (-0.3) with only modD 0.8 beside it. dlDiv 7 appears here and in Noir
    // City Pad, and ampVel 0.6 and engine 1 are set.
    addPresetRow (rows, "Midnight Keys", "Keys & Bells", {
        { "waTable", 13 }, { "waPos", 0.35f }, { "waEnvPos", -0.3f }, { "modD", 0.8f }, { "ampA", 0.002f },
        { "ampD", 2.0f }, { "ampS", 0.3f }, { "ampR", 0.8f }, { "ampVel", 0.6f }, { "fltType", 1 },
        { "fltCutoff", 3500.0f }, { "fltVel", 0.4f }, { "chMix", 0.5f }, { "rvMix", 0.4f }, { "rvSize", 0.8f },
        { "dlMix", 0.2f }, { "dlDiv", 7 }, { "engine", 1 }
    });

    // Writes legato 0 under voiceMode 1, as Italo Octave Bass, Portamento Lead and Berlin Pulse
    // also do. The short rows that set legato otherwise use 1. fltDrive 0.3 and dlDiv 10 round it
    // out.
    addPresetRow (rows, "Outrun Pulse", "Arps & FX", {
        { "waTable", 2 }, { "waPos", 0.3f }, { "waOct", -1 }, { "wbTable", 1 }, { "wbPos", 0.5f },
        { "wbLevel", 0.4f }, { "voiceMode", 1 }, { "legato", 0 }, { "ampA", 0.001f }, { "ampD", 0.18f },
        { "ampS", 0.2f }, { "ampR", 0.08f }, { "fltType", 0 }, { "fltCutoff", 700.0f }, { "fltReso", 0.4f },
        { "fltEnv", 0.5f }, { "fltD", 0.15f }, { "fltS", 0.1f }, { "fltDrive", 0.3f }, { "dlMix", 0.25f },
        { "dlDiv", 10 }, { "dlFb", 0.35f }, { "rvMix", 0.15f }, { "engine", 0 }
    });

    // A full row in byte order, but it leaves out anHpf, anPwmSrc, chMode, engine, fltAnalog,
    // hwProg, hwTune, modPitch, modWheel, mwCut, pitchWheel, waRev and wbRev, all of which the
    // other full rows list. Its own choices include waTable 7, wbTable 3, wbOct 1, ampS 0.0 after
    // ampD 3.0, and rvMix 0.55 at rvSize 0.9.
    addPresetRow (rows, "Dreamy Bell", "Keys & Bells", {
        { "ampA", 0.002f }, { "ampD", 3.0f }, { "ampR", 3.5f }, { "ampS", 0.0f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f }, { "anPwm", 0.0f },
        { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 }, { "bendRange", 2 }, { "chDepth", 0.5f },
        { "chMix", 0.5f }, { "chRate", 0.5f }, { "dlDamp", 0.3f }, { "dlDiv", 6 }, { "dlFb", 0.4f },
        { "dlMix", 0.25f }, { "dlPing", 1 }, { "dlSync", 1 }, { "dlTime", 0.35f }, { "drift", 0.2f },
        { "fltA", 0.004f }, { "fltCutoff", 7000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f },
        { "fltKey", 0.5f }, { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f },
        { "fltType", 1 }, { "fltVel", 0.2f }, { "glide", 0.0f }, { "keySync", 1 }, { "l1Amp", 0.0f },
        { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f }, { "l1Pitch", 0.0f },
        { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f }, { "l2Div", 2 },
        { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 1.5f }, { "modR", 1.0f }, { "modS", 0.0f }, { "noiseLevel", 0.0f }, { "rvDamp", 0.4f },
        { "rvMix", 0.55f }, { "rvSize", 0.9f }, { "stackDetune", 12.0f }, { "stackInterval", 0 },
        { "stackSpread", 0.6f }, { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.4f },
        { "waFine", 0.0f }, { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.4f },
        { "waSemi", 0 }, { "waTable", 7 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.4f },
        { "wbLfoPos", 0.0f }, { "wbOct", 1 }, { "wbPos", 0.2f }, { "wbSemi", 0 }, { "wbTable", 3 }, { "wtMode", 0 }
    });

    // Applies the Juno pattern with anOct -1, anPW 0.4 and subLevel 0.5 on subWave 1. ampS 0.8
    // with ampR 0.1 and fltCutoff 450 set the bass shape, and chMode 0 and wtMode 0 are written
    // explicitly.
    addPresetRow (rows, "Juno Bass", "Bass", {
        { "waLevel", 0.0f }, { "anLevel", 0.8f }, { "anWave", 1 }, { "anPW", 0.4f }, { "anOct", -1 },
        { "subLevel", 0.5f }, { "subWave", 1 }, { "voiceMode", 1 }, { "fltType", 0 }, { "fltCutoff", 450.0f },
        { "fltReso", 0.3f }, { "fltEnv", 0.45f }, { "fltD", 0.25f }, { "fltS", 0.2f }, { "ampA", 0.001f },
        { "ampD", 0.4f }, { "ampS", 0.8f }, { "ampR", 0.1f }, { "chMix", 0.3f }, { "chMode", 0 }, { "wtMode", 0 }
    });

    // anFine -6 is the only negative fine value in the block. drift 0.35, fltDrive 0.5 and legato
    // 1 with glide 0.04 go with fltCutoff 300, the same cutoff as Acid Line. bendRange 2 is
    // written out even though it equals the full-row value.
    addPresetRow (rows, "Taurus Pedal", "Bass", {
        { "waLevel", 0.0f }, { "anLevel", 0.8f }, { "anWave", 0 }, { "anOct", -1 }, { "anFine", -6.0f },
        { "subLevel", 0.6f }, { "subWave", 1 }, { "voiceMode", 1 }, { "legato", 1 }, { "glide", 0.04f },
        { "drift", 0.35f }, { "fltType", 0 }, { "fltCutoff", 300.0f }, { "fltReso", 0.3f }, { "fltEnv", 0.4f },
        { "fltA", 0.005f }, { "fltD", 0.6f }, { "fltS", 0.3f }, { "fltDrive", 0.5f }, { "ampA", 0.002f },
        { "ampD", 0.8f }, { "ampS", 0.8f }, { "ampR", 0.3f }, { "bendRange", 2 }, { "engine", 0 }
    });

    // fltReso 0.8 is the highest fltReso in the block, paired with fltS 0.0, fltD 0.18, fltDrive
    // 0.55 and fltVel 0.6. waLevel 0.8 is written last, after engine.
    addPresetRow (rows, "Acid Line", "Bass", {
        { "voiceMode", 1 }, { "legato", 1 }, { "glide", 0.07f }, { "waTable", 11 }, { "waPos", 0.5f },
        { "fltType", 0 }, { "fltCutoff", 300.0f }, { "fltReso", 0.8f }, { "fltEnv", 0.55f }, { "fltA", 0.001f },
        { "fltD", 0.18f }, { "fltS", 0.0f }, { "fltDrive", 0.55f }, { "fltVel", 0.6f }, { "ampA", 0.001f },
        { "ampD", 0.25f }, { "ampS", 0.6f }, { "ampR", 0.06f }, { "dlMix", 0.2f }, { "dlDiv", 12 },
        { "dlFb", 0.35f }, { "rvMix", 0.1f }, { "engine", 0 }, { "waLevel", 0.8f }
    });

    // anLevel 0.85 is the one anLevel above 0.8 in this block. fltType 1 at fltCutoff 500 is used
    // with fltDrive 0.3, and drift 0.35 matches Taurus Pedal.
    addPresetRow (rows, "Oberheim Bass", "Bass", {
        { "waLevel", 0.0f }, { "anLevel", 0.85f }, { "anWave", 0 }, { "anOct", 0 }, { "subLevel", 0.4f },
        { "voiceMode", 1 }, { "fltType", 1 }, { "fltCutoff", 500.0f }, { "fltReso", 0.35f }, { "fltEnv", 0.5f },
        { "fltA", 0.001f }, { "fltD", 0.3f }, { "fltS", 0.3f }, { "fltDrive", 0.3f }, { "ampA", 0.001f },
        { "ampD", 0.5f }, { "ampS", 0.8f }, { "ampR", 0.12f }, { "drift", 0.35f }, { "engine", 0 }
    });

    // Differs from Euro Disco Bass in exactly twenty IDs: ampD 0.7, ampR 0.15, ampS 0.3, ampVel
    // 0.8, fltCutoff 6000, fltD 0.6, fltEnv 0.0, fltReso 0.15, fltS 0.3, fltType 1, fltVel 0.5,
    // modA 0.0005, modD 0.25, waEnvPos -0.6, waPos 0.7, waTable 17, wbFine 0.0, wbLevel 0.3, wbPos
    // 0.8 and wbTable 13. Every other ID carries the same value.
    addPresetRow (rows, "DX Slap Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.7f }, { "ampR", 0.15f }, { "ampS", 0.3f }, { "ampVel", 0.8f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 6000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 1 },
        { "fltVel", 0.5f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.0005f },
        { "modD", 0.25f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", -0.6f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", -1 }, { "waPos", 0.7f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 17 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.3f },
        { "wbLfoPos", 0.0f }, { "wbOct", -1 }, { "wbPos", 0.8f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 13 }, { "wtMode", 0 }
    });

    // Puts both tables on 1 at position 0.5, with wbLevel 0.5 and wbFine 5, and keeps both waOct
    // and wbOct at 0. voiceMode 1 comes with legato 0, and ampS 0.4 comes with fltS 0.1.
    addPresetRow (rows, "Italo Octave Bass", "Bass", {
        { "waTable", 1 }, { "waPos", 0.5f }, { "waOct", 0 }, { "wbTable", 1 }, { "wbPos", 0.5f },
        { "wbLevel", 0.5f }, { "wbOct", 0 }, { "wbFine", 5.0f }, { "voiceMode", 1 }, { "legato", 0 },
        { "fltType", 0 }, { "fltCutoff", 700.0f }, { "fltReso", 0.3f }, { "fltEnv", 0.5f }, { "fltD", 0.2f },
        { "fltS", 0.1f }, { "ampA", 0.001f }, { "ampD", 0.25f }, { "ampS", 0.4f }, { "ampR", 0.08f },
        { "engine", 0 }
    });

    // Pairs waTable 17 with waEnvPos -0.4 and all four of modA 0.0005, modD 0.4, modS 0.2 and modR
    // 0.2. wbTable 0 sits at wbPos 0.0 and wbOct -1, and subLevel, drift, chMix and rvMix are each
    // written as 0.0.
    addPresetRow (rows, "FM Bass", "Bass", {
        { "waTable", 17 }, { "waPos", 0.5f }, { "waEnvPos", -0.4f }, { "modA", 0.0005f }, { "modD", 0.4f },
        { "modS", 0.2f }, { "modR", 0.2f }, { "waOct", -1 }, { "wbTable", 0 }, { "wbPos", 0.0f }, { "wbOct", -1 },
        { "wbLevel", 0.3f }, { "voiceMode", 1 }, { "legato", 1 }, { "glide", 0.02f }, { "ampA", 0.001f },
        { "ampD", 0.9f }, { "ampS", 0.6f }, { "ampR", 0.12f }, { "ampVel", 0.7f }, { "fltType", 1 },
        { "fltCutoff", 6000.0f }, { "fltVel", 0.2f }, { "fltKey", 0.5f }, { "subLevel", 0.0f }, { "drift", 0.0f },
        { "chMix", 0.0f }, { "rvMix", 0.0f }, { "engine", 1 }
    });

    // Differs from DX Slap Bass in thirteen IDs: ampD 1.0, ampS 0.6, ampVel 0.5, fltCutoff 4000,
    // fltVel 0.2, modA 0.002, modD 0.5, voiceMode 1, waEnvPos -0.3, waPos 0.4, wbLevel 0.0, wbPos
    // 0.0 and wbTable 0. It is the one full row with voiceMode 1.
    addPresetRow (rows, "DX Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 1.0f }, { "ampR", 0.15f }, { "ampS", 0.6f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 4000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 1 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 0.5f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 1 }, { "waEnvPos", -0.3f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", -1 }, { "waPos", 0.4f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 17 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.0f },
        { "wbLfoPos", 0.0f }, { "wbOct", -1 }, { "wbPos", 0.0f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 0 }, { "wtMode", 0 }
    });

    // The one short row that sets l2Sync, to 1, with l2Div 10 and l2Wave 0. The same l2 settings
    // sit beside waLfoPos 0.3 and fltLfo 0.3. fltDrive 0.6 is the highest fltDrive here, and ampS
    // is 1.0.
    addPresetRow (rows, "FM Growl Bass", "Bass", {
        { "waTable", 17 }, { "waPos", 0.8f }, { "waLfoPos", 0.3f }, { "l2Sync", 1 }, { "l2Div", 10 },
        { "l2Wave", 0 }, { "waOct", -1 }, { "wbTable", 8 }, { "wbPos", 0.5f }, { "wbLevel", 0.4f },
        { "voiceMode", 1 }, { "glide", 0.03f }, { "fltType", 0 }, { "fltCutoff", 900.0f }, { "fltReso", 0.4f },
        { "fltDrive", 0.6f }, { "fltLfo", 0.3f }, { "fltEnv", 0.3f }, { "fltD", 0.3f }, { "fltS", 0.4f },
        { "ampA", 0.001f }, { "ampS", 1.0f }, { "ampR", 0.1f }, { "subLevel", 0.4f }, { "engine", 1 },
        { "anLevel", 0.0f }
    });

    // Uses the same table pair as DX Slap Bass, waTable 17 and wbTable 13, but with waEnvPos -0.35
    // and modS 0.2. subWave 2 with subLevel 0.3 matches Sub Pulse Bass's wave choice.
    addPresetRow (rows, "DX Solid Bass", "Bass", {
        { "waTable", 17 }, { "waPos", 0.45f }, { "waEnvPos", -0.35f }, { "modA", 0.0005f }, { "modD", 0.5f },
        { "modS", 0.2f }, { "waOct", -1 }, { "wbTable", 13 }, { "wbPos", 0.3f }, { "wbLevel", 0.35f },
        { "voiceMode", 1 }, { "ampA", 0.001f }, { "ampD", 1.2f }, { "ampS", 0.7f }, { "ampR", 0.15f },
        { "ampVel", 0.5f }, { "fltType", 1 }, { "fltCutoff", 5000.0f }, { "fltVel", 0.2f }, { "subLevel", 0.3f },
        { "subWave", 2 }, { "chMix", 0.0f }, { "engine", 1 }
    });

    // subLevel 0.7 is the highest subLevel in the block, on subWave 2. anLevel 0.0 and engine 0
    // are written out, and l2Rate 0.4 is set too.
    addPresetRow (rows, "Sub Pulse Bass", "Bass", {
        { "waTable", 2 }, { "waPos", 0.5f }, { "waOct", -1 }, { "subLevel", 0.7f }, { "subWave", 2 },
        { "voiceMode", 1 }, { "fltType", 1 }, { "fltCutoff", 500.0f }, { "fltEnv", 0.3f }, { "fltD", 0.2f },
        { "fltS", 0.2f }, { "ampA", 0.001f }, { "ampD", 0.4f }, { "ampS", 0.7f }, { "ampR", 0.1f },
        { "l2Rate", 0.4f }, { "anLevel", 0.0f }, { "engine", 0 }
    });

    // waEnvPos 0.4 is driven by modD 0.25 alone, and fltType and engine are written last, after
    // the amp and sub IDs. fltEnv is not listed.
    addPresetRow (rows, "Reso Square Bass", "Bass", {
        { "waTable", 11 }, { "waPos", 0.3f }, { "waEnvPos", 0.4f }, { "modD", 0.25f }, { "waOct", -1 },
        { "voiceMode", 1 }, { "fltCutoff", 1200.0f }, { "fltReso", 0.3f }, { "ampA", 0.001f }, { "ampD", 0.5f },
        { "ampS", 0.7f }, { "ampR", 0.1f }, { "subLevel", 0.3f }, { "fltType", 0 }, { "engine", 0 }
    });

    // The one row in this block with voiceMode 3, set with stackDetune 14 and stackSpread 0.8. It
    // mixes in anLevel 0.3 over waTable 12 and wbTable 1, and uses fltA 0.12 against fltEnv 0.6.
    addPresetRow (rows, "Big Poly Brass", "Brass", {
        { "waTable", 12 }, { "waPos", 0.6f }, { "wbTable", 1 }, { "wbPos", 0.5f }, { "wbLevel", 0.5f },
        { "wbOct", 0 }, { "wbFine", 8.0f }, { "anLevel", 0.3f }, { "voiceMode", 3 }, { "stackDetune", 14.0f },
        { "stackSpread", 0.8f }, { "fltType", 0 }, { "fltCutoff", 750.0f }, { "fltEnv", 0.6f }, { "fltA", 0.12f },
        { "fltD", 0.7f }, { "fltS", 0.5f }, { "ampA", 0.04f }, { "ampD", 0.8f }, { "ampS", 0.85f },
        { "ampR", 0.4f }, { "chMix", 0.35f }, { "rvMix", 0.3f }, { "wtMode", 0 }
    });

    // fltEnv 0.7 is the highest fltEnv here. fltVel and ampVel are both 0.6, and l1Pitch 0.15
    // waits behind l1Delay 0.8 and l1Fade 1.0.
    addPresetRow (rows, "CS-80 Swell", "Brass", {
        { "waTable", 12 }, { "waPos", 0.45f }, { "wbTable", 1 }, { "wbPos", 0.55f }, { "wbLevel", 0.5f },
        { "wbOct", 0 }, { "wbFine", 9.0f }, { "voiceMode", 2 }, { "stackDetune", 10.0f }, { "fltType", 1 },
        { "fltCutoff", 500.0f }, { "fltReso", 0.3f }, { "fltEnv", 0.7f }, { "fltA", 0.9f }, { "fltD", 1.5f },
        { "fltS", 0.7f }, { "fltR", 0.8f }, { "fltVel", 0.6f }, { "ampA", 0.5f }, { "ampD", 1.0f },
        { "ampS", 0.9f }, { "ampR", 0.9f }, { "ampVel", 0.6f }, { "l1Pitch", 0.15f }, { "l1Delay", 0.8f },
        { "l1Fade", 1.0f }, { "chMix", 0.3f }, { "rvMix", 0.4f }, { "wtMode", 0 }
    });

    // A full row that also lists waFlip, waInv, wbFlip and wbInv, all 0, which no other row in
    // this block sets. Compared with Euro Disco Bass it uses voiceMode 2, stackDetune 14, waTable
    // 12, waOct and wbOct 0, wbFine 8, fltA 0.02, fltEnv 0.6, fltCutoff 700, chMix 0.3 and rvMix
    // 0.25, among other changes.
    addPresetRow (rows, "Brass Stab 80s", "Brass", {
        { "ampA", 0.003f }, { "ampD", 0.35f }, { "ampR", 0.2f }, { "ampS", 0.3f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.3f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.02f }, { "fltAnalog", 1 },
        { "fltCutoff", 700.0f }, { "fltD", 0.3f }, { "fltDrive", 0.1f }, { "fltEnv", 0.6f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.2f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.25f },
        { "rvSize", 0.6f }, { "stackDetune", 14.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 2 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waFlip", 0 }, { "waInv", 0 }, { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 },
        { "waPos", 0.5f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 12 }, { "wbEnvPos", 0.0f },
        { "wbFine", 8.0f }, { "wbFlip", 0 }, { "wbInv", 0 }, { "wbLevel", 0.5f }, { "wbLfoPos", 0.0f },
        { "wbOct", 0 }, { "wbPos", 0.5f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 1 }, { "wtMode", 0 }
    });

    // Repeats Octave Lead's stackInterval 12 with a smaller stackDetune of 8 on waTable 12.
    // waLevel 0.8 is written last, after engine.
    addPresetRow (rows, "Octave Brass", "Brass", {
        { "waTable", 12 }, { "waPos", 0.55f }, { "voiceMode", 2 }, { "stackInterval", 12 },
        { "stackDetune", 8.0f }, { "fltType", 0 }, { "fltCutoff", 900.0f }, { "fltEnv", 0.55f }, { "fltA", 0.08f },
        { "fltD", 0.6f }, { "fltS", 0.5f }, { "ampA", 0.03f }, { "ampD", 0.6f }, { "ampS", 0.8f },
        { "ampR", 0.3f }, { "chMix", 0.25f }, { "rvMix", 0.25f }, { "engine", 0 }, { "waLevel", 0.8f }
    });

    // stackInterval 7 is the one interval here other than 0 and 12. fltA 0.05 and fltS 0.55 are
    // set, but fltD is not.
    addPresetRow (rows, "Power Fifths", "Brass", {
        { "voiceMode", 2 }, { "stackInterval", 7 }, { "stackDetune", 8.0f }, { "waTable", 12 }, { "waPos", 0.7f },
        { "fltType", 0 }, { "fltCutoff", 1100.0f }, { "fltEnv", 0.5f }, { "fltA", 0.05f }, { "fltS", 0.55f },
        { "ampA", 0.02f }, { "ampS", 0.8f }, { "ampR", 0.35f }, { "rvMix", 0.3f }, { "wtMode", 0 }
    });

    // Adds noiseLevel 0.02 and fltR 1.5 to the Juno pattern, along with chMode 1 and chRate 0.5.
    // voiceMode 0 is written last.
    addPresetRow (rows, "Juno Pad", "Pad", {
        { "waLevel", 0.0f }, { "anLevel", 0.8f }, { "anWave", 1 }, { "anPW", 0.5f }, { "anPwm", 0.5f },
        { "l2Rate", 0.25f }, { "subLevel", 0.25f }, { "subWave", 0 }, { "noiseLevel", 0.02f }, { "fltType", 0 },
        { "fltCutoff", 1800.0f }, { "fltReso", 0.15f }, { "fltEnv", 0.25f }, { "fltA", 1.0f }, { "fltD", 2.0f },
        { "fltS", 0.6f }, { "fltR", 1.5f }, { "ampA", 0.9f }, { "ampD", 1.5f }, { "ampS", 0.9f }, { "ampR", 2.2f },
        { "chMix", 0.8f }, { "chMode", 1 }, { "chRate", 0.5f }, { "rvMix", 0.4f }, { "voiceMode", 0 }
    });

    // Puts both tables on 1 at position 0.5, with wbLevel 0.6, wbFine 10 and drift 0.4, through
    // fltType 1 at 2400. voiceMode 0 comes last.
    addPresetRow (rows, "OB Strings", "Pad", {
        { "waTable", 1 }, { "waPos", 0.5f }, { "wbTable", 1 }, { "wbPos", 0.5f }, { "wbLevel", 0.6f },
        { "wbOct", 0 }, { "wbFine", 10.0f }, { "drift", 0.4f }, { "fltType", 1 }, { "fltCutoff", 2400.0f },
        { "fltReso", 0.15f }, { "fltEnv", 0.2f }, { "fltA", 0.5f }, { "fltD", 1.2f }, { "fltS", 0.6f },
        { "ampA", 0.4f }, { "ampD", 1.0f }, { "ampS", 0.9f }, { "ampR", 1.3f }, { "chMix", 0.5f },
        { "rvMix", 0.35f }, { "voiceMode", 0 }
    });

    // The one row with wtMode 2. waTable and wbTable are both 16 at position 0.3 with wbFine 12.
    // chMix 1.0 is the highest chMix here, set with chMode 2, chRate 0.7 and chDepth 0.8.
    addPresetRow (rows, "Solina Ensemble", "Pad", {
        { "waTable", 16 }, { "waPos", 0.3f }, { "wtMode", 2 }, { "wbTable", 16 }, { "wbPos", 0.3f },
        { "wbOct", 0 }, { "wbLevel", 0.5f }, { "wbFine", 12.0f }, { "ampA", 0.3f }, { "ampS", 0.95f },
        { "ampR", 1.0f }, { "fltType", 1 }, { "fltCutoff", 4000.0f }, { "chMix", 1.0f }, { "chMode", 2 },
        { "chRate", 0.7f }, { "chDepth", 0.8f }, { "rvMix", 0.3f }
    });

    // l1Delay 1.2 and l1Fade 2.0 are the largest values of either in the block. l1Rate 4.8 is set
    // here, and DX E.Piano (5.0) is the only other short row that sets l1Rate. anLevel 0.5 sits
    // under voiceMode 2 with stackSpread 0.9.
    addPresetRow (rows, "Noir City Pad", "Pad", {
        { "voiceMode", 2 }, { "stackDetune", 12.0f }, { "stackSpread", 0.9f }, { "waTable", 12 },
        { "waPos", 0.3f }, { "waEnvPos", 0.4f }, { "modA", 1.5f }, { "modD", 3.0f }, { "modS", 0.4f },
        { "modR", 2.0f }, { "anLevel", 0.5f }, { "anWave", 0 }, { "fltType", 1 }, { "fltCutoff", 1400.0f },
        { "fltReso", 0.2f }, { "fltEnv", 0.3f }, { "fltA", 1.5f }, { "fltD", 3.0f }, { "fltS", 0.5f },
        { "fltR", 3.0f }, { "ampA", 1.2f }, { "ampD", 2.0f }, { "ampS", 0.9f }, { "ampR", 3.5f },
        { "l1Pitch", 0.12f }, { "l1Delay", 1.2f }, { "l1Fade", 2.0f }, { "l1Rate", 4.8f }, { "rvMix", 0.6f },
        { "rvSize", 0.95f }, { "rvDamp", 0.3f }, { "dlMix", 0.15f }, { "dlDiv", 7 }, { "dlFb", 0.4f }
    });

    // Uses waTable 15 with waLfoPos 0.3 at l2Rate 0.12, and lifts wbOct to 1 on wbTable 7. fltType
    // 1 sits at 5000, with engine 1.
    addPresetRow (rows, "Glass Hollow Pad", "Pad", {
        { "waTable", 15 }, { "waPos", 0.7f }, { "waLfoPos", 0.3f }, { "l2Rate", 0.12f }, { "wbTable", 7 },
        { "wbPos", 0.2f }, { "wbLevel", 0.35f }, { "wbOct", 1 }, { "voiceMode", 2 }, { "stackDetune", 10.0f },
        { "ampA", 1.0f }, { "ampD", 2.0f }, { "ampS", 0.8f }, { "ampR", 3.0f }, { "fltType", 1 },
        { "fltCutoff", 5000.0f }, { "chMix", 0.5f }, { "rvMix", 0.55f }, { "rvSize", 0.9f }, { "dlMix", 0.2f },
        { "engine", 1 }
    });

    // drift 0.45 is the highest drift in this block. It is combined with anLevel 0.3, wbFine 8 and
    // stackDetune 12 under voiceMode 2.
    addPresetRow (rows, "Warm Analog Pad", "Pad", {
        { "waTable", 1 }, { "waPos", 0.45f }, { "wbTable", 1 }, { "wbPos", 0.6f }, { "wbLevel", 0.5f },
        { "wbOct", 0 }, { "wbFine", 8.0f }, { "anLevel", 0.3f }, { "drift", 0.45f }, { "voiceMode", 2 },
        { "stackDetune", 12.0f }, { "fltType", 0 }, { "fltCutoff", 1200.0f }, { "fltReso", 0.15f },
        { "fltEnv", 0.25f }, { "fltA", 1.0f }, { "fltS", 0.6f }, { "ampA", 0.8f }, { "ampS", 0.9f },
        { "ampR", 2.0f }, { "chMix", 0.5f }, { "rvMix", 0.4f }, { "engine", 0 }
    });

    // waEnvPos 0.8, modA 4.0 and modD 6.0 are each the largest of their ID in the block. fltReso
    // is not listed, and fltType 1 sits at 6000.
    addPresetRow (rows, "Reso Sweep Pad", "Pad", {
        { "waTable", 10 }, { "waPos", 0.1f }, { "waEnvPos", 0.8f }, { "modA", 4.0f }, { "modD", 6.0f },
        { "modS", 0.4f }, { "modR", 3.0f }, { "voiceMode", 2 }, { "stackDetune", 12.0f }, { "ampA", 1.0f },
        { "ampS", 0.9f }, { "ampR", 2.5f }, { "fltType", 1 }, { "fltCutoff", 6000.0f }, { "chMix", 0.5f },
        { "rvMix", 0.5f }, { "rvSize", 0.85f }, { "engine", 1 }
    });

    // Puts waTable and wbTable both on 13, with waEnvPos -0.35 and ampVel 0.75. l1Amp 0.15 at
    // l1Rate 5.0 makes this the one short row that sets l1Amp.
    addPresetRow (rows, "DX E.Piano", "Keys & Bells", {
        { "waTable", 13 }, { "waPos", 0.4f }, { "waEnvPos", -0.35f }, { "modA", 0.001f }, { "modD", 1.0f },
        { "modS", 0.1f }, { "wbTable", 13 }, { "wbPos", 0.1f }, { "wbLevel", 0.4f }, { "wbOct", 0 },
        { "wbFine", 5.0f }, { "ampA", 0.001f }, { "ampD", 2.5f }, { "ampS", 0.25f }, { "ampR", 0.7f },
        { "ampVel", 0.75f }, { "fltType", 1 }, { "fltCutoff", 8000.0f }, { "fltVel", 0.4f }, { "l1Amp", 0.15f },
        { "l1Rate", 5.0f }, { "chMix", 0.4f }, { "engine", 1 }
    });

    // Uses all four mod IDs, ending with modR 1.0. voiceMode 2 comes with stackDetune 8 and
    // stackSpread 0.8, and ampS 0.0 follows ampD 2.8 with ampR 2.5. chMode 1 and rvDamp 0.3 are
    // set.
    addPresetRow (rows, "80's Bells", "Keys & Bells", {
        { "waTable", 14 }, { "waPos", 0.45f }, { "waEnvPos", -0.4f }, { "modA", 0.001f }, { "modD", 1.5f },
        { "modS", 0.1f }, { "modR", 1.0f }, { "wbTable", 7 }, { "wbPos", 0.35f }, { "wbLevel", 0.45f },
        { "wbOct", 1 }, { "wbFine", 8.0f }, { "voiceMode", 2 }, { "stackDetune", 8.0f }, { "stackSpread", 0.8f },
        { "ampA", 0.001f }, { "ampD", 2.8f }, { "ampS", 0.0f }, { "ampR", 2.5f }, { "ampVel", 0.5f },
        { "fltType", 1 }, { "fltCutoff", 9000.0f }, { "fltVel", 0.2f }, { "chMix", 0.5f }, { "chMode", 1 },
        { "chRate", 0.5f }, { "dlMix", 0.25f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "rvMix", 0.4f },
        { "rvSize", 0.8f }, { "rvDamp", 0.3f }, { "engine", 1 }
    });

    // The one row in this block filed under "Pluck". It uses wtMode 3 on waTable 20, and wbOct 2
    // on wbTable 0 at position 0.0; Crystal Chimes is the only other row that uses wbOct 2.
    addPresetRow (rows, "Italo Marimba", "Pluck", {
        { "waTable", 20 }, { "waPos", 0.4f }, { "wtMode", 3 }, { "waEnvPos", -0.4f }, { "modD", 0.25f },
        { "wbTable", 0 }, { "wbPos", 0.0f }, { "wbOct", 2 }, { "wbLevel", 0.3f }, { "ampA", 0.001f },
        { "ampD", 0.35f }, { "ampS", 0.0f }, { "ampR", 0.25f }, { "ampVel", 0.7f }, { "fltType", 1 },
        { "fltCutoff", 6000.0f }, { "fltVel", 0.4f }, { "dlMix", 0.3f }, { "dlDiv", 9 }, { "rvMix", 0.25f },
        { "engine", 0 }
    });

    // wbFine 17 is the largest fine value in the block, and ampD 4.0 is the largest ampD. ampS 0.0
    // is paired with ampR 3.5.
    addPresetRow (rows, "Tubular Bells", "Keys & Bells", {
        { "waTable", 7 }, { "waPos", 0.6f }, { "waEnvPos", -0.3f }, { "modD", 2.0f }, { "wbTable", 14 },
        { "wbPos", 0.5f }, { "wbLevel", 0.4f }, { "wbOct", 1 }, { "wbFine", 17.0f }, { "ampA", 0.001f },
        { "ampD", 4.0f }, { "ampS", 0.0f }, { "ampR", 3.5f }, { "fltType", 1 }, { "fltCutoff", 9000.0f },
        { "rvMix", 0.45f }, { "rvSize", 0.85f }, { "engine", 1 }
    });

    // wbSemi 7 is the one nonzero Semi value in the block, set on wbOct 2. fltType 3 sits at a low
    // fltCutoff of 600, as in Crystal Pad.
    addPresetRow (rows, "Crystal Chimes", "Keys & Bells", {
        { "waTable", 14 }, { "waPos", 0.7f }, { "wbTable", 22 }, { "wbPos", 0.6f }, { "wbLevel", 0.4f },
        { "wbOct", 2 }, { "wbSemi", 7 }, { "ampA", 0.001f }, { "ampD", 2.2f }, { "ampS", 0.0f }, { "ampR", 2.5f },
        { "fltType", 3 }, { "fltCutoff", 600.0f }, { "dlMix", 0.3f }, { "dlDiv", 11 }, { "dlFb", 0.45f },
        { "rvMix", 0.55f }, { "rvSize", 0.9f }, { "engine", 1 }
    });

    // Uses Synthwave Pad's table pair, waTable 1 with wbTable 2, plus wbFine 7 and stackDetune 12.
    // ampS 0.25 and chMode 1 are set.
    addPresetRow (rows, "Italo Poly Stab", "Keys & Bells", {
        { "waTable", 1 }, { "waPos", 0.55f }, { "wbTable", 2 }, { "wbPos", 0.3f }, { "wbLevel", 0.45f },
        { "wbOct", 0 }, { "wbFine", 7.0f }, { "voiceMode", 2 }, { "stackDetune", 12.0f }, { "fltType", 0 },
        { "fltCutoff", 1400.0f }, { "fltEnv", 0.45f }, { "fltD", 0.3f }, { "fltS", 0.2f }, { "ampA", 0.002f },
        { "ampD", 0.4f }, { "ampS", 0.25f }, { "ampR", 0.2f }, { "chMix", 0.45f }, { "chMode", 1 },
        { "rvMix", 0.25f }, { "engine", 0 }
    });

    // Uses fltType 2, which appears only here and in Wind Noise. waEnvPos -0.5 is driven by modD
    // 0.2, and fltVel 0.6 goes with fltReso 0.4.
    addPresetRow (rows, "Funky Clav", "Keys & Bells", {
        { "waTable", 11 }, { "waPos", 0.7f }, { "waEnvPos", -0.5f }, { "modD", 0.2f }, { "ampA", 0.001f },
        { "ampD", 0.5f }, { "ampS", 0.1f }, { "ampR", 0.08f }, { "ampVel", 0.7f }, { "fltType", 2 },
        { "fltCutoff", 1600.0f }, { "fltReso", 0.4f }, { "fltEnv", 0.4f }, { "fltD", 0.15f }, { "fltS", 0.1f },
        { "fltVel", 0.6f }, { "engine", 0 }
    });

    // Pairs waTable 1 with wbTable 2 and wbOct 0 but sets no wbFine. l1Pitch 0.25 is delayed by
    // l1Delay 0.3.
    addPresetRow (rows, "Pop Lead 84", "Lead", {
        { "waTable", 1 }, { "waPos", 0.7f }, { "wbTable", 2 }, { "wbPos", 0.4f }, { "wbLevel", 0.45f },
        { "wbOct", 0 }, { "voiceMode", 1 }, { "glide", 0.04f }, { "fltType", 0 }, { "fltCutoff", 2800.0f },
        { "fltReso", 0.15f }, { "fltEnv", 0.25f }, { "ampA", 0.003f }, { "ampS", 0.9f }, { "ampR", 0.25f },
        { "l1Pitch", 0.25f }, { "l1Delay", 0.3f }, { "chMix", 0.3f }, { "dlMix", 0.25f }, { "rvMix", 0.25f }
    });

    // glide 0.25 is the longest glide here. bendRange 12 makes this the one row that sets
    // bendRange to anything but 2. legato 0 is written next to voiceMode 1.
    addPresetRow (rows, "Portamento Lead", "Lead", {
        { "waTable", 1 }, { "waPos", 0.55f }, { "wbTable", 1 }, { "wbPos", 0.65f }, { "wbLevel", 0.5f },
        { "wbOct", 0 }, { "wbFine", 6.0f }, { "anLevel", 0.3f }, { "anWave", 1 }, { "voiceMode", 1 },
        { "legato", 0 }, { "glide", 0.25f }, { "bendRange", 12 }, { "fltType", 0 }, { "fltCutoff", 2600.0f },
        { "fltReso", 0.25f }, { "fltEnv", 0.3f }, { "fltD", 0.5f }, { "fltS", 0.5f }, { "ampA", 0.004f },
        { "ampS", 0.9f }, { "ampR", 0.35f }, { "l1Pitch", 0.3f }, { "l1Delay", 0.5f }, { "l1Fade", 0.6f },
        { "dlMix", 0.25f }, { "rvMix", 0.25f }, { "wtMode", 0 }
    });

    // Applies the Juno pattern with anPW 0.4 and anPwm 0.6 at l2Rate 0.5. dlFb 0.5 is the highest
    // dlFb in the block, with dlDiv 6 as in Dreamy Bell.
    addPresetRow (rows, "Space PWM Lead", "Lead", {
        { "waLevel", 0.0f }, { "anLevel", 0.8f }, { "anWave", 1 }, { "anPW", 0.4f }, { "anPwm", 0.6f },
        { "l2Rate", 0.5f }, { "voiceMode", 1 }, { "glide", 0.06f }, { "fltType", 0 }, { "fltCutoff", 2400.0f },
        { "fltReso", 0.15f }, { "ampA", 0.005f }, { "ampS", 0.9f }, { "ampR", 0.5f }, { "l1Pitch", 0.25f },
        { "l1Delay", 0.4f }, { "chMix", 0.4f }, { "dlMix", 0.4f }, { "dlDiv", 6 }, { "dlFb", 0.5f },
        { "rvMix", 0.5f }, { "rvSize", 0.9f }, { "wtMode", 0 }
    });

    // Uses waTable 15 with wbTable 3, and waEnvPos 0.2 driven by modD 0.7. fltType 1 sits at 4000,
    // with engine 1.
    addPresetRow (rows, "Hollow Digital Lead", "Lead", {
        { "waTable", 15 }, { "waPos", 0.6f }, { "waEnvPos", 0.2f }, { "modD", 0.7f }, { "wbTable", 3 },
        { "wbPos", 0.4f }, { "wbLevel", 0.35f }, { "wbOct", 0 }, { "voiceMode", 1 }, { "glide", 0.04f },
        { "fltType", 1 }, { "fltCutoff", 4000.0f }, { "ampA", 0.003f }, { "ampS", 0.9f }, { "ampR", 0.3f },
        { "l1Pitch", 0.2f }, { "dlMix", 0.3f }, { "dlDiv", 9 }, { "rvMix", 0.25f }, { "engine", 1 }
    });

    // Shares waTable 1 at waPos 0.75 with Square Whistle, but uses glide 0.03 and sets no l1Delay.
    // dlDiv 9 and engine 0 are written explicitly.
    addPresetRow (rows, "Square Lead 80s", "Lead", {
        { "waTable", 1 }, { "waPos", 0.75f }, { "voiceMode", 1 }, { "glide", 0.03f }, { "fltType", 0 },
        { "fltCutoff", 3000.0f }, { "fltReso", 0.15f }, { "ampS", 0.9f }, { "ampR", 0.25f }, { "l1Pitch", 0.25f },
        { "dlMix", 0.25f }, { "dlDiv", 9 }, { "engine", 0 }
    });

    // anPW 0.3 is the lowest anPW in the block, mixed in at anLevel 0.4. fltLfo 0.2 at l2Rate 0.1
    // and fltVel 0.4 sit on top of ampS 0.0 and fltS 0.0.
    addPresetRow (rows, "Retro Seq", "Arps & FX", {
        { "waTable", 1 }, { "waPos", 0.55f }, { "anLevel", 0.4f }, { "anWave", 1 }, { "anPW", 0.3f },
        { "ampA", 0.001f }, { "ampD", 0.2f }, { "ampS", 0.0f }, { "ampR", 0.12f }, { "fltType", 0 },
        { "fltCutoff", 600.0f }, { "fltReso", 0.5f }, { "fltEnv", 0.55f }, { "fltD", 0.18f }, { "fltS", 0.0f },
        { "fltLfo", 0.2f }, { "l2Rate", 0.1f }, { "fltVel", 0.4f }, { "dlMix", 0.3f }, { "dlDiv", 11 },
        { "dlFb", 0.35f }, { "rvMix", 0.15f }, { "engine", 0 }
    });

    // Combines waOct -1, voiceMode 1 and legato 0 with fltReso 0.55 and ampD 0.15. dlMix 0.35 is
    // set without dlDiv or dlFb.
    addPresetRow (rows, "Berlin Pulse", "Arps & FX", {
        { "waTable", 2 }, { "waPos", 0.2f }, { "waOct", -1 }, { "voiceMode", 1 }, { "legato", 0 },
        { "ampA", 0.001f }, { "ampD", 0.15f }, { "ampS", 0.0f }, { "ampR", 0.1f }, { "fltType", 0 },
        { "fltCutoff", 500.0f }, { "fltReso", 0.55f }, { "fltEnv", 0.5f }, { "fltD", 0.12f }, { "fltS", 0.0f },
        { "dlMix", 0.35f }
    });

    // Sets waLevel 0.0 and noiseLevel 1.0 and does not list anLevel. fltType 2 with fltLfo 0.5
    // uses l2Wave 0 at l2Rate 0.15, and ampA 1.5 leads into ampS 1.0 and ampR 3.0.
    addPresetRow (rows, "Wind Noise", "Arps & FX", {
        { "waLevel", 0.0f }, { "noiseLevel", 1.0f }, { "fltType", 2 }, { "fltCutoff", 800.0f },
        { "fltReso", 0.6f }, { "fltLfo", 0.5f }, { "l2Wave", 0 }, { "l2Rate", 0.15f }, { "ampA", 1.5f },
        { "ampS", 1.0f }, { "ampR", 3.0f }, { "rvMix", 0.5f }, { "rvSize", 0.9f }, { "voiceMode", 0 }
    });
}
} // namespace t617
