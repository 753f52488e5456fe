// A companion placed through the companion screen in the lobby takes the field in the next
// zone stage; the veteran's companions cast their buff on the party and heal the hero.

#include "StagePlayFixture.h"
#include "app/MainScene.h"
#include "app/PopupManager.h"
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "client/DungeonScripts.h"
#include "engine/Engine.h"
#include "battle/UnitCamp.h"
#include "skills/BuffShot.h"
#include "skills/HitBufKinds.h"
#include "ui/BuffIconManager.h"
#include "screens/companions/PopFriend.h"
#include "state/FriendData.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace stageplay {
namespace {

constexpr std::int64_t kPlacedUid = 70000000002;

TEST_F(StagePlayTest, ACompanionPlacedThroughTheScreenFightsInTheNextStage) {
    StartServer([](nlohmann::ordered_json& account) {
        account["tbl_user_friend_list"].push_back(
            {{"user_index", 1001},      {"unit_uid", kPlacedUid}, {"unit_id", "F_002"},  {"unit_level", 5},
             {"unit_rank", 1},          {"unit_is_lock", 0},      {"unit_rebirth_level", 0},
             {"unit_attack", 120},      {"unit_attack_delay", 1}, {"unit_defense", 30},   {"unit_health", 900},
             {"unit_reforge_count", 0}, {"unit_wait_reforge_value", ""}});
        account["tbl_user_option"]["equip_friend_list_1"] = "";
    });
    report = std::make_unique<client::StageReport>(engine);
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    engine.GetScenes().Load("LogoScene");
    const std::string_view script = client::NewPlayerScript();
    const auto lobby = script.find("click MainScene/UI/Menu/Zone");
    Play(script.substr(0, lobby));

    MainScene* root = GX::gd->GetMainSceneComponent();
    ASSERT_NE(root, nullptr);
    PopFriend* screen = root->pop->cPopFriend.Get();
    ASSERT_NE(screen, nullptr);
    screen->Owner().SetActive(true);
    Play("wait 1\n");
    screen->OnClickToPartyPositioning();
    screen->OnClickInventorySlot(kPlacedUid);
    screen->OnClickPartySlot(nullptr, 0);
    Play("wait 1\n");
    ASSERT_EQ(Received("VHFriend/SetEquip").size(), 1u);
    ASSERT_TRUE(GX::pd->GetEquippedFriend_current_page(0));
    EXPECT_EQ(GX::pd->GetEquippedFriend_current_page(0)->unit_uid, kPlacedUid);
    screen->OnClickExitPartyPositioning();
    screen->OnClickClose();
    Play("wait 1\n");

    Play(std::string(script.substr(lobby, script.find("said clear 1") - lobby)) + "said stage ZN_001: wave 1,\n");
    const auto* camp = engine.FindComponent<UnitCamp>();
    ASSERT_NE(camp, nullptr);
    const auto fielded = camp->GetFriendUnits();
    ASSERT_EQ(fielded.size(), 1u);
    EXPECT_EQ(fielded[0]->statData.UnitId(), "F_002");
    EXPECT_EQ(fielded[0]->partyIndex, 0);
}

TEST_F(StagePlayTest, TheVeteransCompanionsBuffThePartyAndHealTheHeroOnTheirOwn) {
    devserver::Options veteran;
    veteran.veteran = true;
    StartServer(nullptr, veteran);
    // F_002 casts the war cry on the units ahead of it; F_004 and F_006 heal the hero by
    // 15 % of their attack. Both skills run on their cool-downs, between normal attacks.
    std::set<std::string> buffed, healers;
    std::int64_t heroHp = -1;
    // The healers' recovery shots in flight; one that has landed is gone the frame after.
    std::map<const BuffShot*, std::string> flying;
    auto watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const UnitCamp* camp = engine.FindComponent<UnitCamp>();
        const HeroUnit* hero = camp ? camp->cHero.Get() : nullptr;
        if (!hero || !hero->statData.unitData) {
            heroHp = -1;
            flying.clear();
            return;
        }
        if (hero->statData.FindStat("buff")) buffed.insert("hero");
        for (const FriendUnit* unit : camp->GetFriendUnits())
            if (unit->statData.FindStat("buff")) buffed.insert(unit->statData.UnitId());
        const std::int64_t hp = hero->statData.HealthPoint();
        std::map<const BuffShot*, std::string> now;
        for (const BuffShot* shot : engine.FindComponents<BuffShot>())
            if (const BaseUnit* from = shot->owner.Get(); from && shot->shotType == E_ShotType::RECOVERY_INSTANT)
                now[shot] = from->statData.UnitId();
        for (const auto& [shot, id] : flying) {
            if (now.contains(shot) || heroHp < 0) continue;
            const FriendUnit* healer = nullptr;
            for (const FriendUnit* unit : camp->GetFriendUnits())
                if (unit->statData.UnitId() == id) healer = unit;
            if (!healer) continue;
            // 15 % of the healer's attack, up to the hero's maximum.
            const auto heal =
                static_cast<std::int64_t>(static_cast<float>(healer->statData.AttackPoint()) * 15.0f / 100.0f);
            if (heal > 0 && hp >= std::min(heroHp + heal, hero->statData.MaxHealthPoint())) healers.insert(id);
        }
        flying = std::move(now);
        heroHp = hp;
    });
    report = std::make_unique<client::StageReport>(engine);
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    engine.GetScenes().Load("LogoScene");
    Play(client::ToTheLobbyScript());
    Play(client::TowerRoadScript());

    ASSERT_EQ(Received("VHChallengeTower/ClearChallengeTower").size(), 2u);
    EXPECT_TRUE(buffed.count("hero")) << "the war cry reaches the hero";
    EXPECT_GE(buffed.size(), 2u) << "and the companions on its line";
    EXPECT_TRUE(healers.contains("F_004") && healers.contains("F_006"))
        << "each healer reaches the hero from its point";
}

