#pragma once
// A stage for the shot kinds: a hero facing +x (or -x) at the origin, still monsters
// with 10,000 hit points on the other side, shot templates built in code, and a flight
// recorder on the virtual clock.

#include "UnitTestSupport.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/TemplateLibrary.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace battle_test {

class ShotKindTest : public UnitTest {
protected:
    static constexpr std::int64_t kHp = 10'000;

    ShotKindTest() {
        AddBodyTemplate("Test/Unit", "UnitLayer");
        AddBodyTemplate("Test/Mon", "MonsterLayer");
        Library().Add("Test/Still", engine::Json{{"name", "Still"}});
        Library().Add("Test/Body", engine::Json{{"name", "Body"}});
        Library().Add("Test/Link", engine::Json{{"name", "Link"}});
        hero = &Hero(0.0f, 1);
    }

    /// The firing unit: attack 1,000 against defence 0.
    BaseUnit& Hero(float x, int dir) {
        BaseUnit& u = Spawn("Test/Unit", x, dir);
        u.unable = true;
        u.statData.AttackPoint(1'000);
        u.statData.MaxHealthPoint(kHp);
        u.statData.HealthPoint(kHp);
        return u;
    }

    /// A still monster at (x, y), its object named `name` (distinct by default).
    BaseUnit& Mon(float x, float y = 0.0f, std::string name = {}) {
        BaseUnit& u = Spawn("Test/Mon", x, -1);
        u.unable = true;
        u.ignoreDamageStep = true; // hits do not push it off a segment
        u.statData.MaxHealthPoint(kHp);
        u.statData.HealthPoint(kHp);
        u.GetTransform().SetLocalPosition({x, y, 0});
        u.Owner().SetName(name.empty() ? "Mon" + std::to_string(++monsterCount) : std::move(name));
        return u;
    }

    static std::int64_t Loss(const BaseUnit& u) { return kHp - u.statData.HealthPoint(); }

    /// A shot template of one shot component with the given fields and a damage option.
    void AddShot(const std::string& path, engine::Json shot, const char* type = "AttackShot") {
        shot["type"] = type;
        engine::Json components = engine::Json::array({shot, {{"type", "HitOptionDamage"}}});
        Library().Add(path, engine::Json{{"name", path.substr(path.rfind('/') + 1)}, {"components", components}});
    }

    /// Copies a template into the shot layer at the unit's position and fires it.
    ShotBase& Fire(const std::string& path, BaseUnit* target, BaseUnit* from = nullptr,
                   const std::function<void(ShotBase&)>& prepare = {}) {
        from = from ? from : hero;
        engine::GameObject* made = from->CreateShot(Library().Find(path));
        made->GetTransform().SetPosition(from->GetTransform().Position());
        auto* shot = made->GetComponent<ShotBase>();
        if (prepare) prepare(*shot);
        fireTime = engine.GetTime().Now();
        shot->Fire(from, target ? &target->Owner() : nullptr);
        return *shot;
    }

    struct Flight {
        double firstHit = -1; ///< seconds from the launch to the first loss of hit points
        double gone = -1;     ///< seconds from the launch until the shot object was gone
    };
    /// Runs frames until the shot is gone (at most `limit` seconds), timing the first loss.
    Flight Fly(ShotBase& shot, const std::vector<BaseUnit*>& watched, double limit = 10.0) {
        const engine::Handle<engine::GameObject> object(&shot.Owner());
        Flight f;
        auto anyLoss = [&] {
            for (BaseUnit* u : watched)
                if (Loss(*u) > 0) return true;
            return false;
        };
        if (anyLoss()) f.firstHit = 0;
        if (!object) f.gone = 0;
        while (object && engine.GetTime().Now() - fireTime < limit) {
            engine.Frame();
            const double t = engine.GetTime().Now() - fireTime;
            if (f.firstHit < 0 && anyLoss()) f.firstHit = t;
            if (!object) f.gone = t;
        }
        return f;
    }

    /// Shot-layer objects that are not shots: the hit effects showing.
    std::size_t Effects() const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < gm->shotLayer->ChildCount(); ++i)
            if (!gm->shotLayer->Child(i)->GetComponent<ShotBase>()) ++n;
        return n;
    }

    static constexpr double kFrame = 1.0 / 60 + 1e-6;
    BaseUnit* hero = nullptr;
    double fireTime = 0;
    int monsterCount = 0;
};

} // namespace battle_test
