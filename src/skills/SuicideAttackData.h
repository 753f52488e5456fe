#pragma once
// A unit's self-destruct option: the blast's attack rate, the hit-point fraction
// that starts the countdown, the countdown and the blast template.

#include "engine/template/FieldDecl.h"

#include <string>
#include <utility>

class SuicideAttackData {
public:
    /// The blast used when a unit is given the option without one.
    static constexpr const char* kDefaultShot = "Prefabs/S3/SuicideShot/suicide_normal";

    float attackRate = 100.0f; ///< percent
    float suicideHp = 0.1f;    ///< fraction of maximum hit points
    float duration = 0.0f;     ///< seconds of countdown; 0 or less blows up at once
    engine::TemplateRef suicideShot;

    /// A template's record: its fields come from the template (its blast template among them).
    SuicideAttackData() = default;
    explicit SuicideAttackData(engine::TemplateRef shot) : suicideShot(std::move(shot)) {}
    SuicideAttackData(float rate, float hp, float time, engine::TemplateRef shot)
        : attackRate(rate), suicideHp(hp), duration(time), suicideShot(std::move(shot)) {}

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("attackRate", &SuicideAttackData::attackRate)
            .Add("suicideHp", &SuicideAttackData::suicideHp)
            .Add("duration", &SuicideAttackData::duration)
            .Add("suicideShot", &SuicideAttackData::suicideShot);
    }
};
