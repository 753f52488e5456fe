/*
 * Runs the challenge tower screen: it builds the floor column and rankings from a server reply,
 * shows the picked floor's price and rewards, and sends the entry request. OpenUI fills the screen
 * before animating it in, and a floor click comes back through RefreshUI, which stores the picked
 * zone that OnClickJoin and Enter then use. The entry reply updates the player data and starts the
 * stage scene. Opening and closing are chains of tweens that hold the shared animation lock until
 * they finish.
 */
#include "screens/dungeon/PopChallengeTower.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "rules/display/GameDataDisplay.h"
#include "screens/dungeon/ChallengeTowerCells.h"
#include "screens/dungeon/DungeonLinks.h"
#include "screens/dungeon/DungeonWidgets.h"
#include "screens/dungeon/PopDungeon.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "state/PersistData.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopConfirmFunc.h"
#include "wire/StageRecords.h"

#include <sstream>

using engine::Tweens;

namespace {

// Row numbers in the globals table: the total of free entries, and the amount and currency of a
// first entry.
constexpr int kFreeEntriesRow = 120, kFirstCostRow = 121, kFirstCostKindRow = 148;
constexpr float kFloorScrollTop = 200.0f;
// Local heights of the sliding frame: hidden above the screen, and resting just below the centre.
constexpr float kFrameHiddenY = 1000.0f, kFrameShownY = -20.0f;

/// The price of entering a floor cleared `clears` times: its re-entry row when it was cleared
/// before and has one, else the first-entry price of the globals.
void FloorPrice(const std::string& zoneId, std::int32_t clears, std::string& kind, std::int64_t& value) {
    const GameData& data = GX::gd;
    if (clears >= 1) {
        // The clear count is turned into the number of a price row, and the key is the zone id,
        // "_" and that number: number 2 for zone "a" gives "a_2".
        const std::int32_t n = GX::pd->IsChallengeTowerMaxEnterCostCount(zoneId, clears);
        if (const auto* row = data.dicChallengeTowerReenterCostDB.Find(zoneId + "_" + std::to_string(n))) {
            kind = row->cost_type;
            value = row->cost_value;
            return;
        }
    }
    // Also reached when a cleared floor has no re-entry row.
    kind = data.GetGlobalText(kFirstCostKindRow);
    value = data.GetGlobalInt(kFirstCostRow);
}

std::string PlainFloat(float value) {
    std::ostringstream out;
    // Stream output drops trailing zeros, so 12.5 gives "12.5" where std::to_string would give
    // "12.500000".
    out << value;
    return out.str();
}

} // namespace

// ---- opening and the floor build -----------------------------------------------------------------

void PopChallengeTower::OpenUI(PopDungeon* parent, const T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER& reply) {
    cParent = parent;
    Owner().SetActive(true);
    // Closing plays the animation first; CloseAnimation then takes the popup off the stack and
    // hides it.
    closeCallBack = [this] { CloseAnimation(); };
    OnclickInfo();
    // Fills the screen before it fades in, so old floors and rankings are not seen.
    SetFloor(reply);
    OpenAnimation();
}

void PopChallengeTower::CloseUI() {
    PopStack::Close();
}

