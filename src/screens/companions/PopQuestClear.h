#pragma once
// The expedition's send popup (base success, extra success bought, the send) and, on a
// second object, its result popup (success or failure with the reward's icon).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"

#include <cstdint>

class PopQuestSlot;
struct FriendAdventureDB;
struct FriendAdventureGradeDB;

class PopQuestClear : public engine::Component {
public:
    engine::Handle<engine::Label> lb_Title;
    engine::Handle<engine::Label> lb_Desc;
    engine::Handle<engine::Label> lb_Desc2;
    engine::Handle<engine::Label> lb_CostValue;
    engine::Handle<engine::Sprite> spr_CostType;
    engine::Handle<engine::GameObject> Advanture_btn;
    engine::Handle<engine::GameObject> Reward_btn;
    const FriendAdventureGradeDB* avGradeDB = nullptr;
    engine::Handle<PopQuestSlot> cParent;
    engine::Handle<engine::ScrollBar> obj_Gagebar;
    engine::Handle<engine::GameObject> obj_Grade;
    engine::Handle<engine::GameObject> obj_Success;
    engine::Handle<engine::GameObject> obj_Fail;
    std::int32_t count = 0;
    std::int32_t SucPercent = 0;
    bool Init = false;

    /// Shows the popup: 0 the send popup with the base percent, 1 success, 2 failure.
    void Setdata(const FriendAdventureDB& row, const FriendAdventureGradeDB& grade, PopQuestSlot& slot,
                 std::int32_t type, std::int32_t percent);
    void OnClickGoGo();
    void OnclickPlus();
    void OnclickMinus();
    void OnclickCountZero();
    void OnclickCountFull();
    void OnclickNo();
    /// The price of the extra percent bought, in the grade's add-cost currency.
    [[nodiscard]] std::int64_t ExtraCost() const;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_Title", &PopQuestClear::lb_Title)
            .Add("lb_Desc", &PopQuestClear::lb_Desc)
            .Add("lb_Desc2", &PopQuestClear::lb_Desc2)
            .Add("lb_CostValue", &PopQuestClear::lb_CostValue)
            .Add("spr_CostType", &PopQuestClear::spr_CostType)
            .Add("Advanture_btn", &PopQuestClear::Advanture_btn)
            .Add("Reward_btn", &PopQuestClear::Reward_btn)
            .Add("obj_Gagebar", &PopQuestClear::obj_Gagebar)
            .Add("obj_Grade", &PopQuestClear::obj_Grade)
            .Add("obj_Success", &PopQuestClear::obj_Success)
            .Add("obj_Fail", &PopQuestClear::obj_Fail);
    }

private:
    /// The rate label, gauge and price after a change of the extra percent.
    void ShowCount();
    /// A currency's or reward's icon on the cost sprite.
    void ShowCostIcon(const std::string& kind);
};
