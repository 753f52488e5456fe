#pragma once
// Alchemy extraction: the player picks an equipment set of the sub slot's grade, gives
// one free item to every part of it and pays; the server rolls the option and takes
// the items. The result popup shows the consumed items flying into the slot.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AlchemyData;
class EquipData;
class MainScene;
class PopAlchemyExtraction;
class PopAlchemyExtractionResult;
struct AlchemyDB;
struct CollectionDB;
struct EquipDB;
struct T_WEB_ALCHEMY_CREATE_OPTION;

/// One equipment set of the sub slot's grade.
class AlchemySlot_set : public engine::Component {
public:
    engine::Handle<PopAlchemyExtraction> screen;
    const CollectionDB* collectionDB = nullptr;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_grade;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::GameObject> obj_select;
    engine::Handle<engine::GameObject> obj_active;

    void SetData(PopAlchemyExtraction* owner, const CollectionDB* row);
    void RefreshUI();
    /// Every part of the set has at least one free item.
    [[nodiscard]] bool IsActive() const;
    void OnClickSelect();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &AlchemySlot_set::spr_icon)
            .Add("lb_grade", &AlchemySlot_set::lb_grade)
            .Add("lb_name", &AlchemySlot_set::lb_name)
            .Add("obj_select", &AlchemySlot_set::obj_select)
            .Add("obj_active", &AlchemySlot_set::obj_active);
    }
};

/// One part of the chosen set: its assigned item, or the part's picture and free count.
class AlchemySlot_source : public engine::Component {
public:
    engine::Handle<PopAlchemyExtraction> screen;
    std::int32_t index = 0;
    std::shared_ptr<EquipData> equipData;
    const EquipDB* equipDB = nullptr;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> obj_arrow;
    engine::Handle<engine::Label> lb_count;

    void SetData(PopAlchemyExtraction* owner, std::int32_t part, std::shared_ptr<EquipData> item, const EquipDB* row);
    void RefreshUI();
    [[nodiscard]] std::int32_t GetOwnCount() const;
    void OnClickSlot();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &AlchemySlot_source::spr_icon)
            .Add("obj_arrow", &AlchemySlot_source::obj_arrow)
            .Add("lb_count", &AlchemySlot_source::lb_count);
    }
};

/// One free item of the selected part's equipment.
class AlchemySlot_equip : public engine::Component {
public:
    engine::Handle<PopAlchemyExtraction> screen;
    std::shared_ptr<EquipData> equipData;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> obj_select;

    void SetData(PopAlchemyExtraction* owner, std::shared_ptr<EquipData> item);
    void RefreshUI();
    void OnClickSlot();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &AlchemySlot_equip::spr_icon).Add("obj_select", &AlchemySlot_equip::obj_select);
    }
};

class PopAlchemyExtraction : public PopSubBase {
public:
    static constexpr int kParts = 5;

    std::int32_t alchemy_id = 0;
    std::int32_t alchemy_sub_id = 0;
    const AlchemyDB* alchemyDB = nullptr;
    std::shared_ptr<AlchemyData> alchemyData;
    const CollectionDB* collectionDB = nullptr;
    std::array<std::shared_ptr<EquipData>, kParts> equipData{};
    std::int32_t equip_slot_index_selected = -1;
    std::string equip_id_selected; ///< empty: none (the set list shows)
    std::int64_t equip_uid_selected = -1;
    engine::Handle<MainScene> main;

    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Label> lb_set_name;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_set;
    engine::Handle<engine::Label> lb_desc;
    engine::Handle<engine::GameObject> obj_set_stat;
    engine::Handle<engine::Sprite> spr_money;
    engine::Handle<engine::Label> lb_cost;
    engine::Handle<engine::GameObject> obj_sets;    ///< the set list (its children are the cells)
    engine::Handle<engine::ScrollView> scroll_sets; ///< scrolls the set list
    engine::Handle<engine::GameObject> obj_sources; ///< the five part cells
    engine::Handle<engine::GameObject> obj_equips;  ///< the item list
    engine::Handle<engine::GameObject> Obj_Noti;
    engine::Handle<engine::GameObject> obj_confirm;
    engine::Handle<PopAlchemyExtractionResult> cPopAlchemyExtractionResult;

