#pragma once
// A stage for the on-hit options: the shot-kind stage with the status-effect templates
// cached, a bare shot owned by the hero, and scripted rolls.

#include "ShotKindSupport.h"
#include "battle/HeroUnit.h"
#include "battle/Rsc.h"
#include "skills/CTimeStatData.h"
#include "skills/HitBuf.h"

#include <initializer_list>
#include <memory>

namespace battle_test {

class HitOptionTest : public ShotKindTest {
protected:
    HitOptionTest() {
        Rsc::LoadAll("Prefabs/HitBuf");
        shot = &engine.CreateObject("Shot").AddComponent<ShotBase>();
        shot->owner = hero;
        shot->shotLayer = gm->shotLayer;
        shot->gm = gm;
    }
    ~HitOptionTest() override { Rsc::RemoveAll(); }

    /// The next rolls, in order.
    void Rolls(std::initializer_list<double> values) {
        engine.GetRandom().ClearScript();
        engine.GetRandom().Script(values);
    }
    std::size_t RollsLeft() { return engine.GetRandom().ScriptLeft(); }

    static std::shared_ptr<CHitOptionAttrData> Attr(E_HitOption k, int rate, float duration, float v1,
                                                    float v2 = 0.0f) {
        return ShotBase::MakeAttr(k, rate, duration, v1, v2);
    }
    /// Runs one attribute of the shot on the unit.
    void Hit(BaseUnit& unit, const std::shared_ptr<CHitOptionAttrData>& attr) { shot->HitedAttr(&unit, *attr); }
    void Hit(BaseUnit& unit, E_HitOption k, int rate, float duration, float v1, float v2 = 0.0f) {
        Hit(unit, Attr(k, rate, duration, v1, v2));
    }

    /// A hero unit of the hero class at x, facing +x, with attack 1,000.
    HeroUnit& RealHero(float x = 0.0f) {
        engine::GameObject& object = engine.CreateObject("Hero");
        object.SetLayer(engine::Layers::NameToLayer("UnitLayer"));
        auto& h = object.AddComponent<HeroUnit>();
        h.unable = true;
        h.gm = gm;
        object.GetTransform().SetLocalPosition({x, 0, 0});
        h.statData.AttackPoint(1'000);
        h.statData.MaxHealthPoint(kHp);
        h.statData.HealthPoint(kHp);
        return h;
    }

    static std::int32_t& Resist(BaseUnit& u, GameType::E_ResistType t) {
        return u.statData.unitData->Resist[static_cast<std::size_t>(t)];
    }
    static bool Has(const BaseUnit& u, E_BufState s) { return u.GetDebuf(s) != nullptr; }

    ShotBase* shot = nullptr;
};

} // namespace battle_test
