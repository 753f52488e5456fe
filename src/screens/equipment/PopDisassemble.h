#pragma once
// The dismantling view of the equipment screen: up to 100 picked items in pick order, six
// grade toggles and the dismantle button that sends them all in one request. While shown the
// equipment screen is in DISASSEMBLE.

#include "data/GameType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "screens/equipment/EquipTypes.h"
#include "ui/PopSubBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DisassembleEquipItem;
class EquipData;
class PopHighGrade;
class UIReuseGrid;
class UIReuseScrollView;
struct T_WEB_ITEM_DISASSEMBLE_ITEM;

class PopDisassemble : public PopSubBase {
public:
    static constexpr std::size_t kMaxPicks = 100;

    engine::Handle<engine::Label> lb_disassemble_count;
    engine::Handle<UIReuseScrollView> scrollview_disassemble;
    engine::Handle<UIReuseGrid> grid_disassemble;
    engine::Handle<engine::GameObject> obj_slot_disassemble;
    engine::Handle<engine::AudioSource> snd_dissamble;
    /// The lobby's high-grade warning.
    engine::Handle<PopHighGrade> cPopHighGrade;
    std::vector<std::int64_t> list_disassemble_equip_uid;
    /// One per grade toggle, indexed by `E_GRADE` (NORMAL to SDIVINE).
    std::array<bool, 6> gradeSelected{};
    std::function<std::vector<std::int64_t>(GameType::E_GRADE grade)> func_getInventoryView_GeadeList;
    std::function<void(GameType::E_EquipState state)> action_SetEquipStat;
    std::function<void()> action_parent_refreshUI;
    bool isInit = false;

    void SetFunc_GetInventoryView_GeadeList(std::function<std::vector<std::int64_t>(GameType::E_GRADE)> f) {
        func_getInventoryView_GeadeList = std::move(f);
    }
    void SetAction_SetEquipStat(std::function<void(GameType::E_EquipState)> f) { action_SetEquipStat = std::move(f); }
    void SetAction_Parent_RefreshUI(std::function<void()> f) { action_parent_refreshUI = std::move(f); }

    /// Adds the item to the pick list, or removes it when it is there.
    void SetDisassembleEquipDataUid(std::int64_t uid);
    [[nodiscard]] bool IsDisassembleListItem(std::int64_t uid) const;
    void AddEquipDataUid(std::int64_t uid);
    void RemoveEquipDataUid(std::int64_t uid);
    void AddGrade(GameType::E_GRADE grade);
    void RemoveGrade(GameType::E_GRADE grade);
    void UpdateGridEquipData();
    void RefreshUI();

    void Init();
    engine::GameObject* Func_CreateSlot_DisassembleEquipItem();
    void OnUpdateDisassembleEquipItemSlot(::DisassembleEquipItem& cell, std::int32_t index);
    void OnClickSlot_DisassembleItem(const std::shared_ptr<EquipData>& item);

    void OnClickNormalAll() { ToggleGrade(GameType::E_GRADE::NORMAL); }
    void OnClickRareAll() { ToggleGrade(GameType::E_GRADE::RARE); }
    void OnClickLegendAll() { ToggleGrade(GameType::E_GRADE::LEGEND); }
    void OnClickAncientAll() { ToggleGrade(GameType::E_GRADE::ANCIENT); }
    void OnClickDivineAll() { ToggleGrade(GameType::E_GRADE::DIVINE); }
    void OnClickSDivineAll() { ToggleGrade(GameType::E_GRADE::SDIVINE); }
    void OnClick_Disassemble();
    void OnClickClose();

    /// Whether a picked item is LEGEND or higher.
    [[nodiscard]] bool IsHaveHightGrade() const;
    void DisassembleEquipItem();
    void CallbackItemDisassembleItem(const T_WEB_ITEM_DISASSEMBLE_ITEM& reply);
    /// Offers each deleted item to the relic bookkeeping and sends the first changed relic.
    void RemoveDeckItem(const std::vector<std::string>& delGoods);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_disassemble_count", &PopDisassemble::lb_disassemble_count)
            .Add("scrollview_disassemble", &PopDisassemble::scrollview_disassemble)
            .Add("grid_disassemble", &PopDisassemble::grid_disassemble)
            .Add("obj_slot_disassemble", &PopDisassemble::obj_slot_disassemble)
            .Add("snd_dissamble", &PopDisassemble::snd_dissamble)
            .Add("cPopHighGrade", &PopDisassemble::cPopHighGrade);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void ToggleGrade(GameType::E_GRADE grade);
};