    void OpenUI(std::int32_t alchemyId, std::int32_t subId, engine::Handle<MainScene> lobby);
    void ResetData();
    void SetData(std::int32_t alchemyId, std::int32_t subId);
    void RefreshUI();
    void RefreshUI_alchemy();
    void RefreshUI_contents_set();
    void RefreshUI_contents_source();
    void RefreshUI_contents_equip();
    void ExtractNotiCheck();
    [[nodiscard]] bool IsEmpty() const;
    /// Whether a set of the grade can be extracted with the owned free items; the grade, else 0.
    /// Uses the screen's set cells when a screen is given.
    [[nodiscard]] static std::int32_t CheckNoti(PopAlchemyExtraction* screen, std::int32_t grade);
    [[nodiscard]] static std::int32_t GetOwnCount_equipment(const std::string& equipId);
    /// The owned items the deleted goods strings name.
    [[nodiscard]] static std::vector<std::shared_ptr<EquipData>> GetEquipList(const std::vector<std::string>& goods);
    /// Every part that names an equipment has an item.
    [[nodiscard]] bool IsComplete() const;

    void OnClickReturnSet();
    void OnClickExtract();
    void Extract();
    void OnClickClose();
    void Callback_alchemy_create_option(const T_WEB_ALCHEMY_CREATE_OPTION& reply);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_name", &PopAlchemyExtraction::lb_name)
            .Add("lb_set_name", &PopAlchemyExtraction::lb_set_name)
            .Add("spr_icon", &PopAlchemyExtraction::spr_icon)
            .Add("lb_set", &PopAlchemyExtraction::lb_set)
            .Add("lb_desc", &PopAlchemyExtraction::lb_desc)
            .Add("obj_set_stat", &PopAlchemyExtraction::obj_set_stat)
            .Add("spr_money", &PopAlchemyExtraction::spr_money)
            .Add("lb_cost", &PopAlchemyExtraction::lb_cost)
            .Add("obj_sets", &PopAlchemyExtraction::obj_sets)
            .Add("scroll_sets", &PopAlchemyExtraction::scroll_sets)
            .Add("obj_sources", &PopAlchemyExtraction::obj_sources)
            .Add("obj_equips", &PopAlchemyExtraction::obj_equips)
            .Add("Obj_Noti", &PopAlchemyExtraction::Obj_Noti)
            .Add("obj_confirm", &PopAlchemyExtraction::obj_confirm)
            .Add("cPopAlchemyExtractionResult", &PopAlchemyExtraction::cPopAlchemyExtractionResult);
    }

protected:
    void OnShow() override;
};

/// One consumed item of the result.
class AlchemyExtractionResult_slot_equip : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon;
    void SetData(const EquipData& item);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &AlchemyExtractionResult_slot_equip::spr_icon);
    }
};

class PopAlchemyExtractionResult : public PopSubBase {
public:
    float fAni_interval = 0.2f;
    float fAni_move = 0.1f;
    std::string snd_open;  ///< the popup opens
    std::string snd_move;  ///< each consumed item starts its flight
    std::string snd_flash; ///< the flash at the end
    bool isAnimating = false;
    std::int32_t alchemy_id = 0;
    std::int32_t alchemy_sub_id = 0;
    std::vector<std::shared_ptr<EquipData>> items;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_set;
    engine::Handle<engine::Label> lb_desc;
    engine::Handle<engine::GameObject> obj_result;
    engine::Handle<engine::GameObject> obj_cells;
    engine::Handle<engine::GameObject> obj_flash;
    /// The cells that fly, in order, for the running animation.
    std::vector<engine::Handle<engine::GameObject>> movingCells;

    void OpenUI(std::int32_t alchemyId, std::int32_t subId, std::vector<std::shared_ptr<EquipData>> consumed);
    void SetData();
    void RefreshUI();
    void StartAnimation();
    void PlaySoundMove();
    void ShowFlash();
    void ShowButton();
    void OnClickClose();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &PopAlchemyExtractionResult::spr_icon)
            .Add("lb_set", &PopAlchemyExtractionResult::lb_set)
            .Add("lb_desc", &PopAlchemyExtractionResult::lb_desc)
            .Add("obj_result", &PopAlchemyExtractionResult::obj_result)
            .Add("obj_cells", &PopAlchemyExtractionResult::obj_cells)
            .Add("obj_flash", &PopAlchemyExtractionResult::obj_flash)
            .Add("snd_open", &PopAlchemyExtractionResult::snd_open)
            .Add("snd_move", &PopAlchemyExtractionResult::snd_move)
            .Add("snd_flash", &PopAlchemyExtractionResult::snd_flash);
    }
};
