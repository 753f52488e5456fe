/*
 * Runs the game-speed boost from two sides that share the on flag and the stock of advert seconds
 * in PersistData. The HUD toggle counts the stock down, redraws itself and switches the boost,
 * opening the popup when there is neither a pass nor a second left. The popup refills the stock
 * after an advert, or buys a pass through a chain of confirm, option update and purchase, each
 * step started by the callback of the one before. Code that changes the flag then has the stage
 * reset its time scale.
 */
#include "screens/content/AdsGamespeed.h"

#include "battle/GameManager.h"
#include "battle/RewardedAdManager.h"
#include "battle/UIManager.h"
#include "battle/VHRewardedVideo.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/ShopTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/template/TemplateFields.h"
#include "net/VHRecvManager.h"
#include "net/UserOptionRequests.h"
#include "net/VHSendRequest.h"
#include "net/VHSendManager.h"
#include "screens/shop/PopMonth.h"
#include "screens/shop/PopShop.h"
#include "screens/shop/PopShopMonth.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/LineMsg.h"
#include "wire/ShopRecords.h"
#include "wire/UserOptionRecords.h"

namespace {

void SetText(const engine::Handle<engine::Label>& label, const std::string& value) {
    if (engine::Label* target = label.Get()) target->text = value;
}
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}
void ToastOn(UIManager* hud, const std::string& text) {
    if (LineMsg* toast = hud ? hud->cLineMsg.Get() : nullptr) toast->SetMsg(text, 1.0f, 0.0f);
}
void ResetTimeScaleOf(UIManager* hud) {
    if (GameManager* stage = hud ? hud->gm.Get() : nullptr) stage->ResetTimeScale();
}
// A running pass takes precedence over the advert seconds throughout the toggle.
bool PassRuns() { return GX::pd->GetRemainSeconds_gamespeed_month() > 0; }
// Global row 100 holds the added speed, so a value of 0.5 is shown as 1.5.
std::string Speed() { return text::Format("{0}", GX::gd->GetGlobalFloat(100) + 1); }

} // namespace

// --- the toggle ---

void PartialUIAdsGamespeed::OnCreate() {
    fUnscaledFlewTime = 0;
    SetText(lb_speed_time, "X" + Speed());
    Update_RefreshUI();
}

void PartialUIAdsGamespeed::Update_gamespeed() {
    Update_remain_time();
    Update_RefreshUI();
}

// Unscaled time keeps the boost from speeding up its own countdown. At most one second is taken
// per frame: with frames of 0.4 s the third reaches 1.2, takes one second and starts again from 0.
void PartialUIAdsGamespeed::Update_remain_time() {
    if (PassRuns()) return; // a pass spends no advert seconds
    PersistData& pd = GX::pd;
    if (pd.IsAdsGamepeed_on() && pd.nAdsGamespeed_remain_time > 0) {
        fUnscaledFlewTime += GetEngine().GetTime().UnscaledDeltaTime();
        if (fUnscaledFlewTime >= 1.0f) {
            fUnscaledFlewTime = 0; // the excess is dropped
            pd.nAdsGamespeed_remain_time -= 1;
        }
    }
    // Runs in the same frame as the last decrement. It also switches the boost off when a pass has
    // run out and no advert seconds are in stock.
    if (pd.IsAdsGamepeed_on() && pd.nAdsGamespeed_remain_time < 1) {
        pd.nAdsGamespeed_remain_time = 0;
        pd.SetAdsGamespeed_on(false);
        ResetTimeScaleOf(um.Get());
    }
}

// The time label is empty while the boost is off. Advert time shows as minutes and seconds, 125
// giving 02:05, and the off text appears only if some seconds are left to use.
void PartialUIAdsGamespeed::Update_RefreshUI() {
    const PersistData& pd = GX::pd;
    const bool on = pd.IsAdsGamepeed_on();
    Show(obj_effect, on);
    const auto minutesAndSeconds = [](std::int64_t seconds) {
        return text::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
    };
    if (!PassRuns()) {
        const int left = pd.nAdsGamespeed_remain_time;
        SetText(lb_remain_time, on && left > 0 ? minutesAndSeconds(left) : std::string());
        Show(obj_off_text, left > 0 && !on);
        return;
    }
    const std::int64_t pass = pd.GetRemainSeconds_gamespeed_month();
    std::string shown;
    // A pass of 3600 seconds still reads 60:00; from 3601 on only whole hours are shown, so 7199
    // reads 1h.
    if (on) shown = pass < 3601 ? minutesAndSeconds(pass) : text::Format("{0}h", pass / 3600);
    SetText(lb_remain_time, shown);
    Show(obj_off_text, !on);
}

void PartialUIAdsGamespeed::Toast(const std::string& text) { ToastOn(um.Get(), text); }

