/*
 * Draws the attendance calendar and one page of accumulated-day rewards from the player state in
 * GX::pd, and sends the claims for both. The day cells are gathered once at creation and redrawn
 * at each showing. A click on a due cell registers a reply handler and sends the request; the
 * reply ends in CallbackReward, which stores the goods and runs Make again, so no cell is changed
 * by the click itself. Closing is refused while today's reward waits.
 */
#include "screens/social/PopAttendance.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/social/AttendanceSlots.h"
#include "screens/social/SocialLinks.h"
#include "screens/social/SocialUi.h"
#include "screens/social/ToolTipDescAttendReward.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"
#include "wire/UserOptionRecords.h"

namespace {
constexpr std::int32_t kAttendanceOnRow = 102;

// Copies the local position, so the effect lands on the cell only if the parents of both share the
// same space. An empty effect handle is skipped.
void MoveTo(const engine::Handle<engine::GameObject>& effect, const engine::Component& cell) {
    if (auto* e = effect.Get()) {
        e->GetTransform().SetLocalPosition(cell.Owner().GetTransform().LocalPosition());
        e->SetActive(true);
    }
}
} // namespace

void PopAttendance::OnCreate() {
    social::BindLobby(main, Owner());
    // Emptied first, so that the position of a cell in the list stays its day even if this runs
    // again.
    slots.clear();
    if (auto* calendar = obj_calendar.Get())
        for (AttendanceSlot* cell : calendar->GetComponentsInChildren<AttendanceSlot>(true))
            slots.emplace_back(cell);
}

void PopAttendance::Open() {
    if (GX::gd->GetGlobalFloat(kAttendanceOnRow) > 0.0f) Owner().SetActive(true);
}

void PopAttendance::OnShow() {
    PopBase::OnShow();
    Make();
    social::OpenTween(anim.Get());
    // Set at each showing, because an accepted close clears it.
    closeCallBack = [this] { CloseCallBack(); };
}

// Works in two passes: every cell is reset, then those with a row in the player's group are
// filled. A cell whose day has no row therefore stays as ResetSlot left it.
void PopAttendance::Make() {
    auto& pd = *GX::pd;
    for (const auto& handle : slots)
        if (auto* cell = handle.Get()) cell->ResetSlot();
    for (const AttendanceDB& row : GX::gd->listAttendanceDB) {
        if (row.attend_group != pd.attendGroup) continue;
        // Days before the first and beyond the calendar's cells have no cell.
        if (row.attend_day < 1 || static_cast<std::size_t>(row.attend_day) > slots.size()) continue;
        // Days count from 1 and cells from 0, so attend_day 7 is slots[6]. The range check above
        // keeps the index valid.
        AttendanceSlot* cell = slots[static_cast<std::size_t>(row.attend_day - 1)].Get();
        if (!cell) continue;
        cell->SetSlot(row);
        if (row.vip_rank >= 1) {
            social::Show(cell->obj_vip, true);
            social::SetText(cell->lb_vip, "VIP" + std::to_string(row.vip_rank) + " X2");
        } else {
            social::Show(cell->obj_vip, false);
        }
        // Strictly before today: with attendDay 5, cells 1 to 4 are checked and cell 5 is not.
        cell->SetCheck(row.attend_day < pd.attendDay);
        // Drops the handler of an earlier draw, so a cell that is no longer due can't send a
        // claim. Only today's cell gets one back, and only while the reward waits.
        cell->onClick = nullptr;
        if (row.attend_day == pd.attendDay) {
            if (pd.isAttendReward) {
                cell->onClick = [this](const AttendanceDB&) { GetTodayAttendReward(); };
                MoveTo(obj_today_effect, *cell);
            } else {
                social::Show(obj_today_effect, false);
            }
        }
        // Set once per cell: the handlers receive the row as an argument and so need no renewal
        // when the cell shows another one.
        if (!cell->onShowDesc) {
            cell->onShowDesc = [this](const AttendanceDB& r) { ShowRewardDesc(r); };
            cell->onHideDesc = [this] { ShowOffDesc(); };
        }
    }
    MakeAccumulated();
}

