/*
 * Fills a detail popup for one companion and passes the player's choice back to its owner. OpenUI
 * opens the popup and calls SetData, which looks up the table row, computes the PVP stats into
 * cUnitData_Final, builds the model and redraws. The redraw steps read just that stored state, so
 * they show whatever the last successful SetData left. InitLink has to run first, since it fills
 * the handles and binds the buttons by method name. Closing hides the stat panel, destroys the
 * model and then tells the owner.
 */
#include "pvp/loadout/PVPPopFriend_FriendInfo.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/TextFormat.h"
#include "data/tables/SkillTables.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Layout.h"
#include "platform/Log.h"
#include "screens/companions/FriendDetailedStatView.h"
#include "screens/companions/SlotFriendSkillDesc.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <array>

PVPPopFriend_FriendInfo::PVPPopFriend_FriendInfo() = default;
PVPPopFriend_FriendInfo::PVPPopFriend_FriendInfo(const PVPPopFriend_FriendInfo&) = default;

// These names are the ones InitLink passes to Set_OnClickEvent as strings, so a rename has to be
// made in both places.
void PVPPopFriend_FriendInfo::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick_OpenDetail", &PVPPopFriend_FriendInfo::OnClick_OpenDetail);
    m.Add("OnClick_CloseDetail", &PVPPopFriend_FriendInfo::OnClick_CloseDetail);
    m.Add("OnClick_Equip", &PVPPopFriend_FriendInfo::OnClick_Equip);
    m.Add("OnClick_UnEquip", &PVPPopFriend_FriendInfo::OnClick_UnEquip);
    m.Add("OnClick_Close", &PVPPopFriend_FriendInfo::OnClick_Close);
}

void PVPPopFriend_FriendInfo::InitLink() {
    auto& gd = *GX::gd;
    engine::GameObject* self = &Owner();
    // For children used as whole objects; those needing a particular component go through Set_Link
    // instead.
    const auto object = [self](std::string_view path) {
        return engine::Handle<engine::GameObject>(GameData::GetUI_Transform(self, path));
    };
    gd.Set_Link(self, "Info/lb_name", lb_name);
    gd.Set_Link(self, "Info/lb_grade", lb_grade);
    gd.Set_Link(self, "BackGround/spr_inner", spr_bg_grade);
    trf_rank = object("Rank");
    gd.Set_Link(self, "BackGround/spr_rank_edge", spr_rank_edge);
    trf_type_sex = object("Class/Sex");
    trf_type_ground = object("Class/GroundType");
    gd.Set_Link(self, "Class/spr_race", spr_type_race);
    gd.Set_Link(self, "Class/spr_attack_type", spr_type_attack);
    gd.Set_Link(self, "Stat/Attack/lb_name", lb_attack_type);
    gd.Set_Link(self, "Stat/Attack/lb_point", lb_attack);
    gd.Set_Link(self, "Stat/Defense/lb_point", lb_defense);
    gd.Set_Link(self, "Stat/Health/lb_point", lb_health);
    trf_skill_icon = object("SkillIcon");
    trf_skill_tool_tip = object("SkillToolTip");
    gd.Set_Link(self, "SkillToolTip/lb_name", lb_skill_title);
    gd.Set_Link(self, "SkillToolTip/lb_desc", lb_skill_desc);
    obj_unique = object("Info/Unique");
    obj_btn_equip = object("Button/BtnEquip");
    obj_btn_unEquip = object("Button/BtnUnEquip");
    gd.Set_Link(self, "DetailedStat", cFriendDetailedStatView);
    trf_unit_pos = object("Unit/UnitAni");
    GameData::Set_OnClickEvent(this, "BackGround/BtnStat", "OnClick_OpenDetail");
    GameData::Set_OnClickEvent(this, "DetailedStat/BtnClose", "OnClick_CloseDetail");
    GameData::Set_OnClickEvent(this, "Button/BtnEquip", "OnClick_Equip");
    GameData::Set_OnClickEvent(this, "Button/BtnUnEquip", "OnClick_UnEquip");
    GameData::Set_OnClickEvent(this, "BtnClose", "OnClick_Close");
}

// Opening comes first because SetData closes the popup when the companion has no table row. In the
// reverse order that close would come before the opening and leave an empty popup on screen.
void PVPPopFriend_FriendInfo::OpenUI(const Friend& friendData) {
    Open(nullptr);
    SetData(friendData);
}

void PVPPopFriend_FriendInfo::SetData(const Friend& friendData) {
    // A null argument keeps the earlier companion stored, but the row lookup below then yields
    // null and the popup closes.
    if (friendData) cFriendData = friendData;
    const FriendDB* row = friendData ? GX::gd->GetUnitFriendDB(friendData->UnitId) : nullptr;
    if (!row) {
        OnClick_Close();
        return;
    }
    cFriendDB = row;
    PersistData& pd = *GX::pd;
    // Falls back to default hero stats while no hero data is loaded, so the calculation still has
    // a hero to work from.
    const UnitData hero = pd.heroData ? *pd.heroData : UnitData();
    // Reset first so that no stat of the previously shown companion can carry over.
    cUnitData_Final = UnitData();
    GX::gd->SetFriendDataToUnitData(*cFriendData, cUnitData_Final, pd.IsEquippedFriend_Pvp(cFriendData.get()), hero,
                                    false, true);
    CreateUnit();
    RefreshUI();
}

