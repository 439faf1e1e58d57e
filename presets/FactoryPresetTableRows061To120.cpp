// Preset table, rows 61 to 120: the Vex rows (wave mode "Vex" on the Vex tables)
// and the dance block of basses, brass, pads, keys and plucks.
//
// A full row lists its parameters in ascending ID order; a short row lists only
// what it changes, in a musical order, and everything else stays at its default.
#include "presets/PresetRows.h"

namespace t617
{
// Adds sixty factory presets to the caller's vector in a fixed order. Each addPresetRow call
// passes a display name, a category string and a braced list of parameter-ID/value pairs. The rows
// come in two forms. The four full rows at 68, 90, 111 and 132 write every ID in byte order, where
// uppercase sorts before lowercase, so "anPW" comes before "anPwm". The short rows hand over only
// the IDs that differ from the default. The function never clears, sorts or removes anything, so
// whatever the caller already holds stays in front of these rows.
void appendPresetTableRows061To120 (std::vector<FactoryPreset>& rows)
{
    // Sweeps the first layer's position with waLfoPos 0.4 at the slow l2Rate 0.15. A second table,
    // 44, is mixed in at half level (wbLevel 0.5) in the same octave.
    addPresetRow (rows, "Vex Vocal Choir", "Pad", {
        { "waTable", 45 }, { "waPos", 0.3f }, { "wtMode", 3 }, { "waLfoPos", 0.4f }, { "l2Rate", 0.15f },
        { "wbTable", 44 }, { "wbPos", 0.6f }, { "wbLevel", 0.5f }, { "wbOct", 0 }, { "voiceMode", 2 },
        { "ampA", 0.7f }, { "ampS", 0.9f }, { "ampR", 2.0f }, { "chMix", 0.6f }, { "rvMix", 0.5f }
    });

    // Sets waEnvPos together with slow mod-envelope times (modA 1.0, modD 3.0). The position
    // movement it drives therefore unfolds over several envelope stages rather than at note start.
    // Layer b reuses table 24, the same table Vex Saw Bass plays on layer a, and is detuned by
    // wbFine 8.0.
    addPresetRow (rows, "Vex Sync Strings", "Pad", {
        { "waTable", 46 }, { "waPos", 0.25f }, { "wtMode", 3 }, { "waEnvPos", 0.4f }, { "modA", 1.0f },
        { "modD", 3.0f }, { "wbTable", 24 }, { "wbPos", 0.4f }, { "wbLevel", 0.45f }, { "wbOct", 0 },
        { "wbFine", 8.0f }, { "ampA", 0.5f }, { "ampR", 1.5f }, { "chMix", 0.7f }, { "rvMix", 0.35f },
        { "fltType", 0 }
    });

    // Has no second layer. Its extra texture comes from noiseLevel 0.12, with an fltType 1 filter
    // at 3000 and a large rvSize of 0.9.
    addPresetRow (rows, "Vex Wind Pad", "Pad", {
        { "waTable", 29 }, { "waPos", 0.5f }, { "wtMode", 3 }, { "waLfoPos", 0.3f }, { "l2Rate", 0.2f },
        { "noiseLevel", 0.12f }, { "ampA", 1.2f }, { "ampS", 0.8f }, { "ampR", 2.5f }, { "fltType", 1 },
        { "fltCutoff", 3000.0f }, { "chMix", 0.4f }, { "rvMix", 0.55f }, { "rvSize", 0.9f }
    });

    // Clocks the l2 modulator to tempo (l2Sync 1, division index 13) and uses l2Wave 5 to move
    // waLfoPos. The delay is synced separately at division index 11. ampS 0.0 after ampD 0.2 keeps
    // each step short however long the key is held.
    addPresetRow (rows, "Vex Robotic Arp", "Arps & FX", {
        { "waTable", 38 }, { "waPos", 0.2f }, { "wtMode", 3 }, { "waLfoPos", 0.7f }, { "l2Wave", 5 },
        { "l2Sync", 1 }, { "l2Div", 13 }, { "ampA", 0.001f }, { "ampD", 0.2f }, { "ampS", 0.0f },
        { "ampR", 0.15f }, { "dlMix", 0.35f }, { "dlDiv", 11 }, { "dlFb", 0.5f }, { "rvMix", 0.2f }
    });

    // Uses a negative waEnvPos (-0.3) with modD 0.6, so the position moves the opposite way from
    // the positive-amount Vex rows above. fltVel 0.5 ties brightness to note velocity.
    addPresetRow (rows, "Vex Clipper Keys", "Keys & Bells", {
        { "waTable", 31 }, { "waPos", 0.4f }, { "wtMode", 3 }, { "waEnvPos", -0.3f }, { "modD", 0.6f },
        { "ampA", 0.001f }, { "ampD", 1.2f }, { "ampS", 0.3f }, { "ampR", 0.4f }, { "fltType", 1 },
        { "fltCutoff", 4500.0f }, { "fltVel", 0.5f }, { "chMix", 0.35f }, { "rvMix", 0.2f }
    });

    // Shares table 20 and wtMode 3 with Mallet Keys at 404. It uses voiceMode 0, the same value
    // Music Box sets, and leans harder on velocity, with ampVel 0.7 against Mallet Keys' 0.5.
    addPresetRow (rows, "Vex Mallet", "Keys & Bells", {
        { "waTable", 20 }, { "waPos", 0.5f }, { "wtMode", 3 }, { "waEnvPos", -0.5f }, { "modD", 0.3f },
        { "ampA", 0.001f }, { "ampD", 0.7f }, { "ampS", 0.0f }, { "ampR", 0.5f }, { "ampVel", 0.7f },
        { "fltType", 1 }, { "fltCutoff", 6000.0f }, { "rvMix", 0.3f }, { "voiceMode", 0 }
    });

    // Pairs voiceMode 1 with a small glide of 0.03. The filter is left at its default type and
    // shaped only by fltEnv 0.5 over fltD 0.3 down to fltS 0.2, with subLevel 0.4 underneath.
    addPresetRow (rows, "Vex Saw Bass", "Bass", {
        { "waTable", 24 }, { "waPos", 0.4f }, { "wtMode", 3 }, { "voiceMode", 1 }, { "glide", 0.03f },
        { "fltCutoff", 500.0f }, { "fltReso", 0.3f }, { "fltEnv", 0.5f }, { "fltD", 0.3f }, { "fltS", 0.2f },
        { "ampR", 0.1f }, { "subLevel", 0.4f }
    });

    // Drives the formant table's position with a full mod envelope (0.15 / 0.8 / 0.4). It also
    // gives the filter envelope a 0.1 attack, so timbre and cutoff rise together.
    addPresetRow (rows, "Vex Formant Brass", "Brass", {
        { "waTable", 34 }, { "waPos", 0.3f }, { "wtMode", 3 }, { "waEnvPos", 0.5f }, { "modA", 0.15f },
        { "modD", 0.8f }, { "modS", 0.4f }, { "fltCutoff", 1200.0f }, { "fltEnv", 0.4f }, { "fltA", 0.1f },
        { "fltS", 0.5f }, { "ampA", 0.05f }, { "ampR", 0.35f }, { "voiceMode", 2 }
    });

    // Uses fltType 5, the same type as Club Organ. Here the cutoff is 8000 rather than 20000, and
    // the chorus runs at chRate 4.0 against Club Organ's 4.2.
    addPresetRow (rows, "Vex Echo Organ", "Keys & Bells", {
        { "waTable", 43 }, { "waPos", 0.3f }, { "wtMode", 3 }, { "ampA", 0.002f }, { "ampS", 1.0f },
        { "ampR", 0.1f }, { "fltType", 5 }, { "fltCutoff", 8000.0f }, { "chMix", 0.6f }, { "chRate", 4.0f },
        { "dlMix", 0.3f }
    });

    // Starts the full rows. This one runs engine 1 on table 1 with wtMode 0, and has wbLevel and
    // anLevel at 0.0, so the layer-b and an* values it lists are written but mixed at zero level.
    // Its l1 block (l1Delay 0.35, l1Div 13, l1Fade 0.5, l1Rate 5.5, l1Wheel 0.5) is repeated
    // exactly in all four full rows.
    addPresetRow (rows, "Euro Pluck", "Pluck", {
        { "ampA", 0.001f }, { "ampD", 0.4f }, { "ampR", 0.3f }, { "ampS", 0.0f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 11 }, { "dlFb", 0.35f }, { "dlMix", 0.3f }, { "dlPing", 1 },
        { "dlSync", 1 }, { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.004f },
        { "fltAnalog", 1 }, { "fltCutoff", 1200.0f }, { "fltD", 0.25f }, { "fltDrive", 0.1f }, { "fltEnv", 0.5f },
        { "fltKey", 0.5f }, { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.0f },
        { "fltType", 0 }, { "fltVel", 0.2f }, { "glide", 0.0f }, { "keySync", 1 }, { "l1Amp", 0.0f },
        { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f }, { "l1Pitch", 0.0f },
        { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f }, { "l2Div", 2 },
        { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "noiseLevel", 0.0f }, { "rvDamp", 0.4f },
        { "rvMix", 0.3f }, { "rvSize", 0.6f }, { "stackDetune", 18.0f }, { "stackInterval", 0 },
        { "stackSpread", 0.9f }, { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 3 }, { "waEnvPos", 0.0f },
        { "waFine", 0.0f }, { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.5f },
        { "waSemi", 0 }, { "waTable", 1 }, { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.0f },
        { "wbLfoPos", 0.0f }, { "wbOct", -1 }, { "wbPos", 0.0f }, { "wbSemi", 0 }, { "wbTable", 0 },
        { "wtMode", 0 }
    });

    // Is the only full row with engine 0. It reuses table 38 from Vex Robotic Arp under wtMode 3,
    // moving position through waLfoPos 0.4 from a tempo-synced l2 (l2Sync 1, division 10, l2Wave
    // 4). dlMix and rvMix are 0.0, so the delay and reverb settings listed here have no audible
    // share.
    addPresetRow (rows, "Robot Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.4f }, { "ampR", 0.1f }, { "ampS", 0.8f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.0f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.0f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 0 }, { "fltA", 0.004f }, { "fltAnalog", 1 },
        { "fltCutoff", 600.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.0f }, { "fltKey", 0.5f },
        { "fltLfo", 0.3f }, { "fltR", 0.4f }, { "fltReso", 0.5f }, { "fltS", 0.3f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "keySync", 1 }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f },
        { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f }, { "l1Pitch", 0.0f }, { "l1Rate", 5.5f },
        { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f }, { "l2Div", 10 }, { "l2Rate", 0.4f },
        { "l2Sync", 1 }, { "l2Wave", 4 }, { "legato", 1 }, { "modA", 0.002f }, { "modD", 2.0f }, { "modR", 1.0f },
        { "modS", 0.0f }, { "noiseLevel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f }, { "rvSize", 0.6f },
        { "stackDetune", 12.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f }, { "subLevel", 0.0f },
        { "subWave", 0 }, { "voiceMode", 1 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f }, { "waLevel", 0.8f },
        { "waLfoPos", 0.4f }, { "waOct", 0 }, { "waPos", 0.5f }, { "waSemi", 0 }, { "waTable", 38 },
        { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.3f }, { "wbLfoPos", 0.0f }, { "wbOct", -1 },
        { "wbPos", 0.6f }, { "wbSemi", 0 }, { "wbTable", 9 }, { "wtMode", 3 }
    });

