#pragma once
// The reforge choice of the item detail: the item as it is on the left panel beside the item
// with its pending result on the right; the player keeps one side with one request, an effect
// plays over the side the reply names and the popup slides away a second later. Until a
// choice is applied the back key cannot close it and the pending result stays on the item.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

#include <memory>
#include <string>
#include <vector>

class EquipData;
class PopEquipInfo;
class ReforgeView;
struct T_WEB_ITEM_CONFIRM_REFORGE_USER_ITEM;

class PopReforge : public PopSubBase {
public:
    static constexpr float kPanelOffY = 500;
    static constexpr float kPanelRestY = -99;
    static constexpr float kPanelGoneY = 1500;

    /// The left panel (current values) and the right panel (pending values), each with a
    /// `ReforgeView`.
    engine::Handle<engine::GameObject> Obj_Before, Obj_After;
    /// The choice buttons and whatever vanishes once a choice is sent.
    std::vector<engine::Handle<engine::GameObject>> hide_on_selelect;
    engine::Handle<engine::ParticleSystem> particles;
    float fParticleXLeft = -300;
    float fParticleXRight = 300;
    std::shared_ptr<EquipData> equipData;
    /// The item detail that opened the popup and is redrawn when it closes.
    engine::Handle<PopEquipInfo> cParent;
    /// A choice's reply has been applied.
    bool bSelected = false;

    /// Opens the choice on an item holding a pending result.
    void OpenUI(std::shared_ptr<EquipData> item, PopEquipInfo* parent);
    /// The left panel first: the right one writes the pending value into the item.
    void RefreshUI();
    void SetBefore(const std::shared_ptr<EquipData>& item);
    void SetAfter(const std::shared_ptr<EquipData>& item, const std::string& pending);
    /// Keeps the current values.
    void CloseSelect0() { Select(0); }
    /// Takes the pending values.
    void CloseSelect1() { Select(1); }
    void ConfirmReforgeuseritem(const T_WEB_ITEM_CONFIRM_REFORGE_USER_ITEM& reply);
    /// The popup stack's close: nothing before a choice is applied.
    void CloseCallback();
    void OpenAnimation();
    void CloseAnimation();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("Obj_Before", &PopReforge::Obj_Before)
            .Add("Obj_After", &PopReforge::Obj_After)
            .Add("hide_on_selelect", &PopReforge::hide_on_selelect)
            .Add("particles", &PopReforge::particles)
            .Add("fParticleXLeft", &PopReforge::fParticleXLeft)
            .Add("fParticleXRight", &PopReforge::fParticleXRight);
    }

protected:
    void OnShow() override;
    /// However it is hidden, the popup leaves the popup stack.
    void OnHide() override;

private:
    void Select(int flag);
    void ShowChoiceParts(bool shown);
    /// The end of the close: hidden, the lock released, the detail and the screen redrawn.
    void Closed();
    [[nodiscard]] ReforgeView* View(const engine::Handle<engine::GameObject>& panel) const;

    /// A choice whose exchange fails never reaches the reply handler: its buttons come back.
    std::shared_ptr<engine::Connection> exchangeFailed_;
};