void PopChallengeTower::SetFloor(const T_WEB_CHALLENGE_TOWER_GET_USER_CHALLENGE_TOWER& reply) {
    const GameData& data = GX::gd;
    // A reply without a record is treated as a default record, so the code below needs no null
    // checks.
    const T_WEB_USER_CHALLENGE_TOWER record =
        reply.tbl_user_challenge_tower ? *reply.tbl_user_challenge_tower : T_WEB_USER_CHALLENGE_TOWER{};
    ClearFloor = record.clear_challenge_tower_id;
    Free_enter_count = record.free_enter_remain_count;
    // With a free entry left the free button and the remaining count are shown; otherwise the paid
    // button, and OnUpdate writes a countdown to the reset time into the same label.
    if (Free_enter_count >= 1) {
        dungeon_ui::SetShown(obj_btn_join_free, true);
        dungeon_ui::SetShown(obj_btn_join_sale, false);
        dungeon_ui::SetText(lb_ChanceCount, text::Format("남은 입장 횟수 [{0}/{1}]", Free_enter_count,
                                                         data.GetGlobalText(kFreeEntriesRow)));
    } else {
        dungeon_ui::SetShown(obj_btn_join_free, false);
        dungeon_ui::SetShown(obj_btn_join_sale, true);
        l_FreeTicket_Reset_Time = record.free_enter_reset_datetime;
    }

    // Rankings: the player's own row, then the others' in the reply's order.
    const auto& own = reply.tbl_challenge_tower_ranking_info;
    // A missing or empty list passes null, which shows the player's own row as unranked.
    if (SlotChallengeTowerRank* mine = Hero_Rank.Get())
        mine->SetSlot(this, own && !own->empty() ? &own->front() : nullptr);
    if (engine::GameObject* ranks = Tr_Rank.Get()) {
        // Every row is emptied first, so rows beyond the reply show no rank: with 10 cells and 3
        // entries, the last 7 stay empty.
        for (std::size_t i = 0; i < ranks->ChildCount(); ++i)
            if (auto* cell = ranks->Child(i)->GetComponent<SlotChallengeTowerRank>()) cell->SetSlot(this, nullptr);
        if (const auto& others = reply.tbl_challenge_tower_ranking_other_info)
            for (std::size_t i = 0; i < others->size() && i < ranks->ChildCount(); ++i)
                if (auto* cell = ranks->Child(i)->GetComponent<SlotChallengeTowerRank>())
                    cell->SetSlot(this, &(*others)[i]);
    }

    // Floors: those up to the cleared count are open, the one at the count is current.
    dungeon_ui::HideChildren(Tr_TowerFloor);
    // The old handles go before the rebuild, because RefreshUI walks this list to clear the
    // selection.
    listFloor.clear();
    engine::GameObject* column = Tr_TowerFloor.Get();
    // Used as an index: with 4 floors cleared, cells 0 to 4 are open and cell 4 is the current
    // one.
    const std::int32_t cleared = GX::pd->IsChallengeTowerClearFloor();
    std::size_t i = 0;
    for (const auto& [id, zone] : data.dicZoneDB) {
        // Only zones of type 2 are tower floors. Their order in the table decides which cell each
        // one gets.
        if (zone.zone_type != 2) continue;
        // Stops when the cells run out; floors beyond them are not shown.
        if (!column || i >= column->ChildCount()) break;
        auto* cell = column->Child(i)->GetComponent<ChallengeTowerFloor>();
        if (cell) {
            cell->SetFloor(&zone, this, static_cast<std::int32_t>(i) <= cleared);
            listFloor.emplace_back(cell);
        }
        // Counted even when the child has no floor component, so that zone and child indexes stay
        // in step.
        ++i;
    }
    // Every floor cleared (or the current floor beyond the cells): the last shown floor is current.
    ChallengeTowerFloor* current = nullptr;
    // The index is kept inside the list: with 10 shown floors and 10 cleared, index 10 becomes 9,
    // the last floor.
    if (!listFloor.empty())
        current = listFloor[std::min<std::size_t>(static_cast<std::size_t>(std::max(cleared, 0)), listFloor.size() - 1)]
                      .Get();
    if (current) {
        // RefreshUI clears the marks of the listed floors, so the current one is marked after it.
        RefreshUI(current->zoneDB);
        current->isCurrentFloor = true;
        dungeon_ui::SetShown(current->obj_selected, true);
    }
    if (engine::ScrollView* scroll = scrollview_Floor.Get()) {
        // MoveRelative adds to the present position, so the view is reset first. A cell at y -600
        // then gives a move of 200 + 600 = 800.
        scroll->ResetPosition();
        if (current)
            scroll->MoveRelative({0.0f, kFloorScrollTop - current->Owner().GetTransform().LocalPosition().y, 0.0f});
    }
    if (column)
        if (auto* grid = column->GetComponent<engine::Grid>()) grid->Reposition();
    l_SeasonEndTime = reply.season_end_timestamp;
}

// ---- the picked floor ------------------------------------------------------------------------------

