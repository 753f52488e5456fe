#pragma once
// One slot of the expedition board: its expedition, rewards, timer, the four requirement
// cells with the companions chosen for them, and the send, claim and instant-finish buttons.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "wire/FriendRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

class FriendData;
class GenericItemSlot;
class PopQuest;
class PopQuestClear;
class PopQuestFriendChoice;
struct FriendAdventureDB;
struct FriendAdventureGradeDB;

class PopQuestSlot : public engine::Component {
public:
    static constexpr std::int32_t kRequirements = 4;

    const FriendAdventureDB* avDB = nullptr;
    const FriendAdventureGradeDB* GradeDB = nullptr;
    engine::Handle<engine::Sprite> spr_QuestIcon;
    engine::Handle<engine::Label> lb_Questname;
    engine::Handle<engine::Label> lb_Questtime;
    engine::Handle<engine::Label> lb_ClearQuesttime;
    engine::Handle<engine::Label> lb_QuestState;
    engine::Handle<engine::Slider> sl_slidergage;
    engine::Handle<engine::GameObject> obj_CheckQuest;
    engine::Handle<engine::GameObject> obj_ClearQuest;
    engine::Handle<engine::GameObject> obj_FestClearQuest;
    engine::Handle<engine::Label> lb_ClearCost;
    engine::Handle<engine::Sprite> spr_ClearType;
    engine::Handle<engine::GameObject> Tr_QuestLevel;
    engine::Handle<engine::GameObject> FriendList;
    engine::Handle<engine::Sprite> spr_Reward;
    engine::Handle<PopQuestFriendChoice> FriendChoice;
    T_WEB_USER_FRIEND_ADVENTURE_SLOT cData;
    /// The companion chosen per requirement; null or an empty record when none.
    std::vector<std::shared_ptr<FriendData>> AdvantureFriendList;
    bool Init = false;
    std::int32_t i_SlotIndex = -1;
    engine::Handle<PopQuestClear> PopAdvanture;
    engine::Handle<PopQuestClear> PopClear;
    engine::Handle<PopQuest> cParent;
    bool FestClear = false;
    std::vector<engine::Handle<GenericItemSlot>> reward_slots;
    engine::Handle<engine::GameObject> tr_RewardView;
    engine::Handle<engine::GameObject> obj_Rewardview;
    engine::Handle<engine::GameObject> Info;
    engine::Handle<engine::Label> lb_Clear;
    std::int64_t strClearCostValue = -1;

    /// Fills the slot from its board record; a record without an expedition row keeps the
    /// previous content.
    void SetData(const T_WEB_USER_FRIEND_ADVENTURE_SLOT& record, PopQuest& board, std::int32_t index);
    void RefreshUI();
    /// The timer of an expedition under way: gauge, remaining time, claim or instant finish.
    void Time();
    /// Puts a companion into requirement `index`, or takes it out (null).
    void SetAdvantureSlot(std::shared_ptr<FriendData> unit, std::int32_t index);
    void NotiSlotOn();
    void NotiSlotOff();
    /// The send button: the send popup once four companions are chosen.
    void OpenGOGO();
    /// Claims the result once the timer ran out.
    void OnClickClear();
    /// Asks to finish the expedition now for its price.
    void OnClickFestClear();
    void CallbackFestClearYes();
    void PressOn();
    void OnPressRelease();
    /// The base success percent of the four chosen companions.
    [[nodiscard]] std::int32_t BaseSuccessPercent() const;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_QuestIcon", &PopQuestSlot::spr_QuestIcon)
            .Add("lb_Questname", &PopQuestSlot::lb_Questname)
            .Add("lb_Questtime", &PopQuestSlot::lb_Questtime)
            .Add("lb_ClearQuesttime", &PopQuestSlot::lb_ClearQuesttime)
            .Add("lb_QuestState", &PopQuestSlot::lb_QuestState)
            .Add("sl_slidergage", &PopQuestSlot::sl_slidergage)
            .Add("obj_CheckQuest", &PopQuestSlot::obj_CheckQuest)
            .Add("obj_ClearQuest", &PopQuestSlot::obj_ClearQuest)
            .Add("obj_FestClearQuest", &PopQuestSlot::obj_FestClearQuest)
            .Add("lb_ClearCost", &PopQuestSlot::lb_ClearCost)
            .Add("spr_ClearType", &PopQuestSlot::spr_ClearType)
            .Add("Tr_QuestLevel", &PopQuestSlot::Tr_QuestLevel)
            .Add("FriendList", &PopQuestSlot::FriendList)
            .Add("spr_Reward", &PopQuestSlot::spr_Reward)
            .Add("FriendChoice", &PopQuestSlot::FriendChoice)
            .Add("PopAdvanture", &PopQuestSlot::PopAdvanture)
            .Add("PopClear", &PopQuestSlot::PopClear)
            .Add("reward_slots", &PopQuestSlot::reward_slots)
            .Add("tr_RewardView", &PopQuestSlot::tr_RewardView)
            .Add("obj_Rewardview", &PopQuestSlot::obj_Rewardview)
            .Add("Info", &PopQuestSlot::Info)
            .Add("lb_Clear", &PopQuestSlot::lb_Clear);
    }

private:
    void OnUpdate() override;
    void OnHide() override;
    /// Sends the finish request (2 claim, 1 instant) with its reply handler.
    void SendFinish(int quickClearFlag);
    /// The requirement cell and the companion cell of child `index` of `FriendList`.
    [[nodiscard]] engine::GameObject* FriendChild(std::int32_t index) const;
};
