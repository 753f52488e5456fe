/*
 * Moves scenery by rewriting transforms on each update and keeps the strips endless by sending the
 * piece that has left round behind the other. Parallax, ParallaxObjects and GageScroll each hold a
 * current and a next piece, and swapping those two handles records which one leads. Parallax
 * scales its step by delta time, while the other two add a fixed step per update. MovingBackground
 * runs on tweens instead: the end of one fade starts the next pass until the component is hidden.
 * MapEffectLighting counts up to a random wait, then plays one flash.
 */
#include "ui/ScrollingBackgrounds.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

void SetLocalX(engine::GameObject& o, float x) {
    engine::Vec3 p = o.GetTransform().LocalPosition();
    p.x = x;
    o.GetTransform().SetLocalPosition(p);
}

void MoveLocalX(engine::GameObject& o, float dx) {
    SetLocalX(o, o.GetTransform().LocalPosition().x + dx);
}

} // namespace

// ---- Parallax -------------------------------------------------------------------------------------------

void Parallax::OnStart() {
    cur_t = t_a;
    next_t = t_b;
}

void Parallax::OnUpdate() {
    if (!cur_t || !next_t) return;
    const float dx = -speed * GetEngine().GetTime().DeltaTime();
    MoveLocalX(*cur_t, dx);
    MoveLocalX(*next_t, dx);
    // After the swap next_t is the piece that left. It is placed relative to the other piece, so
    // overshoot opens no gap: with width 10, pieces at -10.2 and -0.2 end up at 9.8 and -0.2.
    if (std::fabs(cur_t->GetTransform().LocalPosition().x) > width) {
        std::swap(cur_t, next_t);
        SetLocalX(*next_t, cur_t->GetTransform().LocalPosition().x + width);
    }
}

// ---- ParallaxObjects --------------------------------------------------------------------------------------

float ParallaxObjects::X(const engine::GameObject& o) const {
    return isLocalPosition ? o.GetTransform().LocalPosition().x : o.GetTransform().Position().x;
}

// Restarts the strip on each showing, which also undoes an earlier Disable().
void ParallaxObjects::OnShow() {
    isPlay = true;
    cur_obj = obj1;
    next_obj = obj2;
    if (cur_obj) SetLocalX(*cur_obj, 0.0f);
    // The second piece waits on the side the strip comes from.
    if (next_obj) SetLocalX(*next_obj, isRightDirection ? -objWidth : objWidth);
    // Read after the pieces are reset, because OnUpdate measures the distance travelled from this
    // value.
    startX_ = cur_obj ? X(*cur_obj) : 0.0f;
}

void ParallaxObjects::OnUpdate() {
    if (!isPlay || !cur_obj) return;
    const float step = isRightDirection ? speed : -speed;
    for (auto* piece : {cur_obj.Get(), next_obj.Get()})
        if (piece) {
            engine::Vec3 p = piece->GetTransform().Position();
            p.x += step;
            piece->GetTransform().SetPosition(p);
        }
    // Distance from startX_, made positive for either direction, so the test also holds in world
    // space, where the leading piece need not start at 0.
    const float travelled = (X(*cur_obj) - startX_) * (isRightDirection ? 1.0f : -1.0f);
    if (travelled <= objWidth || !next_obj) return;
    engine::GameObject& old = *cur_obj;
    std::swap(cur_obj, next_obj);
    if (isLocalPosition) {
        old.GetTransform().SetLocalPosition({isRightDirection ? -objWidth : objWidth, 0.0f, 0.0f});
    } else {
        engine::Vec3 p = old.GetTransform().Position();
        // Two widths keep the spacing: moving left with objWidth 10, a piece at -10.02 goes to
        // 9.98 while the other stands at -0.02.
        p.x += (isRightDirection ? -2.0f : 2.0f) * objWidth;
        old.GetTransform().SetPosition(p);
    }
    startX_ = X(*cur_obj);
}

// ---- GageScroll -----------------------------------------------------------------------------------------

void GageScroll::OnStart() {
    curr = spr_fg1 ? &spr_fg1->Owner() : nullptr;
    next = spr_fg2 ? &spr_fg2->Owner() : nullptr;
}

