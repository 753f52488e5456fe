#pragma once
// The game-speed boost of the stage: the HUD toggle with its remaining-time label, and
// the battle popup that offers a rewarded advert (a stock of boost seconds) or the two
// game-speed passes. The boost adds global row 100 to the stage's time scale.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopEscapeKey.h"

#include <string>

struct NewShopDB;
class PopAdsGamespeed;
class PopShopMonth;
class UIManager;
struct T_WEB_SHOP_BUY_SHOP_ITEM;
struct T_WEB_USER_OPTION_UPDATE_CLIENT_OPTION;

class PartialUIAdsGamespeed : public engine::Component {
public:
    engine::Handle<UIManager> um;
    engine::Handle<PopAdsGamespeed> cPopAdsGamespeed;
    engine::Handle<engine::Label> lb_remain_time, lb_speed_time;
    engine::Handle<engine::GameObject> obj_effect, obj_off_text;
    float fUnscaledFlewTime = 0;

    /// The per-frame step of an unpaused stage, run by the HUD: the countdown, then the redraw.
    void Update_gamespeed();
    void Update_remain_time();
    void Update_RefreshUI();
    void OnClick_ads_gamespeed();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("um", &PartialUIAdsGamespeed::um)
            .Add("cPopAdsGamespeed", &PartialUIAdsGamespeed::cPopAdsGamespeed)
            .Add("lb_remain_time", &PartialUIAdsGamespeed::lb_remain_time)
            .Add("lb_speed_time", &PartialUIAdsGamespeed::lb_speed_time)
            .Add("obj_effect", &PartialUIAdsGamespeed::obj_effect)
            .Add("obj_off_text", &PartialUIAdsGamespeed::obj_off_text);
    }

private:
    void OnCreate() override;
    void Toast(const std::string& text);
};

class PopAdsGamespeed : public PopEscapeKey {
public:
    static constexpr int kOneDayRow = 1035, kSevenDayRow = 1036;

    engine::Handle<UIManager> um;
    engine::Handle<engine::Label> lb_title, lb_desc, lb_days_one, lb_days_seven;
    engine::Handle<engine::Sprite> spr_cost_type_one, spr_cost_type_seven;
    engine::Handle<engine::Label> lb_cost_value_one, lb_cost_value_seven;
    engine::Handle<PopShopMonth> cPopShopMonth;
    const NewShopDB* newShopDB_one = nullptr;
    const NewShopDB* newShopDB_seven = nullptr;
    const NewShopDB* newShopDB_network = nullptr;

    void OpenUI();
    void RefreshUI();
    void OnClickYes();
    void OnClickNo() { Close(); }
    void OnClickOneDay();
    void OnClickSevenDay();
    void ShowAds_rewardedVideo();
    void ShowAds_rewardedAd();
    void SucceedWatched();
    void FailedWatched();
    void SendRequestPayment(const NewShopDB& row);
    void Callback_chain_user_option_update();
    void Callback_user_option_update_client_option(const T_WEB_USER_OPTION_UPDATE_CLIENT_OPTION& reply);
    void CallbackBuyItem(const T_WEB_SHOP_BUY_SHOP_ITEM& reply);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &PopAdsGamespeed::gm)
            .Add("um", &PopAdsGamespeed::um)
            .Add("lb_title", &PopAdsGamespeed::lb_title)
            .Add("lb_desc", &PopAdsGamespeed::lb_desc)
            .Add("lb_days_one", &PopAdsGamespeed::lb_days_one)
            .Add("lb_days_seven", &PopAdsGamespeed::lb_days_seven)
            .Add("spr_cost_type_one", &PopAdsGamespeed::spr_cost_type_one)
            .Add("spr_cost_type_seven", &PopAdsGamespeed::spr_cost_type_seven)
            .Add("lb_cost_value_one", &PopAdsGamespeed::lb_cost_value_one)
            .Add("lb_cost_value_seven", &PopAdsGamespeed::lb_cost_value_seven)
            .Add("cPopShopMonth", &PopAdsGamespeed::cPopShopMonth);
    }

protected:
    void OnHide() override;

private:
    void Buy(const NewShopDB* row);
    void Toast(const std::string& text);
};

/// Registers the two components (and the pass confirm they open) for the stage template.
void RegisterGamespeedTemplateTypes();
