#pragma once
// The idle-mode overlay of the battle HUD. This holds what the HUD core calls: the
// stage name, the box fill and the clock switch; the idle-mode work draws it.

#include "engine/Component.h"

#include <string>

class Sleepmode : public engine::Component {
public:
    std::string stageName;
    std::string boxPercent;
    bool clockRunning = false;

    void SetStage(std::string name) { stageName = std::move(name); }
    void SetBoxPercent(std::string text) { boxPercent = std::move(text); }
    void Stop_Time() { clockRunning = false; }
    void Go_Time() { clockRunning = true; }
    void SetBetteryPercent() {}
};
