// The champion's shared hero skills as it ships them, unlocked and equipped on the
// magician's row: with auto skills switched on in the stage, the brave's memory (special
// slot) summons copies of the first companion at 60 % of the hero's stats, one more than its
// shot's one by the skill's own row and one more by the third set's "rakmash", that go after
// the shot's ten seconds and the skill's five more, or stay for good once the champion owns
// the silver wolf its coins buy; and the tower's blessing (buff slot) casts the party revival.

#include "StagePlayFixture.h"
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "battle/UnitCamp.h"
#include "client/DungeonScripts.h"
#include "engine/Engine.h"
#include "skills/CShotData.h"
#include "skills/SkillPack.h"
#include "support/AccountScripts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace stageplay {
namespace {

constexpr std::size_t kSpecialSlot = 1, kBuffSlot = 2;

/// The champion's stage with auto skills on, watched frame by frame: the casts of the special
/// and buff slots and the copies of F_001 the brave's memory summons.
class BravesMemoryStage : public StagePlayTest {
protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        StartServer(nullptr, Champion());
        watch_ = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { Watch(); });
        Boot();
        Play(client::ToTheLobbyScript());
    }

    /// From the lobby into the zone, auto skills switched on, played for `seconds`.
    void PlayTheZoneWithAutoSkills(int seconds) {
        Play("click MainScene/UI/Menu/Equip\nclick MainScene/Popups/PopEquip/Close\n");
        const std::string_view script = client::NewPlayerScript();
        const auto picker = script.find("click MainScene/UI/Menu/Zone");
        Play(std::string(script.substr(picker, script.find("said clear 1") - picker)) +
             "wait 2\nclick GameScene/UIManager/Dynamic_Low_Panel/Bottom/SkillAuto\nwait " + std::to_string(seconds) +
             "\n");
    }

    /// Every cast of the brave's memory summoned three copies.
    void ExpectThreeCopiesACast() const {
        ASSERT_GE(specialCasts.size(), 2u) << "the hero casts the brave's memory on its own";
        ASSERT_EQ(copiesOfCast.size(), specialCasts.size()) << "each cast summons copies";
        for (const auto& [cast, count] : copiesOfCast) EXPECT_EQ(count, 3) << "the copies of the cast at " << cast;
        EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    }

    std::vector<double> specialCasts, buffCasts;
    std::map<double, int> copiesOfCast;     ///< the copies each cast of the brave's memory summoned
    std::map<const FriendUnit*, double> copies; ///< the live copies and when they came
    std::vector<double> lifetimes;              ///< of the copies that went, by lifetime, death or replacement
    std::vector<std::string> faults;

private:
    void Watch() {
        const UnitCamp* camp = engine.FindComponent<UnitCamp>();
        const HeroUnit* hero = camp ? camp->cHero.Get() : nullptr;
        if (!hero) return;
        const double now = engine.GetTime().Now();
        // A cast sets its slot's clock back to 0.
        if (hero->elapsed_skill_cool_time[kSpecialSlot] < elapsed_[kSpecialSlot]) specialCasts.push_back(now);
        if (hero->elapsed_skill_cool_time[kBuffSlot] < elapsed_[kBuffSlot]) buffCasts.push_back(now);
        elapsed_ = hero->elapsed_skill_cool_time;
        std::map<const FriendUnit*, double> live;
        for (const FriendUnit* unit : engine.FindComponents<FriendUnit>()) {
            if (!unit->isSummonUnit || unit->statData.UnitId() != "F_001") continue;
            const auto known = copies.find(unit);
            live[unit] = known != copies.end() ? known->second : now;
            if (known != copies.end()) continue;
            const double share = static_cast<double>(unit->statData.MaxHealthPoint()) /
                                 static_cast<double>(hero->statData.MaxHealthPoint());
            if (std::abs(share - 0.6) > 0.01) faults.push_back("a copy holds " + std::to_string(share) + " of the hero's hit points");
            if (specialCasts.empty() || now - specialCasts.back() > 0.5)
                faults.push_back("a copy came without a cast");
            else
                ++copiesOfCast[specialCasts.back()];
        }
        for (const auto& [unit, since] : copies)
            if (!live.contains(unit)) lifetimes.push_back(now - since);
        copies = std::move(live);
    }

    std::array<float, HeroUnit::kSkillSlots> elapsed_{};
    engine::Connection watch_;
};

TEST_F(BravesMemoryStage, TheChampionsSharedSkillsSummonThreeCopiesForTheirLifetimeAndCastThePartyRevival) {
    PlayTheZoneWithAutoSkills(40);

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
    ExpectThreeCopiesACast();
    ASSERT_GE(lifetimes.size(), 1u) << "the copies go again";
    for (const double life : lifetimes) EXPECT_NEAR(life, 15.0, 0.1) << "a copy's lifetime";
}

TEST_F(BravesMemoryStage, TheCopiesStayForGoodOnceTheChampionOwnsTheSilverWolfItsCoinsBuy) {
    Play(testing_support::BuyAndRideVehicleScript(1, "은빛 늑대"));
    if (HasFatalFailure()) return;
    PlayTheZoneWithAutoSkills(50);

    const HeroUnit* hero = engine.FindComponent<HeroUnit>(true);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->heroType, E_HeroType::VEHICLE) << "the hero rides the wolf";
    EXPECT_TRUE(hero->skill_effectList.contains("summon_time_unlimit"));
    ExpectThreeCopiesACast();
    // None goes at its fifteen seconds: the copies go only when they fall or their zone ends.
    for (const double life : lifetimes) EXPECT_GT(std::abs(life - 15.0), 0.5) << "a copy's lifetime";
    double oldest = 0;
    for (const auto& [unit, since] : copies) oldest = std::max(oldest, engine.GetTime().Now() - since);
    for (const double life : lifetimes) oldest = std::max(oldest, life);
    EXPECT_GT(oldest, 18.0) << "no copy outlived the skill's fifteen seconds";
}

} // namespace
} // namespace stageplay
