#include "client/StageReport.h"

#include "app/AppLog.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/MonCamp.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/ZoneTables.h"
#include "engine/Engine.h"
#include "state/GX.h"
#include "state/PStageClear.h"
#include "state/PersistData.h"

namespace client {
namespace {

std::int64_t HeroExp() {
    return GX::pd->heroData ? GX::pd->heroData->Exp : 0;
}

/// A signed amount with its sign: "+40", "-3".
std::string Signed(std::int64_t value) {
    return (value >= 0 ? "+" : "") + std::to_string(value);
}

/// " (boss)", " (elite)" or nothing, for the wave just made.
std::string WaveKind(const MonCamp& camp) {
    if (camp.bBossStage) return " (boss)";
    const ZoneDB* zone = GX::gd->GetZoneDB(GX::pd->current_zone_id);
    return zone && camp.IsNextWaveElite(zone->elite_wave_count) ? " (elite)" : "";
}

/// The stage's id: its zone's or tower floor's, or for a dungeon run that plays in no zone
/// (the raid) the dungeon's.
std::string StageName() {
    const GameData& gd = *GX::gd;
    if (!GX::pd->current_zone_id.empty() || !gd.IsExtraDungeon() || !gd.extra_dungeon_key)
        return GX::pd->current_zone_id;
    const ExtraDungeonDB* dungeon = gd.GetExtraDungeonDB(*gd.extra_dungeon_key);
    return dungeon ? dungeon->dungeon_id : std::string();
}

/// Bosses killed on this account, counted as each boss kill is paid.
std::int64_t BossKills() {
    return GX::pd->gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::BOSS_KILLED)];
}

} // namespace

StageReport::StageReport(engine::Engine& engine) : engine_(engine) {
    hook_ = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { Watch(); });
}

void StageReport::Say(const std::string& text) const {
    app::Progress("stage " + zone_ + ": " + text);
}

void StageReport::BeginStage() {
    running_ = true;
    ended_ = false;
    bossKills_ = BossKills();
    waveOpen_ = false;
    heroDown_ = false;
    zone_ = StageName();
    startGold_ = GX::pd->gold;
    startExp_ = HeroExp();
    if (const GameManager* gm = gm_.Get()) startDamage_ = gm->partyDamage.Entries();
    Say("begins, hero level " + std::to_string(GX::pd->GetHeroLevel()));
}

std::string StageReport::WavePay(std::int64_t kills, std::int64_t gold, std::int64_t exp) const {
    return std::to_string(kills - waveKills_) + " kills, " + Signed(gold - waveGold_) + " gold, " +
           Signed(exp - waveExp_) + " exp";
}

std::string StageReport::StageDamage(const GameManager& gm) const {
    std::string line = "damage";
    const char* separator = " ";
    for (const auto& [member, total] : gm.partyDamage.Entries()) {
        std::int64_t before = 0;
        for (const auto& [name, amount] : startDamage_)
            if (name == member) before = amount;
        line.append(separator).append(member).append(" ").append(text::FormatValue(total - before, "n0"));
        separator = ", ";
    }
    return line;
}

void StageReport::Watch() {
    GameManager* gm = gm_.Get();
    if (!gm) {
        gm = engine_.FindComponent<GameManager>();
        running_ = false;
        if (!gm) return;
        gm_ = gm;
    }
    const MonCamp* camp = gm->monCamp.Get();
    if (!camp || gm->sceneType != GameType::E_SceneType::GAME_PLAY) return;
    const PStageClear* counters = GX::pd->pStageClear.get();
    const std::int64_t kills = counters ? counters->killcount : 0;
    const std::int64_t gold = counters ? counters->gold : 0;
    const std::int64_t exp = counters ? counters->addheroexp : 0;

    // A stage begins at the reset that follows the end of the last one: a zone's first wave
    // comes later, a tower floor's at once. A tower floor's boss stays marked dead while its
    // clear popup waits for the player, and a run that leaves for the lobby begins nothing.
    const bool tower = GX::gd->stageMode == GameType::E_StageMode::CHALLENGE_TOWER;
    const bool reset = ended_ && !gm->bClear && !gm->isGoMain && !GX::gd->isDefeat && !camp->bBossDie &&
                       camp->clear_wave_count == 0 && (camp->totalMonCount == 0 || tower);
    if (!running_ || reset) BeginStage();
    if (ended_) return;

    if (camp->totalMonCount > 0 && !waveOpen_) {
        waveOpen_ = true;
        wave_ = camp->clear_wave_count;
        waveKills_ = kills;
        waveGold_ = gold;
        waveExp_ = exp;
        Say("wave " + std::to_string(wave_ + 1) + WaveKind(*camp) + ", " +
            std::to_string(camp->totalMonCount) + " monsters");
    } else if (waveOpen_ && camp->clear_wave_count != wave_) {
        waveOpen_ = false;
        Say("wave " + std::to_string(wave_ + 1) + " down, " + WavePay(kills, gold, exp));
    }
    // A fallen hero back on its feet: a paid revive in a dungeon run, or a revival skill.
    const UnitCamp* party = gm->unitCamp.Get();
    const HeroUnit* hero = party ? party->cHero.Get() : nullptr;
    if (hero && hero->isDead) {
        heroDown_ = true;
    } else if (hero && heroDown_) {
        heroDown_ = false;
        Say("the party revives");
    }
    const engine::GameObject* goblinLayer = gm->goldGoblinLayer.Get();
    const std::size_t goblins = goblinLayer ? goblinLayer->ChildCount() : 0;
    if (goblins > goblins_)
        Say(goblins - goblins_ == 1 ? "a gold goblin comes"
                                    : std::to_string(goblins - goblins_) + " gold goblins come");
    goblins_ = goblins;
    if (BossKills() != bossKills_) {
        bossKills_ = BossKills();
        Say("boss down, " + WavePay(kills, gold, exp));
    }
    if (gm->bClear) {
        ended_ = true;
        ++clears_;
        Say("clear " + std::to_string(clears_) + ", " + Signed(GX::pd->gold - startGold_) + " gold, " +
            Signed(HeroExp() - startExp_) + " exp in the stage; gold " + std::to_string(GX::pd->gold) +
            ", hero level " + std::to_string(GX::pd->GetHeroLevel()) + "; " + StageDamage(*gm));
    } else if (GX::gd->isDefeat) {
        ended_ = true;
        Say("defeat, " + Signed(GX::pd->gold - startGold_) + " gold, " + Signed(HeroExp() - startExp_) +
            " exp in the stage; " + StageDamage(*gm));
    }
}

} // namespace client
