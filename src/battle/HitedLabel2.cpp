/*
 * Places a text label from a pool over a battle unit or another component, animates it with tweens
 * and hands it back through Free. Take has to run before a show method, because it sets the pool,
 * camera, parent layer and text child the rest works with. The stacking labels pop up in white,
 * then regain their gradient while they rise and fade; the simple and gold ones make a single
 * move. Stacked labels share the height counter labelPos kept on the unit, so each show call
 * affects where the next label lands. A show call whose target is gone goes straight to Free.
 */
#include "battle/HitedLabel2.h"

#include "battle/BaseUnit.h"
#include "battle/ColorFade.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kLayerUnits = 100.0f; ///< label-layer units per world unit at zoom 1

bool IsPvp(const BaseUnit& unit) {
    return unit.pvpType == E_PVPType::PVP;
}

} // namespace

HitedLabel2::HitedLabel2() = default;
HitedLabel2::HitedLabel2(const HitedLabel2&) = default;

// Resets local position and scale because a reused label still carries those of its last run.
// Without newText the label keeps the text it already has.
void HitedLabel2::Take(ResourcePool* labels, BattleCamera* camera, engine::GameObject* layer,
                       std::optional<std::string> newText) {
    pool = labels;
    t_cam = camera;
    Owner().SetParent(layer, false);
    GetTransform().SetLocalPosition({0, 0, 0});
    GetTransform().SetLocalScale({1, 1, 1});
    Owner().SetActive(true);
    if (!txt_num) txt_num = Owner().GetComponentInChildren<engine::Label>(true); // the template's text child
    if (!newText) return;
    text = std::move(*newText);
    if (engine::Label* label = txt_num.Get()) label->text = text;
}

float HitedLabel2::Zoom() const {
    const BattleCamera* camera = t_cam.Get();
    return camera ? camera->zoomFactor : 1.0f;
}

engine::Vec3 HitedLabel2::CameraLocal() const {
    const BattleCamera* camera = t_cam.Get();
    return camera ? camera->GetTransform().LocalPosition() : engine::Vec3{};
}

// Grows the font from half the template size to the full size: 40 starts at 20. The template size
// is read only once, while templateSize_ is negative, since a later read could pick up a
// half-grown size. The caller must have checked txt_num; the tween itself holds a handle, so it
// tolerates a label destroyed midway.
engine::TweenPtr HitedLabel2::PopSize(float seconds) {
    engine::Label* label = txt_num.Get();
    if (templateSize_ < 0) templateSize_ = label->fontSize;
    label->fontSize = templateSize_ / 2;
    engine::Handle<engine::Label> handle = label;
    auto tween = engine::Tweens::To(
        GetEngine(), [handle] { return handle ? static_cast<float>(handle->fontSize) : 0.0f; },
        [handle](float v) {
            if (engine::Label* l = handle.Get()) l->fontSize = static_cast<int>(v);
        },
        static_cast<float>(templateSize_), seconds);
    engine::Tweens::Link(*tween, Owner());
    return tween;
}

void HitedLabel2::ShowHitedLabel2(BaseUnit* unit, bool bCri) {
    motion = Motion::Default;
    if (!unit || unit->Owner().PendingDestroy()) {
        Free();
        return;
    }
    const bool pvp = IsPvp(*unit);
    const BattleCamera* camera = t_cam.Get();
    // Unit and camera must be read in the same space, world for PVP and local otherwise, or their
    // difference means nothing.
    const engine::Vec3 at = pvp ? unit->GetTransform().Position() : unit->GetTransform().LocalPosition();
    const float camX = !camera ? 0.0f : pvp ? camera->GetTransform().Position().x : CameraLocal().x;
    unit->labelPos += moveHeight;
    Stack(*unit, at.x - camX, at.y * kLayerUnits * Zoom() + 20.0f, bCri);
}

void HitedLabel2::ShowHitedLabel2_GroupedUnit(BaseUnit* unit, bool bCri, engine::Vec3 groupPos) {
    motion = Motion::Grouped;
    if (!unit || unit->Owner().PendingDestroy()) {
        Free();
        return;
    }
    const engine::Vec3 at = unit->GetTransform().LocalPosition();
    unit->labelPos += moveHeight;
    Stack(*unit, groupPos.x - at.x - CameraLocal().x, (groupPos.y + at.y) * kLayerUnits * Zoom() + 20.0f, bCri);
}

