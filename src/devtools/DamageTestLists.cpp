/*
 * Fills and switches the costume and equipment lists of the damage test scene. InitAllAvatars
 * makes one hidden entry per usable costume and sorts it into one of four lists, and the tab
 * handlers then show the lists whose toggles are on. Built only with VH_DEVELOPER_REQUESTS.
 */
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/DamageTestLists.h"

#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "devtools/DamageTestScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>

// Keeps the row's address, not a copy, so the table row has to outlive the entry. A null row
// clears the reference but leaves the icon, grade and name as they were.
void DTEquipItem::SetAvatar(const AvatarDB* row) {
    avatarDB = row;
    if (!row) return;
    // The atlases are not loaded headless: the icon shows the row's sprite name.
    if (engine::Sprite* icon = spr_icon.Get()) icon->spriteName = row->icon_id.empty() ? "A_A_0" : row->icon_id;
    if (engine::Sprite* grade = spr_grade.Get()) grade->spriteName = "GRADE_" + std::to_string(row->avatar_rank);
    if (engine::Label* name = lb_name.Get()) name->SetText(row->res_id);
}

void DTEquipItem::Set(const EquipDB* row) {
    equipDB = row;
    if (!row) return;
    if (engine::Sprite* icon = spr_icon.Get()) icon->spriteName = row->icon_id;
    if (engine::Sprite* grade = spr_grade.Get()) grade->spriteName = "GRADE_" + std::to_string(row->common_grade);
}

void DamageTestScene::InitAllAvatars() {
    if (loadedAvatar) return;
    // Set before the template is looked up, so a call without a template or parent is not
    // repeated; the four lists then exist but stay empty.
    loadedAvatar = true;
    allAvatars.assign(4, {});
    engine::GameObject* templ = avatarSlotTemplate.Get();
    engine::GameObject* parent = viewContents_avatar.Get();
    if (templ && parent) {
        // The click handler holds a handle, which it tests before use, because the button may
        // still be clicked when the scene is gone.
        engine::Handle<DamageTestScene> self = this;
        for (const auto& [key, row] : GX::gd->dicAvatarDB) {
            if (row.item_type != 0 || row.used_flag != 1) continue;
            engine::GameObject& entry = GetEngine().Instantiate(*templ, parent);
            entry.SetName(row.res_id); // a developer's script picks the entry by its costume
            if (auto* item = entry.GetComponent<DTEquipItem>()) item->SetAvatar(&row);
            if (auto* button = entry.GetComponent<engine::Button>())
                engine::Set(button->onClick, [self] { if (self) self->OnClickLeftBtn(); });
            // Sorts by pair_type: 2 goes to list 1, 3 to list 2, 5 to list 3, and any other value
            // to list 0. The list number is also the index of its tab in avatar_toggleGroups.
            const std::size_t list = row.pair_type == 5 ? 3 : row.pair_type == 3 ? 2 : row.pair_type == 2 ? 1 : 0;
            allAvatars[list].emplace_back(&entry);
            // Entries start hidden; OpenAvatarToggle shows them by tab.
            entry.SetActive(false);
        }
    }
    if (engine::Grid* grid = grid_avatar.Get()) grid->Reposition();
    if (engine::ScrollView* scroll = scroll_avatar.Get()) scroll->ResetPosition();
}

void DamageTestScene::OpenAvatarToggle(engine::Toggle* toggle) {
    if (!toggle || !toggle->value) return;
    // Stops at the shorter of the two vectors, so a list without a tab, or a tab without a list,
    // is left alone.
    for (std::size_t i = 0; i < allAvatars.size() && i < avatar_toggleGroups.size(); ++i)
        if (engine::Toggle* t = avatar_toggleGroups[i].Get()) ShowList(allAvatars[i], t->value);
    if (engine::Grid* grid = grid_avatar.Get()) grid->Reposition();
    if (engine::ScrollView* scroll = scroll_avatar.Get()) scroll->ResetPosition();
}

void DamageTestScene::OpenEquipToggle(engine::Toggle* toggle) {
    if (!toggle || !toggle->value) return;
    for (std::size_t i = 0; i < allEquips.size() && i < equip_toggleGroups.size(); ++i)
        if (engine::Toggle* t = equip_toggleGroups[i].Get()) ShowList(allEquips[i], t->value);
    if (engine::Grid* grid = grid_equip.Get()) grid->Reposition();
}

// Goes through the first tab when there is one; if that toggle is off, OpenEquipToggle returns
// without changing anything.
void DamageTestScene::InitAllEquips() {
    engine::Toggle* first = equip_toggleGroups.empty() ? nullptr : equip_toggleGroups[0].Get();
    if (first) OpenEquipToggle(first);
    else if (engine::Grid* grid = grid_equip.Get()) grid->Reposition();
}

// Creates the item and also puts it into the player's equipped slots on the current page. An
// unknown id gives null, and a type outside the slot range returns the item without equipping it.
std::shared_ptr<EquipData> DamageTestScene::BasicEquipData(const std::string& equipId) {
    std::shared_ptr<EquipData> item = GX::gd->CreateEquipData(equipId, 0, 0);
    if (!item) return nullptr;
    PersistData& pd = *GX::pd;
    // The stored page is clamped because it indexes the array directly: -1 becomes 0, and a page
    // past the end becomes the last one.
    const auto page = static_cast<std::size_t>(std::clamp(pd.current_ui_slot_page_equip, 0, PersistData::kPages - 1));
    const std::int32_t slot = GameData::GetEquipType(equipId);
    if (slot >= 0 && slot < PersistData::kEquipSlots) pd.equipped_slot_equip[page][static_cast<std::size_t>(slot)] = item;
    return item;
}
#endif
