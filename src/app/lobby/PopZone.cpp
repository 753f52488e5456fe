/*
 * Runs the zone picker: the player steps through the zones, sees lock, pay and rewards, and enters
 * one. Init builds the sorted list and the starting index; OnShow hides the lobby's panels and
 * figures and draws the zone; the arrows move the index, slide the background and redraw.
 * OnClickJoin stores the choice in the shared player and game data and sends the request, and its
 * reply handler loads the stage. Everything drawn comes from Current(), so Init has to run before
 * the picker shows anything.
 */
#include "app/lobby/PopZone.h"

#include "app/AppLog.h"
#include "app/MainScene.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/hero/UI_SetCostume.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/BackgroundManager.h"
#include "ui/InterfaceAnim.h"
#include "ui/LineMsg.h"
#include "ui/PopAnimCtrl.h"

#include <algorithm>

namespace {

constexpr const char* kDefaultZone = "ZN_001";
constexpr std::size_t kReferenceZone = 3; ///< the boss pay is shown against the fourth zone
constexpr const char* kPayFormat = "{0}[5AD849FF] {1} %[-]";

// A widget that is not linked or is already gone is skipped, so the drawing code below need not
// test its labels.
void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->text = text;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

/// The boss pay of `zone` as a whole percentage of the reference zone's, in single
/// precision; 0 when either has no reward row or the reference pays nothing.
std::int64_t PayPercent(std::int64_t pay, std::int64_t reference) {
    // A pay of 250 against a reference of 80 gives 312.5, and the cast cuts it to 312.
    if (reference <= 0) return 0;
    return static_cast<std::int64_t>(static_cast<float>(pay) * 100.0f / static_cast<float>(reference));
}

} // namespace

// The linked lobby wins, the one known to the game data is the fallback. Both can be absent, so
// callers test for null.
MainScene* PopZone::Lobby() const {
    if (MainScene* own = main.Get()) return own;
    return GX::gd->GetMainSceneComponent();
}

void PopZone::Init() {
    listZoneDB.clear();
    // Only rows of zone type 1 are offered. They are copied, and sorted by id as text, so the
    // picker's order does not depend on the table's; ids need equal digit counts, as in "ZN_001",
    // to sort by number.
    for (const auto& [id, row] : GX::gd->dicZoneDB)
        if (row.zone_type == 1) listZoneDB.push_back(row);
    std::sort(listZoneDB.begin(), listZoneDB.end(),
              [](const ZoneDB& a, const ZoneDB& b) { return a.zone_id < b.zone_id; });
    // A stored zone that is not in the list starts the picker at the first zone.
    const std::string stored = GX::gd->SettingsGetString("currPlayingZone", kDefaultZone);
    currPlayingZoneIdx = 0;
    for (std::size_t i = 0; i < listZoneDB.size(); ++i)
        if (listZoneDB[i].zone_id == stored) currPlayingZoneIdx = static_cast<std::int32_t>(i);
}

// Null for an empty list or an index outside it. The pointer leads into listZoneDB, so it must not
// be kept across another Init.
const ZoneDB* PopZone::Current() const {
    if (currPlayingZoneIdx < 0 || currPlayingZoneIdx >= static_cast<std::int32_t>(listZoneDB.size()))
        return nullptr;
    return &listZoneDB[static_cast<std::size_t>(currPlayingZoneIdx)];
}

// An unlock type other than these two counts as closed, which matches the lock DrawLock shows for
// it.
bool PopZone::IsZoneOpened(const ZoneDB& zone) const {
    if (zone.unlock_type == "open") return true;
    if (zone.unlock_type == "boss_clear") return GX::pd->IsZoneClear(zone.unlock_value);
    return false;
}

void PopZone::OnShow() {
    PopBase::OnShow();
    // Set at each show because CloseCallback clears it. It brings the lobby's panels and figures
    // back, which ShowLobby(false) hides just below.
    closeCallBack = [this] { CloseCallback(); };
    if (auto* a = anim.Get()) a->Open();
    ShowLobby(false);
    Make();
    if (const ZoneDB* zone = Current()) app::Progress("zone picker: shows " + zone->zone_id);
}

void PopZone::CloseCallback() {
    ShowLobby(true);
    closeCallBack = nullptr;
    // With an animation the closing is left to it; without one the popup is taken off the stack
    // directly.
    if (auto* a = anim.Get())
        a->Close();
    else
        PopStack::CloseAt(*this);
}

