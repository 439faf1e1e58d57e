/*
 * Keeps the user bank in category order and applies its edits while keeping the current program
 * pointing at the right entry. Every reordering goes through sortWithOrder, which stable-sorts an
 * index permutation with userBankBefore and returns it, so addEntry and renameEntry can map an old
 * index to its new place with newIndexOf. deleteEntry and moveEntry never sort. Deleting only
 * limits the current program to the shorter list. A move swaps two entries of one category, which
 * userBankBefore treats as equal, so the order still holds. An invalid index is refused before
 * anything changes.
 */
#include "processor/UserBank.h"

#include "presets/FactoryPresets.h"

#include <algorithm>
#include <numeric>

namespace t617
{
namespace
{
// Rank of any category missing from the list, so such entries come after every listed one.
constexpr int unlistedRank = 1000;

int categoryRank (const juce::String& category)
{
    // For example, the third listed category gets rank 2.
    const int rank = getPresetCategories().indexOf (category); // exact, case-sensitive
    return rank >= 0 ? rank : unlistedRank;
}

// Sorts the bank and returns, for each new position, the old index of the entry
// now there. Sorting a permutation rather than the entries follows each entry
// itself, not whatever its state pointer happens to be.
std::vector<size_t> sortWithOrder (UserBankEntries& bank)
{
    std::vector<size_t> order (bank.size());
    std::iota (order.begin(), order.end(), size_t { 0 });
    // The stable sort keeps equal-rank entries where they were, so an order set by moveEntry
    // survives later sorts.
    std::stable_sort (order.begin(), order.end(),
                      [&bank] (size_t a, size_t b) { return userBankBefore (bank[a], bank[b]); });

    UserBankEntries sorted;
    sorted.reserve (bank.size());

    // Moving out leaves empty shells in the old vector, which is then replaced as a whole.
    for (auto old : order)
        sorted.push_back (std::move (bank[old]));

    bank = std::move (sorted);
    // order[new] is the old index: with two entries whose second ranks first, order is {1, 0}.
    return order;
}

int newIndexOf (const std::vector<size_t>& order, int oldIndex)
{
    for (size_t i = 0; i < order.size(); ++i)
        if ((int) order[i] == oldIndex)
            return (int) i;

    // Reached only when oldIndex is not in the permutation.
    return oldIndex;
}
} // namespace

bool isValidEntryIndex (const UserBankEntries& bank, int index) noexcept
{
    return index >= 0 && (size_t) index < bank.size();
}

bool userBankBefore (const UserPreset& a, const UserPreset& b)
{
    const int ra = categoryRank (a.category);
    const int rb = categoryRank (b.category);

    if (ra != rb)
        return ra < rb;

    // Both categories are unlisted: for example, "beta" goes before "Gamma".
    if (ra == unlistedRank)
        return a.category.compareIgnoreCase (b.category) < 0;

    // Equal ranks, or unlisted names equal apart from case: neither goes first.
    return false;
}

void sortUserBank (UserBankEntries& bank)
{
    sortWithOrder (bank);
}

int findEntryByState (const UserBankEntries& bank, const juce::XmlElement* state) noexcept
{
    if (state == nullptr)
        return -1;

    for (size_t i = 0; i < bank.size(); ++i)
        if (bank[i].state.get() == state)
            return (int) i;

    return -1;
}

int addEntry (UserBankEntries& bank, UserPreset entry)
{
    bank.push_back (std::move (entry));
    // The appended entry sits at size - 1 before the sort. If it is appended at 4 and sorts first,
    // order[0] is 4, so 0 is returned.
    return newIndexOf (sortWithOrder (bank), (int) bank.size() - 1);
}

bool renameEntry (UserBankEntries& bank, int index, const juce::String& name, const juce::String& category,
                  int& currentProgram, juce::String& presetName)
{
    if (! isValidEntryIndex (bank, index))
        return false;

    auto& entry = bank[(size_t) index];

    if (name.isNotEmpty())
        entry.name = name;

    if (category.isNotEmpty())
        entry.category = category;

    // Taken before the sort, while index still names the old position.
    const bool isCurrent = index == currentProgram;

    if (isCurrent)
        presetName = entry.name;

    const auto order = sortWithOrder (bank);

    if (isCurrent)
        currentProgram = newIndexOf (order, index);

    return true;
}

bool deleteEntry (UserBankEntries& bank, int index, int& currentProgram)
{
    if (! isValidEntryIndex (bank, index))
        return false;

    bank.erase (bank.begin() + index);
    // Current program 2 in a three-entry bank becomes 1 after any deletion; an emptied bank gives
    // 0.
    currentProgram = juce::jlimit (0, juce::jmax (0, (int) bank.size() - 1), currentProgram);
    return true;
}

bool moveEntry (UserBankEntries& bank, int index, int offset, int& currentProgram)
{
    if (! isValidEntryIndex (bank, index))
        return false;

    // Widened so that an extreme offset cannot overflow int.
    const auto target = (juce::int64) index + offset;

    if (target < 0 || target >= (juce::int64) bank.size())
        return false;

    const int other = (int) target;

    // Only entries of one category are swapped, so the category order cannot break.
    if (bank[(size_t) index].category != bank[(size_t) other].category)
        return false;

    std::swap (bank[(size_t) index], bank[(size_t) other]);

    if (currentProgram == index)
        currentProgram = other;
    else if (currentProgram == other)
        currentProgram = index;

    return true;
}
} // namespace t617