void HitedLabel2::Stack(BaseUnit& unit, float dx, float base, bool bCri) {
    float y = unit.labelPos + base;
    // With maxHeight 300, base 120 and labelPos 190, y would be 310, so the counter drops to 0 and
    // the label sits at 120.
    if (y > maxHeight) {
        unit.labelPos = 0.0f; // the stack starts again at the bottom
        y = base;
    }
    moveToY = y;
    const int jitter = GetEngine().GetRandom().Range(-20, 20);
    GetTransform().SetLocalPosition({dx * kLayerUnits * Zoom() + static_cast<float>(jitter), y, 0.0f});
    // Added after this label is placed, so the extra gap lies between a critical label and the
    // next one.
    if (bCri) unit.labelPos += 25.0f;

    engine::Label* label = txt_num.Get();
    if (!label) {
        Free(); // nothing to show
        return;
    }
    // Saved before the white below overwrites them; ResetColorGradient puts them back once the pop
    // ends.
    originColorTop = label->gradientTop;
    originColorBottom = label->gradientBottom;
    originColorOutline = label->effectColor;
    label->color = label->gradientTop = label->gradientBottom = label->effectColor = engine::Color::White();
    // Scaled tweens lengthened by the time scale: the same real time at any game speed.
    const float scale = GetEngine().GetTime().TimeScale();
    PopSize(0.15f * scale)->OnComplete([this] { OnCompleteTweenSize(); });
}

void HitedLabel2::OnCompleteTweenSize() {
    engine::Label* label = txt_num.Get();
    if (!label) return;
    ResetColorGradient();
    const float seconds = 0.5f * GetEngine().GetTime().TimeScale();
    engine::Tweens::LocalMoveY(GetTransform(), moveToY + 100.0f, seconds)->SetEase(engine::Ease::InExpo);
    FadeColor(*label, 0.0f, seconds)->SetEase(engine::Ease::InExpo).OnComplete([this] { OnComplete(); });
}

void HitedLabel2::ResetColorGradient() {
    engine::Label* label = txt_num.Get();
    if (!label) return;
    label->gradientTop = originColorTop;
    label->gradientBottom = originColorBottom;
    label->effectColor = originColorOutline;
}

void HitedLabel2::ShowHitedLabel_Old(BaseUnit* unit, bool bCri, bool isBlock) {
    motion = Motion::Simple;
    if (!unit || unit->Owner().PendingDestroy()) {
        Free();
        return;
    }
    const bool pvp = IsPvp(*unit);
    const BattleCamera* camera = t_cam.Get();
    const float unitX = pvp ? unit->GetTransform().Position().x : unit->GetTransform().LocalPosition().x;
    const float camX = !camera ? 0.0f : pvp ? camera->GetTransform().Position().x : CameraLocal().x;
    engine::Random& random = GetEngine().GetRandom();
    // Direction -1 scatters the label towards positive x, any other direction towards negative x.
    const bool left = unit->direction == -1;
    const float a = left ? random.Range(0.0f, 50.0f) : random.Range(0.0f, 20.0f);
    const float b = left ? random.Range(0.0f, 150.0f) : random.Range(-150.0f, 0.0f);
    const float y = 100.0f + a + (isBlock ? 45.0f : 0.0f);
    const float x = (unitX - camX) * kLayerUnits * Zoom() + b;
    GetTransform().SetLocalPosition({x, y, 0.0f});

    engine::Label* label = txt_num.Get();
    if (!label) {
        Free();
        return;
    }
    PopSize(0.1f);
    label->color = engine::Color::White();
    // Delay and fade end at 0.5 seconds together with the move, or at 0.4 for a critical hit.
    FadeColor(*label, 0.0f, bCri ? 0.2f : 0.3f)->SetDelay(0.2f);
    // A critical label moves to where it already is, so the tween only serves as the timer that
    // leads to OnComplete.
    const float targetY = bCri ? y : y - 20.0f;
    engine::Tweens::LocalMove(GetTransform(), {x, targetY, 0.0f}, 0.5f)->OnComplete([this] { OnComplete(); });
}

void HitedLabel2::ShowGoldLabel(engine::Component* target) {
    motion = Motion::Gold;
    if (!target || target->Owner().PendingDestroy()) {
        Free();
        return;
    }
    const engine::Vec3 at = target->GetTransform().LocalPosition();
    const engine::Vec3 cam = CameraLocal();
    const float zoom = Zoom();
    // A target 2 units right of the camera at zoom 1 starts the label at 200 - 150 = 50, and it
    // drifts to -50.
    const float x = (at.x - cam.x) * kLayerUnits * zoom - 150.0f;
    const float y = (at.y - cam.y) * kLayerUnits * zoom;
    GetTransform().SetLocalPosition({x, y, 0.0f});
    engine::Tweens::LocalMove(GetTransform(), {x - 100.0f, y + 100.0f, 0.0f}, 0.5f)->OnComplete([this] {
        OnComplete();
    });
}

// Tweens are killed first so that none goes on driving a label handed back to the pool. The font
// size is restored because a pop may have been cut short; a negative templateSize_ means no pop
// ever changed it.
void HitedLabel2::Free() {
    engine::Tweens::Kill(Owner());
    if (templateSize_ >= 0)
        if (engine::Label* label = txt_num.Get()) label->fontSize = templateSize_;
    Owner().SetActive(false);
    if (const ResourcePool* labels = pool.Get()) labels->FreeLabel(Owner());
}
