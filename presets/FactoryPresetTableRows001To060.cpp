// Preset table, rows 1 to 60: the full rows of the first block, then the
// "T617" engine rows 29 to 49, which play at concert pitch (hwTune 187 undoes the
// hardware's octave-low tuning), and the first of the mixed rows.
//
// A full row lists its parameters in ascending ID order; a short row lists only
// what it changes, in a musical order, and everything else stays at its default.
#include "presets/PresetRows.h"

namespace t617
{
// Appends rows 1 to 60 in table order. makeFactoryPresetTable calls it first, so these become the
// first 60 of the 241 reserved rows. Each addPresetRow call copies the pairs in the order written
// and keeps a repeated ID as a second pair, so each ID should appear once per row. Table order
// only matters among presets that compare equal, because buildFactoryPresets stable-sorts these
// rows with the hand-made ones by category and name. The name is also the key for master levels
// and the gate-envelope and octave corrections, so renaming a row detaches it from them.
void appendPresetTableRows001To060 (std::vector<FactoryPreset>& rows)
{
    // Full row of 102 pairs, so addPresetRow reserves exactly 102 slots. Only Sin Pad II lists
    // more IDs in this block. Later full rows that drop some of these IDs leave them at their
    // defaults. Against the values most full rows repeat, it sets anLevel 0.5 on engine 1, ampS
    // and fltS 0, voiceMode 3 and stackDetune 20. Its B side has wbLevel 0 and wbOct -1. Category
    // "Pluck" groups it with the other Pluck rows when the list is sorted.
    addPresetRow (rows, "Yet Another Pluck", "Pluck", {
        { "ampA", 0.001f }, { "ampD", 0.35f }, { "ampR", 0.3f }, { "ampS", 0.0f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.5f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.3f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 1200.0f }, { "fltD", 0.18f }, { "fltDrive", 0.1f }, { "fltEnv", 0.55f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.0f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.45f },
        { "rvSize", 0.6f }, { "stackDetune", 20.0f }, { "stackInterval", 0 }, { "stackSpread", 1.0f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 3 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waFlip", 0 }, { "waInv", 0 }, { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 },
        { "waPos", 0.5f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 0 }, { "wbEnvPos", 0.0f },
        { "wbFine", 0.0f }, { "wbFlip", 0 }, { "wbInv", 0 }, { "wbLevel", 0.0f }, { "wbLfoPos", 0.0f },
        { "wbOct", -1 }, { "wbPos", 0.731092f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 0 }, { "wtMode", 0 }
    });

    // Full 102-pair row whose timing values run far above the block's recurring ones. ampA is 1.8
    // and ampR 4.5. fltA is 2.5, and fltD and fltR are 4.0. modA, modD and modR are 3, 5 and 4,
    // where most rows have 0.002, 2.0 and 1.0. It reads two different tables, waTable 15 and
    // wbTable 29 at wbLevel 0.45 with wbFine 6. It is one of two rows here with a non-zero
    // noiseLevel; Lofi Warm Pad is the other.
    addPresetRow (rows, "Mystic Pad", "Pad", {
        { "ampA", 1.8f }, { "ampD", 3.0f }, { "ampR", 4.5f }, { "ampS", 0.85f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.6f }, { "chMix", 0.5f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 6 }, { "dlFb", 0.45f }, { "dlMix", 0.2f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 2.5f }, { "fltAnalog", 1 },
        { "fltCutoff", 2600.0f }, { "fltD", 4.0f }, { "fltDrive", 0.1f }, { "fltEnv", 0.2f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 4.0f }, { "fltReso", 0.25f }, { "fltS", 0.6f }, { "fltType", 1 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 1.0f }, { "l1Div", 13 }, { "l1Fade", 2.0f },
        { "l1Pitch", 0.08f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.08f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 3.0f },
        { "modD", 5.0f }, { "modPitch", 0.0f }, { "modR", 4.0f }, { "modS", 0.5f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.03f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.35f },
        { "rvMix", 0.55f }, { "rvSize", 0.9f }, { "stackDetune", 14.0f }, { "stackInterval", 0 },
        { "stackSpread", 0.9f }, { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 2 }, { "waEnvPos", 0.3f },
        { "waFine", 0.0f }, { "waFlip", 0 }, { "waInv", 0 }, { "waLevel", 0.8f }, { "waLfoPos", 0.2f },
        { "waOct", 0 }, { "waPos", 0.35f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 15 },
        { "wbEnvPos", 0.0f }, { "wbFine", 6.0f }, { "wbFlip", 0 }, { "wbInv", 0 }, { "wbLevel", 0.45f },
        { "wbLfoPos", 0.0f }, { "wbOct", 0 }, { "wbPos", 0.5f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 29 }, { "wtMode", 0 }
    });

    // The only row in this block that lists bassBoost, so it has 103 pairs. The ID sits between
    // anWave and bendRange, which keeps the ascending order a full row needs. Both oscillators
    // read table 0: waPos 0 with waOct 1, and wbPos 0.428571 with wbLevel 0.3 and wbFine 5. It
    // runs on engine 2 with voiceMode 2. dlMix is 0, while dlDiv, dlFb and dlTime keep the values
    // the other full rows use.
    addPresetRow (rows, "Sin Pad II", "Pad", {
        { "ampA", 0.9f }, { "ampD", 2.0f }, { "ampR", 2.8f }, { "ampS", 0.9f }, { "ampVel", 0.3f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bassBoost", 0.0f }, { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.6f }, { "chMode", 2 },
        { "chRate", 0.5f }, { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f },
        { "dlPing", 1 }, { "dlSync", 1 }, { "dlTime", 0.35f }, { "drift", 0.3f }, { "engine", 2 },
        { "fltA", 1.2f }, { "fltAnalog", 1 }, { "fltCutoff", 3000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f },
        { "fltEnv", 0.2f }, { "fltKey", 0.5f }, { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.1f },
        { "fltS", 0.7f }, { "fltType", 0 }, { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 },
        { "hwTune", -5 }, { "keySync", 1 }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.8f },
        { "l1Div", 13 }, { "l1Fade", 1.5f }, { "l1Pitch", 0.1f }, { "l1Rate", 4.5f }, { "l1Sync", 0 },
        { "l1Wave", 0 }, { "l1Wheel", 0.5f }, { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 },
        { "legato", 1 }, { "modA", 0.002f }, { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f },
        { "modS", 0.0f }, { "modWheel", 0.0f }, { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f },
        { "rvDamp", 0.4f }, { "rvMix", 0.5f }, { "rvSize", 0.85f }, { "stackDetune", 10.0f },
        { "stackInterval", 0 }, { "stackSpread", 0.6f }, { "subLevel", 0.0f }, { "subWave", 0 },
        { "voiceMode", 2 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f }, { "waFlip", 0 }, { "waInv", 0 },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 1 }, { "waPos", 0.0f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 0 }, { "wbEnvPos", 0.0f }, { "wbFine", 5.0f }, { "wbFlip", 0 },
        { "wbInv", 0 }, { "wbLevel", 0.3f }, { "wbLfoPos", 0.0f }, { "wbOct", 0 }, { "wbPos", 0.428571f },
        { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 0 }, { "wtMode", 0 }
    });

    // Full 102-pair row on engine 2 with hwProg 26. Four other rows here share that pairing with
    // fltCutoff 12000 and fltEnv 0: 80's Bells 2, Clean Synth Brass, Square Lead and Shining Bell.
    // Both oscillators read table 0 at position 0.857143 and octave 1, with wbFine 7 and wbLevel
    // 0.5. ampA 0.06 and ampS 0.8 differ from the pluck rows above, and l1Pitch 0.1 comes with
    // l1Delay 0.4.
    addPresetRow (rows, "Analog Brass", "Brass", {
        { "ampA", 0.06f }, { "ampD", 0.6f }, { "ampR", 0.35f }, { "ampS", 0.8f }, { "ampVel", 0.4f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.3f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 26 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.4f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.1f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.2f },
        { "rvSize", 0.6f }, { "stackDetune", 14.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 2 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waFlip", 0 }, { "waInv", 0 }, { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 1 },
        { "waPos", 0.857143f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 0 }, { "wbEnvPos", 0.0f },
        { "wbFine", 7.0f }, { "wbFlip", 0 }, { "wbInv", 0 }, { "wbLevel", 0.5f }, { "wbLfoPos", 0.0f },
        { "wbOct", 1 }, { "wbPos", 0.857143f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 0 }, { "wtMode", 0 }
    });

    // Full 102-pair row on engine 1. It is one of two rows here using chMode 1, here with chRate
    // 0.8; Classic 106 Strings is the other. It is the only row with dlDiv 7. It reads table 13
    // with waEnvPos -0.35 and table 37 at wbLevel 0.35. ampVel 0.7 and fltVel 0.4 sit above the
    // recurring 0.5 and 0.2, and fltType is 1.
    addPresetRow (rows, "Joy Key", "Keys & Bells", {
        { "ampA", 0.002f }, { "ampD", 1.6f }, { "ampR", 0.6f }, { "ampS", 0.35f }, { "ampVel", 0.7f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.45f }, { "chMode", 1 }, { "chRate", 0.8f },
        { "dlDamp", 0.3f }, { "dlDiv", 7 }, { "dlFb", 0.35f }, { "dlMix", 0.12f }, { "dlPing", 1 },
        { "dlSync", 1 }, { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.004f },
        { "fltAnalog", 1 }, { "fltCutoff", 6000.0f }, { "fltD", 0.8f }, { "fltDrive", 0.1f }, { "fltEnv", 0.2f },
        { "fltKey", 0.5f }, { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.4f },
        { "fltType", 1 }, { "fltVel", 0.4f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 },
        { "keySync", 1 }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 },
        { "l1Fade", 0.5f }, { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 },
        { "l1Wheel", 0.5f }, { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 },
        { "modA", 0.001f }, { "modD", 0.8f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f },
        { "modWheel", 0.0f }, { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f },
        { "rvDamp", 0.4f }, { "rvMix", 0.25f }, { "rvSize", 0.6f }, { "stackDetune", 12.0f },
        { "stackInterval", 0 }, { "stackSpread", 0.6f }, { "subLevel", 0.0f }, { "subWave", 0 },
        { "voiceMode", 0 }, { "waEnvPos", -0.35f }, { "waFine", 0.0f }, { "waFlip", 0 }, { "waInv", 0 },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.45f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 13 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbFlip", 0 },
        { "wbInv", 0 }, { "wbLevel", 0.35f }, { "wbLfoPos", 0.0f }, { "wbOct", 0 }, { "wbPos", 0.3f },
        { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 37 }, { "wtMode", 0 }
    });

    // Full 102-pair row on engine 0. It is the only row in the block with a non-zero modPitch
    // (12.0), and it pairs that with the shortest mod timings here: modA 0.0005 and modD 0.06. It
    // also sets glide 0.03, voiceMode 1 and subLevel 0.5. On the filter it has fltCutoff 320,
    // fltDrive 0.4 and fltReso 0.4. waTable 5 runs at waOct -1 with waEnvPos -0.5. rvMix is 0.
    addPresetRow (rows, "Laser Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.4f }, { "ampR", 0.1f }, { "ampS", 0.85f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 0 }, { "fltA", 0.001f }, { "fltAnalog", 1 },
        { "fltCutoff", 320.0f }, { "fltD", 0.22f }, { "fltDrive", 0.4f }, { "fltEnv", 0.55f }, { "fltKey", 0.4f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.4f }, { "fltS", 0.15f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.03f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.0005f },
        { "modD", 0.06f }, { "modPitch", 12.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.5f }, { "subWave", 0 }, { "voiceMode", 1 }, { "waEnvPos", -0.5f }, { "waFine", 0.0f },
        { "waFlip", 0 }, { "waInv", 0 }, { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", -1 },
        { "waPos", 0.6f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 5 }, { "wbEnvPos", 0.0f },
        { "wbFine", 0.0f }, { "wbFlip", 0 }, { "wbInv", 0 }, { "wbLevel", 0.0f }, { "wbLfoPos", 0.0f },
        { "wbOct", -1 }, { "wbPos", 0.0f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 0 }, { "wtMode", 0 }
    });

    // First full row that leaves out waFlip, waInv, wbFlip and wbInv. That gives 98 pairs, and
    // those four IDs keep their defaults. waRev and wbRev are still listed. It is on engine 0 with
    // voiceMode 0. Both oscillators read table 1 at position 0.5 and octave -1, with wbFine 9 and
    // wbLevel 0.45. The filter values are fltCutoff 450, fltDrive 0.3 and fltReso 0.3. ampR is
    // short at 0.08.
    addPresetRow (rows, "High Energy Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.3f }, { "ampR", 0.08f }, { "ampS", 0.6f }, { "ampVel", 0.6f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 0 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 450.0f }, { "fltD", 0.25f }, { "fltDrive", 0.3f }, { "fltEnv", 0.5f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.3f }, { "fltS", 0.1f }, { "fltType", 0 },
        { "fltVel", 0.4f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", -1 }, { "waPos", 0.5f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 1 }, { "wbEnvPos", 0.0f }, { "wbFine", 9.0f }, { "wbLevel", 0.45f },
        { "wbLfoPos", 0.0f }, { "wbOct", -1 }, { "wbPos", 0.5f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 1 }, { "wtMode", 0 }
    });

    // Same 98-ID shape as High Energy Bass, with no flip or invert IDs. The analog layer is on:
    // anLevel 0.3, anWave 1 and anPW 0.4. Its l1 values differ from the recurring ones: l1Rate
    // 5.6, l1Pitch 0.3, l1Delay 0.4 and l1Fade 0.6. It sets glide 0.07 and voiceMode 1. Both
    // oscillators read table 1 at 0.55 and 0.75, with wbFine 7. dlFb is 0.3, below the usual 0.35.
    addPresetRow (rows, "Golden Era Lead", "Lead", {
        { "ampA", 0.005f }, { "ampD", 0.5f }, { "ampR", 0.25f }, { "ampS", 0.9f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.3f }, { "anOct", 0 }, { "anPW", 0.4f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 1 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.3f }, { "dlMix", 0.25f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 2800.0f }, { "fltD", 0.5f }, { "fltDrive", 0.1f }, { "fltEnv", 0.35f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.3f }, { "fltS", 0.5f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.07f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.4f }, { "l1Div", 13 }, { "l1Fade", 0.6f },
        { "l1Pitch", 0.3f }, { "l1Rate", 5.6f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.2f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 1 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.55f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 1 }, { "wbEnvPos", 0.0f }, { "wbFine", 7.0f }, { "wbLevel", 0.5f },
        { "wbLfoPos", 0.0f }, { "wbOct", 0 }, { "wbPos", 0.75f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 1 }, { "wtMode", 0 }
    });

    // The name is kept exactly as spelled, because buildFactoryPresets looks up master levels and
    // corrections by that string. This is a 98-pair row on engine 1 with fltType 1. It sets
    // fltCutoff 9000, fltDrive 0.5, fltVel 0.5 and ampVel 0.8. waTable 13 sits at waPos 0.9 with
    // waEnvPos -0.6 and modD 0.4. wbTable 17 sits at 0.7 with wbLevel 0.4. ampS is 0.2.
    addPresetRow (rows, "Agressive DX", "Keys & Bells", {
        { "ampA", 0.001f }, { "ampD", 0.9f }, { "ampR", 0.35f }, { "ampS", 0.2f }, { "ampVel", 0.8f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.2f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 9000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.5f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 1 },
        { "fltVel", 0.5f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 0.4f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.15f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", -0.6f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.9f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 13 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.4f },
        { "wbLfoPos", 0.0f }, { "wbOct", 0 }, { "wbPos", 0.7f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 17 }, { "wtMode", 0 }
    });

    // A 98-pair row on engine 0 with the lowest source levels here. waLevel is 0.2, wbLevel 0.1
    // and anLevel 0.15, with anOct -1. waTable 48 reads from position 0, and wbTable 1 from 0.6.
    // drift is 0.35. The filter uses fltCutoff 1100, fltEnv 0.45, fltReso 0.35, fltS 0.25, fltA
    // 0.002 and fltDrive 0.15.
    addPresetRow (rows, "Mini M Influences", "Keys & Bells", {
        { "ampA", 0.002f }, { "ampD", 0.8f }, { "ampR", 0.3f }, { "ampS", 0.5f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.15f }, { "anOct", -1 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.35f }, { "engine", 0 }, { "fltA", 0.002f }, { "fltAnalog", 1 },
        { "fltCutoff", 1100.0f }, { "fltD", 0.45f }, { "fltDrive", 0.15f }, { "fltEnv", 0.45f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.35f }, { "fltS", 0.25f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.15f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.2f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.0f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 48 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.1f },
        { "wbLfoPos", 0.0f }, { "wbOct", 0 }, { "wbPos", 0.6f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 1 },
        { "wtMode", 0 }
    });

    // It is the only row in the block with l2Sync 1, l2Wave 5 or l2Div 13. It is also the only one
    // with a non-zero fltLfo (0.35) and with fltType 2. It is the first row here with wtMode 3,
    // and it sets waLfoPos 0.5 on table 38. wbTable 9 runs at wbLevel 0.4. Elsewhere it has
    // fltReso 0.5, dlDiv 11 and dlMix 0.25. It is a 98-pair row on engine 0.
    addPresetRow (rows, "The Analog Robots", "Keys & Bells", {
        { "ampA", 0.002f }, { "ampD", 0.5f }, { "ampR", 0.25f }, { "ampS", 0.4f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 11 }, { "dlFb", 0.35f }, { "dlMix", 0.25f }, { "dlPing", 1 },
        { "dlSync", 1 }, { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 0 }, { "fltA", 0.004f },
        { "fltAnalog", 1 }, { "fltCutoff", 1800.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f },
        { "fltKey", 0.5f }, { "fltLfo", 0.35f }, { "fltR", 0.4f }, { "fltReso", 0.5f }, { "fltS", 0.3f },
        { "fltType", 2 }, { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 },
        { "keySync", 1 }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 },
        { "l1Fade", 0.5f }, { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 },
        { "l1Wheel", 0.5f }, { "l2Div", 13 }, { "l2Rate", 0.4f }, { "l2Sync", 1 }, { "l2Wave", 5 },
        { "legato", 1 }, { "modA", 0.002f }, { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f },
        { "modS", 0.0f }, { "modWheel", 0.0f }, { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f },
        { "rvDamp", 0.4f }, { "rvMix", 0.15f }, { "rvSize", 0.6f }, { "stackDetune", 12.0f },
        { "stackInterval", 0 }, { "stackSpread", 0.6f }, { "subLevel", 0.0f }, { "subWave", 0 },
        { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f }, { "waLevel", 0.8f }, { "waLfoPos", 0.5f },
        { "waOct", 0 }, { "waPos", 0.4f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 38 },
        { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.4f }, { "wbLfoPos", 0.0f }, { "wbOct", 0 },
        { "wbPos", 0.3f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 9 }, { "wtMode", 3 }
    });

    // A 98-pair row on engine 1 where both oscillators read table 48, at 0.3 and 0.6. waFine -4 is
    // the only non-zero waFine in the block, set against wbFine 8 and wbLevel 0.6. Its timings are
    // longer than the pluck and bass rows: ampA 0.45, fltA 0.8, fltD 2.0 and fltR 1.5. drift is
    // 0.4, and l1Pitch is a small 0.05. rvMix is 0.35 with rvSize 0.75.
    addPresetRow (rows, "Old Prophet", "Pad", {
        { "ampA", 0.45f }, { "ampD", 1.5f }, { "ampR", 1.6f }, { "ampS", 0.85f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.4f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.4f }, { "engine", 1 }, { "fltA", 0.8f }, { "fltAnalog", 1 },
        { "fltCutoff", 1600.0f }, { "fltD", 2.0f }, { "fltDrive", 0.1f }, { "fltEnv", 0.3f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 1.5f }, { "fltReso", 0.2f }, { "fltS", 0.5f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.05f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.35f },
        { "rvSize", 0.75f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", -4.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.3f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 48 }, { "wbEnvPos", 0.0f }, { "wbFine", 8.0f }, { "wbLevel", 0.6f },
        { "wbLfoPos", 0.0f }, { "wbOct", 0 }, { "wbPos", 0.6f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 48 }, { "wtMode", 0 }
    });

    // It is the only row in the block with anWave 4, here at anLevel 0.5 on engine 1. dlDiv 10,
    // dlFb 0.4 and dlMix 0.3 differ from the recurring delay values. The filter uses fltCutoff
    // 600, fltEnv 0.6, fltA 0.001, fltR 0.25 and fltReso 0.35. waTable 1 is at waPos 0.7. The B
    // side stays off with wbLevel 0 and wbOct -1. voiceMode is 2 with stackDetune 10.
    addPresetRow (rows, "Analog Planet Pluck", "Pluck", {
        { "ampA", 0.001f }, { "ampD", 0.5f }, { "ampR", 0.35f }, { "ampS", 0.0f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.5f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 4 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 10 }, { "dlFb", 0.4f }, { "dlMix", 0.3f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.001f }, { "fltAnalog", 1 },
        { "fltCutoff", 600.0f }, { "fltD", 0.25f }, { "fltDrive", 0.1f }, { "fltEnv", 0.6f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.25f }, { "fltReso", 0.35f }, { "fltS", 0.0f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.3f },
        { "rvSize", 0.7f }, { "stackDetune", 10.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 2 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.7f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 1 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.0f },
        { "wbLfoPos", 0.0f }, { "wbOct", -1 }, { "wbPos", 0.0f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 0 }, { "wtMode", 0 }
    });

    // The apostrophe is an ordinary character in the name string, which is also the lookup key for
    // corrections. It is the only row here with subWave 2, at subLevel 0.55. The analog layer is
    // set to anLevel 0.5, anOct -1, anWave 1 and anPW 0.3. glide is 0.02 and voiceMode 1 on engine
    // 0. waTable 48 runs at waOct -1 from position 0, with fltCutoff 700.
    addPresetRow (rows, "You Think You're A Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.5f }, { "ampR", 0.1f }, { "ampS", 0.9f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.5f }, { "anOct", -1 }, { "anPW", 0.3f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 1 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 0 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 700.0f }, { "fltD", 0.3f }, { "fltDrive", 0.1f }, { "fltEnv", 0.4f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.25f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.02f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.55f }, { "subWave", 2 }, { "voiceMode", 1 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", -1 }, { "waPos", 0.0f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 48 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.0f },
        { "wbLfoPos", 0.0f }, { "wbOct", -1 }, { "wbPos", 0.0f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 0 }, { "wtMode", 0 }
    });

