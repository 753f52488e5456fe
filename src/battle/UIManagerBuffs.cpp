// The battle HUD's twelve buff slots and the mystery-box buff timers.

#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/tables/BoxTables.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <string>

namespace {

// Shows running buffs in a row of HUD slots and counts the mystery-box ones down. buffSlotList
// holds the buff type in each slot, a negative entry marking a free one, and pairs by index with
// obj_buffSlotList. InitMysteryBox_buff refills the slots from the seconds kept in the player
// state. CheckMysteryBox_buff adds up frame time, takes a second off each running buff, and then
// refreshes its label or ends it through ClearMysteryBox_buff. Both do nothing in extra dungeons
// and the challenge tower.
bool NoBoxBuffStage() {
    const auto mode = GX::gd->stageMode;
    return mode == GameType::E_StageMode::EXTRA_DUNGEON || mode == GameType::E_StageMode::EXTRA_DUNGEON_PREFAB ||
           mode == GameType::E_StageMode::CHALLENGE_TOWER;
}

/// Box ids run past the 15 entries of the seconds table; an id outside it has no seconds.
bool BoxIndex(std::int32_t id) {
    if (id >= 0 && id < UIManager::kBoxBuffCount) return true;
    platform::Log::Warning("mystery box buff id " + std::to_string(id) + " has no seconds entry");
    return false;
}

engine::GameObject* SlotChild(engine::GameObject* slot, const char* name) {
    return slot ? slot->Find(name) : nullptr;
}

} // namespace

// Takes the first free slot for a buff type, which must not be negative or its slot would still
// read as free. A type already on show takes no second slot; only style 2 then renews its seconds.
// When no slot is free, nothing is recorded.
void UIManager::SetUIBuffSlot(std::int32_t style, std::int32_t type, const std::string& iconName, std::int32_t sec) {
    for (std::int32_t entry : buffSlotList) {
        if (entry != type) continue;
        if (style == 2) fifthSkillRemainTime = sec;
        return;
    }
    for (std::size_t i = 0; i < buffSlotList.size(); ++i) {
        if (buffSlotList[i] >= 0) continue;
        engine::GameObject* slot = i < obj_buffSlotList.size() ? obj_buffSlotList[i].Get() : nullptr;
        if (slot) slot->SetActive(true);
        engine::GameObject* iconObject = SlotChild(slot, "spr_icon");
        if (engine::Sprite* icon = iconObject ? iconObject->GetComponent<engine::Sprite>() : nullptr)
            icon->spriteName = iconName;
        engine::GameObject* timeObject = SlotChild(slot, "txt_time");
        engine::Label* time = timeObject ? timeObject->GetComponent<engine::Label>() : nullptr;
        if (time) {
            time->text = std::to_string(sec);
            // A buff with no seconds keeps its icon but hides the time text.
            time->Owner().SetActive(sec >= 1);
        }
        switch (style) {
        case 0:
            // The label is kept by box id so that SetUIMysteryBox_buff can write to it later
            // without searching the slots.
            if (type >= 0 && type < kBoxBuffCount) buffArtifactTimeList[static_cast<std::size_t>(type)] = time;
            break;
        case 1:
            skillRemainTime = sec;
            txt_skillRemainTime = time;
            break;
        case 2:
            fifthSkillRemainTime = sec;
            txt_fifthSkillRemainTime = time;
            break;
        case 3:
            break;
        default:
            platform::Log::Message("버프 스타일이 존재하지 않습니다.");
            break;
        }
        buffSlotList[i] = type;
        break;
    }
    if (engine::Grid* grid = grid_buff_slot.Get()) grid->Reposition();
}

void UIManager::ClearUIBuffSlot(std::int32_t type) {
    for (std::size_t i = 0; i < buffSlotList.size(); ++i) {
        if (buffSlotList[i] != type) continue;
        if (i < obj_buffSlotList.size())
            if (engine::GameObject* slot = obj_buffSlotList[i].Get()) slot->SetActive(false);
        // Freeing the entry lets the next new buff reuse this slot, so the row fills gaps from the
        // front.
        buffSlotList[i] = -1;
        break;
    }
    if (engine::Grid* grid = grid_buff_slot.Get()) grid->Reposition();
}

