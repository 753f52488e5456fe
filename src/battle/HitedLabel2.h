#pragma once
// A floating hit label: one pooled label object that pops over a unit, rises and fades,
// then goes back to its kind's pool. The same component serves the stage and the PVP
// scene; `SetData` takes the manager of either.

#include "battle/BattleCamera.h"
#include "battle/ResourcePool.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>
#include <string>

class BaseUnit;

class HitedLabel2 : public engine::Component {
public:
    HitedLabel2();
    HitedLabel2(const HitedLabel2&);

    enum class Motion : std::int32_t { None = 0, Default = 1, Grouped = 2, Simple = 3, Gold = 4 };

    engine::Handle<engine::Label> txt_num; ///< found among the children when not set
    float moveHeight = 15.0f; ///< how far each new label over one unit stacks above the last
    float maxHeight = 290.0f; ///< stacking ceiling in label-layer units
    engine::Color originColorTop, originColorBottom, originColorOutline;
    engine::Handle<BattleCamera> t_cam;
    engine::Handle<ResourcePool> pool;
    float moveToY = 0.0f; ///< the resting height, where the rise starts

    std::string text;             ///< the text of the last use
    Motion motion = Motion::None; ///< the motion of the last show

    /// Takes the manager's pool and camera, hangs the label under the label layer (the HUD's
    /// for the stage, `trf_label_layer` for PVP) at the origin and sets the text when one is
    /// given (none keeps the template's). Always called first.
    template <class Manager>
    void SetData(Manager& manager, std::optional<std::string> newText) {
        engine::GameObject* layer = nullptr;
        if constexpr (requires { manager.trf_label_layer; }) {
            layer = manager.trf_label_layer.Get();
        } else if (auto* hud = manager.um.Get()) {
            layer = hud->labelLayer.Get();
        }
        BattleCamera* cam = nullptr;
        if constexpr (requires { manager.tkCamera; }) {
            cam = manager.tkCamera.Get();
        } else {
            cam = manager.camera.Get();
        }
        Take(manager.pool.Get(), cam, layer, std::move(newText));
    }

    /// The default motion: stacked over the unit, a white pop-in, then a rise and fade, all in
    /// the same real time at any game speed.
    void ShowHitedLabel2(BaseUnit* unit, bool bCri);
    /// The default motion for a unit in a group at `groupPos` (the group node's local position).
    void ShowHitedLabel2_GroupedUnit(BaseUnit* unit, bool bCri, engine::Vec3 groupPos);
    /// The SIMPLE motion: a fixed band of the label layer, 45 higher for a block.
    void ShowHitedLabel_Old(BaseUnit* unit, bool bCri, bool isBlock);
    /// The coin motion from the picked-up coin.
    void ShowGoldLabel(engine::Component* target);
    void OnCompleteTweenSize();
    void ResetColorGradient();
    void OnComplete() { Free(); }
    /// Back to the pool of the label's kind, its motion stopped.
    void Free();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_num", &HitedLabel2::txt_num,
             engine::Optional("without one the label takes the text among its children"))
            .Add("moveHeight", &HitedLabel2::moveHeight)
            .Add("maxHeight", &HitedLabel2::maxHeight);
    }

private:
    void Take(ResourcePool* labels, BattleCamera* camera, engine::GameObject* layer,
              std::optional<std::string> newText);
    [[nodiscard]] float Zoom() const;
    [[nodiscard]] engine::Vec3 CameraLocal() const;
    /// Stacks the label over the unit at `base` and plays the pop-in.
    void Stack(BaseUnit& unit, float x, float base, bool bCri);
    /// Halves the font size and tweens it back to the template's over `seconds`.
    engine::TweenPtr PopSize(float seconds);

    int templateSize_ = -1; ///< the template's font size, kept from the first use
};