// Switching off keeps the remaining advert seconds for later. Switching on needs a running pass or
// at least one second; otherwise the popup opens and the flag stays off.
void PartialUIAdsGamespeed::OnClick_ads_gamespeed() {
    PersistData& pd = GX::pd;
    if (pd.IsAdsGamepeed_on()) {
        if (PassRuns()) Toast(GX::gd->GetTxt("TXT_WARNING_MONTH_GAME_SPEED"));
        pd.SetAdsGamespeed_on(false);
        ResetTimeScaleOf(um.Get());
        return;
    }
    if (!PassRuns() && pd.nAdsGamespeed_remain_time < 1) {
        if (PopAdsGamespeed* pop = cPopAdsGamespeed.Get()) pop->OpenUI();
        return;
    }
    pd.SetAdsGamespeed_on(true);
    ResetTimeScaleOf(um.Get());
}

void PartialUIAdsGamespeed::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick_ads_gamespeed", &PartialUIAdsGamespeed::OnClick_ads_gamespeed);
}

// --- the popup ---

void PopAdsGamespeed::OpenUI() {
    Owner().SetActive(true);
    // The rows must be looked up before RefreshUI, which draws from these pointers; the buy
    // buttons use them later.
    newShopDB_one = GX::gd->GetNewShopDB(kOneDayRow);
    newShopDB_seven = GX::gd->GetNewShopDB(kSevenDayRow);
    RefreshUI();
}

void PopAdsGamespeed::RefreshUI() {
    const GameData& data = GX::gd;
    SetText(lb_title, text::Format("게임속도 {0}배", Speed()));
    SetText(lb_desc, text::Format("{0}초간 게임속도가 {1}배로 빨라집니다.\n(시간폭풍, 광고배속은 합산되어 배속이 정해집니다.)",
                                  data.GetGlobalInt(99), Speed()));
    // A missing row leaves its cells as they were. The period is in seconds, so 604800 is shown as
    // 7 days. The cost turns red when the player owns less than it; an exact match stays white.
    const auto drawPass = [&](const NewShopDB* row, const engine::Handle<engine::Label>& days,
                              const engine::Handle<engine::Sprite>& sprite, const engine::Handle<engine::Label>& cost) {
        if (!row) return;
        SetText(days, text::Format("x{0}일", row->month_period / 86400));
        if (engine::Sprite* icon = sprite.Get())
            if (const std::string* name = data.GetUIMoney_sprite_name(row->cost_type)) icon->spriteName = *name;
        SetText(cost, text::Format("{0:n0}", row->cost_value));
        if (engine::Label* label = cost.Get())
            label->color = GX::pd->GetOwnMoney(row->cost_type) < row->cost_value ? engine::Color{1, 0, 0, 1}
                                                                                 : engine::Color::White();
    };
    drawPass(newShopDB_one, lb_days_one, spr_cost_type_one, lb_cost_value_one);
    drawPass(newShopDB_seven, lb_days_seven, spr_cost_type_seven, lb_cost_value_seven);
}

// The confirm window is closed along with the popup, so it cannot stay open without it.
void PopAdsGamespeed::OnHide() {
    if (PopShopMonth* confirm = cPopShopMonth.Get(); confirm && confirm->Owner().ActiveSelf()) confirm->Close();
    PopEscapeKey::OnHide(); // ends the pause
    ResetTimeScaleOf(um.Get());
}

void PopAdsGamespeed::Toast(const std::string& text) { ToastOn(um.Get(), text); }

void PopAdsGamespeed::OnClickYes() {
    // Closing comes first because hiding the popup ends the pause; done later, it would undo the
    // pause set for the advert.
    Close();
    if (!GX::gd->isLive) {
        SucceedWatched(); // a build that is not live grants without an advert
        return;
    }
    ShowAds_rewardedVideo();
}

// Does nothing in the editor. Where rewarded video is not supported the other advert manager is
// tried; one that is supported but not ready only gives a toast.
void PopAdsGamespeed::ShowAds_rewardedVideo() {
    if (GetEngine().GetApplication().Facts().isEditor) return;
    VHRewardedVideo& video = VHRewardedVideo::Instance();
    if (!video.IsSupported()) {
        ShowAds_rewardedAd();
        return;
    }
    if (!video.IsReady()) {
        Toast(GX::gd->GetTxt("TXT_DONT_READY_SYSTEM"));
        return;
    }
    if (GameManager* stage = gm.Get()) stage->SetPause(true);
    // The callbacks hold a handle instead of this, so a popup destroyed during the advert is
    // skipped.
    const engine::Handle<PopAdsGamespeed> self(this);
    video.ShowAd([self] { if (auto* pop = self.Get()) pop->SucceedWatched(); },
                 [self] { if (auto* pop = self.Get()) pop->FailedWatched(); });
}

void PopAdsGamespeed::ShowAds_rewardedAd() {
    // stage needs no further check after the test below, since ads can only be found through it.
    GameManager* stage = gm.Get();
    RewardedAdManager* ads = stage ? stage->ads.Get() : nullptr;
    if (!ads || !ads->IsReady()) {
        Toast(GX::gd->GetTxt("TXT_DONT_READY_SYSTEM"));
        return;
    }
    stage->SetPause(true);
    const engine::Handle<PopAdsGamespeed> self(this);
    ads->ShowAds([self] { if (auto* pop = self.Get()) pop->SucceedWatched(); },
                 [self] { if (auto* pop = self.Get()) pop->FailedWatched(); });
}

