// Which entry a row of the bank browser shows, so the selection can follow an
// entry when the bank changes under the list (an import, a restore, another
// window's edit) and a row operation hits the entry the user picked or none.
// A factory row is its index (the factory list never changes); a user row is
// its entry's state element, which no two entries share and which a sort
// keeps. Plain functions, message thread.
#pragma once

#include "processor/UserPreset.h"

#include <memory>
#include <vector>

namespace bank
{
struct RowIdentity
{
    bool factory = true;
    int row = -1;
    std::weak_ptr<juce::XmlElement> state; // user rows; expired when the entry is gone
};

RowIdentity identityOf (bool factoryBankSelected, const std::vector<t617::UserPreset>& userBank, int row);

// The row that shows the entry now, or -1 when it is gone or the other bank is
// selected.
int rowOf (const RowIdentity& identity, bool factoryBankSelected, const std::vector<t617::UserPreset>& userBank,
           int factoryRows);
} // namespace bank
