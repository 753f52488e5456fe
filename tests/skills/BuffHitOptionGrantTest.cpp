// A buff shot that lends its timed hit option: each receiver gets it for the buff's
// time, its record-form shots carry it while it lasts, and not after.

#include "ShotKindSupport.h"
#include "skills/BuffShot.h"
#include "skills/CHitOptionAttrData.h"
#include "skills/CShotData.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

class BuffHitOptionGrantTest : public ShotKindTest {
protected:
    /// The attributes of the shot a record-form attack of the unit makes now.
    std::vector<E_HitOption> RecordShotOptions(BaseUnit& unit) {
        // New shots are appended to the layer, so the children from this index on are the ones
        // this attack made. No frame runs before they are counted, which means the routine has to
        // create its shot as soon as it starts.
        const std::size_t before = gm->shotLayer->ChildCount();
        auto record = std::make_shared<CShotData>();
        // Test/Log must be registered before this helper is called, because the record borrows the
        // template's ShotBase.
        record->shot_base = Library().Find("Test/Log")->GetComponent<ShotBase>();
        record->shot_range = 5.0f;
        unit.StartRoutine(unit.AttackShot(record));
        std::vector<E_HitOption> out;
        for (std::size_t i = before; i < gm->shotLayer->ChildCount(); ++i)
            if (auto* s = gm->shotLayer->Child(i)->GetComponent<ShotBase>())
                for (const auto& attr : s->attrList)
                    out.push_back(attr->hitOptionType);
        return out;
    }
};

TEST_F(BuffHitOptionGrantTest, EachReceiverCarriesTheOptionForTheBuffsTime) {
    Library().Add("Test/Log", engine::Json{{"name", "Log"},
                                           {"components", engine::Json::array({{{"type", "FireLog"}, {"shotType", 1}}})}});
    BaseUnit& ally = Spawn("Test/Unit", 1.0f, 1);
    ally.unable = true;
    engine::GameObject& object = engine.CreateObject("Buff");
    // The buff starts at the hero, with a range of 3 that has to take in the ally spawned at 1.0
    // as well.
    object.GetTransform().SetPosition(hero->GetTransform().Position());
    auto& shot = object.AddComponent<BuffShot>();
    shot.shotType = E_ShotType::BUFF_STAT;
    shot.supportType = E_SupportHitType::ALL;
    shot.shotRange = 3.0f;
    // This duration is what each receiver's option gets as its own time, 4 s below.
    shot.Time(4.0f);
    shot.isBuffHitOption = true;
    shot.buffHitOption.type = E_HitOption::BURN;
    shot.buffHitOption.rate = 100;
    shot.Fire(hero, nullptr);

    for (BaseUnit* unit : {hero, &ally}) {
        ASSERT_EQ(unit->buffHitOption.GetBuffHitOption().size(), 1u);
        EXPECT_FLOAT_EQ(unit->buffHitOption.GetBuffHitOption()[0].time, 4.0f);
        EXPECT_EQ(RecordShotOptions(*unit), std::vector<E_HitOption>{E_HitOption::BURN});
    }
    // The predicate stays false, so the 5.5 s limit ends the run, 1.5 s after the option's 4 s are
    // over.
    RunUntil([] { return false; }, 5.5);
    for (BaseUnit* unit : {hero, &ally}) {
        EXPECT_TRUE(unit->buffHitOption.GetBuffHitOption().empty());
        EXPECT_TRUE(RecordShotOptions(*unit).empty()) << "the option has expired";
    }
}

} // namespace
} // namespace battle_test
