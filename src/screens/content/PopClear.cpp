/*
 * Runs a floor-clear popup from opening to close. OpenUI stores three actions, fills rewards and
 * costs, then starts an animation whose later steps hang on the completion of earlier ones:
 * buttons slide in, then the fade, the reward spread and the score counter start, and the rank
 * counter follows the score. A click only records an action in callBackOnClose; CloseUI plays the
 * way out and its last step runs that action. The shared animation lock is held during both
 * slides, and delayed steps reach the popup through a handle, because it may be gone by then.
 */
#include "screens/content/PopClear.h"

#include "battle/GameManager.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/DungeonTables.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "platform/Log.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/GenericItemSlot.h"
#include "ui/LineMsg.h"
#include "ui/PopAnimCtrl.h"
#include "wire/StageRecords.h"
#include "battle/UIManager.h"

#include <cmath>

using engine::Tweens;

namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The rank counter starts here and runs to the real rank, so a rank of 12 counts down from 9999 to
// 12.
constexpr std::int32_t kRankStart = 9999;

// Sets text and colour together, so a label written red in one opening turns white again at the
// next plain write. A label missing from the scene is skipped.
void WriteClear(const engine::Handle<engine::Label>& label, std::string text, engine::Color colour = kWhite) {
    if (engine::Label* l = label.Get()) {
        l->text = std::move(text);
        l->color = colour;
    }
}

// Switches the object that owns the widget, not the widget itself, so whatever else sits on that
// object goes with it.
template <class W>
void ShowWidget(const engine::Handle<W>& widget, bool on) {
    if (W* w = widget.Get()) w->Owner().SetActive(on);
}

void ShowObject(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

} // namespace

// The strings are the names the handlers are bound by, so renaming a method must leave them alone.
// CloseUI is listed too and can therefore be called without a choice being made first.
void PopClear::DeclareMethods(engine::MethodTable& table) {
    table.Add("OnClickNext", &PopClear::OnClickNext);
    table.Add("OnClickCurrent", &PopClear::OnClickCurrent);
    table.Add("OnClickExit", &PopClear::OnClickExit);
    table.Add("CloseUI", &PopClear::CloseUI);
}

// ---- opening -------------------------------------------------------------------------------

void PopClear::OpenUI(std::function<void()> next, std::function<void()> current, std::function<void()> exit,
                      std::string zoneId, std::shared_ptr<UIDungeonResult> result, bool lackOfHeroPoint,
                      bool free) {
    Owner().SetActive(true);
    ++opened;
    onClickNext = std::move(next);
    onClickCurrent = std::move(current);
    onClickExit = std::move(exit);
    clear_zone_id = std::move(zoneId);
    isLackOfHeroPoint = lackOfHeroPoint;
    isFree = free;
    // The order matters from here on: SetCosts reads clear_zone_id and isFree, and the opening
    // animation reads the isReward that SetRewards works out.
    SetRewards(result.get());
    SetCosts();
    const GameData& data = GX::gd;
    if (isLackOfHeroPoint)
        WriteClear(lb_next, data.GetTxt("TXT_LACK_OF_HERO_POINT_SHOT"), kRed);
    else
        WriteClear(lb_next, data.GetTxt("TXT_NEXT_FLOOR"));
    // Score and rank are passed as plain numbers because the counters run long after Init below
    // has reset the result. Without a result both count to 0.
    PlayOpen(result ? result->score : 0, result ? result->rank : 0);
    if (result) result->Init();
}

// Hides all cells first, so none from an earlier opening stays visible, then fills them from the
// front. Goods beyond the number of cells are not shown. The reward object itself stays hidden
// until the buttons have landed.
void PopClear::SetRewards(const UIDungeonResult* result) {
    engine::Grid* grid = gridReward.Get();
    std::vector<engine::GameObject*> cells;
    if (grid)
        for (std::size_t i = 0; i < grid->Owner().ChildCount(); ++i) {
            cells.push_back(grid->Owner().Child(i));
            cells.back()->SetActive(false);
        }
    isReward = result && !result->add_goods.empty();
    if (!isReward) {
        ShowObject(obj_reward, false);
        return;
    }
    std::size_t cell = 0;
    for (const std::string& goods : result->add_goods) {
        if (cell >= cells.size()) break;
        auto* slot = cells[cell]->GetComponent<GenericItemSlot>();
        if (!slot) continue;
        slot->ResetSlot();
        if (!slot->SetSlotByAddGoods(goods)) continue; // a text that cannot be shown keeps its cell free
        // The index moves on only after a successful fill: if the second of three goods cannot be
        // shown, the third takes the second cell and no gap appears.
        cells[cell++]->SetActive(true);
    }
    if (grid) grid->Reposition();
}

