/*
 * Shows one companion in detail above the companion screen and starts the actions on it: lock,
 * party, sale, rank-up, rebirth and reforge. SetData stores the companion, finds its table row and
 * computes its final stats, and the redraw then reads all three, so they have to change together.
 * Each request sets its reply handler first and is sent after; the reply updates GX::pd before
 * anything is redrawn. The selected companion and the screen's mode belong to the parent screen,
 * reached through cParent, which is tested before each use.
 */
#include "screens/companions/PopFriendInfo.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/FriendTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/render/Renderers.h"
#include "engine/template/TemplateLibrary.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "screens/companions/FriendDetailedStatView.h"
#include "screens/companions/PopRebirthFriend.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopFriendRankUp.h"
#include "screens/companions/PopFriendSell.h"
#include "screens/companions/PopReforgeFriend.h"
#include "screens/companions/SlotFriendSkillDesc.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopConfirmFunc.h"
#include "wire/FriendRecords.h"

#include <algorithm>
#include <array>

namespace {

// At this rank the rank-up is refused and its badge is put out.
constexpr std::int32_t kInfoMaxRank = 6;

/// Top gradient colour of the backdrop by grade 1 to 8.
constexpr std::array<std::array<int, 3>, 8> kInfoGradeColors{{{103, 103, 103},
                                                               {57, 78, 118},
                                                               {118, 91, 57},
                                                               {115, 57, 118},
                                                               {77, 118, 57},
                                                               {148, 101, 59},
                                                               {148, 59, 59},
                                                               {90, 90, 167}}};

// Lays the children out again after some were shown or hidden. A missing holder or one without a
// grid is ignored.
void InfoRelayout(const engine::Handle<engine::GameObject>& holder) {
    if (auto* h = holder.Get())
        if (auto* grid = h->GetComponent<engine::Grid>()) grid->Reposition();
}

} // namespace

void PopFriendInfo::Init() {
    // The callback below needs setting only once, because it reads unitData when it runs and so
    // serves whichever companion is open then.
    isInit = true;
    if (auto* choice = popReforgeFriend.Get())
        choice->action_info_update = [this] {
            if (!unitData) return;
            // The companion may be gone (sold elsewhere): the detail closes instead.
            if (auto fresh = GX::pd->GetFriendData(unitData->unit_uid))
                SetData(fresh);
            else
                ResetAndClose(true);
        };
}

void PopFriendInfo::OnShow() {
    if (!isInit) Init();
    PopSubBase::OnShow();
    // ResetAndClose clears this callback, so it is set again on every show.
    closeCallBack = [this] { OnClickClose(); };
}

void PopFriendInfo::OpenUI(std::shared_ptr<FriendData> unit) {
    Owner().SetActive(true);
    SetData(std::move(unit));
}

void PopFriendInfo::SetData(std::shared_ptr<FriendData> unit) {
    unitData = std::move(unit);
    // A null companion is stored as well, and the old picture stays. This is why the actions test
    // unitData before they use it.
    if (!unitData) return;
    // The row may be missing. Redraw then falls back to the companion's own grade and leaves out
    // what only the row knows.
    friendDB = GX::gd->GetUnitFriendDB(unitData->UnitId);
    // Whether the companion stands on the current party page goes into the computation, so the
    // stats hold for that page only. Without hero data the step is skipped.
    if (GX::pd->heroData)
        GX::gd->SetFriendDataToUnitData(*unitData, unitFinalData, GX::pd->IsEquippedFriend_current_page(unitData.get()),
                                        *GX::pd->heroData, false, false);
    Redraw();
    RefreshNoti(*unitData);
}

