// The host state as a host keeps it, through JUCE's own VST3 and VST2 hosting:
// the VST3 class identity that saved projects refer to, the layout of the
// plug-in's blob inside each format's state, a restore into a fresh instance of
// the same format that keeps every parameter, the program and a user bank of 290
// entries whose last entry is current, and a restore after programs changed
// under the host's writes while audio ran.
#include "AudioRunner.h"

#include <array>
#include <memory>
#include <thread>

namespace
{
using namespace hosttest;

constexpr juce::uint32 stateMagic = 0x21324356;


//==============================================================================
// The plug-in's own blob inside the state that JUCE's host keeps for a format.
// VST3: an XML element whose "IComponent" child holds the component state in
// base-64; the wrapper appends its private data after our blob. VST2: an fxb
// chunk set (big-endian header; chunk size at byte 156, chunk from byte 160).
constexpr size_t fxbChunkSizeOffset = 156;
constexpr size_t fxbChunkOffset = 160;

size_t blobLength (const void* data)
{
    return 8 + juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4)) + 1;
}

juce::MemoryBlock componentState (const juce::XmlElement& vst3State)
{
    juce::MemoryBlock component;
    if (auto* child = vst3State.getChildByName ("IComponent"))
        component.fromBase64Encoding (child->getAllSubText());
    return component;
}

juce::MemoryBlock innerBlob (const juce::MemoryBlock& hostState, bool isVst3)
{
    if (isVst3)
    {
        const auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
        if (xml == nullptr)
            return {};
        const auto component = componentState (*xml);
        if (component.getSize() < 9)
            return {};
        return { component.getData(), juce::jmin (component.getSize(), blobLength (component.getData())) };
    }

    if (hostState.getSize() < fxbChunkOffset
        || juce::String (static_cast<const char*> (hostState.getData()) + 8, 4) != "FBCh")
        return {};
    const auto size = juce::ByteOrder::bigEndianInt (static_cast<const char*> (hostState.getData()) + fxbChunkSizeOffset);
    return { static_cast<const char*> (hostState.getData()) + fxbChunkOffset, (size_t) size };
}

juce::MemoryBlock withInnerBlob (const juce::MemoryBlock& hostState, const juce::MemoryBlock& blob, bool isVst3)
{
    if (isVst3)
    {
        auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
        const auto old = componentState (*xml);
        juce::MemoryBlock component (blob);
        const auto oldLength = blobLength (old.getData());
        component.append (static_cast<const char*> (old.getData()) + oldLength, old.getSize() - oldLength);

        auto* child = xml->getChildByName ("IComponent");
        child->deleteAllTextElements();
        child->addTextElement (component.toBase64Encoding());
        juce::MemoryBlock result;
        juce::AudioProcessor::copyXmlToBinary (*xml, result);
        return result;
    }

    juce::MemoryBlock result (hostState.getData(), fxbChunkSizeOffset);
    const auto size = juce::ByteOrder::swapIfLittleEndian ((juce::uint32) blob.getSize());
    result.append (&size, 4);
    result.append (blob.getData(), blob.getSize());
    return result;
}

std::unique_ptr<juce::XmlElement> parseBlob (const juce::MemoryBlock& blob)
{
    return juce::AudioProcessor::getXmlFromBinary (blob.getData(), (int) blob.getSize());
}

// A project's state: "master" at -3.5 dB and a user bank of 290 entries, each of
// which would set "master" elsewhere, with the last one current.
juce::MemoryBlock bigBankState()
{
    juce::XmlElement root ("T617");
    for (auto [id, value] : { std::pair { "master", -3.5 }, std::pair { "fltCutoff", 1234.0 } })
    {
        auto* param = root.createNewChildElement ("PARAM");
        param->setAttribute ("id", id);
        param->setAttribute ("value", value);
    }
    root.setAttribute ("program", 289);
    root.setAttribute ("presetName", "P289");

    auto* bank = root.createNewChildElement ("CantavelBank");
    bank->setAttribute ("name", "Big");
    bank->setAttribute ("version", 1);
    for (int i = 0; i < 290; ++i)
    {
        auto* preset = bank->createNewChildElement ("Preset");
        preset->setAttribute ("name", "P" + juce::String (i).paddedLeft ('0', 3));
        preset->setAttribute ("category", "User");
        auto* state = preset->createNewChildElement ("T617");
        auto* param = state->createNewChildElement ("PARAM");
        param->setAttribute ("id", "master");
        param->setAttribute ("value", -40.0 + 0.1 * i);
    }

    juce::MemoryBlock blob;
    juce::AudioProcessor::copyXmlToBinary (root, blob);
    return blob;
}

