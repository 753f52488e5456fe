// The three-attack choice shared by bosses and fixed units.

#include "battle/EliteUnit.h"
#include "engine/Random.h"

bool BossShotSet::IsReadyToShot() const {
    for (std::size_t i = 0; i < 3; ++i)
        if (coolDownFlew[i] >= static_cast<float>(Rate(i))) return true;
    return false;
}

// Splits the range into three weighted bands: with rates 50, 30 and 20, a roll of 49 gives 0, 50
// gives 1 and 80 gives 2.
std::size_t BossShotSet::RollAttack(engine::Random& random) const {
    const std::int32_t a = shot_rate_attack_a;
    const std::int32_t b = shot_rate_attack_b;
    const int roll = random.Range(0, a + b + shot_rate_attack_c);
    return roll < a ? 0 : roll < a + b ? 1 : 2;
}

// Restarts just the attack it returns; another that is ready too keeps its elapsed value and can
// be taken by the next call, lowest index first.
std::optional<std::size_t> BossShotSet::TakeReadyAttack() {
    for (std::size_t i = 0; i < 3; ++i) {
        if (coolDownFlew[i] < static_cast<float>(Rate(i))) continue;
        coolDownFlew[i] = 0.0f;
        return i;
    }
    return std::nullopt;
}

void BossShotSet::Apply(std::size_t index, BaseUnit& unit) const {
    if (!Template(index)) return;
    unit.clip_name_attack = Clip(index);
    unit.template_shot = Ref(index);
    unit.attackType = Type(index);
}
