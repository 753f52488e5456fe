/*
 * Runs the lobby's door, fade and three-tile backdrop. The door and the fade are coroutines that
 * show an object, play a clip and wait a fixed time, so the constants, not the clips' ends, set
 * the pace. The tiles are painted from the zone table by way of the zone's chapter. A carousel
 * step moves one outer tile to the other side, rotates the arrays so that index 1 stays the
 * current zone, slides the holder and repaints only the moved tile.
 */
#include "ui/BackgroundManager.h"

#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/ZoneTables.h"
#include "data/VHDEFINE.h"
#include "engine/tween/Tweens.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/LobbyLoading.h"
#include "ui/PopAnimCtrl.h"

#include <stdexcept>
#include <utility>

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

/// Turns the animation's own play off, then plays the clip once.
void PlayOnce(const engine::Handle<engine::BoneAnimator>& animation, std::string_view clip) {
    auto* a = animation.Get();
    if (!a) return;
    a->defaultClip.clear();
    a->Play(clip, false);
}

std::string StoredZone() {
    return GX::gd->SettingsGetString("currPlayingZone", "ZN_001");
}

} // namespace

// One object shared by every caller, built on first use; the door code reads its `loadScene` hook.
LobbyLoading& LobbyLoading::Current() {
    static LobbyLoading hooks;
    return hooks;
}

void BackgroundManager::OpenDoor() {
    StartRoutine(CoOpenDoor());
}

engine::Routine BackgroundManager::CoOpenDoor() {
    SetActive(obj_door, true);
    co_await engine::WaitSeconds(kDoorShowSeconds);
    PlayOnce(Door_animation, "open_door");
    co_await engine::WaitSeconds(kDoorOpenSeconds);
    SetActive(obj_door, false);
    if (onCompleteOpen) {
        // The member is emptied before the call, so a callback that sets a new `onCompleteOpen`
        // does not have it wiped afterwards.
        auto done = std::exchange(onCompleteOpen, nullptr);
        done();
    }
}

void BackgroundManager::CloseDoor(const std::string& sceneName) {
    StartRoutine(CoCloseDoor(sceneName));
}

// Takes the name by value: the coroutine resumes after CloseDoor has returned, when a reference to
// the caller's string could dangle. The door stays shown at the end.
engine::Routine BackgroundManager::CoCloseDoor(std::string sceneName) {
    SetActive(obj_door, true);
    PlayOnce(Door_animation, "close_door");
    co_await engine::WaitSeconds(kDoorCloseSeconds);
    if (const auto& load = LobbyLoading::Current().loadScene) load(sceneName);
}

void BackgroundManager::PlayFadeAnim() {
    StartRoutine(CoFade());
}

engine::Routine BackgroundManager::CoFade() {
    PopAnimCtrl::isAnimLock = true;
    SetActive(obj_fade, true);
    PlayOnce(Fade_Animation, "stagestart2");
    co_await engine::WaitSeconds(kFadeSeconds);
    PopAnimCtrl::isAnimLock = false;
    SetActive(obj_fade, false);
}

void BackgroundManager::SetBackgroundColor() {
    const std::string zone = StoredZone();
    SetTile(1, zone, true);
    SetTile(0, GX::pd->GetPrevZoneID(zone), false);
    SetTile(2, GX::pd->GetNextZoneID(zone), false);
}

void BackgroundManager::SetTile(int tile, const std::string& zoneId, bool withMask) {
    const auto* zone = GX::gd->dicZoneDB.Find(zoneId);
    // An unknown zone, or one whose type is not 1, leaves the tile as it was.
    if (!zone || zone->zone_type != 1) return;
    const auto* colors = GX::gd->dicBackgroundColorDB.Find(zone->chapter);
    if (!colors) return; // a data error: the tile keeps its look
    // Comes before the sprite check, so the mask is coloured even when the tile has no sprite.
    if (withMask) SetMaskColor(zone->chapter);
    auto* sprite = sprTile[tile].Get();
    if (!sprite) return;
    sprite->spriteName = colors->Tile;
    if (!hsvColor[tile]) hsvColor[tile] = sprite->GetComponent<CustomHSVColor>();
    if (auto* hsv = hsvColor[tile].Get()) {
        hsv->hue = colors->Hue;
        hsv->saturation = colors->Saturation;
        hsv->value = colors->Value;
        hsv->SetHSVColor();
    }
}

void BackgroundManager::SetMaskColor(const std::string& chapter) {
    auto* mask = sprMask.Get();
    const auto* colors = GX::gd->dicBackgroundColorDB.Find(chapter);
    if (!mask || !colors) return;
    mask->SetGradientTop(ParseHtmlColor("#" + colors->TopColor).value_or(engine::Color::Black()));
}

// With tiles at -766, 0 and 766, the right one goes to 766 - 2298 = -1532. Once the holder has
// slid to 766 it shows at -766, as the new left tile.
void BackgroundManager::MovePrevBackground(const std::string& zoneId) {
    const auto* zone = GX::gd->dicZoneDB.Find(zoneId);
    if (!zone) return;
    if (auto* right = sprTile[2].Get()) {
        auto& t = right->GetTransform();
        auto p = t.LocalPosition();
        p.x -= 3 * fMoveX;
        t.SetLocalPosition(p);
    }
    sprTile = {sprTile[2], sprTile[0], sprTile[1]};
    // Rotated together with `sprTile`, since each cached colour component belongs to the tile at
    // the same index.
    hsvColor = {hsvColor[2], hsvColor[0], hsvColor[1]};
    ++nCenter;
    SlideHolder();
    SetMaskColor(zone->chapter);
    SetTile(0, GX::pd->GetPrevZoneID(zoneId), false);
}

void BackgroundManager::MoveNextBackground(const std::string& zoneId) {
    const auto* zone = GX::gd->dicZoneDB.Find(zoneId);
    if (!zone) return;
    if (auto* left = sprTile[0].Get()) {
        auto& t = left->GetTransform();
        auto p = t.LocalPosition();
        p.x += 3 * fMoveX;
        t.SetLocalPosition(p);
    }
    sprTile = {sprTile[1], sprTile[2], sprTile[0]};
    hsvColor = {hsvColor[1], hsvColor[2], hsvColor[0]};
    --nCenter;
    SlideHolder();
    SetMaskColor(zone->chapter);
    SetTile(2, GX::pd->GetNextZoneID(zoneId), false);
}

// The target comes from `nCenter`, not from the holder's present position, so steps taken during a
// slide do not add up an error: a count of 2 gives 1532.
void BackgroundManager::SlideHolder() {
    auto* holder = tr_movableTile.Get();
    if (!holder) return;
    auto tween =
        engine::Tweens::LocalMoveX(holder->GetTransform(), fMoveX * static_cast<float>(nCenter), 0.2f);
    tween->SetEase(engine::Ease::OutExpo);
}

std::optional<engine::Color> BackgroundManager::ParseHtmlColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    // Only a failed parse becomes "none"; other exceptions pass through.
    try {
        const VHDEFINE::Color c = VHDEFINE::StringToColor(text);
        return engine::Color{c.r, c.g, c.b, c.a};
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}