void PopChallengeTower::RefreshUI(const ZoneDB* floor) {
    if (!floor) return;
    // Remembered as the floor that OnClickJoin prices and Enter sends.
    zonedb = floor;
    const GameData& data = GX::gd;
    dungeon_ui::SetText(lb_Title, floor->zone_name);
    dungeon_ui::SetText(lb_AttackPower, std::to_string(floor->dungeon_point));
    // The score shown is the boss time multiplied by the floor's score value: 30 and 50 give 1500.
    dungeon_ui::SetText(lb_Score, PlainFloat(floor->boss_clear_time * static_cast<float>(floor->zone_score)));
    const std::int32_t clears = GX::pd->IsChallengeTowerClearCount(floor->zone_id);
    const std::int32_t n = GX::pd->IsChallengeTowerMaxEnterCostCount(floor->zone_id, clears);
    // Null when no re-entry price exists for this number; the labels below then use the
    // first-entry price from the globals.
    enterData = data.dicChallengeTowerReenterCostDB.Find(floor->zone_id + "_" + std::to_string(n));
    enterRewardDB = data.dicChallengeTowerReenterRewardDB.Find(floor->zone_id);
    const std::string kind = enterData ? enterData->cost_type : data.GetGlobalText(kFirstCostKindRow);
    if (const std::string* sprite = data.GetUIMoney_sprite_name(kind)) dungeon_ui::SetSprite(spr_enter_cost_type, *sprite);
    dungeon_ui::SetText(lb_enter_cost_value,
                        enterData ? std::to_string(enterData->cost_value) : data.GetGlobalText(kFirstCostRow));
    // Unmarks every listed floor, whichever was picked before. The caller marks the new one, as
    // ChallengeTowerFloor::OnClick does.
    for (const auto& cell : listFloor)
        if (ChallengeTowerFloor* f = cell.Get()) {
            f->isCurrentFloor = false;
            dungeon_ui::SetShown(f->obj_selected, false);
        }
    setReward(floor->zone_id);
}

void PopChallengeTower::setReward(const std::string& zoneId) {
    // All slots are emptied and hidden first, because a floor may fill fewer than the one shown
    // before.
    for (const auto& slot : slots)
        if (GenericItemSlot* s = slot.Get()) {
            s->ResetSlot();
            s->Owner().SetActive(false);
        }
    std::size_t next = 0;
    // Fills the next slot in order; rewards that find no slot left are dropped.
    const auto show = [&](const std::string& kind, std::int64_t amount) {
        if (next >= slots.size()) return;
        if (GenericItemSlot* s = slots[next].Get()) {
            s->SetSlot(kind, 0, ':');
            s->Owner().SetActive(true);
        }
        // The amount goes into the label with the same index, not into the slot. There may be
        // fewer labels than slots, hence the separate check.
        if (next < lb_Reward.size()) dungeon_ui::SetText(lb_Reward[next], "x" + std::to_string(amount));
        ++next;
    };
    const GameData& data = GX::gd;
    // A floor cleared before gives just the first entry of its re-entry reward; if that is
    // missing, all slots stay hidden.
    if (GX::pd->IsChallengeTowerClearCount(zoneId) != 0) {
        if (const auto* reward = data.dicChallengeTowerReenterRewardDB.Find(zoneId);
            reward && !reward->reward_type.empty() && !reward->reward_value.empty())
            show(reward->reward_type[0], reward->reward_value[0]);
        return;
    }
    // A first clear shows gold, immortal coins and the first listed item, in that order, so it
    // takes up to three slots.
    if (const ZoneRewardDB* reward = data.GetZoneRewardDB(zoneId)) {
        show("gold", reward->boss_gold);
        show("immortal_coin", reward->boss_immortal_coin);
        if (!reward->reward_type.empty() && !reward->reward_max.empty())
            show(reward->reward_type[0], reward->reward_max[0]);
    }
}

// ---- entry -------------------------------------------------------------------------------------------

void PopChallengeTower::OnClickJoin() {
    GameData& data = GX::gd;
    // Ignores the click while a request is running or before a floor has been picked.
    if (data.IsConnecting() || !zonedb) return;
    // The reply and the popup's answer come later, when the screen may be gone, so both callbacks
    // hold a handle and check it.
    const engine::Handle<PopChallengeTower> self(this);
    VHRecvManager::Instance().callback_challenge_tower_enter_challenge_tower.Set(
        Owner(), [self](const T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER& reply) {
            if (PopChallengeTower* tower = self.Get()) tower->callbackEnterzone(reply);
        });
    if (Free_enter_count >= 1) {
        Enter("1");
    } else {
        std::string kind;
        std::int64_t cost = 0;
        FloorPrice(zonedb->zone_id, GX::pd->IsChallengeTowerClearCount(zonedb->zone_id), kind, cost);
        // Checked before the popup opens, so the player is not asked to confirm a price they
        // cannot pay.
        if (GX::pd->GetOwnMoney(kind) < cost) {
            // No request will be sent, so the reply handler set above is taken back.
            VHRecvManager::Instance().callback_challenge_tower_enter_challenge_tower.Clear();
            dungeon_ui::Toast("필요한 재화가 부족 합니다.");
            return;
        }
        const auto& confirmPopup = DungeonLinks::Current().confirmPopup;
        if (PopConfirmFunc* confirm = confirmPopup ? confirmPopup() : nullptr) {
            confirm->Open();
            confirm->SetTitle("입장확인");
            confirm->SetDesc(data.GetTxt("TXT_ENTER"));
            confirm->SetIcon("icon_dungeon_18");
            confirm->SetCost(cost, kind);
            // The paid entry is sent from here once the player agrees; OnClickJoin itself only
            // prepares the popup.
            confirm->callback_void_yes = [self] {
                // Checked again, since another request may have started while the popup was open.
                if (PopChallengeTower* tower = self.Get(); tower && !GX::gd->IsConnecting()) tower->Enter("0");
            };
        }
    }
    // Reached by both the free and the paid path; the paid one gets here without waiting for the
    // player's answer.
    data.ChallengeTower_Key = zonedb->zone_id;
    VHRecvManager::Instance().callback_account_refresh_lobby.Clear();
}

