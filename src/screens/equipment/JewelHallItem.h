#pragma once
// One socket cell of the item detail. Only what the detail calls exists so far: the cell
// keeps its popup, item and socket and counts the effects played.

#include "engine/Component.h"

#include <memory>

class EquipData;
class PopEquipInfo;

class JewelHallItem : public engine::Component {
public:
    PopEquipInfo* cPopEquipInfo = nullptr;
    std::shared_ptr<EquipData> eData;
    int index = 0;
    int effectCount = 0;

    void SetData(PopEquipInfo* popup, std::shared_ptr<EquipData> item, int socket) {
        cPopEquipInfo = popup;
        eData = std::move(item);
        index = socket;
    }
    void ShowEffect() { ++effectCount; }
};
