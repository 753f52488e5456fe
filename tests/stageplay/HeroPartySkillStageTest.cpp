// The champion's shared hero skills as it ships them, unlocked and equipped on the
// magician's row: with auto skills switched on in the stage, the brave's memory (special
// slot) summons a copy of the first companion at 60 % of the hero's stats that goes after
// ten seconds, and the tower's blessing (buff slot) casts the party revival.

#include "StagePlayFixture.h"
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "battle/UnitCamp.h"
#include "client/DungeonScripts.h"
#include "engine/Engine.h"
#include "skills/CShotData.h"
#include "skills/SkillPack.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace stageplay {
namespace {

constexpr std::size_t kSpecialSlot = 1, kBuffSlot = 2;

TEST_F(StagePlayTest, TheChampionsSharedSkillsSummonACompanionForItsLifetimeAndCastThePartyRevival) {
    StartServer(nullptr, Champion());
    std::vector<double> specialCasts, buffCasts, copyLifetimes;
    std::map<const FriendUnit*, double> copies; // the live copies and when they came
    std::vector<std::string> faults;
    std::array<float, HeroUnit::kSkillSlots> elapsed{};
    const engine::Connection watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        const UnitCamp* camp = engine.FindComponent<UnitCamp>();
        const HeroUnit* hero = camp ? camp->cHero.Get() : nullptr;
        if (!hero) return;
        const double now = engine.GetTime().Now();
        // A cast sets its slot's clock back to 0.
        if (hero->elapsed_skill_cool_time[kSpecialSlot] < elapsed[kSpecialSlot]) specialCasts.push_back(now);
        if (hero->elapsed_skill_cool_time[kBuffSlot] < elapsed[kBuffSlot]) buffCasts.push_back(now);
        elapsed = hero->elapsed_skill_cool_time;
        std::map<const FriendUnit*, double> live;
        for (const FriendUnit* unit : engine.FindComponents<FriendUnit>()) {
            if (!unit->isSummonUnit || unit->statData.UnitId() != "F_001") continue;
            const auto known = copies.find(unit);
            live[unit] = known != copies.end() ? known->second : now;
            if (known != copies.end()) continue;
            const double share = static_cast<double>(unit->statData.MaxHealthPoint()) /
                                 static_cast<double>(hero->statData.MaxHealthPoint());
            if (std::abs(share - 0.6) > 0.01) faults.push_back("a copy holds " + std::to_string(share) + " of the hero's hit points");
            if (specialCasts.empty() || now - specialCasts.back() > 0.5) faults.push_back("a copy came without a cast");
        }
        for (const auto& [unit, since] : copies)
            if (!live.contains(unit)) copyLifetimes.push_back(now - since);
        copies = std::move(live);
    });
    Boot();
    Play(client::ToTheLobbyScript());
    Play("click MainScene/UI/Menu/Equip\nclick MainScene/Popups/PopEquip/Close\n");
    const std::string_view script = client::NewPlayerScript();
    const auto picker = script.find("click MainScene/UI/Menu/Zone");
    Play(std::string(script.substr(picker, script.find("said clear 1") - picker)) +
         "wait 2\nclick GameScene/UIManager/Dynamic_Low_Panel/Bottom/SkillAuto\nwait 40\n");

    const HeroUnit* hero = engine.FindComponent<HeroUnit>(true);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->cSkillPack_special && hero->cSkillPack_buff);
    EXPECT_EQ(hero->cSkillPack_special->Owner().Name(), "HS_ALL_EQUIP");
    EXPECT_EQ(hero->cSkillPack_buff->Owner().Name(), "HS_ALL_TOWER");
    ASSERT_FALSE(hero->shot_buffList.empty());
    const ShotBase* revival = hero->shot_buffList.front()->shot_base.Get();
    ASSERT_NE(revival, nullptr);
    EXPECT_EQ(revival->GetShotType(), E_ShotType::REVIVAL_FRIEND) << "the tower's blessing revives the party";

    EXPECT_FALSE(buffCasts.empty()) << "the hero casts the tower's blessing on its own";
    ASSERT_GE(specialCasts.size(), 2u) << "the hero casts the brave's memory on its own";
    ASSERT_GE(copyLifetimes.size(), 1u) << "each cast summons a copy, which goes again";
    for (const double life : copyLifetimes) EXPECT_NEAR(life, 10.0, 0.1) << "a copy's lifetime";
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

} // namespace
} // namespace stageplay
