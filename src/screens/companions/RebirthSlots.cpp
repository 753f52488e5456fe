/*
 * Implements the two cell kinds of the rebirth panels. A candidate cell holds a companion and
 * hands it to the panel when tapped. A material cell can show a material picture, an item or a
 * companion together with a cost; its setters switch parts on without hiding the others, so
 * AllClose comes first when a cell changes its kind of content.
 */
#include "screens/companions/RebirthSlots.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "rules/GameDataRules.h"
#include "screens/companions/FriendIcon.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/companions/PopRebirthFriend.h"
#include "screens/shop/ShopWidgets.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

// Null empties the cell, and OnClick then ignores taps on it.
void RebirthFriendSlot::SetData(std::shared_ptr<FriendData> unit) {
    FriendData_ = std::move(unit);
    RefreshUI();
}

void RebirthFriendSlot::RefreshUI() {
    if (auto* icon = FriendIcon_.Get()) icon->SetData(FriendData_);
}

void RebirthFriendSlot::OnClick() {
    auto* panel = cParent.Get();
    if (!FriendData_ || !panel) return;
    // The panel call must come before the mark is shown, because setfriendMat hides the marks of
    // all candidate cells, this one included.
    panel->setfriendMat(FriendData_);
    panel->PlaySlotSound();
    shop::SetShown(gSelect, true);
}

void RebirthFriendSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &RebirthFriendSlot::OnClick);
}

void RebirthMatSlot::SetFriendData(std::shared_ptr<FriendData> unit) {
    auto* icon = slot_Friend.Get();
    if (!icon) return;
    Owner().SetActive(true);
    icon->SetData(std::move(unit));
}

// Clears the parts inside the cell but leaves the cell object itself as active as it was.
void RebirthMatSlot::AllClose() {
    shop::SetShownOf(spr_Mat, false);
    shop::SetShownOf(lb_Cost, false);
    if (auto* icon = slot_Equip.Get()) icon->SetData(nullptr);
    if (auto* icon = slot_Friend.Get()) icon->SetData(nullptr);
}

namespace {
/// The material picture takes the atlas that child `index` of the cell's atlas holder carries.
void RebirthMatUseAtlas(engine::Sprite* sprite, const engine::GameObject* holder, std::size_t index) {
    if (!sprite || !holder) return;
    const engine::GameObject* child = holder->Child(index);
    if (!child) return;
    const auto* source = child->GetComponent<engine::Sprite>();
    // A child without a sprite still serves: its object name is then taken as the atlas.
    sprite->atlas = source ? source->atlas : child->Name();
}
/// Material frames of items and companions show the highest grade's frame.
constexpr std::int32_t kRebirthMatFrameGrade = 7;
} // namespace

// Kinds are compared in lower case exactly as written here, so a caller passing "Mat" would end in
// the branch for other kinds. "mat" takes its picture from atlas child 1, the others from child 0.
void RebirthMatSlot::SetMatData(const std::string& name, const std::string& kind) {
    Owner().SetActive(true);
    shop::SetShownOf(spr_Mat, true);
    if (kind == "mat") {
        RebirthMatUseAtlas(spr_Mat.Get(), Atlas.Get(), 1);
        // Without a sprite name in the table, the material name itself is used as the sprite.
        const std::string* sprite = GX::gd->GetUIMoney_sprite_name(name);
        shop::SetSprite(spr_Mat, sprite ? *sprite : name);
        return;
    }
    RebirthMatUseAtlas(spr_Mat.Get(), Atlas.Get(), 0);
    if (kind == "equip") {
        if (auto* icon = slot_Equip.Get()) {
            // Emptying comes first, so that nothing it resets can undo the info part and the frame
            // set next.
            icon->SetData(nullptr);
            shop::SetShown(icon->obj_info, true);
            GameData::SetUIIconGrade(icon->spr_icon_grade.Get(), kRebirthMatFrameGrade, false);
        }
    } else if (kind == "friend") {
        if (auto* icon = slot_Friend.Get())
            GameData::SetUIIconGrade(icon->spr_icon_grade.Get(), kRebirthMatFrameGrade, false);
    }
    shop::SetSprite(spr_Mat, name);
}

void RebirthMatSlot::SetCostData(const std::string& kind, std::int64_t amount) {
    Owner().SetActive(true);
    shop::SetShownOf(lb_Cost, true);
    const std::string text = std::to_string(amount);
    if (auto* label = lb_Cost.Get())
        label->text = GX::pd->GetOwnMoney(kind) < amount ? "[ff0000ff]" + text + "[-]" : text;
}

// Previews an item at a given level and rebirth level. Without an item the icon is closed and just
// its info part is shown.
void RebirthMatSlot::SetEquipRebirthLine(std::int32_t count, const std::shared_ptr<EquipData>& item,
                                         std::int32_t level) {
    if (!item) {
        if (auto* icon = slot_Equip.Get()) {
            icon->AllClose();
            shop::SetShown(icon->obj_info, true);
        }
        return;
    }
    // The preview is an item created from the same id and initial value; the rebirth level is
    // written to that one, not to `item`.
    auto line = GX::gd->CreateEquipData(item->EquipId, level, item->InitValue);
    line->item_rebirth_level = count;
    SetEquipData(std::move(line));
}

void RebirthMatSlot::SetEquipData(std::shared_ptr<EquipData> item) {
    Owner().SetActive(true);
    auto* icon = slot_Equip.Get();
    if (!icon) return;
    icon->SetData(std::move(item));
    // Shown after SetData, so the picture and level are visible even if an earlier AllClose on the
    // icon had hidden them.
    shop::SetShownOf(icon->spr_icon, true);
    shop::SetShownOf(icon->lb_level, true);
}
