/*
 * Declares three independent components that the tower screen drives. The floor and ranking cells
 * keep a handle to the screen and are refilled in place whenever it gets new data, while the cloud
 * component needs only its start and end calls plus the frame update. Widget references and tuning
 * values are bound by name through Fields; run-time state is left out of those tables and is set
 * by the methods.
 */
#pragma once
// The challenge tower's cells: a floor of the floor column, a ranking row, and the cloud
// curtain that opens and closes with the screen.

#include "data/tables/ZoneTables.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Widget.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Only pointers and handles to the screen are used here, so its header is not needed.
class PopChallengeTower;
struct T_WEB_CHALLENGE_TOWER_RANKING_LIST;

class ChallengeTowerFloor : public engine::Component {
public:
    engine::Handle<PopChallengeTower> cParent;
    // Points at a row of the game data's zone table; the cell does not own it.
    const ZoneDB* zoneDB = nullptr;
    engine::Handle<engine::Label> lb_Floor;
    engine::Handle<engine::GameObject> obj_Close_Dim;
    engine::Handle<engine::GameObject> obj_selected;
    // True for the floor whose details are shown. PopChallengeTower::RefreshUI resets it on the
    // listed cells, and the click or the floor build sets it again.
    bool isCurrentFloor = false;

    // Always leaves the cell unselected; the caller picks the current floor afterwards.
    void SetFloor(const ZoneDB* floor, PopChallengeTower* screen, bool open);
    void OnClick();
    void OnPress(bool pressed);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The strings are the names the fields are bound by, so renaming one here breaks its link
        // to the template.
        f.Add("lb_Floor", &ChallengeTowerFloor::lb_Floor)
            .Add("obj_Close_Dim", &ChallengeTowerFloor::obj_Close_Dim)
            .Add("obj_selected", &ChallengeTowerFloor::obj_selected);
    }
};

class SlotChallengeTowerRank : public engine::Component {
public:
    static constexpr float kEdgeScale = 0.7f;

    engine::Handle<engine::Sprite> spr_icon;
    // Created at run time by SetSlot, so it is not in Fields.
    engine::Handle<engine::GameObject> spr_Edge;
    engine::Handle<engine::Label> lb_Name, lb_Score, lb_Time, lb_RankNum;
    engine::Handle<engine::GameObject> obj_NoRank;
    // -1 while the row has no player.
    std::int32_t iuser_index = -1;
    engine::Handle<PopChallengeTower> cParent;
    // False until the first edge has been handled, so that even an empty first edge id goes
    // through CreateEdge once.
    bool Edge = false;
    std::string Edgename;

    // A null row shows the no-rank cover and leaves the old labels beneath it.
    void SetSlot(PopChallengeTower* screen, const T_WEB_CHALLENGE_TOWER_RANKING_LIST* row);
    void OnClickInfo();
    /// The portrait edge of a relic id under `parent` at position 0 and scale 0.7; null when
    /// the id is not a relic.
    [[nodiscard]] static engine::GameObject* CreateEdge(const std::string& edgeId, engine::GameObject& parent);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &SlotChallengeTowerRank::spr_icon)
            .Add("lb_Name", &SlotChallengeTowerRank::lb_Name)
            .Add("lb_Score", &SlotChallengeTowerRank::lb_Score)
            .Add("lb_Time", &SlotChallengeTowerRank::lb_Time)
            .Add("lb_RankNum", &SlotChallengeTowerRank::lb_RankNum)
            .Add("obj_NoRank", &SlotChallengeTowerRank::obj_NoRank);
    }
};

class ChallengeTowerCloud : public engine::Component {
public:
    // Distance from the centre at which a looping cloud jumps to the other side.
    static constexpr float kWrapX = 1200.0f;
    // Where the curtain clouds end up when the screen opens, to the right or to the left.
    static constexpr float kOutX = 2500.0f;

    engine::Handle<engine::GameObject> obj_cloudStart;
    std::vector<engine::Handle<engine::GameObject>> tr_cloudStart;
    // Half-width of the random band where curtain clouds start on opening and gather on closing.
    float startRange = 300.0f;
    float startMoveTime = 1.0f;
    float closeMoveTime = 1.0f;
    engine::Ease startEaseType = engine::Ease::OutQuad;
    std::vector<engine::Handle<engine::GameObject>> tr_cloudLoop_B, tr_cloudLoop_F;
    // Upper bounds for the random drift speeds, in units per frame; the lower bound is 0.3.
    float cloudLoop_B_Speed = 1.0f, cloudLoop_F_Speed = 1.0f;
    // One speed per looping cloud, matched by index and zero until CloudStart runs.
    std::array<float, 5> cloudLoop_B_RndSpeed{}, cloudLoop_F_RndSpeed{};

    void CloudStart();
    void CloudEnd();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_cloudStart", &ChallengeTowerCloud::obj_cloudStart)
            .Add("tr_cloudStart", &ChallengeTowerCloud::tr_cloudStart)
            .Add("startRange", &ChallengeTowerCloud::startRange)
            .Add("startMoveTime", &ChallengeTowerCloud::startMoveTime)
            .Add("closeMoveTime", &ChallengeTowerCloud::closeMoveTime)
            .Add("tr_cloudLoop_B", &ChallengeTowerCloud::tr_cloudLoop_B)
            .Add("tr_cloudLoop_F", &ChallengeTowerCloud::tr_cloudLoop_F)
            .Add("cloudLoop_B_Speed", &ChallengeTowerCloud::cloudLoop_B_Speed)
            .Add("cloudLoop_F_Speed", &ChallengeTowerCloud::cloudLoop_F_Speed);
    }

protected:
    // Drifts the looping clouds each frame; the curtain is moved by tweens instead.
    void OnUpdate() override;

private:
    void KillTweens();
};