void PopChallengeTower::Enter(const std::string& freeFlag) {
    if (!zonedb) return;
    PersistData& player = GX::pd;
    // The player data gets the zone and its point value before the request goes out.
    player.current_zone_id = zonedb->zone_id;
    player.dungeon_point = zonedb->dungeon_point;
    InitPlayData();
    // "1" asks for a free entry; any other flag is sent as 0, a paid one.
    VHSendManager::Instance().VHChallengeTowerEnterChallengeTower(zonedb->zone_id, freeFlag == "1" ? 1 : 0);
}

// Sets the shared game data to tower mode and clears the dungeon type and rule. It runs before the
// request and again after the reply has asked for the stage scene.
void PopChallengeTower::InitPlayData() {
    GameData& data = GX::gd;
    data.isResultMode = false;
    data.dungeonType = 0;
    data.dungeonRule.reset();
    data.stageMode = GameType::E_StageMode::CHALLENGE_TOWER;
}

void PopChallengeTower::callbackEnterzone(const T_WEB_CHALLENGE_TOWER_ENTER_CHALLENGE_TOWER& reply) {
    PersistData& player = GX::pd;
    if (reply.tbl_user_challenge_tower) {
        // Copies the record, so the player data does not depend on the reply object staying alive.
        player.uset_ChallengeTower = std::make_shared<T_WEB_USER_CHALLENGE_TOWER>(*reply.tbl_user_challenge_tower);
        player.SetHeroChallengeTowerZone(*reply.tbl_user_challenge_tower);
    }
    // Called even without a record, then with null.
    player.SetHeroChallengeTowerRewardBox(reply.tbl_user_challenge_tower ? &*reply.tbl_user_challenge_tower : nullptr);
    if (reply.goods_data) player.SetUserGoodsData(*reply.goods_data);
    if (const auto& load = DungeonLinks::Current().loadGameScene) load();
    InitPlayData();
    // Done last, because this code is running inside the very callback being cleared.
    VHRecvManager::Instance().callback_challenge_tower_enter_challenge_tower.Clear();
}

// ---- timers and tabs -----------------------------------------------------------------------------------

void PopChallengeTower::OnUpdate() {
    const std::int64_t now = MgrTime::Instance().GetCurrentTime();
    if (Free_enter_count < 1) {
        // Split into hours, minutes and seconds: 3725 gives 1, 2 and 5. Once the time has passed,
        // the label keeps its last text.
        const std::int64_t r = l_FreeTicket_Reset_Time - now;
        if (r >= 0)
            dungeon_ui::SetText(lb_ChanceCount, text::Format("무료 입장 남은시간\n{0:n0}시간 {1:n0}분 {2:n0}초", r / 3600,
                                                             (r % 3600) / 60, r % 60));
    }
    // An end time of zero or less leaves the season label blank.
    dungeon_ui::SetText(lb_remainSeasonTime, l_SeasonEndTime <= 0 ? std::string()
                                                                  : MgrTime::GetUIRemainTime_day_hour_minute_sec_global(
                                                                        l_SeasonEndTime - now));
}

