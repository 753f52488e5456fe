#pragma once
// The reward popup of up to eight goods. Only its opening with the goods list exists
// so far; the shared reward popups fill it in.

#include "ui/PopSubBase.h"

#include <string>
#include <vector>

class PopGetReward : public PopSubBase {
public:
    std::vector<std::string> goods;

    /// Shows the first `count` goods strings.
    void Open(const std::vector<std::string>& list, int count) {
        goods.assign(list.begin(), list.begin() + count);
        Owner().SetActive(true);
    }
};
