// Simulated seconds per wall second of PVP matches: two heroes with six companions each,
// built by the camps from two stored loadouts, fight on their own from the start of the
// battle to its end (a side without units or the time limit); then the arena resets.

#include "app/AppRuntime.h"
#include "client/StageScene.h"
#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "data/UnitTables.h"
#include "engine/Engine.h"
#include "platform/HttpClient.h"
#include "pvp/match/PVPGameManager.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "wire/AccountReplyRecords.h"
#include "wire/PvpRecords.h"

#include <benchmark/benchmark.h>

namespace {

// Times complete matches, including the reset and the building of both sides. Tables, scene and
// the player's record are prepared once; each iteration then resets the arena, hands over the
// opponent, builds and activates the units, sets the time limit and the battle state, and starts
// the fight. Frames are stepped until the manager leaves the BATTLE state. The input passes
// through the shared GX::gd and GX::pd holders, filled here by hand.
constexpr int kMaxFrames = 60 * 200; // past the limit of 180 s

void SetGlobalRow(std::int32_t row, const std::string& value) {
    SPEC_GLOBALDATA record;
    record.nGlobalIndex = row;
    record.GlobalValue = value;
    GX::gd->specGlobalData.TryAdd(row, record);
}

// Builds one side's loadout in the form of an account reply. The stat text is positional, 27
// values with the attack first, so Account(1, 400) starts with "Stat=400/10/", followed by nine
// resist values.
T_WEB_ACCOUNT_OTHER_USER_INFO Account(std::int32_t index, std::int64_t attack) {
    T_WEB_ACCOUNT_OTHER_USER_INFO reply;
    reply.tbl_user_other_info.emplace();
    reply.tbl_user_other_info->hero_name = "side" + std::to_string(index);
    reply.tbl_user_other_info->user_level = 10;
    reply.tbl_user_option_other_info.emplace();
    std::string stat = "Stat=" + std::to_string(attack) + "/10/20000/100/100/150/0/5000/1000/0/0/0/0/0/3000/3000/3000/0/";
    for (int i = 0; i < 9; ++i) stat += "0/";
    reply.tbl_user_option_other_info->pvp_total_stat = stat + ":Resist=0/0/0/0/0/0/0/0/0/";
    reply.tbl_user_friend_list_other_info.emplace();
    std::string list;
    for (int i = 1; i <= 6; ++i) {
        T_WEB_USER_FRIEND_OTHERINFO unit;
        // The index keeps the ids of the sides apart: 101 to 106 for side 1, 201 to 206 for side
        // 2. The same ids go into the slash-separated companion list, so both must change
        // together.
        unit.unit_uid = index * 100 + i;
        unit.unit_id = "F_00" + std::to_string(i);
        unit.unit_level = 5;
        unit.unit_rank = 1;
        reply.tbl_user_friend_list_other_info->push_back(unit);
        list += std::to_string(unit.unit_uid) + "/";
    }
    reply.tbl_user_option_other_info->pvp_friend_list = list;
    T_WEB_PVP_RANKING_LIST row;
    row.user_index = index;
    reply.tbl_pvp_ranking_list = std::vector<T_WEB_PVP_RANKING_LIST>{row};
    return reply;
}

void BM_PvpMatch(benchmark::State& state) {
    engine::Engine engine;
    app::InstallClient(engine);
    client::InstallPvpScene(engine);
    GX::gd->isLoaded = true;
    for (const auto& [row, value] : std::vector<std::pair<int, std::string>>{
             {97, "1800"}, {142, "2"}, {145, "180"}, {146, "5000"}})
        SetGlobalRow(row, value);
    // These rows carry the same ids, F_001 to F_006, that Account gives its companions.
    for (int i = 1; i <= 6; ++i) {
        FriendDB row;
        row.unit_id = "F_00" + std::to_string(i);
        GX::gd->dicUnitFriendDB.TryAdd(row.unit_id, row);
    }
    platform::NetworkReachability::Override(false); // the finish report fails at once
    // Both records live outside the loop, so the addresses passed to GX::pd stay valid through all
    // matches.
    const auto player = Account(1, 400);
    const auto opponent = Account(2, 380);
    GX::pd->SetPvpPlayer_UserInfo(&player);
    engine.GetScenes().Load("PVPScene");
    engine.AdvanceSeconds(1.2);
    auto* pvp = engine.FindComponent<PVPGameManager>();
    double simulated = 0;
    std::int64_t matches = 0;
    for (auto _ : state) {
        pvp->ResetGame();
        GX::pd->SetPvpOpponent_UserInfo(&opponent); // a new record: both sides are built
        pvp->CreatePvpUnit();
        pvp->SetActiveUnitLayer(true);
        pvp->limit_time_pvp = 180.0f;
        // The frame loop below runs only while this state holds.
        pvp->e_pvp_type_battle = PVPGameManager::E_Pvp_Battle_Type::BATTLE;
        pvp->StartPVP();
        int frames = 0;
        // The frame cap ends the loop even if the manager never leaves BATTLE.
        while (pvp->e_pvp_type_battle == PVPGameManager::E_Pvp_Battle_Type::BATTLE && frames < kMaxFrames) {
            engine.Frame();
            ++frames;
        }
        simulated += frames * static_cast<double>(engine.GetTime().FrameStep());
        ++matches;
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    // The fallback to 1 avoids dividing by zero when no match ran.
    state.counters["sim_s_per_match"] = simulated / static_cast<double>(matches > 0 ? matches : 1);
    // Lifts the process-wide override set before the scene was loaded.
    platform::NetworkReachability::Override(std::nullopt);
}
BENCHMARK(BM_PvpMatch)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
