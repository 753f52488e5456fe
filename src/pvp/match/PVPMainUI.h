#pragma once
// The PVP lobby: the own standing (tier, score and streak, season time left, today's win
// reward), the ticket counter and its purchase, the opponent list with its free or paid
// refresh, and the battle record; choosing an offered opponent (refused without a ticket)
// loads the opponent's account and opens the ready screen behind the fade.

#include "engine/Component.h"
#include "engine/template/ChildLookups.h"
#include "ui/RadioButton.h"
#include "ui/UIReuseGrid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PVPSlot_Record;
class PVPUIManager;
struct T_WEB_ACCOUNT_OTHER_USER_INFO;
struct T_WEB_PVP_GET_PVP_RECORD;
struct T_WEB_PVP_BUY_PVP_TICKET;
struct T_WEB_PVP_REFRESH_LIST;
struct T_WEB_PVP_TODAY_REWARD;

namespace engine {
class Label;
class Sprite;
} // namespace engine

class PVPMainUI : public engine::Component {
public:
    enum class E_UI_Type_Pvp_Main : std::int32_t { OPPONENT = 0, RECORD = 1, ENUMMAX = 2 };

    engine::Handle<PVPUIManager> cUIManager;
    engine::Handle<engine::Sprite> spr_tier_icon;
    engine::Handle<engine::Label> lb_tier_name;
    engine::Handle<engine::Label> lb_score;
    engine::Handle<engine::Label> lb_season_remain_time;
    engine::Handle<engine::Sprite> spr_reward_fg;
    engine::Handle<engine::Label> lb_reward_count;
    engine::Handle<engine::Sprite> spr_reward_icon;
    engine::Handle<engine::GameObject> obj_reward_flag;
    engine::Handle<engine::Label> lb_ticket;
    /// The two view tabs, by view.
    std::vector<std::optional<RadioButton>> button_view_type;
    engine::Handle<engine::GameObject> obj_refresh_free;
    engine::Handle<engine::Label> lb_refresh_free;
    engine::Handle<engine::GameObject> obj_refresh_cost;
    engine::Handle<engine::Sprite> spr_refresh_cost;
    engine::Handle<engine::Label> lb_refresh_cost;
    engine::Handle<engine::GameObject> obj_opponent_list;
    /// Parent of the fixed opponent cells, laid out by a grid.
    engine::Handle<engine::GameObject> trf_opponent_list;
    engine::Handle<engine::GameObject> obj_record;
    engine::Handle<UIReuseScrollView> scrollview_record;
    engine::Handle<UIReuseGrid> grid_record;
    /// The template of a record cell.
    engine::Handle<engine::GameObject> obj_record_slot;
    E_UI_Type_Pvp_Main e_ui_type = E_UI_Type_Pvp_Main::OPPONENT;
    bool IsHide = false;
    bool bRefreshedOpponentList = true;
    bool isInit = false;
    /// The record was asked for in this visit (cleared after every match).
    bool bRecordAsked = false;

    /// Once only: stores the UI root and links the widgets.
    void Init(PVPUIManager* manager);
    void InitLink();
    /// Shown, the opponent view selected, redrawn.
    void ResetGame();
    void RefreshUI();
    void RefreshUI_PlayerPvpInfo();
    void RefreshUI_Battle();
    void RefreshUI_OpponentList();
    void RefreshUI_RecordList();
    /// Rebuilds the record list's entries from the stored record.
    void Refresh_RecordData();
    /// The record grid's cell factory.
    engine::GameObject* Func_CreateSlot();
    void OnUpdateRecordSlot(PVPSlot_Record& cell, std::int32_t index);
    /// The fade's trigger: the ready screen opens.
    void OnFadeAnimationTrigger(const std::string& event);

    void OnClick_Close();
    void OnClick_SeasonInfo();
    void OnClick_Change_UI_Type(E_UI_Type_Pvp_Main type);
    void OnClick_Ticket();
    void OnClick_RefreshOpponentList();
    void OnClick_GetTodayReward();
    /// Picks opponent `index` of the offered list.
    void OnClick_Opponent(std::int32_t index);
    /// Chooses the offered opponent of that user index.
    void OpenPopReadyBattle(std::int32_t user_index);
    void Callback_Check_TicketYes();
    void Callback_Check_RefreshYes();

    void CallbackAccountOtherUserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& rdata);
    void CallbackPvpGetPvpRecord(const T_WEB_PVP_GET_PVP_RECORD& rdata);
    void CallbackBuyPvpTicket(const T_WEB_PVP_BUY_PVP_TICKET& rdata);
    void CallbackPvpRefreshList(const T_WEB_PVP_REFRESH_LIST& rdata);
    void CallbackPvpTodayReward(const T_WEB_PVP_TODAY_REWARD& rdata);

    /// "충전 m:ss" to the next free ticket with none left, else "티켓 n/max".
    static std::string TicketText(std::int32_t tickets, std::int32_t max, std::int64_t secondsToNext);
    /// "d일 h시간 m분" of the season seconds left.
    static std::string SeasonText(std::int64_t seconds);
    /// The price of the next refresh after `count` of them with `free` free ones; 0 while free.
    static std::int64_t RefreshPrice(std::int32_t count, std::int32_t free, std::int64_t step);

    /// The win-reward gauge's fill, not capped; full when no win is needed.
    static float RewardGaugeFill(std::int32_t wins, float needed);

    void OnUpdate() override;
    static void DeclareMethods(engine::MethodTable& table);
    /// The children the screen links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("PlayerPvpInfo/Tier/spr_tier_icon")
            .Below("PlayerPvpInfo/Tier/lb_tier_name")
            .Below("PlayerPvpInfo/Tier/lb_score")
            .Below("PlayerPvpInfo/Season/lb_season_remain_time")
            .Below("PlayerPvpInfo/Season/Slider/spr_fg")
            .Below("PlayerPvpInfo/Season/Slider/lb_count")
            .Below("PlayerPvpInfo/Season/Icon/spr_icon")
            .Below("PlayerPvpInfo/Season/Icon/RewardFlag")
            .Below("PlayerPvpInfo/BtnSeasonInfo")
            .Below("Battle/BtnClose")
            .Below("Battle/Button/BtnTicket/lb_name")
            .Below("Battle/Button/OPPONENT")
            .Below("Battle/Button/RECORD")
            .Below("Battle/Button/BtnRefresh/Free/lb_amount")
            .Below("Battle/Button/BtnRefresh/Cost/spr_cost_icon")
            .Below("Battle/Button/BtnRefresh/Cost/lb_amount")
            .Below("Battle/OpponentList/contents")
            .Below("Battle/RecordList/ScrollView/Grid/SlotRecord");
    }

private:
    void OnClick_Tab(std::int32_t type) { OnClick_Change_UI_Type(static_cast<E_UI_Type_Pvp_Main>(type)); }
    void Toast(const std::string& text) const;
};
