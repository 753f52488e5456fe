#pragma once
// The clear popup of a challenge-tower floor: the floor's score and rank as counters,
// the goods the clear paid, and three choices (the next floor, the same floor again,
// the lobby). It checks and confirms a choice; what the choice does is the action the
// stage manager hands in, run when the close animation ends. It is not on the popup stack.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Renderers.h"
#include "engine/template/FieldDecl.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "data/UIDungeonResult.h"
#include "ui/PopAskConfirm.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PopClear : public engine::Component {
public:
    /// Where the choice buttons rest, and where they wait off the screen.
    static constexpr float kButtonX = 409.18f;
    static constexpr float kButtonOutX = 1500.0f;
    /// The spread of the reward cells once the popup has landed.
    static constexpr float kRewardSpacing = 95.0f;

    engine::Handle<engine::Label> lb_score, lb_rank, lb_nextCost, lb_currCost, lb_next;
    engine::Handle<engine::Sprite> spr_next, spr_curr;
    engine::Handle<engine::GameObject> tr_bg; ///< opened and closed by a vertical scale
    std::vector<engine::Handle<engine::GameObject>> tr_Btns;
    engine::Handle<engine::Widget> widget_bg;
    engine::Handle<PopAskConfirm> cPopAskConfirm;
    engine::Handle<engine::Grid> gridReward; ///< cells with a GenericItemSlot each; spread by its cell width
    engine::Handle<engine::GameObject> obj_reward;
    engine::Handle<engine::ParticleSystem> particleReward;

    std::string currCostType;
    std::int64_t currCostValue = 0;
    std::string nextCostType;
    std::int64_t nextCostValue = 0;
    bool isReward = false;
    bool isLackOfHeroPoint = false;
    bool isFree = false;
    std::function<void()> onClickNext, onClickCurrent, onClickExit;
    /// The action chosen last, run when the close animation ends.
    std::function<void()> callBackOnClose;
    std::string clear_zone_id; ///< the floor just cleared
    std::int32_t opened = 0;   ///< openings so far

    /// Shows and fills the popup, plays its opening and resets the clear result.
    void OpenUI(std::function<void()> next, std::function<void()> current, std::function<void()> exit,
                std::string zoneId, std::shared_ptr<UIDungeonResult> result, bool lackOfHeroPoint, bool free);
    void OnClickNext();
    void OnClickCurrent();
    void OnClickExit();
    /// Plays the close animation; its end runs the chosen action and hides the popup.
    void CloseUI();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_score", &PopClear::lb_score)
            .Add("lb_rank", &PopClear::lb_rank)
            .Add("lb_nextCost", &PopClear::lb_nextCost)
            .Add("lb_currCost", &PopClear::lb_currCost)
            .Add("lb_next", &PopClear::lb_next)
            .Add("spr_next", &PopClear::spr_next)
            .Add("spr_curr", &PopClear::spr_curr)
            .Add("tr_bg", &PopClear::tr_bg)
            .Add("tr_Btns", &PopClear::tr_Btns)
            .Add("widget_bg", &PopClear::widget_bg)
            .Add("cPopAskConfirm", &PopClear::cPopAskConfirm)
            .Add("gridReward", &PopClear::gridReward)
            .Add("obj_reward", &PopClear::obj_reward)
            .Add("particleReward", &PopClear::particleReward);
    }

private:
    /// A popup hidden or destroyed in the middle of an animation gives the input lock back.
    void OnHide() override;
    /// Sets or clears the shared popup-animation lock, remembering that this popup holds it.
    void Lock(bool on);
    void SetRewards(const UIDungeonResult* result);
    void SetCosts();
    /// The cost of entering a floor: the first-entry cost before its first clear, else its re-entry row.
    void FloorCost(const std::string& floor, bool logMissingClear, std::string& type,
                   std::int64_t& value) const;
    void PlayOpen(std::int32_t score, std::int32_t rank);
    /// The buttons one after another, 0.1 s apart (in from the right, or out to it); `done`
    /// runs when the last has arrived, at once without buttons.
    void SlideButtons(float toX, float seconds, bool in, std::function<void()> done);
    /// Asks to confirm an entry; its yes plays the close.
    void Confirm(const std::string& titleKey, const std::string& type, std::int64_t cost);
    /// The money toast, when the player owns less than the cost; true when it showed.
    bool RefuseForMoney(const std::string& type, std::int64_t cost) const;
    void Toast(const std::string& text) const;
    engine::FloatTween Tween(std::function<float()> get, std::function<void(float)> set, float to,
                             float seconds);
    void SetSpacing(float spacing);

    bool holdsLock_ = false;
};