//==============================================================================
class HostState : public HostedPlugin
{
protected:
    void expectHostSeesWhatThePluginHoldsAfterARestore (bool otherValuesFromAnotherThread);
};

TEST_P (HostState, keepsTheClassIdentitySavedProjectsReferTo)
{
    if (! GetParam().isVst3)
    {
        EXPECT_EQ (description.uniqueId, (int) juce::ByteOrder::bigEndianInt ("Cntv"));
        return;
    }

    // JUCE's component class ID from the codes "Tn19" and "Cntv" (without VST2
    // replacement), and the two hashes a JUCE host keeps of it.
    const std::array<juce::uint32, 4> fuid { 0xABCDEF01u, 0x9182FAEBu, juce::ByteOrder::bigEndianInt ("Tn19"),
                                             juce::ByteOrder::bigEndianInt ("Cntv") };
    juce::uint32 hash = 0;
    for (auto word : fuid)
        hash = hash * 31 + word;
    EXPECT_EQ (description.uniqueId, (int) hash);

   #if ! JUCE_WINDOWS
    juce::uint32 byteHash = 0; // the class ID's 16 bytes, as signed chars, in their stored (big-endian) order
    for (auto word : fuid)
        for (int shift = 24; shift >= 0; shift -= 8)
            byteHash = byteHash * 31 + (juce::uint32) (int) (signed char) ((word >> shift) & 0xff);
    EXPECT_EQ (description.deprecatedUid, (int) byteHash);
   #endif

    EXPECT_EQ (description.createIdentifierString(),
               "VST3-Cantavel-" + juce::String::toHexString (description.fileOrIdentifier.hashCode()) + "-"
                   + juce::String::toHexString ((int) hash));
}

TEST_P (HostState, formatStateHoldsThePluginsBlob)
{
    auto instance = createInstance();
    ASSERT_NE (instance, nullptr);

    const auto blob = innerBlob (stateOf (*instance), GetParam().isVst3);
    ASSERT_GT (blob.getSize(), 9u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (blob.getData()), stateMagic);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (blob.getData(), 4)), (juce::uint32) blob.getSize() - 9);
    EXPECT_EQ (blob[blob.getSize() - 1], 0);

    const auto xml = parseBlob (blob);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "T617");
    EXPECT_EQ (xml->getIntAttribute ("program", -1), 0);
    EXPECT_EQ (xml->getStringAttribute ("presetName"), "Init");
    EXPECT_FALSE (xml->hasAttribute ("editorW"));
    EXPECT_EQ (xml->getChildByName ("CantavelBank"), nullptr);
    EXPECT_EQ (xml->getChildElement (xml->getNumChildElements() - 1)->getTagName(), "UserTable");
    int params = 0;
    for (auto* child : xml->getChildWithTagNameIterator ("PARAM"))
        params += child != nullptr ? 1 : 0;
    EXPECT_EQ (params, numPluginParameters);
}

