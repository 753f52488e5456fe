// A row of buff icons filled at an insertion cursor.

#include "ui/BuffIconManager.h"

#include "engine/Engine.h"
#include "platform/Log.h"

// The widget sprite wins when the slot has one, and the name is then set unchecked; the fallback
// to "empty" exists only for the toolkit sprite.
void BuffIconSlot::SetSprite(std::string_view name) {
    if (engine::Sprite* sprite = icon.Get()) {
        sprite->spriteName = name;
        return;
    }
    // The toolkit sprite shows the collection's sprite of that name, else "empty".
    if (engine::SpriteRenderer* frame = icon_frameSprite.Get(); frame && !frame->SetSprite(name))
        frame->SetSprite("empty");
}

// Looks in the same order as SetSprite, so CopySlots can mirror between rows whose slots use
// different sprite kinds.
std::string BuffIconSlot::GetSprite() const {
    if (const engine::Sprite* sprite = icon.Get()) return sprite->spriteName;
    const engine::SpriteRenderer* frame = icon_frameSprite.Get();
    return frame ? frame->spriteName : std::string();
}

void BuffIconManager::Layout() {
    if (engine::Grid* g = grid.Get()) g->Reposition();
}

// Finds the slot for `id` and hands it to `fill`, with true when the slot is newly taken and false
// when it already carries the id. The id match ignores whether the slot is shown, and an update
// neither shows the slot nor moves the grid.
template <class Fill>
void BuffIconManager::Add(std::string_view id, const Fill& fill) {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        BuffIconSlot& slot = slots[static_cast<std::size_t>(i)];
        // Pulls the cursor back to the first hidden slot before it, so gaps left by removed icons
        // are filled first.
        if (!slot.Shown() && i < index) index = i;
        if (slot.id == id) {
            fill(slot, false);
            return;
        }
    }
    // A row without slots shows nothing.
    if (slots.empty()) return;
    if (index < 0 || index >= static_cast<int>(slots.size())) index = 0;
    fill(slots[static_cast<std::size_t>(index)], true);
    ++index;
    // With six slots the cursor runs from 0 to 4 and then returns to 0; if no slot is hidden by
    // then, the next new id overwrites slot 0.
    if (index >= static_cast<int>(slots.size()) - 1) index = 0;
    Layout();
}

void BuffIconManager::AddBuffIcon(std::string_view id, std::string_view icon, std::string_view stack) {
    Add(id, [&](BuffIconSlot& slot, bool fresh) {
        if (fresh) {
            NewBuffIcon(slot, id, icon, stack);
        } else if (engine::Label* label = slot.label.Get()) {
            label->text = stack;
        }
    });
}

void BuffIconManager::AddBuffIcon(std::string_view id, std::string_view icon, float time,
                                  std::string_view icon_alpha, std::string_view stack) {
    // Removed slots have an empty id, so an empty one would match such a slot and update it while
    // hidden.
    if (id.empty()) return;
    Add(id, [&](BuffIconSlot& slot, bool fresh) {
        if (fresh) {
            NewBuffIcon(slot, id, icon, time, icon_alpha, stack);
            return;
        }
        if (engine::Label* label = slot.label.Get()) label->text = stack;
        // Adding a running effect again restarts its countdown at the new length; the icon, the
        // overlay and the `timer` flag stay as they were.
        slot.currTime = time;
        slot.totalTime = time;
        if (engine::Sprite* sprite = slot.icon.Get()) sprite->SetFillAmount(1.0f);
    });
}

void BuffIconManager::NewBuffIcon(BuffIconSlot& slot, std::string_view id, std::string_view icon,
                                  std::string_view stack) {
    slot.id = id;
    slot.SetSprite(icon);
    if (engine::Sprite* sprite = slot.icon.Get()) sprite->SetFillAmount(1.0f);
    if (engine::Label* label = slot.label.Get()) label->text = stack;
    if (dynamicTimer) {
        // A reused slot may still hold the timer and overlay of an earlier effect; left set,
        // OnUpdate would go on draining the new icon.
        slot.timer = false;
        if (engine::Sprite* overlay = slot.icon_alpha.Get()) overlay->spriteName.clear();
    }
    if (engine::GameObject* go = slot.go.Get()) go->SetActive(true);
}

