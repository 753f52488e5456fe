#pragma once
// The cells of the ranking screen: a ranked player's row (any of the three rankings),
// a reward bracket of the dungeon or tower ranking, and the reward view; and the row of
// one dungeon's ranking list.

#include "state/RankingRecords.h"
#include "ui/UIReuseGrid.h"
#include "ui/PopSubBase.h"

#include "data/tables/RankingTables.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "wire/AccountRecords.h"
#include "wire/StageRecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class PopRanking;

/// A ranked player's row: one record of the dungeon, tower or PVP ranking.
class RankingSlot : public UIReuseScrollViewCell {
public:
    engine::Handle<PopRanking> parent;
    T_WEB_DUNGEON_RANKING_RANKER m_tRankingSlotData;
    T_WEB_CHALLENGE_TOWER_RANKING_LIST m_tRankingChallengeSlotData;
    T_WEB_PVP_RANKING_LIST m_tRankingPvPSlotData;
    /// Which record the cell shows (exactly one after a SetData).
    bool isDungeon = false, isChallenge = false, isPvp = false;
    std::function<void(RankingSlot&, std::int32_t)> onUpdate;

    engine::Handle<engine::Label> lb_hero_name;
    engine::Handle<engine::Label> lb_score;
    engine::Handle<engine::Label> lb_rank;
    engine::Handle<engine::Sprite> spr_portrait;
    engine::Handle<engine::Sprite> spr_nation;
    engine::Handle<engine::Label> lb_guild_name;

    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index; }
    /// The entry the cell shows; -1 while it shows none.
    std::int32_t index = -1;
    void SetData(PopRanking* screen, const T_WEB_DUNGEON_RANKING_RANKER& row);
    void SetData(PopRanking* screen, const T_WEB_CHALLENGE_TOWER_RANKING_LIST& row);
    void SetData(PopRanking* screen, const T_WEB_PVP_RANKING_LIST& row);
    /// Opens the hero of the player the row shows.
    void OnClickInfo();

    /// The edge name of a rank: the first of the dungeon reward rows 1 to 4 whose bracket
    /// holds it; empty when none does.
    [[nodiscard]] static std::string EdgeOfRank(std::int32_t rank);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_hero_name", &RankingSlot::lb_hero_name)
            .Add("lb_score", &RankingSlot::lb_score)
            .Add("lb_rank", &RankingSlot::lb_rank)
            .Add("spr_portrait", &RankingSlot::spr_portrait)
            .Add("spr_nation", &RankingSlot::spr_nation)
            .Add("lb_guild_name", &RankingSlot::lb_guild_name);
    }

private:
    void Draw(std::int32_t rank, std::int32_t score, const std::string& heroName, std::string& portrait,
              const std::string& country, const std::string& guild);
};

/// A reward bracket: its rank range, its edge and up to four rewards.
class RankingRewardSlot : public engine::Component {
public:
    /// The bracket's rank text.
    static void Lookups(engine::ChildLookups& l) {
        l.Below("txt_ranknumber");
    }
    engine::Handle<PopRanking> parent;
    std::optional<RankingRewardDB> row;

    void SetData(PopRanking* screen, const RankingRewardDB& reward);
    void SetData(PopRanking* screen, const ChallengeRankingRewardDB& reward);

private:
    template <class Table, class Row>
    void Draw(const Table& table, const Row& reward);
};

/// The reward list of the ranking screen.
class PopRankingRewardView : public PopSubBase {
public:
    void OpenUI() { Owner().SetActive(true); }
    void CloseUI() { Close(); }

    static void DeclareMethods(engine::MethodTable& m) {
        PopSubBase::DeclareMethods(m);
        m.Add("CloseUI", &PopRankingRewardView::CloseUI);
    }
};


/// A row of one dungeon's ranking list (not recycled).
class RankSlot : public engine::Component {
public:
    RankSlotData data;
    engine::Handle<engine::GameObject> obj_edge;
    engine::Handle<engine::GameObject> tr_edge_holder;
    engine::Handle<engine::Sprite> spr_portrait;
    engine::Handle<engine::Label> lb_hero_name;
    engine::Handle<engine::Label> lb_score;
    engine::Handle<engine::Label> lb_clear_time;
    /// Its children are the badges: first, second, third, other.
    engine::Handle<engine::GameObject> tr_rank_holder;
    engine::Handle<engine::GameObject> rankInfo;
    engine::Handle<engine::GameObject> noRank;

    void SetData(const RankSlotData& row);
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    /// The ranked block, the badges' holder, the portrait and the edge's holder every row draws.
    static void Lookups(engine::ChildLookups& l) {
        l.Given("rankInfo").Given("tr_rank_holder").Given("spr_portrait").Given("tr_edge_holder");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("tr_edge_holder", &RankSlot::tr_edge_holder)
            .Add("spr_portrait", &RankSlot::spr_portrait)
            .Add("lb_hero_name", &RankSlot::lb_hero_name)
            .Add("lb_score", &RankSlot::lb_score)
            .Add("lb_clear_time", &RankSlot::lb_clear_time)
            .Add("tr_rank_holder", &RankSlot::tr_rank_holder)
            .Add("rankInfo", &RankSlot::rankInfo)
            .Add("noRank", &RankSlot::noRank);
    }
};

namespace social {
/// Asks for another player's hero; its reply opens the hero viewer.
void OpenOtherHero(std::int64_t userIndex);
/// A portrait id as shown: "~" or empty becomes "p_0001".
void DrawPortrait(const engine::Handle<engine::Sprite>& sprite, std::string& portrait);
} // namespace social