// Needs a non-null unitData, which it dereferences without a test; SetData checks that before the
// call.
void PopFriendInfo::Redraw() {
    auto& gd = *GX::gd;
    const FriendData& unit = *unitData;
    // The grade of the table row wins over the one stored in the companion. Without a row the
    // companion never counts as unique.
    const std::int32_t grade = friendDB ? friendDB->unit_grade : unit.Grade;
    const bool unique = friendDB && friendDB->unique_flag == 1;
    shop::SetText(txt_name, unit.Name);
    // The name is coloured by grade alone, while the grade label and the rank edge below also take
    // the unique flag into account.
    GameData::SetNameColorGrade(txt_name.Get(), grade, false);
    ShowPreview();
    GameData::SetUIFriendRank(t_rank.Get(), unit.Rank);
    GameData::SetUIIconGrade(spr_rankEdge.Get(), grade, unique);
    gd.SetUIGrade(txt_grade.Get(), grade, unique);
    GameData::SetNameColorGrade(txt_grade.Get(), grade, unique);
    shop::SetShown(obj_uniqueFriend, unique);
    if (friendDB) {
        gd.SetUISex(trf_sex.Get(), friendDB->use_sex);
        gd.SetUIGroundType(trf_groundType.Get(), friendDB->ground_type);
        gd.SetUISpriteName(sprite_race.Get(), friendDB->use_race);
        gd.SetUISpriteName(sprite_attackType.Get(), friendDB->attack_type);
    }
    RefreshButtons();
    RefreshSkills();
    RefreshStats();
    FillDetailedStatView();
    // Comes after RefreshButtons, since the layout depends on which buttons are shown.
    InfoRelayout(btn_parent);
    // Grades start at 1 and the table at 0, so grade 3 reads entry 2, which is 118, 91, 57. A
    // grade outside 1 to 8 leaves the backdrop colour as it is.
    if (unit.Grade >= 1 && unit.Grade <= static_cast<std::int32_t>(kInfoGradeColors.size()))
        if (auto* bg = spr_bg_grade.Get()) {
            const auto& c = kInfoGradeColors[static_cast<std::size_t>(unit.Grade - 1)];
            bg->gradientTop = engine::Color::FromBytes(c[0], c[1], c[2]);
        }
}

void PopFriendInfo::DestroyPreview() {
    if (auto* unit = curUnit.Get()) unit->Destroy();
    // The handle is emptied too, so that later code sees no preview and SetUnitOrder knows to make
    // one.
    curUnit = {};
}

// Removes the old preview first, so there is at most one, then makes the new one from the template
// named after the UnitId. Without a parent object or a companion the preview stays empty.
void PopFriendInfo::ShowPreview() {
    DestroyPreview();
    auto* parent = t_unit.Get();
    if (!parent || !unitData) return;
    engine::GameObject* made = nullptr;
    try {
        made = engine::TemplateLibrary::Of(parent->GetEngine())
                   .Instantiate("Prefabs/UI/Main/Friends/" + unitData->UnitId, parent);
    } catch (const std::exception&) {
        // A failed load is treated like a missing template: it is logged and the rest of the popup
        // still works without a picture.
        made = nullptr;
    }
    if (!made) {
        platform::Log::Warning("no preview template for companion " + unitData->UnitId);
        return;
    }
    // Places the preview exactly at its parent in normal size, whatever offset or scale the
    // template was saved with.
    made->GetTransform().SetLocalPosition({0, 0, 0});
    made->GetTransform().SetLocalScale({1, 1, 1});
    curUnit = engine::Handle<engine::GameObject>(made);
}

