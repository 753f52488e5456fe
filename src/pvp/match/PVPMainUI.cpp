/*
 * Draws the PVP lobby from the account data held in GX::pd and the global table in GX::gd, and
 * turns taps into server requests. Init links the widgets once and ResetGame starts a visit. After
 * that a request follows one path: check locally, register the reply handler, send, store the
 * reply in GX::pd, then redraw through RefreshUI. The widgets therefore hold no state of their
 * own, and a reply must be stored before the redraw that shows it. The ticket counter and the
 * season time stand apart, as OnUpdate rewrites them on every frame.
 */
#include "pvp/match/PVPMainUI.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/tables/GoodsTables.h"
#include "data/tables/RankingTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "pvp/match/PVPAnimController.h"
#include "pvp/match/PVPPopupManager.h"
#include "pvp/match/PVPScenePopups.h"
#include "pvp/match/PVPSlot_OpponentInfo.h"
#include "pvp/match/PVPSlot_Record.h"
#include "pvp/match/PVPUIManager.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "state/PvpRecords.h"
#include "state/TextSplit.h"
#include "wire/AccountReplyRecords.h"
#include "wire/PvpRecords.h"

#include <algorithm>
#include <cstdio>

namespace {

// Row numbers in the global table. The currency and reward item rows are read as text and used as
// item ids, while the price, win and free-count rows are read as numbers. The ticket price is read
// both ways: as text for the popup and as a 64-bit number for the money check.
constexpr std::int32_t kPvpLobbyTicketCurrencyRow = 123;
constexpr std::int32_t kPvpLobbyTicketPriceRow = 124;
constexpr std::int32_t kPvpLobbyTodayWinsRow = 126;
constexpr std::int32_t kPvpLobbyTodayRewardItemRow = 127;
constexpr std::int32_t kPvpLobbyRefreshCurrencyRow = 129;
constexpr std::int32_t kPvpLobbyRefreshPriceRow = 130;
constexpr std::int32_t kPvpLobbyRefreshFreeRow = 131;

// Returns a borrowed pointer that still belongs to the player's record, or null while there is no
// player info or no ranking in it. Callers fetch it anew on each call instead of keeping it,
// because the reply handlers store new ranking data, and each of them has to handle null.
PvpUserRankingInfo* PvpLobbyOwnRanking() {
    const auto& player = GX::pd->pvp_user_info_player;
    return player ? player->user_ranking_info.get() : nullptr;
}

// An empty handle is skipped, so a child that is missing from the layout costs its display only
// and does not stop the redraw. The two helpers below work the same way.
void PvpLobbyShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void PvpLobbySetText(const engine::Handle<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}

/// The material icon of the item id a global row names.
void PvpLobbyMaterialIcon(const engine::Handle<engine::Sprite>& sprite, std::int32_t row) {
    // The global row yields an item id and the material table yields that item's icon. An id
    // without a material row leaves the sprite as it was.
    engine::Sprite* s = sprite.Get();
    if (!s) return;
    if (const MatInfoDB* material = GX::gd->GetMatInfoDB(GX::gd->GetGlobalText(row))) s->spriteName = material->icon_id;
}

} // namespace

// These names are the strings that InitLink hands to the click events, so the two must stay in
// step. The tab event carries its view as a plain integer, which is why its name is bound to
// OnClick_Tab, the wrapper that casts it to the enum.
void PVPMainUI::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_Opponent", &PVPMainUI::OnClick_Opponent);
    table.Add("OnClick_Close", &PVPMainUI::OnClick_Close);
    table.Add("OnClick_SeasonInfo", &PVPMainUI::OnClick_SeasonInfo);
    table.Add("OnClick_Ticket", &PVPMainUI::OnClick_Ticket);
    table.Add("OnClick_RefreshOpponentList", &PVPMainUI::OnClick_RefreshOpponentList);
    table.Add("OnClick_GetTodayReward", &PVPMainUI::OnClick_GetTodayReward);
    table.Add("OnClick_Change_UI_Type", &PVPMainUI::OnClick_Tab);
}

