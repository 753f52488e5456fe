#pragma once
// The collection cell of an equipment set and the popup of the reward steps it claims:
// a cell with a ready step claims every reached step at once (after the box-space and
// currency-cap checks) and the popup shows one page per granted step.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/UIReuseGrid.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CollectionDB;
struct EquipDB;
struct T_WEB_COLLECTION_REWARD_COLLECTION;

class PopUnlockRecipe : public PopSubBase {
public:
    struct Reward {
        std::string Type;
        std::string MiddleID;
        std::int64_t Value = 0;
    };
    std::vector<Reward> listReward;
    std::int32_t currRewardCount = 0;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Label> lb_info;
    engine::Handle<engine::Sprite> spr_box;
    engine::Handle<engine::Sprite> spr_money;
    engine::Handle<engine::Sprite> spr_jewel;

    void OpenUI(std::vector<Reward> rewards, std::int32_t receivedRewardCount);
    /// Next page, or close after the last.
    void OnClickClose();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_name", &PopUnlockRecipe::lb_name)
            .Add("lb_info", &PopUnlockRecipe::lb_info)
            .Add("spr_box", &PopUnlockRecipe::spr_box)
            .Add("spr_money", &PopUnlockRecipe::spr_money)
            .Add("spr_jewel", &PopUnlockRecipe::spr_jewel);
    }

protected:
    void OnShow() override;

private:
    void DrawPage();
    void ReplayTweens();
};

class EquipSetItem : public UIReuseScrollViewCell {
public:
    const CollectionDB* collectionDB = nullptr;
    const EquipDB* equip_present = nullptr;
    std::function<void(EquipSetItem&, std::int32_t)> action_on_update;
    /// What the collection book does when the cell selects its collection, and after a claim.
    std::function<void(const CollectionDB&)> onSelect;
    std::function<void(const CollectionDB&)> onClaimed;
    /// The collection book's click sound.
    std::function<void()> onClicked;

    engine::Handle<PopUnlockRecipe> cPopUnlockRecipe;
    engine::Handle<engine::GameObject> obj_unknown;
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Sprite> spr_icon_grade;
    engine::Handle<engine::Label> txt_num;
    engine::Handle<engine::GameObject> obj_reward;
    engine::Handle<engine::Sprite> spr_box;
    engine::Handle<engine::Sprite> spr_money;
    engine::Handle<engine::Sprite> spr_jewel;
    engine::Handle<engine::Label> lb_number;

    void SetActionOnUpdate(std::function<void(EquipSetItem&, std::int32_t)> action) {
        action_on_update = std::move(action);
    }
    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index; }
    /// The entry the cell shows; -1 while it shows none.
    std::int32_t index = -1;
    void SetData(const CollectionDB* row, const EquipDB* equip);
    void RefreshUI();
    void OnClick();
    void CallbackRewardCollection(const T_WEB_COLLECTION_REWARD_COLLECTION& reply);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopUnlockRecipe", &EquipSetItem::cPopUnlockRecipe)
            .Add("obj_unknown", &EquipSetItem::obj_unknown)
            .Add("obj_info", &EquipSetItem::obj_info)
            .Add("spr_icon", &EquipSetItem::spr_icon)
            .Add("spr_icon_grade", &EquipSetItem::spr_icon_grade)
            .Add("txt_num", &EquipSetItem::txt_num)
            .Add("obj_reward", &EquipSetItem::obj_reward)
            .Add("spr_box", &EquipSetItem::spr_box)
            .Add("spr_money", &EquipSetItem::spr_money)
            .Add("spr_jewel", &EquipSetItem::spr_jewel)
            .Add("lb_number", &EquipSetItem::lb_number);
    }
};
