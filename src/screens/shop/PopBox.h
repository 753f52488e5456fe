#pragma once
// The box storage: a recycling grid with one cell per storage slot (a box or empty) and a
// row of six locked cells that offer the next extension. A box opens in place; all boxes
// open at once; the opened equipment of one grade breaks down; six more slots cost oracle.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"
#include "ui/SmoothMoveGrid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class BoxData;
class PopEquipView;
class PopExtentInven;
class PopHighGrade;
class SlotBoxItem;
struct T_WEB_BOX_ALL_BOX_REWARD;
struct T_WEB_BOX_BOX_REWARD;
struct T_WEB_ITEM_DISASSEMBLE_ITEM;
struct T_WEB_USER_OPTION_ADD_BOX_INVEN;
class UIReuseGrid;

class PopBox : public PopBase {
public:
    static constexpr int kLockedCells = 6;
    static constexpr int kMaxOpenSlots = 180;

    int initCount = 0;
    std::vector<std::shared_ptr<BoxData>> listBoxData;
    std::int32_t box_space = 0;
    std::int32_t box_space_locked = 0;
    std::vector<engine::Handle<SlotBoxItem>> slots;
    engine::Handle<SlotBoxItem> selectedSlot;
    std::vector<std::shared_ptr<BoxData>> deckList;

    engine::Handle<UIReuseGrid> grid;
    engine::Handle<engine::GameObject> obj_slot; ///< the cell template
    engine::Handle<engine::Label> txt_total;
    engine::Handle<engine::AudioSource> snd_open;
    engine::Handle<engine::AudioSource> snd_extend;
    engine::Handle<engine::AudioSource> snd_slot_equip;
    /// Open-effect templates: normal, rare, legend.
    engine::Handle<engine::GameObject> eff_normal;
    engine::Handle<engine::GameObject> eff_rare;
    engine::Handle<engine::GameObject> eff_legend;
    engine::Handle<SmoothMoveGrid> gridTab; ///< the break-down buttons' row
    float gridToValue = 99.72f;             ///< the row's spacing while the screen shows
    float gridFromValue = 400.0f;           ///< the row's spacing while it is hidden
    engine::Handle<PopHighGrade> cPopHighGrade;
    engine::Handle<PopExtentInven> cPopExtentInven;
    engine::Handle<PopEquipView> cPopEquipView;

    /// Prepares the grid before first use (the lobby's popup set-up).
    void Init();
    void Make() override;
    void UpdateCellData();
    void SetUIBoxTotalCount();
    /// The oracle price of the next extension; none below six open slots (no row).
    [[nodiscard]] static std::optional<std::int32_t> GetCostExtendSlot();

    void OnClickSlot(SlotBoxItem& slot);
    void OnClickOnce();
    void OnClickDelEquipNormal() { ShowMsgOrWarning(0); }
    void OnClickDelEquipRare() { ShowMsgOrWarning(1); }
    void OnClickDelEquipLegend() { ShowMsgOrWarning(2); }
    void OnClickDelEquipAncient() { ShowMsgOrWarning(3); }
    void OnClickDelEquipDivine() { ShowMsgOrWarning(4); }
    void OnClickDelEquipSDivine() { ShowMsgOrWarning(5); }

    void CallbackOpenBox(const T_WEB_BOX_BOX_REWARD& reply);
    void CallbackOpenBoxAll(const T_WEB_BOX_ALL_BOX_REWARD& reply);
    void CallbackDisassembleItem(const T_WEB_ITEM_DISASSEMBLE_ITEM& reply);
    void CallbackAddBoxInven(const T_WEB_USER_OPTION_ADD_BOX_INVEN& reply);
    void CallbackErrorOnDuplicateBox();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopBox::main)
            .Add("grid", &PopBox::grid)
            .Add("obj_slot", &PopBox::obj_slot)
            .Add("txt_total", &PopBox::txt_total)
            .Add("snd_open", &PopBox::snd_open)
            .Add("snd_extend", &PopBox::snd_extend)
            .Add("snd_slot_equip", &PopBox::snd_slot_equip)
            .Add("eff_normal", &PopBox::eff_normal)
            .Add("eff_rare", &PopBox::eff_rare)
            .Add("eff_legend", &PopBox::eff_legend)
            .Add("gridTab", &PopBox::gridTab)
            .Add("gridToValue", &PopBox::gridToValue)
            .Add("gridFromValue", &PopBox::gridFromValue)
            .Add("cPopHighGrade", &PopBox::cPopHighGrade)
            .Add("cPopExtentInven", &PopBox::cPopExtentInven)
            .Add("cPopEquipView", &PopBox::cPopEquipView);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnUpdateSlot(SlotBoxItem& slot, std::int32_t index);
    void ShowMsgOrWarning(int grade);
    void Disassemble();
    void OpenExtendSlot();
    void OnExtendInvenOk(std::int32_t cost);
    void OpenEffect(SlotBoxItem& slot, const BoxData& box);
    void CloseCallBack();
    void Play(const engine::Handle<engine::AudioSource>& sound);
};

/// The fold-out panel of the box screen: a tap opens or closes it.
class BoxExtension : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_bg;
    engine::Handle<engine::GameObject> attr;
    engine::Handle<engine::BoxCollider2D> col2D;
    float min = 100;
    float max = 280;
    bool bExt = false;

    void OnClickExt();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_bg", &BoxExtension::spr_bg)
            .Add("attr", &BoxExtension::attr)
            .Add("col2D", &BoxExtension::col2D)
            .Add("min", &BoxExtension::min)
            .Add("max", &BoxExtension::max)
            .Add("bExt", &BoxExtension::bExt);
    }
};
