/*
 * Fills the companion breakdown popup and switches between its two tabs. SetData stores the
 * companion and two display flags, looks up the table row and the party state, draws the marks and
 * skill lines, then hands over to ShowStep. ShowStep derives the visible page and the tab pictures
 * from eStep, so both tab handlers just set eStep and call it. The stat figures come from
 * FriendStatBreakdown and are built when the info page is shown, so SetData must have run first.
 */
#include "screens/companions/PopFriendInfoDetail.h"

#include "data/GameData.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "screens/companions/FriendSkillSlot.h"
#include "screens/companions/FriendStatBreakdown.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

// A key without a name clears the label, so the name of a previously shown companion cannot
// remain.
void InfoDetailSetName(const engine::Handle<engine::Label>& label, const std::string& key) {
    auto* l = label.Get();
    if (!l) return;
    const std::string* name = GX::gd->GetConvertName_name(key);
    l->SetText(name ? *name : std::string());
}

} // namespace

void PopFriendInfoDetail::SetData(std::shared_ptr<FriendData> unit, bool skillIconLock, bool otherFriendStat) {
    friendData = std::move(unit);
    bApplySkillIconLock = skillIconLock;
    bApplyOtherFriendStat = otherFriendStat;
    // A null companion stops here with friendData already empty; the friendData checks further
    // down then skip the skill and stat refills.
    if (!friendData) return;
    auto& gd = *GX::gd;
    friendDB = gd.GetUnitFriendDB(friendData->UnitId);
    // Cached for SetStatData: switching tabs reuses this answer, so a changed party needs another
    // SetData.
    bEquippedFriend_current_page = GX::pd->IsEquippedFriend_current_page(friendData.get());
    if (friendDB) {
        gd.SetUISex(trf_sex.Get(), friendDB->use_sex);
        gd.SetUIGroundType(trf_groundType.Get(), friendDB->ground_type);
        gd.SetUISpriteName(sprite_race.Get(), friendDB->use_race);
        gd.SetUISpriteName(sprite_attackType.Get(), friendDB->attack_type);
        InfoDetailSetName(lb_sexName, friendDB->use_sex);
        InfoDetailSetName(lb_groundTypeName, friendDB->ground_type);
        InfoDetailSetName(lb_attackTypeName, friendDB->attack_type);
        InfoDetailSetName(lb_raceName, friendDB->use_race);
    }
    SetUISkill();
    ShowStep();
}

void PopFriendInfoDetail::ShowStep() {
    // The enum value is the index: INFO is 1, so page 1 is shown, page 0 hidden, and tab 1 gets
    // book3.
    const auto current = static_cast<std::size_t>(eStep);
    for (std::size_t i = 0; i < obj_step.size(); ++i)
        if (auto* page = obj_step[i].Get()) page->SetActive(i == current);
    for (std::size_t i = 0; i < spr_tabSide.size(); ++i)
        if (auto* tab = spr_tabSide[i].Get()) tab->spriteName = i == current ? "book3" : "book2";
    if (eStep == E_Step::INFO && friendData) SetStatData(*friendData);
}

void PopFriendInfoDetail::OnClickTabSkill() {
    eStep = E_Step::SKILL;
    ShowStep();
}

void PopFriendInfoDetail::OnClickTabInfo() {
    eStep = E_Step::INFO;
    ShowStep();
}

void PopFriendInfoDetail::OnClickClose() {
    Close();
}

void PopFriendInfoDetail::SetUISkill() {
    auto* root = trf_skillRoot.Get();
    if (!root || !friendDB || !friendData) return;
    // Bounded by the shorter of the two lists: five lines and three ids would visit indexes 0 to
    // 2.
    for (std::size_t i = 0; i < root->ChildCount() && i < friendDB->skill_id.size(); ++i) {
        engine::GameObject* line = root->Child(i);
        const std::string& id = friendDB->skill_id[i];
        // "~" marks an empty skill entry; its line is hidden and skips the slot lookup.
        if (id == "~") {
            line->SetActive(false);
            continue;
        }
        line->SetActive(true);
        if (auto* slot = line->GetComponent<FriendSkillSlot>())
            slot->SetData(id, 1, friendData->Level, bApplySkillIconLock);
    }
    // Both run after the loop because it decides which lines are active.
    if (auto* grid = grid_skill.Get()) grid->Reposition();
    if (auto* view = sview_skill.Get()) view->ResetPosition();
}

void PopFriendInfoDetail::SetStatData(const FriendData& unit) {
    const FriendDB* row = GX::gd->GetUnitFriendDB(unit.UnitId);
    FriendStatBreakdown::Show(trf_mainStat.Get(), trf_subStat.Get(),
                              FriendStatBreakdown::Rows(unit, bEquippedFriend_current_page, bApplyOtherFriendStat),
                              GameData::IsFriendHealer(row));
}

float PopFriendInfoDetail::SetSlotFriend_StatSkillData(const FriendData& unit, const std::string& code,
                                                       float value) const {
    return FriendStatBreakdown::PartySkillPart(unit, code, value);
}

void PopFriendInfoDetail::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickTabSkill", &PopFriendInfoDetail::OnClickTabSkill);
    m.Add("OnClickTabInfo", &PopFriendInfoDetail::OnClickTabInfo);
    m.Add("OnClickClose", &PopFriendInfoDetail::OnClickClose);
}
