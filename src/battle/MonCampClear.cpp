// The monster camp's clear reports and their replies, the gold goblins and the
// mystery-box offer.

#include "state/MgrTime.h"
#include "battle/BaseUnit.h"
#include "battle/DropArtifactBox.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/NpcUnit.h"
#include "battle/StageScreens.h"
#include "battle/WeightedPick.h"
#include "data/GameData.h"
#include "data/DungeonTables.h"
#include "data/ZoneTables.h"
#include "data/TextFormat.h"
#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"
#include "wire/StageRecords.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "data/UIDungeonResult.h"
#include "state/GX.h"
#include "state/RelicManager.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"

namespace {

// Both extra-dungeon modes share one report and one reply handler in SendClear. The other modes
// fall through to the tower or zone branch.
bool ClearInDungeonMode(GameType::E_StageMode mode) {
    return mode == GameType::E_StageMode::EXTRA_DUNGEON ||
           mode == GameType::E_StageMode::EXTRA_DUNGEON_PREFAB;
}

/// The tower score: whole seconds left of the clear time, times the floor's score,
/// a 32-bit product widened.
std::int64_t TowerScore(const ZoneDB* zone, float elapsed) {
    // Both times are cut to whole seconds before subtracting: a clear time of 90, 32.7 seconds
    // elapsed and a floor score of 5 give (90 - 32) * 5 = 290. An elapsed time above the clear
    // time makes the result negative, as nothing clamps it here.
    if (!zone) return 0;
    const auto left = static_cast<std::int32_t>(zone->boss_clear_time) - static_cast<std::int32_t>(elapsed);
    return static_cast<std::int64_t>(static_cast<std::int32_t>(left * zone->zone_score));
}

// Without a stage or a party camp the elapsed time is 0, which TowerScore counts as the full clear
// time left.
float ElapsedOfParty(const GameManager* stage) {
    const UnitCamp* party = stage ? stage->unitCamp.Get() : nullptr;
    return party ? party->LimitTime_flew : 0.0f;
}

} // namespace

// ---- the clear report ---------------------------------------------------------------------------

void MonCamp::SendClear() {
    // The stage mode selects one of three reports: extra dungeon, challenge tower or zone. Each
    // branch sets its reply callback before sending, so the handler is in place when the answer
    // comes. ClearGame is then started by that handler, not here.
    GameData& data = GX::gd;
    PersistData& player = GX::pd;
    GameManager* stage = gm.Get();
    VHRecvManager& recv = VHRecvManager::Instance();
    const GameType::E_StageMode mode = data.stageMode;

    if (ClearInDungeonMode(mode)) {
        // The practice level and a replay of the last run (no entry joined) clear without a report.
        if (player.isPracticeMode || !player.IsJoinedDungeon()) {
            // No request goes out on this path, so no reply will start the clear flow later and it
            // has to be started here.
            if (StageClearFlow* flow = ClearFlow()) flow->ClearGame();
            return;
        }
        recv.callback_stage_dungeon_clear.Set(Owner(), [this](const auto& r) { Callback_dungeon_clear(r); });
        // Without an entered dungeon the report carries an empty id and level 0, and without a
        // stage a revive count of 0.
        const ExtraDungeonDB* entered = data.dungeonEnteringDB;
        VHSendManager::Instance().VHStageDungeonClear(entered ? entered->dungeon_id : std::string(),
                                                      entered ? entered->dungeon_level : 0, 1,
                                                      stage ? stage->revive_count : 0);
        return;
    }

    const ZoneDB* zone = data.GetZoneDB(player.current_zone_id);
    const ZoneRewardDB* reward = data.GetZoneRewardDB(player.current_zone_id);
    if (mode == GameType::E_StageMode::CHALLENGE_TOWER) {
        // A player who has not joined the zone sends nothing and starts no clear flow here.
        if (!player.IsJoinedZone()) return;
        recv.callback_challenge_tower_clear_challenge_tower.Set(
            Owner(), [this](const auto& r) { Callback_ChallengeTower_clear(r); });
        // The party's time is read once, so the stored play time, the score and the formatted time
        // in the report all rest on the same value.
        const float elapsed = ElapsedOfParty(stage);
        data.playDungeonSecTime = elapsed;
        VHSendManager::Instance().VHChallengeTowerClearChallengeTower(
            player.current_zone_id, reward ? reward->boss_gold : 0, reward ? reward->boss_exp : 0, 1,
            TowerScore(zone, elapsed), text::FormatValue(elapsed));
        return;
    }

    if (!player.IsJoinedZone()) return;
    // The force timer runs only for zone clears. It is raised before the request and restarted
    // from 0; Callback_zone_clear lowers it when the reply arrives, and OnUpdate lowers it once
    // forceClearTime has passed.
    isForceTimer = true;
    currForceClearTimer = 0.0f;
    monKilledList.clear();
    // The boss reward goes through the stage's gold and experience calculation, and counts as 0
    // when the stage or the reward row is absent. The amounts gathered during the stage are added
    // below without passing through that calculation.
    const std::int64_t gold = stage && reward ? stage->GetGoldCalc(reward->boss_gold) : 0;
    const std::int64_t exp = stage && reward ? stage->GetExpCalc(reward->boss_exp) : 0;
    recv.callback_zone_clear_zone.Set(Owner(), [this](const auto& r) { Callback_zone_clear(r); });
    // These counters hold what the stage has yielded so far; NpcUnit::DropReward, for one, adds
    // goblin gold to them. Without counters the report carries the boss reward alone.
    const PStageClear* counters = player.pStageClear.get();
    VHSendManager::Instance().VHZoneClearZone(player.current_zone_id, gold + (counters ? counters->gold : 0),
                                              exp + (counters ? counters->addheroexp : 0),
                                              counters ? counters->oracle : 0, 1);
}