// The guard keeps a second call from adding the click events and setting up the record grid again.
// It also means that a different manager passed later is ignored.
void PVPMainUI::Init(PVPUIManager* manager) {
    if (isInit) return;
    isInit = true;
    cUIManager = manager;
    InitLink();
}

// Paths are relative to this component's own object, so renaming or moving a child in the layout
// breaks its link here. Lookups in the header lists child paths too and has to follow the same
// change.
void PVPMainUI::InitLink() {
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    gd.Set_Link(self, "PlayerPvpInfo/Tier/spr_tier_icon", spr_tier_icon);
    gd.Set_Link(self, "PlayerPvpInfo/Tier/lb_tier_name", lb_tier_name);
    gd.Set_Link(self, "PlayerPvpInfo/Tier/lb_score", lb_score);
    gd.Set_Link(self, "PlayerPvpInfo/Season/lb_season_remain_time", lb_season_remain_time);
    gd.Set_Link(self, "PlayerPvpInfo/Season/Slider/spr_fg", spr_reward_fg);
    gd.Set_Link(self, "PlayerPvpInfo/Season/Slider/lb_count", lb_reward_count);
    gd.Set_Link(self, "PlayerPvpInfo/Season/Icon/spr_icon", spr_reward_icon);
    obj_reward_flag = self->Find("PlayerPvpInfo/Season/Icon/RewardFlag");
    gd.Set_Link(self, "Battle/Button/BtnTicket/lb_name", lb_ticket);
    obj_refresh_free = self->Find("Battle/Button/BtnRefresh/Free");
    gd.Set_Link(self, "Battle/Button/BtnRefresh/Free/lb_amount", lb_refresh_free);
    obj_refresh_cost = self->Find("Battle/Button/BtnRefresh/Cost");
    gd.Set_Link(self, "Battle/Button/BtnRefresh/Cost/spr_cost_icon", spr_refresh_cost);
    gd.Set_Link(self, "Battle/Button/BtnRefresh/Cost/lb_amount", lb_refresh_cost);
    obj_opponent_list = self->Find("Battle/OpponentList");
    trf_opponent_list = self->Find("Battle/OpponentList/contents");
    obj_record = self->Find("Battle/RecordList");
    gd.Set_Link(self, "Battle/RecordList/ScrollView", scrollview_record);
    gd.Set_Link(self, "Battle/RecordList/ScrollView/Grid", grid_record);
    obj_record_slot = self->Find("Battle/RecordList/ScrollView/Grid/SlotRecord");
    // Sized up front with empty entries so that the position in the vector equals the enum value.
    // A tab missing from the layout then leaves a gap and does not shift the others.
    button_view_type.assign(static_cast<std::size_t>(E_UI_Type_Pvp_Main::ENUMMAX), std::nullopt);
    static constexpr const char* kViewNames[] = {"OPPONENT", "RECORD"};
    if (engine::GameObject* tabs = self->Find("Battle/Button"))
        for (std::int32_t view = 0; view < static_cast<std::int32_t>(E_UI_Type_Pvp_Main::ENUMMAX); ++view)
            if (engine::GameObject* tab = tabs->FindChild(kViewNames[view])) {
                // The click event is added before the button is copied into the vector, and the
                // view number travels along as the event's argument.
                RadioButton button(&tab->GetTransform());
                button.AddOnClickEvent(this, "OnClick_Change_UI_Type", view);
                button_view_type[static_cast<std::size_t>(view)] = button;
            }
    // The opponent cells already exist in the layout, so they are only wired here and later filled
    // in place. A cell reports the chosen opponent's user index, not its position in the list, and
    // so goes straight to OpenPopReadyBattle.
    if (engine::GameObject* contents = trf_opponent_list.Get())
        for (std::size_t i = 0; i < contents->ChildCount(); ++i)
            if (auto* cell = contents->Child(i)->GetComponent<PVPSlot_OpponentInfo>())
                cell->SetAction_SelectOpponent([this](std::int32_t user_index) { OpenPopReadyBattle(user_index); });
    GameData::Set_OnClickEvent(this, "Battle/BtnClose", "OnClick_Close");
    GameData::Set_OnClickEvent(this, "PlayerPvpInfo/BtnSeasonInfo", "OnClick_SeasonInfo");
    GameData::Set_OnClickEvent(this, "PlayerPvpInfo/Season/Icon", "OnClick_GetTodayReward");
    GameData::Set_OnClickEvent(this, "Battle/Button/BtnTicket", "OnClick_Ticket");
    GameData::Set_OnClickEvent(this, "Battle/Button/BtnRefresh", "OnClick_RefreshOpponentList");
    // The grid makes its record cells through this factory, which needs obj_record_slot and
    // grid_record, both linked above.
    if (UIReuseGrid* grid = grid_record.Get()) grid->InitData([this] { return Func_CreateSlot(); });
    IsHide = false;
}

