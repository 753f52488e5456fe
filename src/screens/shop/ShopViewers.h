#pragma once
// The least of the shared viewers the shop's results open, as far as the shop uses them:
// the item icon (`EquipIcon`), the item card (`PopEquipView`), the companion card viewer
// (`PopFriendView`), the single-currency view (`PopMoneyView`) and the banner slider
// (`LabelSlider`). Each keeps what it was given and shows it in its label or sprite.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EquipData;
class FriendData;
class PopPackage;

/// The icon of one owned item.
class EquipIcon : public engine::Component {
public:
    engine::Handle<engine::Sprite> spr_icon;
    std::shared_ptr<EquipData> data;

    /// Shows the item's table icon; no icon for an item without a table row.
    void SetData(std::shared_ptr<EquipData> item);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &EquipIcon::spr_icon);
    }
};

/// The card of one item.
class PopEquipView : public PopSubBase {
public:
    enum class E_Style { VIEW = 0 };
    engine::Handle<EquipIcon> equipIcon;
    std::shared_ptr<EquipData> data;
    E_Style style = E_Style::VIEW;

    void SetData(std::shared_ptr<EquipData> item, E_Style viewStyle);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("equipIcon", &PopEquipView::equipIcon);
    }
};

/// The card viewer of obtained companions.
class PopFriendView : public PopSubBase {
public:
    std::vector<std::shared_ptr<FriendData>> listFriendData;

    /// Shows the viewer with the companions.
    void OpenUI(std::vector<std::shared_ptr<FriendData>> friends);
};

/// The view of one currency amount; its OK shows the package queue's next content.
class PopMoneyView : public PopSubBase {
public:
    engine::Handle<engine::Label> lb_count;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<PopPackage> package;
    std::string type;
    std::int64_t count = 0;

    void SetData(const std::string& moneyType, std::int64_t amount);
    /// Closes the view, then has the package queue show its next content, if any.
    void OnClickOk();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_count", &PopMoneyView::lb_count)
            .Add("spr_icon", &PopMoneyView::spr_icon)
            .Add("package", &PopMoneyView::package);
    }
};

/// A label that shows a list of texts one after another; the shop banner.
class LabelSlider : public engine::Component {
public:
    engine::Handle<engine::Label> label;
    std::vector<std::string> texts;
    std::size_t current = 0;

    /// Starts on the first text.
    void Init(std::vector<std::string> list);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("label", &LabelSlider::label);
    }
};
