/*
 * Runs a tappable reward box: it settles which box id to show, picks the matching look, and on a
 * tap opens the advert offer or grants the reward through the HUD. The id settled when showing
 * stays in mystery_box_id and is what the later tap acts on. Granted money is shown as items
 * dropped at the hero, through a call separate from the tap.
 */
#include "battle/DropArtifactBox.h"

#include "battle/RewardedAdManager.h"
#include "state/VHMysteryBoxCooldownManager.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/StageScreens.h"
#include "battle/WeightedPick.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "state/GX.h"
#include "battle/UIManager.h"
#include "data/BoxTables.h"

#include <vector>

namespace {
constexpr std::int64_t kMaxItems = 10;
}

DropArtifactBox::DropArtifactBox() = default;
DropArtifactBox::DropArtifactBox(const DropArtifactBox&) = default;

void DropArtifactBox::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClick", &DropArtifactBox::OnClick);
    table.Add("HideMysteryBox", &DropArtifactBox::HideMysteryBox);
}

void DropArtifactBox::OnCreate() {
    if (!gm) gm = GetEngine().FindComponent<GameManager>();
}

void DropArtifactBox::ShowMysteryBox(std::int32_t id) {
    Owner().SetActive(true);
    SetMysteryBoxId(id);
    // Reads the stored id, not the argument, which may be -1.
    const bool advert = GX::gd->IsMysterBox_ad(mystery_box_id);
    if (engine::GameObject* ad = obj_box_ad.Get()) ad->SetActive(advert);
    if (engine::GameObject* normal = obj_box_normal.Get()) normal->SetActive(!advert);
}

void DropArtifactBox::HideMysteryBox() {
    Owner().SetActive(false);
}

void DropArtifactBox::SetMysteryBoxId(std::int32_t id) {
    if (id != -1) {
        mystery_box_id = id;
        return;
    }
    const GameData& data = GX::gd;
    const GameManager* stage = gm.Get();
    const RewardedAdManager* ads = stage ? stage->ads.Get() : nullptr;
    // With no stage or no advert manager, advert boxes count as not ready and stay out of the
    // draw.
    const bool advertReady = ads && ads->IsReady();
    const VHMysteryBoxCooldownManager& cooldowns = VHMysteryBoxCooldownManager::Instance();
    std::vector<const MysteryBoxDB*> candidates;
    for (const auto& [key, row] : data.dicMysteryBoxDB) {
        if (!advertReady && data.IsMysterBox_ad(row.mystery_id)) continue;
        if (cooldowns.IsCooldown(row.mystery_id)) continue;
        candidates.push_back(&row);
    }
    // Box 1 stands unless the draw below yields a candidate.
    mystery_box_id = 1;
    const auto rateOf = [&](std::size_t i) { return candidates[i]->data_rate; };
    const std::int64_t total = TotalWeight(candidates.size(), rateOf);
    const int roll = GetEngine().GetRandom().Range(0, static_cast<int>(total));
    if (const auto pick = PickByWeight(candidates.size(), rateOf, roll, E_PickRule::SumAboveRoll))
        mystery_box_id = candidates[*pick]->mystery_id;
    platform::Log::Message("신비한상자 생성(id - " + std::to_string(mystery_box_id) + ")");
}

void DropArtifactBox::OnClick() {
    GameManager* stage = gm.Get();
    const BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    // A tap counts only with a living hero in a stage that isn't paused; with no stage at all, the
    // hero is null too.
    if (isLock || (stage && stage->IsPause()) || !hero || hero->isDead) return;
    UIManager* hud = stage ? stage->um.Get() : nullptr;
    if (!hud) return;
    if (GX::gd->IsMysterBox_ad(mystery_box_id)) {
        if (const auto& offer = StageScreens::Current().OpenMysteryBoxOffer)
            offer(*hud, GX::gd->dicMysteryBoxDB.Find(mystery_box_id));
        // Returns even when no offer screen is set, so an advert box never falls through to the
        // normal reward.
        return;
    }
    hud->SetRewardMysteryBox();
}

void DropArtifactBox::CreateItem(std::int64_t amount, GameType::E_DropType type) {
    if (amount <= 0) return;
    GameManager* stage = gm.Get();
    const BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    if (!stage || !hero) return;
    const std::string name = GameType::DropTypeName(type);
    engine::Vec3 at = hero->GetTransform().Position();
    at.z -= 0.1f;
    const float scale = type == GameType::E_DropType::GOLD ? 0.7f : 1.0f;
    // An amount of 250 asks for 10 items, the first worth 250 and the other nine 0; an amount of 3
    // asks for 3.
    const std::int64_t count = amount < kMaxItems ? amount : kMaxItems;
    for (std::int64_t i = 0; i < count; ++i) {
        engine::GameObject* object = TakeDropFromPool(GetEngine(), name);
        if (!object) continue;
        if (engine::GameObject* layer = stage->rewardLayer.Get()) object->SetParent(layer, false);
        object->SetActive(true);
        // Position and scale are set after the parent, so that joining the layer can't displace
        // the item afterwards.
        object->GetTransform().SetPosition(at);
        object->GetTransform().SetLocalScale({scale, scale, scale});
        if (auto* item = object->GetComponent<DropItem>()) {
            item->rand_y = 1.5f;
            item->SetData(i == 0 ? amount : 0, stage, false, true, false);
        }
    }
}
