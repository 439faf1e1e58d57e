// One table of damaged and hostile inputs for every path where outside data
// enters: the host state blob, preset files, bank files and imports. Each must
// throw nothing, crash nothing, and change only what its readable part says.
#include "StateTestSupport.h"

#include <functional>

namespace
{
using namespace state_test;

// Records every part of the processor state that a refused input must leave untouched, for
// comparison after the input has been applied.
struct Snapshot
{
    explicit Snapshot (T617Processor& p)
        : values (plainValues (p)), program (p.getCurrentProgram()), presetName (p.presetName),
          factoryBank (p.factoryBankSelected), bankName (p.bankName), bankSize (p.userBank.size()),
          bankVersion (p.bankVersion), table (p.getTable (T617Processor::userTableIndex))
    {
    }

    void expectSame (T617Processor& p, const char* label) const
    {
        EXPECT_EQ (plainValues (p), values) << label;
        EXPECT_EQ (p.getCurrentProgram(), program) << label;
        EXPECT_EQ (p.presetName, presetName) << label;
        EXPECT_EQ (p.factoryBankSelected, factoryBank) << label;
        EXPECT_EQ (p.bankName, bankName) << label;
        EXPECT_EQ (p.userBank.size(), bankSize) << label;
        EXPECT_EQ (p.bankVersion, bankVersion) << label;
        // The user table is compared by address: the same pointer means the installed table was
        // not replaced.
        EXPECT_EQ (p.getTable (T617Processor::userTableIndex), table) << label;
    }

    // Plain values keyed by parameter ID.
    std::map<juce::String, float> values;
    int program;
    juce::String presetName;
    bool factoryBank;
    juce::String bankName;
    size_t bankSize;
    int bankVersion;
    const t617::Wavetable* table;
};

// Selects the entry point a case's bytes go through. Blob bytes go straight to
// setStateInformation; the other paths read them from a file.
enum class Path
{
    blob,
    presetFile,
    importFile,
    bankFile
};

// A valid state whose "master" is -1 dB (every processor below starts elsewhere),
// with a two-frame user table, as text.
juce::String validState()
{
    // The -1 dB master differs both from the -30 dB set on each processor below and from the -6 dB
    // default, so finding -1 dB afterwards shows that the readable rest of the state was applied.
    T617Processor source;
    setPlain (source, "master", -1.0f);
    auto table = rampTable (2);
    source.installUserTable (table);
    source.presetName = "Valid";
    return xmlOfState (source)->toString (juce::XmlElement::TextFormat().singleLine());
}

// Replaces the user table's data attribute in the parsed state and returns the result as one line;
// the state must have a UserTable child.
juce::String withTableData (const juce::String& state, const juce::String& data)
{
    auto xml = juce::parseXML (state);
    xml->getChildByName ("UserTable")->setAttribute ("data", data);
    return xml->toString (juce::XmlElement::TextFormat().singleLine());
}

// Sets the value attribute of every PARAM whose id matches; an id that matches no PARAM leaves the
// content unchanged.
juce::String withParamValue (const juce::String& state, const char* id, const juce::String& value)
{
    auto xml = juce::parseXML (state);
    for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
        if (param->getStringAttribute ("id") == id)
            param->setAttribute ("value", value);
    return xml->toString (juce::XmlElement::TextFormat().singleLine());
}

// Sets or replaces one attribute on the root element.
juce::String withAttribute (const juce::String& state, const char* name, const juce::String& value)
{
    auto xml = juce::parseXML (state);
    xml->setAttribute (name, value);
    return xml->toString (juce::XmlElement::TextFormat().singleLine());
}

using Check = std::function<void (T617Processor&, const Snapshot&, const char*)>;

// The rest of a state with a bad user table still applies; the table stays.
const Check tableRefused = [] (T617Processor& p, const Snapshot& before, const char* label) {
    EXPECT_EQ (p.getTable (T617Processor::userTableIndex), before.table) << label;
    // Before the restore the processor held -30 dB, so -1 dB can only have come from the damaged
    // state itself.
    EXPECT_NEAR (plain (p, "master"), -1.0f, 1.0e-4f) << label;
};

// Every field the Snapshot records must be as it was before.
const Check unchanged = [] (T617Processor& p, const Snapshot& before, const char* label) { before.expectSame (p, label); };

// Builds a check for a state whose value for id is unusable. That parameter must end at its
// default, while master holds the state's -1 dB, or its -6 dB default when master is the damaged
// one. The tolerance scales with the default, for example 0.12 Hz for the 12000 Hz cutoff default.
Check defaultFor (const char* id)
{
    return [id] (T617Processor& p, const Snapshot&, const char* label) {
        EXPECT_NEAR (plain (p, id), defaultValues (p)[id], 1.0e-5f * std::max (1.0f, std::abs (defaultValues (p)[id]))) << label;
        EXPECT_NEAR (plain (p, "master"), juce::String (id) == "master" ? -6.0f : -1.0f, 1.0e-4f) << label;
    };
}

// Builds a check that the program attribute ended at the given program, with master showing that
// the rest of the state was applied.
Check programIs (int program)
{
    return [program] (T617Processor& p, const Snapshot&, const char* label) {
        EXPECT_EQ (p.getCurrentProgram(), program) << label;
        EXPECT_NEAR (plain (p, "master"), -1.0f, 1.0e-4f) << label;
    };
}

// One input: a label for failure messages, the path it enters by, a function that makes its bytes,
// and the check to run afterwards.
struct Case
{
    const char* label;
    Path path;
    std::function<juce::MemoryBlock()> bytes;
    Check check;
};

// UTF-8 bytes with no terminating zero, as a file would hold them.
juce::MemoryBlock textBytes (const juce::String& text) { return { text.toRawUTF8(), text.getNumBytesAsUTF8() }; }
// The binary form of copyXmlToBinary around any text, parsed or not.
juce::MemoryBlock blobBytes (const juce::String& text)
{
    // MemoryOutputStream writes ints little-endian, so this produces the same header as a real
    // blob: the magic, then the text's byte count, which excludes the trailing zero.
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) text.getNumBytesAsUTF8());
    out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
    out.writeByte (0);
    return out.getMemoryBlock();
}