    // A 98-pair row on engine 1 with fltType 1 and fltCutoff 5500. The mod values are modA 0.001,
    // modD 0.6 and modS 0.2, and waEnvPos 0.3 acts on table 7 at 0.3. wbTable 1 sits at 0.75 with
    // wbLevel 0.5. glide is 0.03 and voiceMode 1. l1Pitch 0.2 comes with l1Delay 0.4. dlMix and
    // rvMix are both 0.3.
    addPresetRow (rows, "Italo Bell Lead", "Lead", {
        { "ampA", 0.002f }, { "ampD", 0.8f }, { "ampR", 0.4f }, { "ampS", 0.7f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.3f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.3f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 5500.0f }, { "fltD", 0.5f }, { "fltDrive", 0.1f }, { "fltEnv", 0.2f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.5f }, { "fltType", 1 },
        { "fltVel", 0.2f }, { "glide", 0.03f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.4f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.2f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.001f },
        { "modD", 0.6f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.2f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.3f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 1 }, { "waEnvPos", 0.3f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.3f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 7 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.5f },
        { "wbLfoPos", 0.0f }, { "wbOct", 0 }, { "wbPos", 0.75f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 1 }, { "wtMode", 0 }
    });

    // It is the only row here with l2Wave 0, and l2Rate is 0.12. It is also the only one with a
    // negative wbLfoPos (-0.3), set against waLfoPos 0.4 and waEnvPos 0.3. The mod stage is slow:
    // modA 2, modD 4, modR 3 and modS 0.5. It reads tables 3 and 10, with wbFine 6 and wbLevel
    // 0.45. voiceMode is 2 with stackDetune 10. fltType is 1 with fltCutoff 4500.
    addPresetRow (rows, "Wavetable Pad", "Pad", {
        { "ampA", 1.2f }, { "ampD", 2.0f }, { "ampR", 2.5f }, { "ampS", 0.85f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.4f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 4500.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.2f }, { "fltS", 0.3f }, { "fltType", 1 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.12f }, { "l2Sync", 0 }, { "l2Wave", 0 }, { "legato", 1 }, { "modA", 2.0f },
        { "modD", 4.0f }, { "modPitch", 0.0f }, { "modR", 3.0f }, { "modS", 0.5f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.45f },
        { "rvSize", 0.85f }, { "stackDetune", 10.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 2 }, { "waEnvPos", 0.3f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.4f }, { "waOct", 0 }, { "waPos", 0.3f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 3 }, { "wbEnvPos", 0.0f }, { "wbFine", 6.0f }, { "wbLevel", 0.45f },
        { "wbLfoPos", -0.3f }, { "wbOct", 0 }, { "wbPos", 0.5f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 10 }, { "wtMode", 0 }
    });

