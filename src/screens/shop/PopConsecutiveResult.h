#pragma once
// The result of a box purchase: the obtained items as closed boxes in the smallest layout
// that holds them (1, 4, 4 + 1, 5 + 1 or 10 + 1 boxes), opened one by one or all at once;
// OK closes once every box is open.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

#include <memory>
#include <vector>

class EquipData;
class PopShop;
class ShopBoxItem;

class PopConsecutiveResult : public PopSubBase {
public:
    /// The most boxes a layout holds.
    static constexpr std::size_t kMaxBoxes = 11;

    std::vector<std::shared_ptr<EquipData>> resultList;
    int backgroundUIIndex = -1;
    std::vector<engine::Handle<engine::GameObject>> background;
    int openedCount = 0;

    engine::Handle<engine::GameObject> obj_box1_0;
    engine::Handle<ShopBoxItem> item_box1_0;
    engine::Handle<engine::GameObject> obj_box4_1;
    std::vector<engine::Handle<ShopBoxItem>> item_box4_1List;
    engine::Handle<engine::GameObject> obj_box5_1;
    std::vector<engine::Handle<ShopBoxItem>> item_box5_1List;
    engine::Handle<engine::GameObject> obj_box10_1;
    std::vector<engine::Handle<ShopBoxItem>> item_box10_1List;
    engine::Handle<engine::GameObject> obj_box4_0;
    std::vector<engine::Handle<ShopBoxItem>> item_box4_0List;
    engine::Handle<engine::GameObject> btnAll;
    engine::Handle<engine::GameObject> btnOk;
    engine::Handle<engine::AudioSource> snd_open_box;
    engine::Handle<PopShop> cParent;

    /// Shows the popup for the items on the backdrop.
    void Open(std::vector<std::shared_ptr<EquipData>> items, int backdrop);
    void OnClickOpenAll();
    void OnClickOk() { PopStack::Close(); }
    /// The retry button: the shop has no retry, so it does nothing.
    void OnClickRetry();
    void OpenBox(ShopBoxItem& box);
    void SndOpenBox();
    /// The boxes of the layout in use, the spare ones left out.
    [[nodiscard]] std::vector<ShopBoxItem*> Boxes() const;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("background", &PopConsecutiveResult::background)
            .Add("obj_box1_0", &PopConsecutiveResult::obj_box1_0)
            .Add("item_box1_0", &PopConsecutiveResult::item_box1_0)
            .Add("obj_box4_1", &PopConsecutiveResult::obj_box4_1)
            .Add("item_box4_1List", &PopConsecutiveResult::item_box4_1List)
            .Add("obj_box5_1", &PopConsecutiveResult::obj_box5_1)
            .Add("item_box5_1List", &PopConsecutiveResult::item_box5_1List)
            .Add("obj_box10_1", &PopConsecutiveResult::obj_box10_1)
            .Add("item_box10_1List", &PopConsecutiveResult::item_box10_1List)
            .Add("obj_box4_0", &PopConsecutiveResult::obj_box4_0)
            .Add("item_box4_0List", &PopConsecutiveResult::item_box4_0List)
            .Add("btnAll", &PopConsecutiveResult::btnAll)
            .Add("btnOk", &PopConsecutiveResult::btnOk)
            .Add("snd_open_box", &PopConsecutiveResult::snd_open_box)
            .Add("cParent", &PopConsecutiveResult::cParent);
    }

private:
    void SetData();
    /// The layout that holds `count` boxes and its cells.
    struct Layout {
        engine::GameObject* object = nullptr;
        std::vector<ShopBoxItem*> cells;
    };
    [[nodiscard]] Layout LayoutFor(std::size_t count) const;
    std::size_t shownCount_ = 0; ///< boxes in use
};
