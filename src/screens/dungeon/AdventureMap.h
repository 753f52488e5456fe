#pragma once
// The adventure map and auto-play widgets. No screen opens them: the map popup walks a hero
// figure along a map's marks with a clipping mask following it and starts a normal stage;
// the marker drops a mark where the pointer is; the parallax scroller loops three layers;
// the auto-play popup and the stage cell do nothing yet.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <string>
#include <vector>

class MainScene;
class PopDungeon;
class UI_ScrollMap;

namespace engine {
class Camera;
class TextInput;
} // namespace engine

/// One map of the adventure map: its objects and its marks in walking order.
struct AdvanceMap {
    std::vector<engine::Handle<engine::GameObject>> go;
    std::vector<engine::Handle<engine::GameObject>> marks_normal;
    engine::Handle<engine::Texture> map_tex;
    std::int32_t stageNum = 5000;

    void SetActive(bool shown) const {
        for (const auto& o : go)
            if (engine::GameObject* g = o.Get()) g->SetActive(shown);
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("go", &AdvanceMap::go)
            .Add("marks_normal", &AdvanceMap::marks_normal)
            .Add("map_tex", &AdvanceMap::map_tex)
            .Add("stageNum", &AdvanceMap::stageNum);
    }
};

class PopAdvance : public PopBase {
public:
    std::vector<AdvanceMap> maps;
    std::int32_t mapIndex = 0;
    engine::Handle<UI_ScrollMap> scrollMap;
    engine::Handle<engine::Panel> maskPanel;
    float maskSize = 500.0f;
    engine::Handle<engine::Label> lb_play_stage;
    engine::Handle<engine::Texture> texWorldMap;
    engine::Handle<engine::GameObject> heroTr;
    engine::Handle<engine::GameObject> heroSayTr;
    engine::Handle<engine::Label> heroSayLabel;
    float heroSpeed = 10.0f; ///< marks per second
    bool movingMask = false;
    engine::Handle<engine::GameObject> btnRebirth;

    /// Walks the hero from mark `start` to mark `goal`; nothing with a mark or map out of
    /// range or a speed that is not positive.
    void SetPathAnim(std::int32_t start, std::int32_t goal);
    void OnClickPlay();
    void OnClickQuest();
    // The map has no content of its own yet: these do nothing.
    void RefreshUI() {}
    void SetHeroPath() {}
    void SetHeroSay() {}
    void SetRebirthBtn() {}
    void OnclickQuest() {}

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("maps", &PopAdvance::maps)
            .Add("mapIndex", &PopAdvance::mapIndex)
            .Add("scrollMap", &PopAdvance::scrollMap)
            .Add("maskPanel", &PopAdvance::maskPanel)
            .Add("maskSize", &PopAdvance::maskSize)
            .Add("lb_play_stage", &PopAdvance::lb_play_stage)
            .Add("texWorldMap", &PopAdvance::texWorldMap)
            .Add("heroTr", &PopAdvance::heroTr)
            .Add("heroSayTr", &PopAdvance::heroSayTr)
            .Add("heroSayLabel", &PopAdvance::heroSayLabel)
            .Add("heroSpeed", &PopAdvance::heroSpeed)
            .Add("btnRebirth", &PopAdvance::btnRebirth);
    }

protected:
    void OnShow() override;
    void OnUpdate() override;
};

class MapMarker : public engine::Component {
public:
    std::string marker; ///< the marker template
    engine::Handle<engine::GameObject> markerParent;
    engine::Handle<engine::Camera> cam; ///< converts the pointer to world space

    /// Drops a marker at a world position.
    void Drop(engine::Vec3 at);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("marker", &MapMarker::marker).Add("markerParent", &MapMarker::markerParent).Add("cam", &MapMarker::cam);
    }

protected:
    /// The space key or the right mouse button drops a marker at the pointer's world position.
    void OnUpdate() override;
};

class MapScrollUI : public engine::Component {
public:
    engine::Handle<engine::GameObject> ground_1, ground_2, cloud_1, cloud_2, middle_1, middle_2;
    float ground_width = 8.0f, ground_speed = 1.0f;
    float cloud_width = 8.0f, cloud_speed = 0.01f;
    float middle_width = 8.0f, middle_speed = 0.7f;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("ground_1", &MapScrollUI::ground_1)
            .Add("ground_2", &MapScrollUI::ground_2)
            .Add("ground_width", &MapScrollUI::ground_width)
            .Add("ground_speed", &MapScrollUI::ground_speed)
            .Add("cloud_1", &MapScrollUI::cloud_1)
            .Add("cloud_2", &MapScrollUI::cloud_2)
            .Add("cloud_width", &MapScrollUI::cloud_width)
            .Add("cloud_speed", &MapScrollUI::cloud_speed)
            .Add("middle_1", &MapScrollUI::middle_1)
            .Add("middle_2", &MapScrollUI::middle_2)
            .Add("middle_width", &MapScrollUI::middle_width)
            .Add("middle_speed", &MapScrollUI::middle_speed);
    }

protected:
    void OnUpdate() override;
};

class PopAuto : public PopSubBase {
public:
    engine::Handle<MainScene> main;
    engine::Handle<engine::GameObject> slot1_check;
    engine::Handle<engine::Label> txt_slot1_die_count;
    engine::Handle<engine::TextInput> slot1_count_field;
    engine::Handle<engine::GameObject> obj_sameDfficulty_check;

    void OnClickOk() { Close(); }
    // The auto-play settings do nothing yet.
    void SetData() {}
    void SetUISameDifficulty() {}
    void OnClickSameDifficulty() {}
    void OnClickDieCountLeft() {}
    void OnClickDieCountRight() {}
    void SetDieCount() {}
    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopAuto::main)
            .Add("slot1_check", &PopAuto::slot1_check)
            .Add("txt_slot1_die_count", &PopAuto::txt_slot1_die_count)
            .Add("slot1_count_field", &PopAuto::slot1_count_field)
            .Add("obj_sameDfficulty_check", &PopAuto::obj_sameDfficulty_check);
    }

protected:
    void OnHide() override;
};

/// A stage cell that fills nothing and reacts to nothing yet.
class StageSlot : public engine::Component {
public:
    engine::Handle<PopDungeon> cParent;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> txt_name;
    engine::Handle<engine::Label> txt_tier_name;
    engine::Handle<engine::Label> txt_desc;
    engine::Handle<engine::GameObject> obj_lock;
    engine::Handle<engine::GameObject> obj_unlock;
    engine::Handle<engine::GameObject> obj_selected;

    void SetData(std::int32_t /*index*/) {}
    void OnClick() {}
    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &StageSlot::cParent)
            .Add("spr_icon", &StageSlot::spr_icon)
            .Add("txt_name", &StageSlot::txt_name)
            .Add("txt_tier_name", &StageSlot::txt_tier_name)
            .Add("txt_desc", &StageSlot::txt_desc)
            .Add("obj_lock", &StageSlot::obj_lock)
            .Add("obj_unlock", &StageSlot::obj_unlock)
            .Add("obj_selected", &StageSlot::obj_selected);
    }
};
