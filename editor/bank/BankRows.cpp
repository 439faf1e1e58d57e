/*
 * Converts between a row of the bank list and an identity that survives changes to the bank.
 * identityOf captures the identity when a row is picked; rowOf later finds where that entry is
 * now, or gives -1. Factory rows are compared by index, user rows by the entry's shared state
 * element, searched linearly by pointer.
 */
#include "editor/bank/BankRows.h"

namespace bank
{
RowIdentity identityOf (bool factoryBankSelected, const std::vector<t617::UserPreset>& userBank, int row)
{
    if (factoryBankSelected)
        return { true, row, {} };

    // An out-of-range user row yields an identity with an empty weak pointer, which rowOf always
    // maps back to -1.
    if (! juce::isPositiveAndBelow (row, (int) userBank.size()))
        return { false, -1, {} };

    return { false, row, userBank[(size_t) row].state };
}

int rowOf (const RowIdentity& identity, bool factoryBankSelected, const std::vector<t617::UserPreset>& userBank,
           int factoryRows)
{
    if (identity.factory != factoryBankSelected)
        return -1;

    if (identity.factory)
        return juce::isPositiveAndBelow (identity.row, factoryRows) ? identity.row : -1;

    const auto state = identity.state.lock();
    if (state == nullptr)
        return -1;

    for (size_t i = 0; i < userBank.size(); ++i)
        if (userBank[i].state == state)
            return (int) i;

    return -1;
}
} // namespace bank
