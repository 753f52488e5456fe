/*
 * Fills one row of the user ranking and, on a tap, requests that player's details. UpdateData
 * passes the row index to the owner's callback, and SetData keeps a copy of the ranking record for
 * drawing and for the later request. The reply is turned into a new object and handed to
 * action_open_userInfo.
 */
#include "pvp/match/PVPSlot_Ranking_User.h"

#include "data/GameData.h"
#include "data/tables/RankingTables.h"
#include "data/tables/RelicTables.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/hero/PopHeroInfo.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "wire/AccountReplyRecords.h"

void PVPSlot_Ranking_User::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick_UserInfo", &PVPSlot_Ranking_User::OnClick_UserInfo);
}

void PVPSlot_Ranking_User::UpdateData(const ReuseCellPtr& CellData) {
    if (action_on_update && CellData) action_on_update(*this, CellData->Index());
}

void PVPSlot_Ranking_User::SetData(const T_WEB_PVP_RANKING_LIST* row, std::int32_t base_ranking) {
    idx_other_tier_base_ranking = base_ranking;
    cRankingData.reset();
    // Copied, so drawing and a later tap do not depend on the caller's row staying alive.
    if (row) cRankingData = *row;
    cPvpTierDB = row ? GX::gd->GetPvpTierDB(row->pvp_tier_id) : nullptr;
    // A missing row and an unknown tier id end the same way, with the cell hidden.
    if (!cPvpTierDB) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    RefreshUI();
}

void PVPSlot_Ranking_User::RefreshUI() {
    if (!cRankingData || !cPvpTierDB) return;
    T_WEB_PVP_RANKING_LIST& row = *cRankingData;
    if (engine::Sprite* tier = spr_tier_icon.Get()) tier->spriteName = cPvpTierDB->icon_id;
    // The base turns an overall rank into one within the tier: rank 105 with a base of 100 shows
    // as 5.
    if (engine::Label* rank = lb_ranking.Get())
        rank->SetText(std::to_string(row.pvp_ranking - idx_other_tier_base_ranking) + " 위");
    if (engine::Sprite* portrait = spr_icon.Get()) {
        // The placeholder is replaced in the cell's own copy, before the relic lookup that needs a
        // real id.
        if (row.user_portrait == "~") row.user_portrait = "p_0001";
        const RelicDB* relic = GX::gd->GetRelicDB(row.user_portrait);
        portrait->Owner().SetActive(relic != nullptr);
        if (relic) portrait->spriteName = relic->icon_id;
        engine::GameObject& holder = portrait->Owner();
        // The cell is reused, so the edge made for the previous row is removed before a new one is
        // added.
        for (std::size_t i = 0; i < holder.ChildCount(); ++i) holder.Child(i)->Destroy();
        PopHeroInfo::CreateEdge(row.portrait_edge, holder);
    }
    if (engine::Label* name = lb_user_name.Get()) name->SetText(row.hero_name);
    if (engine::Label* guild = lb_guild_name.Get()) {
        guild->Owner().SetActive(!row.guild_name.empty());
        guild->SetText(row.guild_name);
    }
    // Comes after the texts and the guild label's visibility are set, since both affect the layout
    // of the row.
    if (engine::Grid* names = grid_name.Get()) names->Reposition();
    if (engine::Label* score = lb_score.Get()) score->SetText(std::to_string(row.pvp_score));
}

void PVPSlot_Ranking_User::OnClick_UserInfo() {
    // No new request is made while one is in progress.
    if (!cRankingData || GX::gd->IsConnecting()) return;
    // The handler is set before the request is sent, so it is in place when the reply arrives.
    VHRecvManager::Instance().callback_account_other_user_info.Set(
        Owner(), [this](const T_WEB_ACCOUNT_OTHER_USER_INFO& rdata) { CallbackAccountOtherUserInfo(rdata); });
    VHSendManager::Instance().VHAccountOtherUserInfo(0, cRankingData->hero_name);
}

void PVPSlot_Ranking_User::CallbackAccountOtherUserInfo(const T_WEB_ACCOUNT_OTHER_USER_INFO& rdata) {
    // The detail is handed on, not kept in the player state.
    if (action_open_userInfo) action_open_userInfo(std::make_shared<OtherUserInfo>(rdata));
}
