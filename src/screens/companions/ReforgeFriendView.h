#pragma once
// One side of the companion reforge choice: icon, name, attack (or heal power), defence
// and health with their percents and ranges, and the attack delay, coloured where the
// pending roll is better. The random-box screen shows a new companion with it alone.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "state/FriendData.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

class FriendIcon;

class ReforgeFriendView : public engine::Component {
public:
    engine::Handle<FriendIcon> icon;
    engine::Handle<engine::Label> lb_friendName;
    engine::Handle<engine::GameObject> obj_attacker, obj_healer;
    engine::Handle<engine::Label> lb_attack_or_heal_type;
    engine::Handle<engine::Label> lb_attPercent, lb_att;
    engine::Handle<engine::Label> lb_defPercent, lb_def;
    engine::Handle<engine::Label> lb_hpPercent, lb_hp;
    engine::Handle<engine::Label> lb_delayPercent;
    /// The view's own working record (the candidate on the after side).
    FriendData unitFinalData;
    /// The companion last shown.
    std::shared_ptr<FriendData> data;

    /// The four positions of a pending roll "attack:delay:defence:health"; none when the text
    /// is not four integers.
    [[nodiscard]] static std::optional<std::array<std::int32_t, 4>> ParseRoll(std::string_view text);

    void SetBeforeData(std::shared_ptr<FriendData> unit);
    /// Shows the companion with its pending roll; false (nothing drawn) when the roll does
    /// not read.
    bool SetAfterData(std::shared_ptr<FriendData> unit);
    void OnclickClose();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("icon", &ReforgeFriendView::icon)
            .Add("lb_friendName", &ReforgeFriendView::lb_friendName)
            .Add("obj_attacker", &ReforgeFriendView::obj_attacker)
            .Add("obj_healer", &ReforgeFriendView::obj_healer)
            .Add("lb_attack_or_heal_type", &ReforgeFriendView::lb_attack_or_heal_type)
            .Add("lb_attPercent", &ReforgeFriendView::lb_attPercent)
            .Add("lb_att", &ReforgeFriendView::lb_att)
            .Add("lb_defPercent", &ReforgeFriendView::lb_defPercent)
            .Add("lb_def", &ReforgeFriendView::lb_def)
            .Add("lb_hpPercent", &ReforgeFriendView::lb_hpPercent)
            .Add("lb_hp", &ReforgeFriendView::lb_hp)
            .Add("lb_delayPercent", &ReforgeFriendView::lb_delayPercent);
    }

private:
    void Show(const FriendData& d, const FriendData* compared);
};
