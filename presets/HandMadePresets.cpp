// The sixteen hand-made presets that open the factory list: "Init", which leaves
// every parameter at its default, and fifteen short showcase presets. The list
// builder assigns the categories of all but "Init" by name.
#include "presets/PresetRows.h"

namespace t617
{
std::vector<FactoryPreset> makeHandMadePresets()
{
    std::vector<FactoryPreset> rows;
    // Sixteen matches the number of addPresetRow calls below.
    rows.reserve (16);

    // Only this row passes a category. With no pairs, applying it leaves every parameter at its
    // default. Its category "Init" ranks 0 in getPresetCategories, so comparePresets puts it ahead
    // of every preset whose category is known.
    addPresetRow (rows, "Init", "Init", {});

    // From here on each row passes an empty category. Whole-number entries such as waTable 5 are
    // choice indexes, integers or 0/1 switches held as floats. wbOct 0 sits one above the -1
    // default that lowerOneOctave assumes for wbOct.
    addPresetRow (rows, "Vex Sweep Pad", "", {
        { "waTable", 5 }, { "waPos", 0.1f }, { "waEnvPos", 0.7f }, { "modA", 1.5f }, { "modD", 4.0f },
        { "modS", 0.3f }, { "modR", 3.0f }, { "wbTable", 3 }, { "wbLevel", 0.5f }, { "wbOct", 0 },
        { "wbFine", 7.0f }, { "wbPos", 0.4f }, { "wbLfoPos", 0.4f }, { "l2Rate", 0.15f }, { "ampA", 0.8f },
        { "ampD", 2.0f }, { "ampS", 0.8f }, { "ampR", 2.5f }, { "fltType", 1 }, { "fltCutoff", 4000.0f },
        { "fltReso", 0.2f }, { "fltEnv", 0.2f }, { "fltA", 1.0f }, { "fltD", 3.0f }, { "fltS", 0.5f },
        { "chMix", 0.5f }, { "rvMix", 0.35f }, { "rvSize", 0.8f }, { "dlMix", 0.15f }
    });

    // Glide 0.06 comes with voiceMode 1 and legato 1, as in Sync Lead and Flute Vibrato. No other
    // hand-made row sets drift.
    addPresetRow (rows, "Fat Mono Bass", "", {
        { "voiceMode", 1 }, { "legato", 1 }, { "glide", 0.06f }, { "anLevel", 0.9f }, { "anWave", 0 },
        { "subLevel", 0.6f }, { "subWave", 0 }, { "waTable", 1 }, { "waPos", 0.7f }, { "waLevel", 0.5f },
        { "waFine", -8.0f }, { "fltType", 0 }, { "fltCutoff", 180.0f }, { "fltReso", 0.35f },
        { "fltDrive", 0.45f }, { "fltEnv", 0.45f }, { "fltA", 0.001f }, { "fltD", 0.35f }, { "fltS", 0.15f },
        { "fltKey", 0.4f }, { "fltVel", 0.4f }, { "ampA", 0.001f }, { "ampD", 0.5f }, { "ampS", 0.8f },
        { "ampR", 0.12f }, { "drift", 0.3f }
    });

    // waTable and wbTable both use index 4 here, told apart by wbPos 0.5 and wbFine 9.0.
    // stackDetune and stackSpread appear only in rows whose voiceMode is 2 or higher.
    addPresetRow (rows, "Vox Choir", "", {
        { "waTable", 4 }, { "waPos", 0.0f }, { "waLfoPos", 0.35f }, { "l2Rate", 0.12f }, { "wbTable", 4 },
        { "wbPos", 0.5f }, { "wbLevel", 0.5f }, { "wbOct", 0 }, { "wbFine", 9.0f }, { "voiceMode", 2 },
        { "stackDetune", 18.0f }, { "stackSpread", 0.8f }, { "ampA", 0.6f }, { "ampD", 1.5f }, { "ampS", 0.9f },
        { "ampR", 1.8f }, { "fltType", 1 }, { "fltCutoff", 5000.0f }, { "fltReso", 0.1f }, { "l1Pitch", 0.12f },
        { "l1Delay", 0.6f }, { "l1Fade", 1.0f }, { "l1Rate", 5.2f }, { "chMix", 0.6f }, { "rvMix", 0.45f },
        { "rvSize", 0.85f }
    });

    // dlDiv 9 is an index into the dlDiv choices, not a note count; Pluck Delay and Steps Arp use
    // 10 and 12.
    addPresetRow (rows, "Sync Lead", "", {
        { "waTable", 5 }, { "waPos", 0.2f }, { "waEnvPos", 0.6f }, { "modA", 0.001f }, { "modD", 0.9f },
        { "modS", 0.2f }, { "anLevel", 0.35f }, { "anWave", 1 }, { "anPW", 0.35f }, { "voiceMode", 1 },
        { "legato", 1 }, { "glide", 0.08f }, { "fltType", 0 }, { "fltCutoff", 2500.0f }, { "fltReso", 0.25f },
        { "fltEnv", 0.3f }, { "fltD", 0.4f }, { "fltS", 0.4f }, { "l1Pitch", 0.35f }, { "l1Delay", 0.45f },
        { "l1Fade", 0.4f }, { "l1Rate", 5.8f }, { "dlMix", 0.25f }, { "dlDiv", 9 }, { "rvMix", 0.2f }
    });

    addPresetRow (rows, "Cantavel Strings", "", {
        { "waTable", 0 }, { "waPos", 0.2857143f }, { "voiceMode", 2 }, { "stackDetune", 22.0f },
        { "stackSpread", 0.9f }, { "ampA", 0.35f }, { "ampD", 1.0f }, { "ampS", 0.85f }, { "ampR", 1.2f },
        { "fltType", 5 }, { "fltCutoff", 3500.0f }, { "fltReso", 0.15f }, { "fltEnv", 0.15f }, { "fltA", 0.4f },
        { "fltD", 1.2f }, { "fltS", 0.6f }, { "chMix", 0.8f }, { "chRate", 0.6f }, { "chDepth", 0.7f },
        { "rvMix", 0.3f }
    });

    addPresetRow (rows, "Quad Brass", "", {
        { "waTable", 1 }, { "waPos", 0.66f }, { "anLevel", 0.4f }, { "anWave", 0 }, { "anFine", 6.0f },
        { "voiceMode", 3 }, { "stackDetune", 16.0f }, { "stackSpread", 0.7f }, { "fltType", 0 },
        { "fltCutoff", 700.0f }, { "fltReso", 0.12f }, { "fltEnv", 0.55f }, { "fltA", 0.08f }, { "fltD", 0.6f },
        { "fltS", 0.45f }, { "fltVel", 0.5f }, { "ampA", 0.03f }, { "ampD", 0.8f }, { "ampS", 0.85f },
        { "ampR", 0.35f }, { "l1Pitch", 0.08f }, { "l1Delay", 0.5f }
    });

    // waEnvPos takes signed values: -0.6 here against 0.7 in Vex Sweep Pad. modS 0.0 and ampS 0.0
    // are written out because an unlisted parameter takes its default, not zero.
    addPresetRow (rows, "Pluck Delay", "", {
        { "waTable", 3 }, { "waPos", 0.85f }, { "waEnvPos", -0.6f }, { "modD", 0.35f }, { "modS", 0.0f },
        { "ampA", 0.001f }, { "ampD", 0.45f }, { "ampS", 0.0f }, { "ampR", 0.4f }, { "fltType", 0 },
        { "fltCutoff", 900.0f }, { "fltReso", 0.3f }, { "fltEnv", 0.5f }, { "fltD", 0.3f }, { "fltS", 0.0f },
        { "dlMix", 0.35f }, { "dlDiv", 10 }, { "dlFb", 0.45f }, { "rvMix", 0.25f }
    });

    addPresetRow (rows, "Glass Bells", "", {
        { "waTable", 7 }, { "waPos", 0.25f }, { "waEnvPos", 0.5f }, { "modA", 0.001f }, { "modD", 1.2f },
        { "modS", 0.1f }, { "wbTable", 7 }, { "wbOct", 1 }, { "wbLevel", 0.3f }, { "wbPos", 0.6f },
        { "ampA", 0.001f }, { "ampD", 2.5f }, { "ampS", 0.0f }, { "ampR", 2.0f }, { "fltType", 1 },
        { "fltCutoff", 9000.0f }, { "rvMix", 0.4f }, { "rvSize", 0.75f }, { "chMix", 0.3f }
    });

    // anOct -1 lies inside the -3 to 3 range that lowerOneOctave clamps octave values to. l2Sync 1
    // is a switch, with l2Div 10 as a choice index.
    addPresetRow (rows, "Wobble Bass", "", {
        { "voiceMode", 1 }, { "waTable", 8 }, { "waPos", 0.3f }, { "waLfoPos", 0.6f }, { "anLevel", 0.5f },
        { "anWave", 0 }, { "anOct", -1 }, { "subLevel", 0.5f }, { "fltType", 0 }, { "fltCutoff", 300.0f },
        { "fltReso", 0.45f }, { "fltDrive", 0.6f }, { "fltLfo", 0.6f }, { "l2Sync", 1 }, { "l2Div", 10 },
        { "l2Wave", 0 }, { "ampS", 1.0f }
    });

    // This is the only hand-made row that lists "master", in dB. setMasterLevel on this preset
    // would replace the -9.0 rather than add a second pair.
    addPresetRow (rows, "Unison Hyper Lead", "", {
        { "voiceMode", 4 }, { "stackDetune", 35.0f }, { "stackSpread", 1.0f }, { "waTable", 1 },
        { "waPos", 0.66f }, { "anLevel", 0.3f }, { "fltType", 0 }, { "fltCutoff", 4500.0f }, { "fltReso", 0.15f },
        { "fltEnv", 0.2f }, { "glide", 0.04f }, { "l1Pitch", 0.25f }, { "l1Delay", 0.5f }, { "l1Fade", 0.5f },
        { "dlMix", 0.2f }, { "rvMix", 0.25f }, { "master", -9.0f }
    });

    // wtMode appears in no other hand-made row, so every other row keeps its default.
    addPresetRow (rows, "Vintage Organ", "", {
        { "waTable", 6 }, { "waPos", 0.0f }, { "wtMode", 2 }, { "ampA", 0.002f }, { "ampD", 0.1f },
        { "ampS", 1.0f }, { "ampR", 0.08f }, { "fltType", 5 }, { "fltCutoff", 7000.0f }, { "chMix", 0.7f },
        { "chRate", 4.5f }, { "chDepth", 0.3f }
    });

    addPresetRow (rows, "Flute Vibrato", "", {
        { "waTable", 1 }, { "waPos", 0.05f }, { "noiseLevel", 0.06f }, { "voiceMode", 1 }, { "legato", 1 },
        { "glide", 0.03f }, { "fltType", 1 }, { "fltCutoff", 3000.0f }, { "ampA", 0.08f }, { "ampD", 0.3f },
        { "ampS", 0.9f }, { "ampR", 0.25f }, { "l1Pitch", 0.3f }, { "l1Delay", 0.5f }, { "l1Fade", 0.8f },
        { "l1Rate", 5.0f }, { "l1Amp", 0.15f }, { "rvMix", 0.3f }
    });

    // waLevel 0.0 must be listed: an unlisted parameter takes its default, so a row that needs
    // zero for a parameter whose default differs has to write it out.
    addPresetRow (rows, "PWM Pad", "", {
        { "waLevel", 0.0f }, { "anLevel", 0.8f }, { "anWave", 1 }, { "anPW", 0.5f }, { "anPwm", 0.7f },
        { "l2Rate", 0.35f }, { "voiceMode", 2 }, { "stackDetune", 10.0f }, { "fltType", 0 },
        { "fltCutoff", 2200.0f }, { "fltReso", 0.1f }, { "fltEnv", 0.15f }, { "ampA", 0.5f }, { "ampD", 1.0f },
        { "ampS", 0.9f }, { "ampR", 1.5f }, { "chMix", 0.5f }, { "rvMix", 0.3f }
    });

    // l2Sync, l2Div and l2Wave are all given as whole numbers; Wobble Bass sets the same IDs to 1,
    // 10 and 0.
    addPresetRow (rows, "Steps Arp", "", {
        { "waTable", 9 }, { "waPos", 0.2f }, { "waLfoPos", 0.8f }, { "l2Sync", 1 }, { "l2Div", 13 },
        { "l2Wave", 5 }, { "ampA", 0.001f }, { "ampD", 0.25f }, { "ampS", 0.2f }, { "ampR", 0.2f },
        { "fltType", 0 }, { "fltCutoff", 2000.0f }, { "fltReso", 0.4f }, { "fltEnv", 0.3f }, { "fltD", 0.2f },
        { "fltS", 0.0f }, { "dlMix", 0.3f }, { "dlDiv", 12 }
    });

    // stackInterval is set only here, to the whole number 12. Its stackDetune of 6.0 is smaller
    // than any other hand-made row uses.
    addPresetRow (rows, "Dual Octave Keys", "", {
        { "voiceMode", 2 }, { "stackInterval", 12 }, { "stackDetune", 6.0f }, { "waTable", 0 },
        { "waPos", 0.5714286f }, { "fltType", 1 }, { "fltCutoff", 5000.0f }, { "fltEnv", 0.25f }, { "fltD", 0.7f },
        { "fltS", 0.3f }, { "ampA", 0.002f }, { "ampD", 1.2f }, { "ampS", 0.5f }, { "ampR", 0.5f },
        { "chMix", 0.4f }
    });

    return rows;
}
} // namespace t617