// ---- replies ---------------------------------------------------------------------------------------

void MonCamp::Callback_zone_clear(const T_WEB_ZONE_CLEAR_ZONE& reply) {
    // The reply ends the force timer, refreshes the player's zone, skills and relics, and starts
    // the clear flow. Only then does it work out the reward figures for the hero and the banner,
    // and it stores the new goods data last.
    PersistData& player = GX::pd;
    isForceTimer = false;
    player.SetHeroZone(reply.tbl_user_zone_list ? &*reply.tbl_user_zone_list : nullptr);
    if (reply.tbl_user_hero_skill_list) player.SetHeroSkill(*reply.tbl_user_hero_skill_list);
    RelicManager::Instance().UpdateRelicListAndAddRelicObtained(
        reply.tbl_user_relic_list ? &*reply.tbl_user_relic_list : nullptr);
    Check_monster_killed();
    if (StageClearFlow* flow = ClearFlow()) flow->ClearGame();

    std::int64_t expSum = 0;
    std::int64_t goldSum = 0;
    std::int32_t honorSum = 0;
    // Each level of the goods data may be absent, so all three are tested before the list is read.
    // The sums stay 0 when one is absent.
    if (reply.goods_data && reply.goods_data->client_goods_data &&
        reply.goods_data->client_goods_data->add_goods)
        for (const std::string& goods : *reply.goods_data->client_goods_data->add_goods) {
            // One goods string yields a kind and a value. Entries of the same kind add up, kinds
            // other than the three below are ignored here, and text that is not a number counts as
            // 0.
            const std::string kind = PersistData::GetGoodsType(goods);
            const std::string value = PersistData::GetGoodsValue(goods);
            if (kind == "user_exp") expSum += std::strtoll(value.c_str(), nullptr, 10);
            if (kind == "gold") goldSum += std::strtoll(value.c_str(), nullptr, 10);
            if (kind == "honorcoin")
                honorSum += static_cast<std::int32_t>(std::strtol(value.c_str(), nullptr, 10));
        }
    const PStageClear* counters = player.pStageClear.get();
    const std::int64_t clientExp = counters ? counters->client_exp : 0;
    // Only the part of the experience not already counted on the client is passed on: 500 in the
    // reply with 120 in client_exp gives 380. SetLevelUp is called by name, so renaming that
    // method must change this string too.
    if (BaseUnit* hero = Hero()) hero->CallMethod("SetLevelUp", expSum - clientExp);
    const std::int64_t clientGold = counters ? counters->client_gold : 0;
    GameManager* stage = gm.Get();
    // The banner takes the remainder and the client's share as separate figures for experience and
    // gold, while honor coins come from the reply alone. It needs both a UI manager and a
    // registered ShowClearReward.
    if (UIManager* hud = stage ? stage->um.Get() : nullptr)
        if (const auto& banner = StageScreens::Current().ShowClearReward)
            banner(*hud, expSum - clientExp, goldSum - clientGold, clientExp, clientGold, honorSum);
    MgrTime::Instance().SetEndTime_hot_time_event(
        reply.tbl_server_event_add_goods_list ? &*reply.tbl_server_event_add_goods_list : nullptr);
    if (reply.goods_data) player.SetUserGoodsData(*reply.goods_data);
}

