// A companion placed through the companion screen in the lobby takes the field in the next
// zone stage; the veteran's companions cast their buff on the party and heal the hero, and
// its archer looses three arrows each attack.

#include "StagePlayFixture.h"
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "battle/UnitCamp.h"
#include "client/DungeonScripts.h"
#include "engine/Engine.h"
#include "skills/BuffShot.h"
#include "skills/CShotData.h"
#include "skills/HitBufKinds.h"
#include "ui/BuffIconManager.h"
#include "state/FriendData.h"
#include "state/PersistData.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace stageplay {
namespace {

constexpr std::int64_t kPlacedUid = 70000000001; // the new player's F_001

TEST_F(StagePlayTest, ACompanionPlacedThroughTheScreenFightsInTheNextStage) {
    StartServer();
    Boot();
    const std::string_view script = client::NewPlayerScript();
    const auto lobby = script.find("click MainScene/UI/Menu/Zone");
    Play(script.substr(0, lobby));

    // The new player's only companion stands first in the party: the player takes it out and
    // places it third.
    Play(R"(click MainScene/UI/Menu/Friend
click MainScene/Popups/PopFriend/Party/SetParty
shown MainScene/Popups/PopFriend/Party/Ok
click MainScene/Popups/PopFriend/Party/Slot0
settle
click "MainScene/Popups/PopFriend/Inventory/Grid/CellTemplate: 0x0"
click MainScene/Popups/PopFriend/Party/Slot2
settle
click MainScene/Popups/PopFriend/Party/Ok
click MainScene/Popups/PopFriend/Close
wait 1
)");
    ASSERT_EQ(Received("VHFriend/SetEquip").size(), 2u);
    EXPECT_FALSE(GX::pd->GetEquippedFriend_current_page(0));
    ASSERT_TRUE(GX::pd->GetEquippedFriend_current_page(2));
    EXPECT_EQ(GX::pd->GetEquippedFriend_current_page(2)->unit_uid, kPlacedUid);

    Play(std::string(script.substr(lobby, script.find("said clear 1") - lobby)) + "said stage ZN_001: wave 1,\n");
    const auto* camp = engine.FindComponent<UnitCamp>();
    ASSERT_NE(camp, nullptr);
    const auto fielded = camp->GetFriendUnits();
    ASSERT_EQ(fielded.size(), 1u);
    EXPECT_EQ(fielded[0]->statData.UnitId(), "F_001");
    EXPECT_EQ(fielded[0]->partyIndex, 2);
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

TEST_F(StagePlayTest, TheVeteransShieldBearerLendsTheHeroItsGuardsAndTheHeroThrowsBackBlows) {
    StartServer(nullptr, Veteran());
    // F_003's guard skill puts its reactions on the hero; the reflection throws 30 % of a blow
    // back at the monster that struck it, on a fifth of the blows. The tower's monsters reach
    // the hero (the zones' fall before they do). Each frame's end: what the hero lost since the
    // last, and the monsters that lost exactly 30 % of it (at least 1).
    std::set<std::string> reactions;
    std::int64_t heroHp = -1;
    std::map<const BaseUnit*, std::int64_t> monsterHp;
    int struckBack = 0;
    auto watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const UnitCamp* camp = engine.FindComponent<UnitCamp>();
        const HeroUnit* hero = camp ? camp->cHero.Get() : nullptr;
        if (!hero || !hero->statData.unitData) {
            heroHp = -1;
            monsterHp.clear();
            return;
        }
        for (const auto& entry : hero->hited_skill_effectList)
            if (entry) reactions.insert(entry->stat_uid);
        const std::int64_t hp = hero->statData.HealthPoint();
        std::map<const BaseUnit*, std::int64_t> now;
        for (const BaseUnit* unit : engine.FindComponents<BaseUnit>())
            if (unit->unitType == E_UnitType::MONSTER && unit->statData.unitData)
                now[unit] = unit->statData.HealthPoint();
        if (heroHp > hp) {
            const auto back = std::max<std::int64_t>(1, static_cast<std::int64_t>(static_cast<float>(heroHp - hp) * 0.3f));
            for (const auto& [unit, before] : monsterHp)
                if (const auto it = now.find(unit); it != now.end() && before - it->second == back) ++struckBack;
        }
        monsterHp = std::move(now);
        heroHp = hp;
    });
    ToTheLobby();
    // The tower road to its second floor's clear; then, while no blow was thrown back yet (a
    // fifth of the few blows that reach the hero), on to the third floor until one is.
    const std::string road(client::TowerRoadScript());
    Play(road.substr(0, road.rfind("click GameScene/UIManager/PopClear/Buttons/Exit")));
    if (struckBack == 0) {
        Play("click GameScene/UIManager/PopClear/Buttons/Next\nclick GameScene/UIManager/PopAskConfirm/Yes\n"
             "said stage ZT_003: wave 1\n");
        PlayUntil([&] { return struckBack > 0; }, 90);
    }

