#pragma once
// One offered opponent of the PVP lobby: portrait and frame, name and guild, emblem, score,
// and the result against them so far; an opponent already beaten cannot be chosen again.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <functional>
#include <memory>

class PvpUserRankingInfo;
struct RelicDB;
namespace engine {
class Grid;
class Label;
class Sprite;
} // namespace engine

class PVPSlot_OpponentInfo : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_portrait_icon;
    engine::Handle<engine::GameObject> obj_guild_enblem;
    engine::Handle<engine::Sprite> spr_guild_back, spr_guild_front, spr_guild_line;
    engine::Handle<engine::Grid> grid_name;
    engine::Handle<engine::Label> lb_user_name, lb_guild_name, lb_pvp_score, lb_pvp_result;
    engine::Handle<engine::GameObject> obj_btn_select;
    /// The shown opponent, shared with the player state.
    std::shared_ptr<PvpUserRankingInfo> cPvpUserRankingInfo;
    const RelicDB* cRelicDB = nullptr;
    /// Run with the opponent's user index when chosen.
    std::function<void(std::int32_t)> action_select_opponent;

    void SetAction_SelectOpponent(std::function<void(std::int32_t)> action) {
        action_select_opponent = std::move(action);
    }
    /// Shows the opponent, or hides the cell for none; the result mark is redrawn every time.
    void SetData(const std::shared_ptr<PvpUserRankingInfo>& info);
    void RefreshUI();
    void RefreshUI_Info();
    void RefreshUI_GuildEmblem();
    void RefreshUI_Battle();
    void OnClick_Select_Opponent();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_portrait_icon", &PVPSlot_OpponentInfo::spr_portrait_icon)
            .Add("obj_guild_enblem", &PVPSlot_OpponentInfo::obj_guild_enblem)
            .Add("spr_guild_back", &PVPSlot_OpponentInfo::spr_guild_back)
            .Add("spr_guild_front", &PVPSlot_OpponentInfo::spr_guild_front)
            .Add("spr_guild_line", &PVPSlot_OpponentInfo::spr_guild_line)
            .Add("grid_name", &PVPSlot_OpponentInfo::grid_name)
            .Add("lb_user_name", &PVPSlot_OpponentInfo::lb_user_name)
            .Add("lb_guild_name", &PVPSlot_OpponentInfo::lb_guild_name)
            .Add("lb_pvp_score", &PVPSlot_OpponentInfo::lb_pvp_score)
            .Add("lb_pvp_result", &PVPSlot_OpponentInfo::lb_pvp_result)
            .Add("obj_btn_select", &PVPSlot_OpponentInfo::obj_btn_select);
    }
};
