/*
 * Turns the reward lists carried by a unit into thrown objects. Money goes through CreateItem,
 * which takes an item from the pool or a template, places it at the thrower and starts its throw;
 * boxes are left to the GameManager.
 */
#include "battle/DropRewardBase.h"
#include "engine/template/TemplateFields.h"

#include "battle/BaseUnit.h"
#include "battle/DropArtifactBox.h"
#include "battle/DropBox.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"

void RegisterDropTemplateTypes() {
    engine::TemplateTypes::Register<DropItem>();
    engine::TemplateTypes::Register<DropBox>();
    engine::TemplateTypes::Register<DropArtifactBox>();
    engine::TemplateTypes::Register<DropRewardOption>();
    engine::TemplateTypes::Register<DropRewardBoxOption>();
    engine::TemplateTypes::Register<HitedRewardOption>();
    engine::TemplateTypes::Register<DropCardAni>();
}

void DropRewardBase::OnCreate() {
    // May be null: money is then thrown without a stage or reward layer, and DropRewardBoxOption
    // throws nothing.
    cUnit = GetComponent<BaseUnit>();
}

void DropRewardBase::CreateItem(std::int64_t amount, GameType::E_DropType type) {
    if (amount == 0) return;
    BaseUnit* unit = cUnit.Get();
    GameManager* stage = unit ? unit->gm.Get() : nullptr;
    engine::GameObject* object = TakeDropFromPool(GetEngine(), GameType::DropTypeName(type));
    if (!object) return;
    if (engine::GameObject* layer = stage ? stage->rewardLayer.Get() : nullptr)
        object->SetParent(layer, false);
    object->SetActive(true);
    // Set after the parent, so joining the layer cannot displace the item. Position and scale both
    // need resetting because a reused item ended its last flight shrunk and away from here.
    object->GetTransform().SetPosition(GetTransform().Position());
    object->GetTransform().SetLocalScale({1, 1, 1});
    if (auto* item = object->GetComponent<DropItem>()) item->SetData(amount, stage, false, false, false);
}

void DropRewardOption::DropReward() {
    for (const ObjRewardData& entry : rewardList) {
        if (entry.dropType == GameType::E_DropType::BOX) continue;
        for (std::int32_t i = 0; i < entry.count; ++i)
            CreateItem(entry.amount, entry.dropType);
    }
}

void DropRewardBoxOption::DropReward() {
    BaseUnit* unit = cUnit.Get();
    GameManager* stage = unit ? unit->gm.Get() : nullptr;
    if (!stage) return;
    std::int32_t index = 0;
    // Each box gets its own index from 0 up, the number by which DropBox staggers throws.
    for (const ObjRewardBoxData& entry : rewardList)
        stage->CreateBox(GetTransform().Position(), unit->isAir, unit->groundPosY, entry.rewardIdx, index++);
}

void HitedRewardOption::DropReward() {
    const int roll = GetEngine().GetRandom().Range(0, 100);
    std::int32_t sum = 0;
    for (ObjHitedRewardData& entry : rewardList) {
        sum += entry.rate;
        // Rates add up to thresholds: with rates 30 and 50, a roll of 29 picks the first entry, 30
        // to 79 the second, and 80 or more pays nothing.
        if (sum <= roll) continue;
        if (entry.dropType == GameType::E_DropType::BOX) return;
        if (entry.curAmount >= entry.limitAmount) continue; // at its limit: the next entry pays instead
        for (std::int32_t i = 0; i < entry.count; ++i) {
            CreateItem(entry.amount, entry.dropType);
            // The loop holds a reference, so the total stays in the list and the limit counts
            // across hits.
            entry.curAmount += entry.amount;
        }
        return;
    }
}

void DropCardAni::OnUpdate() {
    if (!bOn) return;
    engine::Transform& t = GetTransform();
    engine::Vec3 angles = t.LocalEulerAngles();
    angles.y += 1.0f;
    t.SetLocalEulerAngles(angles);
}
