/*
 * Carries a thrown money item from throw to pool: SetData resets the flags and starts the jump,
 * the landing schedules ObtainSky, and the end of that flight calls Clear, which gives the object
 * back. bSkying and bCompleted let the flight and the collection each happen once per throw, so
 * Init has to clear them whenever a pooled object is reused. A tap only skips the wait; it joins
 * the same path at ObtainSky.
 */
#include "battle/DropItem.h"

#include "battle/ResourcePool.h"
#include "battle/Rsc.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"
#include "battle/HitedLabel2.h"
#include "battle/BattleCamera.h"
#include "battle/UIManager.h"

namespace {
// Wait between landing and flying off for an ordinary item; a boss drop waits clearTime instead.
constexpr float kNormalWait = 0.5f;
} // namespace

const char* GameType::DropTypeName(E_DropType type) {
    switch (type) {
    case E_DropType::GOLD:
        return "GOLD";
    case E_DropType::BOX:
        return "BOX";
    case E_DropType::ORACLE:
        return "ORACLE";
    case E_DropType::SOUL_STONE:
        return "SOUL_STONE";
    case E_DropType::IMMORTAL_COIN:
        return "IMMORTAL_COIN";
    }
    // Reached only by a value outside the enumerators, so a caller still gets a usable pool name.
    return "GOLD";
}

void ReturnDropToPool(engine::GameObject& object) {
    // A pooled object is thrown again later: nothing of this throw may move or end it then.
    engine::Tweens::Kill(object);
    // A tap can collect the item while the delayed ObtainSky is still pending. Left alone, that
    // call would fire during the object's next throw, once Init has cleared bSkying.
    for (const auto& component : object.Components())
        component->CancelCalls();
    ResourcePool* pool = object.GetEngine().FindComponent<ResourcePool>();
    if (pool && pool->poolList.contains(object.Name())) {
        pool->Free(object);
        object.SetActive(false);
        return;
    }
    object.Destroy();
}

engine::GameObject* TakeDropFromPool(engine::Engine& engine, const std::string& name) {
    if (const ResourcePool* pool = engine.FindComponent<ResourcePool>())
        if (engine::GameObject* pooled = pool->Load(name)) return pooled;
    return Rsc::Instance(name);
}

void DropItem::DeclareMethods(engine::MethodTable& table) {
    table.Add("Clear", &DropItem::Clear);
    table.Add("OnClick", &DropItem::OnClick);
    table.Add("AddItem", &DropItem::AddItem);
}

void DropItem::OnCreate() {
    pd = &PersistData::GetInstance();
}

void DropItem::Init() {
    bCompleted = false;
    bSkying = false;
}

void DropItem::SetData(std::int64_t amount, GameManager* manager, bool onlyShow, bool fromMysteryBox,
                       bool bossDrop) {
    bOnlyShow = onlyShow;
    bFromMysteryBox = fromMysteryBox;
    bBossDrop = bossDrop;
    gm = manager;
    Init();
    num = amount;
    if (engine::FrameAnimator* anim = animator.Get()) anim->PlayDefault();
    // Comes last because the throw reads gm and bBossDrop, set above.
    OnTween();
}

void DropItem::OnTween() {
    engine::Random& random = GetEngine().GetRandom();
    const GameManager* stage = gm.Get();
    const float z = stage && stage->zoomValue != 0.0f ? stage->zoomValue : 1.0f;
    const float height = random.Range(0.5f * rand_y, rand_y);
    // A boss drop spreads wider as the zoom value shrinks: ±3 at 1, ±6 at 0.5. A missing stage or
    // a zoom of 0 counts as 1, which also avoids the division by zero.
    const float dx = bBossDrop ? random.Range(-3.0f / z, 3.0f / z) : random.Range(-1.5f, 1.5f);
    const float dy = bBossDrop ? random.Range(-0.6f, 0.4f) : random.Range(-0.2f, 0.2f);
    const BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    const float groundY = hero ? hero->groundPosY : 0.0f;
    engine::Transform& t = GetTransform();
    const engine::Vec3 p = t.Position();
    // The landing height is the hero's ground, not the thrower's. The same dy shifts y and z, so
    // an item landing 0.2 higher also lies 0.2 further along z.
    auto jump = engine::Tweens::Jump(t, {p.x + dx, groundY + dy, p.z + dy}, height, 1,
                                     GameData::GetDurationJumpTween(flyingTime));
    jump->OnComplete([this] { OnLanded(); });
}

void DropItem::OnLanded() {
    if (!snd_obtain.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(snd_obtain, GX::pd->sfxVolume);
    CallLater("ObtainSky", bBossDrop ? clearTime : kNormalWait, [this] { ObtainSky(); });
}

void DropItem::OnClick() {
    ObtainSky();
}

void DropItem::ObtainSky() {
    if (bSkying) return;
    if (engine::FrameAnimator* anim = animator.Get()) {
        anim->Stop();
        anim->Rewind();
    }
    const GameManager* stage = gm.Get();
    const engine::GameObject* cam = stage ? stage->t_cam.Get() : nullptr;
    const BattleCamera* camera = stage ? stage->tkCamera.Get() : nullptr;
    // The target offset is divided by the camera's zoom factor: at 2 the item flies to 1.5 left of
    // the camera and to y 1.5. Only the camera's x is used, read once at the start.
    const float f = camera && camera->zoomFactor != 0.0f ? camera->zoomFactor : 1.0f;
    const float camX = cam ? cam->GetTransform().Position().x : 0.0f;
    engine::Transform& t = GetTransform();
    const float duration = GetEngine().GetRandom().Range(0.3f, 0.5f);
    auto move = engine::Tweens::Move(t, {camX - 3.0f / f, 3.0f / f, t.Position().z}, duration);
    engine::Tweens::Scale(t, 0.5f, duration);
    move->OnComplete([this] { Clear(); });
    bSkying = true;
    if (!bOnlyShow) CreateCoinNum(num);
}

void DropItem::CreateCoinNum(std::int64_t n) {
    // The label alone is skipped here; the flight and Clear go on as usual.
    if (n == 0 || GX::pd->aloneMode != 0) return;
    GameManager* stage = gm.Get();
    const ResourcePool* pool = stage ? stage->pool.Get() : nullptr;
    engine::GameObject* object = pool ? pool->LoadLabel(LabelType::LabelGold) : nullptr;
    auto* label = object ? object->GetComponent<HitedLabel2>() : nullptr;
    if (!label) return;
    label->SetData(*stage, "+" + std::to_string(n));
    label->ShowGoldLabel(this);
}

void DropItem::Clear() {
    if (bCompleted) return;
    bCompleted = true;
    GameManager* stage = gm.Get();
    if (UIManager* hud = stage ? stage->um.Get() : nullptr) hud->SetUIMoney();
    // Kept last, since an object whose name is not pooled is destroyed here.
    ReturnDropToPool(Owner());
}