// The dungeon result is recorded first, then the player's goods, skills and dungeon list are
// updated. The relic check and the clear flow follow, so they run on the updated player data.
void MonCamp::Callback_dungeon_clear(const T_WEB_STAGE_DUNGEON_CLEAR& reply) {
    PersistData& player = GX::pd;
    GameData& data = GX::gd;
    GameManager::CallbackSetDungeonResult(reply);
    if (reply.goods_data) player.SetUserGoodsData(*reply.goods_data);
    if (reply.tbl_user_hero_skill_list) player.SetHeroSkill(*reply.tbl_user_hero_skill_list);
    player.SetDungeonInfoList(reply.tbl_user_dungeon_list ? &*reply.tbl_user_dungeon_list : nullptr);
    // This comes after SetDungeonInfoList so that it works on the list this reply brought.
    player.RemoveClosedExtraDungeon();
    Check_monster_killed();
    // The relic check needs both a stored dungeon key and a table row for it; without either it is
    // skipped and the clear flow still starts.
    if (const ExtraDungeonDB* dungeon =
            data.extra_dungeon_key ? data.GetExtraDungeonDB(*data.extra_dungeon_key) : nullptr)
        RelicManager::Instance().CheckRelicTargetClassClear_ExDungeon(dungeon->dungeon_id,
                                                                      dungeon->dungeon_level, false);
    if (StageClearFlow* flow = ClearFlow()) flow->ClearGame();
}

void MonCamp::Callback_ChallengeTower_clear(const T_WEB_CHALLENGE_TOWER_CLEAR_CHALLENGE_TOWER& reply) {
    PersistData& player = GX::pd;
    GameData& data = GX::gd;
    // A reply without the tower record leaves the player's floor, reward box and remaining free
    // entries as they were.
    if (reply.tbl_user_challenge_tower) {
        player.SetHeroChallengeTowerZone(*reply.tbl_user_challenge_tower);
        player.SetHeroChallengeTowerRewardBox(&*reply.tbl_user_challenge_tower);
        player.free_challenge_tower_count = reply.tbl_user_challenge_tower->free_enter_remain_count;
    }
    if (reply.goods_data) player.SetUserGoodsData(*reply.goods_data);
    if (reply.tbl_user_hero_skill_list) player.SetHeroSkill(*reply.tbl_user_hero_skill_list);
    data.isChallengeTowerResultMode = true;
    // The result object is created on first use and then reused by later clears, so rank and score
    // are written anew every time.
    if (!data.ui_dungeonResult) data.ui_dungeonResult = std::make_shared<UIDungeonResult>();
    UIDungeonResult& result = *data.ui_dungeonResult;
    // A reply without a ranking entry has rank 0.
    const auto& ranking = reply.tbl_challenge_tower_ranking_info;
    result.rank = ranking && !ranking->empty() ? ranking->front().challenge_tower_ranking : 0;
    // The cast loses nothing, because TowerScore has already cut its product to 32 bits.
    result.score = static_cast<std::int32_t>(
        TowerScore(data.GetZoneDB(player.current_zone_id), ElapsedOfParty(gm.Get())));
    if (reply.goods_data && reply.goods_data->client_goods_data &&
        reply.goods_data->client_goods_data->add_goods)
        result.add_goods = *reply.goods_data->client_goods_data->add_goods;
    Check_monster_killed();
    // The clear flow starts last, when the result mode flag, rank, score and goods are already in
    // place.
    if (StageClearFlow* flow = ClearFlow()) flow->ClearGame();
}

// ---- frame work: the goblin delay and the clear timer ---------------------------------------------

void MonCamp::OnUpdate() {
    const GameManager* stage = gm.Get();
    // A pause freezes both timers below. A camp without a stage counts as not paused.
    if (stage && stage->IsPause()) return;
    // Unscaled time keeps both timers at real speed when the game speed changes.
    const float real = GetEngine().GetTime().UnscaledDeltaTime();
    if (isForceTimer) {
        currForceClearTimer += real;
        if (currForceClearTimer > forceClearTime) isForceTimer = false;
    }
    if (fWillShowGolbGoblin_time > 0.0f) {
        // The outer test fails once the value drops to 0 or below, so one countdown spawns one
        // group. That spent value is also what lets SetNpcGoblinTime start another.
        fWillShowGolbGoblin_time -= real;
        if (fWillShowGolbGoblin_time <= 0.0f) GenerateNpcGoblin();
    }
}

// ---- gold goblins -------------------------------------------------------------------------------------

void MonCamp::SetNpcGoblinTime() {
    // A countdown already running is left alone, so repeated calls cannot postpone the goblins.
    if (fWillShowGolbGoblin_time > 0.0f) return;
    const GameData& data = GX::gd;
    const std::int32_t low = data.GetGlobalInt(83);
    // The relic's power shortens only the upper bound. With bounds of 60 and 90 and a power of 40,
    // the upper bound falls to 50, below the lower one, so the delay becomes exactly 60.
    const std::int32_t high = data.GetGlobalInt(84) - RelicManager::Instance().GetRelicPower("R_4201");
    fWillShowGolbGoblin_time =
        high < low ? static_cast<float>(low) : static_cast<float>(GetEngine().GetRandom().Range(low, high));
}

