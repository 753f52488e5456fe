/*
 * Chooses a costume's visuals by index and writes the chosen body and hit effect into a shot. The
 * three getters share one picking rule, which falls back to the first entry, so null comes back
 * only for an empty list.
 */
#include "battle/AvatarCustomWeapon.h"

#include "battle/ShotBase.h"

namespace {
// With three entries, index 2 gives the second if its prefab is set; index 0, index 4 or an empty
// prefab gives the first. The first entry is returned unchecked, so its own prefab may be empty.
template <class Entry, class Prefab>
const Entry* CustomWeaponPick(const std::vector<Entry>& list, int index, Prefab Entry::*prefab) {
    if (list.empty()) return nullptr;
    // Index 0 wraps to a huge value here, which is harmless because the index >= 1 test comes
    // before any access.
    const auto at = static_cast<std::size_t>(index - 1);
    if (index >= 1 && at < list.size() && !(list[at].*prefab).Empty()) return &list[at];
    return &list.front();
}
} // namespace

const CustomShotBody* AvatarCustomWeapon::GetCustomShotBody(int index) const {
    return CustomWeaponPick(customShotBody, index, &CustomShotBody::bodyPrefab);
}

const CustomMoEff* AvatarCustomWeapon::GetCustomMoEff(int index) const {
    return CustomWeaponPick(customMoEff, index, &CustomMoEff::moPrefab);
}

const CustomHitEff* AvatarCustomWeapon::GetCustomHitEff(int index) const {
    return CustomWeaponPick(customHitEff, index, &CustomHitEff::hitPrefab);
}

void AvatarCustomWeapon::SetCustomShot(ShotBase& shot, int index) const {
    if (const CustomShotBody* body = GetCustomShotBody(index)) {
        shot.prefab_body = body->bodyPrefab;
        shot.isBodyScale = body->randomBodyScale;
        shot.isBodyRegularScale = body->regularBodyScale;
        // The limits are copied only for random scaling; otherwise the shot keeps its own.
        if (body->randomBodyScale) {
            shot.minBodyScale = body->minBodyScale;
            shot.maxBodyScale = body->maxBodyScale;
        }
        shot.isBodyRotate = body->randomBodyRoate;
        shot.bodyRotateSpeed = body->bodyRotateSpeed;
        auto& t = shot.Owner().GetTransform();
        // The offset is added to the shot's current position, so a second call on the same shot
        // would move it again.
        t.SetPosition(t.Position() + body->customShotPos);
        shot.shotEff_groundPosOnVhicle = body->groundPosOnVehicle;
    }
    if (const CustomHitEff* hit = GetCustomHitEff(index)) {
        shot.prefab_hitEffect = hit->hitPrefab;
        shot.snd_hit = hit->sndHit;
        shot.isHitEffectRotate = hit->randomHitRotate;
        shot.isHitEffectScale = hit->randomHitScale;
        shot.isHitRegularScale = hit->regularHitScale;
        if (hit->randomHitScale) {
            shot.minHitScale = hit->minHitScale;
            shot.maxHitScale = hit->maxHitScale;
        }
        shot.hitEff_destroyTime = hit->destroyTime;
    }
}