// Prices both entries. A free entry shows the same name text on both labels and returns before the
// cost fields are written, so they keep their former values; the click handlers skip the money
// check in that case.
void PopClear::SetCosts() {
    const GameData& data = GX::gd;
    if (isFree) {
        ShowWidget(spr_next, false);
        ShowWidget(spr_curr, false);
        const std::string* name = data.GetConvertName_name("free_enter");
        WriteClear(lb_currCost, name ? *name : std::string());
        WriteClear(lb_nextCost, name ? *name : std::string());
        return;
    }
    ShowWidget(spr_next, true);
    ShowWidget(spr_curr, true);
    const PersistData& player = GX::pd;
    // The floor just cleared should have a clear count, so its absence is logged. The next floor
    // may well have none, so that call stays silent.
    FloorCost(clear_zone_id, true, currCostType, currCostValue);
    FloorCost(player.GetNextChallengeTowerID(clear_zone_id), false, nextCostType, nextCostValue);
    const auto costColour = [&](const std::string& type, std::int64_t cost) {
        // Owning exactly the cost is enough: 50 owned against 50 stays white, 49 turns red.
        // RefuseForMoney draws the same line.
        return player.GetOwnMoney(type) < cost ? kRed : kWhite;
    };
    WriteClear(lb_currCost, std::to_string(currCostValue), costColour(currCostType, currCostValue));
    WriteClear(lb_nextCost, std::to_string(nextCostValue), costColour(nextCostType, nextCostValue));
}

void PopClear::FloorCost(const std::string& floor, bool logMissingClear, std::string& type,
                         std::int64_t& value) const {
    const GameData& data = GX::gd;
    const PersistData& player = GX::pd;
    const std::int32_t clears = player.IsChallengeTowerClearCount(floor);
    if (clears < 1) {
        if (logMissingClear) platform::Log::Error("도전의탑 클리어카운트 에러");
        type = data.GetGlobalText(148);
        value = data.GetGlobalInt(121);
        return;
    }
    const std::int32_t n = player.IsChallengeTowerMaxEnterCostCount(floor, clears);
    // The row key joins the floor id and the counted entry number, so floor "7" with n = 3 looks
    // up "7_3".
    const ChallengeTowerReenterCostDB* row =
        data.dicChallengeTowerReenterCostDB.Find(floor + "_" + std::to_string(n));
    if (!row) {
        // Charged like the tower screen charges it: the first-entry price, not an earlier opening's.
        platform::Log::Error("도전의탑 재입장 보상 DB 없음");
        type = data.GetGlobalText(148);
        value = data.GetGlobalInt(121);
        return;
    }
    type = row->cost_type;
    value = row->cost_value;
}

