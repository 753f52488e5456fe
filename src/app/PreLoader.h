#pragma once
// The lobby's network wait indicator. While it is shown `GameData::IsConnecting`
// reports true, so click handlers wait; after a time-out (10 s, or 60 s for a
// reload) it gives up with a toast and, for a reload, opens the error-level popup.

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"

class MainScene;

class PreLoader : public engine::Component {
public:
    enum class E_Type { NONE = 0, RELOAD = 1 };
    /// The operation awaited: stored and reset, read by nobody.
    enum class E_NetState {
        NONE = 0,
        EQUIP_SET_EQUIP,
        EQUIP_SET_UNEQUIP,
        EQUIP_LOCK,
        EQUIP_ENHANCE,
        EQUIP_REFORGE,
        AVATAR_SET_EQUIP,
        AVATAR_SET_UNEQUIP,
        FRIEND_LEVELUP,
        FRIEND_PARTY,
        FRIEND_UNPARTY,
        FRIEND_UNPARTY_ALL,
        FRIEND_SELL,
        SHOP_ADD_FRIEND,
        SHOP_NEW_GOBLIN_BOX,
        SHOP_NEW_DIVIN_BOX,
        RELIC_LEVEL_UP,
        DUNGEON_ENTER,
        BANK_GET,
    };

    static constexpr float kTimeOut = 10.0f;
    static constexpr float kReloadTimeOut = 60.0f;

    engine::Handle<MainScene> main;
    E_Type _eType = E_Type::NONE;
    E_NetState netState = E_NetState::NONE;

    /// Stores the state and the type, and shows the indicator when it is hidden (a
    /// second call while shown does not restart the time-out).
    void Show(E_NetState state, E_Type type);
    /// Cancels the time-out and hides the indicator.
    void Hide();
    void None() { netState = E_NetState::NONE; }
    /// The time-out.
    void CoDisconnect();

    static void Lookups(engine::ChildLookups& l) { l.Given("main"); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PreLoader::main);
    }
    static void DeclareMethods(engine::MethodTable& m);

private:
    void OnShow() override;
    void OnHide() override;
};