// Picks the page holding the first row whose target_day is above attendAccumulateReward, then
// fills the cells from it. This relies on the rows being in ascending target_day order.
void PopAttendance::MakeAccumulated() {
    auto& pd = *GX::pd;
    for (const auto& handle : accum_slots)
        if (auto* cell = handle.Get()) cell->ResetSlot();
    // Hidden up front, as only a claimable cell below shows it again; without this it would stay
    // on after the last due reward is taken.
    social::Show(obj_accum_effect, false);
    social::SetText(lb_accumulate, text::Format(GX::gd->GetTxt("TXT_TODAY_ACCUMULATE_DAY"), pd.attendAccumulate));

    const auto& rows = GX::gd->listAccumulateDB;
    const std::size_t n = rows.size();
    const std::size_t cells = accum_slots.size();
    // Without rows or without cells there is no page to show.
    if (n == 0 || cells == 0) return;
    // The last page, kept when every row is claimed: 10 rows in 4 cells give (10 - 1) / 4 = 2,
    // which holds rows 8 and 9 and leaves two cells reset. If row 5 is the first unclaimed one,
    // the loop picks page 5 / 4 = 1, rows 4 to 7.
    std::size_t page = (n - 1) / cells;
    for (std::size_t i = 0; i < n; ++i)
        if (rows[i].target_day > pd.attendAccumulateReward) {
            page = i / cells;
            break;
        }
    // Lets just one cell of the page take the click. With targets 5, 10 and 15,
    // attendAccumulateReward 5 and attendAccumulate 15, the cell for 5 is checked, 10 becomes
    // clickable, and 15 is drawn plain until 10 has been claimed.
    bool claimable = false;
    for (std::size_t j = 0; j < cells; ++j) {
        const std::size_t at = page * cells + j;
        AccumulateSlot* cell = accum_slots[j].Get();
        if (!cell || at >= n) continue;
        const AccumulateDB& row = rows[at];
        cell->SetSlot(row);
        social::SetText(cell->lb_day, text::Format(GX::gd->GetTxt("TXT_ACCUMULATE_DAY"), row.target_day));
        if (row.target_day <= pd.attendAccumulateReward) {
            cell->SetCheck(true);
        } else if (row.target_day <= pd.attendAccumulate && !claimable) {
            claimable = true;
            cell->onClick = [this] { GetAccumReward(); };
            social::Show(cell->obj_effect, true);
            MoveTo(obj_accum_effect, *cell);
        }
        if (!cell->onShowDesc) {
            cell->onShowDesc = [this](const AccumulateDB& r) { ShowRewardDesc(r); };
            cell->onHideDesc = [this] { ShowOffDesc(); };
        }
    }
}

void PopAttendance::GetTodayAttendReward() {
    if (GX::gd->IsConnecting()) return;
    if (!GX::pd->isAttendReward) {
        social::Toast(main, GX::gd->GetTxt("TXT_ALREADY_GET_ATTEND_REWARD"));
        return;
    }
    // The handler is registered before the request is sent, so the reply finds it in place.
    VHRecvManager::Instance().callback_user_option_get_attend_reward.Set(
        Owner(), [this](const T_WEB_USER_OPTION_GET_ATTEND_REWARD& reply) {
            CallbackReward(reply.goods_data ? &*reply.goods_data : nullptr);
        });
    VHSendManager::Instance().VHUserOptionGetAttendReward();
}

// The request names no target day, so the cell clicked has no influence on which reward is
// granted.
void PopAttendance::GetAccumReward() {
    if (GX::gd->IsConnecting()) return;
    VHRecvManager::Instance().callback_user_option_get_accumulate_reward.Set(
        Owner(), [this](const T_WEB_USER_OPTION_GET_ACCUMULATE_REWARD& reply) {
            CallbackReward(reply.goods_data ? &*reply.goods_data : nullptr);
        });
    VHSendManager::Instance().VHUserOptionGetAccumulateReward();
}

// Null goods leave the player's goods as they were, but the screen is still redrawn. The goods are
// stored first, so that Make and the top bar draw from the updated state.
void PopAttendance::CallbackReward(const T_WEB_GOODS_DATA* goods) {
    if (goods) GX::pd->SetUserGoodsData(*goods);
    Make();
    if (goods && goods->client_goods_data && goods->client_goods_data->add_goods)
        if (const auto& open = social::Links().openRewardType) open(main, *goods->client_goods_data->add_goods);
    social::SetTopData(main);
}

void PopAttendance::ShowRewardDesc(const AttendanceDB& row) {
    if (auto* tip = tooltip.Get()) tip->Open(row.item_type, row.item_count, ':');
}

void PopAttendance::ShowRewardDesc(const AccumulateDB& row) {
    if (auto* tip = tooltip.Get()) tip->Open(row.item_type, row.item_count, ':');
}

void PopAttendance::ShowOffDesc() {
    if (auto* tip = tooltip.Get()) tip->Owner().SetActive(false);
}

// A refusal returns before the callback is cleared, so the next attempt to close comes through
// here again.
void PopAttendance::CloseCallBack() {
    if (GX::pd->isAttendReward) {
        social::Toast(main, GX::gd->GetTxt("TXT_NEED_GET_ATTEND_REWARD"));
        return;
    }
    closeCallBack = nullptr;
    social::CloseTween(anim.Get(), *this);
    if (const auto& next = social::Links().showStuffs) next(main);
}

void PopAttendance::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("GetTodayAttendReward", &PopAttendance::GetTodayAttendReward);
    m.Add("GetAccumReward", &PopAttendance::GetAccumReward);
    m.Add("ShowOffDesc", &PopAttendance::ShowOffDesc);
}
