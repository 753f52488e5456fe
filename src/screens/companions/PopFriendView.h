#pragma once
// The read-only card of companions just obtained (shop purchases, box results): name, grade,
// ranks, description, the kind's top percents, skill icons and an animated preview, one
// companion per OK, with the lobby's share buttons shown while it is open.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <memory>
#include <string>
#include <vector>

class FriendData;
struct FriendDB;

class PopFriendView : public PopSubBase {
public:
    engine::Handle<engine::GameObject> t_unit;
    engine::Handle<engine::Label> txt_name;
    engine::Handle<engine::Label> txt_grade;
    engine::Handle<engine::Label> txt_desc;
    engine::Handle<engine::GameObject> t_skillIcon;
    engine::Handle<engine::GameObject> stat;
    engine::Handle<engine::GameObject> t_rank;
    /// The sound of each grade: entry g - 1 for grade g; an entry may be empty.
    std::vector<std::string> snd_grade;
    /// The lobby's share buttons.
    engine::Handle<engine::GameObject> obj_share;
    engine::Handle<engine::GameObject> curUnit;
    const FriendDB* friendDB = nullptr;
    /// The companions still to show, the one shown first.
    std::vector<std::shared_ptr<FriendData>> _listFriendData;
    /// Every companion the card was opened with.
    std::vector<std::shared_ptr<FriendData>> listFriendData;

    /// Shows the card with the companions (at least one), the first at once.
    void OpenUI(std::vector<std::shared_ptr<FriendData>> friends);
    /// Shows the first companion of the list and takes it off the list.
    void SetData_first();
    /// The next companion, or the card's close after the last.
    void OnClickOk();

    static void DeclareMethods(engine::MethodTable& m);
    /// The stat lines of the stat block, healers' and attackers'.
    static void Lookups(engine::ChildLookups& l) {
        l.GivenBelow("stat", "Att/txt_num")
            .GivenBelow("stat", "Heal/txt_num")
            .GivenBelow("stat", "Def/txt_num")
            .GivenBelow("stat", "Hp/txt_num");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("t_unit", &PopFriendView::t_unit)
            .Add("txt_name", &PopFriendView::txt_name)
            .Add("txt_grade", &PopFriendView::txt_grade)
            .Add("txt_desc", &PopFriendView::txt_desc)
            .Add("t_skillIcon", &PopFriendView::t_skillIcon)
            .Add("stat", &PopFriendView::stat)
            .Add("t_rank", &PopFriendView::t_rank)
            .Add("snd_grade", &PopFriendView::snd_grade)
            .Add("obj_share", &PopFriendView::obj_share);
    }

protected:
    void OnShow() override;
    void OnHide() override;
};
