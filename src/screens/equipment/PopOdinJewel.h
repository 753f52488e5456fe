#pragma once
// Jewel making: the jewel selected in the jewel tab is the source; a plus queues one more
// target jewel, and the make button confirms through the shared warning, whose yes sends
// one making request for the whole queue.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/render/Color.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <optional>
#include <string>
#include <vector>

struct JewelDB;
struct JewelMakeDB;
class PopEquip;
class PopOdinWarning;
struct T_WEB_ODIN_JEWEL_MAKE;
namespace engine {
class Grid;
class TweenScale;
} // namespace engine

class PopOdinJewel : public PopSubBase {
public:
    engine::Handle<PopEquip> cPopEquip;
    /// The lobby's warning the make button opens.
    engine::Handle<PopOdinWarning> cPopOdinWarning;
    /// Target jewels queued.
    int countTarget = 0;
    engine::Handle<engine::Sprite> spr_iconSelected;
    engine::Handle<engine::Label> lb_selectedLv, lb_selectedCount;
    std::vector<engine::Handle<engine::GameObject>> obj_tabEffectSelected;
    engine::Handle<engine::Label> lb_nameTarget, lb_countTarget;
    engine::Handle<engine::Sprite> spr_iconTarget;
    /// One option row per equipment part; each sprite's parent is its row.
    std::vector<engine::Handle<engine::Sprite>> spr_options;
    std::vector<engine::Handle<engine::Label>> lb_options;
    engine::Handle<engine::Grid> grid_options;
    /// The material pictures; each one's parent is its slot.
    std::vector<engine::Handle<engine::Sprite>> sprite_iconMat;
    engine::Handle<engine::Grid> grid_mat;
    engine::Handle<engine::Sprite> spr_cost;
    engine::Handle<engine::Label> lb_cost;
    engine::Handle<engine::TweenScale> tw_plusEffect;
    engine::Handle<engine::AudioSource> audioClip_touch;

    void OpenUI();
    void RefreshUI();
    /// The source jewel: the cell selected in the jewel tab.
    [[nodiscard]] std::optional<std::string> GetJewelKeyFromJewelInvenSeleted() const;
    [[nodiscard]] bool IsEnoughCost() const;
    /// The plus effect's tint for the jewel type in view.
    [[nodiscard]] engine::Color GetColor() const;
    /// Tints the last `lackCount` material pictures gray, the others white.
    void DisableIconMaterials(int lackCount);
    void OnClickPlus();
    void OnClickMerge();
    void OnClickNextLevel();
    void OnClickPreviousLevel();
    /// Sends the making request (the warning's yes).
    void ExcuteMerge();
    void CallbackExcuteMerge(const T_WEB_ODIN_JEWEL_MAKE& reply);
    void CloseCallBack();
    void OffEffect();
    void Make() {}
    void Close() override;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopEquip", &PopOdinJewel::cPopEquip)
            .Add("cPopOdinWarning", &PopOdinJewel::cPopOdinWarning)
            .Add("spr_iconSelected", &PopOdinJewel::spr_iconSelected)
            .Add("lb_selectedLv", &PopOdinJewel::lb_selectedLv)
            .Add("lb_selectedCount", &PopOdinJewel::lb_selectedCount)
            .Add("obj_tabEffectSelected", &PopOdinJewel::obj_tabEffectSelected)
            .Add("lb_nameTarget", &PopOdinJewel::lb_nameTarget)
            .Add("lb_countTarget", &PopOdinJewel::lb_countTarget)
            .Add("spr_iconTarget", &PopOdinJewel::spr_iconTarget)
            .Add("spr_options", &PopOdinJewel::spr_options)
            .Add("lb_options", &PopOdinJewel::lb_options)
            .Add("grid_options", &PopOdinJewel::grid_options)
            .Add("sprite_iconMat", &PopOdinJewel::sprite_iconMat)
            .Add("grid_mat", &PopOdinJewel::grid_mat)
            .Add("spr_cost", &PopOdinJewel::spr_cost)
            .Add("lb_cost", &PopOdinJewel::lb_cost)
            .Add("tw_plusEffect", &PopOdinJewel::tw_plusEffect)
            .Add("audioClip_touch", &PopOdinJewel::audioClip_touch);
    }

private:
    /// The source's recipe, its row and the recipe target's row; null where missing.
    struct Rows {
        const JewelMakeDB* recipe = nullptr;
        const JewelDB* source = nullptr;
        const JewelDB* target = nullptr;
    };
    [[nodiscard]] Rows SourceRows() const;
    [[nodiscard]] int OwnedSource() const;
};
