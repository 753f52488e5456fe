#pragma once
// The PVP season information popup, two views by two tabs: the season information (every
// tier of the tier table by grade, with its lowest score, tier reward and season reward)
// and the rankings (the tier grades on one side, the ranked players of the chosen grade
// on the other, ten a page from the server, with paging and a player's detail).

#include "engine/template/ChildLookups.h"
#include "pvp/match/PVPPopupBase.h"
#include "ui/RadioButton.h"

#include "engine/Object.h"
#include "wire/AccountRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

class OtherUserInfo;
class PVPSlot_Ranking_Tier;
class PVPSlot_Ranking_User;
class PVPSlot_SeasonInfo;
class UIReuseGrid;
class UIReuseScrollView;
struct T_WEB_PVP_GET_PVP_RANKING;
namespace engine {
class Grid;
class Label;
} // namespace engine

class PVPPopSeasonInfo : public PVPPopupBase {
public:
    enum class E_UI_Type_SeasonInfo : std::int32_t { SEASONINFO = 0, RANKING = 1, ENUMMAX = 2 };

    /// Players a ranking page lists.
    static constexpr std::int32_t kRankingPageSize = 10;

    std::vector<RadioButton> button_view_type;
    engine::Handle<engine::GameObject> obj_season_info;
    engine::Handle<UIReuseScrollView> scrollview_season_info;
    engine::Handle<UIReuseGrid> grid_season_info;
    engine::Handle<engine::GameObject> obj_slot_season_info;
    engine::Handle<engine::GameObject> obj_ranking;
    engine::Handle<UIReuseScrollView> scrollview_ranking_user;
    engine::Handle<UIReuseGrid> grid_ranking_user;
    engine::Handle<engine::GameObject> obj_slot_ranking_user;
    engine::Handle<UIReuseScrollView> scrollview_ranking_tier;
    engine::Handle<UIReuseGrid> grid_ranking_tier;
    engine::Handle<engine::GameObject> obj_slot_ranking_tier;
    engine::Handle<engine::GameObject> obj_tier_ranking_page;
    engine::Handle<engine::Grid> grid_ranking_page;
    engine::Handle<engine::GameObject> obj_btn_left_page;
    engine::Handle<engine::GameObject> obj_btn_right_page;
    engine::Handle<engine::GameObject> obj_tier_ranking_empty;
    std::vector<engine::Handle<engine::Label>> list_ranking_page_num;

    E_UI_Type_SeasonInfo e_ui_type = E_UI_Type_SeasonInfo::ENUMMAX;
    std::int32_t idx_current_tier_max_ranking_page = 0;
    bool is_page_right = false;
    std::int32_t idx_current_ranking_tier_grade = 1;
    std::int32_t idx_current_ranking_page = 1;
    std::vector<std::int32_t> list_pvp_tier_grade;
    std::vector<T_WEB_PVP_RANKING_LIST> array_ranking;
    std::int32_t idx_other_tier_base_ranking = 0;

    void InitLink() override;
    void OpenUI();
    void OnClick_Change_View_Type(E_UI_Type_SeasonInfo type);
    void RefreshUI() override;
    void RefreshUI_View_Type();
    void RefreshUI_SeasonInfo();
    void RefreshUI_Ranking();
    void OnClick_Close() override;

    void OnClick_TierGrade(std::int32_t tier_grade);
    void OnClick_RankingPage_Left();
    void OnClick_RankingPage_Right();
    void GetPvpRanking();
    void CallbackPvpGetPvpRanking(const T_WEB_PVP_GET_PVP_RANKING& rdata);
    void Refresh_Ranking_User(const T_WEB_PVP_GET_PVP_RANKING& rdata);

    engine::GameObject* Func_CreateSlot_SeasonInfo();
    engine::GameObject* Func_CreateSlot_RankingUser();
    engine::GameObject* Func_CreateSlot_RankingTier();
    void OnUpdateSeasonInfoSlot(PVPSlot_SeasonInfo& cell, std::int32_t index);
    void OnUpdateRankingTierSlot(PVPSlot_Ranking_Tier& cell, std::int32_t index);
    void OnUpdateRankingUserSlot(PVPSlot_Ranking_User& cell, std::int32_t index);
    [[nodiscard]] bool IsSelected_RankingTier(std::int32_t tier_grade) const;
    void Open_UserInfo(std::shared_ptr<OtherUserInfo> info);

    /// Pages of a grade of `total_count` players, ten a page.
    [[nodiscard]] static std::int32_t PageCount(std::int32_t total_count);
    /// The first page number of the ten-label window over more than ten pages.
    [[nodiscard]] static std::int32_t PageWindowStart(std::int32_t pages, std::int32_t page, bool stepped_right);

    /// The children the popup links by path.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("Button")
            .Below("SeasonInfo/ScrollView/Grid/Slot_SeasonInfo")
            .Below("Ranking/Ranking/ScrollView/Grid/SlotRanking")
            .Below("Ranking/Tier/ScrollView/Grid/SlotRankingTier")
            .Below("Ranking/Ranking/Page/Grid")
            .Below("Ranking/Ranking/Page/BtnLeft")
            .Below("Ranking/Ranking/Page/BtnRight")
            .Below("Ranking/Ranking/Empty")
            .Below("BtnClose")
            .Below("Button/SEASONINFO")
            .Below("Button/RANKING");
    }
    static void DeclareMethods(engine::MethodTable& table);

private:
    void RefreshUI_RankingPage();
};
