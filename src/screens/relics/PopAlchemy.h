/*
 * Declares the alchemy screen and the cell it is built from. The screen gives each cell a kind and
 * a handle back to itself; the cell uses that handle to reach the shared popups for buying a slot
 * and for extraction. Cells keep their browsed sub id to themselves, and the screen reads it on
 * closing to fill its map of pending requests. That map and its flag carry the state from one
 * server reply to the next.
 */
#pragma once
// The alchemy screen: one cell per alchemy kind, each browsing the kind's sub slots;
// the browsed sub slot of every kind becomes its selected one when the screen closes,
// through one select request per changed kind, sent one after another.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "screens/relics/AlchemyOpenSlot.h"
#include "screens/relics/PopAlchemyExtraction.h"
#include "ui/PopBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Grid;
}

class AlchemyData;
struct AlchemyDB;
struct T_WEB_ALCHEMY_SELECT_SLOT;
struct T_WEB_SHOP_BUY_SHOP_ITEM;
class PopAnimCtrl;
// Declared ahead because the cell holds a handle to the screen, whose class comes after it.
class PopAlchemy;

/// One alchemy kind on the screen: the shown sub slot in its locked, empty or filled look.
class Alchemy_slot_alchemy : public engine::Component {
public:
    // Counts from 1, whereas the frame lists and the screen's slots are indexed from 0.
    std::int32_t alchemy_id = 1;
    // The sub slot on view, which may differ from the stored selection until the screen closes.
    std::int32_t alchemy_sub_id = 0;
    // Null for a locked slot; an option_type of -1 marks an open slot with no effect yet.
    std::shared_ptr<AlchemyData> alchemyData;
    // Points at a row owned by the game tables; the cell does not free it. May be null if no row
    // exists.
    const AlchemyDB* alchemyDB = nullptr;
    engine::Handle<PopAlchemy> popAlchemy;

    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> obj_lock;
    engine::Handle<engine::GameObject> obj_lock_cost;
    engine::Handle<engine::Sprite> spr_lock_money;
    engine::Handle<engine::Label> lb_lock_cost;
    engine::Handle<engine::GameObject> obj_empty;
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<engine::Sprite> spr_equip_icon;
    engine::Handle<engine::Label> lb_grade;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Label> lb_set;
    engine::Handle<engine::Label> lb_desc;
    std::vector<engine::Handle<engine::GameObject>> obj_edges;   ///< by kind - 1
    std::vector<engine::Handle<engine::GameObject>> obj_selects; ///< by kind - 1
    std::vector<engine::Handle<engine::Sprite>> spr_circles;     ///< sub slots 0 to 4
    engine::Handle<engine::Grid> grid_circles;                   ///< lays the shown circles out
    // Hidden while the slot is locked, shown for both empty and filled ones.
    engine::Handle<engine::GameObject> btn_extract;
    engine::Handle<engine::GameObject> obj_flash;

    void SetData(PopAlchemy* screen, std::int32_t alchemyId);
    // Has to run before IsLock or IsEmpty can be relied on after a change of sub id, since both
    // look at the cached alchemyData.
    void LoadAlchemyInfo();
    void RefreshUI();
    [[nodiscard]] bool IsLock() const { return alchemyData == nullptr; }
    [[nodiscard]] bool IsEmpty() const;
    // Nearest visible sub id below the given one, or -1; the counterpart below searches upwards.
    [[nodiscard]] std::int32_t Get_alchemy_prev_sub_id(std::int32_t subId) const;
    [[nodiscard]] std::int32_t Get_alchemy_next_sub_id(std::int32_t subId) const;
    [[nodiscard]] bool IsMoneyRequired() const;
    [[nodiscard]] bool IsEnoughVipRank() const;