    EXPECT_TRUE(reactions.contains("block")) << "the horse's block";
    for (const char* reaction : {"reflection_damage", "shield", "critical_up"})
        EXPECT_TRUE(reactions.contains(reaction)) << "the shield bearer's " << reaction;
    EXPECT_GT(struckBack, 0) << "a monster took back 30 % of a blow it dealt the hero";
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
    // Into the veteran's zone from the lobby's zone picker; the stage plays on until a burn sat
    // on a normal monster's bar (the volley burns by chance, and the party fells many monsters
    // before their burn shows).
    const std::string_view script = client::NewPlayerScript();
    const auto picker = script.find("click MainScene/UI/Menu/Zone");
    Play(std::string(script.substr(picker, script.find("said clear 1") - picker)) + "said wave 1,\n");
    for (int i = 0; i < 60 && shownOnBar.empty(); ++i) Play("wait 5\n");

    EXPECT_TRUE(burnedBy.contains("F_002")) << "the archer's volley burns a normal monster";
    EXPECT_FALSE(shownOnBar.empty()) << "whose own bar shows the burn";
}

TEST_F(StagePlayTest, TheVeteransArcherLoosesThreeArrowsEachAttack) {
    devserver::Options veteran;
    veteran.veteran = true;
    StartServer(nullptr, veteran);
    // F_002's volley adds two arrows to each of its attacks: the game time at which each of
    // its arrows (not its war cry's buff shots) first flies, and the extra arrows of its
    // attack record once it is on the field.
    std::vector<double> loosed;
    std::vector<engine::Handle<ShotBase>> seen;
    std::int32_t extraArrows = -1;
    auto watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        for (ShotBase* shot : engine.FindComponents<ShotBase>()) {
            const auto* from = dynamic_cast<const FriendUnit*>(shot->owner.Get());
            if (!from || from->statData.UnitId() != "F_002" || dynamic_cast<const BuffShot*>(shot)) continue;
            if (std::ranges::any_of(seen, [&](const auto& h) { return h.Get() == shot; })) continue;
            seen.emplace_back(shot);
            loosed.push_back(engine.GetTime().Now());
            if (from->s3_shot_attack) extraArrows = from->s3_shot_attack->shot_count;
        }
    });
    Boot();
    Play(client::ToTheLobbyScript());
    // The veteran's first two zones from the lobby's zone picker to the second clear.
    const std::string_view script = client::NewPlayerScript();
    const auto picker = script.find("click MainScene/UI/Menu/Zone");
    Play(std::string(script.substr(picker, script.find("said clear 1") - picker)) + "said clear 1\nsaid clear 2\n");

    EXPECT_EQ(extraArrows, 2) << "the volley's two arrows on the archer's attack";
    // Arrows less than half a second apart belong to one attack (its attacks are a second or
    // more apart); an attack looses three, fewer only when its target falls first.
    std::vector<int> volleys;
    for (std::size_t i = 0; i < loosed.size(); ++i) {
        if (i == 0 || loosed[i] - loosed[i - 1] >= 0.5) volleys.push_back(0);
        ++volleys.back();
    }
    ASSERT_GE(volleys.size(), 3u) << "the archer attacks through the zones";
    EXPECT_EQ(*std::ranges::max_element(volleys), 3);
    EXPECT_GE(std::ranges::count(volleys, 3), static_cast<std::ptrdiff_t>(volleys.size() / 2))
        << "most attacks loose all three arrows";
}

} // namespace
} // namespace stageplay
