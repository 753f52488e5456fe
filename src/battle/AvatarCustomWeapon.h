#pragma once
// The custom visuals a weapon costume's template carries: shot bodies, motion effects and hit
// effects, each chosen by a 1-based index, and the writing of a chosen body and hit effect
// into a shot.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"
#include "ui/CustomMoEff.h"
#include "ui/CustomShotBody.h"
#include "ui/RenderOrders.h"

#include <vector>

class ShotBase;

class AvatarCustomWeapon : public engine::Component {
public:
    std::vector<CustomShotBody> customShotBody;
    std::vector<CustomMoEff> customMoEff;
    std::vector<CustomHitEff> customHitEff;

    /// Entry `index` (from 1) when it has a template, else the first entry; null for an empty list.
    [[nodiscard]] const CustomShotBody* GetCustomShotBody(int index) const;
    [[nodiscard]] const CustomMoEff* GetCustomMoEff(int index) const;
    [[nodiscard]] const CustomHitEff* GetCustomHitEff(int index) const;
    /// Writes the chosen body and hit effect into the shot; what has no entry keeps the shot's own.
    void SetCustomShot(ShotBase& shot, int index) const;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("customShotBody", &AvatarCustomWeapon::customShotBody)
            .Add("customMoEff", &AvatarCustomWeapon::customMoEff)
            .Add("customHitEff", &AvatarCustomWeapon::customHitEff);
    }
};
