// What the fuzz targets do with one input, shared with the test that replays the
// inputs they once failed on (tests/processor/FuzzRegressionTest.cpp), so a
// kept input is replayed exactly as it was found.
//
// A Harness keeps one processor for many inputs. Before each input it puts the
// processor back into the same starting state (factory bank, a one-frame user
// table, default parameters, no editor size), restoring only what the previous
// input changed, so every input is judged alone and pays only for what it did.
// A driver returns false when an invariant is broken: a program outside the
// list, a parameter that is not a finite normalised value, or a state that does
// not save into a blob that reads back with one "PARAM" per parameter holding
// the parameter's value.
//
// Saving the whole state and reading it back costs many times what most inputs
// do, and most inputs leave a state that was saved before (refused inputs leave
// the start; many others select the same factory program, or differ only in
// what a reader drops). So a digest of the parts a saved state is made of is
// kept for each state that did save and read back: equal parts save the same
// blob, and the round trip runs only for a state not seen before. The digests
// sit in a fixed ring, so remembering one allocates nothing that outlives the
// input (libFuzzer would run such an input again to look for a leak).
#pragma once

#include "processor/PresetFiles.h"
#include "processor/StateElement.h"
#include "processor/T617Processor.h"
#include "processor/XmlInput.h"
#include "../processor/ProcessorTestAccess.h"
#include "../processor/WholeState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace cantavel_fuzz
{
inline std::unique_ptr<t617::Wavetable> oneFrameUserTable()
{
    auto table = std::make_unique<t617::Wavetable> ("User", 1);
    for (int i = 0; i < t617::Wavetable::frameSize; ++i)
        table->frameData (0)[i] = std::sin (6.2831853f * (float) i / t617::Wavetable::frameSize);
    table->rebuildAll();
    return table;
}

inline const t617::Wavetable& userTableOf (T617Processor& p) { return *p.getTable (T617Processor::userTableIndex); }

// The parameter tree as it stands is not yet what a save writes: a save first
// writes each parameter's plain value into it. Copying the tree to get there
// (AudioProcessorValueTreeState::copyState) cost more than a whole input does,
// so the harness compares and digests the tree as it stands together with the
// plain values, which decide what that write changes. (JUCE skips the write for
// a parameter unchanged since its last one, so a tree value its parameter
// rounds, "2.4" for an integer at 2, may be saved as it stands or as the plain
// value: such a state is saved in one of the two forms.)
class PlainValues
{
public:
    explicit PlainValues (T617Processor& p)
    {
        for (auto* parameter : p.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
                values.push_back (p.parameters.getRawParameterValue (ranged->paramID));
    }

    template <typename Fn>
    void forEach (Fn&& fn) const
    {
        for (auto* value : values)
            fn (value->load());
    }

    std::vector<float> read() const
    {
        std::vector<float> now;
        forEach ([&] (float v) { now.push_back (v); });
        return now;
    }

private:
    std::vector<std::atomic<float>*> values;
};

// Everything T617Processor::getStateInformation writes, taken from a processor
// (the parameter tree, program, preset name, the user table's samples, the
// selected bank with its entries, the editor size), and compared with another
// processor's without saving either.
class SavedStateParts
{
public:
    SavedStateParts (T617Processor& p, const PlainValues& plain)
        : tree (p.parameters.copyState()),
          values (plain.read()),
          program (p.currentProgram),
          presetName (p.presetName),
          factoryBank (p.factoryBankSelected),
          bankName (p.bankName),
          editorW (p.editorW),
          editorH (p.editorH)
    {
        const auto& table = userTableOf (p);
        samples.assign (table.frames.begin(), table.frames.end());

        for (const auto& entry : p.userBank)
            bank.push_back ({ entry.name, entry.category,
                              entry.state != nullptr ? std::make_shared<juce::XmlElement> (*entry.state) : nullptr });
    }

    bool sameBankAndEditorSize (const T617Processor& p) const
    {
        return factoryBank == p.factoryBankSelected && editorW == p.editorW && editorH == p.editorH
               && (factoryBank || sameBank (p));
    }

    // The parameter tree, program and preset name.
    bool sameSound (const T617Processor& p, const PlainValues& plain) const
    {
        if (program != p.currentProgram || presetName != p.presetName || ! tree.isEquivalentTo (p.parameters.state))
            return false;

        size_t i = 0;
        bool same = true;
        plain.forEach ([&] (float v) { same = same && i < values.size() && values[i++] == v; });
        return same && i == values.size();
    }

    bool sameTable (const t617::Wavetable& table) const
    {
        return table.frames.size() == samples.size()
               && std::memcmp (table.frames.data(), samples.data(), samples.size() * sizeof (float)) == 0;
    }

    const juce::ValueTree tree;
    const std::vector<float> values; // in PlainValues' order
    const int program;
    const juce::String presetName;
    const bool factoryBank;
    const juce::String bankName;
    const int editorW, editorH;

private:
    bool sameBank (const T617Processor& p) const
    {
        if (bankName != p.bankName || bank.size() != p.userBank.size())
            return false;

        for (size_t i = 0; i < bank.size(); ++i)
        {
            const auto& a = bank[i];
            const auto& b = p.userBank[i];

            if (a.name != b.name || a.category != b.category || (a.state == nullptr) != (b.state == nullptr)
                || (a.state != nullptr && ! a.state->isEquivalentTo (b.state.get(), false)))
                return false;
        }

        return true;
    }

    std::vector<float> samples;
    std::vector<t617::UserPreset> bank; // with copies of the entries' states
};

// A 64-bit digest of everything T617Processor::getStateInformation writes, the
// same parts SavedStateParts holds (the tree with the plain values beside it,
// see PlainValues). Equal digests mean equal blobs: numbers enter with their
// type and exact bits, texts with every byte. It runs for every
// input that ends in a valid state, so it mixes whole words and makes no text.
class StateDigest
{
public:
    StateDigest (T617Processor& p, const PlainValues& plain)
    {
        add (p.parameters.state);
        plain.forEach ([this] (float v) { addBytes (&v, sizeof (v)); });
        add (p.currentProgram);
        add (p.presetName);

        const auto& table = userTableOf (p);
        add (table.numFrames);
        addBytes (table.frames.data(), table.frames.size() * sizeof (float));

        add (p.editorW);
        add (p.editorH);
        add (p.factoryBankSelected);

        if (! p.factoryBankSelected)
        {
            add (p.bankName);
            add (p.userBank.size());

            for (const auto& entry : p.userBank)
            {
                add (entry.name);
                add (entry.category);
                add (entry.state != nullptr);

                if (entry.state != nullptr)
                    add (*entry.state);
            }
        }
    }

    uint64_t value = 14695981039346656037ull;

private:
    void mix (uint64_t word)
    {
        value = (value ^ word) * 1099511628211ull;
        value ^= value >> 29;
    }

    // The length first: "ab" then "c" is not "a" then "bc".
    void addBytes (const void* data, size_t size)
    {
        mix (size);
        const auto* bytes = static_cast<const char*> (data);
        size_t i = 0;

        for (; i + sizeof (uint64_t) <= size; i += sizeof (uint64_t))
        {
            uint64_t word;
            std::memcpy (&word, bytes + i, sizeof (word));
            mix (word);
        }

        uint64_t tail = 0;
        std::memcpy (&tail, bytes + i, size - i);
        mix (tail);
    }

    void add (uint64_t v) { mix (v); }
    void add (int v) { mix ((uint64_t) (int64_t) v); }
    void add (bool v) { mix (v ? 1 : 0); }
    void add (const juce::String& text)
    {
        const auto* bytes = text.toRawUTF8();
        addBytes (bytes, std::strlen (bytes)); // JUCE's own count decodes every character
    }

    void add (const juce::var& v)
    {
        if (v.isString())
        {
            mix (1);
            add (v.toString());
        }
        else if (v.isDouble() || v.isInt() || v.isInt64() || v.isBool())
        {
            const double number = v;
            uint64_t bits;
            std::memcpy (&bits, &number, sizeof (bits));
            mix (v.isDouble() ? 2 : v.isBool() ? 3 : 4);
            mix (v.isInt64() ? (uint64_t) (juce::int64) v : bits);
        }
        else if (auto* block = v.getBinaryData())
        {
            mix (5);
            addBytes (block->getData(), block->getSize());
        }
        else
        {
            mix (6);
            add (v.toString());
        }
    }

    void add (const juce::ValueTree& tree)
    {
        add (tree.getType().toString());
        add (tree.getNumProperties());

        for (int i = 0; i < tree.getNumProperties(); ++i)
        {
            const auto name = tree.getPropertyName (i);
            add (name.toString());
            add (tree.getProperty (name));
        }

        add (tree.getNumChildren());
        for (const auto& child : tree)
            add (child);
    }

    void add (const juce::XmlElement& element)
    {
        add (element.isTextElement());
        add (element.isTextElement() ? element.getText() : element.getTagName());
        add (element.getNumAttributes());

        for (int i = 0; i < element.getNumAttributes(); ++i)
        {
            add (element.getAttributeName (i));
            add (element.getAttributeValue (i));
        }

        add (element.getNumChildElements());
        for (auto* child : element.getChildIterator())
            add (*child);
    }
};

class Harness
{
public:
    Harness()
    {
        auto& p = processor;
        auto table = std::make_unique<t617::Wavetable> (*startTable); // a copy keeps its built levels
        p.installUserTable (table);
        p.setCurrentProgram (0); // as the state driver's refused inputs leave it
        start = std::make_unique<SavedStateParts> (p, plainValues);

        // The states refused inputs leave (the start, and the start with the preset
        // driver's empty bank) are saved and read back here. Should one fail,
        // every input fails its check.
        invariantsHold();
        p.newUserBank (fuzzBankName, false);
        invariantsHold();
        reset();
    }

    T617Processor processor;

    // Back to the starting state, undoing only what differs. The fuzz targets call
    // it after each input rather than before, so whatever an input allocated is
    // freed within the same input: libFuzzer runs an input again and scans the
    // whole heap for leaks whenever one ends with more allocations than frees.
    void reset()
    {
        auto& p = processor;
        T617ProcessorTestAccess::setStateRestored (p, false);

        if (! start->sameBankAndEditorSize (p))
        {
            if (! p.factoryBankSelected)
                p.selectFactoryBank();

            p.userBank.clear();
            p.bankName = start->bankName;
            p.editorW = start->editorW;
            p.editorH = start->editorH;
        }

        t617::DecodedState state;

        if (! start->sameTable (userTableOf (p)))
            state.userTable = std::make_unique<t617::Wavetable> (*startTable);

        if (state.userTable != nullptr || ! start->sameSound (p, plainValues))
        {
            state.tree = start->tree.createCopy();
            state.program = start->program;
            state.presetName = start->presetName;
            T617ProcessorTestAccess::applyDecodedState (p, std::move (state));
        }
    }

    // A host state blob: restored, then the restored program and the last entry of a
    // restored bank are selected so their states apply too. A refused blob only
    // has to leave everything as it was: selecting a program after it would run
    // the same factory preset for every such input.
    bool feedStateBlob (const void* data, size_t size)
    {
        auto& p = processor;
        p.setStateInformation (data, (int) size);

        if (! invariantsHold())
            return false;

        if (! T617ProcessorTestAccess::stateRestored (p))
            return true;

        p.setCurrentProgram (p.getCurrentProgram());
        if (! p.factoryBankSelected)
            p.setCurrentProgram (p.getNumPrograms() - 1);

        return invariantsHold();
    }

    // A preset file: read once, loaded, then imported into a user bank (the file
    // forms of both only add the read). The imported entry is not selected: that
    // would decode the same element again into the same sound (the bank driver
    // covers selecting entries), while the check below still writes the entry as
    // it was imported.
    bool feedPresetFile (const juce::File& file)
    {
        auto& p = processor;
        auto root = t617::readPresetFile (file).root;
        const auto name = file.getFileNameWithoutExtension();

        if (root != nullptr)
            p.loadPresetElement (*root, name);

        p.newUserBank (fuzzBankName, false);
        p.importPresetElement (std::move (root), name, "Fuzz");
        return invariantsHold();
    }

    // A bank file: loaded (which applies entry 0), then a few more entries are
    // selected so their states apply too.
    bool feedBankFile (const juce::File& file)
    {
        auto& p = processor;
        if (p.loadBankFile (file))
            for (int i = 1; i < juce::jmin (4, p.getNumPrograms()); ++i)
                p.setCurrentProgram (i);

        return invariantsHold();
    }

    // How many states were saved and read back (the rest matched one of them).
    int roundTrips = 0;

private:
    bool invariantsHold()
    {
        auto& p = processor;
        const int count = p.getNumPrograms();
        const int current = p.getCurrentProgram();

        if (count < 1 || current < 0 || current >= count)
            return false;

        for (auto* parameter : p.getParameters())
        {
            const float v = parameter->getValue();

            if (! std::isfinite (v) || v < 0.0f || v > 1.0f)
                return false;
        }

        const auto digest = StateDigest (p, plainValues).value;

        const auto known = saved.begin() + (std::ptrdiff_t) savedCount;
        if (std::find (saved.begin(), known, digest) != known)
            return true;

        juce::MemoryBlock blob;
        p.getStateInformation (blob);
        ++roundTrips;

        const auto xml = t617::xmlFromBinary (blob.getData(), (int) blob.getSize());
        if (xml == nullptr || cantavel::test::whyNotWhole (*xml, processor).isNotEmpty())
            return false;

        saved[nextSaved] = digest;
        nextSaved = (nextSaved + 1) % saved.size();
        savedCount = std::min (savedCount + 1, saved.size());
        return true;
    }

    static constexpr const char* fuzzBankName = "Fuzz";
    const PlainValues plainValues { processor };

    const std::unique_ptr<const t617::Wavetable> startTable = oneFrameUserTable();
    std::unique_ptr<SavedStateParts> start;

    // The digests of the states saved and read back last, the oldest replaced first.
    std::array<uint64_t, 4096> saved {};
    size_t savedCount = 0, nextSaved = 0;
};
} // namespace cantavel_fuzz
