// The user wavetable's life cycle on the processor side: table lookup by index,
// replacing the user table, rebuilding edited frames, copying an oscillator's
// table into a new user table, and freeing replaced tables on the timer.
//
// Message thread only. The editor works on `userTable` (getTable(48)) in place;
// the audio thread never sees that table, only the mirror in publishedUserTable
// (UserTableMirrors.h), so an edit reaches the sound at the first block after the
// rebuild call, whole.
//
// A replaced table (the editor's old table, and its mirrors) is retired with the
// time and the audio block mark of its replacement. The timer frees it when it is
// more than 2000 ms old (the editor may still hold its pointer for a moment) and
// the audio thread has left every block that could have read it. Time alone is
// not enough: a host that stalls one callback for longer would otherwise have the
// table freed under it.
#include "processor/T617Processor.h"

#include "engine/FactoryTables.h"

#include <algorithm>

namespace raw = t617::raw;

t617::Wavetable* T617Processor::getTable (int index)
{
    if (index >= userTableIndex)
        return userTable.get();

    const auto& tables = factoryTables->tables;
    return tables[(size_t) juce::jlimit (0, (int) tables.size() - 1, index)].get();
}

int T617Processor::getTableIndex (int oscillator) const
{
    return juce::roundToInt (param (oscillator == 0 ? raw::waTable : raw::wbTable));
}

juce::RangedAudioParameter* T617Processor::getPositionParameter (int oscillator)
{
    return parameters.getParameter (oscillator == 0 ? "waPos" : "wbPos");
}

void T617Processor::rebuildUserTableFrame (int frame)
{
    if (userTable == nullptr)
        return;

    userTable->rebuildFrame (frame);
    userTableMirrors.publishFrames (*userTable, frame, 1);
    setUserTableWork ({ true, false });
}

void T617Processor::rebuildUserTable()
{
    if (userTable == nullptr)
        return;

    userTable->rebuildAll();
    userTableMirrors.publishFrames (*userTable, 0, userTable->numFrames);
    setUserTableWork ({ true, false });
}

void T617Processor::installUserTable (std::unique_ptr<t617::Wavetable>& table, UserTableWork work)
{
    const juce::ScopedLock lock (hostCallLock);

    if (table == nullptr)
        return;

    setUserTableWork (work);
    ++table->version;
    auto previous = std::move (userTable);
    userTable = std::move (table);

    std::vector<std::unique_ptr<t617::Wavetable>> unpublished;
    userTableMirrors.follow (*userTable, unpublished);

    const auto now = millisecondClock();
    const auto blockMark = audioBlocks.mark();
    if (previous != nullptr)
        retire (std::move (previous), now, blockMark);
    for (auto& mirror : unpublished)
        retire (std::move (mirror), now, blockMark);
}

t617::Wavetable* T617Processor::copyTableToUser (int oscillator)
{
    const int index = getTableIndex (oscillator);
    if (index >= userTableIndex)
        return userTable.get();

    auto copy = std::make_unique<t617::Wavetable> (*getTable (index));
    copy->name = "User";
    installUserTable (copy, { false, true }); // the factory table keeps it

    if (auto* tableParameter = parameters.getParameter (oscillator == 0 ? "waTable" : "wbTable"))
        tableParameter->setValueNotifyingHost (tableParameter->convertTo0to1 ((float) userTableIndex));

    return userTable.get();
}

void T617Processor::retire (std::unique_ptr<t617::Wavetable> table, uint32_t nowMs, uint64_t blockMark)
{
    retiredTables.push_back ({ std::move (table), nowMs, blockMark });
}

void T617Processor::timerCallback()
{
    const juce::ScopedLock lock (hostCallLock);

    const uint32_t now = millisecondClock();

    // Unsigned difference: a wrap of the millisecond counter does no harm.
    const auto canFree = [&] (const RetiredTable& r) {
        return (uint32_t) (now - r.retiredAtMs) > retirementDelayMs && audioBlocks.isClear (r.retiredAtBlock);
    };
    retiredTables.erase (std::remove_if (retiredTables.begin(), retiredTables.end(), canFree), retiredTables.end());

    userTableMirrors.trimSpares();
}
