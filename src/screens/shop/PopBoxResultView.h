#pragma once
// The view of the items a package delivered, one at a time: a closed box whose look
// follows the item's grade, opened by a tap; OK moves to the next item, and after the
// last the companions the purchase brought follow in the companion card viewer.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class EquipData;
class EquipIcon;
class FriendData;
class PopFriendView;

/// The one box of the view.
class BoxResultItemView : public engine::Component {
public:
    std::shared_ptr<EquipData> data;
    bool bOpened = false;
    engine::Handle<engine::GameObject> box;
    engine::Handle<engine::GameObject> equip;
    engine::Handle<EquipIcon> equipIcon;
    std::vector<engine::Handle<engine::GameObject>> boxTypeList;

    void SetData(std::shared_ptr<EquipData> item);
    void Open();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("box", &BoxResultItemView::box)
            .Add("equip", &BoxResultItemView::equip)
            .Add("equipIcon", &BoxResultItemView::equipIcon)
            .Add("boxTypeList", &BoxResultItemView::boxTypeList);
    }
};

class PopBoxResultView : public PopSubBase {
public:
    /// The items still to show; the one on display is already off the front.
    std::deque<std::shared_ptr<EquipData>> resultList;
    std::optional<std::vector<std::shared_ptr<FriendData>>> listFriendData;
    std::vector<engine::Handle<engine::GameObject>> background;
    engine::Handle<BoxResultItemView> boxResultItemView;
    engine::Handle<engine::GameObject> btnOk;
    engine::Handle<engine::AudioSource> snd_open_box;
    engine::Handle<PopFriendView> cPopFriendView;

    /// Shows the first item; with no item it goes straight to the companions.
    void OpenUI(std::vector<std::shared_ptr<EquipData>> items,
                std::optional<std::vector<std::shared_ptr<FriendData>>> friends);
    void OnClickBox();
    /// The next item, or after the last the companions (also the back key).
    void OnClickOk();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("background", &PopBoxResultView::background)
            .Add("boxResultItemView", &PopBoxResultView::boxResultItemView)
            .Add("btnOk", &PopBoxResultView::btnOk)
            .Add("snd_open_box", &PopBoxResultView::snd_open_box)
            .Add("cPopFriendView", &PopBoxResultView::cPopFriendView);
    }

protected:
    void OnShow() override;

private:
    void SetData_first();
    void ShowFriends();
};