// Puts everything in its start state before the slide: panel flat, counters empty, reward cells
// stacked at zero width, background transparent. With no buttons, SlideButtons calls landed before
// this method returns, so that setup has to come first.
void PopClear::PlayOpen(std::int32_t score, std::int32_t rank) {
    Lock(true);
    if (engine::GameObject* bg = tr_bg.Get()) {
        bg->GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
        Tweens::ScaleY(bg->GetTransform(), 1.0f, 0.25f);
    }
    WriteClear(lb_score, "");
    WriteClear(lb_rank, "");
    SetSpacing(0.0f);
    ShowObject(obj_reward, false);
    if (engine::Widget* bg = widget_bg.Get()) bg->SetAlpha(0.0f);

    const engine::Handle<PopClear> self(this);
    const auto landed = [self, score, rank] {
        PopClear* pop = self.Get();
        if (!pop) return;
        const engine::Handle<engine::Widget> bg = pop->widget_bg;
        pop->Tween([bg] { return bg ? bg->Alpha() : 0.0f; },
                   [bg](float a) {
                       if (bg) bg->SetAlpha(a);
                   },
                   1.0f, 1.0f);
        if (pop->isReward) {
            ShowObject(pop->obj_reward, true);
            pop->Tween([self] { return self && self->gridReward ? self->gridReward->cellWidth : 0.0f; },
                       [self](float w) {
                           if (self) self->SetSpacing(w);
                       },
                       kRewardSpacing, 0.25f);
        }
        if (engine::ParticleSystem* particles = pop->particleReward.Get()) {
            // Stopping first makes the effect start over when it is still playing from an earlier
            // opening.
            particles->Stop();
            particles->Play();
        }
        // Input is released here, before the counters run, so a choice can be made while score and
        // rank are still counting.
        pop->Lock(false);
        // The score counts up, then the rank counts down from 9999.
        const auto counter = [self](engine::Handle<engine::Label> PopClear::*label) {
            return [self, label](float v) {
                if (self)
                    WriteClear(self.Get()->*label,
                          text::Format("{0:n0}", static_cast<std::int64_t>(std::lround(v))));
            };
        };
        auto scoreTween = Tweens::To(
            pop->GetEngine(), [] { return 0.0f; }, counter(&PopClear::lb_score), static_cast<float>(score),
            1.0f);
        scoreTween->From(0.0f).SetEase(engine::Ease::Linear);
        // The rank tween is created only once the score tween has completed; creating both at once
        // would make them count side by side.
        scoreTween->OnComplete([self, rank, counter] {
            if (!self) return;
            auto rankTween = Tweens::To(
                self->GetEngine(), [] { return 0.0f; }, counter(&PopClear::lb_rank), static_cast<float>(rank),
                1.0f);
            rankTween->From(static_cast<float>(kRankStart)).SetEase(engine::Ease::Linear);
            rankTween->SetLink([self] { return static_cast<bool>(self); });
        });
        scoreTween->SetLink([self] { return static_cast<bool>(self); });
    };
    SlideButtons(kButtonX, 0.5f, true, landed);
}

// The flag in PopAnimCtrl is shared, so holdsLock_ records whether this popup set it. OnHide
// relies on that to avoid releasing a lock it does not hold.
void PopClear::Lock(bool on) {
    holdsLock_ = on;
    PopAnimCtrl::isAnimLock = on;
}

void PopClear::OnHide() {
    if (holdsLock_) Lock(false);
}

// ---- choices ---------------------------------------------------------------------------------

void PopClear::OnClickNext() {
    if (GX::gd->IsConnecting()) return;
    // Tested before the money and regardless of isFree, so a free entry is still refused without
    // hero points.
    if (isLackOfHeroPoint) {
        Toast(GX::gd->GetTxt("TXT_LACK_OF_HERO_POINT"));
        return;
    }
    if (!isFree && RefuseForMoney(nextCostType, nextCostValue)) return;
    // Set before the dialog opens, because its yes only calls CloseUI, which runs whatever is
    // stored here. If the player does not confirm, nothing runs, and a later choice overwrites it.
    callBackOnClose = onClickNext;
    Confirm("TXT_ENTER", nextCostType, nextCostValue);
}

void PopClear::OnClickCurrent() {
    if (GX::gd->IsConnecting()) return;
    if (!isFree && RefuseForMoney(currCostType, currCostValue)) return;
    callBackOnClose = onClickCurrent;
    Confirm("TXT_REENTER_CHALLENGE_TOWER", currCostType, currCostValue);
}

// Leaving costs nothing, so it goes straight to the close with neither money check nor
// confirmation.
void PopClear::OnClickExit() {
    if (GX::gd->IsConnecting()) return;
    callBackOnClose = onClickExit;
    CloseUI();
}

void PopClear::Confirm(const std::string& titleKey, const std::string& type, std::int64_t cost) {
    PopAskConfirm* confirm = cPopAskConfirm.Get();
    const engine::Handle<PopClear> self(this);
    const auto yes = [self] {
        if (PopClear* pop = self.Get()) pop->CloseUI();
    };
    // Without the confirm dialog in the scene the choice stands as made.
    if (!confirm) {
        yes();
        return;
    }
    confirm->OpenUI(yes, GX::gd->GetTxt(titleKey), type, cost, isFree);
}

bool PopClear::RefuseForMoney(const std::string& type, std::int64_t cost) const {
    if (GX::pd->GetOwnMoney(type) >= cost) return false;
    Toast(text::Format("{0}{1}", GX::gd->GetUIMoney_name(type), GX::gd->GetTxt("TXT_NOT_ENOUGH_MONEY")));
    return true;
}

