// Preset table, rows 121 to 180: dance leads, arpeggios and effects, then the
// FM, Vex and retro blip rows.
//
// A full row lists its parameters in ascending ID order; a short row lists only
// what it changes, in a musical order, and everything else stays at its default.
#include "presets/PresetRows.h"

namespace t617
{
// Takes the table by reference and hands it to every addPresetRow call, so the entries made here
// join whatever the caller already put in it. The sixty calls below, one per preset, match the
// 121-to-180 span in the header, from "Wide Saw Pluck" to "Euro Lead". Each call passes a display
// name, a category string and a braced list of key/value pairs.
void appendPresetTableRows121To180 (std::vector<FactoryPreset>& rows)
{
    // Keys that take whole-number settings (voiceMode, waTable, fltType, engine) get integer
    // literals, while the rest carry an f suffix. stackDetune and stackSpread come with voiceMode
    // 3; every short row here that sets stackSpread pairs it with voiceMode 3 or 4, never 2.
    addPresetRow (rows, "Wide Saw Pluck", "Pluck", {
        { "voiceMode", 3 }, { "stackDetune", 25.0f }, { "stackSpread", 1.0f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "ampA", 0.001f }, { "ampD", 0.45f }, { "ampS", 0.0f }, { "ampR", 0.4f }, { "fltType", 0 },
        { "fltCutoff", 1100.0f }, { "fltEnv", 0.5f }, { "fltD", 0.3f }, { "fltS", 0.0f }, { "chMix", 0.4f },
        { "rvMix", 0.35f }, { "dlMix", 0.2f }, { "engine", 1 }
    });

    // The wb keys arrive as a group (wbTable, wbPos, wbLevel, wbOct), the shape most rows in this
    // file use when they bring in the second slot. A negative waEnvPos of -0.5 comes with modD;
    // every row here that sets waEnvPos also sets at least one mod key.
    addPresetRow (rows, "Digital Harp", "Pluck", {
        { "waTable", 3 }, { "waPos", 0.55f }, { "waEnvPos", -0.5f }, { "modD", 0.8f }, { "wbTable", 15 },
        { "wbPos", 0.4f }, { "wbLevel", 0.35f }, { "wbOct", 1 }, { "ampA", 0.001f }, { "ampD", 1.4f },
        { "ampS", 0.0f }, { "ampR", 1.0f }, { "ampVel", 0.6f }, { "fltType", 1 }, { "fltCutoff", 6000.0f },
        { "fltVel", 0.4f }, { "rvMix", 0.4f }, { "rvSize", 0.8f }, { "dlMix", 0.15f }, { "engine", 1 }
    });

    // Sets glide but no voiceMode, so the voice mode comes from the default while the glide amount
    // still changes. dlDiv 10 is used only here and in the later row at 158; most delay rows pick
    // 9, 11, 12, 13 or 14.
    addPresetRow (rows, "Bounce Pluck", "Pluck", {
        { "waTable", 11 }, { "waPos", 0.5f }, { "waEnvPos", -0.4f }, { "modD", 0.15f }, { "glide", 0.03f },
        { "ampA", 0.001f }, { "ampD", 0.25f }, { "ampS", 0.0f }, { "ampR", 0.12f }, { "fltType", 0 },
        { "fltCutoff", 900.0f }, { "fltReso", 0.45f }, { "fltEnv", 0.55f }, { "fltD", 0.15f }, { "fltS", 0.0f },
        { "dlMix", 0.3f }, { "dlDiv", 10 }, { "dlFb", 0.35f }, { "engine", 0 }
    });

    // Among the voiceMode 4 leads, stackDetune runs 32 here, 40, 35 and then 50 on the row at 68,
    // so this row sits second lowest. l1Pitch 0.2 comes with l1Delay 0.4, a pairing that the leads
    // at 82 and 472 repeat.
    addPresetRow (rows, "Supersaw Lead", "Lead", {
        { "voiceMode", 4 }, { "stackDetune", 32.0f }, { "stackSpread", 1.0f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "glide", 0.04f }, { "fltType", 0 }, { "fltCutoff", 5000.0f }, { "fltReso", 0.15f }, { "ampA", 0.003f },
        { "ampS", 0.9f }, { "ampR", 0.3f }, { "l1Pitch", 0.2f }, { "l1Delay", 0.4f }, { "dlMix", 0.25f },
        { "dlDiv", 9 }, { "rvMix", 0.3f }, { "engine", 1 }
    });

    // fltDrive 0.8 is the largest fltDrive in this file. The row at 55 uses 0.5, the one at 158
    // uses 0.4, and the full rows pin 0.1.
    addPresetRow (rows, "EDM Screamer", "Lead", {
        { "voiceMode", 4 }, { "stackDetune", 40.0f }, { "stackSpread", 1.0f }, { "waTable", 10 },
        { "waPos", 0.75f }, { "glide", 0.05f }, { "fltType", 0 }, { "fltCutoff", 3500.0f }, { "fltReso", 0.45f },
        { "fltDrive", 0.8f }, { "ampA", 0.002f }, { "ampS", 1.0f }, { "ampR", 0.25f }, { "l1Pitch", 0.3f },
        { "dlMix", 0.2f }, { "rvMix", 0.2f }, { "engine", 0 }
    });

    // voiceMode 1 with no stack key, so the offset between the two slots comes from wbFine 10.0
    // alone. fltS 0.5 keeps fltEnv acting past fltD instead of falling to zero as the pluck rows
    // do.
    addPresetRow (rows, "Electro Square Lead", "Lead", {
        { "voiceMode", 1 }, { "glide", 0.04f }, { "waTable", 1 }, { "waPos", 0.75f }, { "wbTable", 2 },
        { "wbPos", 0.3f }, { "wbLevel", 0.5f }, { "wbOct", 0 }, { "wbFine", 10.0f }, { "fltType", 0 },
        { "fltCutoff", 3000.0f }, { "fltReso", 0.15f }, { "fltEnv", 0.3f }, { "fltD", 0.4f }, { "fltS", 0.5f },
        { "ampS", 0.9f }, { "ampR", 0.2f }, { "engine", 1 }
    });

    // The shortest of the voiceMode 4 leads at 14 pairs. It lists no glide, so the default
    // applies, unlike the rows at 34, 41 and 68.
    addPresetRow (rows, "Big Room Lead", "Lead", {
        { "voiceMode", 4 }, { "stackDetune", 35.0f }, { "stackSpread", 1.0f }, { "waTable", 1 },
        { "waPos", 0.55f }, { "fltType", 0 }, { "fltCutoff", 6000.0f }, { "fltDrive", 0.5f }, { "ampA", 0.002f },
        { "ampS", 1.0f }, { "ampR", 0.2f }, { "rvMix", 0.3f }, { "dlMix", 0.15f }, { "engine", 1 }
    });

    // One of the few rows setting fltA. The 0.06 here sits just under the 0.08 used by the two
    // brass rows at 387 and 394, and the filter keys come in a run ahead of the amp keys.
    addPresetRow (rows, "Dance Brass Lead", "Lead", {
        { "voiceMode", 1 }, { "glide", 0.05f }, { "waTable", 12 }, { "waPos", 0.7f }, { "wbTable", 1 },
        { "wbPos", 0.5f }, { "wbLevel", 0.5f }, { "wbOct", 0 }, { "wbFine", 7.0f }, { "fltType", 0 },
        { "fltCutoff", 1400.0f }, { "fltEnv", 0.5f }, { "fltA", 0.06f }, { "fltD", 0.5f }, { "fltS", 0.55f },
        { "ampA", 0.02f }, { "ampS", 0.9f }, { "ampR", 0.3f }, { "l1Pitch", 0.2f }, { "engine", 1 }
    });

    // glide 0.1 is the longest glide in the file and is the only one paired with legato 1.
    // modPitch -3.0 is one of only two negative modPitch values here; the other is -24.0 at 181.
    addPresetRow (rows, "Hoover Lead", "Lead", {
        { "voiceMode", 4 }, { "stackDetune", 50.0f }, { "stackSpread", 1.0f }, { "waTable", 2 },
        { "waPos", 0.75f }, { "glide", 0.1f }, { "legato", 1 }, { "modPitch", -3.0f }, { "modA", 0.001f },
        { "modD", 0.3f }, { "fltType", 0 }, { "fltCutoff", 3000.0f }, { "ampA", 0.002f }, { "ampS", 1.0f },
        { "ampR", 0.3f }, { "chMix", 0.5f }, { "rvMix", 0.2f }, { "engine", 0 }
    });

    // Unlike its neighbours it lists no fltType, so fltCutoff 5000.0 acts on whatever filter type
    // the default picks. modS 0.3 holds waEnvPos partway after modD, where most waEnvPos rows
    // leave modS unset or at 0.
    addPresetRow (rows, "Sync Lead EDM", "Lead", {
        { "voiceMode", 1 }, { "glide", 0.04f }, { "waTable", 5 }, { "waPos", 0.3f }, { "waEnvPos", 0.5f },
        { "modA", 0.001f }, { "modD", 0.6f }, { "modS", 0.3f }, { "wbTable", 1 }, { "wbPos", 0.5f },
        { "wbLevel", 0.4f }, { "wbOct", 0 }, { "fltCutoff", 5000.0f }, { "ampA", 0.002f }, { "ampS", 0.9f },
        { "ampR", 0.25f }, { "dlMix", 0.25f }, { "engine", 1 }
    });

    // legato 0 and glide 0.0 are written out so this row does not rest on their defaults.
    // fltCutoff 20000.0, the highest cutoff in the file, recurs with fltType 1 at 144, 218 and
    // 452.
    addPresetRow (rows, "Chip Lead", "Lead", {
        { "waTable", 2 }, { "waPos", 0.5f }, { "wtMode", 1 }, { "voiceMode", 1 }, { "legato", 0 },
        { "glide", 0.0f }, { "ampA", 0.0005f }, { "ampD", 0.1f }, { "ampS", 0.85f }, { "ampR", 0.05f },
        { "fltType", 1 }, { "fltCutoff", 20000.0f }, { "l1Pitch", 0.3f }, { "l1Delay", 0.2f }, { "engine", 0 }
    });

    // waLfoPos 0.5 comes with l2Rate 1.2. Every row here that sets waLfoPos also sets at least one
    // l2 key, either l2Rate or l2Sync with l2Div.
    addPresetRow (rows, "Formant Lead", "Lead", {
        { "waTable", 4 }, { "waPos", 0.2f }, { "waLfoPos", 0.5f }, { "l2Rate", 1.2f }, { "voiceMode", 1 },
        { "glide", 0.05f }, { "fltType", 2 }, { "fltCutoff", 1200.0f }, { "fltReso", 0.3f }, { "ampA", 0.01f },
        { "ampS", 0.9f }, { "ampR", 0.3f }, { "l1Pitch", 0.25f }, { "rvMix", 0.25f }, { "engine", 1 }
    });

    // stackInterval 7 with voiceMode 2. The row at 166 is the only other one setting a non-zero
    // stackInterval; the full rows pin it at 0.
    addPresetRow (rows, "Detuned Fifth Lead", "Lead", {
        { "voiceMode", 2 }, { "stackInterval", 7 }, { "stackDetune", 10.0f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "glide", 0.04f }, { "fltType", 0 }, { "fltCutoff", 3200.0f }, { "fltReso", 0.15f }, { "ampS", 0.9f },
        { "ampR", 0.25f }, { "dlMix", 0.2f }, { "rvMix", 0.2f }, { "engine", 1 }
    });

    // Short-row order puts fltReso after fltS and the stack keys after the wa keys. Position in
    // the list carries no meaning; only the key names matter.
    addPresetRow (rows, "EDM Arp", "Arps & FX", {
        { "waTable", 1 }, { "waPos", 0.55f }, { "voiceMode", 2 }, { "stackDetune", 14.0f }, { "ampA", 0.001f },
        { "ampD", 0.2f }, { "ampS", 0.0f }, { "ampR", 0.15f }, { "fltType", 0 }, { "fltCutoff", 1200.0f },
        { "fltEnv", 0.5f }, { "fltD", 0.15f }, { "fltS", 0.0f }, { "fltReso", 0.3f }, { "dlMix", 0.35f },
        { "dlDiv", 11 }, { "dlFb", 0.45f }, { "dlPing", 1 }, { "rvMix", 0.25f }, { "engine", 1 }
    });

    // l1Sync 1 brings l1Div and no l1Rate. Each l1Sync row here follows that shape, while the rows
    // at 211 and 245 set l1Rate and leave l1Sync out. l1Delay and l1Fade are written as 0.0,
    // whereas the full rows carry 0.35 and 0.5.
    addPresetRow (rows, "Trance Gate", "Arps & FX", {
        { "voiceMode", 3 }, { "stackDetune", 20.0f }, { "stackSpread", 1.0f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "ampA", 0.01f }, { "ampS", 1.0f }, { "ampR", 0.5f }, { "l1Sync", 1 }, { "l1Div", 13 }, { "l1Wave", 4 },
        { "l1Amp", 1.0f }, { "l1Delay", 0.0f }, { "l1Fade", 0.0f }, { "fltType", 1 }, { "fltCutoff", 3500.0f },
        { "chMix", 0.3f }, { "rvMix", 0.35f }, { "dlMix", 0.2f }, { "engine", 1 }, { "keySync", 1 }
    });

    // Repeats the gate layout of the row at 107 with l1Div 7, l1Wave 2 and l1Amp 0.9 instead of
    // 13, 4 and 1.0. It adds the wb group on top of voiceMode 2 with stackDetune 16.0.
    addPresetRow (rows, "Pumping Chords", "Arps & FX", {
        { "voiceMode", 2 }, { "stackDetune", 16.0f }, { "waTable", 1 }, { "waPos", 0.55f }, { "wbTable", 2 },
        { "wbPos", 0.3f }, { "wbLevel", 0.4f }, { "wbOct", 0 }, { "fltType", 0 }, { "fltCutoff", 2000.0f },
        { "fltEnv", 0.2f }, { "ampA", 0.02f }, { "ampS", 1.0f }, { "ampR", 0.5f }, { "l1Sync", 1 }, { "l1Div", 7 },
        { "l1Wave", 2 }, { "l1Amp", 0.9f }, { "l1Delay", 0.0f }, { "l1Fade", 0.0f }, { "chMix", 0.4f },
        { "rvMix", 0.3f }, { "engine", 1 }
    });

    // No engine key appears, so this row takes the default engine. voiceMode 0 closes the list.
    // Same l1 gate shape as at 107, with l1Div 15.
    addPresetRow (rows, "Stutter Arp", "Arps & FX", {
        { "waTable", 9 }, { "waPos", 0.3f }, { "ampA", 0.001f }, { "ampS", 1.0f }, { "ampR", 0.1f },
        { "l1Sync", 1 }, { "l1Div", 15 }, { "l1Wave", 4 }, { "l1Amp", 1.0f }, { "l1Delay", 0.0f },
        { "l1Fade", 0.0f }, { "fltType", 0 }, { "fltCutoff", 2500.0f }, { "fltReso", 0.3f }, { "dlMix", 0.3f },
        { "dlDiv", 12 }, { "rvMix", 0.2f }, { "voiceMode", 0 }
    });

    // fltLfo 0.3 comes with l2Sync and l2Div. Each row here with a non-zero fltLfo (129, 137, 224)
    // also sets l2 keys.
    addPresetRow (rows, "Electro Arp", "Arps & FX", {
        { "waTable", 11 }, { "waPos", 0.6f }, { "waLfoPos", 0.4f }, { "l2Sync", 1 }, { "l2Div", 7 },
        { "ampA", 0.001f }, { "ampD", 0.2f }, { "ampS", 0.0f }, { "ampR", 0.15f }, { "fltType", 0 },
        { "fltCutoff", 1000.0f }, { "fltReso", 0.45f }, { "fltEnv", 0.5f }, { "fltD", 0.15f }, { "fltS", 0.0f },
        { "fltLfo", 0.3f }, { "dlMix", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "rvMix", 0.2f },
        { "voiceMode", 0 }
    });

    // Mixes the an source (anLevel 0.5, anWave 1) with the wa slot. The low fltCutoff of 400.0
    // pairs with fltReso 0.6 and fltLfo 0.6, the largest fltLfo in the file.
    addPresetRow (rows, "Filter Sequence", "Arps & FX", {
        { "waTable", 1 }, { "waPos", 0.5f }, { "anLevel", 0.5f }, { "anWave", 1 }, { "fltType", 0 },
        { "fltCutoff", 400.0f }, { "fltReso", 0.6f }, { "fltLfo", 0.6f }, { "l2Sync", 1 }, { "l2Div", 13 },
        { "l2Wave", 5 }, { "ampA", 0.005f }, { "ampS", 1.0f }, { "ampR", 0.2f }, { "dlMix", 0.25f },
        { "dlDiv", 11 }, { "rvMix", 0.2f }, { "engine", 0 }
    });

    // waPos 0.0 with waOct 2 and a very short amp shape (ampD 0.08, ampR 0.05). keySync 1 appears
    // only here, at 107 and 189, and in the full rows.
    addPresetRow (rows, "Club Bleeps", "Arps & FX", {
        { "waTable", 0 }, { "waPos", 0.0f }, { "waOct", 2 }, { "ampA", 0.001f }, { "ampD", 0.08f },
        { "ampS", 0.0f }, { "ampR", 0.05f }, { "fltType", 1 }, { "fltCutoff", 20000.0f }, { "dlMix", 0.35f },
        { "dlDiv", 14 }, { "dlFb", 0.45f }, { "rvMix", 0.2f }, { "engine", 0 }, { "keySync", 1 }
    });

    // dlPing 1 with dlFb 0.5, and rvSize 0.8 on top of rvMix 0.35.
    addPresetRow (rows, "Arp Bells", "Arps & FX", {
        { "waTable", 7 }, { "waPos", 0.5f }, { "waEnvPos", 0.3f }, { "modD", 0.4f }, { "wbTable", 14 },
        { "wbPos", 0.4f }, { "wbLevel", 0.4f }, { "wbOct", 1 }, { "wbFine", 5.0f }, { "ampA", 0.001f },
        { "ampD", 0.6f }, { "ampS", 0.0f }, { "ampR", 0.5f }, { "fltType", 1 }, { "fltCutoff", 8000.0f },
        { "dlMix", 0.4f }, { "dlDiv", 11 }, { "dlFb", 0.5f }, { "dlPing", 1 }, { "rvMix", 0.35f },
        { "rvSize", 0.8f }, { "engine", 1 }
    });

    // dlPing 0 is written out here, while 100 and 150 set 1. subLevel 0.5 sits under waOct -1, and
    // fltVel 0.5 comes with fltDrive 0.4.
    addPresetRow (rows, "Bass Arp Groove", "Arps & FX", {
        { "waTable", 1 }, { "waPos", 0.55f }, { "waOct", -1 }, { "subLevel", 0.5f }, { "voiceMode", 1 },
        { "legato", 0 }, { "ampA", 0.001f }, { "ampD", 0.2f }, { "ampS", 0.3f }, { "ampR", 0.08f },
        { "fltType", 0 }, { "fltCutoff", 500.0f }, { "fltReso", 0.45f }, { "fltEnv", 0.55f }, { "fltD", 0.15f },
        { "fltS", 0.1f }, { "fltDrive", 0.4f }, { "fltVel", 0.5f }, { "dlMix", 0.15f }, { "dlDiv", 10 },
        { "dlPing", 0 }, { "engine", 0 }
    });

    // Lists wtMode 0 last and no engine key. anOct 1 sets the an slot an octave step away from the
    // stacked wa slot, which is tuned through stackInterval 7.
    addPresetRow (rows, "Rave Stab", "Arps & FX", {
        { "waTable", 10 }, { "waPos", 0.6f }, { "voiceMode", 2 }, { "stackInterval", 7 }, { "stackDetune", 12.0f },
        { "anLevel", 0.5f }, { "anOct", 1 }, { "ampA", 0.001f }, { "ampD", 0.3f }, { "ampS", 0.1f },
        { "ampR", 0.2f }, { "fltType", 0 }, { "fltCutoff", 1600.0f }, { "fltEnv", 0.45f }, { "fltD", 0.2f },
        { "fltS", 0.1f }, { "rvMix", 0.3f }, { "wtMode", 0 }
    });

    // waTable 0 is set even though waLevel is 0.0, so the table choice only matters if waLevel is
    // raised. Mirrors the row at 181: modPitch 24.0 against -24.0, fltCutoff 200.0 against
    // 12000.0, fltEnv 0.9 against -0.8, and ampA 3.0 against 0.005.
    addPresetRow (rows, "Riser", "Arps & FX", {
        { "waTable", 0 }, { "waLevel", 0.0f }, { "noiseLevel", 0.8f }, { "anLevel", 0.4f }, { "anWave", 0 },
        { "modA", 6.0f }, { "modD", 1.0f }, { "modS", 1.0f }, { "modR", 0.5f }, { "modPitch", 24.0f },
        { "fltType", 0 }, { "fltCutoff", 200.0f }, { "fltEnv", 0.9f }, { "fltA", 6.0f }, { "fltD", 1.0f },
        { "fltS", 1.0f }, { "fltR", 0.8f }, { "ampA", 3.0f }, { "ampS", 1.0f }, { "ampR", 1.0f },
        { "rvMix", 0.5f }, { "rvSize", 0.9f }, { "dlMix", 0.25f }, { "engine", 1 }
    });

    // The only negative fltEnv in the file (-0.8), paired with the high starting fltCutoff of
    // 12000.0. ampR 2.5 against the riser's 1.0 gives the tail here the longer release.
    addPresetRow (rows, "Downlifter", "Arps & FX", {
        { "waTable", 0 }, { "waLevel", 0.0f }, { "noiseLevel", 0.7f }, { "anLevel", 0.5f }, { "anWave", 0 },
        { "modA", 4.0f }, { "modD", 1.0f }, { "modS", 1.0f }, { "modR", 1.0f }, { "modPitch", -24.0f },
        { "fltType", 0 }, { "fltCutoff", 12000.0f }, { "fltEnv", -0.8f }, { "fltA", 4.0f }, { "fltD", 1.0f },
        { "fltS", 1.0f }, { "fltR", 1.0f }, { "ampA", 0.005f }, { "ampS", 1.0f }, { "ampR", 2.5f },
        { "rvMix", 0.5f }, { "rvSize", 0.9f }, { "dlMix", 0.3f }, { "engine", 1 }
    });

    // modPitch 36.0 is the largest modPitch in the file; the others here are 30.0, 24.0 and 12.0.
    // A short modD of 0.18 with modS 0.0 confines that swing to the first part of the note.
    addPresetRow (rows, "Laser Shot", "Arps & FX", {
        { "waTable", 5 }, { "waPos", 0.5f }, { "modA", 0.0005f }, { "modD", 0.18f }, { "modS", 0.0f },
        { "modPitch", 36.0f }, { "ampA", 0.001f }, { "ampD", 0.3f }, { "ampS", 0.0f }, { "ampR", 0.2f },
        { "fltType", 1 }, { "fltCutoff", 8000.0f }, { "dlMix", 0.35f }, { "dlDiv", 12 }, { "dlFb", 0.5f },
        { "rvMix", 0.3f }, { "voiceMode", 0 }, { "keySync", 1 }
    });

    // Sets neither waTable, engine nor voiceMode, so all three come from defaults. waLevel 0.0
    // leaves noiseLevel 1.0 and the an slot (anWave 3, anOct -1) as the sources.
    addPresetRow (rows, "Gunshot", "Arps & FX", {
        { "waLevel", 0.0f }, { "noiseLevel", 1.0f }, { "anLevel", 0.5f }, { "anWave", 3 }, { "anOct", -1 },
        { "modA", 0.0005f }, { "modD", 0.05f }, { "modPitch", 24.0f }, { "ampA", 0.0005f }, { "ampD", 0.35f },
        { "ampS", 0.0f }, { "ampR", 0.3f }, { "fltType", 0 }, { "fltCutoff", 1500.0f }, { "fltEnv", 0.6f },
        { "fltD", 0.15f }, { "fltS", 0.0f }, { "rvMix", 0.4f }
    });

    // ampD 2.0 with ampS 0.0 and a long dlFb of 0.6. modPitch 24.0 decays over modD 0.4.
    addPresetRow (rows, "Space Zap", "Arps & FX", {
        { "waTable", 11 }, { "waPos", 0.2f }, { "waEnvPos", 0.8f }, { "modA", 0.001f }, { "modD", 0.4f },
        { "modS", 0.0f }, { "modPitch", 24.0f }, { "ampA", 0.001f }, { "ampD", 2.0f }, { "ampS", 0.0f },
        { "ampR", 0.4f }, { "fltType", 0 }, { "fltCutoff", 3000.0f }, { "fltReso", 0.6f }, { "fltEnv", 0.4f },
        { "fltD", 0.3f }, { "dlMix", 0.4f }, { "dlDiv", 11 }, { "dlFb", 0.6f }, { "rvMix", 0.45f },
        { "rvSize", 0.9f }, { "engine", 1 }
    });

    // Free-running l1 (l1Rate 5.5, l1Pitch 2.0) with no l1Sync key. Alongside it, l2Rate 0.25
    // carries waLfoPos 0.3.
    addPresetRow (rows, "UFO Wobble", "Arps & FX", {
        { "waTable", 0 }, { "waPos", 0.0f }, { "waOct", 1 }, { "l1Wave", 0 }, { "l1Rate", 5.5f },
        { "l1Pitch", 2.0f }, { "l1Delay", 0.0f }, { "l1Fade", 0.0f }, { "waLfoPos", 0.3f }, { "l2Rate", 0.25f },
        { "ampA", 0.2f }, { "ampS", 1.0f }, { "ampR", 1.0f }, { "fltType", 2 }, { "fltCutoff", 1200.0f },
        { "fltReso", 0.5f }, { "rvMix", 0.4f }, { "voiceMode", 0 }
    });

    // l2Wave 5 with l2Sync and l2Div 14 drives waLfoPos 0.8. No fltLfo is listed, so the filter
    // stays static apart from its defaults.
    addPresetRow (rows, "Computer Bleeps", "Arps & FX", {
        { "waTable", 9 }, { "waPos", 0.4f }, { "waLfoPos", 0.8f }, { "l2Wave", 5 }, { "l2Sync", 1 },
        { "l2Div", 14 }, { "ampA", 0.001f }, { "ampS", 1.0f }, { "ampR", 0.1f }, { "fltType", 1 },
        { "fltCutoff", 20000.0f }, { "dlMix", 0.2f }, { "dlDiv", 13 }, { "rvMix", 0.15f }, { "engine", 0 }
    });

    // wtMode 3 rows in this file use waTable 22, 24, 26 or 33, and this is the only one with 26.
    // It has no engine key.
    addPresetRow (rows, "Alien Radio", "Arps & FX", {
        { "waTable", 26 }, { "waPos", 0.5f }, { "wtMode", 3 }, { "waLfoPos", 0.6f }, { "l2Wave", 5 },
        { "l2Rate", 8.0f }, { "noiseLevel", 0.3f }, { "ampA", 0.05f }, { "ampS", 1.0f }, { "ampR", 0.6f },
        { "fltType", 2 }, { "fltCutoff", 1500.0f }, { "fltReso", 0.6f }, { "fltLfo", 0.4f }, { "rvMix", 0.4f }
    });

    // waOct -2 is the lowest wave octave here. ampR 4.0 and rvSize 1.0 match the row at 251, while
    // rvDamp 0.6 sits just under its 0.7.
    addPresetRow (rows, "Impact Boom", "Arps & FX", {
        { "waTable", 1 }, { "waPos", 0.0f }, { "waOct", -2 }, { "noiseLevel", 0.6f }, { "modA", 0.0005f },
        { "modD", 0.8f }, { "modS", 0.0f }, { "modPitch", 12.0f }, { "ampA", 0.001f }, { "ampD", 3.0f },
        { "ampS", 0.0f }, { "ampR", 4.0f }, { "fltType", 0 }, { "fltCutoff", 400.0f }, { "fltEnv", 0.5f },
        { "fltD", 0.5f }, { "fltS", 0.0f }, { "rvMix", 0.6f }, { "rvSize", 1.0f }, { "rvDamp", 0.6f },
        { "engine", 1 }
    });

    // fltKey 0.0 is written out; elsewhere only the full rows and the row at 286 set fltKey. The
    // swell comes from fltA 5.0 and fltEnv 1.0, starting from fltCutoff 150.0.
    addPresetRow (rows, "Noise Sweep Up", "Arps & FX", {
        { "waLevel", 0.0f }, { "noiseLevel", 1.0f }, { "fltType", 2 }, { "fltCutoff", 150.0f },
        { "fltReso", 0.55f }, { "fltEnv", 1.0f }, { "fltA", 5.0f }, { "fltD", 1.0f }, { "fltS", 1.0f },
        { "fltKey", 0.0f }, { "ampA", 2.0f }, { "ampS", 1.0f }, { "ampR", 1.5f }, { "rvMix", 0.45f },
        { "rvSize", 0.9f }, { "voiceMode", 0 }
    });

    // l1Pitch 12.0 here against 0.2 to 0.3 on the leads, with l1Rate 0.4 instead of a synced
    // division.
    addPresetRow (rows, "Siren", "Arps & FX", {
        { "waTable", 1 }, { "waPos", 0.5f }, { "l1Wave", 1 }, { "l1Rate", 0.4f }, { "l1Pitch", 12.0f },
        { "l1Delay", 0.0f }, { "l1Fade", 0.0f }, { "ampA", 0.05f }, { "ampS", 1.0f }, { "ampR", 0.5f },
        { "fltType", 1 }, { "fltCutoff", 5000.0f }, { "rvMix", 0.3f }
    });

    // The filter envelope keys are listed ahead of fltType, which the short-row rule allows. ampD
    // and ampR are both 4.0 with ampS 0.0.
    addPresetRow (rows, "Thunder Drop", "Arps & FX", {
        { "waLevel", 0.0f }, { "noiseLevel", 1.0f }, { "fltEnv", 0.5f }, { "fltA", 0.001f }, { "fltD", 2.0f },
        { "fltS", 0.0f }, { "fltType", 0 }, { "fltCutoff", 200.0f }, { "fltReso", 0.3f }, { "ampA", 0.005f },
        { "ampD", 4.0f }, { "ampS", 0.0f }, { "ampR", 4.0f }, { "rvMix", 0.6f }, { "rvSize", 1.0f },
        { "rvDamp", 0.7f }, { "voiceMode", 0 }
    });

    // fltType 0 closes the list with no fltCutoff, so the cutoff is the default one. waOct 1 is
    // placed among the mod keys.
    addPresetRow (rows, "Pew Pew", "Arps & FX", {
        { "waTable", 1 }, { "waPos", 0.75f }, { "modA", 0.0005f }, { "modD", 0.12f }, { "modS", 0.0f },
        { "modPitch", 30.0f }, { "waOct", 1 }, { "ampA", 0.001f }, { "ampD", 0.15f }, { "ampS", 0.0f },
        { "ampR", 0.12f }, { "dlMix", 0.3f }, { "dlDiv", 11 }, { "dlFb", 0.35f }, { "rvMix", 0.2f },
        { "fltType", 0 }
    });

    // ampR 15.0 is the longest ampR in the file. fltType 3 appears only here and at 427, and dlFb
    // 0.7 is the highest feedback here.
    addPresetRow (rows, "Starfield", "Arps & FX", {
        { "waTable", 14 }, { "waPos", 0.6f }, { "waLfoPos", 0.5f }, { "l2Wave", 5 }, { "l2Rate", 6.0f },
        { "waOct", 2 }, { "wbTable", 3 }, { "wbPos", 0.9f }, { "wbOct", 2 }, { "wbLevel", 0.3f }, { "ampA", 0.5f },
        { "ampS", 0.7f }, { "ampR", 15.0f }, { "fltType", 3 }, { "fltCutoff", 1000.0f }, { "dlMix", 0.45f },
        { "dlDiv", 11 }, { "dlFb", 0.7f }, { "rvMix", 0.6f }, { "engine", 1 }
    });

    // wbLevel 0.0 is added at the end so the second slot stays silent whatever its default is; the
    // rows at 427 and 433 do the same.
    addPresetRow (rows, "Digital Pluck", "Pluck", {
        { "waTable", 3 }, { "waPos", 0.7f }, { "waEnvPos", -0.6f }, { "modD", 0.2f }, { "wtMode", 1 },
        { "ampA", 0.001f }, { "ampD", 0.3f }, { "ampS", 0.0f }, { "ampR", 0.2f }, { "fltType", 1 },
        { "fltCutoff", 8000.0f }, { "dlMix", 0.25f }, { "dlDiv", 11 }, { "rvMix", 0.2f }, { "engine", 0 },
        { "wbLevel", 0.0f }
    });

    // waOct -1 with subLevel 0.2. ampVel 0.7 and fltVel 0.4 both set, as on the other bell and key
    // rows.
    addPresetRow (rows, "DX Bass II", "Bass", {
        { "waTable", 17 }, { "waPos", 0.6f }, { "waEnvPos", -0.5f }, { "modA", 0.0005f }, { "modD", 0.3f },
        { "modS", 0.1f }, { "waOct", -1 }, { "voiceMode", 1 }, { "ampA", 0.001f }, { "ampD", 0.8f },
        { "ampS", 0.5f }, { "ampR", 0.12f }, { "ampVel", 0.7f }, { "fltType", 1 }, { "fltCutoff", 5000.0f },
        { "fltVel", 0.4f }, { "subLevel", 0.2f }, { "engine", 1 }
    });

    // The longest short row in the file at 27 pairs. waTable and wbTable both 13, wbFine 3.0 as
    // the only offset, and dlMix 0.0 written out.
    addPresetRow (rows, "FM Grand", "Keys & Bells", {
        { "waTable", 13 }, { "waPos", 0.55f }, { "waEnvPos", -0.5f }, { "modA", 0.001f }, { "modD", 1.5f },
        { "modS", 0.1f }, { "modR", 0.5f }, { "wbTable", 13 }, { "wbPos", 0.15f }, { "wbLevel", 0.45f },
        { "wbOct", 0 }, { "wbFine", 3.0f }, { "voiceMode", 0 }, { "ampA", 0.001f }, { "ampD", 3.0f },
        { "ampS", 0.15f }, { "ampR", 0.9f }, { "ampVel", 0.75f }, { "fltType", 1 }, { "fltCutoff", 7000.0f },
        { "fltVel", 0.5f }, { "fltKey", 0.7f }, { "chMix", 0.2f }, { "rvMix", 0.3f }, { "rvSize", 0.7f },
        { "dlMix", 0.0f }, { "engine", 1 }
    });

    // The only row in the "Pad" category here, and it sets no engine key. Its ampA 0.15 and fltA
    // 0.2 are both slow next to the leads.
    addPresetRow (rows, "Poly Synth II", "Pad", {
        { "waTable", 1 }, { "waPos", 0.55f }, { "wbTable", 2 }, { "wbPos", 0.2f }, { "wbLevel", 0.45f },
        { "wbOct", 0 }, { "wbFine", 7.0f }, { "voiceMode", 2 }, { "stackDetune", 12.0f }, { "fltType", 0 },
        { "fltCutoff", 1600.0f }, { "fltEnv", 0.35f }, { "fltA", 0.2f }, { "fltD", 1.2f }, { "fltS", 0.5f },
        { "ampA", 0.15f }, { "ampD", 1.2f }, { "ampS", 0.8f }, { "ampR", 1.0f }, { "chMix", 0.5f },
        { "rvMix", 0.3f }
    });

    // First of three full rows. Each pins the same 98 keys, sorted byte-wise so that anPW sorts
    // before anPwm, and none of these keys falls back to a default. Here engine 0 and hwProg 0
    // come with waTable 1, wbLevel 0.0 and fltCutoff 550.0.
    addPresetRow (rows, "Polysix Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.6f }, { "ampR", 0.15f }, { "ampS", 0.7f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.35f }, { "chMode", 0 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 0 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 550.0f }, { "fltD", 0.3f }, { "fltDrive", 0.1f }, { "fltEnv", 0.45f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.25f }, { "fltS", 0.2f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.5f }, { "subWave", 1 }, { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", -1 }, { "waPos", 0.5f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 1 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.0f },
        { "wbLfoPos", 0.0f }, { "wbOct", -1 }, { "wbPos", 0.0f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 0 }, { "wtMode", 0 }
    });

    // Same 98 keys as the row above. The differences include engine 2 against 0, hwProg 5 against
    // 0, waTable 24, wbTable 33, wbLevel 0.5, wtMode 3, chMode 2, fltCutoff 12000.0 and fltEnv 0.0
    // against 0.45.
    addPresetRow (rows, "Vex Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.4f }, { "ampR", 0.1f }, { "ampS", 1.0f }, { "ampVel", 0.0f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 5 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f },
        { "rvSize", 0.6f }, { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.4f }, { "subWave", 0 }, { "voiceMode", 1 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.3f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 24 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.5f },
        { "wbLfoPos", 0.0f }, { "wbOct", -1 }, { "wbPos", 0.2f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 33 }, { "wtMode", 3 }
    });

    // A short row with no fltType and no engine, so unlike the full row above it takes both from
    // defaults. glide 0.03 comes with voiceMode 1.
    addPresetRow (rows, "Vex Bass II", "Bass", {
        { "waTable", 33 }, { "waPos", 0.5f }, { "wtMode", 3 }, { "waOct", 0 }, { "wbTable", 21 },
        { "wbPos", 0.3f }, { "wbLevel", 0.4f }, { "voiceMode", 1 }, { "glide", 0.03f }, { "fltCutoff", 700.0f },
        { "fltReso", 0.35f }, { "fltEnv", 0.45f }, { "fltD", 0.25f }, { "fltS", 0.2f }, { "ampA", 0.001f },
        { "ampD", 0.5f }, { "ampS", 0.8f }, { "ampR", 0.1f }
    });

    // Sets engine 1 where the full row at 364 sets engine 2, even though both start from waTable
    // 22 with wtMode 3.
    addPresetRow (rows, "Vex Bell I", "Keys & Bells", {
        { "waTable", 22 }, { "waPos", 0.3f }, { "wtMode", 3 }, { "waEnvPos", 0.4f }, { "modA", 0.001f },
        { "modD", 1.2f }, { "modS", 0.0f }, { "wbTable", 14 }, { "wbPos", 0.5f }, { "wbLevel", 0.4f },
        { "wbOct", 1 }, { "wbFine", 14.0f }, { "ampA", 0.001f }, { "ampD", 2.5f }, { "ampS", 0.0f },
        { "ampR", 2.0f }, { "fltType", 1 }, { "fltCutoff", 9000.0f }, { "chMix", 0.3f }, { "rvMix", 0.4f },
        { "rvSize", 0.85f }, { "dlMix", 0.15f }, { "engine", 1 }
    });

    // Against the row at 326 it changes ampD, ampR, ampS, ampVel, dlMix, rvMix, subLevel,
    // voiceMode, waOct, waPos, waTable and the wb keys, including wbFine 25.0 and wbTable 20. The
    // rest of the 98 values are the same.
    addPresetRow (rows, "Vex Bell II", "Keys & Bells", {
        { "ampA", 0.001f }, { "ampD", 2.5f }, { "ampR", 2.2f }, { "ampS", 0.0f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.15f }, { "dlPing", 1 },
        { "dlSync", 1 }, { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.004f },
        { "fltAnalog", 1 }, { "fltCutoff", 12000.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f },
        { "fltKey", 0.5f }, { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.3f },
        { "fltType", 0 }, { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 5 }, { "hwTune", -5 },
        { "keySync", 1 }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 },
        { "l1Fade", 0.5f }, { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 },
        { "l1Wheel", 0.5f }, { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 },
        { "modA", 0.002f }, { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f },
        { "modWheel", 0.0f }, { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f },
        { "rvDamp", 0.4f }, { "rvMix", 0.4f }, { "rvSize", 0.6f }, { "stackDetune", 12.0f },
        { "stackInterval", 0 }, { "stackSpread", 0.6f }, { "subLevel", 0.0f }, { "subWave", 0 },
        { "voiceMode", 0 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f }, { "waLevel", 0.8f }, { "waLfoPos", 0.0f },
        { "waOct", 1 }, { "waPos", 0.5f }, { "waRev", 0 }, { "waSemi", 0 }, { "waTable", 22 },
        { "wbEnvPos", 0.0f }, { "wbFine", 25.0f }, { "wbLevel", 0.45f }, { "wbLfoPos", 0.0f }, { "wbOct", 1 },
        { "wbPos", 0.7f }, { "wbRev", 0 }, { "wbSemi", 0 }, { "wbTable", 20 }, { "wtMode", 3 }
    });

    // The only voiceMode 2 row here without a stack key, so stackDetune and stackInterval come
    // from defaults. No fltType or engine is listed either.
    addPresetRow (rows, "Vex Brass", "Brass", {
        { "waTable", 24 }, { "waPos", 0.5f }, { "wtMode", 3 }, { "waEnvPos", 0.3f }, { "modA", 0.1f },
        { "modD", 0.8f }, { "modS", 0.5f }, { "wbTable", 33 }, { "wbPos", 0.4f }, { "wbLevel", 0.45f },
        { "wbOct", 0 }, { "wbFine", 7.0f }, { "fltCutoff", 900.0f }, { "fltEnv", 0.5f }, { "fltA", 0.08f },
        { "fltS", 0.5f }, { "ampA", 0.04f }, { "ampS", 0.8f }, { "ampR", 0.3f }, { "voiceMode", 2 }
    });

    // Sets the wb group with wbFine 8.0 over the same table 1 as the wa slot, and voiceMode 0
    // last.
    addPresetRow (rows, "Synth Brass", "Brass", {
        { "waTable", 1 }, { "waPos", 0.55f }, { "wbTable", 1 }, { "wbPos", 0.6f }, { "wbLevel", 0.5f },
        { "wbOct", 0 }, { "wbFine", 8.0f }, { "fltType", 0 }, { "fltCutoff", 800.0f }, { "fltEnv", 0.55f },
        { "fltA", 0.08f }, { "fltD", 0.6f }, { "fltS", 0.5f }, { "ampA", 0.03f }, { "ampS", 0.8f },
        { "ampR", 0.3f }, { "chMix", 0.3f }, { "voiceMode", 0 }
    });

    // fltType 1 is set without fltCutoff, so the default cutoff applies to it. waEnvPos -0.7 over
    // modD 1.5 is the deepest negative waEnvPos here.
    addPresetRow (rows, "Wave Bell", "Keys & Bells", {
        { "waTable", 3 }, { "waPos", 0.9f }, { "waEnvPos", -0.7f }, { "modA", 0.001f }, { "modD", 1.5f },
        { "wbTable", 7 }, { "wbPos", 0.6f }, { "wbLevel", 0.4f }, { "wbOct", 1 }, { "wbFine", 9.0f },
        { "ampA", 0.001f }, { "ampD", 2.5f }, { "ampS", 0.0f }, { "ampR", 2.0f }, { "fltType", 1 },
        { "rvMix", 0.4f }, { "engine", 1 }
    });

    // The blip rows from here to 465 share ampS 0.0 with ampD between 0.08 and 0.2, and most of
    // them end with voiceMode 0. dlDiv 13 recurs at 427, 439, 452 and 465.
    addPresetRow (rows, "Morse Code", "Pluck", {
        { "waTable", 2 }, { "waPos", 0.0f }, { "waOct", 1 }, { "ampA", 0.0005f }, { "ampD", 0.08f },
        { "ampS", 0.0f }, { "ampR", 0.03f }, { "fltType", 1 }, { "fltCutoff", 6000.0f }, { "dlMix", 0.2f },
        { "dlDiv", 13 }, { "wtMode", 1 }, { "voiceMode", 0 }
    });

    // Same shape as the row at 144 but with waTable 9, waPos 0.6, waOct 1 and fltCutoff 12000.0.
    addPresetRow (rows, "Digi Blip", "Pluck", {
        { "waTable", 9 }, { "waPos", 0.6f }, { "wtMode", 1 }, { "waOct", 1 }, { "ampA", 0.001f }, { "ampD", 0.1f },
        { "ampS", 0.0f }, { "ampR", 0.06f }, { "fltType", 1 }, { "fltCutoff", 12000.0f }, { "dlMix", 0.3f },
        { "dlDiv", 14 }, { "rvMix", 0.15f }, { "voiceMode", 0 }
    });

    // Sets neither engine nor voiceMode. chMode 1 appears only here and at 458.
    addPresetRow (rows, "Staccato 84", "Pluck", {
        { "waTable", 1 }, { "waPos", 0.6f }, { "wbTable", 2 }, { "wbPos", 0.2f }, { "wbLevel", 0.4f },
        { "wbOct", 0 }, { "ampA", 0.001f }, { "ampD", 0.18f }, { "ampS", 0.0f }, { "ampR", 0.1f },
        { "fltType", 0 }, { "fltCutoff", 1300.0f }, { "fltEnv", 0.5f }, { "fltD", 0.12f }, { "fltS", 0.0f },
        { "fltReso", 0.25f }, { "chMix", 0.4f }, { "chMode", 1 }, { "rvMix", 0.2f }
    });

    // fltType 3 with fltCutoff 1500.0, and wbLevel 0.0 written out at the end.
    addPresetRow (rows, "Glass Tick", "Pluck", {
        { "waTable", 7 }, { "waPos", 0.8f }, { "waOct", 2 }, { "ampA", 0.0005f }, { "ampD", 0.12f },
        { "ampS", 0.0f }, { "ampR", 0.1f }, { "fltType", 3 }, { "fltCutoff", 1500.0f }, { "dlMix", 0.25f },
        { "dlDiv", 13 }, { "rvMix", 0.3f }, { "voiceMode", 0 }, { "wbLevel", 0.0f }
    });

    // Close to the row at 272 but without waEnvPos or mod keys, so waPos 0.8 stays fixed through
    // the note.
    addPresetRow (rows, "Pixel Pluck", "Pluck", {
        { "waTable", 9 }, { "waPos", 0.8f }, { "wtMode", 1 }, { "ampA", 0.001f }, { "ampD", 0.2f },
        { "ampS", 0.0f }, { "ampR", 0.1f }, { "fltType", 1 }, { "fltCutoff", 9000.0f }, { "dlMix", 0.25f },
        { "dlDiv", 11 }, { "engine", 0 }, { "wbLevel", 0.0f }
    });

    // wtMode 0 and anLevel 0.0 are written out at the end so neither rests on its default. fltType
    // 2 with fltReso 0.3 is shared with 465.
    addPresetRow (rows, "Hollow Morse", "Pluck", {
        { "waTable", 15 }, { "waPos", 0.5f }, { "waOct", 1 }, { "ampA", 0.0005f }, { "ampD", 0.1f },
        { "ampS", 0.0f }, { "ampR", 0.05f }, { "fltType", 2 }, { "fltCutoff", 2000.0f }, { "fltReso", 0.3f },
        { "dlMix", 0.3f }, { "dlDiv", 13 }, { "dlFb", 0.35f }, { "rvMix", 0.25f }, { "engine", 0 },
        { "wtMode", 0 }, { "anLevel", 0.0f }
    });

    // waEnvPos -0.5 over a short modD of 0.1. engine 0 is followed by rvMix, which the short-row
    // order allows.
    addPresetRow (rows, "Sync Blip", "Pluck", {
        { "waTable", 5 }, { "waPos", 0.6f }, { "waEnvPos", -0.5f }, { "modD", 0.1f }, { "ampA", 0.001f },
        { "ampD", 0.12f }, { "ampS", 0.0f }, { "ampR", 0.08f }, { "fltType", 1 }, { "fltCutoff", 10000.0f },
        { "dlMix", 0.25f }, { "dlDiv", 11 }, { "engine", 0 }, { "rvMix", 0.15f }
    });

    // ampS 0.1 here, where the other blip rows hold 0.0, with fltCutoff 20000.0 as on the row at
    // 82.
    addPresetRow (rows, "Chip Arp", "Pluck", {
        { "waTable", 2 }, { "waPos", 0.6f }, { "wtMode", 1 }, { "ampA", 0.001f }, { "ampD", 0.15f },
        { "ampS", 0.1f }, { "ampR", 0.05f }, { "fltType", 1 }, { "fltCutoff", 20000.0f }, { "dlMix", 0.2f },
        { "dlDiv", 13 }, { "engine", 0 }, { "voiceMode", 0 }
    });

    // Uses only the an slot: waLevel 0.0 with anLevel 0.8, anPW 0.4 and anPwm 0.3 under l2Rate
    // 0.5. No anPwmSrc is listed, so the source comes from the default.
    addPresetRow (rows, "Juno Pluck", "Pluck", {
        { "waLevel", 0.0f }, { "anLevel", 0.8f }, { "anWave", 1 }, { "anPW", 0.4f }, { "anPwm", 0.3f },
        { "l2Rate", 0.5f }, { "subLevel", 0.3f }, { "ampA", 0.001f }, { "ampD", 0.4f }, { "ampS", 0.0f },
        { "ampR", 0.3f }, { "fltType", 0 }, { "fltCutoff", 900.0f }, { "fltEnv", 0.5f }, { "fltD", 0.25f },
        { "fltS", 0.0f }, { "chMix", 0.6f }, { "chMode", 1 }, { "rvMix", 0.2f }, { "voiceMode", 0 }
    });

    // waPos 0.75 with wtMode 1, and an ampR of 0.04 that is among the shortest here.
    addPresetRow (rows, "Telegraph", "Pluck", {
        { "waTable", 1 }, { "waPos", 0.75f }, { "wtMode", 1 }, { "waOct", 1 }, { "ampA", 0.0005f },
        { "ampD", 0.1f }, { "ampS", 0.0f }, { "ampR", 0.04f }, { "fltType", 2 }, { "fltCutoff", 1800.0f },
        { "fltReso", 0.3f }, { "dlMix", 0.2f }, { "dlDiv", 13 }, { "dlFb", 0.35f }, { "rvMix", 0.1f },
        { "voiceMode", 0 }
    });

    // Last of the sixty rows. It lists no engine, and l1Pitch 0.25 with l1Delay 0.35 follows the
    // lead pattern seen at 34.
    addPresetRow (rows, "Euro Lead", "Lead", {
        { "waTable", 1 }, { "waPos", 0.55f }, { "wbTable", 1 }, { "wbPos", 0.75f }, { "wbLevel", 0.5f },
        { "wbOct", 0 }, { "wbFine", 8.0f }, { "voiceMode", 1 }, { "glide", 0.05f }, { "fltType", 0 },
        { "fltCutoff", 3500.0f }, { "fltReso", 0.15f }, { "fltEnv", 0.2f }, { "ampA", 0.003f }, { "ampS", 0.9f },
        { "ampR", 0.3f }, { "l1Pitch", 0.25f }, { "l1Delay", 0.35f }, { "dlMix", 0.3f }, { "dlDiv", 9 },
        { "rvMix", 0.3f }
    });
}
} // namespace t617
