/*
 * Throws a reward box, lets it land and collects it. SetData hides the box, picks its look and
 * schedules the throw; the landing plays sound and effect and schedules Clear, which a tap can
 * bring forward. Clear refreshes the HUD and returns the object to the pool. The bCompleted flag
 * lets just the first of the two routes through, and OnShow resets it for the next use of a pooled
 * object.
 */
#include "battle/DropBox.h"

#include "battle/BattleResources.h"
#include "battle/DropItem.h"
#include "battle/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widget.h"
#include "state/GX.h"
#include "battle/UIManager.h"
#include "ui/LineMsg.h"

namespace {
constexpr float kThrowGap = 0.5f;
// Equal to the gap, so one box lands about when the next is thrown.
constexpr float kThrowTime = 0.5f;

void HideAll(const std::vector<engine::Handle<engine::GameObject>>& objects) {
    for (const auto& handle : objects)
        if (engine::GameObject* object = handle.Get()) object->SetActive(false);
}
} // namespace

void DropBox::DeclareMethods(engine::MethodTable& table) {
    table.Add("Clear", &DropBox::Clear);
    table.Add("OnClick", &DropBox::OnClick);
    table.Add("OnTween", &DropBox::OnTween);
    table.Add("OnTweenOneBox", &DropBox::OnTweenOneBox);
}

void DropBox::OnShow() {
    bCompleted = false;
    HideAll(summon_effList);
    HideAll(summon_effJemList);
}

void DropBox::SetData(const std::string& rewardId, GameManager* manager, std::int32_t index) {
    Owner().SetActive(false);
    gm = manager;
    reward_id = rewardId;
    box_grade = GX::gd->GetGradeOfBox(rewardId);
    HideAll(equipBoxList);
    // A reward id uses the first body for every box and changes just its sprite; the overload
    // below picks a body by grade instead.
    if (engine::GameObject* body = equipBoxList.empty() ? nullptr : equipBoxList.front().Get()) {
        if (auto* sprite = body->GetComponentInChildren<engine::Sprite>(true))
            sprite->spriteName = GX::gd->GetSpriteNameOfBoxInRewardList(rewardId);
        body->SetActive(true);
    }
    CallLater("OnTween", static_cast<float>(index) * kThrowGap);
}

void DropBox::SetData(GameType::E_RewardType type, std::int32_t grade, GameManager* manager,
                      std::int32_t index) {
    Owner().SetActive(false);
    gm = manager;
    rewardType = type;
    HideAll(equipBoxList);
    if (engine::GameObject* jewel = jwBox.Get()) jewel->SetActive(false);
    // JWRAND shows jwBox whatever the grade; for ERAND, a grade outside equipBoxList leaves every
    // body hidden.
    if (type == GameType::E_RewardType::JWRAND) {
        if (engine::GameObject* jewel = jwBox.Get()) jewel->SetActive(true);
    } else if (type == GameType::E_RewardType::ERAND && grade >= 0 &&
               static_cast<std::size_t>(grade) < equipBoxList.size()) {
        if (engine::GameObject* body = equipBoxList[static_cast<std::size_t>(grade)].Get())
            body->SetActive(true);
    }
    box_grade = grade;
    // The first box lands close by, within 0.3 sideways, and later ones spread up to 3.0, before
    // zoom.
    CallLater(index == 0 ? "OnTweenOneBox" : "OnTween", static_cast<float>(index) * kThrowGap);
}

void DropBox::OnTween() {
    Throw(3.0f);
}

void DropBox::OnTweenOneBox() {
    Throw(0.3f);
}