void PVPMainUI::ResetGame() {
    IsHide = false;
    Owner().SetActive(true);
    // The record is asked for again after a match.
    bRecordAsked = false;
    // Set before RefreshUI, which draws only the list of the selected view.
    e_ui_type = E_UI_Type_Pvp_Main::OPPONENT;
    RefreshUI();
}

// With no ticket left the text is a countdown: 125 seconds give "충전 2:05", the seconds padded to
// two digits. A negative time is shown as 0:00. With 3 tickets of 5 the text is "티켓 3/5".
std::string PVPMainUI::TicketText(std::int32_t tickets, std::int32_t max, std::int64_t secondsToNext) {
    if (tickets < 1) {
        const std::int64_t s = std::max<std::int64_t>(0, secondsToNext);
        char buf[48];
        std::snprintf(buf, sizeof buf, "충전 %lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
        return buf;
    }
    return "티켓 " + std::to_string(tickets) + "/" + std::to_string(max);
}

// Each unit is taken from the remainder of the larger one and leftover seconds are dropped: 93784
// seconds give 1 day, 2 hours and 3 minutes. Unlike TicketText, this does not clamp a negative
// time.
std::string PVPMainUI::SeasonText(std::int64_t r) {
    return std::to_string(r / 86400) + "일 " + std::to_string((r % 86400) / 3600) + "시간 " +
           std::to_string((r % 3600) / 60) + "분";
}

// The first paid refresh costs one step and each further one a step more. With 3 free and a step
// of 10, count 2 costs 0, count 3 costs 10 and count 5 costs 30. The count is widened first so
// that the arithmetic runs in 64 bits.
std::int64_t PVPMainUI::RefreshPrice(std::int32_t count, std::int32_t free, std::int64_t step) {
    return count < free ? 0 : step * (static_cast<std::int64_t>(count) - free + 1);
}

float PVPMainUI::RewardGaugeFill(std::int32_t wins, float needed) {
    // A row of no wins needed shows the gauge full rather than dividing by it.
    return needed <= 0 ? 1.0f : static_cast<float>(wins) / needed;
}

// Runs on every frame because both texts count down. The isInit test keeps it off the labels until
// InitLink has linked them.
void PVPMainUI::OnUpdate() {
    if (!isInit || IsHide) return;
    PersistData& pd = GX::pd;
    PvpLobbySetText(lb_ticket, TicketText(pd.GetPvpTicket(), pd.GetPvpMaxFreeTicet(), pd.GetPvpTicketRefreshTime()));
    PvpLobbySetText(lb_season_remain_time, SeasonText(pd.GetPvpSeasonRemainTime()));
}

// Redraws everything from stored data. The two list methods return at once unless their view is
// selected, so calling both is cheap and e_ui_type must be right beforehand.
void PVPMainUI::RefreshUI() {
    RefreshUI_PlayerPvpInfo();
    RefreshUI_Battle();
    RefreshUI_OpponentList();
    RefreshUI_RecordList();
}

void PVPMainUI::RefreshUI_PlayerPvpInfo() {
    const PvpUserRankingInfo* own = PvpLobbyOwnRanking();
    // Without ranking data the widgets keep their last contents.
    if (!own) return;
    GameData& gd = *GX::gd;
    if (const PvpTierDB* tier = gd.GetPvpTierDB(own->pvp_tier_id)) {
        if (engine::Sprite* icon = spr_tier_icon.Get()) icon->spriteName = tier->icon_id;
        PvpLobbySetText(lb_tier_name, tier->tier_name);
    }
    const std::string score = "[FFE300FF]" + std::to_string(own->pvp_score) + "점";
    // A streak is shown from two wins on; a count of 1 leaves the score alone.
    PvpLobbySetText(lb_score, own->continue_count > 1
                                  ? score + "[-]    " + std::to_string(own->continue_count) + "연승"
                                  : score);
    PvpLobbyMaterialIcon(spr_reward_icon, kPvpLobbyTodayRewardItemRow);
    // The same row is read as an integer for the text and the flag, and as a float for the gauge.
    const std::int32_t needed = gd.GetGlobalInt(kPvpLobbyTodayWinsRow);
    if (engine::Sprite* fg = spr_reward_fg.Get())
        fg->fillAmount = RewardGaugeFill(own->today_win_count, gd.GetGlobalFloat(kPvpLobbyTodayWinsRow));
    // The shown count stops at the goal, so 7 wins of 5 read "5 / 5", while the gauge gets the
    // uncapped 1.4. Once the reward has been claimed a fixed text replaces the count.
    PvpLobbySetText(lb_reward_count, own->today_reward_flag
                                         ? std::string("이미 획득한 보상")
                                         : std::to_string(std::min(own->today_win_count, needed)) + " / " +
                                               std::to_string(needed));
    // The flag appears under the same two conditions that OnClick_GetTodayReward checks before it
    // sends the claim, so both places have to change together.
    PvpLobbyShow(obj_reward_flag, !own->today_reward_flag && own->today_win_count >= needed);
}

// Tabs and view panels are set before the ranking check, so switching views works even without
// ranking data. Only the refresh button's free or paid face depends on it.
void PVPMainUI::RefreshUI_Battle() {
    for (std::size_t view = 0; view < button_view_type.size(); ++view) {
        const bool selected = static_cast<std::size_t>(e_ui_type) == view;
        if (button_view_type[view])
            button_view_type[view]->SetBg_GradintColor(selected ? 0x7FBECEFFu : 0x9E9E9EFFu,
                                                       selected ? 0x3FB0E8FFu : 0x818181FFu);
    }
    PvpLobbyShow(obj_opponent_list, e_ui_type == E_UI_Type_Pvp_Main::OPPONENT);
    PvpLobbyShow(obj_record, e_ui_type == E_UI_Type_Pvp_Main::RECORD);
    const PvpUserRankingInfo* own = PvpLobbyOwnRanking();
    if (!own) return;
    GameData& gd = *GX::gd;
    const std::int32_t c = own->refresh_count;
    const std::int32_t f = gd.GetGlobalInt(kPvpLobbyRefreshFreeRow);
    PvpLobbyShow(obj_refresh_free, c < f);
    PvpLobbyShow(obj_refresh_cost, c >= f);
    if (c < f) {
        // Shows the free refreshes left: 1 used of 3 gives "무료 2/3". The cost widgets are hidden
        // in this case and need no update, hence the early return.
        PvpLobbySetText(lb_refresh_free, "무료 " + std::to_string(f - c) + "/" + std::to_string(f));
        return;
    }
    PvpLobbyMaterialIcon(spr_refresh_cost, kPvpLobbyRefreshCurrencyRow);
    PvpLobbySetText(lb_refresh_cost, std::to_string(RefreshPrice(c, f, gd.GetGlobalLong(kPvpLobbyRefreshPriceRow))));
}

// Fills the fixed cells by position and passes null to those beyond the offered list. With 5 cells
// and 3 opponents, cells 3 and 4 get null. A child without the cell component is switched off, and
// the grid is laid out again only after all children have been handled.
void PVPMainUI::RefreshUI_OpponentList() {
    if (e_ui_type != E_UI_Type_Pvp_Main::OPPONENT) return;
    engine::GameObject* contents = trf_opponent_list.Get();
    if (!contents) return;
    const auto& offered = GX::pd->array_pvp_opponent_ranking_info;
    for (std::size_t i = 0; i < contents->ChildCount(); ++i) {
        engine::GameObject* child = contents->Child(i);
        auto* cell = child->GetComponent<PVPSlot_OpponentInfo>();
        if (!cell) {
            child->SetActive(false);
            continue;
        }
        cell->SetData(i < offered.size() ? offered[i] : nullptr);
    }
    if (auto* grid = contents->GetComponent<engine::Grid>()) grid->Reposition();
    // The flag makes the list animation play once per new list and not on every redraw. It starts
    // out true, so the first draw of this view plays it as well. While the record view is selected
    // the early return above leaves the flag pending.
    if (bRefreshedOpponentList) {
        bRefreshedOpponentList = false;
        if (PVPUIManager* ui = cUIManager.Get())
            if (PVPAnimController* a = ui->anim.Get()) a->ShowOpponentList();
    }
}

void PVPMainUI::RefreshUI_RecordList() {
    if (e_ui_type != E_UI_Type_Pvp_Main::RECORD) return;
    if (UIReuseGrid* grid = grid_record.Get()) grid->UpdateAllCellData();
}

// Rebuilds the grid's entries, which carry just an index; the record itself is looked up in
// OnUpdateRecordSlot when a cell is drawn. Until the record has been asked for in this visit
// nothing is rebuilt.
void PVPMainUI::Refresh_RecordData() {
    UIReuseGrid* grid = grid_record.Get();
    if (!grid || !bRecordAsked) return;
    grid->ClearItem(false);
    std::int32_t entries = 0;
    for (const auto& record : GX::pd->array_pvp_record_info) {
        if (!record) continue;
        auto entry = std::make_shared<ReuseCellData>();
        entry->SetIndex(entries++);
        grid->AddItem(std::move(entry), false);
    }
    if (UIReuseScrollView* view = scrollview_record.Get()) view->ResetPosition();
    grid->CheckScrollViewEnable(5); // scrolls only with more than five
}

// Copies the template cell under the grid's own object and gives each copy its update action,
// since that action is how a cell gets its data. Returns null if the template or the grid is gone.
engine::GameObject* PVPMainUI::Func_CreateSlot() {
    engine::GameObject* templ = obj_record_slot.Get();
    UIReuseGrid* grid = grid_record.Get();
    if (!templ || !grid) return nullptr;
    engine::GameObject& made = GetEngine().Instantiate(*templ, &grid->Owner());
    if (auto* cell = made.GetComponent<PVPSlot_Record>())
        cell->SetAction_OnUpdate([this](PVPSlot_Record& c, std::int32_t i) { OnUpdateRecordSlot(c, i); });
    return &made;
}

void PVPMainUI::OnUpdateRecordSlot(PVPSlot_Record& cell, std::int32_t index) {
    const auto& records = GX::pd->array_pvp_record_info;
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // value. An index outside the list hands the cell null.
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < records.size();
    cell.SetData(inside ? records[static_cast<std::size_t>(index)] : nullptr);
}

void PVPMainUI::Toast(const std::string& text) const {
    if (PVPUIManager* ui = cUIManager.Get()) ui->Toast(text);
}

void PVPMainUI::OnClick_Close() {
    if (PVPUIManager* ui = cUIManager.Get()) ui->OpenPop(GameType::E_PVP_POP::EXIT);
}

void PVPMainUI::OnClick_SeasonInfo() {
    if (PVPUIManager* ui = cUIManager.Get()) ui->OpenPop(GameType::E_PVP_POP::SEASONINFO);
}

// The first switch to the record in a visit only sends the request and returns, so the screen
// changes when the reply redraws it. Later switches reuse the stored record without asking the
// server. Selecting the current view again does nothing.
void PVPMainUI::OnClick_Change_UI_Type(E_UI_Type_Pvp_Main type) {
    if (type == e_ui_type) return;
    e_ui_type = type;
    if (type == E_UI_Type_Pvp_Main::RECORD) {
        if (!bRecordAsked) {
            // Set at sending time and not on the reply, so that switching back and forth while
            // waiting does not send the request again.
            bRecordAsked = true;
            VHRecvManager::Instance().callback_pvp_get_pvp_record.Set(
                Owner(), [this](const T_WEB_PVP_GET_PVP_RECORD& rdata) { CallbackPvpGetPvpRecord(rdata); });
            VHSendManager::Instance().VHPvpGetPvpRecord();
            return;
        }
        Refresh_RecordData();
    }
    RefreshUI();
}

void PVPMainUI::CallbackPvpGetPvpRecord(const T_WEB_PVP_GET_PVP_RECORD& rdata) {
    // Storing comes first, since Refresh_RecordData builds its entries from the stored list. The
    // redraw uses whichever view is selected by then, which may be the opponents again.
    GX::pd->SetPvpPlayer_RecordList(&rdata);
    Refresh_RecordData();
    RefreshUI();
}

namespace {

// Looks the popup up and checks its type before opening it, so a null result means that nothing
// was opened. Callers set the texts and callbacks on the popup after it has opened.
PVPPopCheck* PvpLobbyOpenCheck(const engine::Handle<PVPUIManager>& manager) {
    PVPUIManager* ui = manager.Get();
    if (!ui) return nullptr;
    auto* check = dynamic_cast<PVPPopCheck*>(ui->GetPopupBase(GameType::E_PVP_POP::CHECK));
    if (!check) return nullptr;
    ui->OpenPop(GameType::E_PVP_POP::CHECK);
    return check;
}

} // namespace

void PVPMainUI::OnClick_Ticket() {
    PVPPopCheck* check = PvpLobbyOpenCheck(cUIManager);
    if (!check) return;
    GameData& gd = *GX::gd;
    check->SetCallback([this] { Callback_Check_TicketYes(); }, nullptr)
        .SetTitle("티켓")
        .SetCost(gd.GetGlobalText(kPvpLobbyTicketCurrencyRow), gd.GetGlobalText(kPvpLobbyTicketPriceRow))
        .SetDesc("티켓을 구매하시겠습니까?");
}

// The money check spares a request that the player cannot pay for; the balance itself changes only
// when the reply arrives. The reply handler is registered before sending, as in the other requests
// here.
void PVPMainUI::Callback_Check_TicketYes() {
    GameData& gd = *GX::gd;
    if (gd.IsConnecting()) return;
    if (!GX::pd->IsEnoughMoney(gd.GetGlobalText(kPvpLobbyTicketCurrencyRow), gd.GetGlobalLong(kPvpLobbyTicketPriceRow))) {
        Toast("재화가 부족합니다.");
        return;
    }
    VHRecvManager::Instance().callback_pvp_buy_pvp_ticket.Set(
        Owner(), [this](const T_WEB_PVP_BUY_PVP_TICKET& rdata) { CallbackBuyPvpTicket(rdata); });
    VHSendManager::Instance().VHPvpBuyPvpTicket(1);
}

void PVPMainUI::CallbackBuyPvpTicket(const T_WEB_PVP_BUY_PVP_TICKET& rdata) {
    if (rdata.goods_data) GX::pd->SetUserGoodsData(*rdata.goods_data);
    Toast("티켓을 구매하였습니다.");
    // Redraws the standing and the lists. The ticket label is not part of RefreshUI and follows in
    // the next OnUpdate.
    RefreshUI();
}

void PVPMainUI::OnClick_RefreshOpponentList() {
    GameData& gd = *GX::gd;
    if (gd.IsConnecting()) return;
    const PvpUserRankingInfo* own = PvpLobbyOwnRanking();
    PVPPopCheck* check = PvpLobbyOpenCheck(cUIManager);
    if (!check) return;
    check->SetCallback([this] { Callback_Check_RefreshYes(); }, nullptr)
        .SetTitle("상대목록 갱신")
        .SetDesc("상대목록을 갱신하시겠습니까?");
    // Missing ranking data counts as no refreshes used. A cost is set only once the free ones are
    // gone, and it comes from the same RefreshPrice call as the button's label.
    const std::int32_t c = own ? own->refresh_count : 0;
    const std::int32_t f = gd.GetGlobalInt(kPvpLobbyRefreshFreeRow);
    if (c >= f)
        check->SetCost(gd.GetGlobalText(kPvpLobbyRefreshCurrencyRow),
                       std::to_string(RefreshPrice(c, f, gd.GetGlobalLong(kPvpLobbyRefreshPriceRow))));
}

void PVPMainUI::Callback_Check_RefreshYes() {
    GameData& gd = *GX::gd;
    // A second tap while the first refresh is in flight would pay twice.
    if (VHSendManager::Instance().IsConnecting()) return;
    // Count and price are worked out again at confirmation and not carried over from the popup, so
    // the check uses the ranking data stored at this moment. A free refresh skips the money check.
    const PvpUserRankingInfo* own = PvpLobbyOwnRanking();
    const std::int32_t c = own ? own->refresh_count : 0;
    const std::int32_t f = gd.GetGlobalInt(kPvpLobbyRefreshFreeRow);
    if (c >= f && !GX::pd->IsEnoughMoney(gd.GetGlobalText(kPvpLobbyRefreshCurrencyRow),
                                         RefreshPrice(c, f, gd.GetGlobalLong(kPvpLobbyRefreshPriceRow)))) {
        Toast("재화가 부족합니다.");
        return;
    }
    VHRecvManager::Instance().callback_pvp_refresh_list.Set(
        Owner(), [this](const T_WEB_PVP_REFRESH_LIST& rdata) { CallbackPvpRefreshList(rdata); });
    VHSendManager::Instance().VHPvpRefreshList();
}

void PVPMainUI::CallbackPvpRefreshList(const T_WEB_PVP_REFRESH_LIST& rdata) {
    PersistData& pd = GX::pd;
    if (rdata.goods_data) pd.SetUserGoodsData(*rdata.goods_data);
    // The flag, the new ranking and the opponent view must all be in place before RefreshUI. The
    // flag triggers the list animation, the ranking carries the refresh count behind the next
    // price, and the opponent list is not drawn at all in the record view.
    bRefreshedOpponentList = true;
    if (rdata.tbl_pvp_ranking_list && !rdata.tbl_pvp_ranking_list->empty())
        pd.SetPvpPlayer_RankingInfo(rdata.tbl_pvp_ranking_list->front());
    pd.SetPvpOpponent_RankingList(rdata.tbl_pvp_ranking_other_info ? &*rdata.tbl_pvp_ranking_other_info : nullptr);
    Toast("상대 목록을 갱신하였습니다.");
    e_ui_type = E_UI_Type_Pvp_Main::OPPONENT;
    RefreshUI();
}

void PVPMainUI::OnClick_GetTodayReward() {
    // A second tap while the claim is in flight would claim twice.
    if (VHSendManager::Instance().IsConnecting()) return;
    const PvpUserRankingInfo* own = PvpLobbyOwnRanking();
    if (!own) return;
    // The claimed flag is tested before the wins, so a player who already has the reward is told
    // so whatever the win count.
    if (own->today_reward_flag) {
        Toast("이미 보상을 받았습니다.");
        return;
    }
    if (own->today_win_count < GX::gd->GetGlobalInt(kPvpLobbyTodayWinsRow)) {
        Toast("승리 횟수가 부족합니다.");
        return;
    }
    VHRecvManager::Instance().callback_pvp_today_reward.Set(
        Owner(), [this](const T_WEB_PVP_TODAY_REWARD& rdata) { CallbackPvpTodayReward(rdata); });
    VHSendManager::Instance().VHPvpTodayReward();
}

// The new ranking is stored first, as its claimed flag switches the reward display over in the
// final redraw. The popup needs the list of added goods; if any part of that is missing it stays
// closed, while the goods and the screen are still updated.
void PVPMainUI::CallbackPvpTodayReward(const T_WEB_PVP_TODAY_REWARD& rdata) {
    PersistData& pd = GX::pd;
    if (rdata.tbl_pvp_ranking_list && !rdata.tbl_pvp_ranking_list->empty())
        pd.SetPvpPlayer_RankingInfo(rdata.tbl_pvp_ranking_list->front());
    PVPUIManager* ui = cUIManager.Get();
    auto* popup = ui ? dynamic_cast<PVPPopReward*>(ui->GetPopupBase(GameType::E_PVP_POP::REWARD)) : nullptr;
    if (popup && rdata.goods_data && rdata.goods_data->client_goods_data &&
        rdata.goods_data->client_goods_data->add_goods) {
        std::vector<PVPPopReward::Reward> rewards;
        // Each entry is a text that is split into type, id and amount. An amount that does not
        // parse as a number becomes 0 and the entry is still listed.
        for (const std::string& goods : *rdata.goods_data->client_goods_data->add_goods)
            rewards.push_back({PersistData::GetGoodsType(goods), PersistData::GetGoodsMiddleID(goods),
                               state::ParseInt64(PersistData::GetGoodsValue(goods)).value_or(0)});
        popup->OpenUI(std::move(rewards));
    }
    if (rdata.goods_data) pd.SetUserGoodsData(*rdata.goods_data);
    RefreshUI();
}

// Translates a list position into a user index. A position outside the list or an empty entry is
// ignored.
void PVPMainUI::OnClick_Opponent(std::int32_t index) {
    const auto& offered = GX::pd->array_pvp_opponent_ranking_info;
    if (index < 0 || static_cast<std::size_t>(index) >= offered.size() || !offered[static_cast<std::size_t>(index)])
        return;
    OpenPopReadyBattle(offered[static_cast<std::size_t>(index)]->user_index);
}

// Starts the chain to the ready screen: request the account, store the reply, play the fade, open
// the popup on its trigger. The ticket count is only checked here, and nothing is deducted.
void PVPMainUI::OpenPopReadyBattle(std::int32_t user_index) {
    PersistData& pd = GX::pd;
    if (GX::gd->IsConnecting()) return;
    if (pd.GetPvpTicket() < 1) {
        Toast("티켓이 부족합니다.");
        return;
    }
    VHRecvManager::Instance().callback_account_other_user_info.Set(
        Owner(), [this](const T_WEB_ACCOUNT_OTHER_USER_INFO& rdata) { CallbackAccountOtherUserInfo(rdata); });
    VHSendManager::Instance().VHAccountOtherUserInfo(user_index, "");
}

void PVPMainUI::CallbackAccountOtherUserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& rdata) {
    // Stored before the fade starts, so the opponent's data is in place when the trigger opens the
    // ready screen. The trigger delegate is likewise set before the clip plays, or an early
    // trigger could be missed.
    GX::pd->SetPvpOpponent_UserInfo(&rdata);
    PVPUIManager* ui = cUIManager.Get();
    if (!ui) return;
    // The ready screen opens when the fade clip raises its trigger.
    ui->SetFadeAnimTriggerDelegate([this](const std::string& event) { OnFadeAnimationTrigger(event); });
    ui->PlayFadeAnim();
}

// The event name is ignored, so any trigger delivered to this delegate opens the ready screen.
void PVPMainUI::OnFadeAnimationTrigger(const std::string&) {
    if (PVPUIManager* ui = cUIManager.Get()) ui->OpenPop(GameType::E_PVP_POP::READYBATTLE);
}
