/*
 * Drives the adventure map widgets, which work independently of each other. The map popup turns a
 * range of marks into a tweened path for the hero, and its per-frame update keeps a clipping
 * window on the hero while movingMask is set; its play button resets the shared stage state before
 * loading the game scene. The marker and the scroller do their work in per-frame updates, while
 * the auto-play popup saves the settings as it hides.
 */
#include "screens/dungeon/AdventureMap.h"

#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/tween/Tweens.h"
#include "net/VHRecvManager.h"
#include "platform/SettingsStore.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "screens/dungeon/UI_ScrollMap.h"
#include "state/GX.h"
#include "ui/LobbyLoading.h"

void PopAdvance::OnShow() {
    PopBase::OnShow();
    if (const auto& redraw = DungeonLinks::Current().setTopData) redraw();
}

// Collects the marks' local positions and uses them as the hero's local path, so hero and marks
// need parents with the same coordinate space. The mask flag stays set until the tween completes.
void PopAdvance::SetPathAnim(std::int32_t start, std::int32_t goal) {
    if (mapIndex < 0 || mapIndex >= static_cast<std::int32_t>(maps.size()) || heroSpeed <= 0.0f) return;
    const AdvanceMap& map = maps[static_cast<std::size_t>(mapIndex)];
    const auto marks = static_cast<std::int32_t>(map.marks_normal.size());
    if (start < 0 || goal < start || goal >= marks) return;
    engine::GameObject* hero = heroTr.Get();
    if (!hero) return;
    std::vector<engine::Vec3> path;
    for (std::int32_t i = start; i <= goal; ++i)
        if (engine::GameObject* mark = map.marks_normal[static_cast<std::size_t>(i)].Get())
            path.push_back(mark->GetTransform().LocalPosition());
    if (path.empty()) return;
    const engine::Handle<PopAdvance> self(this);
    // Time follows the number of steps, not the distance: marks 2 to 5 at speed 10 take 3 / 10 =
    // 0.3 s. A mark whose object is gone drops out of the path but still counts towards the time.
    engine::Tweens::LocalPath(hero->GetTransform(), path, static_cast<float>(goal - start) / heroSpeed)
        ->OnComplete([self] {
            if (PopAdvance* popup = self.Get()) popup->movingMask = false;
        });
    movingMask = true;
    // The view is sent to the goal mark right away and does not follow the hero step by step.
    if (UI_ScrollMap* view = scrollMap.Get())
        if (engine::GameObject* target = map.marks_normal[static_cast<std::size_t>(goal)].Get()) view->SetPos(*target);
}

void PopAdvance::OnUpdate() {
    if (!movingMask) return;
    engine::Panel* mask = maskPanel.Get();
    engine::GameObject* hero = heroTr.Get();
    if (!mask || !hero) return;
    const auto at = hero->GetTransform().LocalPosition();
    // The window is a square of maskSize around the hero. Once the walk ends it is no longer
    // updated and stays where it was last put.
    mask->clipCenter = {at.x, at.y};
    mask->clipSize = {maskSize, maskSize};
}

// Clears what a dungeon run may have left in the shared game data, so the scene starts as a normal
// stage. The lobby refresh callbacks are dropped before the scene changes. Without a registered
// loader the state is reset but nothing loads.
void PopAdvance::OnClickPlay() {
    GameData& data = GX::gd;
    data.isResultMode = false;
    data.dungeonType = 0;
    data.dungeonRule.reset();
    data.stageMode = GameType::E_StageMode::NORMAL;
    VHRecvManager::Instance().callback_account_refresh_lobby.Clear();
    if (const auto& load = LobbyLoading::Current().loadScene) load("GameScene");
}

void PopAdvance::OnClickQuest() {
    dungeon_ui::Toast(GX::gd->GetTxt("TXT_UPDATING"));
}

void PopAdvance::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
    m.Add("OnClickPlay", &PopAdvance::OnClickPlay);
    m.Add("OnClickQuest", &PopAdvance::OnClickQuest);
    // A separate method that differs from the one above only in the case of one letter: this one
    // does nothing, the other shows a toast. Both names must stay bound.
    m.Add("OnclickQuest", &PopAdvance::OnclickQuest);
}

void MapMarker::Drop(engine::Vec3 at) {
    engine::GameObject* parent = markerParent.Get();
    if (marker.empty() || !parent) return;
    if (engine::GameObject* made = engine::TemplateLibrary::Of(GetEngine()).Instantiate(marker, parent))
        made->GetTransform().SetPosition(at);
}

void MapMarker::OnUpdate() {
    const engine::Input& input = GetEngine().GetInput();
    if (!input.KeyDown(engine::Key::Space) && !input.MouseButtonDown(engine::MouseButton::Right)) return;
    const engine::Vec2 screen = input.PointerPosition();
    const engine::Camera* camera = cam.Get();
    // Without a camera the raw screen coordinates are taken as the world position.
    Drop(camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : engine::Vec3{screen.x, screen.y, 0.0f});
}

void MapScrollUI::OnUpdate() {
    const float dt = GetEngine().GetTime().DeltaTime();
    // Moves both halves of a layer, then puts the one that has reached width directly behind its
    // partner. With width 8, halves at 8.02 and 0.02 become -7.98 and 0.02. Placing it relative to
    // the partner keeps the gap at exactly width, whatever the frame time. Only the right edge is
    // tested, so the loop is for positive speeds.
    const auto layer = [dt](engine::GameObject* first, engine::GameObject* second, float width, float speed) {
        if (!first || !second) return;
        for (engine::GameObject* o : {first, second}) {
            auto pos = o->GetTransform().LocalPosition();
            pos.x += dt * speed;
            o->GetTransform().SetLocalPosition(pos);
        }
        // Read after both halves have moved; a position from before the move would leave a gap of
        // one frame's step.
        auto a = first->GetTransform().LocalPosition();
        auto b = second->GetTransform().LocalPosition();
        if (a.x >= width) {
            a.x = b.x - width;
            first->GetTransform().SetLocalPosition(a);
        } else if (b.x >= width) {
            b.x = a.x - width;
            second->GetTransform().SetLocalPosition(b);
        }
    };
    layer(ground_1.Get(), ground_2.Get(), ground_width, ground_speed);
    layer(cloud_1.Get(), cloud_2.Get(), cloud_width, cloud_speed);
    layer(middle_1.Get(), middle_2.Get(), middle_width, middle_speed);
}

// Saving is tied to hiding, so OnClickOk only needs to close. The result of the save is
// deliberately ignored.
void PopAuto::OnHide() {
    (void)platform::SettingsStore::Current().Save();
}

void PopAuto::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopAuto::OnClickOk);
    m.Add("OnClickSameDifficulty", &PopAuto::OnClickSameDifficulty);
    m.Add("OnClickDieCountLeft", &PopAuto::OnClickDieCountLeft);
    m.Add("OnClickDieCountRight", &PopAuto::OnClickDieCountRight);
}

void StageSlot::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &StageSlot::OnClick);
}