void PopChallengeTower::OnclickTopButton(int tab) {
    const engine::Color caption = GameDataDisplay::ToColor(0xD2D7D7FF);
    // All tabs are reset to the unpicked look and all pages hidden, then the picked one is set, so
    // the previous tab need not be remembered.
    for (std::size_t i = 0; i < spr_TopButton.size(); ++i)
        GameDataDisplay::SetUISpriteGradient(spr_TopButton[i].Get(), 0xB2B2B2FF, 0xB2B2B2FF);
    for (const auto& label : lb_TopButton)
        if (engine::Label* l = label.Get()) l->color = caption;
    for (const auto& page : obj_Tap)
        dungeon_ui::SetShown(page, false);
    // A negative tab becomes a huge index, so the size checks below skip it and no tab is picked.
    const auto t = static_cast<std::size_t>(tab);
    if (t < spr_TopButton.size()) GameDataDisplay::SetUISpriteGradient(spr_TopButton[t].Get(), 0x7FBECEFF, 0x3FB0E8FF);
    if (t < lb_TopButton.size())
        if (engine::Label* l = lb_TopButton[t].Get()) l->color = dungeon_ui::kWhite;
    if (t < obj_Tap.size()) dungeon_ui::SetShown(obj_Tap[t], true);
}

// ---- animations ---------------------------------------------------------------------------------------

void PopChallengeTower::OpenAnimation() {
    // The lock is shared by all popups that use PopAnimCtrl, so each way out of slideIn has to
    // release it.
    PopAnimCtrl::isAnimLock = true;
    if (engine::GameObject* frame = tr_MoveablePop.Get()) {
        auto pos = frame->GetTransform().LocalPosition();
        // The frame waits above the screen while the panel fades in; it slides down only after
        // that.
        pos.y = kFrameHiddenY;
        frame->GetTransform().SetLocalPosition(pos);
    }
    if (ChallengeTowerCloud* c = cloud.Get()) c->CloudStart();
    const engine::Handle<PopChallengeTower> self(this);
    // Second half of the opening, run after the 0.5 s fade. It plays the sound and slides the
    // frame for another 0.5 s, so the lock lasts about 1 s.
    const auto slideIn = [self] {
        PopChallengeTower* tower = self.Get();
        if (!tower) {
            PopAnimCtrl::isAnimLock = false;
            return;
        }
        if (!tower->snd_open.empty())
            engine::Audio::Of(tower->GetEngine()).PlayOneShot(tower->snd_open, GX::pd->sfxVolume);
        engine::GameObject* frame = tower->tr_MoveablePop.Get();
        if (!frame) {
            PopAnimCtrl::isAnimLock = false;
            return;
        }
        auto move = Tweens::LocalMoveY(frame->GetTransform(), kFrameShownY, 0.5f);
        // OutBack carries the frame a little past its resting height before it settles.
        move->SetEase(engine::Ease::OutBack);
        move->OnComplete([] { PopAnimCtrl::isAnimLock = false; });
    };
    if (engine::Panel* p = panel.Get()) {
        p->alpha = 0.0f;
        dungeon_ui::FadePanel(*p, 1.0f, 0.5f)->OnComplete(slideIn);
    } else {
        // Without a panel there is nothing to fade, so the slide starts at once.
        slideIn();
    }
}

// Reverses the opening: the frame slides up in 0.3 s, the panel fades in 0.5 s, then the popup is
// hidden. The clouds close in alongside.
void PopChallengeTower::CloseAnimation() {
    PopAnimCtrl::isAnimLock = true;
    if (ChallengeTowerCloud* c = cloud.Get()) c->CloudEnd();
    const engine::Handle<PopChallengeTower> self(this);
    const auto done = [self] {
        // Released before the handle is checked, so a destroyed screen does not leave the other
        // popups locked.
        PopAnimCtrl::isAnimLock = false;
        PopChallengeTower* tower = self.Get();
        if (!tower) return;
        PopStack::Pop();
        tower->Owner().SetActive(false);
    };
    // A missing frame or panel skips its own step, and the chain still ends in done.
    const auto fadeOut = [self, done] {
        PopChallengeTower* tower = self.Get();
        if (tower && tower->panel)
            dungeon_ui::FadePanel(*tower->panel, 0.0f, 0.5f)->OnComplete(done);
        else
            done();
    };
    if (engine::GameObject* frame = tr_MoveablePop.Get())
        Tweens::LocalMoveY(frame->GetTransform(), kFrameHiddenY, 0.3f)->OnComplete(fadeOut);
    else
        fadeOut();
}

void PopChallengeTower::DeclareMethods(engine::MethodTable& m) {
    // Adds the base popup's methods first, so that its names can be bound on this screen too.
    PopSubBase::DeclareMethods(m);
    m.Add("CloseUI", &PopChallengeTower::CloseUI);
    m.Add("OnclickInfo", &PopChallengeTower::OnclickInfo);
    m.Add("OnClickRank", &PopChallengeTower::OnClickRank);
    m.Add("OnClickJoin", &PopChallengeTower::OnClickJoin);
}
