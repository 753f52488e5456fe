// Simulated seconds per wall second of zone stages: the stage scene template with the
// whole battle HUD and the shipped tables, a hero and six companions from the player
// state, and the monster camp's normal, elite and boss waves on the fixed frame step,
// stage after stage. It reports the hit labels on show and whether the anti-automation
// pad ever opened (it must not: the run presses no button).

#include "app/wiring/StageScreensInstall.h"
#include "app/wiring/UiHooksInstall.h"
#include "battle/Rsc.h"
#include "battle/BaseUnit.h"
#include "battle/BossKingUnit.h"
#include "battle/FixedUnit.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/MonCamp.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/UnitTables.h"
#include "data/ReadOnly.h"
#include "platform/SourceDir.h"
#include "state/PTestManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLibrary.h"
#include "wire/StageRecords.h"
#include "state/RelicManager.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFramesPerIteration = 60;
constexpr const char* kZone = "ZN_001";
constexpr std::int32_t kHeroLevel = 30;
constexpr std::int32_t kCompanions = 6;
constexpr const char* kCompanionBody = "Prefabs/Unit/Friend/F_001/F_001";

engine::Json ReadTemplate(const std::string& path) {
    std::ifstream file(std::string(platform::SourceDir()) + "/Assets/Resources/" + path + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return engine::Json::parse(text.str());
}

/// Fresh process-wide holders with the shipped tables loaded and every template kind
/// of a stage registered.
bool LoadGame() {
    GameData::ResetInstance();
    PersistData::ResetInstance();
    RelicManager::ResetInstance();
    ReadOnly::ResetInstance();
    PTestManager::ResetInstance();
    Rsc::RemoveAll();
    if (!GX::gd->LoadDB()) return false;
    app::InstallStageScreens();
    app::InstallUiHooks();
    RegisterFieldTemplateTypes();
    GX::gd->curScene = GameType::E_SceneType::GAME_PLAY;
    GX::gd->stageMode = GameType::E_StageMode::NORMAL;
    return true;
}

/// The player: a hero of `kHeroLevel` and the first six companion rows in the six
/// party slots. Companions without a body template of their own get the shipped
/// companion body.
void MakeAccount(engine::Engine& engine) {
    PersistData& pd = GX::pd;
    pd.current_zone_id = kZone;
    pd.heroData = std::make_shared<UnitData>();
    pd.heroData->UnitId = "H_1";
    pd.heroData->Level = kHeroLevel;
    pd.heroData->Exp = GX::gd->dicHeroLevelDB.Find(kHeroLevel)->hero_exp;
    engine::Json body = ReadTemplate(kCompanionBody);
    auto& page = pd.equipped_slot_friend[static_cast<std::size_t>(pd.current_ui_slot_page_friend)];
    std::int32_t slot = 0;
    for (const auto& [id, row] : GX::gd->dicUnitFriendDB) {
        if (slot == kCompanions) break;
        const std::string path = "Prefabs/Unit/Friend/" + id + "/" + id;
        if (!engine.GetResources().Exists(path + ".json")) {
            body["name"] = id;
            engine::TemplateLibrary::Of(engine).Add(path, body);
        }
        auto data = std::make_shared<FriendData>();
        data->UnitId = id;
        data->Name = row.data_name;
        data->Level = kHeroLevel;
        data->Grade = row.unit_grade;
        data->attPercent = data->defPercent = data->hpPercent = 50;
        page[static_cast<std::size_t>(slot++)] = data;
    }
}

/// Tops up the party's hit points below half: a long run replays one zone hundreds
/// of times, where the party would wear down and the measure end with its defeat.
void TopUp(UnitCamp& party) {
    std::vector<BaseUnit*> members = party.GetFriendList();
    members.push_back(party.cHero.Get());
    for (BaseUnit* unit : members)
        if (unit && !unit->isDead && unit->statData.HealthPoint() * 2 < unit->statData.MaxHealthPoint())
            unit->statData.HealthPoint(unit->statData.MaxHealthPoint());
}

/// The boss of the running wave is down. The clear report goes only from a joined
/// stage, so here the boss's death ends the wave and nothing else.
bool BossDown(const MonCamp& camp, const engine::GameObject* monsters) {
    if (!camp.bBossStage) return false;
    for (std::size_t i = 0; i < monsters->ChildCount(); ++i)
        if (const auto* unit = monsters->Child(i)->GetComponent<BaseUnit>();
            unit && !unit->isDead && unit->monType == E_MonType::BOSS)
            return false;
    return true;
}

/// Living units of a kind under a layer.
template <class Kind>
int AliveOf(const engine::GameObject* layer) {
    int count = 0;
    for (std::size_t i = 0; layer && i < layer->ChildCount(); ++i)
        if (const auto* unit = layer->Child(i)->GetComponent<Kind>(); unit && !unit->isDead) ++count;
    return count;
}

/// Living units under a layer.
int Alive(const engine::GameObject* layer) {
    return AliveOf<BaseUnit>(layer);
}

/// The zone's boss wave with the king boss in place of its boss, between a plain
/// fixed unit and a boss-kind one.
void KingBossWave(engine::Engine& engine) {
    auto& library = engine::TemplateLibrary::Of(engine);
    engine::Json king = ReadTemplate("Prefabs/Unit/Monster/M_401/M_401");
    king["name"] = "M_201";
    library.Add("Prefabs/Unit/Monster/M_201/M_201", king);
    engine::Json wave = ReadTemplate("Prefabs/ZoneEntry/W_B_001");
    const char* uids[] = {"M_502", "M_201", "M_501"};
    for (std::size_t i = 0; i < 3 && i < wave["children"].size(); ++i)
        wave["children"][i]["components"][0]["spawnUid"] = uids[i];
    library.Add("Prefabs/ZoneEntry/W_B_001", wave);
}

void RunZoneStages(benchmark::State& state, void (*templates)(engine::Engine&)) {
    if (!LoadGame()) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    engine::Engine engine;
    MakeAccount(engine);
    if (templates) templates(engine);
    engine::GameObject* scene = engine::TemplateLibrary::Of(engine).Instantiate("Prefabs/Stage/GameScene");
    auto* gm = scene->Find("GameManager")->GetComponent<GameManager>();
    MonCamp* camp = gm->monCamp.Get();
    engine::GameObject* units = gm->unitLayer.Get();
    engine::GameObject* monsters = gm->monsterLayer.Get();

    engine.AdvanceSeconds(3.0); // the stage reset and the first wave
    const double simStart = engine.GetTime().Now();
    const std::int64_t killsStart = GX::pd->MonsterKilledCount;
    int stages = 0;
    int waves = 0;
    double aliveSum = 0;
    double samples = 0;
    double kingSamples = 0, fixedSamples = 0;
    double labelSamples = 0;
    bool padOpened = false;
    UIManager* hud = gm->um.Get();
    const engine::GameObject* labels = hud ? hud->labelLayer.Get() : nullptr;
    for (auto _ : state) {
        for (int f = 0; f < kFramesPerIteration; ++f)
            engine.Frame();
        aliveSum += Alive(units) + Alive(monsters);
        kingSamples += AliveOf<BossKingUnit>(monsters);
        fixedSamples += AliveOf<FixedUnit>(monsters);
        labelSamples += labels ? static_cast<double>(labels->ChildCount()) : 0;
        padOpened = padOpened || (hud && hud->MacroCheck && hud->MacroCheck->ActiveSelf());
        TopUp(*gm->unitCamp);
        if (BossDown(*camp, monsters)) {
            // The zone's next stage, as the entry reply after a clear starts it.
            waves += camp->clear_wave_count + 1;
            gm->CallbackEnterZone(T_WEB_ZONE_ENTER_ZONE{});
            ++stages;
        }
        ++samples;
    }
    const double sim = engine.GetTime().Now() - simStart;
    state.counters["sim_s_per_s"] = benchmark::Counter(sim, benchmark::Counter::kIsRate);
    state.counters["units_alive"] = samples > 0 ? aliveSum / samples : 0;
    state.counters["king_alive"] = samples > 0 ? kingSamples / samples : 0;
    state.counters["fixed_alive"] = samples > 0 ? fixedSamples / samples : 0;
    state.counters["labels_shown"] = samples > 0 ? labelSamples / samples : 0;
    state.counters["pad_opened"] = padOpened ? 1 : 0;
    state.counters["stages"] = stages;
    state.counters["waves"] = waves + camp->clear_wave_count;
    state.counters["kills"] = static_cast<double>(GX::pd->MonsterKilledCount - killsStart);
    state.counters["companions"] = static_cast<double>(gm->unitCamp->GetFriendUnits().size());
    state.counters["hero_dead"] = gm->cHero && !gm->cHero->isDead ? 0 : 1;
}

void BM_ZoneStage(benchmark::State& state) {
    RunZoneStages(state, nullptr);
}
BENCHMARK(BM_ZoneStage)->Unit(benchmark::kMillisecond)->UseRealTime(); // rates per wall second

void BM_KingBossStage(benchmark::State& state) {
    RunZoneStages(state, KingBossWave);
}
BENCHMARK(BM_KingBossStage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
