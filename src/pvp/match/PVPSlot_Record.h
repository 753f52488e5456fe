#pragma once
// One past battle in the PVP lobby's record list: the other player's portrait, name, guild
// and emblem, the score, the result and how long ago it was, redrawn every frame.

#include "engine/template/FieldDecl.h"
#include "ui/UIReuseGrid.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct T_WEB_PVP_RECORD;
namespace engine {
class Grid;
class Label;
class Sprite;
} // namespace engine

class PVPSlot_Record : public UIReuseScrollViewCell {
public:
    engine::Handle<engine::Sprite> spr_portrait_icon;
    engine::Handle<engine::GameObject> obj_guild_enblem;
    engine::Handle<engine::Sprite> spr_guild_back, spr_guild_front, spr_guild_line;
    engine::Handle<engine::Grid> grid_name;
    engine::Handle<engine::Label> lb_user_name, lb_guild_name, lb_elapsed_time, lb_pvp_score, lb_pvp_result;
    /// The shown record, shared with the player state.
    std::shared_ptr<T_WEB_PVP_RECORD> cRecord;
    /// Fills this cell with the entry of the index.
    std::function<void(PVPSlot_Record&, std::int32_t)> action_on_update;

    void SetAction_OnUpdate(std::function<void(PVPSlot_Record&, std::int32_t)> action) {
        action_on_update = std::move(action);
    }
    void UpdateData(const ReuseCellPtr& CellData) override;
    /// Stores a record that differs from the shown one and draws it.
    void SetData(const std::shared_ptr<T_WEB_PVP_RECORD>& record);
    void RefreshUI();
    void RefreshUI_GuildEmblem();

    /// How long ago, from the seconds since: minutes within the hour under an hour, whole
    /// hours up to a day, whole days beyond.
    [[nodiscard]] static std::string ElapsedText(std::int64_t seconds);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_portrait_icon", &PVPSlot_Record::spr_portrait_icon)
            .Add("obj_guild_enblem", &PVPSlot_Record::obj_guild_enblem)
            .Add("spr_guild_back", &PVPSlot_Record::spr_guild_back)
            .Add("spr_guild_front", &PVPSlot_Record::spr_guild_front)
            .Add("spr_guild_line", &PVPSlot_Record::spr_guild_line)
            .Add("grid_name", &PVPSlot_Record::grid_name)
            .Add("lb_user_name", &PVPSlot_Record::lb_user_name)
            .Add("lb_guild_name", &PVPSlot_Record::lb_guild_name)
            .Add("lb_elapsed_time", &PVPSlot_Record::lb_elapsed_time)
            .Add("lb_pvp_score", &PVPSlot_Record::lb_pvp_score)
            .Add("lb_pvp_result", &PVPSlot_Record::lb_pvp_result);
    }

private:
    void OnUpdate() override;
};
