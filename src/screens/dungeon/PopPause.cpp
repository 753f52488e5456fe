/*
 * Pauses the stage while the popup is up and undoes this when it goes. OnShow pauses at once and
 * schedules AnimationFinished, which freezes time and reveals the body; OnUpdate meanwhile counts
 * down to an automatic Close. There are two ways out: Close leads to OnHide, which restores time
 * and lifts the pause, while OnClickGoMain restores time itself and sets bGoMain so that OnHide
 * leaves the stage alone.
 */
#include "screens/dungeon/PopPause.h"

#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/Engine.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <cmath>

namespace {
constexpr const char* kStopCall = "AnimationFinished";
}

void PopPause::OnCreate() {
    gd = &*GX::gd;
}

void PopPause::OnShow() {
    // A stage popup: not pushed on the lobby's popup stack.
    GameManager* stage = gm.Get();
    // The stage may be absent; the texts and the countdown still work without it.
    if (stage) {
        stage->SetPause(true);
        if (UIManager* hud = stage->um.Get()) hud->PlayInterface(false);
    }
    PersistData& player = GX::pd;
    dungeon_ui::SetText(txt_box, std::to_string(player.GetBoxListCount()) + "/" + std::to_string(player.GetBoxMaxSpace()));
    const auto& tips = GX::gd->LoadingTextDBList;
    // Without tips the line stays empty; the index never leaves the list.
    dungeon_ui::SetText(lb_msg, tips.empty() ? std::string()
                                             : tips[static_cast<std::size_t>(GetEngine().GetRandom().Range(
                                                   0, static_cast<int>(tips.size())))]);
    // The body stays hidden until AnimationFinished shows it, kStopDelay later.
    dungeon_ui::SetShown(contents, false);
    CallLater(kStopCall, kStopDelay, [this] { AnimationFinished(); });
    currentCount = 0.0f;
    isCountDown = true;
    DrawCountdown();
}

void PopPause::AnimationFinished() {
    if (GameManager* stage = gm.Get()) stage->SetTimeScale(0.0f);
    dungeon_ui::SetShown(contents, true);
}

void PopPause::OnUpdate() {
    if (!isCountDown) return;
    // Unscaled time is needed because AnimationFinished sets the time scale to 0, which would stop
    // a scaled countdown.
    currentCount += GetEngine().GetTime().UnscaledDeltaTime();
    // Closing returns before drawing, so the label never reaches 0.
    if (currentCount >= MAX_COUNT) {
        isCountDown = false;
        Close();
        return;
    }
    DrawCountdown();
}

void PopPause::DrawCountdown() {
    // Whole elapsed seconds are taken off: at 12.4 s the text shows 30 - 12 = 18, and it starts at
    // 30.
    dungeon_ui::SetText(lb_countdown, text::Format(GX::gd->GetTxt("TXT_AFTER_0SEC_CLOSE_NUM"),
                                                   MAX_COUNT - std::floor(currentCount)));
}

void PopPause::OnClickGoMain() {
    // Must be set before the popup is deactivated, since OnHide reads it to decide whether to
    // resume the stage.
    bGoMain = true;
    GameData& data = GX::gd;
    if (data.dungeonEnteringCount > 0) data.dungeonEnteringCount = 0;
    GameManager* stage = gm.Get();
    if (stage) {
        // OnHide skips its own reset on this path, so the frozen time scale has to be restored
        // here before leaving.
        stage->ResetTimeScale();
        const PersistData& player = GX::pd;
        if (player.IsJoinedZone() || player.IsJoinedDungeon())
            stage->GoMain_OnSend();
        else
            stage->GoMain_OffSend();
    }
    Owner().SetActive(false);
}

void PopPause::Close() {
    if (GameManager* stage = gm.Get())
        if (UIManager* hud = stage->um.Get()) hud->PlayInterface(true);
    Owner().SetActive(false);
}

void PopPause::OnHide() {
    // If the popup closes within the delay, say after 0.3 s, the pending call would otherwise
    // freeze time with no popup left to release it.
    CancelCalls(kStopCall);
    isCountDown = false;
    if (bGoMain) return;
    if (GameManager* stage = gm.Get()) {
        stage->ResetTimeScale();
        stage->SetPause(false);
    }
}

void PopPause::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickContinue", &PopPause::OnClickContinue);
    m.Add("OnClickGoMain", &PopPause::OnClickGoMain);
}
