/*
 * Draws one opponent's card and reports a tap on it through a callback. SetData redraws the
 * portrait, names, score and emblem only when it receives a different record, but redraws the
 * battle result each time, because that comes from the player state and not from the record.
 */
#include "pvp/match/PVPSlot_OpponentInfo.h"

#include "data/GameData.h"
#include "data/tables/RelicTables.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "pvp/match/PvpPlayerCard.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/PvpRecords.h"

void PVPSlot_OpponentInfo::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_Select_Opponent", &PVPSlot_OpponentInfo::OnClick_Select_Opponent);
}

void PVPSlot_OpponentInfo::SetData(const std::shared_ptr<PvpUserRankingInfo>& info) {
    // Compares pointers, not contents: a record changed in place needs RefreshUI to show its new
    // values. Null always enters, so the cell is hidden even when it held nothing before.
    if (!info || info != cPvpUserRankingInfo) {
        cPvpUserRankingInfo = info;
        if (!info) {
            Owner().SetActive(false);
            return;
        }
        Owner().SetActive(true);
        // Has to come before the relic lookup, which uses the portrait id as its key.
        pvp_card::FixPortrait(info->user_portrait);
        cRelicDB = GX::gd->GetRelicDB(info->user_portrait);
        RefreshUI_Info();
        RefreshUI_GuildEmblem();
    }
    RefreshUI_Battle();
}

// Redraws everything from the stored record, with the relic that SetData looked up.
void PVPSlot_OpponentInfo::RefreshUI() {
    RefreshUI_Info();
    RefreshUI_GuildEmblem();
    RefreshUI_Battle();
}

void PVPSlot_OpponentInfo::RefreshUI_Info() {
    const PvpUserRankingInfo* info = cPvpUserRankingInfo.get();
    if (!info) return;
    if (engine::Sprite* portrait = spr_portrait_icon.Get(); portrait && cRelicDB)
        portrait->spriteName = cRelicDB->icon_id;
    pvp_card::DrawPortraitEdge(spr_portrait_icon.Get(), info->portrait_edge);
    pvp_card::DrawNameRow(lb_user_name.Get(), lb_guild_name.Get(), grid_name.Get(), info->hero_name,
                          info->guild_name);
    if (engine::Label* score = lb_pvp_score.Get()) score->SetText(std::to_string(info->pvp_score));
}

void PVPSlot_OpponentInfo::RefreshUI_GuildEmblem() {
    const PvpUserRankingInfo* info = cPvpUserRankingInfo.get();
    if (!info) return;
    pvp_card::DrawEmblem(obj_guild_enblem.Get(), spr_guild_back.Get(), spr_guild_front.Get(),
                         spr_guild_line.Get(),
                         {info->guild_mark_back, info->guild_mark_back_color, info->guild_mark_front,
                          info->guild_mark_front_color, info->guild_mark_line, info->guild_mark_line_color});
}

void PVPSlot_OpponentInfo::RefreshUI_Battle() {
    if (!cPvpUserRankingInfo) return;
    const std::int32_t flag = GX::pd->GetFlag_PvpReuslt_Opponent(cPvpUserRankingInfo->user_index);
    if (engine::Label* result = lb_pvp_result.Get()) {
        // Flag 0 means no result and hides the label. Flag 1 shows the defeat text and leaves the
        // select button on; flag 2 shows the victory text and turns the button off.
        result->Owner().SetActive(flag != 0);
        if (flag == 2)
            result->SetText("[3AFF5CFF]승리");
        else if (flag == 1)
            result->SetText("[FF4242FF]패배");
    }
    // An opponent already beaten cannot be chosen again; one lost against can.
    if (engine::GameObject* select = obj_btn_select.Get()) select->SetActive(flag != 2);
}

void PVPSlot_OpponentInfo::OnClick_Select_Opponent() {
    // Passes the opponent's user index, not the position of the cell; without a record or an
    // action the tap does nothing.
    if (cPvpUserRankingInfo && action_select_opponent)
        action_select_opponent(cPvpUserRankingInfo->user_index);
}
