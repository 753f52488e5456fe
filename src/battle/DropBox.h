#pragma once
// An equipment or jewel box thrown onto the field: it lands, plays its grade's
// effect and is collected by a tap (when the box inventory has room) or after 3 s.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/template/FieldDecl.h"
#include "state/InventoryRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class GameManager;

class DropBox : public engine::Component {
public:
    float clearTime = 3.0f;
    float rand_y = 1.5f;
    bool bCompleted = false;
    engine::TemplateRef finishEff;
    std::vector<engine::Handle<engine::GameObject>> summon_effList;
    std::vector<engine::Handle<engine::GameObject>> summon_effJemList;
    std::vector<engine::Handle<engine::GameObject>> equipBoxList;
    engine::Handle<engine::GameObject> jwBox;
    std::vector<std::string> snd_dropList;
    std::vector<std::string> snd_obtainList;
    std::string reward_id;
    std::int32_t box_grade = 0;
    GameType::E_RewardType rewardType = GameType::E_RewardType::NONE;
    bool isAir = false;
    float groundY = 0.0f;
    engine::Handle<GameManager> gm;

    void SetAir(bool air, float ground) {
        isAir = air;
        groundY = ground;
    }
    /// A table box by its reward id, thrown `index` × 0.5 s from now.
    void SetData(const std::string& rewardId, GameManager* manager, std::int32_t index);
    /// A box of a kind and grade, thrown `index` × 0.5 s from now.
    void SetData(GameType::E_RewardType type, std::int32_t grade, GameManager* manager, std::int32_t index);
    void OnClick();
    [[nodiscard]] bool IsNormalBox() const { return box_grade == 1; }
    [[nodiscard]] bool IsRareBox() const { return box_grade == 2; }
    /// Collected: the obtain sound and effect, back to its pool (once).
    void Clear();
    void OnTween();
    void OnTweenOneBox();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("clearTime", &DropBox::clearTime)
            .Add("rand_y", &DropBox::rand_y)
            .Add("finishEff", &DropBox::finishEff)
            .Add("summon_effList", &DropBox::summon_effList)
            .Add("summon_effJemList", &DropBox::summon_effJemList)
            .Add("equipBoxList", &DropBox::equipBoxList)
            .Add("jwBox", &DropBox::jwBox)
            .Add("snd_dropList", &DropBox::snd_dropList)
            .Add("snd_obtainList", &DropBox::snd_obtainList);
    }

private:
    void OnShow() override;
    void Throw(float spreadX);
    void OnCompleteDrop();
    void CoSummonEffect();
    void PlaySound(const std::vector<std::string>& sounds) const;
    void PlayEffect(engine::GameObject* templ);
};
