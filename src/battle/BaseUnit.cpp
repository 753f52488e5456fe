#include "battle/BaseUnit.h"

void BaseUnit::SetHealthPoint(std::int64_t point) {
    if (isDead) return;
    std::int64_t hp = statData.HealthPoint() + point;
    if (hp > statData.MaxHealthPoint()) hp = statData.MaxHealthPoint();
    if (hp <= 0) {
        isDead = true;
        hp = 0;
    }
    statData.HealthPoint(hp);
}