    // The second row here with chMode 1, and it has the highest chMix in the block (0.8), with
    // chDepth 0.7 and chRate 0.6. It is one of two rows with a non-zero anPwm (0.5); the other is
    // Pulse Bass. That sits beside anLevel 0.5, anWave 1 and l2Rate 0.6. Both oscillators read
    // table 48 at 0.5, with wbFine -6. fltType is 1, and fltS is 0.6.
    addPresetRow (rows, "Classic 106 Strings", "Pad", {
        { "ampA", 0.35f }, { "ampD", 1.0f }, { "ampR", 1.1f }, { "ampS", 0.85f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.5f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.5f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 1 },
        { "bendRange", 2 }, { "chDepth", 0.7f }, { "chMix", 0.8f }, { "chMode", 1 }, { "chRate", 0.6f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.5f }, { "fltAnalog", 1 },
        { "fltCutoff", 3800.0f }, { "fltD", 1.5f }, { "fltDrive", 0.1f }, { "fltEnv", 0.15f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.1f }, { "fltS", 0.6f }, { "fltType", 1 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.6f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.3f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.5f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 48 }, { "wbEnvPos", 0.0f }, { "wbFine", -6.0f }, { "wbLevel", 0.5f },
        { "wbLfoPos", 0.0f }, { "wbOct", 0 }, { "wbPos", 0.5f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 48 }, { "wtMode", 0 }
    });

