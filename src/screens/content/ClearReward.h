#pragma once
// The banner of a zone-stage clear: the experience and gold the clear paid, the
// amounts already counted during the stage and the honour coins. Once shown it rises
// and hides itself.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <cstdint>

class ClearReward : public engine::Component {
public:
    /// Height the banner rises to, and the seconds it takes.
    static constexpr float kRiseY = 50.0f;
    static constexpr float kRiseTime = 2.0f;

    engine::Handle<engine::Label> txt_gold, txt_gold_plus, txt_exp, txt_exp_plus, txt_honor_coin;

    void SetData(std::int64_t exp, std::int64_t gold, std::int64_t expPlus, std::int64_t goldPlus,
                 std::int32_t honor_coin);
    /// Shows the banner from its start (again when it still rises).
    void Show() {
        Owner().SetActive(false);
        Owner().SetActive(true);
    }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_gold", &ClearReward::txt_gold)
            .Add("txt_gold_plus", &ClearReward::txt_gold_plus)
            .Add("txt_exp", &ClearReward::txt_exp)
            .Add("txt_exp_plus", &ClearReward::txt_exp_plus)
            .Add("txt_honor_coin", &ClearReward::txt_honor_coin);
    }

private:
    /// Back at the start, then the rise.
    void OnShow() override;
};