void UIManager::SetUIBuffSlot_mystery_box(const MysteryBoxDB& row) {
    if (!BoxIndex(row.mystery_id)) return;
    SetUIBuffSlot(0, row.mystery_id, row.icon_name,
                  GX::pd->mysterybox_bufftime[static_cast<std::size_t>(row.mystery_id)]);
}

void UIManager::InitMysteryBox_buff() {
    if (NoBoxBuffStage()) return;
    for (std::int32_t id = 0; id < kBoxBuffCount; ++id) {
        if (GX::pd->mysterybox_bufftime[static_cast<std::size_t>(id)] <= 0) continue;
        if (const MysteryBoxDB* row = GX::gd->dicMysteryBoxDB.Find(id)) SetUIBuffSlot_mystery_box(*row);
    }
}

void UIManager::CheckMysteryBox_buff() {
    if (NoBoxBuffStage()) return;
    // Unscaled time keeps these buffs running down whatever the time scale. One pass takes off one
    // second at most: a frame of 2.5 seconds still costs a buff only 1.
    fUnscaledFlewTime += GetEngine().GetTime().UnscaledDeltaTime();
    if (fUnscaledFlewTime < 1.0f) return;
    fUnscaledFlewTime = 0.0f; // the excess is dropped
    for (std::int32_t id = 0; id < kBoxBuffCount; ++id) {
        std::int32_t& left = GX::pd->mysterybox_bufftime[static_cast<std::size_t>(id)];
        if (left <= 0) continue;
        // A buff at 2 drops to 1 and has its label rewritten; at 1 it drops to 0 and is ended
        // instead.
        left -= 1;
        if (left < 1)
            ClearMysteryBox_buff(id);
        else
            SetUIMysteryBox_buff(id, left);
    }
}

void UIManager::ClearMysteryBox_buff(std::int32_t id) {
    GameManager* stage = gm.Get();
    UnitCamp* camp = stage ? stage->unitCamp.Get() : nullptr;
    // Ids 4 to 7 have an effect outside the HUD, which is undone here before the timer and slot
    // are cleared.
    switch (id) {
    case 4:
        if (camp) camp->RestoreStatUp();
        break;
    case 5:
        if (stage) stage->arti_lighting = false;
        break;
    case 6:
        if (stage) stage->arti_meteor = false;
        break;
    case 7:
        if (camp) camp->RestoreSpeedUp();
        break;
    default:
        break;
    }
    if (!BoxIndex(id)) return;
    GX::pd->mysterybox_bufftime[static_cast<std::size_t>(id)] = 0;
    // The label belongs to a slot that another buff may take next, so the link has to go along
    // with the slot.
    buffArtifactTimeList[static_cast<std::size_t>(id)] = nullptr;
    ClearUIBuffSlot(id);
}

void UIManager::SetUIMysteryBox_buff(std::int32_t id, std::int32_t time) {
    if (!BoxIndex(id)) return;
    if (engine::Label* label = buffArtifactTimeList[static_cast<std::size_t>(id)].Get())
        label->text = std::to_string(time);
}

void UIManager::CoCalcSkillRemainTime() {
    if (StagePaused()) return;
    if (engine::Label* label = txt_skillRemainTime.Get()) label->text = std::to_string(skillRemainTime);
    // The label is written before the count drops, so 3 seconds read 3, 2, 1, 0, and the call that
    // shows 0 also frees slot type 200 and stops the repeat. Paused calls change nothing.
    skillRemainTime -= 1;
    if (skillRemainTime >= 0) return;
    skillRemainTime = 0;
    ClearUIBuffSlot(200);
    CancelCalls("CoCalcSkillRemainTime");
}