// On Linux JUCE's VST2 wrapper runs the plug-in's message loop on a thread of
// its own, so the plug-in's timer and its asynchronous updates run beside the
// host's calls; the processor serialises them (hostCallLock). This case once
// failed in dozens of parallel runs before that.
TEST_P (HostState, restoresIntoAFreshInstanceWithABankOf290AndTheLastEntryCurrent)
{
    const bool isVst3 = GetParam().isVst3;
    auto first = createInstance();
    ASSERT_NE (first, nullptr);
    const auto project = withInnerBlob (stateOf (*first), bigBankState(), isVst3);
    first->setStateInformation (project.getData(), (int) project.getSize());

    // The restored sound, not an entry of the bank applied over it.
    auto* master = findParameter (*first, "Master Volume");
    ASSERT_NE (master, nullptr);
    EXPECT_EQ (master->getCurrentValueAsText().trim(), "-3.5 dB");

    const auto saved = stateOf (*first);
    const auto firstXml = parseBlob (innerBlob (saved, isVst3));
    ASSERT_NE (firstXml, nullptr);
    EXPECT_EQ (firstXml->getIntAttribute ("program"), 289);
    auto* bank = firstXml->getChildElement (firstXml->getNumChildElements() - 1);
    ASSERT_TRUE (bank->hasTagName ("CantavelBank"));
    EXPECT_EQ (bank->getNumChildElements(), 290);

    auto second = createInstance();
    ASSERT_NE (second, nullptr);
    second->setStateInformation (saved.getData(), (int) saved.getSize());

    const auto& a = first->getParameters();
    const auto& b = second->getParameters();
    ASSERT_EQ (a.size(), b.size());
    for (int i = 0; i < numPluginParameters; ++i)
        EXPECT_EQ (a[i]->getValue(), b[i]->getValue()) << a[i]->getName (100);
    EXPECT_EQ (second->getCurrentProgram(), first->getCurrentProgram());
    EXPECT_EQ (findParameter (*second, "Master Volume")->getCurrentValueAsText().trim(), "-3.5 dB");

    const auto secondXml = parseBlob (innerBlob (stateOf (*second), isVst3));
    ASSERT_NE (secondXml, nullptr);
    EXPECT_TRUE (secondXml->isEquivalentTo (firstXml.get(), false))
        << "the second instance saves what the first one did";
}

// A validator's round trip: random values, save, other random values, restore.
// Every parameter must then report what its restored plain value gives, also an
// on/off parameter whose second value landed on the same side of 0.5 as its
// first (JUCE keeps the raw 0.3 a host gave one, which reads as off).
TEST_P (HostState, restoreReportsEveryParameterAsAFreshInstanceWould)
{
    auto instance = createInstance();
    ASSERT_NE (instance, nullptr);
    const auto& parameters = instance->getParameters();
    juce::Random random (18);

    for (int round = 0; round < 3; ++round)
    {
        for (int i = 0; i < numPluginParameters; ++i)
            parameters[i]->setValueNotifyingHost (random.nextFloat());
        const auto saved = stateOf (*instance);

        for (int i = 0; i < numPluginParameters; ++i)
            parameters[i]->setValueNotifyingHost (random.nextFloat());
        instance->setStateInformation (saved.getData(), (int) saved.getSize());

        const auto restored = hostView (*instance);
        const auto expected = freshViewOfStateOf (*instance);
        ASSERT_EQ (expected.size(), restored.size());
        for (int i = 0; i < numPluginParameters; ++i)
            EXPECT_EQ (restored[(size_t) i], expected[(size_t) i]) << "round " << round << ": " << parameters[i]->getName (100);
    }
}