void PVPPopFriend_FriendInfo::CreateUnit() {
    // Removing the old model first keeps repeated SetData calls from stacking models under the
    // same parent.
    DeleteUnit();
    engine::GameObject* parent = trf_unit_pos.Get();
    if (!cFriendData || !parent) return;
    engine::GameObject* made = nullptr;
    // A missing or broken model is logged and skipped; the popup still opens with its texts and
    // buttons.
    try {
        made = engine::TemplateLibrary::Of(GetEngine()).Instantiate("Prefabs/UI/Main/Friends/" + cFriendData->UnitId,
                                                                   parent);
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("companion model: ") + e.what());
    }
    if (!made) return;
    // Clears any offset or scale stored in the template, so the model sits exactly on its anchor.
    made->GetTransform().SetLocalPosition({0, 0, 0});
    made->GetTransform().SetLocalScale({1, 1, 1});
    obj_current_unit = engine::Handle<engine::GameObject>(made);
}

void PVPPopFriend_FriendInfo::DeleteUnit() {
    // The handle yields null when there is no model, so this can be called repeatedly, as closing
    // and then reopening does.
    if (engine::GameObject* unit = obj_current_unit.Get()) GetEngine().Destroy(unit);
    obj_current_unit.Reset();
}

void PVPPopFriend_FriendInfo::RefreshUI() {
    RefreshUI_Stat();
    RefreshUI_Type();
    RefreshUI_Skill();
    RefreshUI_Bg_Grade();
    RefreshUI_Button();
}

void PVPPopFriend_FriendInfo::RefreshUI_Stat() {
    if (!cFriendData) return;
    const FriendDB* row = cFriendDB;
    // The table row decides the grade; the companion's own value stands in when no row is set.
    const std::int32_t grade = row ? row->unit_grade : cFriendData->Grade;
    const bool unique = row && row->unique_flag == 1;
    if (engine::Label* name = lb_name.Get()) {
        name->text = cFriendData->Name;
        GameData::SetNameColorGrade(name, grade, unique);
    }
    if (engine::Label* label = lb_grade.Get()) {
        GX::gd->SetUIGrade(label, grade, unique);
        GameData::SetNameColorGrade(label, grade, unique);
    }
    if (engine::GameObject* rank = trf_rank.Get()) GameData::SetUIFriendRank(rank, cFriendData->Rank);
    if (engine::Sprite* edge = spr_rank_edge.Get()) GameData::SetUIIconGrade(edge, cFriendData->Rank, false);
    if (engine::Label* caption = lb_attack_type.Get()) GameData::SetUIAttackerOrHealer(caption, row);
    shop::SetText(lb_attack, text::Format("{0:n0}", cUnitData_Final.AttackPoint));
    shop::SetText(lb_defense, text::Format("{0:n0}", cUnitData_Final.DefensePoint));
    shop::SetText(lb_health, text::Format("{0:n0}", cUnitData_Final.HealthPoint));
    // Keeps the detail panel in step with the labels, whether or not it is currently shown.
    if (FriendDetailedStatView* view = cFriendDetailedStatView.Get()) view->SetStatView(cUnitData_Final, *cFriendData);
}

void PVPPopFriend_FriendInfo::RefreshUI_Type() {
    const FriendDB* row = cFriendDB;
    if (!row) return;
    auto& gd = *GX::gd;
    if (engine::GameObject* sex = trf_type_sex.Get()) gd.SetUISex(sex, row->use_sex);
    if (engine::GameObject* ground = trf_type_ground.Get()) gd.SetUIGroundType(ground, row->ground_type);
    if (engine::Sprite* race = spr_type_race.Get()) gd.SetUISpriteName(race, row->use_race);
    if (engine::Sprite* attack = spr_type_attack.Get()) gd.SetUISpriteName(attack, row->attack_type);
    // The marks sit under a common parent, whose grid is laid out again once they have been set.
    if (engine::GameObject* sex = trf_type_sex.Get())
        if (engine::GameObject* parent = sex->Parent())
            if (auto* grid = parent->GetComponent<engine::Grid>()) grid->Reposition();
}