// Each part is looked up separately, so a lobby without panels or background still has its figures
// switched. Without the costume rig nothing is left to do.
void PopZone::ShowLobby(bool shown) {
    MainScene* lobby = Lobby();
    if (!lobby) return;
    if (auto* panels = lobby->interfaceAnim.Get()) {
        if (shown)
            panels->OpenAllInterface();
        else
            panels->CloseAllInterface();
    }
    if (auto* background = lobby->backGroundMgr.Get())
        if (auto* light = background->obj_light.Get()) light->SetActive(shown);
    auto* rig = lobby->ui_setCostume.Get();
    if (!rig) return;
    if (auto* hero = rig->cHeroPlay.Get()) hero->Owner().SetActive(shown);
    // The vehicle is touched only while one is equipped; otherwise closing the picker would switch
    // on a vehicle the player does not use.
    if (GX::pd->IsEquipedVehicle())
        if (auto* vehicle = rig->cVehiclePlay.Get()) vehicle->Owner().SetActive(shown);
}

// The same widgets serve every zone, so each one is set or hidden again here. Without a current
// zone the old picture stays.
void PopZone::Make() {
    const ZoneDB* zone = Current();
    if (!zone) return;
    DrawLock(*zone);
    SetText(lb_zone_name, zone->zone_name);
    SetText(lb_dungeon_point, std::to_string(zone->dungeon_point));
    DrawBossPay(*zone);
    DrawRewards(*zone);
    SetShown(obj_debuff, GX::pd->IsLackOfHeroPoint(zone->dungeon_point));
    const ZoneRewardDB* reward = GX::gd->GetZoneRewardDB(zone->zone_id);
    // A zone without a reward row counts as 0 honour coins, and the coin display is hidden.
    const std::int32_t honour = reward ? reward->boss_honorcoin : 0;
    SetShown(obj_honor_coin, honour >= 1);
    if (honour >= 1) SetText(lb_honor_coin, std::to_string(honour));
    SetText(lb_chapter, text::Format("CHAPTER {0}", zone->chapter));
}

void PopZone::DrawLock(const ZoneDB& zone) {
    if (zone.unlock_type == "open") {
        SetShown(obj_locked, false);
        return;
    }
    if (zone.unlock_type == "boss_clear") {
        const bool cleared = GX::pd->IsZoneClear(zone.unlock_value);
        SetShown(obj_locked, !cleared);
        if (cleared) return;
        // If the boss zone is not in the table, the text is still shown, with an empty chapter and
        // name.
        const ZoneDB* boss = GX::gd->dicZoneDB.Find(zone.unlock_value);
        SetText(lb_locked, text::Format(GX::gd->GetTxt("TXT_OPEN_ZONE_BOSS_CLEAR"), boss ? boss->chapter : "",
                                        boss ? boss->zone_name : ""));
        return;
    }
    SetShown(obj_locked, true);
    SetText(lb_locked, "");
}

void PopZone::DrawBossPay(const ZoneDB& zone) {
    const ZoneRewardDB* r = GX::gd->GetZoneRewardDB(zone.zone_id);
    // The index counts from 0 in the sorted list, so at least four zones are needed. With fewer,
    // or without a reward row on either side, both percentages show 0.
    const ZoneRewardDB* q = listZoneDB.size() > kReferenceZone
                                ? GX::gd->GetZoneRewardDB(listZoneDB[kReferenceZone].zone_id)
                                : nullptr;
    const std::int64_t gold = r && q ? PayPercent(r->boss_gold, q->boss_gold) : 0;
    const std::int64_t exp = r && q ? PayPercent(r->boss_exp, q->boss_exp) : 0;
    SetText(lb_gold, text::Format(kPayFormat, GX::gd->GetTxt("TXT_OBTAINED_GOLD"),
                                  GameDataDisplay::GetFormattedNumber(gold)));
    SetText(lb_exp, text::Format(kPayFormat, GX::gd->GetTxt("TXT_OBTAINED_EXP"),
                                 GameDataDisplay::GetFormattedNumber(exp)));
}

void PopZone::DrawRewards(const ZoneDB& zone) {
    // Clearing all icons first keeps a zone with few rewards from showing leftovers of the
    // previous one.
    for (auto& slot : listSlotReward)
        if (auto* s = slot.Get()) {
            s->ResetSlot();
            s->Owner().SetActive(false);
        }
    // Plain kinds fill the icons from the last one down; the greatest random equipment
    // and random jewel kinds come after them; the first icon stays hidden.
    auto i = static_cast<std::int32_t>(listSlotReward.size()) - 1;
    // With five icons, i starts at 4: two plain kinds take 4 and 3, a random equipment kind takes
    // 2. Below 1 further kinds are dropped, so four plain kinds leave no room for the random ones.
    // An unlinked icon still uses up its place.
    auto put = [&](const std::string& kind) {
        if (i < 1) return;
        if (auto* s = listSlotReward[static_cast<std::size_t>(i)].Get()) {
            s->SetSlot(kind, 0, ':');
            s->Owner().SetActive(true);
        }
        --i;
    };
    std::string equipRand, jewelRand;
    if (const ZoneRewardDB* reward = GX::gd->GetZoneRewardDB(zone.zone_id)) {
        for (const std::string& kind : reward->reward_type) {
            // Of several random kinds only the greatest in text order is kept, so each group takes
            // one icon at most. "~" and empty entries are placeholders and take none.
            if (GameData::IsSingleItemEquipRand(kind))
                equipRand = std::max(equipRand, kind);
            else if (GameData::IsSingleItemJewelRand(kind))
                jewelRand = std::max(jewelRand, kind);
            else if (kind != "~" && !kind.empty())
                put(kind);
        }
    }
    if (!equipRand.empty()) put(equipRand);
    if (!jewelRand.empty()) put(jewelRand);
    if (auto* grid = grid_reward.Get()) grid->Reposition();
}

