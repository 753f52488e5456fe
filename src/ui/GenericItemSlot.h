/*
 * Splits a goods slot into a bundle of raw part pointers, free functions that draw on such a
 * bundle, and two components that own the handles. The components have different bases, a plain
 * component and a list cell, so the free functions are where they share their drawing, and a
 * change there reaches both. The usual order is a reset, then one of the set calls, then extra
 * stars or a label if wanted.
 */
#pragma once
// Goods slots: the small icon that shows one reward, cost or owned thing from its text form
// (an item-type text with a count, or a goods string "kind:id:value").

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/UIReuseGrid.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// The parts every goods slot draws with.
struct GoodsSlotParts {
    // Parts() fills the fields by position, so a new or moved field means changing both Parts
    // methods. A pointer may be null, and the drawing functions test for that before use.
    engine::Sprite* equipAvatar = nullptr;
    // Grade frame shared by equipment, avatars and random boxes.
    engine::Sprite* grade = nullptr;
    engine::Sprite* friendIcon = nullptr;
    // Takes more than boxes: currencies, passes and portrait pictures land here too.
    engine::Sprite* moneyBox = nullptr;
    // Shared by vehicles and jewels.
    engine::Sprite* vehicleJewel = nullptr;
    engine::Label* value = nullptr;
    // May hold null entries; fewer than three entries means that no rarity stars are shown.
    std::vector<engine::GameObject*> stars;
    std::vector<engine::Sprite*> equipStars; ///< list cells only
    // Turns on equipment stars and shortens the labels of random boxes and random jewels.
    bool listCell = false;
};

namespace goods_slot {
// `count` is a level for equipment and friends and an amount for boxes, jewels and currencies;
// some kinds ignore it.
void SetSlot(const GoodsSlotParts& p, const std::string& itemType, std::int32_t count, char separator);
// Expects ':' between the parts, unlike SetSlot, which is told its separator.
bool SetSlotByAddGoods(const GoodsSlotParts& p, const std::string& plainValue);
// Takes the three parts of a goods string already split; false tells the caller that the goods
// were not drawn.
bool SetSlotByAddGoods(const GoodsSlotParts& p, const std::string& type, const std::string& middleID,
                       const std::string& value);
// Adds stars to those already lit, so reset before showing a smaller count.
void ShowRarityStars(const GoodsSlotParts& p, std::int32_t count);
void ResetAllSprite(const GoodsSlotParts& p);
} // namespace goods_slot

// The goods slot as a plain component. Besides drawing, it remembers the kind of goods it was
// given.
class GenericItemSlot : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_equip_avatar;
    engine::Handle<engine::Sprite> spr_equip_avatar_grade;
    engine::Handle<engine::Sprite> spr_friend;
    engine::Handle<engine::Sprite> spr_money_box;
    engine::Handle<engine::Sprite> spr_vehicle_jewel;
    engine::Handle<engine::Label> lbl_value;
    // Lit from index 0 upwards, so the list order is the order in which stars appear.
    std::vector<engine::Handle<engine::GameObject>> obj_stars;

    /// The goods kind last drawn (the text before the first separator); empty after a reset.
    std::string kind;

    // The one virtual call here: a derived slot with extra state can clear it along with the
    // picture. ResetAllSprite by itself keeps the label and the kind.
    virtual void ResetSlot();
    void ResetAllSprite();
    void SetLabel(const std::string& value);
    void SetSlot(const std::string& itemType, std::int32_t count, char separator);
    bool SetSlotByAddGoods(const std::string& plainValue);
    bool SetSlotByAddGoods(const std::string& type, const std::string& middleID, const std::string& value);
    void ShowRarityStars(std::int32_t count);

    /// Every kind of goods draws on its own sprite, so a slot gives all five.
    static void Lookups(engine::ChildLookups& l) {
        l.Given("spr_equip_avatar").Given("spr_equip_avatar_grade").Given("spr_friend").Given("spr_money_box").Given("spr_vehicle_jewel");
    }
    // `kind` is not listed, as it is set by drawing and not by a template.
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_equip_avatar", &GenericItemSlot::spr_equip_avatar)
            .Add("spr_equip_avatar_grade", &GenericItemSlot::spr_equip_avatar_grade)
            .Add("spr_friend", &GenericItemSlot::spr_friend)
            .Add("spr_money_box", &GenericItemSlot::spr_money_box)
            .Add("spr_vehicle_jewel", &GenericItemSlot::spr_vehicle_jewel)
            .Add("lbl_value", &GenericItemSlot::lbl_value)
            .Add("obj_stars", &GenericItemSlot::obj_stars);
    }

protected:
    // The pointers are taken from the handles at the moment of the call. Use the result at once
    // and do not store it, since an object may go away later.
    [[nodiscard]] GoodsSlotParts Parts() const;
};

/// The goods slot as a recycling-list cell.
class ReuseGenericItemSlot : public UIReuseScrollViewCell {
public:
    engine::Handle<engine::Sprite> spr_equip_avatar;
    engine::Handle<engine::Sprite> spr_equip_avatar_grade;
    engine::Handle<engine::Sprite> spr_friend;
    engine::Handle<engine::Sprite> spr_money_box;
    engine::Handle<engine::Sprite> spr_vehicle_jewel;
    engine::Handle<engine::Label> lbl_value;
    std::vector<engine::Handle<engine::GameObject>> obj_stars;
    // Rarity stars of equipment, handed to the display rules with the equipment row; obj_stars
    // serves random boxes.
    std::vector<engine::Handle<engine::Sprite>> spr_equip_stars;
    // Called with the cell's index whenever the cell gets data. The cell draws nothing by itself
    // at that point, so the callback is the place to fill it.
    std::function<void(std::int32_t)> onUpdateData;

    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index_; }
    // Holds one callback; a second call replaces the first.
    void OnUpdateData(std::function<void(std::int32_t)> callback) { onUpdateData = std::move(callback); }
    // Virtual so that a derived cell can clear its own state too, as SlotBoxItem does with its
    // lock.
    virtual void ResetSlot();
    void ResetAllSprite();
    void SetLabel(const std::string& value);
    void SetSlot(const std::string& itemType, std::int32_t count, char separator);
    bool SetSlotByAddGoods(const std::string& plainValue);
    bool SetSlotByAddGoods(const std::string& type, const std::string& middleID, const std::string& value);
    void ShowRarityStars(std::int32_t count);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_equip_avatar", &ReuseGenericItemSlot::spr_equip_avatar)
            .Add("spr_equip_avatar_grade", &ReuseGenericItemSlot::spr_equip_avatar_grade)
            .Add("spr_friend", &ReuseGenericItemSlot::spr_friend)
            .Add("spr_money_box", &ReuseGenericItemSlot::spr_money_box)
            .Add("spr_vehicle_jewel", &ReuseGenericItemSlot::spr_vehicle_jewel)
            .Add("lbl_value", &ReuseGenericItemSlot::lbl_value)
            .Add("obj_stars", &ReuseGenericItemSlot::obj_stars)
            .Add("spr_equip_stars", &ReuseGenericItemSlot::spr_equip_stars);
    }

protected:
    [[nodiscard]] GoodsSlotParts Parts() const;

private:
    // Stays -1 until the cell is given data, and returns to -1 when it is given null.
    std::int32_t index_ = -1;
};
