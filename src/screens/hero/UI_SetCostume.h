#pragma once
// The costume rig of the lobby hero. Only what the lobby uses exists so far: its
// hero and vehicle players and the colour reset.

#include "battle/VehiclePlay.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "screens/hero/HeroPlay.h"

class UI_SetCostume : public engine::Component {
public:
    engine::Handle<HeroPlay> cHeroPlay;
    engine::Handle<VehiclePlay> cVehiclePlay;
    int resetColorCount = 0;

    /// Clears the added colour of every costume material of the hero.
    void ResetUnitColor() { ++resetColorCount; }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cHeroPlay", &UI_SetCostume::cHeroPlay).Add("cVehiclePlay", &UI_SetCostume::cVehiclePlay);
    }
};
