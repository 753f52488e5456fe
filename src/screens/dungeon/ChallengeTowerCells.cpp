/*
 * Draws the tower screen's floor buttons, ranking rows and clouds. PopChallengeTower fills the
 * first two; a floor click goes back to its RefreshUI, and a click on a ranking row sends a
 * request whose reply is passed to DungeonLinks. RefreshUI clears the mark on the listed floor
 * cells, so a cell has to mark itself after that call, not before. CloudStart and CloudEnd tween
 * the curtain, while OnUpdate drifts the looping clouds at speeds that CloudStart picked.
 */
#include "screens/dungeon/ChallengeTowerCells.h"

#include "data/GameData.h"
#include "data/RelicTables.h"
#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/tween/Tweens.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "screens/dungeon/PopChallengeTower.h"
#include "state/GX.h"
#include "wire/AccountReplyRecords.h"
#include "wire/StageRecords.h"

#include <cmath>

using engine::Tweens;

// ---- floor cell ------------------------------------------------------------------------------------

void ChallengeTowerFloor::SetFloor(const ZoneDB* floor, PopChallengeTower* screen, bool open) {
    dungeon_ui::SetShown(obj_Close_Dim, !open);
    Owner().SetActive(true);
    // The dim cover and the active state are already set here, so a call without a floor or screen
    // still shows the cell but keeps its old data.
    if (!screen || !floor) return;
    cParent = screen;
    zoneDB = floor;
    dungeon_ui::SetText(lb_Floor, floor->zone_name);
    dungeon_ui::SetShown(obj_selected, false);
    isCurrentFloor = false;
}

void ChallengeTowerFloor::OnClick() {
    // The dim cover doubles as the closed flag: while it is shown, the floor ignores clicks and
    // presses.
    if (dungeon_ui::Shown(obj_Close_Dim)) return;
    PopChallengeTower* screen = cParent.Get();
    if (!screen) return;
    // RefreshUI unmarks the listed floors, this one included, so the two lines below must follow
    // it.
    screen->RefreshUI(zoneDB);
    isCurrentFloor = true;
    dungeon_ui::SetShown(obj_selected, true);
}

void ChallengeTowerFloor::OnPress(bool pressed) {
    if (dungeon_ui::Shown(obj_Close_Dim)) return;
    // Releasing the picked floor keeps its highlight; on another floor the highlight lasts only
    // while it is held.
    if (!pressed && isCurrentFloor) return;
    dungeon_ui::SetShown(obj_selected, pressed);
}

void ChallengeTowerFloor::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &ChallengeTowerFloor::OnClick);
    m.Add("OnPress", &ChallengeTowerFloor::OnPress);
}

// ---- ranking cell -------------------------------------------------------------------------------------

void SlotChallengeTowerRank::SetSlot(PopChallengeTower* screen, const T_WEB_CHALLENGE_TOWER_RANKING_LIST* row) {
    if (!row) {
        dungeon_ui::SetShown(obj_NoRank, true);
        // -1 marks a row without a player and makes OnClickInfo do nothing.
        iuser_index = -1;
        return;
    }
    const GameData& data = GX::gd;
    iuser_index = row->user_index;
    cParent = screen;
    dungeon_ui::SetShown(obj_NoRank, false);
    dungeon_ui::SetText(lb_Name, row->hero_name);
    dungeon_ui::SetText(lb_Score, std::to_string(row->challenge_tower_score));
    // An id missing from the zone table leaves the floor name blank; the clear time is still
    // shown.
    const ZoneDB* floor = data.dicZoneDB.Find(row->challenge_tower_id);
    dungeon_ui::SetText(lb_Time, (floor ? floor->zone_name : std::string()) + "\n클리어 타임 " +
                                     row->challenge_tower_clear_second);
    dungeon_ui::SetText(lb_RankNum, std::to_string(row->challenge_tower_ranking));
    const RelicDB* portrait = data.GetRelicDB(row->user_portrait);
    // An unknown portrait id falls back to a fixed one; if that is missing too, the icon stays as
    // it was.
    if (!portrait) portrait = data.GetRelicDB("p_0001");
    if (portrait) dungeon_ui::SetSprite(spr_icon, portrait->icon_id);
    // The edge is made again only when it changes.
    if (!Edge || row->portrait_edge != Edgename) {
        if (engine::GameObject* old = spr_Edge.Get()) old->Destroy();
        spr_Edge = {};
        if (engine::Sprite* icon = spr_icon.Get()) spr_Edge = CreateEdge(row->portrait_edge, icon->Owner());
        // The id is stored even when CreateEdge returned null, so an unknown edge is not looked up
        // again until the row brings a different id.
        Edgename = row->portrait_edge;
        Edge = true;
    }
}

