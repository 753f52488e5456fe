#pragma once
// The result record of a dungeon or tower run, as the rules and the stage use it.

#include <cstdint>
#include <string>
#include <vector>

class UIDungeonResult {
public:
    std::int32_t rank = 0;
    std::int32_t score = 0;
    std::vector<std::string> add_goods;

    void Init() {
        rank = 0;
        score = 0;
        add_goods.clear();
    }
};
