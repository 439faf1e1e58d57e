// The editor's own tooltip texts: the controls whose tip says more than the
// parameter's name, and the preset bar's buttons. Plain ASCII.
#pragma once

namespace window::tips
{
// At amount 0, BassBoost::runFilters writes zeros to the side buffers, and each channel gets its
// low band plus its high band unscaled. At amount 1, both low sides become their mid, which is
// mono. At 0.5, with lows of 1 and 0, the left side is 0.5 * (1 + 0.5 * (0.5 - 1)) = 0.375. The
// 150 Hz in this text matches the crossover that BassBoost::prepare sets.
inline constexpr const char* bassBoost =
    "Bass Boost: fatter, denser lows in every engine - bass below ~150 Hz in mono and in phase, chorus / delay / "
    "reverb only above the bass, a softer output limiter, full bass compensation in the ladder filter, an analog "
    "output stage (low shelf + even-harmonic saturation) and stacked voices starting in phase. 0 = off, presets "
    "sound exactly as designed";
// The text uses "<->" and "~" rather than arrow or approximation signs, which keeps the header's
// plain-ASCII rule.
inline constexpr const char* reverse =
    "Reverse: sweep the wavetable in the opposite direction (Position 0 <-> 1, envelopes and LFOs move it the other "
    "way)";
inline constexpr const char* flip =
    "Flip: mirror the wave horizontally (play every cycle backwards). On its own it sounds the same; it changes the "
    "sound together with the other oscillator, sync-like tables and PWM";
inline constexpr const char* invert =
    "Invert: mirror the wave vertically (polarity). On its own it sounds the same; mixed with the other oscillator "
    "it cancels or reinforces harmonics";
// Every tip is a string literal, so the pointer stays valid for the whole run, and inline
// constexpr makes every including file share one definition.
inline constexpr const char* analogWave = "Analog oscillator wave. S+P: saw and pulse together, as on the Juno-60";
inline constexpr const char* analogRoute = "VCF: through the filter; Direct: bypasses the filter straight to the VCA";
inline constexpr const char* subWave = "Sub oscillator: square one / two octaves down, or sine one octave down";
inline constexpr const char* pwmSource =
    "PWM source (Juno-60 style): LFO = Mod LFO, ENV = filter envelope. Amount: PWM knob";
inline constexpr const char* highPass =
    "Juno-60 high-pass filter before the VCF: 0 = bass boost, 1 = off, 2 = ~225 Hz, 3 = ~700 Hz";
inline constexpr const char* keySync = "Reset oscillator phase on every note (consistent attack)";
// Adjacent string literals join into one at compile time, so a source line break adds no newline
// to the tip; a break inside a tip would need an explicit \n.
inline constexpr const char* engine =
    "T617: the sound generation of the original T617VST, 1:1 - eight voices, free-running 20-bit phase "
    "accumulators, one 512-point ROM wave for the whole keyboard, pitch from the frequency ROM (index = 0x658 - "
    "(57 - note) x 16 + Tune), unison x1.008, shared res_filter with the FADS envelope. Uses Wave A, Wave B and the "
    "analog oscillator (sub, noise), Oct/Semi/Fine, Release, Analog Filter and the T617 Program / Tune below. "
    "Hybrid: T617-style raw waves inside the full Cantavel voice. Clean: band-limited modern engine";
inline constexpr const char* romPrevious = "Previous T617 program";
inline constexpr const char* romNext = "Next T617 program";
inline constexpr const char* romProgram =
    "T617 engine: ROM 01-32 takes the filter envelope (FADS), resonance and unison from that ROM program exactly "
    "like the original; Panel derives them from the VCF, Filter envelope and Voice controls";
// 187 steps above the original -5 setting: the frequency rule and the factory
// presets put A4 at 440.38 Hz there.
inline constexpr const char* romTune =
    "T617 engine finetune in frequency-ROM steps (1/16 semitone). -5 is the original setting; +187 gives concert "
    "pitch (A4 = 440 Hz)";
inline constexpr const char* analogFilter =
    "Analog filter emulation: soft saturation in the input and feedback path, per-voice component tolerance and "
    "circuit noise. Off: linear digital filter with hard clipping";
inline constexpr const char* vibratoSync = "Sync the vibrato rate to host tempo (note divisions)";
inline constexpr const char* chorusMode =
    "Chorus mode: I and II are the Juno-60 chorus (fixed rate and depth), III is the free chorus with Rate and "
    "Depth. Mix sets the chorus level";
inline constexpr const char* pitchWheel =
    "Pitch wheel: drag (springs back), automate it, or use the pitch bend of your keyboard. Range: Bend";
// CC1 is the standard MIDI controller number of the modulation wheel, so a keyboard's mod wheel
// usually sends it without any setup.
inline constexpr const char* modWheel =
    "Mod wheel: drag, automate it, or use CC1 of your keyboard. Opens the filter (VCF ModWhl) and adds vibrato "
    "(ModWhl)";

// From here on are the preset bar's buttons, whose tips are single phrases rather than a control
// name followed by an explanation.
inline constexpr const char* previousPreset = "Previous preset";
inline constexpr const char* nextPreset = "Next preset";
inline constexpr const char* savePreset = "Save preset to a file (includes the User wavetable)";
inline constexpr const char* loadPreset = "Load preset from a file";
inline constexpr const char* bank = "Preset banks: create, load and save banks, add presets to categories, rename, delete";
inline constexpr const char* about = "About Cantavel";
} // namespace window::tips
