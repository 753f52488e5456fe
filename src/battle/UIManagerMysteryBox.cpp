// The battle HUD's payout of the field's mystery box.

#include "battle/DropArtifactBox.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/tables/BoxTables.h"
#include "data/tables/ZoneTables.h"
#include "state/GX.h"
#include "state/PStageClear.h"
#include "state/PersistData.h"
#include "state/VHMysteryBoxCooldownManager.h"
#include "ui/PartialUIMysteryBoxDesc.h"

// Pays out the field's mystery box: hides it, then looks up its row and grants what the id stands
// for. Timed buffs first get their seconds in the player state and then their effect or HUD slot,
// while gold and oracle go straight to the player and the stage counters. Every id with a row ends
// by starting its cooldown.
void UIManager::SetRewardMysteryBox() {
    DropArtifactBox* box = cDropArtifactBox.Get();
    if (!box) return;
    box->HideMysteryBox();
    SetRewardMysteryBox(box->mystery_box_id);
}

void UIManager::SetRewardMysteryBox(std::int32_t id) {
    const GameData& data = GX::gd;
    PersistData& player = GX::pd;
    const MysteryBoxDB* row = data.dicMysteryBoxDB.Find(id);
    if (!row) return;
    const std::int32_t boxId = row->mystery_id;
    // Buff boxes have their seconds in the player state, one entry per buff id.
    bool wasRunning = false;
    if (row->mystery_type.find("buff") != std::string::npos && boxId >= 0 &&
        boxId < PersistData::kBuffSlots) {
        auto& seconds = player.mysterybox_bufftime[static_cast<std::size_t>(boxId)];
        // Whether the buff was running must be read before its seconds are overwritten with a full
        // new term.
        wasRunning = seconds > 0;
        seconds = row->data_sec;
        if (PartialUIMysteryBoxDesc* banner = cPartialUIMysteryBoxDesc.Get()) banner->Show(*row);
    }
    DropArtifactBox* box = cDropArtifactBox.Get();
    GameManager* stage = gm.Get();
    PStageClear* counters = player.pStageClear.get();
    switch (boxId) {
    case 1:
    case 8: {
        // Without a zone reward row the gold is 0. With boss_gold 1000, a param_01 of 50 gives 150
        // / 100 = 1, so 1000 gold, and 150 gives 250 / 100 = 2, so 2000.
        const ZoneRewardDB* reward = data.GetZoneRewardDB(player.current_zone_id);
        // The rate is a whole multiple: the division is on integers first.
        const std::int64_t gold = (reward ? reward->boss_gold : 0) * ((row->param_01 + 100) / 100);
        if (box) box->CreateItem(gold, GameType::E_DropType::GOLD);
        player.AddGold(gold);
        if (counters) {
            counters->gold += gold;
            counters->log_gold_mystery_box += gold;
        }
        break;
    }
    case 4:
    case 7:
        // The party's stat-up and speed-up, whose amounts rows 4 and 7 give; the buff's end
        // takes them off again.
        if (UnitCamp* camp = stage ? stage->unitCamp.Get() : nullptr) {
            if (boxId == 4)
                camp->SetStatUp();
            else
                camp->SetSpeedUp();
        }
        break;
    case 5:
    case 6:
    case 11:
    case 12:
    case 13:
        if (stage && boxId == 5) stage->arti_lighting = true;
        if (stage && boxId == 6) stage->arti_meteor = true;
        // The slot reads its time from the seconds set above. A renewed buff still has its slot,
        // and the next countdown pass rewrites the label.
        if (!wasRunning) SetUIBuffSlot_mystery_box(*row);
        break;
    case 15:
    case 16:
        // The box only gets the item to create; the player is credited even when the box is gone.
        if (box) box->CreateItem(row->param_01, GameType::E_DropType::ORACLE);
        player.AddOracle(row->param_01);
        if (counters) counters->oracle += row->param_01;
        break;
    default:
        break;
    }
    VHMysteryBoxCooldownManager::Instance().SetCooldown(boxId);
}
