#pragma once
// The materials screen: the material rows the player can hold, with the owned amounts,
// under four tabs, and the selected one in a detail area. It only reads the player state.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"

#include <string>
#include <vector>

class PopAnimCtrl;

class PopMaterial : public PopBase {
public:
    enum class E_TabType { ALL = 0, TAB_1 = 1, TAB_2 = 2, TAB_3 = 3 };

    engine::Handle<PopAnimCtrl> anim;
    /// Parent of the fixed set of cells.
    engine::Handle<engine::GameObject> trf_contents;
    engine::Handle<engine::Label> lb_name, lb_type, lb_desc1, lb_desc2, lb_max;
    engine::Handle<engine::Sprite> spr_icon;
    std::vector<engine::Handle<engine::Sprite>> spr_tab;
    engine::Handle<engine::AudioSource> snd_slot;
    /// Kept as long as the screen lives: a reopening shows the last tab.
    E_TabType eTabType = E_TabType::ALL;
    /// The `item_id` of the selected row.
    std::string mat_info_key;

    void OnClickTab_all() { OnClickTab(E_TabType::ALL); }
    void OnClickTab_1() { OnClickTab(E_TabType::TAB_1); }
    void OnClickTab_2() { OnClickTab(E_TabType::TAB_2); }
    void OnClickTab_3() { OnClickTab(E_TabType::TAB_3); }
    /// Selects the first row, in table order, that the tab lists; with none the selection stays.
    void SetItem_first();
    /// Whether the selected tab lists rows of a `tab_type` (0 is never listed).
    [[nodiscard]] bool IsSameTab(int tabType) const;
    void RefreshUI();
    /// The name colour of a material id.
    static void SetUINameColor(engine::Label* label, const std::string& itemId);
    void CloseCallBack();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopMaterial::main)
            .Add("anim", &PopMaterial::anim)
            .Add("trf_contents", &PopMaterial::trf_contents)
            .Add("lb_name", &PopMaterial::lb_name)
            .Add("lb_type", &PopMaterial::lb_type)
            .Add("lb_desc1", &PopMaterial::lb_desc1)
            .Add("lb_desc2", &PopMaterial::lb_desc2)
            .Add("lb_max", &PopMaterial::lb_max)
            .Add("spr_icon", &PopMaterial::spr_icon)
            .Add("spr_tab", &PopMaterial::spr_tab)
            .Add("snd_slot", &PopMaterial::snd_slot, engine::Optional("plays only when set"));
    }

protected:
    void OnShow() override;

private:
    void OnClickTab(E_TabType tab);
};
