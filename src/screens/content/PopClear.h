#pragma once
// The tower clear popup. This holds only the opening the stage flow calls; the
// tower screens work draws it (rewards, costs, the score and rank count-up).

#include "engine/Component.h"
#include "screens/content/UIDungeonResult.h"

#include <functional>
#include <memory>
#include <string>

class PopClear : public engine::Component {
public:
    std::function<void()> onClickNext, onClickCurrent, onClickExit;
    std::string clear_zone_id;
    std::shared_ptr<UIDungeonResult> result;
    bool lackOfHeroPoint = false;
    bool isFree = false;
    std::int32_t opened = 0;

    void OpenUI(std::function<void()> next, std::function<void()> current, std::function<void()> exit,
                std::string zoneId, std::shared_ptr<UIDungeonResult> dungeonResult, bool lack, bool free) {
        onClickNext = std::move(next);
        onClickCurrent = std::move(current);
        onClickExit = std::move(exit);
        clear_zone_id = std::move(zoneId);
        result = std::move(dungeonResult);
        lackOfHeroPoint = lack;
        isFree = free;
        ++opened;
        Owner().SetActive(true);
    }
};