// A validator's sequence: every automatable parameter written on the message
// thread while audio runs (under VST3 the program parameter too, so programs
// change inside the host's own calls), a save, other values, a restore and more
// audio. Afterwards the host must see every parameter as the plug-in holds it:
// nothing the plug-in said about the sounds before the restore may arrive after
// it, in the host's view or in the plug-in.
//
// The other values are written on the message thread, or on another thread as a
// validator's test thread does: then JUCE's VST3 host holds them back and hands
// them to the plug-in (the program among them) only inside the restore, just
// before it.
void HostState::expectHostSeesWhatThePluginHoldsAfterARestore (bool otherValuesFromAnotherThread)
{
    auto instance = createInstance();
    ASSERT_NE (instance, nullptr);

    juce::Array<juce::AudioProcessorParameter*> written;
    for (auto* parameter : instance->getParameters())
        if (parameter->isAutomatable() && parameter != instance->getBypassParameter())
            written.add (parameter);
    ASSERT_GE (written.size(), numPluginParameters);

    juce::Random random (1);
    {
        AudioRunner audio (*instance);

        for (int round = 0; round < 5; ++round)
            for (auto* parameter : written)
                parameter->setValueNotifyingHost (random.nextFloat());
        pumpFor (100);

        const auto saved = stateOf (*instance);
        const auto writeOtherValues = [&] {
            for (auto* parameter : written)
                parameter->setValue (random.nextFloat());
        };
        if (otherValuesFromAnotherThread)
            std::thread (writeOtherValues).join();
        else
            writeOtherValues();
        instance->setStateInformation (saved.getData(), (int) saved.getSize());

        const auto blocksAfterRestore = audio.blocks.load();
        pumpUntil ([&] { return audio.blocks.load() > blocksAfterRestore + 20; });
        pumpFor (100); // the host's own timers pass on what the blocks carried
    }
    pumpFor (100);

    const auto seen = hostView (*instance);
    const auto held = freshViewOfStateOf (*instance);
    ASSERT_EQ (held.size(), seen.size());
    for (int i = 0; i < numPluginParameters; ++i)
        EXPECT_NEAR (seen[(size_t) i], held[(size_t) i], 1.0e-6f) << instance->getParameters()[i]->getName (100);
}

TEST_P (HostState, afterProgramWritesAndARestoreTheHostSeesWhatThePluginHolds)
{
    expectHostSeesWhatThePluginHoldsAfterARestore (false);
}

TEST_P (HostState, afterProgramWritesHeldBackUntilARestoreTheHostSeesWhatThePluginHolds)
{
    expectHostSeesWhatThePluginHoldsAfterARestore (true);
}

// A damaged project: its state element has "PARAM"s without values, or none.
// What the plug-in saves afterwards holds all 104 values, and a fresh instance
// restored from it holds what this one does.
TEST_P (HostState, aStateWithoutValuesIsSavedAgainWithEveryValue)
{
    const bool isVst3 = GetParam().isVst3;
    auto instance = createInstance();
    ASSERT_NE (instance, nullptr);
    juce::Random random (32);
    for (int i = 0; i < numPluginParameters; ++i)
        instance->getParameters()[i]->setValueNotifyingHost (random.nextFloat());
    const auto before = stateOf (*instance);

    juce::String idsOnly;
    const auto beforeXml = parseBlob (innerBlob (before, isVst3));
    ASSERT_NE (beforeXml, nullptr);
    for (auto* param : beforeXml->getChildWithTagNameIterator ("PARAM"))
        idsOnly << "<PARAM id=\"" << param->getStringAttribute ("id") << "\"/>";

    for (const auto& damaged : { "<T617 presetName=\"Ids\">" + idsOnly + "</T617>", juce::String ("<T617 presetName=\"Bare\"/>") })
    {
        const auto element = juce::parseXML (damaged);
        juce::MemoryBlock blob;
        juce::AudioProcessor::copyXmlToBinary (*element, blob);
        const auto project = withInnerBlob (before, blob, isVst3);
        instance->setStateInformation (project.getData(), (int) project.getSize());

        const auto saved = stateOf (*instance);
        const auto savedXml = parseBlob (innerBlob (saved, isVst3));
        ASSERT_NE (savedXml, nullptr);
        int values = 0;
        for (auto* param : savedXml->getChildWithTagNameIterator ("PARAM"))
            values += param->hasAttribute ("value") ? 1 : 0;
        EXPECT_EQ (values, numPluginParameters) << damaged.substring (0, 30);

        auto fresh = createInstance();
        ASSERT_NE (fresh, nullptr);
        fresh->setStateInformation (saved.getData(), (int) saved.getSize());
        // A skewed parameter's plain value can have two normalised forms a float
        // step apart; the plug-in's own tests compare the plain values exactly.
        for (int i = 0; i < numPluginParameters; ++i)
            EXPECT_NEAR (fresh->getParameters()[i]->getValue(), instance->getParameters()[i]->getValue(), 1.0e-6f)
                << damaged.substring (0, 30) << ": " << instance->getParameters()[i]->getName (100);
    }
}

INSTANTIATE_TEST_SUITE_P (Deliverables, HostState, bothFormats(), formatLabel);
} // namespace