    // A 98-pair row on engine 0 with voiceMode 1. Both oscillators read table 48 at 0.5 and octave
    // -1, with wbFine 5 and wbLevel 0.6. subLevel is 0.3. The filter uses fltCutoff 500, fltDrive
    // 0.35, fltEnv 0.5, fltReso 0.4 and fltS 0.2. ampR is 0.12.
    addPresetRow (rows, "Jupiter Four Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.4f }, { "ampR", 0.12f }, { "ampS", 0.8f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 0 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 500.0f }, { "fltD", 0.3f }, { "fltDrive", 0.35f }, { "fltEnv", 0.5f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.4f }, { "fltS", 0.2f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.3f }, { "subWave", 0 }, { "voiceMode", 1 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", -1 }, { "waPos", 0.5f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 48 }, { "wbEnvPos", 0.0f }, { "wbFine", 5.0f }, { "wbLevel", 0.6f },
        { "wbLfoPos", 0.0f }, { "wbOct", -1 }, { "wbPos", 0.5f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 48 }, { "wtMode", 0 }
    });

    // Although it sits among the hwTune -5 full rows, it carries hwTune 187, the same value as
    // rows 29 to 49, together with hwProg 31 on engine 2. It has the second-largest wbFine in the
    // block (35), on table 7 at 0.6 with wbOct 1. waTable 0 runs at 0.714286 with waOct 1. ampS is
    // 0, ampD 2.5 and ampR 2.0.
    addPresetRow (rows, "Bright Bells", "Keys & Bells", {
        { "ampA", 0.001f }, { "ampD", 2.5f }, { "ampR", 2.0f }, { "ampS", 0.0f }, { "ampVel", 0.4f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.25f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 31 }, { "hwTune", 187 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.35f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 1 }, { "waPos", 0.714286f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 0 }, { "wbEnvPos", 0.0f }, { "wbFine", 35.0f }, { "wbLevel", 0.5f },
        { "wbLfoPos", 0.0f }, { "wbOct", 1 }, { "wbPos", 0.6f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 7 },
        { "wtMode", 0 }
    });

    // One of the 102-pair rows that do list waFlip, waInv, wbFlip and wbInv. It uses engine 2 with
    // hwProg 26. It reads table 14 at 0.4 and table 7 at 0.3, both at octave 1, with wbFine 12.
    // ampD 3 and ampR 2.5 come with ampS 0. It sets dlMix 0.2, chMix 0.5, rvMix 0.4 and rvSize
    // 0.8. The name begins with digits and an apostrophe and is matched as written.
    addPresetRow (rows, "80's Bells 2", "Keys & Bells", {
        { "ampA", 0.001f }, { "ampD", 3.0f }, { "ampR", 2.5f }, { "ampS", 0.0f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.5f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.2f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 26 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.4f },
        { "rvSize", 0.8f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waFlip", 0 }, { "waInv", 0 }, { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 1 },
        { "waPos", 0.4f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 14 }, { "wbEnvPos", 0.0f },
        { "wbFine", 12.0f }, { "wbFlip", 0 }, { "wbInv", 0 }, { "wbLevel", 0.4f }, { "wbLfoPos", 0.0f },
        { "wbOct", 1 }, { "wbPos", 0.3f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 7 }, { "wtMode", 0 }
    });

    // It is the only row here with drift 0.5, the highest in the block. It is one of two rows with
    // a non-zero noiseLevel (0.04). The l1 stage is set apart: l1Delay and l1Fade are 0, l1Rate
    // 0.7 and l1Pitch 0.1. rvDamp 0.6 is the highest rvDamp here. It uses engine 2 with hwProg 20.
    // Both oscillators run at octave 1, with wbTable 16 at 0.3 and wbFine 6.
    addPresetRow (rows, "Lofi Warm Pad", "Pad", {
        { "ampA", 0.7f }, { "ampD", 2.0f }, { "ampR", 2.2f }, { "ampS", 0.85f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.6f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.5f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 20 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.0f }, { "l1Div", 13 }, { "l1Fade", 0.0f },
        { "l1Pitch", 0.1f }, { "l1Rate", 0.7f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.04f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.6f }, { "rvMix", 0.45f },
        { "rvSize", 0.8f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 1 }, { "waPos", 0.0f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 0 }, { "wbEnvPos", 0.0f }, { "wbFine", 6.0f }, { "wbLevel", 0.5f },
        { "wbLfoPos", 0.0f }, { "wbOct", 1 }, { "wbPos", 0.3f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 16 }, { "wtMode", 0 }
    });

    // It shares ampS 1.0 with ampVel 0 with Analog Lead, Square Lead, Brass Pluck, Fat Triangle
    // Bass and Fat Vex Brass. Its oscillator levels are low: waLevel 0.25 and wbLevel 0.15.
    // waTable 0 sits at 0.857143 and wbTable 12 at 0.6, both at octave 1, with wbFine 6. It uses
    // engine 2 with hwProg 26 and keeps fltCutoff 12000 with fltEnv 0.
    addPresetRow (rows, "Clean Synth Brass", "Brass", {
        { "ampA", 0.001f }, { "ampD", 0.5f }, { "ampR", 0.3f }, { "ampS", 1.0f }, { "ampVel", 0.0f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.25f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 26 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.2f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.25f }, { "waLfoPos", 0.0f }, { "waOct", 1 }, { "waPos", 0.857143f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 0 }, { "wbEnvPos", 0.0f }, { "wbFine", 6.0f }, { "wbLevel", 0.15f },
        { "wbLfoPos", 0.0f }, { "wbOct", 1 }, { "wbPos", 0.6f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 12 }, { "wtMode", 0 }
    });

    // Runs on engine 2 with hwProg 0 and hwTune -5, unlike rows 29 to 49, which pair hwProg 0 with
    // 187. The filter is set by fltCutoff 2500, fltEnv 0.4, fltA 0.002, fltReso 0.1 and fltS 0.4.
    // waTable 13 is at 0.3 and waOct 1. wbTable 0 starts at position 0 with wbOct 2 and wbLevel
    // 0.4. ampD 1.8 comes with ampS 0.3, and dlMix is 0.15.
    addPresetRow (rows, "Sunrise Keys", "Keys & Bells", {
        { "ampA", 0.002f }, { "ampD", 1.8f }, { "ampR", 0.8f }, { "ampS", 0.3f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.45f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.15f }, { "dlPing", 1 },
        { "dlSync", 1 }, { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.002f },
        { "fltAnalog", 1 }, { "fltCutoff", 2500.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.4f },
        { "fltKey", 0.5f }, { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.1f }, { "fltS", 0.4f },
        { "fltType", 0 }, { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 },
        { "keySync", 1 }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 },
        { "l1Fade", 0.5f }, { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 },
        { "l1Wheel", 0.5f }, { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 },
        { "modA", 0.002f }, { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f },
        { "modWheel", 0.0f }, { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f },
        { "rvDamp", 0.4f }, { "rvMix", 0.3f }, { "rvSize", 0.6f }, { "stackDetune", 12.0f },
        { "stackInterval", 0 }, { "stackSpread", 0.6f }, { "subLevel", 0.0f }, { "subWave", 0 },
        { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f }, { "waLevel", 0.8f }, { "waLfoPos", 0.0f },
        { "waOct", 1 }, { "waPos", 0.3f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 13 },
        { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.4f }, { "wbLfoPos", 0.0f }, { "wbOct", 2 },
        { "wbPos", 0.0f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 0 }, { "wtMode", 0 }
    });

    // A 98-pair row on engine 2 with hwProg 5, a value Crystal Chimes 2 and Fat Vex Brass also
    // use. It sets voiceMode 1 and glide 0.05, with l1Pitch 0.25 after l1Delay 0.4. Both
    // oscillators read table 0 at octave 1: waPos 0.857143, and wbPos 0.428571 with wbFine 10.
    // ampS is 1.0 with ampVel 0, and the filter stays at fltCutoff 12000 with fltEnv 0.
    addPresetRow (rows, "Analog Lead", "Lead", {
        { "ampA", 0.001f }, { "ampD", 0.4f }, { "ampR", 0.2f }, { "ampS", 1.0f }, { "ampVel", 0.0f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.2f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.05f }, { "hwProg", 5 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.4f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.25f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.2f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 1 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 1 }, { "waPos", 0.857143f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 0 }, { "wbEnvPos", 0.0f }, { "wbFine", 10.0f }, { "wbLevel", 0.5f },
        { "wbLfoPos", 0.0f }, { "wbOct", 1 }, { "wbPos", 0.428571f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 0 }, { "wtMode", 0 }
    });

    // hwProg 26 on engine 2 with the analog layer on at anLevel 0.3 and anWave 1. It sets glide
    // 0.04 and voiceMode 1, with l1Pitch 0.2 after l1Delay 0.5. waTable 0 is at 0.428571 and waOct
    // 1. The B side is off with wbLevel 0 and wbOct -1. ampS is 1.0 with ampVel 0, and rvMix is
    // 0.15.
    addPresetRow (rows, "Square Lead", "Lead", {
        { "ampA", 0.001f }, { "ampD", 0.4f }, { "ampR", 0.25f }, { "ampS", 1.0f }, { "ampVel", 0.0f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.3f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 1 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.2f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.04f }, { "hwProg", 26 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.5f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.2f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.15f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 1 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 1 }, { "waPos", 0.428571f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 0 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.0f },
        { "wbLfoPos", 0.0f }, { "wbOct", -1 }, { "wbPos", 0.0f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 0 }, { "wtMode", 0 }
    });

    // The category string is "Pluck" even though the name says Brass, and sorting groups by the
    // category string, not the name. It uses hwProg 31 on engine 2, the value Bright Bells also
    // uses. dlDiv 10 comes with dlMix 0.25. waTable 12 is at 0.5. wbTable 0 is at 0.857143 with
    // wbFine 8 and wbLevel 0.35, both at octave 1. ampS is 1.0 with ampVel 0.
    addPresetRow (rows, "Brass Pluck", "Pluck", {
        { "ampA", 0.001f }, { "ampD", 0.3f }, { "ampR", 0.15f }, { "ampS", 1.0f }, { "ampVel", 0.0f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 10 }, { "dlFb", 0.35f }, { "dlMix", 0.25f }, { "dlPing", 1 },
        { "dlSync", 1 }, { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f },
        { "fltAnalog", 1 }, { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f },
        { "fltKey", 0.5f }, { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f },
        { "fltType", 0 }, { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 31 }, { "hwTune", -5 },
        { "keySync", 1 }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 },
        { "l1Fade", 0.5f }, { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 },
        { "l1Wheel", 0.5f }, { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 },
        { "modA", 0.002f }, { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f },
        { "modWheel", 0.0f }, { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f },
        { "rvDamp", 0.4f }, { "rvMix", 0.2f }, { "rvSize", 0.6f }, { "stackDetune", 12.0f },
        { "stackInterval", 0 }, { "stackSpread", 0.6f }, { "subLevel", 0.0f }, { "subWave", 0 },
        { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f }, { "waLevel", 0.8f }, { "waLfoPos", 0.0f },
        { "waOct", 1 }, { "waPos", 0.5f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 12 },
        { "wbEnvPos", 0.0f }, { "wbFine", 8.0f }, { "wbLevel", 0.35f }, { "wbLfoPos", 0.0f }, { "wbOct", 1 },
        { "wbPos", 0.857143f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 0 }, { "wtMode", 0 }
    });

    // hwProg 26 on engine 2. waTable 7 is at 0.5 and waOct 1. wbTable 0 is at 0.714286 with wbOct
    // 2, wbFine 20 and wbLevel 0.4. ampS is 0 with ampD 2.8 and ampR 2.4. rvMix 0.45 and rvSize
    // 0.85 sit above the recurring 0.35 and 0.6, and dlMix is 0.2.
    addPresetRow (rows, "Shining Bell", "Keys & Bells", {
        { "ampA", 0.001f }, { "ampD", 2.8f }, { "ampR", 2.4f }, { "ampS", 0.0f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.3f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.2f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 26 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.45f },
        { "rvSize", 0.85f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 1 }, { "waPos", 0.5f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 7 }, { "wbEnvPos", 0.0f }, { "wbFine", 20.0f }, { "wbLevel", 0.4f },
        { "wbLfoPos", 0.0f }, { "wbOct", 2 }, { "wbPos", 0.714286f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 0 }, { "wtMode", 0 }
    });

    // The last full row before the short block. It is the only row here with a non-zero semitone,
    // wbSemi 7, set with wbOct 2 on table 14 at 0.8. Its two levels are the highest pair in the
    // block: waLevel 1.0 and wbLevel 0.8. waTable 22 is at 0.6 with waOct 1. It uses hwProg 5,
    // dlDiv 11, dlMix 0.25, rvMix 0.5 and rvSize 0.9.
    addPresetRow (rows, "Crystal Chimes 2", "Keys & Bells", {
        { "ampA", 0.001f }, { "ampD", 3.0f }, { "ampR", 2.0f }, { "ampS", 0.0f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 11 }, { "dlFb", 0.35f }, { "dlMix", 0.25f }, { "dlPing", 1 },
        { "dlSync", 1 }, { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f },
        { "fltAnalog", 1 }, { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f },
        { "fltKey", 0.5f }, { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f },
        { "fltType", 0 }, { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 5 }, { "hwTune", -5 },
        { "keySync", 1 }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 },
        { "l1Fade", 0.5f }, { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 },
        { "l1Wheel", 0.5f }, { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 },
        { "modA", 0.002f }, { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f },
        { "modWheel", 0.0f }, { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f },
        { "rvDamp", 0.4f }, { "rvMix", 0.5f }, { "rvSize", 0.9f }, { "stackDetune", 12.0f },
        { "stackInterval", 0 }, { "stackSpread", 0.6f }, { "subLevel", 0.0f }, { "subWave", 0 },
        { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f }, { "waLevel", 1.0f }, { "waLfoPos", 0.0f },
        { "waOct", 1 }, { "waPos", 0.6f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 22 },
        { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.8f }, { "wbLfoPos", 0.0f }, { "wbOct", 2 },
        { "wbPos", 0.8f }, { "wbRev", 0 }, { "wbSemi", 7 }, { "wbTable", 14 }, { "wtMode", 0 }
    });

    // First short row: 22 pairs in the written order, which addPresetRow keeps in values. Every ID
    // it leaves out, such as ampVel and all dl and l1 IDs, keeps its default. Each of rows 29 to
    // 49 sets engine 2, hwProg 0 and hwTune 187. fltAnalog is 1 in all of them except Steel Brass.
    // Here both oscillators read table 0 at 0.142857 and 0.571429 and octave -1. voiceMode is 2
    // with stackDetune 14.
    addPresetRow (rows, "Iron Bass", "Bass", {
        { "waTable", 0 }, { "waPos", 0.142857f }, { "waOct", -1 }, { "wbTable", 0 }, { "wbPos", 0.571429f },
        { "wbOct", -1 }, { "wbLevel", 0.5f }, { "voiceMode", 2 }, { "stackDetune", 14.0f },
        { "fltCutoff", 400.0f }, { "fltEnv", 0.35f }, { "fltA", 0.02f }, { "fltS", 0.2f }, { "fltReso", 0.33f },
        { "ampA", 0.001f }, { "ampD", 0.6f }, { "ampS", 0.7f }, { "ampR", 0.15f }, { "engine", 2 },
        { "hwProg", 0 }, { "hwTune", 187 }, { "fltAnalog", 1 }
    });

    // A 21-pair short row. Unlike Iron Bass it leaves ampD and ampS at their defaults. It has the
    // lowest fltCutoff in the block (250), with fltReso 0.66, the value Seq Pulse and Iron Lead
    // also use. subLevel 0.6 uses subWave 1. The B side reads table 0 at 0.857143 with wbFine 6
    // and wbLevel 0.45, and both oscillators run at octave -1.
    addPresetRow (rows, "Sub Growl", "Bass", {
        { "waTable", 0 }, { "waPos", 0.0f }, { "waOct", -1 }, { "wbTable", 0 }, { "wbPos", 0.857143f },
        { "wbOct", -1 }, { "wbLevel", 0.45f }, { "wbFine", 6.0f }, { "subLevel", 0.6f }, { "subWave", 1 },
        { "fltCutoff", 250.0f }, { "fltEnv", 0.45f }, { "fltA", 0.03f }, { "fltS", 0.3f }, { "fltReso", 0.66f },
        { "ampA", 0.001f }, { "ampR", 0.12f }, { "engine", 2 }, { "hwProg", 0 }, { "hwTune", 187 },
        { "fltAnalog", 1 }
    });

    // A 23-pair short row that leaves ampS and ampR at their defaults. It is the second row here
    // with a non-zero anPwm (0.3), beside anLevel 0.5, anWave 1 and anPW 0.3. l2Rate is 0.6.
    // waTable 2 is at 0.6 and wbTable 0 at 0.428571, both at octave -1. fltCutoff is 600 with
    // fltReso 0.33.
    addPresetRow (rows, "Pulse Bass", "Bass", {
        { "waTable", 2 }, { "waPos", 0.6f }, { "waOct", -1 }, { "wbTable", 0 }, { "wbPos", 0.428571f },
        { "wbOct", -1 }, { "wbLevel", 0.4f }, { "anLevel", 0.5f }, { "anWave", 1 }, { "anPW", 0.3f },
        { "anPwm", 0.3f }, { "l2Rate", 0.6f }, { "fltCutoff", 600.0f }, { "fltEnv", 0.4f }, { "fltA", 0.01f },
        { "fltS", 0.3f }, { "fltReso", 0.33f }, { "ampA", 0.001f }, { "ampD", 0.5f }, { "engine", 2 },
        { "hwProg", 0 }, { "hwTune", 187 }, { "fltAnalog", 1 }
    });

    // The only row in the block that sets fltAnalog to 0; every other row that lists it sets 1. It
    // is a 23-pair short row. voiceMode is 2 with stackDetune 16. waTable 12 is at 0.7 and wbTable
    // 0 at 0.857143, with wbFine 9 and wbLevel 0.45. fltEnv 0.55 comes with fltA 0.12, fltCutoff
    // 700 and fltReso 0.33, and rvMix is 0.2.
    addPresetRow (rows, "Steel Brass", "Brass", {
        { "waTable", 12 }, { "waPos", 0.7f }, { "wbTable", 0 }, { "wbPos", 0.857143f }, { "wbOct", 0 },
        { "wbLevel", 0.45f }, { "wbFine", 9.0f }, { "voiceMode", 2 }, { "stackDetune", 16.0f },
        { "fltCutoff", 700.0f }, { "fltEnv", 0.55f }, { "fltA", 0.12f }, { "fltS", 0.5f }, { "fltReso", 0.33f },
        { "ampA", 0.05f }, { "ampD", 0.6f }, { "ampS", 0.8f }, { "ampR", 0.35f }, { "rvMix", 0.2f },
        { "engine", 2 }, { "hwProg", 0 }, { "hwTune", 187 }, { "fltAnalog", 0 }
    });

    // An 18-pair short row that sets no voiceMode, so unlike Steel Brass it keeps the default. It
    // also leaves ampD and fltReso at their defaults. Both oscillators read table 12, at 0.45 and
    // 0.55. wbFine -7 is the most negative fine value in the block. The filter is set by fltCutoff
    // 900, fltEnv 0.5, fltA 0.1 and fltS 0.55.
    addPresetRow (rows, "Horn Section", "Brass", {
        { "waTable", 12 }, { "waPos", 0.45f }, { "wbTable", 12 }, { "wbPos", 0.55f }, { "wbOct", 0 },
        { "wbLevel", 0.5f }, { "wbFine", -7.0f }, { "fltCutoff", 900.0f }, { "fltEnv", 0.5f }, { "fltA", 0.1f },
        { "fltS", 0.55f }, { "ampA", 0.04f }, { "ampS", 0.9f }, { "ampR", 0.3f }, { "engine", 2 }, { "hwProg", 0 },
        { "hwTune", 187 }, { "fltAnalog", 1 }
    });

    // A full 102-pair row in ascending order inside the short block. It fixes every listed ID
    // instead of leaving defaults, while still using engine 2, hwProg 0 and hwTune 187 like its
    // neighbours. waTable 12 is at 0.6, and wbTable 0 at 0.857143 with wbFine 8 and wbLevel 0.5.
    // voiceMode is 2 with stackDetune 14. The filter uses fltCutoff 600, fltEnv 0.6, fltA 0.03 and
    // fltReso 0.33.
    addPresetRow (rows, "Brass Stab", "Brass", {
        { "ampA", 0.005f }, { "ampD", 0.35f }, { "ampR", 0.15f }, { "ampS", 0.3f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.03f }, { "fltAnalog", 1 },
        { "fltCutoff", 600.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.6f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.33f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", 187 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.2f },
        { "rvSize", 0.6f }, { "stackDetune", 14.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 2 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waFlip", 0 }, { "waInv", 0 }, { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 },
        { "waPos", 0.6f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 12 }, { "wbEnvPos", 0.0f },
        { "wbFine", 8.0f }, { "wbFlip", 0 }, { "wbInv", 0 }, { "wbLevel", 0.5f }, { "wbLfoPos", 0.0f },
        { "wbOct", 0 }, { "wbPos", 0.857143f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 0 }, { "wtMode", 0 }
    });

    // A 20-pair short row. voiceMode 2 comes after fltAnalog, which only changes its place in
    // values. waTable 6 is at 0.714286. wbTable 0 reads from position 0 with wbOct 1 and wbLevel
    // 0.35. fltCutoff is 5000 with fltReso 0. The amp values run 0.4, 1.0, 0.9 and 1.4, and it
    // sets chMix 0.6, rvMix 0.45 and rvSize 0.85.
    addPresetRow (rows, "Glass Organ Pad", "Pad", {
        { "waTable", 6 }, { "waPos", 0.714286f }, { "wbTable", 0 }, { "wbPos", 0.0f }, { "wbOct", 1 },
        { "wbLevel", 0.35f }, { "fltCutoff", 5000.0f }, { "fltReso", 0.0f }, { "ampA", 0.4f }, { "ampD", 1.0f },
        { "ampS", 0.9f }, { "ampR", 1.4f }, { "chMix", 0.6f }, { "rvMix", 0.45f }, { "rvSize", 0.85f },
        { "engine", 2 }, { "hwProg", 0 }, { "hwTune", 187 }, { "fltAnalog", 1 }, { "voiceMode", 2 }
    });

    // A 24-pair short row. Both oscillators read table 16, at 0.35 and 0.6, with wbFine 8 and
    // wbLevel 0.5. voiceMode is 2 with stackDetune 12. The filter is set by fltCutoff 2200, fltEnv
    // 0.2, fltA 0.6, fltS 0.7 and fltReso 0. The amp values are 0.5, 1.2, 0.9 and 1.4, with chMix
    // 0.7 and rvMix 0.35.
    addPresetRow (rows, "Warm Strings", "Pad", {
        { "waTable", 16 }, { "waPos", 0.35f }, { "wbTable", 16 }, { "wbPos", 0.6f }, { "wbOct", 0 },
        { "wbLevel", 0.5f }, { "wbFine", 8.0f }, { "voiceMode", 2 }, { "stackDetune", 12.0f },
        { "fltCutoff", 2200.0f }, { "fltEnv", 0.2f }, { "fltA", 0.6f }, { "fltS", 0.7f }, { "fltReso", 0.0f },
        { "ampA", 0.5f }, { "ampD", 1.2f }, { "ampS", 0.9f }, { "ampR", 1.4f }, { "chMix", 0.7f },
        { "rvMix", 0.35f }, { "engine", 2 }, { "hwProg", 0 }, { "hwTune", 187 }, { "fltAnalog", 1 }
    });

    // It has the largest rvSize in the block (0.95), with rvMix 0.6. Both oscillators read table
    // 4, at 0.3 and 0.7, and waLfoPos 0.3 comes with l2Rate 0.1. wbFine is 7. voiceMode is 2 with
    // stackDetune 18, and l1Pitch is 0.1. fltCutoff is 3200 with fltReso 0. ampA 0.8 and ampR 2.5
    // are the longest amp times among rows 29 to 49.
    addPresetRow (rows, "Space Choir", "Pad", {
        { "waTable", 4 }, { "waPos", 0.3f }, { "waLfoPos", 0.3f }, { "l2Rate", 0.1f }, { "wbTable", 4 },
        { "wbPos", 0.7f }, { "wbOct", 0 }, { "wbLevel", 0.5f }, { "wbFine", 7.0f }, { "voiceMode", 2 },
        { "stackDetune", 18.0f }, { "fltCutoff", 3200.0f }, { "fltReso", 0.0f }, { "ampA", 0.8f },
        { "ampD", 2.0f }, { "ampS", 0.9f }, { "ampR", 2.5f }, { "l1Pitch", 0.1f }, { "chMix", 0.6f },
        { "rvMix", 0.6f }, { "rvSize", 0.95f }, { "engine", 2 }, { "hwProg", 0 }, { "hwTune", 187 },
        { "fltAnalog", 1 }
    });

    // A 21-pair short row. waTable 13 is at 0.25. wbTable 0 reads from position 0 with wbOct 1 and
    // wbLevel 0.3. The amp values are 0.001, 2.2, 0.2 and 0.7, with ampVel 0.7. fltCutoff 3000
    // comes with fltEnv 0.3, fltA 0.002 and fltS 0.3. chMix is 0.35 and rvMix 0.2.
    addPresetRow (rows, "Tine Piano", "Keys & Bells", {
        { "waTable", 13 }, { "waPos", 0.25f }, { "wbTable", 0 }, { "wbPos", 0.0f }, { "wbOct", 1 },
        { "wbLevel", 0.3f }, { "fltCutoff", 3000.0f }, { "fltEnv", 0.3f }, { "fltA", 0.002f }, { "fltS", 0.3f },
        { "ampA", 0.001f }, { "ampD", 2.2f }, { "ampS", 0.2f }, { "ampR", 0.7f }, { "ampVel", 0.7f },
        { "chMix", 0.35f }, { "rvMix", 0.2f }, { "engine", 2 }, { "hwProg", 0 }, { "hwTune", 187 },
        { "fltAnalog", 1 }
    });

    // The second full row in the short block. It has the 98-ID shape, with no flip or invert IDs,
    // and still uses hwTune 187. Its wbFine of 40 is the largest in the block. Both oscillators
    // read table 0: waPos 1.0, and wbPos 0.571429 with wbOct 1 and wbLevel 0.5. ampS is 0 with
    // ampD 2.0 and ampR 1.8. fltCutoff is 6000 with fltReso 0.
    addPresetRow (rows, "Iron Bells", "Keys & Bells", {
        { "ampA", 0.001f }, { "ampD", 2.0f }, { "ampR", 1.8f }, { "ampS", 0.0f }, { "ampVel", 0.4f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 6000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.0f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", 187 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.35f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 1.0f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 0 }, { "wbEnvPos", 0.0f }, { "wbFine", 40.0f }, { "wbLevel", 0.5f },
        { "wbLfoPos", 0.0f }, { "wbOct", 1 }, { "wbPos", 0.571429f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 0 }, { "wtMode", 0 }
    });

    // A 15-pair short row that lists no B-side ID except wbLevel 0.0, which it sets explicitly at
    // the end with waOct 0. Whistle Lead and Vowel Lead list no wbLevel at all and so keep its
    // default. waTable 20 is at 0.3 and fltCutoff is 4000. The amp values are 0.001, 0.6, 0 and
    // 0.4, with ampVel 0.6 and rvMix 0.3.
    addPresetRow (rows, "Mallets", "Keys & Bells", {
        { "waTable", 20 }, { "waPos", 0.3f }, { "fltCutoff", 4000.0f }, { "ampA", 0.001f }, { "ampD", 0.6f },
        { "ampS", 0.0f }, { "ampR", 0.4f }, { "ampVel", 0.6f }, { "rvMix", 0.3f }, { "engine", 2 },
        { "hwProg", 0 }, { "hwTune", 187 }, { "fltAnalog", 1 }, { "waOct", 0 }, { "wbLevel", 0.0f }
    });

    // A 17-pair short row. It sets ampS 0 but lists no ampR, so ampR keeps its default. waTable 0
    // is at 0.571429, and wbTable 0 at 0.857143 with wbOct 1 and wbLevel 0.4. The filter is set by
    // fltCutoff 3000, fltEnv 0.5, fltA 0.001 and fltS 0. ampD is 0.9.
    addPresetRow (rows, "Iron Pluck", "Pluck", {
        { "waTable", 0 }, { "waPos", 0.571429f }, { "wbTable", 0 }, { "wbPos", 0.857143f }, { "wbOct", 1 },
        { "wbLevel", 0.4f }, { "fltCutoff", 3000.0f }, { "fltEnv", 0.5f }, { "fltA", 0.001f }, { "fltS", 0.0f },
        { "ampA", 0.001f }, { "ampD", 0.9f }, { "ampS", 0.0f }, { "engine", 2 }, { "hwProg", 0 },
        { "hwTune", 187 }, { "fltAnalog", 1 }
    });

    // A 15-pair short row using one oscillator, table 0 at position 0 and waOct 1. fltCutoff 20000
    // is the highest in the block, shared only with Computer, and fltReso is 0. The amp values are
    // short: ampD 0.12 and ampR 0.05 with ampS 0. dlMix 0.2 and dlDiv 13, added after fltAnalog,
    // are the only delay IDs it sets.
    addPresetRow (rows, "Morse", "Pluck", {
        { "waTable", 0 }, { "waPos", 0.0f }, { "waOct", 1 }, { "ampA", 0.001f }, { "ampD", 0.12f },
        { "ampS", 0.0f }, { "ampR", 0.05f }, { "fltCutoff", 20000.0f }, { "fltReso", 0.0f }, { "engine", 2 },
        { "hwProg", 0 }, { "hwTune", 187 }, { "fltAnalog", 1 }, { "dlMix", 0.2f }, { "dlDiv", 13 }
    });

    // An 18-pair short row. waTable 0 is at 0.285714. wbTable 20 is at 0.6 with wbOct 1 and
    // wbLevel 0.3; Koto Bass reads that same table 20 on its A side. The filter is set by
    // fltCutoff 2500, fltEnv 0.35, fltA 0.001 and fltS 0.1. The amp values are 0.001, 0.8, 0 and
    // 0.5.
    addPresetRow (rows, "Koto Pluck", "Pluck", {
        { "waTable", 0 }, { "waPos", 0.285714f }, { "wbTable", 20 }, { "wbPos", 0.6f }, { "wbOct", 1 },
        { "wbLevel", 0.3f }, { "fltCutoff", 2500.0f }, { "fltEnv", 0.35f }, { "fltA", 0.001f }, { "fltS", 0.1f },
        { "ampA", 0.001f }, { "ampD", 0.8f }, { "ampS", 0.0f }, { "ampR", 0.5f }, { "engine", 2 }, { "hwProg", 0 },
        { "hwTune", 187 }, { "fltAnalog", 1 }
    });

    // A 25-pair short row, the longest short row among rows 29 to 49. Both oscillators read table
    // 0, at 0.857143 and at 1.0 with wbFine 12 and wbLevel 0.5. voiceMode is 1 with glide 0.05.
    // The filter uses fltCutoff 1800, fltEnv 0.3, fltA 0.05, fltS 0.6 and fltReso 0.66. l1Pitch
    // 0.3 comes with l1Delay 0.4, and dlMix is 0.25.
    addPresetRow (rows, "Iron Lead", "Lead", {
        { "waTable", 0 }, { "waPos", 0.857143f }, { "wbTable", 0 }, { "wbPos", 1.0f }, { "wbOct", 0 },
        { "wbLevel", 0.5f }, { "wbFine", 12.0f }, { "voiceMode", 1 }, { "glide", 0.05f }, { "fltCutoff", 1800.0f },
        { "fltEnv", 0.3f }, { "fltA", 0.05f }, { "fltS", 0.6f }, { "fltReso", 0.66f }, { "ampA", 0.003f },
        { "ampD", 0.5f }, { "ampS", 0.9f }, { "ampR", 0.25f }, { "l1Pitch", 0.3f }, { "l1Delay", 0.4f },
        { "dlMix", 0.25f }, { "engine", 2 }, { "hwProg", 0 }, { "hwTune", 187 }, { "fltAnalog", 1 }
    });

    // A 17-pair short row that lists no B-side ID at all, so every wb value, wbLevel included,
    // keeps its default. It reads table 0 at position 0 and waOct 1, with voiceMode 1 and glide
    // 0.06. l1Pitch 0.35 is the largest l1Pitch here apart from Air Raid Siren's. It comes with
    // l1Delay 0.3 and l1Fade 0.5. fltCutoff 8000 is added after fltAnalog.
    addPresetRow (rows, "Whistle Lead", "Lead", {
        { "waTable", 0 }, { "waPos", 0.0f }, { "waOct", 1 }, { "voiceMode", 1 }, { "glide", 0.06f },
        { "ampA", 0.03f }, { "ampS", 1.0f }, { "ampR", 0.2f }, { "l1Pitch", 0.35f }, { "l1Delay", 0.3f },
        { "l1Fade", 0.5f }, { "rvMix", 0.3f }, { "engine", 2 }, { "hwProg", 0 }, { "hwTune", 187 },
        { "fltAnalog", 1 }, { "fltCutoff", 8000.0f }
    });

    // A 19-pair short row that also sets no B-side ID. Its waEnvPos of 0.6 is the largest positive
    // one in the block, on table 4 at 0.2, and this row sets its own modA 0.3, modD 1.0 and modS
    // 0.5. voiceMode is 1 with glide 0.05, and l1Pitch is 0.25. fltCutoff is 3500 with fltReso
    // 0.33. dlMix and rvMix are 0.2.
    addPresetRow (rows, "Vowel Lead", "Lead", {
        { "waTable", 4 }, { "waPos", 0.2f }, { "waEnvPos", 0.6f }, { "modA", 0.3f }, { "modD", 1.0f },
        { "modS", 0.5f }, { "voiceMode", 1 }, { "glide", 0.05f }, { "fltCutoff", 3500.0f }, { "fltReso", 0.33f },
        { "ampA", 0.02f }, { "ampS", 0.9f }, { "l1Pitch", 0.25f }, { "engine", 2 }, { "hwProg", 0 },
        { "hwTune", 187 }, { "fltAnalog", 1 }, { "dlMix", 0.2f }, { "rvMix", 0.2f }
    });

    // A 17-pair short row. It is the only row here with drift 0 and the only one with dlDiv 14.
    // Its dlFb of 0.5 is the highest in the block, with dlMix 0.3. It reads table 9 at 0.5 and
    // waOct 1. The amp values are 0.001, 0.15, 0.5 and 0.1. It shares fltCutoff 20000 with fltReso
    // 0 with Morse.
    addPresetRow (rows, "Computer", "Arps & FX", {
        { "waTable", 9 }, { "waPos", 0.5f }, { "waOct", 1 }, { "ampA", 0.001f }, { "ampD", 0.15f },
        { "ampS", 0.5f }, { "ampR", 0.1f }, { "fltCutoff", 20000.0f }, { "fltReso", 0.0f }, { "dlMix", 0.3f },
        { "dlDiv", 14 }, { "dlFb", 0.5f }, { "engine", 2 }, { "hwProg", 0 }, { "hwTune", 187 }, { "fltAnalog", 1 },
        { "drift", 0.0f }
    });

    // A 22-pair short row. waTable 2 is at 0.5, and wbTable 0 at 0.428571 with wbOct -1 and
    // wbLevel 0.4. The filter is set by fltCutoff 500, fltEnv 0.5, fltA 0.002, fltS 0 and fltReso
    // 0.66. The amp values are 0.001, 0.25, 0 and 0.15. dlMix is 0.3, dlDiv 11 and dlFb 0.45.
    addPresetRow (rows, "Seq Pulse", "Arps & FX", {
        { "waTable", 2 }, { "waPos", 0.5f }, { "wbTable", 0 }, { "wbPos", 0.428571f }, { "wbOct", -1 },
        { "wbLevel", 0.4f }, { "fltCutoff", 500.0f }, { "fltEnv", 0.5f }, { "fltA", 0.002f }, { "fltS", 0.0f },
        { "fltReso", 0.66f }, { "ampA", 0.001f }, { "ampD", 0.25f }, { "ampS", 0.0f }, { "ampR", 0.15f },
        { "dlMix", 0.3f }, { "dlDiv", 11 }, { "dlFb", 0.45f }, { "engine", 2 }, { "hwProg", 0 }, { "hwTune", 187 },
        { "fltAnalog", 1 }
    });

    // The last of rows 29 to 49. It is the only row in the block with a non-zero l1Wave (1), and
    // its l1Pitch of 7.0 is twenty times the next largest, 0.35. l1Rate is 0.3, with l1Delay and
    // l1Fade 0. It reads table 0 at 0.428571. ampA is 0.3, ampS 1 and ampR 1.5. rvMix is 0.35 with
    // rvSize 0.9, and fltCutoff 6000 comes last.
    addPresetRow (rows, "Air Raid Siren", "Arps & FX", {
        { "waTable", 0 }, { "waPos", 0.428571f }, { "l1Wave", 1 }, { "l1Rate", 0.3f }, { "l1Pitch", 7.0f },
        { "l1Delay", 0.0f }, { "l1Fade", 0.0f }, { "ampA", 0.3f }, { "ampS", 1.0f }, { "ampR", 1.5f },
        { "rvMix", 0.35f }, { "rvSize", 0.9f }, { "engine", 2 }, { "hwProg", 0 }, { "hwTune", 187 },
        { "fltAnalog", 1 }, { "fltCutoff", 6000.0f }
    });

    // Back to hwTune -5, here with hwProg 6 on engine 2. This full row has 96 pairs: it leaves out
    // waFlip, waInv and waRev and their wb counterparts, so all six keep their defaults. Both
    // oscillators read table 1 at 0.25, with wbFine 8 and wbLevel 0.5. subLevel is 0.5 and
    // voiceMode 1. ampS is 1 with ampVel 0.
    addPresetRow (rows, "Fat Triangle Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.4f }, { "ampR", 0.12f }, { "ampS", 1.0f }, { "ampVel", 0.0f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 6 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.5f }, { "subWave", 0 }, { "voiceMode", 1 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.25f }, { "waSemi", 0 },
        { "waTable", 1 }, { "wbEnvPos", 0.0f }, { "wbFine", 8.0f }, { "wbLevel", 0.5f }, { "wbLfoPos", 0.0f },
        { "wbOct", 0 }, { "wbPos", 0.25f }, { "wbSemi", 0 }, { "wbTable", 1 }, { "wtMode", 0 }
    });

    // The same 96-ID shape as Fat Triangle Bass, with no flip, invert or rev IDs. It uses hwProg 5
    // and wtMode 3. It reads table 24 at 0.6 and table 33 at 0.5, both at octave 1, with wbFine 9
    // and wbLevel 0.5. voiceMode is 2 with stackDetune 16. ampS is 1 with ampVel 0, and chMix is
    // 0.3.
    addPresetRow (rows, "Fat Vex Brass", "Brass", {
        { "ampA", 0.001f }, { "ampD", 0.4f }, { "ampR", 0.3f }, { "ampS", 1.0f }, { "ampVel", 0.0f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.3f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 5 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.2f },
        { "rvSize", 0.6f }, { "stackDetune", 16.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 2 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 1 }, { "waPos", 0.6f }, { "waSemi", 0 },
        { "waTable", 24 }, { "wbEnvPos", 0.0f }, { "wbFine", 9.0f }, { "wbLevel", 0.5f }, { "wbLfoPos", 0.0f },
        { "wbOct", 1 }, { "wbPos", 0.5f }, { "wbSemi", 0 }, { "wbTable", 33 }, { "wtMode", 3 }
    });

    // A full 102-pair row with the flip, invert and rev IDs, using hwProg 1. Both oscillators read
    // table 0 at octave 1: waPos 0, and wbPos 0.857143 with wbFine 12 and wbLevel 0.35. The amp
    // times are long: 1.2, 2.5 and 3.0. drift is 0.4. dlDiv 6 comes with dlMix 0.2, and rvMix 0.55
    // with rvSize 0.9. chMix is 0.6.
    addPresetRow (rows, "Analog Dream", "Pad", {
        { "ampA", 1.2f }, { "ampD", 2.5f }, { "ampR", 3.0f }, { "ampS", 0.9f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.6f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 6 }, { "dlFb", 0.35f }, { "dlMix", 0.2f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.4f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 1 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.55f },
        { "rvSize", 0.9f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waFlip", 0 }, { "waInv", 0 }, { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 1 },
        { "waPos", 0.0f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 0 }, { "wbEnvPos", 0.0f },
        { "wbFine", 12.0f }, { "wbFlip", 0 }, { "wbInv", 0 }, { "wbLevel", 0.35f }, { "wbLfoPos", 0.0f },
        { "wbOct", 1 }, { "wbPos", 0.857143f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 0 }, { "wtMode", 0 }
    });

    // A 98-pair row using hwProg 9 and wtMode 3. waTable 22 is at 0.8 with waOct 1. wbTable 20 is
    // at 0.5 with wbOct 2 and wbLevel 0.4. ampS is 0 with ampD 2.2 and ampR 2.0. rvMix is 0.4 and
    // chMix 0.2.
    addPresetRow (rows, "Vex Bell III", "Keys & Bells", {
        { "ampA", 0.001f }, { "ampD", 2.2f }, { "ampR", 2.0f }, { "ampS", 0.0f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.2f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 9 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.4f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 1 }, { "waPos", 0.8f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 22 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.4f },
        { "wbLfoPos", 0.0f }, { "wbOct", 2 }, { "wbPos", 0.5f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 20 }, { "wtMode", 3 }
    });

    // A 22-pair short row that sets no engine, hwProg, hwTune or fltAnalog, so all four keep their
    // defaults rather than the values rows 29 to 49 use. It is the only row here with fltType 3,
    // at fltCutoff 400 and fltReso 0.3. It uses wtMode 3. Table 31 is at 0.7 with waEnvPos -0.4
    // and modD 0.8. Table 41 is at 0.5 with wbFine 30 and wbLevel 0.4. voiceMode 0 is set
    // explicitly.
    addPresetRow (rows, "Vex Clipper Metal", "Keys & Bells", {
        { "waTable", 31 }, { "waPos", 0.7f }, { "wtMode", 3 }, { "waEnvPos", -0.4f }, { "modD", 0.8f },
        { "wbTable", 41 }, { "wbPos", 0.5f }, { "wbLevel", 0.4f }, { "wbOct", 0 }, { "wbFine", 30.0f },
        { "fltType", 3 }, { "fltCutoff", 400.0f }, { "fltReso", 0.3f }, { "ampA", 0.001f }, { "ampD", 1.5f },
        { "ampS", 0.0f }, { "ampR", 1.2f }, { "ampVel", 0.6f }, { "rvMix", 0.3f }, { "rvSize", 0.7f },
        { "chMix", 0.2f }, { "voiceMode", 0 }
    });

    // A 21-pair short row that sets engine 2, hwProg 22 and fltAnalog 1 but no hwTune, so hwTune
    // keeps its default. Both oscillators read table 1 at 0.5 and 0.75, with wbFine 7 and wbLevel
    // 0.5. anLevel is 0.4 with anOct -1. voiceMode is 2 with stackDetune 14. ampS is 1 with ampVel
    // 0, and drift is 0.3.
    addPresetRow (rows, "Analog Stack", "Pad", {
        { "waTable", 1 }, { "waPos", 0.5f }, { "wbTable", 1 }, { "wbPos", 0.75f }, { "wbOct", 0 },
        { "wbLevel", 0.5f }, { "wbFine", 7.0f }, { "anLevel", 0.4f }, { "anOct", -1 }, { "voiceMode", 2 },
        { "stackDetune", 14.0f }, { "ampA", 0.001f }, { "ampS", 1.0f }, { "ampVel", 0.0f }, { "ampR", 0.3f },
        { "chMix", 0.35f }, { "rvMix", 0.25f }, { "engine", 2 }, { "hwProg", 22 }, { "fltAnalog", 1 },
        { "drift", 0.3f }
    });

    // Written in ascending order like a full row, but with 94 pairs. glide is followed directly by
    // keySync, so hwProg and hwTune are missing. The flip, invert and rev IDs are also missing,
    // and all of these keep their defaults. Its ampA of 0.0005 is the shortest in the block, and
    // fltD is 0.12. waTable 10 is at 0.6 with waLevel 1.0 and waEnvPos -0.5, and modD is 0.15.
    addPresetRow (rows, "Staccato Pluck", "Pluck", {
        { "ampA", 0.0005f }, { "ampD", 0.35f }, { "ampR", 0.1f }, { "ampS", 0.0f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 13 }, { "dlFb", 0.35f }, { "dlMix", 0.2f }, { "dlPing", 1 },
        { "dlSync", 1 }, { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 0 }, { "fltA", 0.004f },
        { "fltAnalog", 1 }, { "fltCutoff", 1500.0f }, { "fltD", 0.12f }, { "fltDrive", 0.1f }, { "fltEnv", 0.5f },
        { "fltKey", 0.5f }, { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.3f }, { "fltS", 0.0f },
        { "fltType", 0 }, { "fltVel", 0.2f }, { "glide", 0.0f }, { "keySync", 1 }, { "l1Amp", 0.0f },
        { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f }, { "l1Pitch", 0.0f },
        { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f }, { "l2Div", 2 },
        { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 0.15f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.2f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 0 }, { "waEnvPos", -0.5f }, { "waFine", 0.0f },
        { "waLevel", 1.0f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.6f }, { "waSemi", 0 },
        { "waTable", 10 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.5f }, { "wbLfoPos", 0.0f },
        { "wbOct", -1 }, { "wbPos", 0.0f }, { "wbSemi", 0 }, { "wbTable", 0 }, { "wtMode", 0 }
    });

    // The same 94-ID shape as Staccato Pluck, so hwProg and hwTune keep their defaults. Its
    // stackDetune of 8 is the smallest in the block, with voiceMode 2. It runs on engine 1 with
    // fltType 1 and fltCutoff 5000, and l1Pitch is 0.06. waTable 1 is at 0. wbTable 3 is at 0.1
    // with wbFine 7 and wbLevel 0.4. It shares the "Pad" category with Sin Pad II.
    addPresetRow (rows, "Sin Pad", "Pad", {
        { "ampA", 1.0f }, { "ampD", 2.0f }, { "ampR", 3.0f }, { "ampS", 0.9f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.6f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 5000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 1 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "keySync", 1 }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f },
        { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f }, { "l1Pitch", 0.06f }, { "l1Rate", 5.5f },
        { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f }, { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 },
        { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f }, { "modD", 2.0f }, { "modPitch", 0.0f },
        { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f }, { "mwCut", 0.5f }, { "noiseLevel", 0.0f },
        { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.5f }, { "rvSize", 0.85f },
        { "stackDetune", 8.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f }, { "subLevel", 0.0f },
        { "subWave", 0 }, { "voiceMode", 2 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f }, { "waLevel", 0.8f },
        { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.0f }, { "waSemi", 0 }, { "waTable", 1 },
        { "wbEnvPos", 0.0f }, { "wbFine", 7.0f }, { "wbLevel", 0.4f }, { "wbLfoPos", 0.0f }, { "wbOct", 0 },
        { "wbPos", 0.1f }, { "wbSemi", 0 }, { "wbTable", 3 }, { "wtMode", 0 }
    });

    // Another 94-ID row without hwProg, hwTune, flip, invert or rev IDs. It uses engine 0,
    // voiceMode 1 and wtMode 3. waTable 20 is at 0.4, and wbTable 1 at 0.5 with wbLevel 0.35. The
    // filter uses fltCutoff 900, fltEnv 0.5, fltReso 0.3 and fltS 0.1. The amp values are 0.001,
    // 0.7, 0.1 and 0.2.
    addPresetRow (rows, "Koto Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.7f }, { "ampR", 0.2f }, { "ampS", 0.1f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 0 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 900.0f }, { "fltD", 0.3f }, { "fltDrive", 0.1f }, { "fltEnv", 0.5f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.3f }, { "fltS", 0.1f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "keySync", 1 }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f },
        { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f }, { "l1Pitch", 0.0f }, { "l1Rate", 5.5f },
        { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f }, { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 },
        { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f }, { "modD", 2.0f }, { "modPitch", 0.0f },
        { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f }, { "mwCut", 0.5f }, { "noiseLevel", 0.0f },
        { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f }, { "rvSize", 0.6f },
        { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f }, { "subLevel", 0.0f },
        { "subWave", 0 }, { "voiceMode", 1 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f }, { "waLevel", 0.8f },
        { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.4f }, { "waSemi", 0 }, { "waTable", 20 },
        { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.35f }, { "wbLfoPos", 0.0f }, { "wbOct", 0 },
        { "wbPos", 0.5f }, { "wbSemi", 0 }, { "wbTable", 1 }, { "wtMode", 3 }
    });

    // A 94-ID row. It is the only row here with anHpf 0, at anLevel 0.6. Its subLevel of 0.7 is
    // the highest in the block. It uses engine 0 and voiceMode 1. The filter is set by fltCutoff
    // 400, fltDrive 0.3, fltEnv 0.6, fltReso 0.35, fltD 0.2 and fltS 0. ampS is 0 with ampR 0.08.
    // waTable 1 is at 0.6, and wbLevel is 0.
    addPresetRow (rows, "Short Synth Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.6f }, { "ampR", 0.08f }, { "ampS", 0.0f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 0 }, { "anLevel", 0.6f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 0 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 400.0f }, { "fltD", 0.2f }, { "fltDrive", 0.3f }, { "fltEnv", 0.6f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.35f }, { "fltS", 0.0f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "keySync", 1 }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f },
        { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f }, { "l1Pitch", 0.0f }, { "l1Rate", 5.5f },
        { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f }, { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 },
        { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f }, { "modD", 2.0f }, { "modPitch", 0.0f },
        { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f }, { "mwCut", 0.5f }, { "noiseLevel", 0.0f },
        { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f }, { "rvSize", 0.6f },
        { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f }, { "subLevel", 0.7f },
        { "subWave", 0 }, { "voiceMode", 1 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f }, { "waLevel", 0.8f },
        { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.6f }, { "waSemi", 0 }, { "waTable", 1 },
        { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.0f }, { "wbLfoPos", 0.0f }, { "wbOct", -1 },
        { "wbPos", 0.0f }, { "wbSemi", 0 }, { "wbTable", 0 }, { "wtMode", 0 }
    });

    // Last row of this block, and with 14 pairs the shortest. It sets no engine, hw or flt IDs, so
    // all of them keep their defaults. Its waLfoPos of 0.8 is the largest in the block, with the
    // smallest l2Rate, 0.06. It uses wtMode 3 on table 18 at 0.1, and table 19 at 0.5 with wbLevel
    // 0.4. ampA is 1.5, ampS 0.9 and ampR 3.0.
    addPresetRow (rows, "Vex Reso Sweep", "Pad", {
        { "waTable", 18 }, { "waPos", 0.1f }, { "wtMode", 3 }, { "waLfoPos", 0.8f }, { "l2Rate", 0.06f },
        { "wbTable", 19 }, { "wbPos", 0.5f }, { "wbLevel", 0.4f }, { "wbOct", 0 }, { "ampA", 1.5f },
        { "ampS", 0.9f }, { "ampR", 3.0f }, { "chMix", 0.5f }, { "rvMix", 0.5f }
    });
}
} // namespace t617
