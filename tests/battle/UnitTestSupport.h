#pragma once
// A stage for unit tests: template types registered, a shot layer, a label pool,
// two counting camps, and helpers to make units from templates.

#include "BattleTestSupport.h"
#include "battle/HitedLabel2.h"
#include "battle/ShotBase.h"
#include "battle/UnitTypes.h"
#include "engine/GameObject.h"
#include "engine/template/FieldDecl.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class MonCamp;
class ResourcePool;
class UnitCamp;

namespace engine {
class TemplateLibrary;
}

namespace battle_test {

/// A camp that records each death report with its time.
template <class Camp>
class CountingCamp : public Camp {
public:
    std::vector<std::pair<std::string, double>> deaths;
    std::vector<BaseUnit*> friends;
    void UnitDead(engine::GameObject* unit) override {
        deaths.emplace_back(unit ? unit->Name() : std::string(), this->GetEngine().GetTime().Now());
    }
    std::vector<BaseUnit*> GetFriendList() override { return friends; }
};

/// A shot that records when and at what it was fired, and does nothing else.
class FireLog : public ShotBase {
public:
    struct Entry {
        double time;
        engine::GameObject* target;
        engine::Vec3 position;
    };
    static std::vector<Entry>& Log();
    std::int32_t ShotCount() const override { return shotCount; }
    float ShotDelay() const override { return shotCountDelay; }
    void Fire(BaseUnit* unit, engine::GameObject* target) override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
    }
};

class UnitTest : public BattleTest {
protected:
    UnitTest();
    ~UnitTest() override;

    engine::TemplateLibrary& Library();

    /// The stage's pool with `perKind` labels of each kind waiting, and the HUD's label layer.
    void MakeLabelPool(int perKind);

    struct ShownLabel {
        LabelType type;
        std::string text;
        HitedLabel2::Motion motion;
    };
    /// The labels showing now, in the order they were taken.
    std::vector<ShownLabel> Shown() const;
    /// Every showing label back to its pool.
    void FreeLabels();

    /// A unit copied from a template, placed at x facing `dir`, fighting the other side.
    BaseUnit& Spawn(std::string_view path, float x, int dir);

    /// A plain unit template with a 1 x 1 body, built in code, on the given layer.
    void AddBodyTemplate(const std::string& path, const std::string& layer);
    void AddBodyTemplate(const std::string& path, const std::string& layer, engine::Json unit);

    /// Runs frames until the condition holds or `limit` seconds have passed.
    template <class Fn>
    bool RunUntil(Fn&& done, double limit) {
        const double end = engine.GetTime().Now() + limit;
        while (!done()) {
            if (engine.GetTime().Now() > end) return false;
            engine.Frame();
        }
        return true;
    }

    ResourcePool* pool = nullptr;
    CountingCamp<UnitCamp>* party = nullptr;
    CountingCamp<MonCamp>* monsters = nullptr;
};

} // namespace battle_test