// Draws one table row by its gen_rate. The rows are gathered as pointers into the table because
// the pick works by index; the result belongs to the table and must not be freed.
const NewGoldGoblinDB* MonCamp::GetGoldGoblinDB() const {
    std::vector<const NewGoldGoblinDB*> rows;
    for (const auto& [key, row] : GX::gd->dicNewGoldGoblinDB)
        rows.push_back(&row);
    const auto rateOf = [&](std::size_t i) { return rows[i]->gen_rate; };
    const int roll = GetEngine().GetRandom().Range(0, static_cast<int>(TotalWeight(rows.size(), rateOf)));
    const auto pick = PickByWeight(rows.size(), rateOf, roll, E_PickRule::SumAtLeastRoll);
    return pick ? rows[*pick] : nullptr;
}

void MonCamp::GenerateNpcGoblin() {
    // On a boss stage the spent countdown yields nothing, and a new one has to be set before
    // goblins can come.
    if (bBossStage) return;
    const NewGoldGoblinDB* row = GetGoldGoblinDB();
    if (!row) return;
    engine::Random& random = GetEngine().GetRandom();
    PersistData& player = GX::pd;
    const bool hunter = player.IsGoblinHunterOn();
    const int count = random.Range(row->gen_num_min, row->gen_num_max);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = CreateGoblin(row->res_id);
        if (!object) continue;
        engine::Vec3 p = object->GetTransform().LocalPosition();
        // Goblins line up to the right of the first: with a gap of 1.5 the third one (i = 2)
        // stands 3.0 further on.
        p.x += row->gen_gap * static_cast<float>(i);
        object->GetTransform().SetLocalPosition(p);
        NpcUnit* goblin = object->GetComponent<NpcUnit>();
        if (!goblin) continue;
        goblin->moveSpeed = random.Range(row->move_speed_min, row->move_speed_max);
        goblin->healthPoint = random.Range(row->hp_min, row->hp_max);
        goblin->goblinDB = row;
        if (hunter) {
            // NpcUnit::OnCreate sets this flag to false, so it is raised on the created goblin.
            goblin->isGoblinHunting = true;
            goblin->SetAutoClick();
        }
    }
    // The hunter is charged once per group, not per goblin. An active month costs nothing;
    // otherwise a remaining ads count is used first, and the relic's own count is lowered only
    // when there is none.
    if (!hunter || player.IsActivated_goblin_hunter_month()) return;
    if (player.GetCount_goblin_hunter_ads_month() >= 1) {
        player.Submit_goblin_hunter();
    } else if (player.remainCountRelic09 > 0) {
        player.remainCountRelic09 -= 1;
        player.SetRelicRemainCount("R_0901", player.remainCountRelic09);
    }
}

engine::GameObject* MonCamp::CreateGoblin(const std::string& npcId) {
    GameManager* stage = gm.Get();
    // Folder and template share the id, so an id of "G1" loads "Prefabs/Unit/Npc/G1/G1".
    engine::GameObject* object = engine::TemplateLibrary::Of(GetEngine())
                                     .Instantiate("Prefabs/Unit/Npc/" + npcId + "/" + npcId,
                                                  stage ? stage->goldGoblinLayer.Get() : nullptr);
    if (!object) return nullptr;
    const engine::GameObject* cam = stage ? stage->t_cam.Get() : nullptr;
    const float camX = cam ? cam->GetTransform().Position().x : 0.0f;
    object->GetTransform().SetLocalPosition({camX + waveDistance, -0.3f, -0.3f});
    return object;
}

// ---- the mystery-box offer ------------------------------------------------------------------------

void MonCamp::GenArtifactBox() {
    // While an offer exists no second one is rolled.
    if (bExist_mystery_box) return;
    GameManager* stage = gm.Get();
    UIManager* hud = stage ? stage->um.Get() : nullptr;
    DropArtifactBox* box = hud ? hud->cDropArtifactBox.Get() : nullptr;
    if (bBossStage) {
        if (box) box->HideMysteryBox();
        return;
    }
    // The setting is a percentage: at 30, rolls of 0 to 29 go on to make the offer and higher ones
    // end here.
    if (GetEngine().GetRandom().Range(0, 100) >= GX::gd->GetGlobalInt(17)) return;
    bExist_mystery_box = true;
    if (box) box->ShowMysteryBox(-1);
}