void PopZone::OnClickNextZone() {
    if (listZoneDB.empty()) return;
    const auto last = static_cast<std::int32_t>(listZoneDB.size()) - 1;
    if (currPlayingZoneIdx >= last) {
        currPlayingZoneIdx = last;
        return;
    }
    ++currPlayingZoneIdx;
    const ZoneDB& zone = *Current();
    MainScene* lobby = Lobby();
    // The background follows only into opened zones. If the second zone is open and the third
    // locked, stepping on to the third changes the details but leaves the second's background.
    if (IsZoneOpened(zone) && lobby)
        if (auto* background = lobby->backGroundMgr.Get()) background->MoveNextBackground(zone.zone_id);
    Make();
}

void PopZone::OnClickPrevZone() {
    if (listZoneDB.empty()) return;
    // Mirrors the next arrow: leaving a locked zone needs no move, because the background never
    // went there. The test therefore looks at the zone being left, before the index changes.
    if (const ZoneDB* shown = Current(); shown && IsZoneOpened(*shown)) {
        const std::size_t to = currPlayingZoneIdx > 0 ? static_cast<std::size_t>(currPlayingZoneIdx - 1) : 0;
        MainScene* lobby = Lobby();
        if (auto* background = lobby ? lobby->backGroundMgr.Get() : nullptr)
            background->MovePrevBackground(listZoneDB[to].zone_id);
    }
    --currPlayingZoneIdx;
    // At the first zone the index is put back to 0 and nothing is redrawn.
    if (currPlayingZoneIdx < 0) {
        currPlayingZoneIdx = 0;
        return;
    }
    Make();
}

void PopZone::OnClickJoin() {
    auto& gd = *GX::gd;
    if (gd.IsConnecting()) return;
    const ZoneDB* zone = Current();
    if (!zone) return;
    if (zone->unlock_type == "boss_clear" && !GX::pd->IsZoneClear(zone->unlock_value)) {
        MainScene* lobby = Lobby();
        if (auto* toast = lobby ? lobby->cLineMsg.Get() : nullptr)
            toast->SetMsg(gd.GetTxt("TXT_LACK_OPEN"), 1.0f, 0.0f);
        return;
    }
    auto& pd = *GX::pd;
    // Stored before the request goes out; CallbackEnterZone reads the zone from here and not from
    // the picker's index.
    pd.current_zone_id = zone->zone_id;
    pd.dungeon_point = zone->dungeon_point;
    // Resets the mode to a normal stage, so that settings of a dungeon played earlier do not carry
    // over into this one.
    gd.isResultMode = false;
    gd.dungeonType = 0;
    gd.dungeonRule.reset();
    gd.stageMode = GameType::E_StageMode::NORMAL;
    auto& recv = VHRecvManager::Instance();
    recv.callback_account_refresh_lobby.Clear();
    // The handler is in place before the request is sent, so the reply cannot arrive without one.
    recv.callback_zone_enter_zone.Set(
        Owner(), [this](const T_WEB_ZONE_ENTER_ZONE& reply) { CallbackEnterZone(reply); });
    VHSendManager::Instance().VHZoneEnterZone(zone->zone_id);
    app::Progress("zone picker: enters " + zone->zone_id);
}

void PopZone::CallbackEnterZone(const T_WEB_ZONE_ENTER_ZONE& reply) {
    auto& pd = *GX::pd;
    // Null when the reply carries no zone list; both setters are then called with null.
    const auto* zones = reply.tbl_user_zone_list ? &*reply.tbl_user_zone_list : nullptr;
    pd.SetHeroZone(zones);
    pd.SetHeroZoneRewardBox(zones);
    app::Progress("zone " + pd.current_zone_id + " entered: to the stage");
    // The stage is loaded only after the zone progress and reward boxes from the reply have been
    // stored.
    if (MainScene* lobby = Lobby()) lobby->LoadGameScene();
    VHRecvManager::Instance().callback_zone_enter_zone.Clear();
}

void PopZone::DeclareMethods(engine::MethodTable& m) {
    // The base's methods are added first, so the names PopBase declares can be bound on this popup
    // as well.
    PopBase::DeclareMethods(m);
    m.Add("OnClickNextZone", &PopZone::OnClickNextZone);
    m.Add("OnClickPrevZone", &PopZone::OnClickPrevZone);
    m.Add("OnClickJoin", &PopZone::OnClickJoin);
}