void BuffIconManager::NewBuffIcon(BuffIconSlot& slot, std::string_view id, std::string_view icon, float time,
                                  std::string_view icon_alpha, std::string_view stack) {
    slot.id = id;
    slot.SetSprite(icon);
    if (engine::Sprite* sprite = slot.icon.Get()) sprite->SetFillAmount(1.0f);
    if (engine::Label* label = slot.label.Get()) label->text = stack;
    // Without `dynamicTimer` the duration is not stored and the icon stays full.
    if (dynamicTimer) {
        slot.timer = true;
        slot.totalTime = time;
        slot.currTime = time;
        if (engine::Sprite* overlay = slot.icon_alpha.Get()) {
            overlay->spriteName = icon_alpha;
            overlay->SetAlpha(0.5f);
        }
    }
    if (engine::GameObject* go = slot.go.Get()) go->SetActive(true);
}

void BuffIconManager::OnUpdate() {
    if (++currIndex < updateIndex) return;
    currIndex = 0;
    if (!dynamicTimer) return;
    // Estimates the time since the last pass from the current frame alone: 0.016 s with an
    // `updateIndex` of 10 takes off 0.16 s.
    const float step = GetEngine().GetTime().DeltaTime() * static_cast<float>(updateIndex);
    for (BuffIconSlot& slot : slots) {
        if (!slot.Shown() || !slot.timer) continue;
        slot.currTime -= step;
        // The fill is the share of time left, so 6 of 8 seconds gives 0.75; the test on
        // `totalTime` avoids dividing by zero. Running out does not hide the icon, which stays
        // until RemoveBuffIcon, a reset or reuse of its slot.
        if (engine::Sprite* sprite = slot.icon.Get(); sprite && slot.totalTime > 0.0f)
            sprite->SetFillAmount(slot.currTime / slot.totalTime);
    }
}

void BuffIconManager::RemoveBuffIcon(std::string_view id) {
    if (id.empty()) {
        platform::Log::Message("RemoveBuffIcon id null");
        return;
    }
    for (BuffIconSlot& slot : slots) {
        if (slot.id != id) continue;
        // Forgetting the id makes a later add of the same effect take a slot afresh instead of
        // updating this hidden one. The loop goes on, so every slot with the id is cleared, hidden
        // ones included.
        slot.id.clear();
        if (engine::GameObject* go = slot.go.Get()) {
            go->SetActive(false);
            engine::Vec3 p = go->GetTransform().LocalPosition();
            p.x = iconHidePosX;
            go->GetTransform().SetLocalPosition(p);
        }
    }
}

void BuffIconManager::ResetAllSlot() {
    index = 0;
    // Hidden slots keep their ids: a later add of such an id updates its hidden slot.
    for (BuffIconSlot& slot : slots)
        if (engine::GameObject* go = slot.go.Get()) go->SetActive(false);
}

void BuffIconManager::CopySlots(const BuffIconManager& other) {
    // Hides all slots first, so those beyond the other row's length stay hidden: with 8 here and 5
    // there, slots 5 to 7. Ids, timers and fill amounts are not copied, so Find does not recognise
    // the mirrored effects by id.
    ResetAllSlot();
    for (std::size_t i = 0; i < slots.size() && i < other.slots.size(); ++i) {
        BuffIconSlot& mine = slots[i];
        const BuffIconSlot& theirs = other.slots[i];
        mine.SetSprite(theirs.GetSprite());
        if (engine::GameObject* go = mine.go.Get()) go->SetActive(theirs.Shown());
        if (engine::Label* label = mine.label.Get()) {
            const engine::Label* source = theirs.label.Get();
            label->text = source ? source->text : std::string();
        }
    }
}

const BuffIconSlot* BuffIconManager::Find(std::string_view id) const {
    // The shown test matters because slots hidden by ResetAllSlot keep their ids. The pointer
    // refers into `slots`, and the slot may later be reused for another effect.
    for (const BuffIconSlot& slot : slots)
        if (slot.Shown() && slot.id == id) return &slot;
    return nullptr;
}
