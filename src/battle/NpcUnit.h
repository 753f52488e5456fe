#pragma once
// The gold goblin: walks across the field in real time; each tap knocks it back and
// may drop gold or a material; it falls and vanishes after enough taps, or leaves
// untouched after 10 s.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <string>

class GameManager;
class PersistData;
struct NewGoldGoblinDB;

class NpcUnit : public engine::Component {
public:
    enum class E_GoblinType : std::int32_t { Gold = 0, Blue = 1, Santa = 2 };

    engine::TemplateRef template_hitEff;
    std::string snd_hited;
    engine::Handle<GameManager> gm;
    float direction = -1.0f;
    float moveSpeed = 0.5f;
    std::int32_t healthPoint = 5;
    E_GoblinType type = E_GoblinType::Gold;
    bool isDead = false;
    engine::Handle<engine::FrameAnimator> animator;
    PersistData* pd = nullptr;
    std::int32_t stageGold = 0; ///< gold base of the zone
    bool isLock = false;
    bool isGoblinHunting = false;
    const NewGoldGoblinDB* goblinDB = nullptr;

    /// A tap (the player's or an automatic one).
    void OnClick();
    /// Taps itself every 0.2 s from 2 s on.
    void SetAutoClick();
    /// The 10 s timeout: gone without a capture.
    void Clear();
    void Die();
    void Hited();
    void DropReward();
    void PlayHitEffect(engine::GameObject* templ);
    void Move();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("template_hitEff", &NpcUnit::template_hitEff)
            .Add("snd_hited", &NpcUnit::snd_hited)
            .Add("goblinType", &NpcUnit::type) // "type" names the component class
            .Add("isLock", &NpcUnit::isLock);
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void InitAnimator();
    void AnimationCompleted(const std::string& clip);
};

/// Registers the goblin for templates.
void RegisterNpcTemplateTypes();
