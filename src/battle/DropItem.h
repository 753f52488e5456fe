#pragma once
// A money item thrown onto the field (coins and the other currencies): it jumps to
// the ground, waits, then flies to the HUD showing its amount and goes back to its
// pool. The amount itself is credited by whoever throws the item.

#include "data/GameType.h"
#include "engine/Component.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <string>

class GameManager;
class PersistData;

namespace GameType {
/// Kinds of thrown items; a member's name is also its pool and template name.
enum class E_DropType : std::int32_t { GOLD = 0, BOX = 1, ORACLE = 2, SOUL_STONE = 3, IMMORTAL_COIN = 4 };
/// The pool and template name of a kind.
[[nodiscard]] const char* DropTypeName(E_DropType type);
} // namespace GameType

class DropItem : public engine::Component {
public:
    float flyingTime = 0.5f;
    float clearTime = 3.0f;
    float rand_y = 1.5f;
    engine::Handle<engine::FrameAnimator> animator;
    GameType::E_DropType itemType = GameType::E_DropType::GOLD;
    std::string snd_obtain;
    engine::Handle<GameManager> gm;
    PersistData* pd = nullptr;
    bool bCompleted = false;
    bool bSkying = false;
    bool bOnlyShow = false;
    std::int64_t num = 0;
    bool bFromMysteryBox = false;
    bool bBossDrop = false;

    /// Throws the item: `amount` is what it shows.
    void SetData(std::int64_t amount, GameManager* manager, bool onlyShow, bool fromMysteryBox,
                 bool bossDrop);
    void Init();
    /// A tap: the item flies off at once.
    void OnClick();
    void AddItem() {}
    /// Flies to the HUD (once).
    void ObtainSky();
    /// Collected: back to its pool (once).
    void Clear();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("flyingTime", &DropItem::flyingTime)
            .Add("clearTime", &DropItem::clearTime)
            .Add("rand_y", &DropItem::rand_y)
            .Add("animator", &DropItem::animator, engine::Optional("a money item without a sprite animation"))
            .Add("itemType", &DropItem::itemType)
            .Add("snd_obtain", &DropItem::snd_obtain);
    }

private:
    void OnCreate() override;
    void OnTween();
    void OnLanded();
    void CreateCoinNum(std::int64_t n);
};

/// Back to the scene's pool of its name, else destroyed; its tweens and pending calls end.
void ReturnDropToPool(engine::GameObject& object);
/// The first pooled object of that name, else a copy of the cached template; null when neither.
engine::GameObject* TakeDropFromPool(engine::Engine& engine, const std::string& name);
