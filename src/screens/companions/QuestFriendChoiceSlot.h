/*
 * The cell keeps the record it was given, the companion taken from it and that companion's table
 * row, all three replaced together by UpdateData. Drawing and taps also need cParent, through
 * which the cell reaches the open requirement and the expedition slot.
 */
#pragma once
// One cell of the expedition companion choice: portrait, grade, rank and the chosen mark.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/UIReuseGrid.h"

#include <memory>

class FriendData;
class FriendSlot_Data;
class PopQuestFriendChoice;
struct FriendDB;

class QuestFriendChoiceSlot : public UIReuseScrollViewCell {
public:
    engine::Handle<engine::Sprite> spr_Icon;
    engine::Handle<engine::Sprite> spr_Grade;
    engine::Handle<engine::Sprite> spr_Type;
    engine::Handle<engine::Label> lb_Level;
    engine::Handle<engine::GameObject> Select;
    // Not among the bound Fields, so code has to set it. While it is null, cells get no mark and
    // taps do nothing.
    engine::Handle<PopQuestFriendChoice> cParent;
    engine::Handle<engine::GameObject> tr_rank;
    // Not owned; null without a companion or when the lookup finds no row.
    const FriendDB* FD = nullptr;
    std::shared_ptr<FriendData> frienddata;
    std::shared_ptr<FriendSlot_Data> Data;

    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override;
    // Changes just the visible mark; the choice itself is made in OnClick.
    void Selectfriend(bool chosen);
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_Icon", &QuestFriendChoiceSlot::spr_Icon)
            .Add("spr_Grade", &QuestFriendChoiceSlot::spr_Grade)
            .Add("spr_Type", &QuestFriendChoiceSlot::spr_Type)
            .Add("lb_Level", &QuestFriendChoiceSlot::lb_Level)
            .Add("Select", &QuestFriendChoiceSlot::Select)
            .Add("tr_rank", &QuestFriendChoiceSlot::tr_rank);
    }
};
