#pragma once
// One shot body a costume's custom weapon carries: the body template and how the
// body is scaled, turned and placed in place of the shot's own body.

#include "engine/Math.h"
#include "engine/template/FieldDecl.h"

class CustomShotBody {
public:
    engine::TemplateRef bodyPrefab; ///< the body template; none means no body
    bool randomBodyScale = false;
    bool regularBodyScale = false;
    engine::Vec2 minBodyScale{};     ///< taken only with `randomBodyScale`
    engine::Vec2 maxBodyScale{};
    bool randomBodyRoate = false;    ///< a random body rotation
    float bodyRotateSpeed = 0.0f;
    engine::Vec3 customShotPos{};    ///< added to the shot's position
    bool groundPosOnVehicle = false;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("bodyPrefab", &CustomShotBody::bodyPrefab)
            .Add("randomBodyScale", &CustomShotBody::randomBodyScale)
            .Add("regularBodyScale", &CustomShotBody::regularBodyScale)
            .Add("minBodyScale", &CustomShotBody::minBodyScale)
            .Add("maxBodyScale", &CustomShotBody::maxBodyScale)
            .Add("randomBodyRoate", &CustomShotBody::randomBodyRoate)
            .Add("bodyRotateSpeed", &CustomShotBody::bodyRotateSpeed)
            .Add("customShotPos", &CustomShotBody::customShotPos)
            .Add("groundPosOnVehicle", &CustomShotBody::groundPosOnVehicle);
    }
};
