#pragma once
// Reward options that fixed objects carry: items thrown at death (money, boxes) and
// on every hit, and the spinning card. The items only show their amounts.

#include "battle/DropItem.h"
#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <string>
#include <vector>

class BaseUnit;

struct ObjRewardData {
    GameType::E_DropType dropType = GameType::E_DropType::GOLD;
    std::int32_t count = 0;
    std::int32_t amount = 0;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("dropType", &ObjRewardData::dropType)
            .Add("count", &ObjRewardData::count)
            .Add("amount", &ObjRewardData::amount);
    }
};

struct ObjRewardBoxData {
    std::string rewardIdx;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rewardIdx", &ObjRewardBoxData::rewardIdx);
    }
};

struct ObjHitedRewardData {
    GameType::E_DropType dropType = GameType::E_DropType::GOLD;
    std::int32_t count = 0;
    std::int32_t amount = 0;
    std::int32_t rate = 0;
    std::int32_t limitAmount = 0;
    std::int32_t curAmount = 0; ///< amount already paid by this object
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("dropType", &ObjHitedRewardData::dropType)
            .Add("count", &ObjHitedRewardData::count)
            .Add("amount", &ObjHitedRewardData::amount)
            .Add("rate", &ObjHitedRewardData::rate)
            .Add("limitAmount", &ObjHitedRewardData::limitAmount);
    }
};

class DropRewardBase : public engine::Component {
public:
    engine::Handle<BaseUnit> cUnit;

    virtual void DropReward() {}
    /// Throws one item of that kind carrying `amount` from the object (nothing for 0).
    void CreateItem(std::int64_t amount, GameType::E_DropType type);

protected:
    DropRewardBase() = default;
    DropRewardBase(const DropRewardBase&) = default;
    void OnCreate() override;
};

class DropRewardOption : public DropRewardBase {
public:
    std::vector<ObjRewardData> rewardList;
    void DropReward() override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rewardList", &DropRewardOption::rewardList);
    }
};

class DropRewardBoxOption : public DropRewardBase {
public:
    std::vector<ObjRewardBoxData> rewardList;
    void DropReward() override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rewardList", &DropRewardBoxOption::rewardList);
    }
};

class HitedRewardOption : public DropRewardBase {
public:
    std::vector<ObjHitedRewardData> rewardList;
    /// One hit: one roll over the rates; an entry at its limit hands the roll on.
    void DropReward() override;
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("rewardList", &HitedRewardOption::rewardList);
    }
};

/// A small card that turns by 1 degree about the vertical axis every frame while enabled.
class DropCardAni : public engine::Component {
public:
    bool bOn = false;

private:
    void OnShow() override { bOn = true; }
    void OnHide() override { bOn = false; }
    void OnUpdate() override;
};

/// Registers the drop components for templates.
void RegisterDropTemplateTypes();