    void OnClickLeft();
    void OnClickRight();
    void OnClickExtract();
    void OnClickOpenSlot();
    // Sends the purchase without asking or checking the price; OnClickOpenSlot does both
    // beforehand.
    void OpenSlot();
    void CallbackBuyItem(const T_WEB_SHOP_BUY_SHOP_ITEM& reply);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The keys repeat the member names. The browsed sub id and the loaded data are left out,
        // as SetData and LoadAlchemyInfo fill them at run time.
        f.Add("alchemy_id", &Alchemy_slot_alchemy::alchemy_id)
            .Add("popAlchemy", &Alchemy_slot_alchemy::popAlchemy)
            .Add("spr_icon", &Alchemy_slot_alchemy::spr_icon)
            .Add("obj_lock", &Alchemy_slot_alchemy::obj_lock)
            .Add("obj_lock_cost", &Alchemy_slot_alchemy::obj_lock_cost)
            .Add("spr_lock_money", &Alchemy_slot_alchemy::spr_lock_money)
            .Add("lb_lock_cost", &Alchemy_slot_alchemy::lb_lock_cost)
            .Add("obj_empty", &Alchemy_slot_alchemy::obj_empty)
            .Add("obj_info", &Alchemy_slot_alchemy::obj_info)
            .Add("spr_equip_icon", &Alchemy_slot_alchemy::spr_equip_icon)
            .Add("lb_grade", &Alchemy_slot_alchemy::lb_grade)
            .Add("lb_name", &Alchemy_slot_alchemy::lb_name)
            .Add("lb_set", &Alchemy_slot_alchemy::lb_set)
            .Add("lb_desc", &Alchemy_slot_alchemy::lb_desc)
            .Add("obj_edges", &Alchemy_slot_alchemy::obj_edges)
            .Add("obj_selects", &Alchemy_slot_alchemy::obj_selects)
            .Add("spr_circles", &Alchemy_slot_alchemy::spr_circles)
            .Add("grid_circles", &Alchemy_slot_alchemy::grid_circles)
            .Add("btn_extract", &Alchemy_slot_alchemy::btn_extract)
            .Add("obj_flash", &Alchemy_slot_alchemy::obj_flash);
    }

private:
    // Moves the cell to a sub id and redraws it; a negative id is ignored.
    void Show(std::int32_t subId);
};

// The popup that owns the close sequence. It must stay open while selections are being sent,
// because each reply is handled through a handle to it.
class PopAlchemy : public PopBase {
public:
    std::int32_t alchemy_id = 0;
    std::int32_t alchemy_sub_id = 0;
    std::vector<engine::Handle<Alchemy_slot_alchemy>> slots; ///< kinds 1 to 3 in order
    std::vector<engine::Handle<engine::GameObject>> Obj_Noti; ///< one badge per kind
    /// Kind to sub id still to be sent by the close sequence.
    std::map<std::int32_t, std::int32_t> dicAlchemySlotIndex_changed;
    // Outlives the map, which is already empty when the last reply comes, and so records that
    // stats need recalculating.
    bool bAlchemySlotIndex_changed = false;
    engine::Handle<PopAnimCtrl> anim; ///< the open and close tween
    engine::Handle<PopAlchemyOpenSlot> cPopAlchemyOpenSlot;
    engine::Handle<PopAlchemyOpenSlotResult> cPopAlchemyOpenSlotResult;
    engine::Handle<PopAlchemyExtraction> cPopAlchemyExtraction;

    // Activation is all that is needed here; the cells are filled in OnShow.
    void OpenUI() { Owner().SetActive(true); }
    // Returns the cells to their stored sub slots and redraws them.
    void SetData();
    // Redraws the cells without moving them; used after an extraction so the browsed sub slot
    // stays on view.
    void RefreshUI();
    /// The per-kind badges; true when any is on.
    bool SetNoti();
    // Collects the changed selections; the actual close happens in CheckAlchemySlotIndex.
    void OnClickClose() override;
    // One step of the close sequence: sends the next pending selection, or finishes and closes if
    // none is left.
    void CheckAlchemySlotIndex();
    void Callback_alchemy_select_slot(const T_WEB_ALCHEMY_SELECT_SLOT& reply);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopAlchemy::main)
            .Add("anim", &PopAlchemy::anim)
            .Add("slots", &PopAlchemy::slots)
            .Add("Obj_Noti", &PopAlchemy::Obj_Noti)
            .Add("cPopAlchemyOpenSlot", &PopAlchemy::cPopAlchemyOpenSlot)
            .Add("cPopAlchemyOpenSlotResult", &PopAlchemy::cPopAlchemyOpenSlotResult)
            .Add("cPopAlchemyExtraction", &PopAlchemy::cPopAlchemyExtraction);
    }

protected:
    void OnShow() override;
};
