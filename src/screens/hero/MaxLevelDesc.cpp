/*
 * Times a description that a tap shows: `OnClickShow` starts the count, `OnUpdate` adds unscaled
 * time, and `Disappear` ends it.
 */
#include "screens/hero/MaxLevelDesc.h"

#include "engine/ComponentType.h"
#include "engine/Engine.h"

void MaxLevelDesc::OnShow() {
    if (auto* level = descLevel.Get()) level->SetActive(false);
    if (auto* maxLevel = descMaxLevel.Get()) maxLevel->SetActive(false);
}

void MaxLevelDesc::OnUpdate() {
    if (!isVisible) return;
    elapsedTime += static_cast<float>(GetEngine().GetTime().UnscaledDeltaTime());
    // With `time` at 2.0, a count of 1.99 plus a frame of 0.02 gives 2.01 and hides the
    // description.
    if (elapsedTime < time) return;
    elapsedTime = 0;
    Disappear();
}

void MaxLevelDesc::OnClickShow() {
    // A tap while it is visible does not restart the count.
    if (isVisible || !desc) return;
    elapsedTime = 0;
    isVisible = true;
    desc->SetActive(true);
}

void MaxLevelDesc::Disappear() {
    isVisible = false;
    if (auto* shown = desc.Get()) shown->SetActive(false);
}

void MaxLevelDesc::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickShow", &MaxLevelDesc::OnClickShow);
    m.Add("Disappear", &MaxLevelDesc::Disappear);
}