void DropBox::Throw(float spreadX) {
    Owner().SetActive(true);
    engine::Random& random = GetEngine().GetRandom();
    const GameManager* stage = gm.Get();
    // A zoom of 0 counts as 1 to avoid dividing by it; at zoom 2 a spread of 3.0 shrinks to 1.5
    // either way.
    const float z = stage && stage->zoomValue != 0.0f ? stage->zoomValue : 1.0f;
    const float height = random.Range(0.5f * rand_y, rand_y);
    const float dx = random.Range(-spreadX / z, spreadX / z);
    const float dy = random.Range(-0.6f, 0.4f);
    engine::Transform& t = GetTransform();
    const engine::Vec3 p = t.Position();
    // Depth follows the vertical offset: dy = -0.6 gives z - 1.8 and dy = 0.4 gives z - 0.8, so
    // boxes landing lower get a smaller z.
    auto jump = engine::Tweens::Jump(t, {p.x + dx, p.y + dy, p.z + dy - 1.2f}, height, 1, kThrowTime);
    jump->OnComplete([this] { OnCompleteDrop(); });
}

void DropBox::PlaySound(const std::vector<std::string>& sounds) const {
    if (sounds.size() <= 2) return;
    // Grade 1 takes sound 0, grade 2 sound 1, and any other grade, 0 included, sound 2; hence the
    // three entries demanded above.
    const std::size_t index = box_grade == 1 ? 0 : box_grade == 2 ? 1 : 2;
    if (!sounds[index].empty()) engine::Audio::Of(GetEngine()).PlayOneShot(sounds[index], GX::pd->sfxVolume);
}

void DropBox::OnCompleteDrop() {
    PlaySound(snd_dropList);
    if (box_grade != 1) CoSummonEffect();
    CallLater("Clear", clearTime);
}

void DropBox::CoSummonEffect() {
    if (GX::pd->aloneMode != 0) return;
    engine::GameObject* effect = nullptr;
    if (rewardType == GameType::E_RewardType::JWRAND) {
        effect = summon_effJemList.empty() ? nullptr : summon_effJemList.front().Get();
    } else if (box_grade >= 0 && static_cast<std::size_t>(box_grade) < summon_effList.size()) {
        effect = summon_effList[static_cast<std::size_t>(box_grade)].Get();
    }
    if (effect) effect->SetActive(true);
}

void DropBox::OnClick() {
    // Space is tested just for a tap; the timed Clear after landing doesn't ask.
    if (GX::pd->IsEnoughBoxSpace(0)) {
        Clear();
        return;
    }
    const GameManager* stage = gm.Get();
    const UIManager* hud = stage ? stage->um.Get() : nullptr;
    if (LineMsg* toast = hud ? hud->cLineMsg.Get() : nullptr)
        toast->SetMsg(GX::gd->GetTxt("TXT_LACK_BOX_INVEN"), 1.0f, 0.0f);
}

void DropBox::Clear() {
    // Tap and timer can both get here; a second call must not return the object to the pool again.
    if (bCompleted) return;
    bCompleted = true;
    PlaySound(snd_obtainList);
    PlayEffect(finishEff.Get());
    GameManager* stage = gm.Get();
    if (UIManager* hud = stage ? stage->um.Get() : nullptr) hud->SetBox();
    ReturnDropToPool(Owner());
}

void DropBox::PlayEffect(engine::GameObject* templ) {
    if (!templ || GX::pd->aloneMode != 0) return;
    GameManager* stage = gm.Get();
    engine::GameObject* layer = stage ? stage->actingLayer.Get() : nullptr;
    const engine::Vec3 at = GetTransform().Position();
    for (std::size_t i = 0; i < templ->ChildCount(); ++i) {
        engine::GameObject& copy = GetEngine().Instantiate(*templ->Child(i), layer);
        copy.GetTransform().SetPosition({at.x, at.y, at.z - 0.01f});
        // The copies aren't children of the template, so its scale is carried over by hand and
        // replaces their own.
        copy.GetTransform().SetLocalScale(templ->GetTransform().LocalScale());
        copy.SetActive(true);
        BattleResources::EndEffectCopy(copy, 1.0f);
    }
}
