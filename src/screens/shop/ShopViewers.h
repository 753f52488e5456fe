#pragma once
// The single-currency view (`PopMoneyView`) the shop's results open; the item card is the
// equipment screens' `PopEquipView`, the item icon their `EquipIcon`, the companion card the
// companion screens' `PopFriendView`.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/companions/PopFriendView.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FriendData;
class MoneyView;
class PopPackage;
namespace engine {
class TweenScale;
}

/// The view of one currency amount; its OK shows the package queue's next content.
class PopMoneyView : public PopSubBase {
public:
    engine::Handle<MoneyView> moneyView;
    engine::Handle<engine::TweenScale> tweenScale;
    std::string audioClip;
    /// The package screen whose result queue the OK moves on.
    engine::Handle<PopPackage> package;

    /// Opens the view on the amount.
    void OpenUI(const std::string& moneyType, std::int64_t amount);
    /// Plays the sound, draws the amount and replays the scale tween.
    void SetData(const std::string& moneyType, std::int64_t amount);
    void PlayTween();
    /// Closes the view, then has the package queue show its next content, if any.
    void OnClickOk();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("moneyView", &PopMoneyView::moneyView)
            .Add("tweenScale", &PopMoneyView::tweenScale)
            .Add("audioClip", &PopMoneyView::audioClip)
            .Add("package", &PopMoneyView::package);
    }
};
