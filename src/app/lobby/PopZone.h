#pragma once
// The zone picker: pages through the zones of type 1 in id order, one at a time, shows
// the zone's name, chapter, recommended power, what its boss pays and whether it is
// unlocked, and enters the zone (one entry request, then the stage scene in normal
// mode). The lobby background follows the paging.

#include "data/tables/ZoneTables.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/GenericItemSlot.h"
#include "ui/PopBase.h"

#include <cstdint>
#include <string>
#include <vector>

class PopAnimCtrl;
struct T_WEB_ZONE_ENTER_ZONE;

class PopZone : public PopBase {
public:
    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<engine::Label> lb_zone_name;
    engine::Handle<engine::Label> lb_dungeon_point;
    engine::Handle<engine::Label> lb_chapter;
    engine::Handle<engine::GameObject> obj_debuff;
    engine::Handle<engine::GameObject> obj_locked;
    engine::Handle<engine::Label> lb_locked;
    engine::Handle<engine::Label> lb_gold;
    engine::Handle<engine::Label> lb_exp;
    engine::Handle<engine::GameObject> obj_honor_coin;
    engine::Handle<engine::Label> lb_honor_coin;
    engine::Handle<engine::Grid> grid_reward;
    std::vector<engine::Handle<GenericItemSlot>> listSlotReward;

    /// The zones of type 1, by id.
    std::vector<ZoneDB> listZoneDB;
    /// The zone shown.
    std::int32_t currPlayingZoneIdx = 0;

    /// Builds the zone list and starts at the zone last played ("currPlayingZone").
    void Init();
    /// Draws the zone shown.
    void Make() override;
    void OnClickNextZone();
    void OnClickPrevZone();
    /// Enters the zone shown, unless it is locked by a boss clear still to do.
    void OnClickJoin();
    /// The popup stack's close: the lobby comes back and the closing tween plays.
    void CloseCallback();
    void CallbackEnterZone(const T_WEB_ZONE_ENTER_ZONE& reply);
    /// "open": true; "boss_clear": whether that zone was cleared; otherwise false.
    [[nodiscard]] bool IsZoneOpened(const ZoneDB& zone) const;
    /// The zone shown; null for an empty list.
    [[nodiscard]] const ZoneDB* Current() const;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopZone::main)
            .Add("anim", &PopZone::anim)
            .Add("lb_zone_name", &PopZone::lb_zone_name)
            .Add("lb_dungeon_point", &PopZone::lb_dungeon_point)
            .Add("lb_chapter", &PopZone::lb_chapter)
            .Add("obj_debuff", &PopZone::obj_debuff)
            .Add("obj_locked", &PopZone::obj_locked)
            .Add("lb_locked", &PopZone::lb_locked)
            .Add("lb_gold", &PopZone::lb_gold)
            .Add("lb_exp", &PopZone::lb_exp)
            .Add("obj_honor_coin", &PopZone::obj_honor_coin)
            .Add("lb_honor_coin", &PopZone::lb_honor_coin)
            .Add("grid_reward", &PopZone::grid_reward)
            .Add("listSlotReward", &PopZone::listSlotReward);
    }

protected:
    void OnShow() override;

private:
    /// The lobby root: the screen's own, else the scene's.
    [[nodiscard]] MainScene* Lobby() const;
    /// Shows or hides the lobby's interface, background light, hero and vehicle.
    void ShowLobby(bool shown);
    void DrawLock(const ZoneDB& zone);
    void DrawBossPay(const ZoneDB& zone);
    void DrawRewards(const ZoneDB& zone);
};
