#pragma once
// The custom motion effect a costume's custom weapon carries for an attack: the
// effect template and sound played in place of the shot's own motion effect.

#include "engine/template/FieldDecl.h"

#include <string>

class CustomMoEff {
public:
    engine::TemplateRef moPrefab; ///< the effect template; none plays nothing
    std::string sndMotion;
    bool fixToCam = false;
    bool fixedMotionEff = false;
    float destroyTime = 1.0f;
    bool groundPosOnVehicle = false;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("moPrefab", &CustomMoEff::moPrefab)
            .Add("sndMotion", &CustomMoEff::sndMotion)
            .Add("fixToCam", &CustomMoEff::fixToCam)
            .Add("fixedMotionEff", &CustomMoEff::fixedMotionEff)
            .Add("destroyTime", &CustomMoEff::destroyTime)
            .Add("groundPosOnVehicle", &CustomMoEff::groundPosOnVehicle);
    }
};
