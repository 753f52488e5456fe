/*
 * Draws the cells that show players and reward brackets, and opens another player's details on a
 * click. Each SetData stores what it was given and then draws from it, and the click handlers
 * later read the user index from that stored copy. DrawPortrait may write the default portrait
 * into the string it receives, so callers pass a field of their own copy. Edges and reward boxes
 * are children found by name and switched on or off, so the object names must match the table
 * data.
 */
#include "screens/social/RankingSlots.h"

#include "data/GameData.h"
#include "data/RelicTables.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/hero/PopHeroInfo.h"
#include "screens/social/SocialLinks.h"
#include "screens/social/PopRanking.h"
#include "screens/social/SocialUi.h"
#include "state/GX.h"
#include "ui/GenericItemSlot.h"
#include "wire/AccountReplyRecords.h"

#include <algorithm>
#include <cctype>

namespace social {

void OpenOtherHero(std::int64_t userIndex) {
    // The handler is stored before the request is sent. The link is looked up when the reply
    // arrives, and with none set the reply is dropped.
    VHRecvManager::Instance().callback_account_other_user_info.Set([](const T_WEB_ACCOUNT_OTHER_USER_INFO& info) {
        if (const auto& open = Links().openOtherHero) open(info);
    });
    VHSendManager::Instance().VHAccountOtherUserInfo(userIndex, "");
}

void DrawPortrait(const engine::Handle<engine::Sprite>& sprite, std::string& portrait) {
    // An empty id or "~" stands for no portrait. The default is written back through the
    // reference, so the caller's record holds it from then on.
    if (portrait.empty() || portrait == "~") portrait = "p_0001";
    // An id that is not in the relic table leaves the sprite as it was.
    if (const RelicDB* row = GX::gd->relicDBList.Find(portrait))
        if (auto* s = sprite.Get()) s->spriteName = row->icon_id;
}

} // namespace social

// ---- RankingSlot --------------------------------------------------------------------------

void RankingSlot::UpdateData(const ReuseCellPtr& CellData) {
    const std::int32_t entryIndex = CellData ? CellData->Index() : -1;
    // Set before the callback runs, so that Index() already gives the new entry there; a cell
    // without data reports -1.
    index = entryIndex;
    if (onUpdate) onUpdate(*this, entryIndex);
}

std::string RankingSlot::EdgeOfRank(std::int32_t rank) {
    // Looks through brackets 1 to 4 and takes the first whose range holds the rank, both ends
    // included. A rank outside them all gives an empty name.
    for (std::int32_t id = 1; id <= 4; ++id)
        if (const RankingRewardDB* row = GX::gd->dicRankingRewardDB.Find(id))
            if (row->rank_min <= rank && rank <= row->rank_max) return row->edge_name;
    return {};
}

void RankingSlot::SetData(PopRanking* screen, const T_WEB_DUNGEON_RANKING_RANKER& row) {
    parent = screen;
    isDungeon = true;
    // One cell serves all three tabs in turn, so each overload clears the other two flags;
    // OnClickInfo relies on exactly one being set.
    isChallenge = isPvp = false;
    m_tRankingSlotData = row;
    // A reference to the stored copy and not to the argument, because Draw may change the portrait
    // string.
    auto& r = m_tRankingSlotData;
    Draw(r.total_ranking, r.clear_score, r.hero_name, r.user_portrait, r.country, r.guild_name);
}

void RankingSlot::SetData(PopRanking* screen, const T_WEB_CHALLENGE_TOWER_RANKING_LIST& row) {
    parent = screen;
    isChallenge = true;
    isDungeon = isPvp = false;
    m_tRankingChallengeSlotData = row;
    auto& r = m_tRankingChallengeSlotData;
    Draw(r.challenge_tower_ranking, r.challenge_tower_score, r.hero_name, r.user_portrait, r.country, r.guild_name);
}

void RankingSlot::SetData(PopRanking* screen, const T_WEB_PVP_RANKING_LIST& row) {
    parent = screen;
    isPvp = true;
    isDungeon = isChallenge = false;
    m_tRankingPvPSlotData = row;
    auto& r = m_tRankingPvPSlotData;
    Draw(r.pvp_ranking, r.pvp_score, r.hero_name, r.user_portrait, r.country, r.guild_name);
}

void RankingSlot::Draw(std::int32_t rank, std::int32_t score, const std::string& heroName, std::string& portrait,
                       const std::string& country, const std::string& guild) {
    // The dungeon table decides the edge on every tab.
    const std::string edge = EdgeOfRank(rank);
    // Compares names, not table rows, so brackets that share an edge name cannot switch each
    // other's child off.
    for (const auto& [id, row] : GX::gd->dicRankingRewardDB)
        if (engine::GameObject* child = Owner().FindChild(row.edge_name)) child->SetActive(row.edge_name == edge);
    social::SetText(lb_hero_name, heroName);
    social::SetText(lb_score, std::to_string(score) + " 점");
    // A rank below 1 means unranked and is drawn as "-".
    social::SetText(lb_rank, rank < 1 ? "-" : std::to_string(rank));
    if (auto* flag = spr_nation.Get()) {
        // The flag sprite's name is the country code in lower case, so "KR" selects "kr". The cast
        // to unsigned char is needed because std::tolower is undefined for negative values.
        std::string lower = country;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        flag->spriteName = lower;
    }
    social::DrawPortrait(spr_portrait, portrait);
    social::SetText(lb_guild_name, guild);
}