void GageScroll::OnUpdate() {
    if (!curr || !next) return;
    MoveLocalX(*curr, -0.2f);
    MoveLocalX(*next, -0.2f);
    // The test watches the incoming piece, not the leaving one. After the swap next is the piece
    // that led, set to 340 whatever the overshoot; at 0.2 per update it needs about 1685 updates
    // to come down to 3.
    if (next->GetTransform().LocalPosition().x <= 3.0f) {
        std::swap(curr, next);
        SetLocalX(*next, 340.0f);
    }
}

// ---- MovingBackground ---------------------------------------------------------------------------------------

void MovingBackground::OnShow() {
    Pass();
    index_tex = 0;
    // Without pictures the widgets keep what they show.
    if (res_tex.empty() || textures.size() < 2) return;
    if (engine::Texture* front = textures[0].Get()) front->texture = res_tex[0];
    // The modulo covers a single picture: 1 % 1 is 0, so both widgets show it.
    if (engine::Texture* back = textures[1].Get()) back->texture = res_tex[1 % res_tex.size()];
}

// One cycle: the front slides to fMoveY while the back fades in at the origin. The widget that
// OnFaded promotes to front already stands there at full alpha, so resetting it makes no visible
// jump.
void MovingBackground::Pass() {
    if (textures.size() < 2) return;
    engine::Texture* front = textures[0].Get();
    engine::Texture* back = textures[1].Get();
    if (!front || !back) return;
    front->SetAlpha(1.0f);
    front->GetTransform().SetLocalPosition({});
    back->GetTransform().SetLocalPosition({});
    back->SetAlpha(0.0f);
    engine::Tweens::LocalMoveY(front->GetTransform(), fMoveY, fTime_anim);
    // The callbacks hold handles and test them, because the widget or the component may be gone
    // before the fade ends.
    const engine::Handle<engine::Texture> handle(back);
    auto fade = engine::Tweens::To(
        GetEngine(), [handle] { return handle ? handle->Alpha() : 1.0f; },
        [handle](float a) {
            if (handle) handle->SetAlpha(a);
        },
        1.0f, fTime_anim);
    fade->SetEase(engine::Ease::InExpo);
    const engine::Handle<MovingBackground> self(this);
    fade->OnComplete([self] {
        if (self) self->OnFaded();
    });
    tween = fade;
}

void MovingBackground::OnFaded() {
    // OnHide clears tween, so a completion arriving after that starts no new pass.
    if (!tween || textures.size() < 2) return;
    std::swap(textures[0], textures[1]);
    if (!res_tex.empty()) {
        index_tex = (index_tex + 1) % static_cast<std::int32_t>(res_tex.size());
        if (engine::Texture* back = textures[1].Get()) back->texture = res_tex[static_cast<std::size_t>(index_tex)];
    }
    Pass();
}

void MovingBackground::OnHide() {
    if (tween) tween->Kill(false);
    tween.reset();
}

// ---- MapEffectLighting ----------------------------------------------------------------------------------------

void MapEffectLighting::OnStart() {
    for (auto& anim : anm_lightingList)
        if (anim) {
            anim->onCompleted = [](engine::FrameAnimator& a, const engine::AnimationClip&) {
                a.Owner().SetActive(false);
            };
            anim->Owner().SetActive(false);
        }
}

void MapEffectLighting::OnUpdate() {
    elapsedTime += GetEngine().GetTime().DeltaTime();
    if (elapsedTime <= lightingTime) return;
    engine::Random& random = GetEngine().GetRandom();
    // Reset before the early returns below, so an empty list or an unset animator just skips this
    // flash and a new wait begins. The field's own lightingTime serves for the first wait alone.
    elapsedTime = 0.0f;
    lightingTime = random.Range(1.0f, 5.0f);
    // Picks among the first three animators there are; none, no flash.
    const int count = static_cast<int>(std::min<std::size_t>(anm_lightingList.size(), 3));
    if (count == 0) return;
    engine::FrameAnimator* anim = anm_lightingList[static_cast<std::size_t>(random.Range(0, count))].Get();
    if (!anim) return;
    anim->Owner().SetActive(true);
    anim->PlayFromFrame(anim->defaultClip, 0);
    if (engine::GameObject* parent = anim->Owner().Parent())
        if (engine::Camera* cam = engine::Camera::Main(GetEngine())) {
            // The parent is moved, so the flash keeps its offset inside it; x follows the camera
            // while y and z stay.
            engine::Vec3 p = parent->GetTransform().Position();
            p.x = cam->Position().x;
            parent->GetTransform().SetPosition(p);
        }
}
