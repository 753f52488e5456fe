#pragma once
// The one table through which the battle units reach the skill-effect appliers of
// GameData while they set up their skills: the hero (skill templates, the per-stage
// reset, its vehicles' and skills' rows), the companions and the party camp. Every
// entry has the form of the applier it stands for. `InstallSkillEffectAppliers`
// fills it; an entry left empty applies nothing and finds no template, so a test
// can record or leave out any applier.

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

class BaseUnit;
class CShotData;
class HeroUnit;
struct SkillEffectDB;

namespace engine {
class GameObject;
}

/// One entry of the table: a call that does nothing and gives a default value
/// (null for a pointer) while no function is set.
template <class Signature>
class SkillEffectHook;

template <class R, class... Args>
class SkillEffectHook<R(Args...)> {
public:
    SkillEffectHook() = default;
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, SkillEffectHook> && std::is_invocable_r_v<R, F&, Args...>)
        SkillEffectHook(F&& fn)
        : fn_(std::forward<F>(fn)) {}

    R operator()(Args... args) const {
        if (fn_) return fn_(std::forward<Args>(args)...);
        return R();
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }

private:
    std::function<R(Args...)> fn_;
};

struct SkillEffectHooks {
    /// A hero skill template by id, class (0 shared, 1 to 3) and kind (1 attack .. 5 vehicle); null for none.
    SkillEffectHook<engine::GameObject*(std::string_view skillID, std::int32_t heroClass,
                                        std::int32_t skillType)>
        GetHeroSkillPrefab;
    /// Empties the per-stage skill-effect lists.
    SkillEffectHook<void()> ClearSkillEffectList;
    /// A unit stat option on a companion (value <= 0: the row's own value).
    SkillEffectHook<void(const SkillEffectDB*, BaseUnit*, float)> SetStatOption_FriendSkillEffect;
    /// A companion stat row aimed at the hero (value <= 0: the row's own value).
    SkillEffectHook<void(const SkillEffectDB*, float)> SetStatOption_SkillEffect;
    /// A unit option (rush, self-destruct, timed effects) on a unit (value <= 0: the row's own value).
    SkillEffectHook<void(const SkillEffectDB*, BaseUnit*, float)> SetUnitOption_SkillEffect;
    /// A use option (potion, guard, dash, active skill) into its per-stage list.
    SkillEffectHook<void(const SkillEffectDB*)> SetUseOption_SkillEffect;
    /// An on-hit attribute added to a shot record; the skill id the row aims at, if any.
    SkillEffectHook<void(std::optional<std::string_view> skillId, const SkillEffectDB*, CShotData*)>
        SetHitOption_SkillEffect;
    /// A shot option on a configured shot; the skill id the row aims at, if any.
    SkillEffectHook<void(std::optional<std::string_view> skillId, const SkillEffectDB*, CShotData*, float)>
        SetShotOption_SkillEffect;
    /// Registers the hero's equip-set special skills.
    SkillEffectHook<void(HeroUnit*)> SetEquipSpecialOption;

    /// The process-wide table.
    static SkillEffectHooks& Current();
    /// Empties every entry (tests).
    static void Reset() { Current() = SkillEffectHooks{}; }
};