engine::GameObject* SlotChallengeTowerRank::CreateEdge(const std::string& edgeId, engine::GameObject& parent) {
    const RelicDB* relic = GX::gd->GetRelicDB(edgeId);
    if (!relic) return nullptr;
    engine::GameObject* made =
        engine::TemplateLibrary::Of(parent.GetEngine()).Instantiate("Prefabs/UI/Line/" + relic->icon_id, &parent);
    if (!made) return nullptr;
    made->GetTransform().SetLocalPosition({0, 0, 0});
    made->GetTransform().SetLocalScale({kEdgeScale, kEdgeScale, kEdgeScale});
    return made;
}

void SlotChallengeTowerRank::OnClickInfo() {
    if (iuser_index == -1 || GX::gd->IsConnecting()) return;
    // The handler is set before the request goes out, so it is in place when the reply arrives.
    VHRecvManager::Instance().callback_account_other_user_info.Set(
        Owner(), [](const T_WEB_ACCOUNT_OTHER_USER_INFO& reply) {
            if (const auto& show = DungeonLinks::Current().showOtherUser) show(reply);
        });
    VHSendManager::Instance().VHAccountOtherUserInfo(static_cast<std::int64_t>(iuser_index), "");
}

void SlotChallengeTowerRank::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickInfo", &SlotChallengeTowerRank::OnClickInfo);
}

// ---- cloud curtain -------------------------------------------------------------------------------------------

void ChallengeTowerCloud::KillTweens() {
    for (const auto& c : tr_cloudStart)
        if (engine::GameObject* o = c.Get()) Tweens::Kill(*o);
}

void ChallengeTowerCloud::CloudStart() {
    dungeon_ui::SetShown(obj_cloudStart, true);
    // Stops moves left from an earlier open or close, so that two tweens do not drive the same
    // cloud.
    KillTweens();
    engine::Random& random = GetEngine().GetRandom();
    // The completion callback holds a handle, not this component, so a curtain destroyed meanwhile
    // is simply skipped.
    const engine::Handle<engine::GameObject> curtain = obj_cloudStart;
    for (std::size_t n = 0; n < tr_cloudStart.size(); ++n) {
        engine::GameObject* c = tr_cloudStart[n].Get();
        if (!c) continue;
        auto pos = c->GetTransform().LocalPosition();
        pos.x = random.Range(-startRange, startRange);
        c->GetTransform().SetLocalPosition(pos);
        // Even clouds leave to the right and odd ones to the left, so the curtain parts both ways.
        auto tween = Tweens::LocalMoveX(c->GetTransform(), n % 2 == 0 ? kOutX : -kOutX, startMoveTime);
        tween->SetEase(startEaseType).SetDelay(static_cast<float>(n) * 0.1f);
        // The last cloud has the longest delay and the same move time, so it finishes last. With
        // four clouds and a 1 s move it starts at 0.3 s and ends at 1.3 s, and the curtain is
        // hidden then.
        if (n + 1 == tr_cloudStart.size())
            tween->OnComplete([curtain] {
                if (engine::GameObject* o = curtain.Get()) o->SetActive(false);
            });
    }
    // Both speed arrays have the same fixed size, so one index serves both.
    for (std::size_t i = 0; i < cloudLoop_B_RndSpeed.size(); ++i) {
        cloudLoop_B_RndSpeed[i] = random.Range(0.3f, cloudLoop_B_Speed);
        cloudLoop_F_RndSpeed[i] = random.Range(0.3f, cloudLoop_F_Speed);
    }
}

void ChallengeTowerCloud::CloudEnd() {
    KillTweens();
    dungeon_ui::SetShown(obj_cloudStart, true);
    engine::Random& random = GetEngine().GetRandom();
    // The clouds come back from wherever they stopped to a random x within startRange, and the
    // curtain stays shown.
    for (std::size_t n = 0; n < tr_cloudStart.size(); ++n)
        if (engine::GameObject* c = tr_cloudStart[n].Get())
            Tweens::LocalMoveX(c->GetTransform(), random.Range(-startRange, startRange), closeMoveTime)
                ->SetEase(startEaseType)
                .SetDelay(static_cast<float>(n) * 0.1f);
}

void ChallengeTowerCloud::OnUpdate() {
    const auto drift = [](const std::vector<engine::Handle<engine::GameObject>>& clouds,
                          const std::array<float, 5>& speeds) {
        // Clouds beyond the five speeds stay still, and so do all of them until CloudStart has
        // filled the speeds.
        for (std::size_t i = 0; i < clouds.size() && i < speeds.size(); ++i) {
            engine::GameObject* c = clouds[i].Get();
            if (!c) continue;
            auto pos = c->GetTransform().LocalPosition();
            pos.x += speeds[i]; // a step per frame, not scaled by time
            // Flipping the sign moves the cloud to the opposite edge, and the next step brings it
            // inside again: at speed 0.5, 1199.8 becomes 1200.3, then -1200.3, then -1199.8.
            if (std::fabs(pos.x) >= kWrapX) pos.x = -pos.x;
            c->GetTransform().SetLocalPosition(pos);
        }
    };
    drift(tr_cloudLoop_B, cloudLoop_B_RndSpeed);
    drift(tr_cloudLoop_F, cloudLoop_F_RndSpeed);
}
