/*
 * Positions a floating card next to a target and fills it with a companion's fielded stats.
 * OnCreate computes a pivot point once; Set looks up the table row, places the card against that
 * pivot through SetTransform, then writes texts, sprites and markers. Set can hide the card but
 * does not show it, so the caller activates it.
 */
#include "screens/companions/FriendToolTip.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/UnitTables.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

/// The world point under a screen point: the camera's view is its orthographic size high,
/// centred on the camera; without a camera screen and world coincide.
engine::Vec2 ToolTipScreenToWorld(const engine::Camera* camera, float x, float y) {
    if (!camera) return {x, y};
    const auto w = static_cast<float>(engine::Screen::Width());
    const auto h = static_cast<float>(engine::Screen::Height());
    // Guards the divisions below; a screen without size maps to the camera's centre.
    if (w <= 0 || h <= 0) return {camera->Position().x, camera->Position().y};
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * w / h;
    // Maps 0..w to -1..1 around the camera, then scales by the half extent. On a 1920 by 1080
    // screen, x 960 gives 0 and lands on the camera's x, and x 1920 gives 1, the right edge.
    return {camera->Position().x + (x / w * 2.0f - 1.0f) * halfWidth,
            camera->Position().y + (y / h * 2.0f - 1.0f) * halfHeight};
}

void ToolTipText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

void ToolTipKindName(const engine::Handle<engine::Label>& label, const std::string& key) {
    const std::string* name = GX::gd->GetConvertName_name(key);
    // An unknown key clears the label, so the previous companion's text does not linger.
    ToolTipText(label, name ? *name : std::string());
}

} // namespace

void FriendToolTip::OnCreate() {
    // The horizontal middle, two thirds up the screen.
    const float x = static_cast<float>(engine::Screen::Width() / 2);
    // Height 1080 gives 720, which is a third of the half height above the camera's centre.
    const float y = static_cast<float>(engine::Screen::Height()) / 1.5f;
    pivotVector = ToolTipScreenToWorld(cam.Get(), x, y);
}

void FriendToolTip::SetTransform(const engine::GameObject& target) {
    const engine::Vec3 t = target.GetTransform().Position();
    // With positive offsets the card moves toward the pivot. For pivot (0, 0.3) and offset (0.5,
    // 0.4), a target at (0.8, -0.2) puts the card at (0.3, 0.2). A target exactly on the pivot
    // goes left and down.
    const float dx = t.x >= pivotVector.x ? -adjustVector.x : adjustVector.x;
    const float dy = t.y >= pivotVector.y ? -adjustVector.y : adjustVector.y;
    GetTransform().SetPosition({t.x + dx, t.y + dy, t.z});
}

void FriendToolTip::Set(engine::GameObject& target, const FriendData& unit) {
    const FriendDB* row = GX::gd->GetUnitFriendDB(unit.UnitId);
    if (!row) {
        Owner().SetActive(false);
        return;
    }
    SetTransform(target);
    const auto& pd = *GX::pd;
    UnitData fielded;
    // Stands in when no hero is loaded, so the stat calculation still gets a valid object.
    const UnitData noHero;
    GX::gd->SetFriendDataToUnitData(unit, fielded, pd.IsEquippedFriend_current_page(&unit),
                                    pd.heroData ? *pd.heroData : noHero, false, false);

    ToolTipText(lb_name, row->data_name);
    GameData::SetNameColorGrade(lb_name.Get(), unit.Grade, false);
    GameData::SetUIAttackerOrHealer(lb_attack_heal.Get(), row);
    ToolTipText(lb_attack, text::Format("{0:n0}", fielded.AttackPoint));
    ToolTipText(lb_health, text::Format("{0:n0}", fielded.HealthPoint));
    ToolTipText(lb_defence, text::Format("{0:n0}", fielded.DefensePoint));
    GX::gd->SetUISpriteName(sprite_race.Get(), row->use_race);
    GX::gd->SetUISpriteName(sprite_attackType.Get(), row->attack_type);
    GX::gd->SetUIGroundType(trf_groundType.Get(), row->ground_type);
    GX::gd->SetUISex(trf_sex.Get(), row->use_sex);
    ToolTipKindName(lb_sex, row->use_sex);
    ToolTipKindName(lb_groundType, row->ground_type);
    ToolTipKindName(lb_attackType, row->attack_type);
    ToolTipKindName(lb_race, row->use_race);
    // A companion of no sex shows neither marker nor label.
    const bool sexed = row->use_sex != "n";
    // Comes after SetUISex on the same object, so this visibility has the last word.
    if (auto* marks = trf_sex.Get()) marks->SetActive(sexed);
    if (auto* label = lb_sex.Get()) label->Owner().SetActive(sexed);
    // Laid out last, once the sex marker and label have been switched on or off.
    for (auto& grid : grids)
        if (auto* g = grid.Get()) g->Reposition();
}
