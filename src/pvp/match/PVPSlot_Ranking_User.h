#pragma once
// A ranked player of the PVP rankings: tier icon, rank within the grade, portrait with
// its edge, name, guild and score; a click loads the player's account by hero name and
// hands it on to open the player's detail.

#include "ui/UIReuseGrid.h"

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "wire/AccountRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class OtherUserInfo;
struct PvpTierDB;
struct T_WEB_ACCOUNT_OTHER_USER_INFO;
namespace engine {
class Grid;
class Label;
class Sprite;
} // namespace engine

class PVPSlot_Ranking_User : public UIReuseScrollViewCell {
public:
    engine::Handle<engine::Sprite> spr_tier_icon;
    engine::Handle<engine::Label> lb_ranking;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Grid> grid_name;
    engine::Handle<engine::Label> lb_user_name;
    engine::Handle<engine::Label> lb_guild_name;
    engine::Handle<engine::Label> lb_score;
    /// A copy of the row shown; empty while the cell shows none.
    std::optional<T_WEB_PVP_RANKING_LIST> cRankingData;
    const PvpTierDB* cPvpTierDB = nullptr;
    std::int32_t idx_other_tier_base_ranking = 0;
    std::function<void(PVPSlot_Ranking_User&, std::int32_t)> action_on_update;
    std::function<void(std::shared_ptr<OtherUserInfo>)> action_open_userInfo;

    void UpdateData(const ReuseCellPtr& CellData) override;
    void SetAction_OnUpdate(std::function<void(PVPSlot_Ranking_User&, std::int32_t)> action) {
        action_on_update = std::move(action);
    }
    void SetAction_Open_UserInfo(std::function<void(std::shared_ptr<OtherUserInfo>)> action) {
        action_open_userInfo = std::move(action);
    }
    /// Shows the row with its rank less the grade's base; a null row or one whose tier has
    /// no row hides the cell.
    void SetData(const T_WEB_PVP_RANKING_LIST* row, std::int32_t base_ranking);
    void RefreshUI();
    /// Asks for the player's account by hero name (refused while input waits).
    void OnClick_UserInfo();
    void CallbackAccountOtherUserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& rdata);

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_tier_icon", &PVPSlot_Ranking_User::spr_tier_icon)
            .Add("lb_ranking", &PVPSlot_Ranking_User::lb_ranking)
            .Add("spr_icon", &PVPSlot_Ranking_User::spr_icon)
            .Add("grid_name", &PVPSlot_Ranking_User::grid_name)
            .Add("lb_user_name", &PVPSlot_Ranking_User::lb_user_name)
            .Add("lb_guild_name", &PVPSlot_Ranking_User::lb_guild_name)
            .Add("lb_score", &PVPSlot_Ranking_User::lb_score);
    }
};