void PVPPopFriend_FriendInfo::RefreshUI_Skill() {
    const FriendDB* row = cFriendDB;
    engine::GameObject* icons = trf_skill_icon.Get();
    if (!row || !icons) return;
    for (std::size_t i = 0; i < icons->ChildCount(); ++i) {
        engine::GameObject* child = icons->Child(i);
        // Hidden first and shown again only when the child has a skill entry, an icon and a
        // sprite. With four children and the entries A and "~", just the first child can appear:
        // "~" counts as no skill, and children 2 and 3 lie past the list.
        child->SetActive(false);
        if (i >= row->skill_id.size() || row->skill_id[i] == "~") continue;
        const std::string* icon = GX::gd->GetUISkillIcon(row->skill_id[i]);
        auto* sprite = child->GetComponent<engine::Sprite>();
        if (!icon || !sprite) continue;
        child->SetActive(true);
        sprite->spriteName = *icon;
        sprite->color = engine::Color::White();
        if (auto* desc = child->GetComponent<SlotFriendSkillDesc>()) {
            // The callback is stored in the child's component, so it holds a handle instead of a
            // raw pointer and does nothing if the popup is gone by the time of the press.
            engine::Handle<PVPPopFriend_FriendInfo> self(this);
            desc->onPressSlot = [self](SlotFriendSkillDesc& slot, bool pressed) {
                if (auto* popup = self.Get()) popup->OnPressSkillSlot(slot, pressed);
            };
            desc->skillDB = GX::gd->GetNewSkillDB(row->skill_id[i]);
        }
    }
    // Laid out after the loop, when it is settled which icons are active.
    if (auto* grid = icons->GetComponent<engine::Grid>()) grid->Reposition();
}

std::uint32_t PVPPopFriend_FriendInfo::GradeTint(std::int32_t grade) {
    static constexpr std::array<std::uint32_t, 8> kTints{0x676767FF, 0x394E76FF, 0x765B39FF, 0x733976FF,
                                                         0x4D7639FF, 0x94653BFF, 0x943B3BFF, 0x5A5AA7FF};
    // Grades start at 1 and the table at 0: grade 3 reads entry 2, 0x765B39FF. Every tint has a
    // non-zero alpha byte, so a result of 0 cannot be mistaken for a colour.
    return grade >= 1 && grade <= 8 ? kTints[static_cast<std::size_t>(grade - 1)] : 0;
}

void PVPPopFriend_FriendInfo::RefreshUI_Bg_Grade() {
    engine::Sprite* bg = spr_bg_grade.Get();
    if (!bg || !cFriendData) return;
    // A grade without a tint leaves the backdrop's colour as it was.
    if (const std::uint32_t tint = GradeTint(cFriendData->Grade)) bg->gradientTop = GameData::ToColor(tint);
}

void PVPPopFriend_FriendInfo::RefreshUI_Button() {
    // One of the two buttons is shown, not both; without a companion it is the equip button.
    const bool inParty = cFriendData && GX::pd->IsEquippedFriend_Pvp(cFriendData.get());
    shop::SetShown(obj_btn_equip, !inParty);
    shop::SetShown(obj_btn_unEquip, inParty);
}

void PVPPopFriend_FriendInfo::OnPressSkillSlot(SlotFriendSkillDesc& slot, bool pressed) {
    engine::GameObject* tip = trf_skill_tool_tip.Get();
    if (!tip) return;
    if (!pressed) {
        tip->SetActive(false);
        return;
    }
    // Uses world positions because the tooltip and the icon have different parents. It is moved
    // before being shown so that it does not flash at the previous icon.
    tip->GetTransform().SetPosition(slot.Owner().GetTransform().Position());
    if (const NewSkillDB* skill = slot.skillDB) {
        shop::SetText(lb_skill_title, skill->skill_name);
        shop::SetText(lb_skill_desc, skill->desc);
    }
    tip->SetActive(true);
}

void PVPPopFriend_FriendInfo::OnClick_OpenDetail() {
    FriendDetailedStatView* view = cFriendDetailedStatView.Get();
    if (!view) return;
    if (cFriendData) view->SetStatView(cUnitData_Final, *cFriendData);
    view->Owner().SetActive(true);
}

void PVPPopFriend_FriendInfo::OnClick_CloseDetail() {
    if (FriendDetailedStatView* view = cFriendDetailedStatView.Get()) view->Owner().SetActive(false);
}

void PVPPopFriend_FriendInfo::OnClick_Equip() {
    // Without a handler the press does nothing and the popup stays open. Otherwise the owner hears
    // of the equip before it hears of the close.
    if (!action_equip) return;
    action_equip(cFriendData);
    OnClick_Close();
}

void PVPPopFriend_FriendInfo::OnClick_UnEquip() {
    // Unlike equipping, this does not close the popup; that is left to the handler.
    if (action_unEquip) action_unEquip(cFriendData);
}

// SetData also comes here for an unknown companion, so the close callback can run while OpenUI is
// still executing. The callback goes last, when the model is gone and the popup is closed.
// cFriendData keeps its value.
void PVPPopFriend_FriendInfo::OnClick_Close() {
    OnClick_CloseDetail();
    DeleteUnit();
    Close();
    if (action_onClick_close) action_onClick_close();
}