// Reaches the message line through the stage and its HUD; if any link is absent the message is
// dropped silently.
void PopClear::Toast(const std::string& message) const {
    GameManager* stage = GX::gd->GetGameManagerComponent();
    UIManager* hud = stage ? stage->um.Get() : nullptr;
    if (LineMsg* line = hud ? hud->cLineMsg.Get() : nullptr) line->SetMsg(message, 1.0f, 0.0f);
}

// ---- closing ---------------------------------------------------------------------------------

void PopClear::CloseUI() {
    Lock(true);
    const engine::Handle<PopClear> self(this);
    Tween([self] { return self && self->gridReward ? self->gridReward->cellWidth : 0.0f; },
          [self](float w) {
              if (self) self->SetSpacing(w);
          },
          0.0f, 0.25f);
    const engine::Handle<engine::Widget> bg = widget_bg;
    Tween([bg] { return bg ? bg->Alpha() : 0.0f; },
          [bg](float a) {
              if (bg) bg->SetAlpha(a);
          },
          0.0f, 1.0f)
        ->From(1.0f);
    if (engine::Grid* grid = gridReward.Get())
        for (std::size_t i = 0; i < grid->Owner().ChildCount(); ++i)
            if (auto* slot = grid->Owner().Child(i)->GetComponent<GenericItemSlot>())
                if (engine::Label* label = slot->lbl_value.Get()) label->text.clear();

    const auto finished = [self] {
        PopClear* pop = self.Get();
        if (!pop) return;
        pop->Lock(false);
        // Works on a copy, since the action may destroy the popup or replace callBackOnClose while
        // it runs. The lock is already released by then, and the handle is asked again before the
        // popup is hidden.
        std::function<void()> action = pop->callBackOnClose;
        if (action) action();
        if (PopClear* still = self.Get()) still->Owner().SetActive(false);
    };
    const auto out = [self, finished] {
        PopClear* pop = self.Get();
        if (!pop) return;
        ShowObject(pop->obj_reward, false);
        if (engine::GameObject* panel = pop->tr_bg.Get())
            Tweens::ScaleY(panel->GetTransform(), 0.0f, 0.25f)->OnComplete(finished);
        else
            finished();
    };
    SlideButtons(kButtonOutX, 0.25f, false, out);
}

// Starts one tween for each button still alive, the delay growing by 0.1 s. Sliding in first moves
// a button to kButtonOutX, keeping its y and z; sliding out starts from where it is.
void PopClear::SlideButtons(float toX, float seconds, bool in, std::function<void()> done) {
    std::vector<engine::GameObject*> buttons;
    for (const auto& handle : tr_Btns)
        if (engine::GameObject* button = handle.Get()) buttons.push_back(button);
    if (buttons.empty()) {
        done();
        return;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Transform& t = buttons[i]->GetTransform();
        if (in) {
            engine::Vec3 p = t.LocalPosition();
            p.x = kButtonOutX;
            t.SetLocalPosition(p);
        }
        auto slide = Tweens::LocalMoveX(t, toX, seconds);
        slide->SetDelay(0.1f * static_cast<float>(i));
        if (in) slide->SetEase(engine::Ease::OutExpo);
        // All slides last equally long and the last has the longest delay, so its end is the end
        // of the row. Three buttons at 0.5 s finish after 0.7 s. Moving done is fine because this
        // branch is taken once.
        if (i + 1 == buttons.size()) slide->OnComplete(std::move(done));
    }
}

// Links the tween to the popup's handle, so it does not depend on a popup that is gone. The tween
// is returned so that a caller can still set its start value.
engine::FloatTween PopClear::Tween(std::function<float()> get, std::function<void(float)> set, float to,
                                   float seconds) {
    engine::FloatTween tween = Tweens::To(GetEngine(), std::move(get), std::move(set), to, seconds);
    const engine::Handle<PopClear> self(this);
    tween->SetLink([self] { return static_cast<bool>(self); });
    return tween;
}

// The new width shows only after Reposition lays the cells out again, so the two belong together
// on every animation step.
void PopClear::SetSpacing(float spacing) {
    if (engine::Grid* grid = gridReward.Get()) {
        grid->cellWidth = spacing;
        grid->Reposition();
    }
}
