#pragma once
// A floating hit label: one pooled label object over a unit. This holds what the
// battle calls: the data, the choice of motion and the return to the pool when the
// motion ends; the HUD work gives the motions their positions, sizes and fades.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <optional>
#include <string>

class HitedLabel2 : public engine::Component {
public:
    enum class Motion : std::int32_t { None = 0, Default = 1, Grouped = 2, Simple = 3, Gold = 4 };

    engine::Handle<engine::Label> txt_num;
    float moveHeight = 15.0f;
    float maxHeight = 290.0f;

    // What the last show asked for.
    std::string text;
    Motion motion = Motion::None;
    bool critical = false;
    bool block = false;
    engine::Handle<engine::Component> unit;

    /// Takes the manager's pool, hangs the label under the HUD's label layer at the
    /// origin and sets the text when one is given (none keeps the template's).
    template <class Manager>
    void SetData(Manager& manager, std::optional<std::string> newText) {
        auto pool = manager.pool;
        free_ = [pool](engine::GameObject& label) {
            if (auto* p = pool.Get()) p->FreeLabel(label);
        };
        engine::GameObject* layer = manager.um ? manager.um->labelLayer.Get() : nullptr;
        Owner().SetParent(layer, false);
        GetTransform().SetLocalPosition({0, 0, 0});
        GetTransform().SetLocalScale({1, 1, 1});
        Owner().SetActive(true);
        if (!newText) return;
        text = std::move(*newText);
        if (engine::Label* label = txt_num.Get()) label->text = text;
    }
    void ShowHitedLabel2(engine::Component* target, bool bCri) {
        Show(Motion::Default, target, bCri, false, 0.65f);
    }
    void ShowHitedLabel2_GroupedUnit(engine::Component* target, bool bCri, engine::Vec3 /*groupPos*/) {
        Show(Motion::Grouped, target, bCri, false, 0.65f);
    }
    void ShowHitedLabel_Old(engine::Component* target, bool bCri, bool isBlock) {
        Show(Motion::Simple, target, bCri, isBlock, 0.5f);
    }
    void ShowGoldLabel(engine::Component* target) { Show(Motion::Gold, target, false, false, 0.5f); }
    static void Lookups(engine::ChildLookups& l) { l.Given("txt_num"); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_num", &HitedLabel2::txt_num)
            .Add("moveHeight", &HitedLabel2::moveHeight)
            .Add("maxHeight", &HitedLabel2::maxHeight);
    }

    /// Back to the pool of the label's kind.
    void Free() {
        CancelCalls();
        Owner().SetActive(false);
        if (free_) free_(Owner());
    }

private:
    void Show(Motion how, engine::Component* target, bool bCri, bool isBlock, float seconds) {
        motion = how;
        unit = target;
        critical = bCri;
        block = isBlock;
        if (!target) {
            Free();
            return;
        }
        CallLater("Free", seconds, [this] { Free(); });
    }
    std::function<void(engine::GameObject&)> free_;
};