    // Opens both envelopes slowly: fltA 0.25 and modA 0.3 with modS 0.4 feeding waEnvPos 0.3 on
    // table 12. That table also carries most of the short brass rows below. The delay uses
    // division index 7.
    addPresetRow (rows, "Space Brass", "Brass", {
        { "ampA", 0.08f }, { "ampD", 0.8f }, { "ampR", 0.6f }, { "ampS", 0.85f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.3f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 7 }, { "dlFb", 0.45f }, { "dlMix", 0.3f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 1 }, { "fltA", 0.25f }, { "fltAnalog", 1 },
        { "fltCutoff", 900.0f }, { "fltD", 0.8f }, { "fltDrive", 0.1f }, { "fltEnv", 0.5f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.15f }, { "fltS", 0.5f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "keySync", 1 }, { "l1Amp", 0.0f }, { "l1Cut", 0.0f },
        { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f }, { "l1Pitch", 0.0f }, { "l1Rate", 5.5f },
        { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f }, { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 },
        { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.3f }, { "modD", 1.0f }, { "modR", 1.0f }, { "modS", 0.4f },
        { "noiseLevel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.45f }, { "rvSize", 0.9f },
        { "stackDetune", 16.0f }, { "stackInterval", 0 }, { "stackSpread", 0.9f }, { "subLevel", 0.0f },
        { "subWave", 0 }, { "voiceMode", 3 }, { "waEnvPos", 0.3f }, { "waFine", 0.0f }, { "waLevel", 0.8f },
        { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.55f }, { "waSemi", 0 }, { "waTable", 12 },
        { "wbEnvPos", 0.0f }, { "wbFine", 0.0f }, { "wbLevel", 0.0f }, { "wbLfoPos", 0.0f }, { "wbOct", -1 },
        { "wbPos", 0.0f }, { "wbSemi", 0 }, { "wbTable", 0 }, { "wtMode", 0 }
    });

    // Lists eight IDs the other full rows omit: hwProg, hwTune, modPitch, modWheel, mwCut,
    // pitchWheel, waRev and wbRev. It is the only row here with engine 2. Its positions are
    // sevenths written to six places: 0.857143 is 6/7 and 0.428571 is 3/7.
    addPresetRow (rows, "Space Synth Bass", "Bass", {
        { "ampA", 0.001f }, { "ampD", 0.5f }, { "ampR", 0.2f }, { "ampS", 0.7f }, { "ampVel", 0.5f },
        { "anFine", 0.0f }, { "anHpf", 1 }, { "anLevel", 0.0f }, { "anOct", 0 }, { "anPW", 0.5f },
        { "anPwm", 0.0f }, { "anPwmSrc", 0 }, { "anRoute", 0 }, { "anSemi", 0 }, { "anWave", 0 },
        { "bendRange", 2 }, { "chDepth", 0.5f }, { "chMix", 0.3f }, { "chMode", 2 }, { "chRate", 0.5f },
        { "dlDamp", 0.3f }, { "dlDiv", 9 }, { "dlFb", 0.35f }, { "dlMix", 0.2f }, { "dlPing", 1 }, { "dlSync", 1 },
        { "dlTime", 0.35f }, { "drift", 0.2f }, { "engine", 2 }, { "fltA", 0.01f }, { "fltAnalog", 1 },
        { "fltCutoff", 350.0f }, { "fltD", 0.6f }, { "fltDrive", 0.1f }, { "fltEnv", 0.55f }, { "fltKey", 0.5f },
        { "fltLfo", 0.0f }, { "fltR", 0.4f }, { "fltReso", 0.66f }, { "fltS", 0.2f }, { "fltType", 0 },
        { "fltVel", 0.2f }, { "glide", 0.0f }, { "hwProg", 0 }, { "hwTune", -5 }, { "keySync", 1 },
        { "l1Amp", 0.0f }, { "l1Cut", 0.0f }, { "l1Delay", 0.35f }, { "l1Div", 13 }, { "l1Fade", 0.5f },
        { "l1Pitch", 0.0f }, { "l1Rate", 5.5f }, { "l1Sync", 0 }, { "l1Wave", 0 }, { "l1Wheel", 0.5f },
        { "l2Div", 2 }, { "l2Rate", 0.4f }, { "l2Sync", 0 }, { "l2Wave", 1 }, { "legato", 1 }, { "modA", 0.002f },
        { "modD", 2.0f }, { "modPitch", 0.0f }, { "modR", 1.0f }, { "modS", 0.0f }, { "modWheel", 0.0f },
        { "mwCut", 0.5f }, { "noiseLevel", 0.0f }, { "pitchWheel", 0.0f }, { "rvDamp", 0.4f }, { "rvMix", 0.0f },
        { "rvSize", 0.6f }, { "stackDetune", 14.0f }, { "stackInterval", 0 }, { "stackSpread", 0.6f },
        { "subLevel", 0.0f }, { "subWave", 0 }, { "voiceMode", 2 }, { "waEnvPos", 0.0f }, { "waFine", 0.0f },
        { "waLevel", 0.8f }, { "waLfoPos", 0.0f }, { "waOct", 0 }, { "waPos", 0.857143f }, { "waRev", 0 },
        { "waSemi", 0 }, { "waTable", 0 }, { "wbEnvPos", 0.0f }, { "wbFine", 10.0f }, { "wbLevel", 0.5f },
        { "wbLfoPos", 0.0f }, { "wbOct", 0 }, { "wbPos", 0.428571f }, { "wbRev", 0 }, { "wbSemi", 0 },
        { "wbTable", 0 }, { "wtMode", 0 }
    });

    // Stacks voiceMode 4 with stackDetune 28 and puts the same table and position on both layers.
    // wbFine 18.0 therefore does the detuning between them. waOct -1 is set but wbOct is not, so
    // layer b keeps its default octave.
    addPresetRow (rows, "EDM Reese", "Bass", {
        { "voiceMode", 4 }, { "stackDetune", 28.0f }, { "stackSpread", 0.8f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "waOct", -1 }, { "wbTable", 1 }, { "wbPos", 0.5f }, { "wbLevel", 0.6f }, { "wbFine", 18.0f },
        { "fltCutoff", 700.0f }, { "fltReso", 0.25f }, { "fltDrive", 0.5f }, { "fltLfo", 0.15f },
        { "l2Rate", 0.3f }, { "ampR", 0.15f }, { "engine", 1 }
    });

    // Is the only row in this block using fltType 2. It also writes wtMode 0 explicitly. Its
    // l2Rate of 3.0 is far above every other l2Rate set here, the next highest being 0.4 in the
    // full rows.
    addPresetRow (rows, "Electro Growl", "Bass", {
        { "voiceMode", 1 }, { "waTable", 8 }, { "waPos", 0.6f }, { "waLfoPos", 0.4f }, { "l2Rate", 3.0f },
        { "waOct", -1 }, { "fltType", 2 }, { "fltCutoff", 800.0f }, { "fltReso", 0.55f }, { "fltDrive", 0.7f },
        { "fltLfo", 0.4f }, { "subLevel", 0.5f }, { "ampA", 0.001f }, { "ampS", 1.0f }, { "ampR", 0.1f },
        { "glide", 0.02f }, { "wtMode", 0 }
    });

    // Uses subWave 2, shared with Deep House Bass, at subLevel 0.6, the highest sub level in this
    // block. It sets l2Sync 1 with division index 10, as Robot Bass does.
    addPresetRow (rows, "Club Sub Pulse", "Bass", {
        { "waTable", 2 }, { "waPos", 0.4f }, { "waOct", -1 }, { "subLevel", 0.6f }, { "subWave", 2 },
        { "fltCutoff", 350.0f }, { "fltEnv", 0.35f }, { "fltD", 0.2f }, { "fltS", 0.2f }, { "ampA", 0.001f },
        { "ampD", 0.3f }, { "ampS", 0.5f }, { "ampR", 0.08f }, { "voiceMode", 1 }, { "l2Sync", 1 },
        { "l2Div", 10 }, { "fltType", 0 }
    });

    // Transposes layer b with wbSemi 12 while leaving wbOct at 0, so the octave comes from the
    // semitone offset. It is the only short row here that writes legato 0.
    addPresetRow (rows, "Dance Octave Bass", "Bass", {
        { "waTable", 1 }, { "waPos", 0.5f }, { "wbTable", 1 }, { "wbPos", 0.5f }, { "wbLevel", 0.5f },
        { "wbOct", 0 }, { "wbSemi", 12 }, { "fltType", 0 }, { "fltCutoff", 650.0f }, { "fltReso", 0.3f },
        { "fltEnv", 0.5f }, { "fltD", 0.2f }, { "fltS", 0.1f }, { "ampA", 0.001f }, { "ampD", 0.25f },
        { "ampS", 0.4f }, { "ampR", 0.08f }, { "voiceMode", 1 }, { "legato", 0 }
    });

    // Spreads voiceMode 4 fully (stackSpread 1.0, stackDetune 30) over a sub at 0.5. fltDrive 0.6
    // lets the filter saturate the stack.
    addPresetRow (rows, "Big Room Bass", "Bass", {
        { "waTable", 1 }, { "waPos", 0.5f }, { "voiceMode", 4 }, { "stackDetune", 30.0f }, { "stackSpread", 1.0f },
        { "waOct", -1 }, { "subLevel", 0.5f }, { "fltCutoff", 1200.0f }, { "fltEnv", 0.4f }, { "fltD", 0.25f },
        { "fltS", 0.3f }, { "fltDrive", 0.6f }, { "ampA", 0.001f }, { "ampD", 0.5f }, { "ampS", 0.8f },
        { "ampR", 0.12f }, { "rvMix", 0.1f }, { "engine", 1 }
    });

    // Carries the widest stackDetune in the block at 45.0 and the longest glide at 0.12 with
    // legato 1. modPitch -2.0 is applied through a very fast mod envelope (modA 0.001, modD 0.4),
    // the opposite sign to Electro Zap Pluck's 12.0.
    addPresetRow (rows, "Hoover Bass", "Bass", {
        { "voiceMode", 4 }, { "stackDetune", 45.0f }, { "stackSpread", 1.0f }, { "waTable", 2 }, { "waPos", 0.8f },
        { "waEnvPos", -0.3f }, { "modA", 0.001f }, { "modD", 0.4f }, { "glide", 0.12f }, { "legato", 1 },
        { "modPitch", -2.0f }, { "fltCutoff", 1600.0f }, { "fltDrive", 0.4f }, { "ampA", 0.001f },
        { "ampS", 1.0f }, { "ampR", 0.2f }, { "chMix", 0.4f }, { "wbTable", 1 }, { "wbPos", 0.5f },
        { "wbLevel", 0.5f }
    });

    // Gives fltLfo its largest amount here, 0.7. The cutoff is 400 with fltDrive 0.7, and l2 is
    // tempo-synced with l2Wave 0 at division index 11, the same index Vex Robotic Arp uses for its
    // delay.
    addPresetRow (rows, "Wobble Dubstep", "Bass", {
        { "voiceMode", 1 }, { "waTable", 10 }, { "waPos", 0.5f }, { "waLfoPos", 0.5f }, { "wbTable", 33 },
        { "wbPos", 0.4f }, { "wbLevel", 0.5f }, { "fltCutoff", 400.0f }, { "fltReso", 0.5f }, { "fltDrive", 0.7f },
        { "fltLfo", 0.7f }, { "l2Sync", 1 }, { "l2Div", 11 }, { "l2Wave", 0 }, { "subLevel", 0.5f },
        { "ampS", 1.0f }, { "fltType", 0 }
    });

    // Has the highest fltReso (0.78) and the lowest fltCutoff (280) in the block. A full fltEnv
    // 0.6 with fltS 0.0 and fltVel 0.6 therefore does most of the opening. It explicitly zeroes
    // anLevel and selects engine 0.
    addPresetRow (rows, "Acid House", "Bass", {
        { "voiceMode", 1 }, { "legato", 1 }, { "glide", 0.08f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "anLevel", 0.0f }, { "fltType", 0 }, { "fltCutoff", 280.0f }, { "fltReso", 0.78f }, { "fltEnv", 0.6f },
        { "fltA", 0.001f }, { "fltD", 0.2f }, { "fltS", 0.0f }, { "fltDrive", 0.5f }, { "fltVel", 0.6f },
        { "fltKey", 0.5f }, { "ampA", 0.001f }, { "ampD", 0.3f }, { "ampS", 0.7f }, { "ampR", 0.08f },
        { "dlMix", 0.15f }, { "engine", 0 }
    });

    // Routes waEnvPos 0.4 through a short mod envelope with modS 0.0. The table position returns
    // to its base after modD 0.2 while the filter envelope decays in parallel over fltD 0.15.
    addPresetRow (rows, "Funky Electro Bass", "Bass", {
        { "waTable", 11 }, { "waPos", 0.4f }, { "waEnvPos", 0.4f }, { "modA", 0.001f }, { "modD", 0.2f },
        { "modS", 0.0f }, { "waOct", -1 }, { "fltCutoff", 900.0f }, { "fltEnv", 0.45f }, { "fltD", 0.15f },
        { "fltS", 0.2f }, { "fltReso", 0.4f }, { "ampA", 0.001f }, { "ampD", 0.3f }, { "ampS", 0.6f },
        { "ampR", 0.06f }, { "voiceMode", 1 }
    });

    // Uses the fltType 1 filter at cutoff 600 with subWave 2 at subLevel 0.5. The same sub setup
    // appears in Club Sub Pulse, which instead uses the default-type filter at 350.
    addPresetRow (rows, "Deep House Bass", "Bass", {
        { "waTable", 1 }, { "waPos", 0.2f }, { "waOct", -1 }, { "subLevel", 0.5f }, { "subWave", 2 },
        { "fltType", 1 }, { "fltCutoff", 600.0f }, { "fltEnv", 0.3f }, { "fltD", 0.3f }, { "fltS", 0.2f },
        { "ampA", 0.002f }, { "ampD", 0.5f }, { "ampS", 0.6f }, { "ampR", 0.15f }, { "voiceMode", 1 },
        { "engine", 1 }
    });

    // Drops to ampS 0.2 after ampD 0.3, so held chords fall back to a fifth of peak. The filter
    // mirrors this with fltS 0.3 after fltD 0.25.
    addPresetRow (rows, "EDM Brass Stab", "Brass", {
        { "voiceMode", 3 }, { "stackDetune", 18.0f }, { "stackSpread", 0.9f }, { "waTable", 12 },
        { "waPos", 0.65f }, { "wbTable", 1 }, { "wbPos", 0.5f }, { "wbLevel", 0.5f }, { "wbOct", 0 },
        { "fltCutoff", 900.0f }, { "fltEnv", 0.6f }, { "fltA", 0.01f }, { "fltD", 0.25f }, { "fltS", 0.3f },
        { "fltReso", 0.15f }, { "ampA", 0.002f }, { "ampD", 0.3f }, { "ampS", 0.2f }, { "ampR", 0.15f },
        { "rvMix", 0.25f }, { "engine", 1 }
    });

    // Puts table 1 on layer a and table 12 on layer b. Trance Brass and Dance Synth Brass use the
    // same arrangement, while EDM Brass Stab has table 12 on layer a instead.
    addPresetRow (rows, "Supersaw Horns", "Brass", {
        { "voiceMode", 4 }, { "stackDetune", 30.0f }, { "stackSpread", 1.0f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "wbTable", 12 }, { "wbPos", 0.6f }, { "wbLevel", 0.5f }, { "wbOct", 0 }, { "fltCutoff", 1500.0f },
        { "fltEnv", 0.45f }, { "fltA", 0.08f }, { "fltD", 0.6f }, { "fltS", 0.6f }, { "ampA", 0.03f },
        { "ampS", 0.9f }, { "ampR", 0.35f }, { "chMix", 0.3f }, { "rvMix", 0.3f }, { "engine", 1 }
    });

    // Pairs table 12 with table 10 on layer b, the table Wobble Dubstep uses on layer a. Layer b
    // is detuned by wbFine 5.0, with fltDrive 0.3 and a small delay send of 0.15.
    addPresetRow (rows, "Festival Brass", "Brass", {
        { "voiceMode", 3 }, { "stackDetune", 22.0f }, { "stackSpread", 1.0f }, { "waTable", 12 },
        { "waPos", 0.7f }, { "wbTable", 10 }, { "wbPos", 0.6f }, { "wbLevel", 0.45f }, { "wbOct", 0 },
        { "wbFine", 5.0f }, { "fltCutoff", 1100.0f }, { "fltEnv", 0.55f }, { "fltA", 0.06f }, { "fltD", 0.5f },
        { "fltS", 0.5f }, { "fltDrive", 0.3f }, { "ampA", 0.02f }, { "ampD", 0.6f }, { "ampS", 0.85f },
        { "ampR", 0.3f }, { "dlMix", 0.15f }, { "rvMix", 0.35f }, { "engine", 1 }
    });

    // Sets stackInterval 7. Besides Octave Power Brass (12), it is the only row here with a
    // nonzero interval, and every full row writes 0.
    addPresetRow (rows, "Electro Fanfare", "Brass", {
        { "voiceMode", 2 }, { "stackDetune", 12.0f }, { "stackInterval", 7 }, { "waTable", 12 }, { "waPos", 0.6f },
        { "fltCutoff", 1300.0f }, { "fltEnv", 0.5f }, { "fltA", 0.05f }, { "fltS", 0.5f }, { "ampA", 0.02f },
        { "ampS", 0.85f }, { "ampR", 0.25f }, { "dlMix", 0.2f }, { "dlDiv", 9 }, { "rvMix", 0.25f },
        { "fltType", 0 }
    });

    // Has slower filter and amp attacks (fltA 0.15, ampA 0.05) than the other supersaw brass rows,
    // and a longer ampR 0.5, with the delay at division index 9.
    addPresetRow (rows, "Trance Brass", "Brass", {
        { "voiceMode", 4 }, { "stackDetune", 25.0f }, { "stackSpread", 1.0f }, { "waTable", 1 },
        { "waPos", 0.55f }, { "wbTable", 12 }, { "wbPos", 0.5f }, { "wbLevel", 0.45f }, { "wbOct", 0 },
        { "fltCutoff", 1000.0f }, { "fltEnv", 0.5f }, { "fltA", 0.15f }, { "fltD", 0.8f }, { "fltS", 0.55f },
        { "ampA", 0.05f }, { "ampD", 0.8f }, { "ampS", 0.8f }, { "ampR", 0.5f }, { "dlMix", 0.25f },
        { "dlDiv", 9 }, { "rvMix", 0.4f }, { "engine", 1 }
    });

    // Puts table 12 on both layers at different positions, 0.75 and 0.5. wbFine -8.0 is the only
    // negative fine tuning in the block.
    addPresetRow (rows, "Club Horn Stab", "Brass", {
        { "waTable", 12 }, { "waPos", 0.75f }, { "wbTable", 12 }, { "wbPos", 0.5f }, { "wbLevel", 0.5f },
        { "wbOct", 0 }, { "wbFine", -8.0f }, { "voiceMode", 2 }, { "stackDetune", 12.0f },
        { "fltCutoff", 1400.0f }, { "fltEnv", 0.5f }, { "fltA", 0.01f }, { "fltD", 0.2f }, { "fltS", 0.2f },
        { "ampA", 0.003f }, { "ampD", 0.25f }, { "ampS", 0.2f }, { "ampR", 0.12f }, { "rvMix", 0.2f },
        { "fltType", 0 }
    });

    // Uses slow attacks throughout (modA 1.2, fltA 1.2, ampA 0.6). It starts the filter low at 500
    // with the strong fltEnv 0.65, so the swell comes from the filter and table position opening
    // together.
    addPresetRow (rows, "Big Swell Brass", "Brass", {
        { "waTable", 12 }, { "waPos", 0.4f }, { "waEnvPos", 0.4f }, { "modA", 1.2f }, { "modD", 2.0f },
        { "modS", 0.6f }, { "voiceMode", 3 }, { "stackDetune", 16.0f }, { "stackSpread", 0.8f },
        { "fltCutoff", 500.0f }, { "fltEnv", 0.65f }, { "fltA", 1.2f }, { "fltD", 1.5f }, { "fltS", 0.7f },
        { "ampA", 0.6f }, { "ampD", 1.0f }, { "ampS", 0.9f }, { "ampR", 0.8f }, { "chMix", 0.3f },
        { "rvMix", 0.35f }, { "engine", 1 }, { "fltReso", 0.15f }
    });

    // Follows the Supersaw Horns layering (tables 1 and 12) but with voiceMode 2 and stackDetune
    // 16. Only some of the stack parameters are set, so stackSpread stays at its default.
    addPresetRow (rows, "Dance Synth Brass", "Brass", {
        { "voiceMode", 2 }, { "stackDetune", 16.0f }, { "waTable", 1 }, { "waPos", 0.55f }, { "wbTable", 12 },
        { "wbPos", 0.6f }, { "wbLevel", 0.5f }, { "wbOct", 0 }, { "fltCutoff", 1000.0f }, { "fltEnv", 0.55f },
        { "fltA", 0.04f }, { "fltD", 0.4f }, { "fltS", 0.45f }, { "ampA", 0.01f }, { "ampD", 0.5f },
        { "ampS", 0.8f }, { "ampR", 0.25f }, { "chMix", 0.3f }, { "rvMix", 0.2f }, { "engine", 1 }
    });

    // Sets stackInterval 12 with a small stackDetune of 8.0. It writes wtMode 0 and fltType 0
    // explicitly even though neither changes from what the brass rows around it leave in place.
    addPresetRow (rows, "Octave Power Brass", "Brass", {
        { "voiceMode", 2 }, { "stackInterval", 12 }, { "stackDetune", 8.0f }, { "waTable", 12 }, { "waPos", 0.6f },
        { "fltCutoff", 1100.0f }, { "fltEnv", 0.5f }, { "fltA", 0.05f }, { "fltS", 0.5f }, { "ampA", 0.02f },
        { "ampS", 0.8f }, { "ampR", 0.3f }, { "rvMix", 0.25f }, { "wtMode", 0 }, { "fltType", 0 }
    });

    // Is the only row in this block with a nonzero anLevel (0.3), mixing the an* source under
    // table 12 in a voiceMode 4 stack.
    addPresetRow (rows, "Unison Brass", "Brass", {
        { "voiceMode", 4 }, { "stackDetune", 22.0f }, { "stackSpread", 0.9f }, { "waTable", 12 },
        { "waPos", 0.55f }, { "anLevel", 0.3f }, { "fltCutoff", 900.0f }, { "fltEnv", 0.55f }, { "fltA", 0.08f },
        { "fltD", 0.6f }, { "fltS", 0.5f }, { "ampA", 0.03f }, { "ampS", 0.8f }, { "ampR", 0.3f },
        { "chMix", 0.25f }, { "rvMix", 0.25f }, { "fltType", 0 }
    });

    // Opens the filter wide with fltType 1 at 3500 under a fully spread voiceMode 4 stack. The
    // delay is synced at division index 7, as in Space Brass.
    addPresetRow (rows, "Supersaw Pad", "Pad", {
        { "voiceMode", 4 }, { "stackDetune", 30.0f }, { "stackSpread", 1.0f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "fltType", 1 }, { "fltCutoff", 3500.0f }, { "ampA", 0.8f }, { "ampD", 1.5f }, { "ampS", 0.9f },
        { "ampR", 2.0f }, { "chMix", 0.5f }, { "rvMix", 0.45f }, { "rvSize", 0.85f }, { "dlMix", 0.15f },
        { "dlDiv", 7 }, { "engine", 1 }
    });

    // Gives the filter a slow envelope (fltA 1.0, fltD 2.0, fltS 0.6) at cutoff 1800. Layer b uses
    // table 16, also used by Wide Strings EDM on layer a.
    addPresetRow (rows, "Trance Pad", "Pad", {
        { "voiceMode", 3 }, { "stackDetune", 22.0f }, { "stackSpread", 1.0f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "wbTable", 16 }, { "wbPos", 0.4f }, { "wbLevel", 0.4f }, { "wbOct", 0 }, { "fltType", 0 },
        { "fltCutoff", 1800.0f }, { "fltEnv", 0.3f }, { "fltA", 1.0f }, { "fltD", 2.0f }, { "fltS", 0.6f },
        { "ampA", 0.6f }, { "ampS", 0.9f }, { "ampR", 1.8f }, { "chMix", 0.4f }, { "rvMix", 0.45f },
        { "dlMix", 0.2f }, { "engine", 1 }
    });

    // Has the longest ampA (2.0) and ampR (4.0) and the slowest l2Rate (0.05) in the block. Layer
    // b is raised an octave with wbOct 1 over noiseLevel 0.08.
    addPresetRow (rows, "EDM Atmosphere", "Pad", {
        { "waTable", 29 }, { "waPos", 0.3f }, { "waLfoPos", 0.5f }, { "l2Rate", 0.05f }, { "wbTable", 15 },
        { "wbPos", 0.6f }, { "wbLevel", 0.45f }, { "wbOct", 1 }, { "noiseLevel", 0.08f }, { "ampA", 2.0f },
        { "ampD", 3.0f }, { "ampS", 0.85f }, { "ampR", 4.0f }, { "fltType", 1 }, { "fltCutoff", 3000.0f },
        { "chMix", 0.5f }, { "rvMix", 0.65f }, { "rvSize", 0.95f }, { "dlMix", 0.3f }, { "engine", 1 }
    });

    // Uses a fast amp attack (0.01) with ampS 0.6 and a filter envelope that settles at fltS 0.4.
    // Tables 1 and 2 are mixed at wbLevel 0.45.
    addPresetRow (rows, "Club Chord Pad", "Pad", {
        { "voiceMode", 2 }, { "stackDetune", 14.0f }, { "waTable", 1 }, { "waPos", 0.55f }, { "wbTable", 2 },
        { "wbPos", 0.3f }, { "wbLevel", 0.45f }, { "wbOct", 0 }, { "fltType", 0 }, { "fltCutoff", 1500.0f },
        { "fltEnv", 0.35f }, { "fltA", 0.02f }, { "fltD", 0.6f }, { "fltS", 0.4f }, { "ampA", 0.01f },
        { "ampD", 0.8f }, { "ampS", 0.6f }, { "ampR", 0.6f }, { "chMix", 0.45f }, { "rvMix", 0.35f }
    });

    // Raises chDepth to 0.7, above the 0.5 every full row writes, with chMix 0.6 over a voiceMode
    // 3 stack on table 16.
    addPresetRow (rows, "Wide Strings EDM", "Pad", {
        { "voiceMode", 3 }, { "stackDetune", 18.0f }, { "stackSpread", 1.0f }, { "waTable", 16 },
        { "waPos", 0.5f }, { "ampA", 0.4f }, { "ampS", 0.9f }, { "ampR", 1.5f }, { "fltType", 1 },
        { "fltCutoff", 4500.0f }, { "chMix", 0.6f }, { "chDepth", 0.7f }, { "rvMix", 0.4f }, { "rvSize", 0.8f },
        { "engine", 1 }
    });

    // Is the only row here using fltType 3, at a low 300 cutoff. It has the lowest rvDamp (0.15),
    // and layer b plays table 3 again one octave up.
    addPresetRow (rows, "Shimmer Pad", "Pad", {
        { "waTable", 3 }, { "waPos", 0.6f }, { "waLfoPos", 0.3f }, { "l2Rate", 0.2f }, { "wbTable", 3 },
        { "wbPos", 0.8f }, { "wbOct", 1 }, { "wbLevel", 0.4f }, { "wbFine", 5.0f }, { "voiceMode", 2 },
        { "stackDetune", 10.0f }, { "ampA", 1.2f }, { "ampD", 2.0f }, { "ampS", 0.8f }, { "ampR", 3.5f },
        { "fltType", 3 }, { "fltCutoff", 300.0f }, { "fltReso", 0.15f }, { "chMix", 0.6f }, { "rvMix", 0.65f },
        { "rvSize", 0.95f }, { "rvDamp", 0.15f }, { "dlMix", 0.3f }, { "engine", 1 }
    });

    // Sets the highest rvDamp here (0.7) against a low 700 cutoff, and writes wtMode 0 explicitly.
    addPresetRow (rows, "Dark Club Pad", "Pad", {
        { "waTable", 15 }, { "waPos", 0.2f }, { "waLfoPos", 0.2f }, { "l2Rate", 0.1f }, { "voiceMode", 2 },
        { "stackDetune", 16.0f }, { "fltType", 0 }, { "fltCutoff", 700.0f }, { "fltReso", 0.3f }, { "ampA", 0.9f },
        { "ampS", 0.9f }, { "ampR", 2.0f }, { "rvMix", 0.4f }, { "rvDamp", 0.7f }, { "chMix", 0.3f },
        { "wtMode", 0 }
    });

    // Clocks l1 to tempo (l1Sync 1, l1Div 7, l1Wave 2) with l1Amp 0.8. It zeroes l1Delay, l1Fade
    // and l1Wheel, which the full rows set to 0.35, 0.5 and 0.5, so the modulation is
    // full-strength from the first beat. keySync 1 restarts it per note.
    addPresetRow (rows, "Sidechain Pad", "Pad", {
        { "voiceMode", 3 }, { "stackDetune", 20.0f }, { "stackSpread", 1.0f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "fltType", 1 }, { "fltCutoff", 3000.0f }, { "ampA", 0.05f }, { "ampS", 1.0f }, { "ampR", 0.8f },
        { "l1Sync", 1 }, { "l1Div", 7 }, { "l1Wave", 2 }, { "l1Amp", 0.8f }, { "l1Delay", 0.0f },
        { "l1Fade", 0.0f }, { "l1Wheel", 0.0f }, { "chMix", 0.4f }, { "rvMix", 0.3f }, { "keySync", 1 },
        { "engine", 1 }, { "wbLevel", 0.0f }, { "fltEnv", 0.0f }
    });

    // Adds a light l1Pitch of 0.08. Layer b is table 7 one octave up at level 0.35, under a bright
    // fltType 1 filter at 6000.
    addPresetRow (rows, "Glass Choir Pad", "Pad", {
        { "waTable", 4 }, { "waPos", 0.8f }, { "wbTable", 7 }, { "wbPos", 0.2f }, { "wbLevel", 0.35f },
        { "wbOct", 1 }, { "voiceMode", 2 }, { "stackDetune", 12.0f }, { "ampA", 0.8f }, { "ampD", 2.0f },
        { "ampS", 0.8f }, { "ampR", 2.5f }, { "fltType", 1 }, { "fltCutoff", 6000.0f }, { "chMix", 0.5f },
        { "rvMix", 0.55f }, { "rvSize", 0.9f }, { "engine", 1 }, { "l1Pitch", 0.08f }
    });

    // Is the only short row that sets fltR, at 2.0, matching its long ampR of 2.5. The filter's
    // release then roughly tracks the amp's.
    addPresetRow (rows, "Euphoric Pad", "Pad", {
        { "voiceMode", 3 }, { "stackDetune", 28.0f }, { "stackSpread", 1.0f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "wbTable", 3 }, { "wbPos", 0.7f }, { "wbLevel", 0.4f }, { "wbOct", 1 }, { "fltType", 0 },
        { "fltCutoff", 2000.0f }, { "fltEnv", 0.3f }, { "fltA", 1.5f }, { "fltD", 3.0f }, { "fltS", 0.7f },
        { "fltR", 2.0f }, { "ampA", 1.0f }, { "ampD", 2.0f }, { "ampS", 0.9f }, { "ampR", 2.5f },
        { "chMix", 0.5f }, { "rvMix", 0.5f }, { "rvSize", 0.9f }, { "dlMix", 0.2f }, { "engine", 1 }
    });

    // Plays table 13 on both layers at positions 0.5 and 0.2, with wbFine 6.0 between them. A
    // negative waEnvPos (-0.4) over modD 0.6 shapes the attack.
    addPresetRow (rows, "House Piano", "Keys & Bells", {
        { "waTable", 13 }, { "waPos", 0.5f }, { "waEnvPos", -0.4f }, { "modD", 0.6f }, { "wbTable", 13 },
        { "wbPos", 0.2f }, { "wbLevel", 0.4f }, { "wbOct", 0 }, { "wbFine", 6.0f }, { "ampA", 0.001f },
        { "ampD", 1.5f }, { "ampS", 0.25f }, { "ampR", 0.5f }, { "ampVel", 0.5f }, { "fltType", 1 },
        { "fltCutoff", 5000.0f }, { "fltVel", 0.4f }, { "chMix", 0.3f }, { "rvMix", 0.25f }, { "engine", 1 }
    });

    // Pairs voiceMode 1 with glide 0.02 and l1Pitch 0.15. A positive waEnvPos 0.3 moves the bell
    // table at note start, with the delay synced at division index 9.
    addPresetRow (rows, "EDM Bell Lead", "Keys & Bells", {
        { "waTable", 7 }, { "waPos", 0.5f }, { "waEnvPos", 0.3f }, { "modD", 0.8f }, { "wbTable", 1 },
        { "wbPos", 0.5f }, { "wbLevel", 0.4f }, { "wbOct", 0 }, { "voiceMode", 1 }, { "glide", 0.02f },
        { "ampA", 0.001f }, { "ampD", 0.9f }, { "ampS", 0.5f }, { "ampR", 0.4f }, { "fltType", 1 },
        { "fltCutoff", 7000.0f }, { "l1Pitch", 0.15f }, { "dlMix", 0.3f }, { "dlDiv", 9 }, { "rvMix", 0.3f },
        { "engine", 1 }
    });

    // Applies glide 0.03 under voiceMode 2 rather than a mono mode. It also sets l1Pitch 0.15,
    // matching EDM Bell Lead.
    addPresetRow (rows, "Future Keys", "Keys & Bells", {
        { "waTable", 15 }, { "waPos", 0.45f }, { "waEnvPos", -0.3f }, { "modD", 0.5f }, { "voiceMode", 2 },
        { "stackDetune", 10.0f }, { "ampA", 0.002f }, { "ampD", 0.9f }, { "ampS", 0.4f }, { "ampR", 0.4f },
        { "fltType", 0 }, { "fltCutoff", 2500.0f }, { "fltEnv", 0.3f }, { "fltD", 0.4f }, { "fltS", 0.3f },
        { "glide", 0.03f }, { "chMix", 0.5f }, { "rvMix", 0.3f }, { "engine", 1 }, { "l1Pitch", 0.15f }
    });

    // Is the only row using wtMode 1. Its position 0.714286 is 5/7 to six places. The fltType 5
    // filter is fully open (20000, fltReso 0.0), and l1Amp 0.1 at l1Rate 6.5 modulates level.
    addPresetRow (rows, "Club Organ", "Keys & Bells", {
        { "waTable", 6 }, { "waPos", 0.714286f }, { "wtMode", 1 }, { "ampA", 0.001f }, { "ampS", 1.0f },
        { "ampR", 0.05f }, { "fltType", 5 }, { "fltCutoff", 20000.0f }, { "fltReso", 0.0f }, { "chMix", 0.5f },
        { "chRate", 4.2f }, { "chDepth", 0.4f }, { "rvMix", 0.2f }, { "l1Amp", 0.1f }, { "l1Rate", 6.5f },
        { "engine", 0 }
    });

    // Keeps the Vex Mallet table and wtMode but adds layer b from table 0 at position 0.0, one
    // octave up. The delay is synced at division index 9.
    addPresetRow (rows, "Mallet Keys", "Keys & Bells", {
        { "waTable", 20 }, { "waPos", 0.35f }, { "wtMode", 3 }, { "waEnvPos", -0.4f }, { "modD", 0.4f },
        { "wbTable", 0 }, { "wbPos", 0.0f }, { "wbOct", 1 }, { "wbLevel", 0.3f }, { "ampA", 0.001f },
        { "ampD", 0.9f }, { "ampS", 0.0f }, { "ampR", 0.6f }, { "ampVel", 0.5f }, { "fltType", 1 },
        { "fltCutoff", 6500.0f }, { "fltVel", 0.4f }, { "rvMix", 0.3f }, { "dlMix", 0.15f }, { "dlDiv", 9 }
    });

    // Pairs table 37 with table 13, the same two tables Bright EP Stack swaps between layers.
    // l1Amp 0.2 at l1Rate 4.5 starts immediately because l1Delay is 0.0.
    addPresetRow (rows, "Digital Rhodes", "Keys & Bells", {
        { "waTable", 37 }, { "waPos", 0.4f }, { "wtMode", 3 }, { "waEnvPos", -0.3f }, { "modD", 0.9f },
        { "wbTable", 13 }, { "wbPos", 0.3f }, { "wbLevel", 0.4f }, { "wbOct", 0 }, { "wbFine", 4.0f },
        { "ampA", 0.001f }, { "ampD", 2.5f }, { "ampS", 0.3f }, { "ampR", 0.7f }, { "ampVel", 0.7f },
        { "fltType", 1 }, { "fltCutoff", 4500.0f }, { "fltVel", 0.5f }, { "l1Amp", 0.2f }, { "l1Rate", 4.5f },
        { "l1Delay", 0.0f }, { "chMix", 0.4f }, { "rvMix", 0.25f }, { "dlMix", 0.1f }, { "engine", 1 }
    });

    // Sets layer b two octaves up (wbOct 2) from table 0 and has no envelope-driven position
    // movement. The bright fltType 1 cutoff of 9000 leaves the attack mostly unfiltered.
    addPresetRow (rows, "Celesta Dance", "Keys & Bells", {
        { "waTable", 14 }, { "waPos", 0.2f }, { "wbTable", 0 }, { "wbPos", 0.0f }, { "wbOct", 2 },
        { "wbLevel", 0.3f }, { "ampA", 0.001f }, { "ampD", 1.2f }, { "ampS", 0.0f }, { "ampR", 0.8f },
        { "fltType", 1 }, { "fltCutoff", 9000.0f }, { "rvMix", 0.35f }, { "dlMix", 0.2f }, { "engine", 1 }
    });

    // Feeds a synced delay (division index 9) with dlFb 0.45 and a large rvSize 0.85. Layer b uses
    // table 7, one octave up and detuned by wbFine 7.0.
    addPresetRow (rows, "Trance Bells", "Keys & Bells", {
        { "waTable", 14 }, { "waPos", 0.5f }, { "waEnvPos", -0.3f }, { "modD", 1.0f }, { "wbTable", 7 },
        { "wbPos", 0.4f }, { "wbLevel", 0.4f }, { "wbOct", 1 }, { "wbFine", 7.0f }, { "ampA", 0.001f },
        { "ampD", 1.8f }, { "ampS", 0.0f }, { "ampR", 1.5f }, { "fltType", 1 }, { "fltCutoff", 8000.0f },
        { "dlMix", 0.35f }, { "dlDiv", 9 }, { "dlFb", 0.45f }, { "rvMix", 0.4f }, { "rvSize", 0.85f },
        { "engine", 1 }
    });

    // Is the only row with chMode 1, where the full rows write 2. It stacks table 37 one octave
    // above table 13 at a slight stackDetune of 8.0.
    addPresetRow (rows, "Bright EP Stack", "Keys & Bells", {
        { "waTable", 13 }, { "waPos", 0.7f }, { "waEnvPos", -0.4f }, { "modD", 0.7f }, { "wbTable", 37 },
        { "wbPos", 0.5f }, { "wbLevel", 0.4f }, { "wbOct", 1 }, { "voiceMode", 2 }, { "stackDetune", 8.0f },
        { "ampA", 0.001f }, { "ampD", 1.8f }, { "ampS", 0.35f }, { "ampR", 0.6f }, { "ampVel", 0.5f },
        { "fltType", 1 }, { "fltCutoff", 7000.0f }, { "fltVel", 0.4f }, { "chMix", 0.5f }, { "chMode", 1 },
        { "rvMix", 0.3f }, { "engine", 1 }
    });

    // Plays table 0 from position 0.0 one octave up, with table 14 two octaves up at level 0.25.
    // Like Vex Mallet, it uses voiceMode 0.
    addPresetRow (rows, "Music Box", "Keys & Bells", {
        { "waTable", 0 }, { "waPos", 0.0f }, { "waOct", 1 }, { "wbTable", 14 }, { "wbPos", 0.3f }, { "wbOct", 2 },
        { "wbLevel", 0.25f }, { "ampA", 0.001f }, { "ampD", 1.5f }, { "ampS", 0.0f }, { "ampR", 1.2f },
        { "fltType", 1 }, { "fltCutoff", 20000.0f }, { "rvMix", 0.45f }, { "rvSize", 0.8f }, { "voiceMode", 0 }
    });

    // Writes wbLevel 0.0 explicitly so only layer a sounds in the voiceMode 3 stack. The filter
    // envelope's fltS 0.0 closes the cutoff after fltD 0.2.
    addPresetRow (rows, "EDM Pluck", "Pluck", {
        { "voiceMode", 3 }, { "stackDetune", 20.0f }, { "stackSpread", 1.0f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "ampA", 0.001f }, { "ampD", 0.35f }, { "ampS", 0.0f }, { "ampR", 0.3f }, { "fltType", 0 },
        { "fltCutoff", 1000.0f }, { "fltEnv", 0.55f }, { "fltD", 0.2f }, { "fltS", 0.0f }, { "fltReso", 0.15f },
        { "dlMix", 0.3f }, { "dlDiv", 9 }, { "rvMix", 0.3f }, { "engine", 1 }, { "wbLevel", 0.0f }
    });

    // Combines glide 0.04 with a voiceMode 3 stack and drives table 2's position with waEnvPos 0.4
    // over the short modD 0.25.
    addPresetRow (rows, "Future Bass Pluck", "Pluck", {
        { "voiceMode", 3 }, { "stackDetune", 24.0f }, { "stackSpread", 1.0f }, { "waTable", 2 }, { "waPos", 0.3f },
        { "waEnvPos", 0.4f }, { "modD", 0.25f }, { "glide", 0.04f }, { "ampA", 0.001f }, { "ampD", 0.5f },
        { "ampS", 0.0f }, { "ampR", 0.4f }, { "fltType", 1 }, { "fltCutoff", 1500.0f }, { "fltEnv", 0.45f },
        { "fltD", 0.3f }, { "fltS", 0.0f }, { "chMix", 0.4f }, { "rvMix", 0.35f }, { "dlMix", 0.2f },
        { "engine", 1 }
    });

    // Uses the same dlFb of 0.5 as Vex Robotic Arp, with the delay at division index 9. Layer b
    // plays table 1 again at the later position 0.75.
    addPresetRow (rows, "Trance Pluck", "Pluck", {
        { "voiceMode", 3 }, { "stackDetune", 16.0f }, { "stackSpread", 1.0f }, { "waTable", 1 }, { "waPos", 0.5f },
        { "wbTable", 1 }, { "wbPos", 0.75f }, { "wbLevel", 0.4f }, { "wbOct", 0 }, { "ampA", 0.001f },
        { "ampD", 0.3f }, { "ampS", 0.0f }, { "ampR", 0.25f }, { "fltType", 0 }, { "fltCutoff", 800.0f },
        { "fltEnv", 0.6f }, { "fltD", 0.18f }, { "fltS", 0.0f }, { "fltReso", 0.25f }, { "dlMix", 0.35f },
        { "dlDiv", 9 }, { "dlFb", 0.5f }, { "rvMix", 0.35f }, { "engine", 1 }
    });

    // Borrows table 20, the mallet table, for layer b one octave up. The delay is synced at
    // division index 11, the only pluck here on that index.
    addPresetRow (rows, "Tropical Pluck", "Pluck", {
        { "waTable", 7 }, { "waPos", 0.2f }, { "waEnvPos", 0.3f }, { "modD", 0.2f }, { "wbTable", 20 },
        { "wbPos", 0.5f }, { "wbLevel", 0.35f }, { "wbOct", 1 }, { "ampA", 0.001f }, { "ampD", 0.4f },
        { "ampS", 0.0f }, { "ampR", 0.3f }, { "fltType", 1 }, { "fltCutoff", 5000.0f }, { "fltVel", 0.4f },
        { "dlMix", 0.3f }, { "dlDiv", 11 }, { "rvMix", 0.3f }, { "chMix", 0.3f }, { "engine", 1 }
    });

    // Uses engine 0 with the shortest ampD among the plucks (0.22) and a matching fltD of 0.15,
    // both decaying to a zero sustain.
    addPresetRow (rows, "Club Stab Pluck", "Pluck", {
        { "waTable", 1 }, { "waPos", 0.55f }, { "voiceMode", 2 }, { "stackDetune", 14.0f }, { "ampA", 0.001f },
        { "ampD", 0.22f }, { "ampS", 0.0f }, { "ampR", 0.15f }, { "fltCutoff", 1400.0f }, { "fltEnv", 0.5f },
        { "fltD", 0.15f }, { "fltS", 0.0f }, { "fltReso", 0.15f }, { "rvMix", 0.25f }, { "engine", 0 },
        { "fltType", 0 }
    });

    // Sets the largest modPitch in the block (12.0) with the very short modD 0.12. It pairs this
    // with the steepest negative waEnvPos (-0.6) from the same envelope.
    addPresetRow (rows, "Electro Zap Pluck", "Pluck", {
        { "waTable", 5 }, { "waPos", 0.7f }, { "waEnvPos", -0.6f }, { "modD", 0.12f }, { "modPitch", 12.0f },
        { "ampA", 0.001f }, { "ampD", 0.2f }, { "ampS", 0.0f }, { "ampR", 0.1f }, { "fltCutoff", 3000.0f },
        { "fltEnv", 0.3f }, { "fltD", 0.1f }, { "fltS", 0.0f }, { "dlMix", 0.25f }, { "engine", 0 }
    });

    // Mixes table 14 one octave above table 7, the same tables Trance Bells uses. waEnvPos is
    // positive (0.4), where Trance Bells uses a negative amount.
    addPresetRow (rows, "Bell Pluck", "Pluck", {
        { "waTable", 7 }, { "waPos", 0.4f }, { "waEnvPos", 0.4f }, { "modD", 0.4f }, { "wbTable", 14 },
        { "wbPos", 0.3f }, { "wbLevel", 0.35f }, { "wbOct", 1 }, { "ampA", 0.001f }, { "ampD", 0.6f },
        { "ampS", 0.0f }, { "ampR", 0.5f }, { "fltType", 1 }, { "fltCutoff", 7000.0f }, { "dlMix", 0.3f },
        { "dlDiv", 9 }, { "rvMix", 0.35f }, { "rvSize", 0.8f }, { "chMix", 0.2f }, { "engine", 1 }
    });
}
} // namespace t617
