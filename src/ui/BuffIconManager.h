#pragma once
// A row of buff icons: the hero's on the battle HUD, a unit's inside its HP bar, the
// monster and boss rows of the monster bar. A fixed set of slots filled at an insertion
// cursor; an effect id names the slot that shows it.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

#include <string>
#include <string_view>
#include <vector>

/// One icon place of a row.
struct BuffIconSlot {
    std::string id;
    bool timer = false;
    float totalTime = 0.0f;
    float currTime = 0.0f;
    engine::Handle<engine::Sprite> icon;
    engine::Handle<engine::SpriteRenderer> icon_frameSprite; ///< the icon when the slot has no `icon` widget
    engine::Handle<engine::Sprite> icon_alpha;
    engine::Handle<engine::Label> label;
    engine::Handle<engine::GameObject> go;

    void SetSprite(std::string_view name);
    [[nodiscard]] std::string GetSprite() const;
    [[nodiscard]] bool Shown() const { return go && go->ActiveSelf(); }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("id", &BuffIconSlot::id)
            .Add("timer", &BuffIconSlot::timer)
            .Add("totalTime", &BuffIconSlot::totalTime)
            .Add("currTime", &BuffIconSlot::currTime)
            .Add("icon", &BuffIconSlot::icon)
            .Add("icon_frameSprite", &BuffIconSlot::icon_frameSprite,
                 engine::Optional("a slot shows its icon through the widget sprite icon when it has one"))
            .Add("icon_alpha", &BuffIconSlot::icon_alpha)
            .Add("label", &BuffIconSlot::label)
            .Add("go", &BuffIconSlot::go);
    }
};

class BuffIconManager : public engine::Component {
public:
    bool dynamicTimer = false;
    std::vector<BuffIconSlot> slots;
    engine::Handle<engine::Grid> grid;
    float iconHidePosX = 5000.0f;
    int index = 0;
    int updateIndex = 10;
    int currIndex = 0;

    /// Shows or updates the icon of `id`, without a timer.
    void AddBuffIcon(std::string_view id, std::string_view icon, std::string_view stack);
    /// Shows or updates the icon of `id` counting down `time` seconds.
    void AddBuffIcon(std::string_view id, std::string_view icon, float time, std::string_view icon_alpha,
                     std::string_view stack);
    /// Hides every slot of `id`.
    void RemoveBuffIcon(std::string_view id);
    /// Hides every slot; the cursor back to 0.
    void ResetAllSlot();
    /// Mirrors the sprites, shown states and labels of another row.
    void CopySlots(const BuffIconManager& other);
    void NewBuffIcon(BuffIconSlot& slot, std::string_view id, std::string_view icon, std::string_view stack);
    void NewBuffIcon(BuffIconSlot& slot, std::string_view id, std::string_view icon, float time,
                     std::string_view icon_alpha, std::string_view stack);

    /// The shown slot of `id`, or null.
    [[nodiscard]] const BuffIconSlot* Find(std::string_view id) const;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("dynamicTimer", &BuffIconManager::dynamicTimer)
            .Add("slots", &BuffIconManager::slots)
            .Add("grid", &BuffIconManager::grid)
            .Add("iconHidePosX", &BuffIconManager::iconHidePosX)
            .Add("updateIndex", &BuffIconManager::updateIndex);
    }

private:
    void OnUpdate() override;
    void Layout();
    template <class Fill>
    void Add(std::string_view id, const Fill& fill);
};
