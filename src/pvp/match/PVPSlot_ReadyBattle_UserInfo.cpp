/*
 * Fills a two-part panel from one player's account and moves the parts in and out of view. Init
 * has to run first, since it finds the info block, the companion row and the labels that the later
 * steps write through stored handles. SetData keeps the account and redraws both parts from it,
 * while the open and close calls touch positions only and need no account. A handle that is empty
 * when used skips its piece of the panel.
 */
#include "pvp/match/PVPSlot_ReadyBattle_UserInfo.h"

#include "data/GameData.h"
#include "data/GameDataSetLink.h"
#include "data/tables/RankingTables.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "pvp/loadout/PVPSlot_FriendIcon.h"
#include "pvp/match/PvpPlayerCard.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "wire/AccountReplyRecords.h"

namespace {

void ReadyPanelText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

} // namespace

// The flag is set before linking, so a second call does nothing and children replaced later are
// not linked again.
void PVPSlot_ReadyBattle_UserInfo::Init() {
    if (isInit) return;
    isInit = true;
    InitLink();
}

void PVPSlot_ReadyBattle_UserInfo::InitLink() {
    const GameData& gd = GX::gd;
    engine::GameObject* self = &Owner();
    trf_info = self->Find("Info");
    gd.Set_Link(self, "Info/spr_tier", spr_tier_icon);
    gd.Set_Link(self, "Info/lb_tier", lb_tier);
    gd.Set_Link(self, "Info/lb_name", lb_user_name);
    gd.Set_Link(self, "Info/lb_guild_name", lb_guild_name);
    gd.Set_Link(self, "Info/lb_score", lb_score);
    gd.Set_Link(self, "Info/lb_rank", lb_rank);
    gd.Set_Link(self, "Info/lb_record", lb_record);
    trf_friends = self->Find("Friends");
}

// After a null account the labels still show the former player; a direct RefreshUI changes nothing
// either, as both halves return on the empty pointer.
void PVPSlot_ReadyBattle_UserInfo::SetData(std::shared_ptr<OtherUserInfo> info) {
    cOtherUserInfo = std::move(info);
    if (cOtherUserInfo) RefreshUI();
}

void PVPSlot_ReadyBattle_UserInfo::RefreshUI() {
    RefreshUI_Hero();
    RefreshUI_Friend();
}

void PVPSlot_ReadyBattle_UserInfo::RefreshUI_Hero() {
    const OtherUserInfo* info = cOtherUserInfo.get();
    const PvpUserRankingInfo* ranking = info ? info->user_ranking_info.get() : nullptr;
    // The ranking and its tier row are both needed before anything is drawn: without either, even
    // the name and guild keep their former text.
    if (!ranking) return;
    const PvpTierDB* tier = GX::gd->GetPvpTierDB(ranking->pvp_tier_id);
    if (!tier) return;
    if (engine::Sprite* icon = spr_tier_icon.Get()) icon->spriteName = tier->icon_id;
    // A missing part of the account writes an empty text, so a player without guild data does not
    // keep the guild of the one shown before.
    ReadyPanelText(lb_user_name, info->user_info ? info->user_info->hero_name : std::string());
    ReadyPanelText(lb_guild_name, info->user_guild_info ? info->user_guild_info->guild_name : std::string());
    ReadyPanelText(lb_tier, tier->tier_name);
    ReadyPanelText(lb_rank, std::to_string(ranking->pvp_ranking) + "위");
    ReadyPanelText(lb_score, std::to_string(ranking->pvp_score) + "점");
    ReadyPanelText(lb_record,
                   std::to_string(ranking->win_count) + "승 " + std::to_string(ranking->lose_count) + "패");
}

void PVPSlot_ReadyBattle_UserInfo::RefreshUI_Friend() {
    engine::GameObject* row = trf_friends.Get();
    if (!row || !cOtherUserInfo) return;
    const auto& party = cOtherUserInfo->option_info.pvp_friends;
    // The index serves both lists and stops at the shorter one. A place without an icon component
    // is hidden and its companion skipped; the next companion still goes to its own place, not the
    // hidden one.
    for (std::size_t i = 0; i < party.size() && i < row->ChildCount(); ++i) {
        engine::GameObject* place = row->Child(i);
        auto* icon = place->GetComponent<PVPSlot_FriendIcon>();
        if (!icon) {
            place->SetActive(false);
            continue;
        }
        icon->SetData(party[i]);
    }
    if (auto* grid = row->GetComponent<engine::Grid>()) grid->Reposition();
}

// The side is read from where the row stands now. Both distances are far from zero, so the sign
// survives a move: a row at -730 gets -538 and later -730 again. An x of exactly zero counts as
// the left side.
float PVPSlot_ReadyBattle_UserInfo::FriendsX(float distance) const {
    const engine::GameObject* row = trf_friends.Get();
    return row && row->GetTransform().LocalPosition().x > 0 ? distance : -distance;
}

void PVPSlot_ReadyBattle_UserInfo::Slide(bool inView, float seconds) {
    // The flag picks the axis: false moves the info block along y (420 out, 230 in), true moves
    // the row along x.
    pvp_card::SetAxis(trf_info.Get(), false, inView ? kInfoInY : kInfoOutY, seconds);
    pvp_card::SetAxis(trf_friends.Get(), true, FriendsX(inView ? kFriendsInX : kFriendsOutX), seconds);
}

void PVPSlot_ReadyBattle_UserInfo::OpenPosition() {
    Slide(false, 0.0f);
}

// Jumps to the outer places first, so the slide in has the same start whatever state the panel was
// left in; CloseAnimation mirrors this from the inner places.
void PVPSlot_ReadyBattle_UserInfo::OpenAnimation(float seconds) {
    OpenPosition();
    Slide(true, seconds);
}

void PVPSlot_ReadyBattle_UserInfo::ClosePosition() {
    Slide(true, 0.0f);
}

void PVPSlot_ReadyBattle_UserInfo::CloseAnimation(float seconds) {
    ClosePosition();
    Slide(false, seconds);
}
