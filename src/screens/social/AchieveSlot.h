#pragma once
// One achievement chain's row: the current row's name, description, progress with its
// bar, reward icon and count, and the claim button of a reached row.

#include "data/tables/AchievementTables.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PopAchieve;
struct T_WEB_ACHIEVEMENT_REWARD_ACHIEVEMENT;

class AchieveSlot : public engine::Component {
public:
    /// The chain's first row.
    std::optional<AchieveDB> aDB;
    engine::Handle<PopAchieve> cPopAchieve;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Label> lb_desc;
    engine::Handle<engine::Label> lb_targetCount;
    engine::Handle<engine::Slider> pBar_targetCount;
    /// In progress, claim button, done.
    std::vector<engine::Handle<engine::GameObject>> obj_btns;
    engine::Handle<engine::Sprite> spr_equip;
    engine::Handle<engine::Sprite> spr_equip_grade;
    engine::Handle<engine::Sprite> spr_friend;
    engine::Handle<engine::Sprite> spr_avatar;
    engine::Handle<engine::Sprite> spr_avatar_grade;
    engine::Handle<engine::Sprite> spr_box;
    engine::Handle<engine::Sprite> spr_advS;
    engine::Handle<engine::Sprite> spr_advM;
    engine::Handle<engine::Sprite> spr_advL;
    engine::Handle<engine::Sprite> spr_money;
    engine::Handle<engine::Sprite> spr_jewel;
    engine::Handle<engine::Label> lb_rewardCount;

    /// Binds the chain by its first row and redraws.
    void SetData(const AchieveDB& first);
    void RefreshUI();
    void SetUIStatus(std::int32_t status);
    void SetUIRewardIcon(const std::string& item);
    void SetUIRewardCount(const std::string& item, std::int64_t count);
    void HideUIAllIcon();
    /// Claims the current row's reward after the space and cap checks.
    void OnClickGet();
    void CallbackGetReward(const T_WEB_ACHIEVEMENT_REWARD_ACHIEVEMENT& reply);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_name", &AchieveSlot::lb_name)
            .Add("lb_desc", &AchieveSlot::lb_desc)
            .Add("lb_targetCount", &AchieveSlot::lb_targetCount)
            .Add("pBar_targetCount", &AchieveSlot::pBar_targetCount)
            .Add("obj_btns", &AchieveSlot::obj_btns)
            .Add("spr_equip", &AchieveSlot::spr_equip)
            .Add("spr_equip_grade", &AchieveSlot::spr_equip_grade)
            .Add("spr_friend", &AchieveSlot::spr_friend)
            .Add("spr_avatar", &AchieveSlot::spr_avatar)
            .Add("spr_avatar_grade", &AchieveSlot::spr_avatar_grade)
            .Add("spr_box", &AchieveSlot::spr_box)
            .Add("spr_advS", &AchieveSlot::spr_advS)
            .Add("spr_advM", &AchieveSlot::spr_advM)
            .Add("spr_advL", &AchieveSlot::spr_advL)
            .Add("spr_money", &AchieveSlot::spr_money)
            .Add("spr_jewel", &AchieveSlot::spr_jewel)
            .Add("lb_rewardCount", &AchieveSlot::lb_rewardCount);
    }

private:
    /// The row the chain stands at.
    [[nodiscard]] const AchieveDB* Current() const;
};