// Sets the draw order of the preview, making it first if there is none. The handle is read again
// afterwards because making it can fail.
void PopFriendInfo::SetUnitOrder(std::int32_t z) {
    if (!curUnit.Get()) ShowPreview();
    if (engine::GameObject* unit = curUnit.Get())
        if (auto* sprite = unit->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->sortingOrder = z;
}

// A lighter refresh than Redraw for a companion whose values have changed: stats, skills, party
// slots, top bar and badges are renewed, while the preview object is kept and not built anew. The
// stats are computed first, since RefreshStats only prints unitFinalData.
void PopFriendInfo::RefreshUISendLevelUp() {
    if (!unitData) return;
    if (GX::pd->heroData)
        GX::gd->SetFriendDataToUnitData(*unitData, unitFinalData, GX::pd->IsEquippedFriend_current_page(unitData.get()),
                                        *GX::pd->heroData, false, false);
    RefreshSkills();
    RefreshStats();
    if (auto* owner = cParent.Get()) owner->RefreshUI_PartySlots();
    shop::RefreshTopBar();
    RefreshNoti(*unitData);
}

void PopFriendInfo::RefreshButtons() {
    const FriendData* unit = unitData.get();
    const auto& pd = *GX::pd;
    const bool onPage = pd.IsEquippedFriend_current_page(unit);
    // Selling needs a companion that is neither equipped nor locked. This test is not tied to the
    // current page, unlike the two party buttons below, of which exactly one is shown.
    shop::SetShown(btnSell, !pd.IsEquippedFriend(unit) && !unit->IsLock);
    shop::SetShown(btnUnParty, onPage);
    shop::SetShown(btnParty, !onPage);
    shop::SetShown(objBtnLockOn, unit->IsLock);
    shop::SetShown(objBtnLockOff, !unit->IsLock);
    // Closes the gaps left by the hidden buttons.
    if (auto* grid = grid_buttons.Get()) grid->Reposition();
}

void PopFriendInfo::RefreshSkills() {
    auto* icons = t_skillIcon.Get();
    if (!icons || !friendDB) return;
    for (std::size_t i = 0; i < icons->ChildCount(); ++i) {
        engine::GameObject* child = icons->Child(i);
        auto* sprite = child->GetComponent<engine::Sprite>();
        // Each icon starts hidden and is shown again only when its skill has an icon. With four
        // icons and two skills, icons 2 and 3 stay hidden, as does one whose skill is "~".
        child->SetActive(false);
        if (!sprite || i >= friendDB->skill_id.size() || friendDB->skill_id[i] == "~") continue;
        const std::string* icon = GX::gd->GetUISkillIcon(friendDB->skill_id[i]);
        if (!icon) continue;
        child->SetActive(true);
        sprite->spriteName = *icon;
        // White leaves the icon untinted, whatever colour the sprite had before.
        sprite->color = engine::Color::White();
        if (auto* hold = child->GetComponent<SlotFriendSkillDesc>()) {
            // The press handler takes its title and text from this row and shows no tip without
            // it, so it must be renewed whenever the companion changes.
            hold->skillDB = GX::gd->GetNewSkillDB(friendDB->skill_id[i]);
            hold->onPressSlot = [this](SlotFriendSkillDesc& slot, bool pressed) { OnPressSkillSlot(slot, pressed); };
        }
    }
    if (auto* grid = icons->GetComponent<engine::Grid>()) grid->Reposition();
}

// Prints what was last computed into unitFinalData, so the computation in SetData or
// RefreshUISendLevelUp must come first.
void PopFriendInfo::RefreshStats() {
    GameData::SetUIAttackerOrHealer(lb_attack_or_heal_type.Get(), friendDB);
    shop::SetText(lb_attack, text::Format("{0:n0}", unitFinalData.AttackPoint));
    shop::SetText(lb_defense, text::Format("{0:n0}", unitFinalData.DefensePoint));
    shop::SetText(lb_health, text::Format("{0:n0}", unitFinalData.HealthPoint));
}

void PopFriendInfo::RefreshNoti(const FriendData& unit) {
    // Only puts the badge out: rank 6 and above hide it, while rank 5 and below leave it as it is.
    if (noti_rank_up.Get() && unit.Rank > kInfoMaxRank - 1) shop::SetShown(noti_rank_up, false);
    if (auto* owner = cParent.Get()) owner->RefreshNoti();
}

// Takes the popup down. With bReset the parent's selection is cleared; callers pass false when the
// next step still needs the selected companion, as the sale does. unitData is kept in both cases.
void PopFriendInfo::ResetAndClose(bool bReset) {
    if (bReset)
        if (auto* owner = cParent.Get()) owner->friend_uid_selected = -1;
    shop::SetShown(detailedStatView, false);
    DestroyPreview();
    closeCallBack = nullptr;
    // Under the reforge choice (its close re-reads the companion) the top is not this popup.
    if (PopStack::Peek() == this)
        Close();
    else
        PopStack::CloseAt(*this);
}

// The inventory is redrawn after the close, when the selection is already cleared, so the cells
// are drawn without it.
void PopFriendInfo::OnClickClose() {
    ResetAndClose(true);
    if (auto* owner = cParent.Get()) owner->RefreshUI_inventory();
}

// ---- actions ----------------------------------------------------------------------------

void PopFriendInfo::OnClickLock() {
    // One lock request at a time: a second tap before the reply would undo the first.
    if (!unitData || GX::gd->IsConnecting()) return;
    // The reply brings the companion list, which is stored before the buttons and the parent
    // screen are redrawn from it. A reply without a list is passed on as null. The popup may have
    // lost its companion by then, hence the test.
    VHRecvManager::Instance().callback_user_friend_list.Set(Owner(), [this](const T_WEB_FRIEND_GET_USER_FIRENDLIST& reply) {
        GX::pd->SetUserFriendListToFriendData(reply.tbl_user_friend_list ? &*reply.tbl_user_friend_list : nullptr);
        if (!unitData) return;
        RefreshButtons();
        if (auto* owner = cParent.Get()) owner->RefreshUI();
    });
    // Asks for the opposite of the present state: 0 for a locked companion, 1 for an unlocked one.
    VHSendManager::Instance().VHFriendSetLock(unitData->unit_uid, unitData->IsLock ? 0 : 1);
}

void PopFriendInfo::OnClickParty() {
    if (GX::gd->IsConnecting()) return;
    // Closed with false, so the parent still has its selected companion when it enters party
    // positioning.
    ResetAndClose(false);
    if (auto* owner = cParent.Get()) owner->SetToPartyPositioning();
}

void PopFriendInfo::OnClickUnParty() {
    if (!unitData || GX::gd->IsConnecting()) return;
    VHRecvManager::Instance().callback_friend_set_equip.Set(Owner(), [this](const T_WEB_FRIEND_SET_EQUIP& reply) {
        // The party is stored before the redraw, because the parent reads its slots from GX::pd.
        if (reply.tbl_user_option) GX::pd->SetUserOption(*reply.tbl_user_option);
        ResetAndClose(true);
        if (auto* owner = cParent.Get()) owner->RefreshUI();
    });
    // The request counts party pages from 1, while the game counts from 0: page 0 is sent as 1.
    VHSendManager::Instance().VHFriendSetEquip(unitData->unit_uid, GX::pd->current_ui_slot_page_friend + 1, 0, 0);
}

// The order matters. The popup closes without clearing the selection, the sale mode is set before
// the list is redrawn so that the mode's filter applies, and the sale popup gets the selected uid
// before it is reset to -1.
void PopFriendInfo::OnClickSell() {
    auto* owner = cParent.Get();
    if (!owner) return;
    ResetAndClose(false);
    owner->SetSellPopFriendState();
    if (auto* sale = owner->cPopFriendSell.Get()) sale->OpenUI(owner->friend_uid_selected);
    owner->RefreshUI_inventory();
    owner->friend_uid_selected = -1;
}

void PopFriendInfo::OnClickRankUp() {
    if (!unitData) return;
    // The maximum is tested before the rank-up popup opens, so the player gets a message instead
    // of a panel.
    if (unitData->Rank >= kInfoMaxRank) {
        shop::Toast(GX::gd->GetTxt("TXT_MAX_RANKUP"));
        return;
    }
    if (auto* rankUp = popFriendRankUp.Get()) rankUp->Open(unitData);
}

void PopFriendInfo::OnClickRebirth() {
    PopRebirthFriend* panel = popRebirthFriend.Get();
    if (!unitData || !panel) return;
    // No next row for this rebirth level and grade means that the companion is at its last level.
    if (!GX::gd->GetNextFriendRebirthData(unitData->unit_rebirth_level, unitData->Grade)) {
        shop::Toast(GX::gd->GetTxt("TXT_MAX_REBIRTH"));
        return;
    }
    panel->OpenUI(unitData);
}

void PopFriendInfo::OnClickDetail() {
    // openInfoDetail is a function that may be unset; the tap then does nothing.
    if (unitData && openInfoDetail) openInfoDetail(unitData, true, true);
}

void PopFriendInfo::OnPressSkillSlot(SlotFriendSkillDesc& slot, bool pressed) {
    auto* tip = tr_skillToolTip.Get();
    if (!tip) return;
    // Letting go hides the tip, and so does pressing an icon that has no skill row.
    if (!pressed || !slot.skillDB) {
        tip->SetActive(false);
        return;
    }
    // The tip is moved to the pressed icon and filled before it is shown, so the text of an
    // earlier skill doesn't appear at the new place.
    tip->GetTransform().SetPosition(slot.Owner().GetTransform().Position());
    shop::SetText(lb_skillTitle, slot.skillDB->skill_name);
    shop::SetText(lb_skillDesc, slot.skillDB->desc);
    tip->SetActive(true);
}

// Runs from Redraw as well as on opening the view, so the view's figures are renewed when SetData
// brings another companion or fresh values. A missing holder or view component is ignored.
void PopFriendInfo::FillDetailedStatView() {
    auto* holder = detailedStatView.Get();
    auto* view = holder ? holder->GetComponent<FriendDetailedStatView>() : nullptr;
    if (view && unitData) view->SetStatView(unitFinalData, *unitData);
}

void PopFriendInfo::OnClickOpenDetailData() {
    shop::SetShown(detailedStatView, true);
    FillDetailedStatView();
}

void PopFriendInfo::OnClickCloseDetailData() {
    shop::SetShown(detailedStatView, false);
}

// ---- reforge ----------------------------------------------------------------------------

bool PopFriendInfo::HasPendingReforge(const FriendData& unit) {
    // Both an empty value and "~" count as no result waiting.
    return !unit.wait_reforge_value.empty() && unit.wait_reforge_value != "~";
}

// Finds the cost row of the next reforge, capped at the highest count the table has for the grade.
// If the rows go up to 10, a companion with 3 reforges gets row 4, and one with 15 gets row 10
// again. A grade without rows ends up asking for count 0, so callers test the result for null.
const FriendReforgeCostDB* PopFriendInfo::NextReforgeCost(const FriendData& unit) {
    std::int32_t most = 0;
    for (const auto& [key, row] : GX::gd->dicFriendReforgeCostDB)
        if (row.common_grade == unit.Grade) most = std::max(most, row.reforge_count);
    return GX::gd->GetFriendReforgeCostDB(unit.Grade, std::min(unit.reforge_count + 1, most));
}

// Takes one of two ways. If an earlier result still waits for a decision, the dialog leads to the
// choice popup and no new reforge is sent; otherwise it shows the price and goes on to
// SendReforge.
void PopFriendInfo::OnClickReforgeFriend() {
    if (!unitData) return;
    auto* confirm = popCheck.Get();
    if (HasPendingReforge(*unitData)) {
        if (!confirm) return;
        confirm->Open();
        confirm->SetTitle("재련");
        confirm->SetDesc(GX::gd->GetTxt("TXT_FRIEND_REFORGE_WAIT"));
        // Reads unitData when the player agrees, not when the dialog opens.
        confirm->callback_void_yes = [this] {
            if (auto* choice = popReforgeFriend.Get()) choice->OpenUI(unitData);
        };
        return;
    }
    const FriendReforgeCostDB* row = NextReforgeCost(*unitData);
    if (!row || !confirm) return;
    confirm->Open();
    // The dialog is shared and keeps the last caller's title; the reforge names itself, as the
    // equipment reforge does.
    confirm->SetTitle("재련");
    // Types and values are parallel lists, so both need an entry. The dialog shows the first cost
    // only, while SendReforge checks each of them.
    if (!row->cost_type.empty() && !row->cost_value.empty()) confirm->SetCost(row->cost_value[0], row->cost_type[0]);
    confirm->SetDesc(GX::gd->GetTxt("TXT_FRIEND_REFORGE"));
    confirm->callback_void_yes = [this] { SendReforge(); };
}

void PopFriendInfo::SendReforge() {
    // One reforge at a time: a double tap would pay twice.
    if (!unitData || GX::gd->IsConnecting()) return;
    // The row is looked up again rather than kept from the dialog, so the reforge count at the
    // moment of agreeing decides the cost.
    const FriendReforgeCostDB* row = NextReforgeCost(*unitData);
    if (!row) return;
    // Goes only as far as the shorter of the two lists and skips unused entries, marked by "~" or
    // left empty. One cost that can't be met stops the whole reforge before anything is sent.
    for (std::size_t i = 0; i < row->cost_type.size() && i < row->cost_value.size(); ++i) {
        if (row->cost_type[i] == "~" || row->cost_type[i].empty()) continue;
        if (!GX::pd->IsEnoughMoney(row->cost_type[i], row->cost_value[i])) {
            shop::Toast(GX::gd->GetTxt("TXT_LACK_MONEY"));
            return;
        }
    }
    VHRecvManager::Instance().callback_friend_set_reforge_user_friend.Set(
        Owner(), [this](const T_WEB_FRIEND_SET_REFORGE_USER_FRIEND& reply) {
            // Companions and goods are stored first; then the top bar shows the new balance and
            // the choice popup opens on the companion.
            GX::pd->SetUserFriendListToFriendData(reply.tbl_user_friend_list ? &*reply.tbl_user_friend_list : nullptr);
            if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
            shop::RefreshTopBar();
            if (auto* choice = popReforgeFriend.Get()) choice->OpenUI(unitData);
        });
    VHSendManager::Instance().VHFriendSetReforgeUserFriend(unitData->unit_uid);
}

// Registers the handlers without arguments by name. The press handler of the skill icons takes
// arguments and is wired in RefreshSkills instead.
void PopFriendInfo::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopFriendInfo::OnClickClose);
    m.Add("OnClickLock", &PopFriendInfo::OnClickLock);
    m.Add("OnClickParty", &PopFriendInfo::OnClickParty);
    m.Add("OnClickUnParty", &PopFriendInfo::OnClickUnParty);
    m.Add("OnClickSell", &PopFriendInfo::OnClickSell);
    m.Add("OnClickRankUp", &PopFriendInfo::OnClickRankUp);
    m.Add("OnClickDetail", &PopFriendInfo::OnClickDetail);
    m.Add("OnClickRebirth", &PopFriendInfo::OnClickRebirth);
    m.Add("OnClickReforgeFriend", &PopFriendInfo::OnClickReforgeFriend);
    m.Add("OnClickOpenDetailData", &PopFriendInfo::OnClickOpenDetailData);
    m.Add("OnClickCloseDetailData", &PopFriendInfo::OnClickCloseDetailData);
}
