#pragma once
// The achievement screen: the chains of one tab, those with a waiting reward first,
// then those in progress, then those done. Each showing fetches the player's records
// and draws only once they arrive.

#include "ui/PopAnimCtrl.h"
#include "ui/PopBase.h"

#include "data/tables/AchievementTables.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct T_WEB_ACHIEVEMENT_GET_USER_ACHIEVEMENTLIST;

class PopAchieve : public PopBase {
public:
    /// The tab shown (an AchieveDB.TabType).
    std::int32_t tabType = 8;
    std::array<std::string, 9> strTabName{"none", "일일업적", "모험", "던전", "성장", "수집", "소모", "VIP", "이벤트"};
    /// The tab type of each tab button, in button order.
    std::array<std::int32_t, 8> ui_order_category{8, 1, 2, 3, 4, 5, 6, 7};
    std::vector<AchieveDB> clearList;
    std::vector<AchieveDB> ingList;
    std::vector<AchieveDB> doneList;

    engine::Handle<engine::GameObject> obj_hide_at_first;
    engine::Handle<PopAnimCtrl> anim;
    /// The row objects, each with an AchieveSlot.
    engine::Handle<engine::GameObject> contents;
    engine::Handle<engine::Grid> grid_slot;
    engine::Handle<engine::ScrollView> sview_slot;
    /// The tab buttons; a button's name carries its tab type at index 7.
    engine::Handle<engine::GameObject> contentsLeft;
    engine::Handle<engine::Grid> grid_tab;

    /// Draws the tab: its rows by status and the tab buttons with their badges.
    void Make() override;
    void Callback_get_user_achievement_list(const T_WEB_ACHIEVEMENT_GET_USER_ACHIEVEMENTLIST& reply);
    /// A tab button: the tab named by the button (a name without a digit at index 7 is ignored).
    void OnClickTabType(const engine::GameObject& button);
    void CloseCallBack();

    static void DeclareMethods(engine::MethodTable& m);
    /// Each category tab's count mark, name and background.
    static void Lookups(engine::ChildLookups& l) {
        l.GivenBelow("contentsLeft", "*/Noti/txt_name")
            .GivenBelow("contentsLeft", "*/Label")
            .GivenBelow("contentsLeft", "*/spr_bg");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("tabType", &PopAchieve::tabType)
            .Add("obj_hide_at_first", &PopAchieve::obj_hide_at_first)
            .Add("anim", &PopAchieve::anim)
            .Add("contents", &PopAchieve::contents)
            .Add("grid_slot", &PopAchieve::grid_slot)
            .Add("sview_slot", &PopAchieve::sview_slot)
            .Add("contentsLeft", &PopAchieve::contentsLeft)
            .Add("grid_tab", &PopAchieve::grid_tab);
    }

protected:
    void OnCreate() override;
    void OnShow() override;
};
