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

class PopDungeon;
class UI_ScrollMap;

/// One map of the adventure map: its objects and its marks in walking order.
struct AdvanceMap {
    std::vector<engine::Handle<engine::GameObject>> go;
    std::vector<engine::Handle<engine::GameObject>> marks_normal;
    std::int32_t stageNum = 5000;

    void SetActive(bool shown) const {
        for (const auto& o : go)
            if (engine::GameObject* g = o.Get()) g->SetActive(shown);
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
    engine::Handle<engine::GameObject> heroTr;
    float heroSpeed = 10.0f; ///< marks per second
    bool movingMask = false;

    /// Walks the hero from mark `start` to mark `goal`; nothing with a mark or map out of
    /// range or a speed that is not positive.
    void SetPathAnim(std::int32_t start, std::int32_t goal);
    void OnClickPlay();
    void OnClickQuest();

    static void DeclareMethods(engine::MethodTable& m);

protected:
    void OnShow() override;
    void OnUpdate() override;
};

class MapMarker : public engine::Component {
public:
    std::string marker; ///< the marker template
    engine::Handle<engine::GameObject> markerParent;

    /// Drops a marker at the pointer's world position.
    void Drop(engine::Vec3 pointer);

protected:
    void OnUpdate() override;
};

class MapScrollUI : public engine::Component {
public:
    engine::Handle<engine::GameObject> ground_1, ground_2, cloud_1, cloud_2, middle_1, middle_2;
    float ground_width = 8.0f, ground_speed = 1.0f;
    float cloud_width = 8.0f, cloud_speed = 0.01f;
    float middle_width = 8.0f, middle_speed = 0.7f;

protected:
    void OnUpdate() override;
};

class PopAuto : public PopSubBase {
public:
    void OnClickOk() { Close(); }
    static void DeclareMethods(engine::MethodTable& m);

protected:
    void OnHide() override;
};

class StageSlot : public engine::Component {
public:
    engine::Handle<PopDungeon> cParent;
    void SetData(std::int32_t /*index*/) {}
    void OnClick() {}
};
