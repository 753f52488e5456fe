#pragma once
// The settings of a line attack, kept on a shot template: the line hit effect and
// sound, how many lines, their timing, reach and rates.

#include "engine/Component.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>
#include <string>

class LineAttackData : public engine::Component {
public:
    engine::TemplateRef prefab_lineHit;
    std::string snd_lineHit;
    std::int32_t lineCount = 3;
    float shotTime = 3.0f;   ///< seconds
    float lineTime = 1.0f;   ///< seconds
    float damageTime = 0.4f; ///< seconds
    float shotRange = 3.0f;  ///< world units
    float attackRate = 100.0f; ///< percent
    float pierceRate = 100.0f; ///< percent

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("prefab_lineHit", &LineAttackData::prefab_lineHit)
            .Add("snd_lineHit", &LineAttackData::snd_lineHit)
            .Add("lineCount", &LineAttackData::lineCount)
            .Add("shotTime", &LineAttackData::shotTime)
            .Add("lineTime", &LineAttackData::lineTime)
            .Add("damageTime", &LineAttackData::damageTime)
            .Add("shotRange", &LineAttackData::shotRange)
            .Add("attackRate", &LineAttackData::attackRate)
            .Add("pierceRate", &LineAttackData::pierceRate);
    }
};
