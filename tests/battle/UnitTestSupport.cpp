/*
 * Builds the stage that unit tests fight on and clears the shared state behind it. The constructor
 * registers the template types, renews the data singletons, fixes the damage constants and hangs
 * layers, a label pool and two camps on the stage manager. A test then adds or names a template,
 * spawns units from it and reads the outcome from the fire log, the camps' death lists and the
 * labels under the HUD's layer. The fire log and the singletons outlive a fixture, so their resets
 * are what keep tests apart.
 */
#include "UnitTestSupport.h"

#include "battle/BaseCamp.h"
#include "battle/BaseUnit.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/ResourcePool.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/ReadOnly.h"
#include "engine/physics/Layers.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Widget.h"
#include "skills/AttackShot.h"
#include "state/PTestManager.h"
#include "state/PersistData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace battle_test {

// One log serves all FireLog shots in the process. Entries stay until the UnitTest constructor
// clears them.
std::vector<FireLog::Entry>& FireLog::Log() {
    static std::vector<Entry> log;
    return log;
}

void FireLog::Fire(BaseUnit* unit, engine::GameObject* target) {
    // The base call comes first, so the position logged below is the one the shot has after it.
    ShotBase::Fire(unit, target);
    Log().push_back({GetEngine().GetTime().Now(), target, GetTransform().Position()});
}

UnitTest::UnitTest() {
    RegisterFieldTemplateTypes();
    engine::TemplateTypes::Register<FireLog>();
    FireLog::Log().clear();
    GameData::ResetInstance();
    PersistData::ResetInstance();
    // The stage manager took the holders when it was made; give it the fresh ones.
    gm->gd = &GameData::GetInstance();
    gm->pd = &PersistData::GetInstance();
    ReadOnly& consts = ReadOnly::Get();
    // These writes go into the shared instance and hold until the destructor resets it. Tests that
    // work out damage depend on the exact numbers.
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

UnitTest::~UnitTest() {
    ReadOnly::ResetInstance();
    PTestManager::ResetInstance();
    PersistData::ResetInstance();
    GameData::ResetInstance();
}

engine::TemplateLibrary& UnitTest::Library() { return engine::TemplateLibrary::Of(engine); }

// Builds one node per label kind with `perKind` inactive labels under it, all bearing the kind's
// name. The loop casts 0 up to LabelBlock, so the enum has to stay contiguous with LabelBlock
// last. InitLabelPool gets the tree once it is complete.
void UnitTest::MakeLabelPool(int perKind) {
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

std::vector<UnitTest::ShownLabel> UnitTest::Shown() const {
    std::vector<ShownLabel> out;
    const engine::GameObject& layer = *hud->labelLayer;
    for (std::size_t i = 0; i < layer.ChildCount(); ++i) {
        const engine::GameObject& object = *layer.Child(i);
        const auto* label = object.GetComponent<HitedLabel2>();
        int kind = 0;
        // The kind is recovered by counting up until the name matches. This relies on each object
        // in the layer carrying a name from LabelName, as MakeLabelPool gives them.
        while (object.Name() != ResourcePool::LabelName(static_cast<LabelType>(kind)))
            ++kind;
        out.push_back({static_cast<LabelType>(kind), label->text, label->motion});
    }
    return out;
}

void UnitTest::FreeLabels() {
    // Free takes the label out of this layer, so child 0 is a new one on each pass and the loop
    // ends.
    while (hud->labelLayer->ChildCount() > 0)
        hud->labelLayer->Child(0)->GetComponent<HitedLabel2>()->Free();
}

BaseUnit& UnitTest::Spawn(std::string_view path, float x, int dir) {
    engine::GameObject* object = Library().Instantiate(path);
    EXPECT_NE(object, nullptr) << path;
    auto* unit = object->GetComponent<BaseUnit>();
    unit->SetDirection(dir);
    object->GetTransform().SetLocalPosition({x, 0, 0});
    // The template's layer decides the side: UnitLayer makes a hero who targets monsters, and any
    // other layer makes a monster who targets heroes.
    const bool mine = object->Layer() == engine::Layers::NameToLayer("UnitLayer");
    unit->targetLayer = engine::Layers::Mask({mine ? "MonsterLayer" : "UnitLayer"});
    unit->unitType = mine ? E_UnitType::HERO : E_UnitType::MONSTER;
    // The casts give both arms of the conditional one type, since the two camp pointers are
    // unrelated to each other.
    unit->camp = mine ? static_cast<BaseCamp*>(party) : static_cast<BaseCamp*>(monsters);
    return *unit;
}

void UnitTest::AddBodyTemplate(const std::string& path, const std::string& layer) {
    AddBodyTemplate(path, layer, engine::Json::object());
}

// `unit` is taken by value because the type is written into it. Extra fields from the caller are
// kept, but a "type" of its own is overwritten.
void UnitTest::AddBodyTemplate(const std::string& path, const std::string& layer, engine::Json unit) {
    unit["type"] = "BaseUnit";
    engine::Json collider = {{"type", "BoxCollider2D"}};
    collider["size"] = engine::Json::array({1, 1});
    collider["offset"] = engine::Json::array({0, 0.4});
    engine::Json root = {{"name", "Body"}, {"layer", layer}};
    root["components"] = engine::Json::array({collider, unit});
    Library().Add(path, root);
}

} // namespace battle_test
