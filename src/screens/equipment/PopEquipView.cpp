/*
 * Fills a reusable card with one item and decides whether its arrival is announced. SetData stores
 * the style and item, plays the grade sound, sets the back light and tweens, then calls RefreshUI,
 * which draws from those stored fields. Picking a bottom tab redraws the same item without going
 * through SetData, so sound and tweens do not start again.
 */
#include "screens/equipment/PopEquipView.h"

#include "data/GameData.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/equipment/EquipCardDraw.h"
#include "screens/equipment/EquipIcon.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/PopStack.h"

namespace {

void EquipViewShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
void EquipViewText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

} // namespace

void PopEquipView::OnShow() {
    PopSubBase::OnShow();
    // The stack's close path and the OK button share one routine, so the share buttons are hidden
    // either way.
    closeCallBack = [this] { OnClickOk(); };
    EquipViewShow(obj_share, true);
}

void PopEquipView::SetData(std::shared_ptr<EquipData> item, E_EquipViewStyle style, bool forceBackLight) {
    // Stored first because IsNew reads it, both for the sound below and in SetBackLight.
    viewStyle = style;
    equipData = std::move(item);
    equipDB = equipData ? GX::gd->GetEquipDB(equipData->EquipId) : nullptr;
    // With no item the method stops here: no sound is played, and the back light and widgets keep
    // what they last showed.
    if (!equipData) return;
    nBottomTab = GameData::GetEquipBottomTab_first(equipData.get(), equipDB, nBottomTab);
    if (IsNew()) {
        // A negative grade turns into a huge unsigned value here, so the upper bound rejects it,
        // and the lower bound rejects 0. Grade 4 plays entry 3.
        const auto grade = static_cast<std::size_t>(equipData->Grade);
        // A grade without its entry, or an empty entry, plays nothing.
        if (grade >= 1 && grade <= snd_grade.size() && !snd_grade[grade - 1].empty())
            engine::Audio::Of(GetEngine()).PlayOneShot(snd_grade[grade - 1], GX::pd->sfxVolume);
    }
    SetBackLight(forceBackLight);
    RefreshUI();
}

void PopEquipView::SetBackLight(bool force) {
    // Hidden first because the card is reused; otherwise the light of an earlier item would stay
    // on in VIEW style.
    EquipViewShow(backLight, false);
    const bool play = force || IsNew();
    if (force) EquipViewShow(backLight, true);
    else if (IsNew() && equipData) EquipViewShow(backLight, equipData->Grade >= kBackLightGrade);
    // Viewing without force disables both tweens, while a new or forced card enables them before
    // PlayTween restarts them.
    if (auto* t = tweenPosition.Get()) t->SetEnabled(play);
    if (auto* t = tweenAlpha.Get()) t->SetEnabled(play);
    if (play) PlayTween();
}

void PopEquipView::PlayTween() {
    const auto restart = [](engine::WidgetTween* tween) {
        if (!tween) return;
        // A tween that already ran for an earlier item has to be rewound, or playing it forward
        // would show no entry motion.
        tween->ResetToBeginning();
        tween->PlayForward();
    };
    restart(tweenPosition.Get());
    restart(tweenAlpha.Get());
}

void PopEquipView::RefreshUI() {
    if (!equipData) return;
    auto& gd = *GX::gd;
    const EquipData& item = *equipData;
    if (auto* icon = equipIcon.Get()) icon->SetData(equipData);
    // An item whose id has no table row still draws, with an empty name; the helpers below receive
    // the null row as well.
    EquipViewText(txt_name, equipDB ? equipDB->data_name : std::string());
    EquipViewText(txt_pairType, gd.GetUIPairTypeName(item.PairType));
    equipcard::DrawGrade(txt_name.Get(), gradeCommon.Get(), gradeSdivine.Get(), gradeHell.Get(), item.Grade);
    equipcard::DrawMainStat(item, equipDB, lb_stat_type.Get(), lb_init_value.Get(), lb_init_scale.Get(),
                            lb_stat_value.Get());
    equipcard::DrawOptionLines(trf_statOption.Get(), item);
    if (auto* l = txt_set.Get()) gd.SetUISetNameAndGrade(l, equipDB);
    equipcard::DrawBottomTabs({spr_bottom_button, obj_bottom_detail, obj_bottom_button, grid_bottom_button.Get(),
                               obj_bottom_bg.Get()},
                              nBottomTab, item, equipDB);
    gd.SetUISetStat(equipDB ? equipDB->equip_setid : std::string("~"), trf_set_stat.Get(), sview_set_stat.Get(),
                    false, false, false);
    equipcard::DrawJewelHalls(equipData, trf_jewelHall.Get(), lb_jewelHall_stat.Get(), nullptr);
}

void PopEquipView::SelectBottomTab(std::int32_t tab) {
    nBottomTab = tab;
    RefreshUI();
}

void PopEquipView::OnClickOk() {
    // Cleared before the stack is told to close, so this routine is no longer registered while the
    // close runs.
    closeCallBack = nullptr;
    EquipViewShow(obj_share, false);
    PopStack::Close();
}

void PopEquipView::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopEquipView::OnClickOk);
    m.Add("OnClick_tab_bottom_set", &PopEquipView::OnClick_tab_bottom_set);
    m.Add("OnClick_tab_bottom_jewel", &PopEquipView::OnClick_tab_bottom_jewel);
    m.Add("SetUITransDesc", &PopEquipView::SetUITransDesc);
}
