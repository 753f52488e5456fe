/*
 * Copies six global-table values into a holder built on the first Get, so the table must be loaded
 * before that call.
 */
#include "data/ReadOnly.h"

#include "data/GameData.h"

namespace {
std::unique_ptr<ReadOnly>& ReadOnlySlot() {
    static std::unique_ptr<ReadOnly> instance;
    return instance;
}
} // namespace

ReadOnly::ReadOnly() {
    const GameData& gd = GameData::GetInstance();
    nGuardResistAdd = gd.GetGlobalInt(141);
    fAttackAccRate = gd.GetGlobalFloat(96);
    fMaxPiercePoint = gd.GetGlobalFloat(38);
    fMinDungeonPoint = gd.GetGlobalFloat(113);
    fMaxDungeonPoint = gd.GetGlobalFloat(114);
    fGuardReduceRate = gd.GetGlobalFloat(89);
}

ReadOnly& ReadOnly::Get() {
    auto& slot = ReadOnlySlot();
    if (!slot) slot = std::make_unique<ReadOnly>();
    return *slot;
}

// References obtained earlier from Get dangle after this.
void ReadOnly::ResetInstance() {
    ReadOnlySlot().reset();
}
