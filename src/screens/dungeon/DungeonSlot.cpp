/*
 * Fills one cell of the dungeon list from its table row and handles its presses. PopDungeon
 * supplies the dungeon's kind and takes over when an allowed cell is clicked; the lock state comes
 * from the player data.
 */
#include "screens/dungeon/DungeonSlot.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "screens/dungeon/PopDungeon.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {
constexpr int kUnlockLevel = 3; ///< the level of the opening dungeon whose clear unlocks this one
}

void DungeonSlot::SetData(const std::string& fullKey, const std::string& dungeonId) {
    dungeon_id = dungeonId;
    const GameData& gd = GX::gd;
    extraDungeonDB = gd.GetExtraDungeonDB(fullKey);
    const ExtraDungeonDB* row = extraDungeonDB;
    // Without a row the cell keeps its old look, and OnClick ignores it.
    if (!row) return;
    dungeon_ui::SetText(txt_dungeon_name, row->dungeon_name);
    dungeon_ui::SetSprite(spr_icon, row->icon_name);
    // "~" means that no other dungeon opens this one, so the unlock text is empty.
    const ExtraDungeonDB* opener =
        row->open_value == "~" ? nullptr : gd.GetExtraDungeonDB(GameData::GetKeyExtraDungeonDB(row->open_value, kUnlockLevel));
    dungeon_ui::SetText(txt_maxLevel,
                        opener ? text::Format(gd.GetTxt("TXT_UNLOCK_CLEAR_DUNGEON"), opener->dungeon_name) : "");
    dungeon_ui::SetText(txt_equip_point, std::to_string(row->dungeon_point));
    const PopDungeon* list = cParent.Get();
    // Non-daily dungeons show "no limit"; a daily one keeps the text it has.
    if (!list || list->KindOf(*row) != GameType::E_DungeonType::DAILY) dungeon_ui::SetText(txt_count, "제한없음");
    dungeon_ui::SetShown(txt_count, true);
    const bool open = GX::pd->IsOpenedDungeon(*row);
    dungeon_ui::SetShown(obj_lock, !open);
    if (!open) dungeon_ui::SetShown(txt_maxLevel, true);
}

void DungeonSlot::OnClick() {
    PopDungeon* list = cParent.Get();
    if (!list || !extraDungeonDB) return;
    // A daily dungeon can be picked even while locked; others must be open, or the player gets a
    // toast.
    if (list->KindOf(*extraDungeonDB) == GameType::E_DungeonType::DAILY || GX::pd->IsOpenedDungeon(*extraDungeonDB)) {
        list->SelectSlotAnimation(*this, *extraDungeonDB);
        return;
    }
    dungeon_ui::Toast(GX::gd->GetTxt("TXT_LACK_OPEN"));
}

void DungeonSlot::OnPress(bool pressed) {
    engine::Tweens::Scale(Owner().GetTransform(), pressed ? 0.95f : 0.9f, 0.2f);
}

void DungeonSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &DungeonSlot::OnClick);
    m.Add("OnPress", &DungeonSlot::OnPress);
}
