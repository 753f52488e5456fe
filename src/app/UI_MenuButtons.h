#pragma once
// The click handlers of the lobby menu. Most open a full screen through the popup
// manager; all but the page arrows, the forum and the potion return at once while
// input must wait.

#include "app/MainScene.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

class PopupManager;

class UI_MenuButtons : public engine::Component {
public:
    engine::Handle<MainScene> main;

    void OnClickEquip();
    void OnClickFriend();
    void OnClickSkill();
    void OnClickCollect();
    void OnClickBox();
    void OnClickShop();
    void OnClick_shop_gold();
    void OnClick_shop_oracle();
    void OnClick_shop_quest_point();
    void OnClickRelic();
    void OnClickOption();
    void OnClickDungeon();
    void OnClickPost();
    void OnClickMaterial();
    void OnClickRandombox();
    void OnClickVip();
    void OnClickGuild();
    /// In a guild: fetches the chat and opens the chat popup with it; outside one a toast.
    void OnClickGuildChat();
    void OnClickVehicle();
    void OnClickMessageBox();
    void OnClickRanking();
    void OnClickZone();
    void OnClickPub();
    void OnClickMakeEquip();
    void OnClickMonth();
    void OnClickExtraction();
    void OnClickPackage();
    void OnClickAttendance();
    void OnClickRefund();
    /// The achievement screen, over the lobby (the screen switcher has no screen for it).
    void OnClickAchieve();
    /// The illustration gallery.
    void OnClickGallery();
    void OnClickInfo();
    void OnClickQuest();
    void OnClickEquipSetPrev();
    void OnClickEquipSetNext();
    void OnClickCafe();
    void OnClickPotion() {}

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &UI_MenuButtons::main);
    }

private:
    /// The lobby's popup manager when input need not wait; null otherwise.
    [[nodiscard]] PopupManager* Ready() const;
};
