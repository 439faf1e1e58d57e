// The VST 2.4 interface as JUCE's wrapper and hosting code expect it, built on the
// FST headers that Debian ships (fst-dev).
//
// FST declares VstSpeakerArrangement with a flexible array of speakers, but JUCE
// sizes and copies arrangements for a struct that holds eight speaker entries
// (see VstSpeakerConfigurationHolder::allocate). Built on the flexible array,
// JUCE writes past its allocation and the heap is corrupted ("double free or
// corruption" when a host scans the plug-in). So FST's own declaration is moved
// aside under another name and the eight-entry struct is declared in its place.
// FST's #warning notes about unconfirmed members are silenced where it is included.
//
// FST also defines the pin flags (active, stereo, use-speaker) as 0, so the pin
// properties JUCE's wrapper reports said nothing, and a host laid our stereo
// output out as two mono buses. They are moved aside the same way and declared
// with their real values.
//
// JUCE includes this inside its own namespace Vst2, so nothing here may pull in
// system headers that are not already included.
#pragma once

// FST marks the members it has not confirmed as deprecated; JUCE uses many of them.
#define FST_DONT_DEPRECATE_UNKNOWN 1
// JUCE forward-declares "struct AEffect"; naming FST's struct so makes its
// AEffect typedef a harmless redeclaration of the same type.
#define _fstEffect AEffect
#define VstSpeakerArrangement FstFlexibleSpeakerArrangement
#define kVstPinIsActive FstUnknownPinIsActive
#define kVstPinUseSpeaker FstUnknownPinUseSpeaker
#define kVstPinIsStereo FstUnknownPinIsStereo
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcpp"
#include <pluginterfaces/fst/fst.h>
#pragma GCC diagnostic pop
#undef VstSpeakerArrangement
#undef kVstPinIsActive
#undef kVstPinUseSpeaker
#undef kVstPinIsStereo
#undef _fstEffect

struct VstSpeakerArrangement
{
    int type;
    int numChannels;
    VstSpeakerProperties speakers[8];
};

enum
{
    kVstPinIsActive = 1 << 0,
    kVstPinIsStereo = 1 << 1,
    kVstPinUseSpeaker = 1 << 2
};
