#pragma once
// The enhancement transfer panel of the equipment screen: the player picks a source item,
// confirms it, picks a target of the same grade and part with a lower level, and confirms
// through the lobby's shared warning. The server decides the outcome; the source picture
// flies onto the target and the result popup reveals it. While the panel shows, the screen
// is in POWER and its inventory lists only the items the current step may pick.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <memory>
#include <string>

class EquipData;
class EquipItem;
class PopEquip;
class PopOdinWarning;
struct OdinPowerDB;
struct T_WEB_ODIN_POWER;

class PopOdinPower : public engine::Component {
public:
    using Item = std::shared_ptr<EquipData>;
    enum class E_Select { NONE = 0, PREV_READY = 1, PREV_SELECTED = 2, AFTER_SELECT = 3 };

    /// Seconds the source picture takes to fly onto the target.
    static constexpr float kFlySeconds = 0.3f;

    // ---- widgets (editor-set) ------------------------------------------------------------
    engine::Handle<PopEquip> cParent;
    /// The lobby's warning shared with jewel making; its yes sends the request.
    engine::Handle<PopOdinWarning> cPopOdinWarning;
    engine::Handle<engine::Sprite> spr_cost;
    engine::Handle<engine::Label> txt_cost, txt_info, lb_successRate;
    engine::Handle<engine::GameObject> obj_question2, obj_select1, obj_select2;
    /// The source and the target slot; each carries an inventory cell.
    engine::Handle<engine::GameObject> t_iconSlot1, t_iconSlot2;
    engine::Handle<engine::GameObject> active_effect;

    // ---- state ---------------------------------------------------------------------------
    /// The uid drawn as selected in the inventory; -1 when none.
    std::int64_t equip_uid_selected_inventory = -1;
    Item sourceEquipData, targetEquipData;
    E_Select selectedState = E_Select::NONE;
    /// The source as it was when the request went out.
    std::string previous_equip_id;
    int previous_equip_level = 0;
    /// The outcome of the last reply: "SUCCESS", "DOWN" or "FAIL".
    std::string sResult;
    /// The screen's part tab (`E_UI_Tab_Equip`, ALL at first) and page; the drawing does
    /// not depend on them.
    int curTabType = 6;
    int curInvenIdx = 0;

    /// Whether the inventory lists the item at the current step; `grade` is the source's
    /// grade, 0 without a source.
    [[nodiscard]] bool IsEnoughCondition(const EquipData& item, std::int32_t grade) const;
    /// An inventory item was clicked while the panel shows.
    void SelectedOne(const Item& item);
    void RefreshUI();
    void RefreshUIInfo();
    void RefreshUICost();
    void RefreshUISuccessRate();
    void RefreshUISourceTargetSlots();
    void RefreshUIInventory();
    /// The source's transfer row; null without a source or a row.
    [[nodiscard]] const OdinPowerDB* SourceRow() const;
    /// The success share of a row's three weights in percent; 0 when they sum to 0.
    [[nodiscard]] static double SuccessPercent(const OdinPowerDB& row);

    void OnClickEquip1();
    void OnClickEquip2();
    void OnClickSelected1();
    void OnClickOk();
    [[nodiscard]] bool IsEnoughCost() const;
    /// Sends the transfer request (the warning's yes).
    void ExcuteMove();
    void CallbackExcute(const T_WEB_ODIN_POWER& reply);
    /// Flies the source picture onto the target under the animation lock.
    void CallBackExcuteAnimChain(const Item& item);
    /// The end of the flight: the panel starts over and the result popup opens.
    void CallBackExcuteChain(const Item& item);

    void SetSelectedState(E_Select state) { selectedState = state; }
    void SetSourceEquipData(Item item) { sourceEquipData = std::move(item); }
    void SetTargetEquipData(Item item) { targetEquipData = std::move(item); }
    void SetTabType(int tab) { curTabType = tab; }
    void SetInvenIdx(int page) { curInvenIdx = page; }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &PopOdinPower::cParent)
            .Add("cPopOdinWarning", &PopOdinPower::cPopOdinWarning)
            .Add("spr_cost", &PopOdinPower::spr_cost)
            .Add("txt_cost", &PopOdinPower::txt_cost)
            .Add("txt_info", &PopOdinPower::txt_info)
            .Add("obj_question2", &PopOdinPower::obj_question2)
            .Add("obj_select1", &PopOdinPower::obj_select1)
            .Add("obj_select2", &PopOdinPower::obj_select2)
            .Add("t_iconSlot1", &PopOdinPower::t_iconSlot1)
            .Add("t_iconSlot2", &PopOdinPower::t_iconSlot2)
            .Add("active_effect", &PopOdinPower::active_effect)
            .Add("lb_successRate", &PopOdinPower::lb_successRate);
    }

private:
    void OnShow() override;
    /// Source and target dropped, back to the first step.
    void ResetSelection();
    [[nodiscard]] static EquipItem* CellOf(const engine::Handle<engine::GameObject>& slot);
};