// Starts from a valid blob and lets the case damage its bytes in place.
juce::MemoryBlock patchedBlob (std::function<void (juce::MemoryBlock&)> patch)
{
    auto blob = blobBytes (validState());
    patch (blob);
    return blob;
}

TEST (MalformedInput, isRefusedOrAppliedOnlyAsFarAsItCanBeRead)
{
    const auto state = validState();
    // The table data after its first full stop, so cases can pair the same payload with a prefix
    // of their own.
    const auto payload = juce::parseXML (state)->getChildByName ("UserTable")->getStringAttribute ("data")
                             .fromFirstOccurrenceOf (".", false, false);
    // 100000 opening and 100000 closing tags make 700000 characters of nesting.
    const auto deep = juce::String::repeatedString ("<a>", 100000) + juce::String::repeatedString ("</a>", 100000);

    const Case cases[] = {
        { "bad magic", Path::blob, [] { return patchedBlob ([] (auto& b) { b[0] = 'X'; }); }, unchanged },
        { "zero length", Path::blob, [] { return patchedBlob ([] (auto& b) { b[4] = b[5] = b[6] = b[7] = 0; }); }, unchanged },
        { "header only", Path::blob, [] { return patchedBlob ([] (auto& b) { b.setSize (8); }); }, unchanged },
        { "not XML", Path::blob, [] { return patchedBlob ([] (auto& b) { b[8] = '{'; }); }, unchanged },
        { "wrong tag", Path::blob, [&] { return blobBytes ("<Other program=\"3\"><PARAM id=\"master\" value=\"0\"/></Other>"); },
          [] (T617Processor& p, const Snapshot& before, const char* label) {
              EXPECT_EQ (plainValues (p), before.values) << label;
              EXPECT_EQ (p.presetName, before.presetName) << label;
              EXPECT_EQ (p.getTable (T617Processor::userTableIndex), before.table) << label;
              EXPECT_EQ (p.getCurrentProgram(), 3) << label;
          } },
        { "tag in another case", Path::blob, [&] { return blobBytes (state.replace ("<T617 ", "<t617 ").replace ("</T617>", "</t617>")); },
          [] (T617Processor& p, const Snapshot&, const char* label) {
              EXPECT_NEAR (plain (p, "master"), -1.0f, 1.0e-4f) << label;
              EXPECT_EQ (xmlOfState (p)->getTagName(), "T617") << label;
          } },
        { "missing attributes and parameters", Path::blob, [] { return blobBytes ("<T617/>"); },
          [] (T617Processor& p, const Snapshot& before, const char* label) {
              EXPECT_EQ (p.presetName, "Init") << label;
              EXPECT_EQ (p.getCurrentProgram(), 0) << label;
              expectNear (plainValues (p), defaultValues (p), label); // the framework's reading of a state without values
              EXPECT_EQ (p.getTable (T617Processor::userTableIndex), before.table) << label;
          } },
        { "negative table prefix", Path::blob, [&] { return blobBytes (withTableData (state, "-16384." + payload)); }, tableRefused },
        { "huge table prefix", Path::blob, [&] { return blobBytes (withTableData (state, "99999999999." + payload)); }, tableRefused },
        { "truncated table", Path::blob, [&] { return blobBytes (withTableData (state, "16384." + payload.substring (0, 100))); }, tableRefused },
        { "table without full stop", Path::blob, [&] { return blobBytes (withTableData (state, payload)); }, tableRefused },
        { "NaN value", Path::blob, [&] { return blobBytes (withParamValue (state, "fltCutoff", "nan")); }, defaultFor ("fltCutoff") },
        { "infinite value", Path::blob, [&] { return blobBytes (withParamValue (state, "fltReso", "-inf")); }, defaultFor ("fltReso") },
        { "overflowing value", Path::blob, [&] { return blobBytes (withParamValue (state, "master", "1e400")); }, defaultFor ("master") },
        { "text value", Path::blob, [&] { return blobBytes (withParamValue (state, "waPos", "half")); }, defaultFor ("waPos") },
        { "program past the list", Path::blob, [&] { return blobBytes (withAttribute (state, "program", "500")); }, programIs (288) },
        { "negative program", Path::blob, [&] { return blobBytes (withAttribute (state, "program", "-3")); }, programIs (0) },
        { "program beyond int", Path::blob, [&] { return blobBytes (withAttribute (state, "program", "-2147483648")); }, programIs (0) },
        { "external entity", Path::blob,
          [&] { return blobBytes ("<!DOCTYPE T617 [<!ENTITY e SYSTEM \"/etc/passwd\">]><T617 presetName=\"&e;\"/>"); }, unchanged },
        { "nested a hundred thousand deep", Path::blob, [&] { return blobBytes (deep); }, unchanged },
        { "bank child in another case", Path::blob,
          [&] { return blobBytes (state.replace ("</T617>", "<cantavelbank name=\"Lower\"><Preset name=\"P\"><T617/></Preset></cantavelbank></T617>")); },
          [] (T617Processor& p, const Snapshot&, const char* label) {
              EXPECT_FALSE (p.factoryBankSelected) << label;
              EXPECT_EQ (p.bankName, "Lower") << label;
              EXPECT_EQ (p.userBank.size(), 1u) << label;
              EXPECT_EQ (xmlOfState (p)->getNumChildElements(), 104 + 2) << label << ": the bank is not kept twice";
          } },
        { "preset without state", Path::bankFile,
          [] { return textBytes ("<CantavelBank name=\"S\"><Preset name=\"empty\"/><Preset name=\"ok\"><T617/></Preset></CantavelBank>"); },
          [] (T617Processor& p, const Snapshot&, const char* label) {
              ASSERT_EQ (p.userBank.size(), 1u) << label;
              EXPECT_EQ (p.userBank[0].name, "ok") << label;
          } },
        { "bank file of another kind", Path::bankFile, [&] { return textBytes (state); }, unchanged },
        { "bank file of garbage", Path::bankFile, [] { return textBytes ("\x01\x02garbage<<<"); }, unchanged },
        { "preset file that is a Preset", Path::presetFile, [] { return textBytes ("<Preset name=\"x\"/>"); }, unchanged },
        { "preset file that is empty", Path::presetFile, [] { return juce::MemoryBlock(); }, unchanged },
        { "preset file of 50 MB", Path::presetFile,
          [&] { auto bytes = textBytes (state); bytes.setSize (50 * 1024 * 1024 + bytes.getSize(), true); return bytes; }, unchanged },
        { "import of a Preset", Path::importFile, [] { return textBytes ("<Preset><T617/></Preset>"); }, unchanged },
        { "import of 50 MB", Path::importFile,
          [&] { auto bytes = textBytes (state); bytes.setSize (50 * 1024 * 1024 + bytes.getSize(), true); return bytes; }, unchanged },
    };

    // One scratch folder serves all cases; each case overwrites the input file left by the one
    // before.
    ScratchFolder scratch;
    for (const auto& c : cases)
    {
        // Each case gets a fresh processor holding a user bank "Before" with one entry, a
        // three-frame table and changed parameters, with the factory bank then selected. Any case
        // that touches banks therefore shows up in bankName, bankSize or bankVersion.
        T617Processor p;
        p.newUserBank ("Before", false);
        setPlain (p, "master", -30.0f);
        p.addCurrentPreset ("Entry", "Pad");
        auto table = rampTable (3);
        p.installUserTable (table);
        setSomeParameters (p);
        p.selectFactoryBank();
        // An import goes into a user bank, so that path opens one first.
        if (c.path == Path::importFile)
            p.newUserBank ("Import", false);
        const Snapshot before (p);

        const auto bytes = c.bytes();
        const auto file = scratch.file (juce::String ("input") + (c.path == Path::bankFile ? ".fbank" : ".cantavel"));
        // The file is written for every path, including blob cases that never read it.
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));

        EXPECT_NO_THROW ({
            switch (c.path)
            {
                case Path::blob: p.setStateInformation (bytes.getData(), (int) bytes.getSize()); break;
                case Path::presetFile: p.loadPresetFile (file); break;
                // An entry of -1 reports that the import was refused.
                case Path::importFile: EXPECT_EQ (p.importPresetFile (file, "").entry, -1) << c.label; break;
                case Path::bankFile: p.loadBankFile (file); break;
            }
        }) << c.label;

        c.check (p, before, c.label);

        // Whatever a case does, no parameter may be left non-finite and the current program must
        // lie inside the program list.
        for (auto* parameter : p.getParameters())
            EXPECT_TRUE (std::isfinite (parameter->getValue())) << c.label;
        EXPECT_TRUE (juce::isPositiveAndBelow (p.getCurrentProgram(), p.getNumPrograms())) << c.label;
    }
}
} // namespace
