#pragma once
// A stage for unit tests: template types registered, a shot layer, a label pool,
// two counting camps, and helpers to make units from templates.

#include "BattleTestSupport.h"
#include "battle/ResourcePool.h"
#include "battle/BaseCamp.h"
#include "battle/BaseUnit.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/MonCamp.h"
#include "battle/ShotBase.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/ReadOnly.h"
#include "state/PTestManager.h"
#include "engine/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "skills/AttackShot.h"
#include "state/PersistData.h"
#include "battle/HitedLabel2.h"

#include <string>
#include <utility>
#include <vector>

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
    static std::vector<Entry>& Log() {
        static std::vector<Entry> log;
        return log;
    }
    std::int32_t ShotCount() const override { return shotCount; }
    float ShotDelay() const override { return shotCountDelay; }
    void Fire(BaseUnit* unit, engine::GameObject* target) override {
        ShotBase::Fire(unit, target);
        Log().push_back({GetEngine().GetTime().Now(), target, GetTransform().Position()});
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
    }
};

class UnitTest : public BattleTest {
protected:
    UnitTest() {
        RegisterFieldTemplateTypes();
        engine::TemplateTypes::Register<FireLog>();
        FireLog::Log().clear();
        GameData::ResetInstance();
        PersistData::ResetInstance();
        // The stage manager took the holders when it was made; give it the fresh ones.
        gm->gd = &GameData::GetInstance();
        gm->pd = &PersistData::GetInstance();
        ReadOnly& consts = ReadOnly::Get();
        consts.fAttackAccRate = 100.0f;
        consts.fMaxPiercePoint = 50.0f;
        PTestManager::Instance().betaDamageConstValue = 1.0f;
        gm->shotLayer = &engine.CreateObject("ShotLayer");
        gm->actingLayer = &engine.CreateObject("ActingLayer");
        MakeLabelPool(4);
        party = &engine.CreateObject("UnitCamp").AddComponent<CountingCamp<UnitCamp>>();
        monsters = &engine.CreateObject("MonCamp").AddComponent<CountingCamp<MonCamp>>();
        gm->unitCamp = party;
        gm->monCamp = monsters;
    }
    ~UnitTest() override {
        ReadOnly::ResetInstance();
        PTestManager::ResetInstance();
        PersistData::ResetInstance();
        GameData::ResetInstance();
    }

    engine::TemplateLibrary& Library() { return engine::TemplateLibrary::Of(engine); }

    /// The stage's pool with `perKind` labels of each kind waiting, and the HUD's label layer.
    void MakeLabelPool(int perKind) {
        pool = &engine.CreateObject("Pool").AddComponent<ResourcePool>();
        gm->pool = pool;
        hud->labelLayer = &engine.CreateObject("Labels");
        engine::GameObject& root = engine.CreateObject("LabelPool");
        for (int kind = 0; kind <= static_cast<int>(LabelType::LabelBlock); ++kind) {
            const char* name = ResourcePool::LabelName(static_cast<LabelType>(kind));
            engine::GameObject& node = root.AddChild(name);
            for (int i = 0; i < perKind; ++i) {
                engine::GameObject& label = node.AddChild(name);
                auto& text = label.AddChild("Text").AddComponent<engine::Label>();
                text.fontSize = 30;
                text.gradientTop = {1, 0.8f, 0, 1};
                text.gradientBottom = {1, 0.4f, 0, 1};
                text.effectColor = {0.2f, 0, 0, 1};
                label.AddComponent<HitedLabel2>().txt_num = &text;
                label.SetActive(false);
            }
        }
        pool->InitLabelPool(&root);
    }

    struct ShownLabel {
        LabelType type;
        std::string text;
        HitedLabel2::Motion motion;
    };
    /// The labels showing now, in the order they were taken.
    std::vector<ShownLabel> Shown() const {
        std::vector<ShownLabel> out;
        const engine::GameObject& layer = *hud->labelLayer;
        for (std::size_t i = 0; i < layer.ChildCount(); ++i) {
            const engine::GameObject& object = *layer.Child(i);
            const auto* label = object.GetComponent<HitedLabel2>();
            int kind = 0;
            while (object.Name() != ResourcePool::LabelName(static_cast<LabelType>(kind)))
                ++kind;
            out.push_back({static_cast<LabelType>(kind), label->text, label->motion});
        }
        return out;
    }
    /// Every showing label back to its pool.
    void FreeLabels() {
        while (hud->labelLayer->ChildCount() > 0)
            hud->labelLayer->Child(0)->GetComponent<HitedLabel2>()->Free();
    }

    /// A unit copied from a template, placed at x facing `dir`, fighting the other side.
    BaseUnit& Spawn(std::string_view path, float x, int dir) {
        engine::GameObject* object = Library().Instantiate(path);
        EXPECT_NE(object, nullptr) << path;
        auto* unit = object->GetComponent<BaseUnit>();
        unit->SetDirection(dir);
        object->GetTransform().SetLocalPosition({x, 0, 0});
        const bool mine = object->Layer() == engine::Layers::NameToLayer("UnitLayer");
        unit->targetLayer = engine::Layers::Mask({mine ? "MonsterLayer" : "UnitLayer"});
        unit->unitType = mine ? E_UnitType::HERO : E_UnitType::MONSTER;
        unit->camp = mine ? static_cast<BaseCamp*>(party) : static_cast<BaseCamp*>(monsters);
        return *unit;
    }

    /// A plain unit template with a 1 x 1 body, built in code, on the given layer.
    void AddBodyTemplate(const std::string& path, const std::string& layer,
                         engine::Json unit = engine::Json::object()) {
        unit["type"] = "BaseUnit";
        engine::Json collider = {{"type", "BoxCollider2D"}};
        collider["size"] = engine::Json::array({1, 1});
        collider["offset"] = engine::Json::array({0, 0.4});
        engine::Json root = {{"name", "Body"}, {"layer", layer}};
        root["components"] = engine::Json::array({collider, unit});
        Library().Add(path, root);
    }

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
