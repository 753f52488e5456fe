// The stage manager's reward services: experience and gold with the player's
// bonuses, and the drops that show them on the field.

#include "state/MgrTime.h"
#include "battle/DropBox.h"
#include "battle/DropItem.h"
#include "battle/GameManager.h"
#include "battle/BackgroundEffectMgr.h"
#include "battle/BattleCamera.h"
#include "battle/MonCamp.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "net/PopConnecting.h"
#include "skills/EquipSetSkill.h"
#include "state/GX.h"

namespace {

// Index into array_stat_option. GetGoldCalc reads the value there as a percentage of the base
// gold.
constexpr std::size_t kGoldAmountOption = 10;
// Caps how many coins are thrown, not the amount paid: 5000 gold throws three large coins, and the
// first one holds all 5000.
constexpr std::int64_t kMaxCoinsPerSize = 3;

// Gives null when the pool has no object, so callers must test the result. Position and scale are
// written after the object joins the reward layer, so reparenting cannot shift the final place.
engine::GameObject* PlaceDrop(GameManager& stage, const std::string& name, engine::Vec3 position,
                              float scale) {
    engine::GameObject* object = TakeDropFromPool(stage.GetEngine(), name);
    if (!object) return nullptr;
    if (engine::GameObject* layer = stage.rewardLayer.Get()) object->SetParent(layer, false);
    object->SetActive(true);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale({scale, scale, scale});
    return object;
}

} // namespace

// The three percentages are summed before they are applied: a base of 200 with 10, 20 and 20
// percent gives 200 + 100 = 300. The bonus goes through float and is cut toward zero, while the
// base is added as an exact integer.
std::int64_t GameManager::GetExpCalc(std::int64_t expBase) const {
    const std::int32_t percent =
        relicRateR17 + GX::gd->GetExpPercent() + MgrTime::Instance().GetAddRate_hot_time_event("user_exp");
    return expBase +
           static_cast<std::int64_t>(static_cast<float>(expBase) * (static_cast<float>(percent) / 100.0f));
}

// Each bonus is taken from goldBase and cut to a whole number by itself, so bonuses do not
// compound. With a base of 150, a skill of 5 percent and a relic of 5 percent add 7 each, giving
// 164.
std::int64_t GameManager::GetGoldCalc(std::int64_t goldBase) const {
    const GameData& data = GX::gd;
    std::int64_t skill = 0;
    // relicRateR18 raises the skill's percentage and counts only while the gold_amount entry
    // exists.
    if (const std::int32_t* amount = data.goods_skill_effectList.Find("gold_amount"))
        skill = goldBase * static_cast<std::int64_t>(*amount + relicRateR18) / 100;
    std::int64_t stat = 0;
    if (const float option = data.array_stat_option[kGoldAmountOption]; option > 0.0f)
        stat = static_cast<std::int64_t>(static_cast<float>(goldBase) * option / 100.0f);
    const std::int64_t relic = goldBase * static_cast<std::int64_t>(relic_goldRate) / 100;
    const int hotTime = MgrTime::Instance().GetAddRate_hot_time_event("gold");
    const auto hot =
        static_cast<std::int64_t>(static_cast<float>(goldBase) * (static_cast<float>(hotTime) / 100.0f));
    return goldBase + skill + stat + relic + hot;
}

// The result is the pool name that PlaceDrop looks up. Plain gold and unknown types both end at
// GOLD.
std::string GameManager::GetResName_money(std::string_view money_type) {
    if (money_type == "oracle") return "ORACLE";
    if (money_type == "soul_stone") return "SOUL_STONE";
    if (money_type == "immortal_coin") return "IMMORTAL_COIN";
    return "GOLD";
}

void GameManager::CreateItem(engine::Vec3 position, std::int64_t itemNum, std::string_view money_type,
                             bool bOnlyShow, bool bBossDrop) {
    if (itemNum == 0) return;
    const std::string name = GetResName_money(money_type);
    bool carried = false;
    // Throws one object. The first one made in a carrier slot gets the whole itemNum and the
    // others get 0, so picking up several coins does not pay the amount several times.
    const auto throwOne = [&](float scale, bool carrierSlot) {
        engine::GameObject* object = PlaceDrop(*this, name, position, scale);
        DropItem* item = object ? object->GetComponent<DropItem>() : nullptr;
        const bool carries = carrierSlot && !carried;
        if (carries && object) carried = true;
        if (item) item->SetData(carries && object ? itemNum : 0, this, bOnlyShow, false, bBossDrop);
        return object != nullptr;
    };
    if (money_type == "gold") {
        // Three sizes, at most three coins each; only one size is ever non-zero.
        const std::int64_t small = itemNum <= 99 ? itemNum : 0;
        // For 250 gold, small is 0, middle is 2 and large is 0, so two coins of scale 0.7 appear.
        // Below 100 the division already gives 0.
        const std::int64_t middle = itemNum < 1000 ? itemNum / 100 : 0;
        const std::int64_t large = itemNum / 1000;
        const std::pair<std::int64_t, float> sizes[] = {{small, 0.5f}, {middle, 0.7f}, {large, 1.0f}};
        // A negative amount makes the counts zero or less, so no coin is thrown.
        for (const auto& [count, scale] : sizes)
            for (std::int64_t i = 0; i < std::min(count, kMaxCoinsPerSize); ++i)
                throwOne(scale, true);
        return;
    }
    if (itemNum < 0) return;
    // The first object carries the amount whether or not it could be made.
    for (std::int64_t i = 0; i < itemNum; ++i) {
        carried = i > 0;
        throwOne(1.0f, i == 0);
    }
}

// The air state and ground height are set before SetData, so they are in place when the box
// receives its reward.
void GameManager::CreateBox(engine::Vec3 pos, bool bAir, float bGroundPosY, const std::string& reward_id,
                            std::int32_t pos_order) {
    engine::GameObject* object = PlaceDrop(*this, "BOX", pos, 1.0f);
    DropBox* box = object ? object->GetComponent<DropBox>() : nullptr;
    if (!box) return;
    box->SetAir(bAir, bGroundPosY);
    box->SetData(reward_id, this, pos_order);
}

// Same steps as the overload above, but the reward comes as a type and value instead of an id.
void GameManager::CreateBox(engine::Vec3 pos, bool bAir, float bGroundPosY, const DropData& dropData,
                            std::int32_t pos_order) {
    engine::GameObject* object = PlaceDrop(*this, "BOX", pos, 1.0f);
    DropBox* box = object ? object->GetComponent<DropBox>() : nullptr;
    if (!box) return;
    box->SetAir(bAir, bGroundPosY);
    box->SetData(dropData.RewardType, dropData.value, this, pos_order);
}