TEST_F(StagePlayTest, ANormalMonsterBurnedByTheVeteransArcherShowsTheBurnOnItsBar) {
    devserver::Options veteran;
    veteran.veteran = true;
    StartServer(nullptr, veteran);
    // F_002's volley sets the monsters it hits burning; each frame's end, the companions whose
    // burn sits on a normal monster, and the normal monsters whose own bar shows the burn icon.
    std::set<std::string> shownOnBar, burnedBy;
    auto watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        for (const HitBufBurn* burn : engine.FindComponents<HitBufBurn>()) {
            const BaseUnit* monster = burn->cUnit.Get();
            const BaseUnit* from = burn->source.Get();
            if (!monster || !from || burn->isFinished || monster->unitType != E_UnitType::MONSTER ||
                monster->monType != E_MonType::NORMAL || from->unitType != E_UnitType::FRIEND)
                continue;
            burnedBy.insert(from->statData.UnitId());
            const BuffIconManager* bar = monster->buffMgr.Get();
            if (bar && monster->hpBar && bar->Owner().IsChildOf(*monster->hpBar) &&
                std::ranges::any_of(bar->slots, [](const BuffIconSlot& s) { return s.Shown() && s.GetSprite() == "burning"; }))
                shownOnBar.insert(monster->Owner().Name());
        }
    });
    report = std::make_unique<client::StageReport>(engine);
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    engine.GetScenes().Load("LogoScene");
    Play(client::ToTheLobbyScript());
    // Into the veteran's zone from the lobby's zone picker, through the stage's first waves.
    const std::string_view script = client::NewPlayerScript();
    const auto picker = script.find("click MainScene/UI/Menu/Zone");
    Play(std::string(script.substr(picker, script.find("said clear 1") - picker)) + "said wave 3 down\n");

    EXPECT_TRUE(burnedBy.contains("F_002")) << "the archer's volley burns a normal monster";
    EXPECT_FALSE(shownOnBar.empty()) << "whose own bar shows the burn";
}

} // namespace
} // namespace stageplay
