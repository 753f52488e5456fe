#pragma once
// One on-hit attribute of a shot: an option kind with its timed parameters.

#include "battle/UnitEnums.h"
#include "engine/template/FieldDecl.h"
#include "skills/CTimeStatData.h"

#include <memory>

class CHitOptionAttrData {
public:
    E_HitOption hitOptionType = E_HitOption::NONE;
    /// Its parameters: incidenceRate, durationTime, option_value_1 and option_value_2.
    std::shared_ptr<CTimeStatData> statData = std::make_shared<CTimeStatData>();
    /// A knock-down that resistances and the hero's guard do not stop.
    bool isSuperOption = false;
    /// Effect handed to the status effect the option makes.
    engine::TemplateRef obj_effect;
};