void RankingSlot::OnClickInfo() {
    std::int64_t user = 0;
    // Takes the user from the record the last SetData stored. A cell that was never filled has no
    // flag set and the click does nothing.
    if (isDungeon)
        user = m_tRankingSlotData.user_index;
    else if (isChallenge)
        user = m_tRankingChallengeSlotData.user_index;
    else if (isPvp)
        user = m_tRankingPvPSlotData.user_index;
    else
        return;
    social::OpenOtherHero(user);
}

void RankingSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickInfo", &RankingSlot::OnClickInfo);
}

// ---- RankingRewardSlot --------------------------------------------------------------------

template <class Table, class Row>
void RankingRewardSlot::Draw(const Table& table, const Row& reward) {
    auto& self = Owner();
    // Shows the bracket again, after PopRanking::Redraw has hidden them all.
    self.SetActive(true);
    if (auto* label = engine::FindIn<engine::Label>(self, "txt_ranknumber"))
        label->text = reward.rank_min == reward.rank_max
                          ? std::to_string(reward.rank_min)
                          : std::to_string(reward.rank_min) + " ~ " + std::to_string(reward.rank_max);
    // Goes through every edge name of the table given, so an edge left over from an earlier fill
    // is switched off.
    for (const auto& [id, other] : table)
        if (engine::GameObject* child = self.FindChild(other.edge_name))
            child->SetActive(other.edge_name == reward.edge_name);
    // Boxes are numbered from 1 and rewards from 0: with two rewards, rewardbox1 and rewardbox2
    // take entries 0 and 1, while boxes 3 and 4 get "~" and are hidden.
    for (std::size_t k = 1; k <= 4; ++k) {
        engine::GameObject* box = self.FindChild("rewardbox" + std::to_string(k));
        if (!box) continue;
        // A bracket with fewer rewards hides the boxes past its last.
        const std::string kind = k - 1 < reward.reward_category.size() ? reward.reward_category[k - 1] : "~";
        // The count list is checked separately from the category list, so a shorter one gives 0
        // instead of reading past its end.
        const std::int32_t count = k - 1 < reward.reward_count.size() ? reward.reward_count[k - 1] : 0;
        if (kind == "~") {
            box->SetActive(false);
            continue;
        }
        if (auto* slot = box->GetComponent<GenericItemSlot>()) {
            // Clears what the previous bracket left in the slot before the new item is set.
            slot->ResetSlot();
            slot->SetSlot(kind, count, ':');
            box->SetActive(true);
        }
    }
}

void RankingRewardSlot::SetData(PopRanking* screen, const RankingRewardDB& reward) {
    parent = screen;
    row = reward;
    Draw(GX::gd->dicRankingRewardDB, reward);
}

void RankingRewardSlot::SetData(PopRanking* screen, const ChallengeRankingRewardDB& reward) {
    parent = screen;
    // The tower table goes along with the reward, so the edge children are matched against the
    // tower's own names. RankingSlot differs: it takes its edges from the dungeon table on every
    // tab.
    Draw(GX::gd->dicChallengeRankingRewardDB, reward);
}

// ---- RankSlot -----------------------------------------------------------------------------

void RankSlot::SetData(const RankSlotData& row) {
    // Copied first, since everything below reads the copy and DrawPortrait may change its
    // portrait.
    data = row;
    social::SetText(lb_hero_name, data.hero_name);
    // Rank 0 means no result: the noRank object replaces the rank details, while name, portrait
    // and edge are still drawn.
    if (data.rank != 0) {
        social::Show(rankInfo, true);
        social::Show(noRank, false);
        social::SetText(lb_clear_time, std::to_string(data.dungeon_level) + "단계 클리어 타임 " +
                                           GameData::GetTimeMinSec(data.clear_time) + "초 ");
        if (auto* holder = tr_rank_holder.Get()) {
            for (std::size_t i = 0; i < holder->ChildCount(); ++i)
                holder->Child(i)->SetActive(false);
            // Ranks 1 to 3 have badges of their own at children 0 to 2, and any other rank shares
            // child 3: rank 2 gives 1, rank 57 gives 3.
            const std::size_t badge = data.rank >= 1 && data.rank <= 3 ? static_cast<std::size_t>(data.rank - 1) : 3;
            if (engine::GameObject* shown = holder->Child(badge)) {
                shown->SetActive(true);
                if (auto* number = shown->GetComponentInChildren<engine::Label>(true))
                    number->text = std::to_string(data.rank);
            }
        }
        social::SetText(lb_score, social::Grouped(data.score) + "점");
    } else {
        social::Show(noRank, true);
        social::Show(rankInfo, false);
    }
    social::DrawPortrait(spr_portrait, data.user_portrait);
    engine::GameObject* edge = obj_edge.Get();
    // An edge that already carries the wanted name is kept, so drawing the same player again does
    // not rebuild it.
    if (edge && edge->Name() != data.portrait_edge) {
        edge->Destroy();
        // Both the handle and the local pointer are cleared, because the creation step below runs
        // only without an edge. When the new id is empty or "~", the slot is left with none.
        obj_edge = nullptr;
        edge = nullptr;
    }
    if (!edge && !data.portrait_edge.empty() && data.portrait_edge != "~")
        if (auto* holder = tr_edge_holder.Get()) obj_edge = PopHeroInfo::CreateEdge(data.portrait_edge, *holder);
}

void RankSlot::OnClick() {
    // Also works for a player without a rank, since SetData stores the record in either case.
    social::OpenOtherHero(data.user_index);
}

void RankSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &RankSlot::OnClick);
}