// The stock and the flag are set before the time scale is reset, and the stage resumes last.
void PopAdsGamespeed::SucceedWatched() {
    GX::pd->nAdsGamespeed_remain_time = GX::gd->GetGlobalInt(99); // replaces what was left
    GX::pd->SetAdsGamespeed_on(true);
    ResetTimeScaleOf(um.Get());
    if (GameManager* stage = gm.Get()) stage->SetPause(false);
}

// Grants nothing and only lifts the pause; the popup was already closed before the advert.
void PopAdsGamespeed::FailedWatched() {
    if (GameManager* stage = gm.Get()) stage->SetPause(false);
}

void PopAdsGamespeed::OnClickOneDay() { Buy(newShopDB_one); }
void PopAdsGamespeed::OnClickSevenDay() { Buy(newShopDB_seven); }

// Ignores the click while a request is under way or when the row was not found. Too little money
// shows a message instead of the confirm window.
void PopAdsGamespeed::Buy(const NewShopDB* row) {
    if (GX::gd->IsConnecting() || !row) return;
    if (GX::pd->GetOwnMoney(row->cost_type) < row->cost_value) {
        GX::gd->ShowMessage_not_enough_money(row->cost_type, um.Get());
        return;
    }
    SendRequestPayment(*row);
}

void PopAdsGamespeed::SendRequestPayment(const NewShopDB& row) {
    // Kept for the purchase, which is sent only after the confirm and the option update have
    // called back.
    newShopDB_network = &row;
    GX::gd->eMonthState = GameType::E_MonthState::CHECK_IN_GAME;
    PopShopMonth* confirm = cPopShopMonth.Get();
    if (!confirm) return;
    confirm->Owner().SetActive(true);
    const engine::Handle<PopAdsGamespeed> self(this);
    confirm->SetData(row, 0, [self] {
        if (auto* pop = self.Get()) pop->Callback_chain_user_option_update();
    });
}

void PopAdsGamespeed::Callback_chain_user_option_update() {
    const engine::Handle<PopAdsGamespeed> self(this);
    // The handler is set before the request is sent, so it is in place when the reply arrives.
    VHRecvManager::Instance().callback_user_option_update_client_option.Set(
        [self](const T_WEB_USER_OPTION_UPDATE_CLIENT_OPTION& reply) {
            if (auto* pop = self.Get()) pop->Callback_user_option_update_client_option(reply);
        });
    // The server takes the client's current counters before the purchase.
    VHSendManager::Instance().VHUserOptionUpdateClientOption();
}

void PopAdsGamespeed::Callback_user_option_update_client_option(const T_WEB_USER_OPTION_UPDATE_CLIENT_OPTION& reply) {
    // The returned options are stored before the purchase goes out.
    if (reply.tbl_user_option) GX::pd->SetUserOption(*reply.tbl_user_option);
    if (!newShopDB_network) return;
    const engine::Handle<PopAdsGamespeed> self(this);
    VHRecvManager::Instance().callback_shop_buy_shop_item.Set([self](const T_WEB_SHOP_BUY_SHOP_ITEM& reply) {
        if (auto* pop = self.Get()) pop->CallbackBuyItem(reply);
    });
    VHSendManager::Instance().VHShopBuyShopItem(newShopDB_network->newshop_index, 1);
}

// Stores only the goods and monthly lists that the reply carries, while the package list setter is
// called either way, with null when there is none.
void PopAdsGamespeed::CallbackBuyItem(const T_WEB_SHOP_BUY_SHOP_ITEM& reply) {
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    GX::pd->SetShopPackageList_update(reply.tbl_server_shop_limit_list ? &*reply.tbl_server_shop_limit_list
                                                                       : nullptr);
    if (reply.tbl_user_monthly_product_list) GX::pd->SetShopMonthlyList(&*reply.tbl_user_monthly_product_list);
    Toast("상품을 구입하였습니다.");
    // The flag is set before Close, so the time scale reset in OnHide already runs with the boost
    // on.
    GX::pd->SetAdsGamespeed_on(true);
    Close();
    if (GameManager* stage = gm.Get())
        if (UIManager* hud = stage->um.Get()) hud->SetUIMoney();
}

void PopAdsGamespeed::DeclareMethods(engine::MethodTable& m) {
    // Adds the base popup's methods to the same table.
    PopEscapeKey::DeclareMethods(m);
    m.Add("OnClickYes", &PopAdsGamespeed::OnClickYes);
    m.Add("OnClickNo", &PopAdsGamespeed::OnClickNo);
    m.Add("OnClickOneDay", &PopAdsGamespeed::OnClickOneDay);
    m.Add("OnClickSevenDay", &PopAdsGamespeed::OnClickSevenDay);
}

// Must run before a template that uses these components is built.
void RegisterGamespeedTemplateTypes() {
    engine::TemplateTypes::Register<PartialUIAdsGamespeed>();
    engine::TemplateTypes::Register<PopAdsGamespeed>();
    engine::TemplateTypes::Register<PopShopMonth>();
}
