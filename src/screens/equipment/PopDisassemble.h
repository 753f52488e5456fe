#pragma once
// The dismantling view of the equipment screen. Only what the screen calls exists so far:
// its pick list and the hooks the screen fills; showing it puts the screen in DISASSEMBLE.

#include "data/GameType.h"
#include "screens/equipment/EquipTypes.h"
#include "ui/PopSubBase.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

class PopDisassemble : public PopSubBase {
public:
    std::function<std::vector<std::int64_t>(GameType::E_GRADE grade)> func_getInventoryView_GeadeList;
    std::function<void(GameType::E_EquipState state)> action_SetEquipStat;
    std::function<void()> action_parent_refreshUI;
    std::vector<std::int64_t> listUid;

    /// Adds the item to the pick list, or removes it when it is there.
    void SetDisassembleEquipDataUid(std::int64_t uid) {
        const auto it = std::find(listUid.begin(), listUid.end(), uid);
        if (it == listUid.end()) listUid.push_back(uid);
        else listUid.erase(it);
    }
    [[nodiscard]] bool IsDisassembleListItem(std::int64_t uid) const {
        return std::find(listUid.begin(), listUid.end(), uid) != listUid.end();
    }
    void Close() override { Owner().SetActive(false); }

protected:
    void OnShow() override {
        PopSubBase::OnShow();
        if (action_SetEquipStat) action_SetEquipStat(GameType::E_EquipState::DISASSEMBLE);
    }
    void OnHide() override {
        listUid.clear();
        if (action_SetEquipStat) action_SetEquipStat(GameType::E_EquipState::MAIN);
    }
};
