/*
 * Draws one costume's detail popup and runs its actions: equip, take off, shape transfer and the
 * magic actions. SetData stores the costume and redraws from it, except in Shape mode, where it
 * changes the previewed look alone. A magic action goes from its click handler through the shared
 * confirm dialog to a Yes handler, which registers a reply callback and then sends the request;
 * the callback writes the reply into GX::pd before it refreshes the screen. eMode decides which
 * clicks are accepted, and OnHide puts it back to Main.
 */
#include "screens/equipment/PopAvatarInfo.h"

#include "data/GameData.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/OptionTables.h"
#include "engine/ComponentType.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/PopAvatarInfoAskMsg.h"
#include "screens/equipment/PopEquip.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/UI_SetCostume.h"
#include "state/AvatarAddingOption.h"
#include "state/AvatarData.h"
#include "state/GX.h"
#include "state/MgrTime.h"
#include "state/PersistData.h"
#include "wire/AvatarRecords.h"

namespace {

using AskEvent = PopAvatarInfoAskMsg::AvatarEvent;

constexpr engine::Color kAvatarInfoDim = engine::Color::FromBytes(199, 199, 199, 255);
// Arguments for the setHeroPosition link: DressHero sends the first value, OnHide the second when
// the popup goes away.
constexpr int kHeroAtAvatar = 2, kHeroAtEquip = 1;

// An unset or dead handle is skipped, so a layout without this object still draws the rest.
void ShowInfoObject(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
void SetInfoText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->text = text;
}
/// The red dot's show step: hidden first so that its animation restarts.
void SetInfoNoti(const engine::Handle<engine::GameObject>& noti, bool on) {
    if (auto* o = noti.Get()) {
        o->SetActive(false);
        o->SetActive(on);
    }
}
// The first slot alone decides whether the costume counts as having magic to extract: values of
// {0, 5} read as empty, {5, 0} as filled.
bool FirstOptionFilled(const AvatarData& avatar) {
    return avatar.OptionValue[0] > 0;
}

} // namespace

// ---- showing and hiding --------------------------------------------------------------------

void PopAvatarInfo::OnShow() {
    // Starts each showing with nothing to save; OnClickShape raises the flag once a look is
    // confirmed.
    bSave = false;
    ShowShapeButton(true);
    PopSubBase::OnShow();
    // Assigned after the base's OnShow, so this is the close step that stands while the popup is
    // open.
    closeCallBack = [this] { CloseStep(); };
}

// Undoes what the popup did to the hero and the parent screen. The order matters around eMode: the
// Shape test must come before the reset to Main, or leaving during a shape preview would not
// rebuild the parent's costume list.
void PopAvatarInfo::OnHide() {
    PopEquip* parent = cParent.Get();
    if (UI_SetCostume* rig = HeroFigureLinks::Rig()) rig->ResetCostume(parent && parent->isTypePvp);
    if (const auto& move = equipment::Links().setHeroPosition) move(kHeroAtEquip);
    if (eMode == E_Mode::Shape && parent) parent->MakeAvatar();
    // Runs only if a look was confirmed during this showing; opening and closing the detail alone
    // saves nothing.
    if (bSave) GX::pd->SaveAvatarAttEffect();
    eMode = E_Mode::Main;
    if (parent) {
        parent->DeSelectAllAvatarItem();
        parent->RefreshUI();
    }
}

// Closes one layer per call. With the dialog open it closes the dialog and returns, leaving the
// detail and closeCallBack in place, so that a second call closes the detail.
void PopAvatarInfo::CloseStep() {
    if (auto* ask = cPopAskMsg.Get(); ask && ask->Owner().ActiveSelf()) {
        CloseAskMsg();
        return;
    }
    if (PopEquip* parent = cParent.Get()) parent->ShowUIAvatarOptionScroll(false);
    // The callback is dropped before the stack closes the popup; OnShow installs it again at the
    // next showing.
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
}

// Unlike CloseStep, this closes the dialog and the detail in one call. The dialog goes first
// because it is closed even when the detail itself is already inactive and the method returns
// early.
void PopAvatarInfo::Close() {
    CloseAskMsg();
    if (!Owner().ActiveSelf()) return;
    if (PopEquip* parent = cParent.Get()) parent->ShowUIAvatarOptionScroll(false);
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
}

void PopAvatarInfo::CloseAskMsg() {
    if (auto* ask = cPopAskMsg.Get(); ask && ask->Owner().ActiveSelf()) PopStack::CloseAt(*ask);
}

void PopAvatarInfo::OnClickClose() {
    // Goes through the stack instead of this class's Close, so the stack's close step applies and
    // an open dialog closes alone.
    PopStack::Close();
}

// ---- drawing -------------------------------------------------------------------------------

void PopAvatarInfo::DressHero(const std::string& look, bool preview) {
    PopEquip* parent = cParent.Get();
    if (UI_SetCostume* rig = HeroFigureLinks::Rig()) {
        rig->ResetCostume(parent && parent->isTypePvp);
        if (preview) rig->SetCostume_avatar(look, false, true);
        else if (avatarData) rig->SetCostume_avatar(*avatarData, true);
    }
    if (const auto& move = equipment::Links().setHeroPosition) move(kHeroAtAvatar);
}

// Entry point for showing a costume. In Shape mode the argument is ignored and avatarData stays
// the costume being changed, because OnClickShape needs its id as the target of the transfer.
void PopAvatarInfo::SetData(const Avatar& avatar) {
    auto& gd = *GX::gd;
    if (eMode == E_Mode::Shape) {
        // A tap on a candidate look re-points the preview only.
        PopEquip* parent = cParent.Get();
        // "~" stands for no look selected. If no table row matches the id, the id itself becomes
        // the sprite name.
        const std::string look = parent ? parent->GetSelectAvatarShapeId() : std::string("~");
        if (auto* s = spr_shape_icon.Get()) {
            const AvatarDB* row = gd.GetAvatarDB(look);
            s->spriteName = row ? row->icon_id : look;
        }
        DressHero(look, true);
        return;
    }
    avatarData = avatar;
    // The helpers below dereference avatarData, most of them without a test of their own, so a
    // null costume must stop here. What was drawn before then stays on the labels.
    if (!avatarData) return;
    SetCost();
    SetIcon();
    SetShapeButton();
    SetPairType();
    SetUIMagic();
    SetUIMagicInven();
    SetUIButton();
    SetOptionInfo();
    SetUIFixedOption();
    SetUIAvatarOptionData();
    SetButtonState();
    DressHero(avatarData->AvatarId, false);
    if (auto* l = txt_name.Get()) {
        l->text = avatarData->Name;
        gd.GetUIAvatarName(l, avatarData->AvatarId, avatarData->Name);
    }
    if (auto* l = txt_set.Get()) {
        const std::string rank = gd.GetUIAvatarRank(avatarData->AvatarId);
        gd.GetUIAvatarName(l, avatarData->AvatarId, rank);
        // Written after GetUIAvatarName, so the label ends up with the rank text whatever that
        // call does to it.
        l->text = rank;
    }
    // Comes after SetCost, because the magic dot compares the player's oracle with the cost just
    // computed.
    RefreshNoti(avatarData.get());
}

// Draws the costume's own icon and, beside it, the look it has been given. With no transferred
// look, or one without a table row, the second icon falls back to the costume's own.
void PopAvatarInfo::SetIcon() {
    auto& gd = *GX::gd;
    if (auto* rank = tf_rank.Get()) gd.SetUIAvatarEdge(rank, avatarData->AvatarId);
    const AvatarDB* row = gd.GetAvatarDB(avatarData->AvatarId);
    const std::string icon = row ? row->icon_id : std::string();
    if (auto* s = spr_icon.Get()) s->spriteName = icon;
    if (auto* s = spr_shape_icon.Get()) {
        const std::string shape = GX::pd->GetAvatarShapeId(avatarData->AvatarId);
        const AvatarDB* look = shape.empty() ? nullptr : gd.GetAvatarDB(shape);
        s->spriteName = look ? look->icon_id : icon;
    }
}

void PopAvatarInfo::SetShapeButton() {
    const bool shape = eMode == E_Mode::Shape;
    if (auto* s = spr_shape_eye.Get()) s->color = shape ? kAvatarInfoDim : engine::Color::White();
    ShowInfoObject(obj_shapeText, shape);
}

// Toggles the parent object of the icon, so whatever else hangs under that parent appears and
// disappears with it.
void PopAvatarInfo::ShowShapeButton(bool shown) {
    if (auto* s = spr_shape_icon.Get())
        if (auto* button = s->Owner().Parent()) button->SetActive(shown);
}

// Computes the price and draws it. The full price is written first and the sale badge hidden, so
// the early return without an event leaves a complete, undiscounted display.
void PopAvatarInfo::SetCost() {
    cost = GX::gd->GetGlobalInt(kRowSetMagic);
    SetInfoText(txt_cost, std::to_string(cost));
    ShowInfoObject(SaleIcon, false);
    const MgrTime& clock = MgrTime::Instance();
    if (!clock.IsActivated_hot_time_event("reduce_setmagic")) return;
    const int rate = clock.GetAddRate_hot_time_event("reduce_setmagic");
    // Integer division rounds the discount down: a cost of 19 at a rate of 30 gives 570 / 100 = 5,
    // so the price is 14. A rate of 100 or more ends at 0 through the clamp below.
    cost -= cost * rate / 100;
    if (cost < 1) cost = 0;
    SetInfoText(txt_cost, std::to_string(cost));
    ShowInfoObject(SaleIcon, true);
    SetInfoText(txt_Sale, std::to_string(rate) + "%");
}

void PopAvatarInfo::SetPairType() {
    if (avatarData->Type != GameType::E_EquipType::WEAPON) {
        ShowInfoObject(pairTypeObj, false);
        return;
    }
    ShowInfoObject(pairTypeObj, true);
    const int pair = avatarData->PairType;
    for (std::size_t i = 0; i < pairTypeIcons.size(); ++i) {
        // Pair types 1 to 3 light one icon, at index pair - 1: type 2 shows index 1 alone. A value
        // outside that range, such as 0, shows all the icons.
        const bool one = pair >= 1 && pair <= 3;
        ShowInfoObject(pairTypeIcons[i], !one || static_cast<int>(i) == pair - 1);
    }
}

void PopAvatarInfo::SetUIMagic() {
    // Also reached through a delayed call and by name from the method table, so it tests
    // avatarData itself instead of relying on SetData.
    if (!avatarData) return;
    const bool magic = GameData::IsAvatarMagic(avatarData.get());
    ShowInfoObject(obj_on_magic, magic);
    ShowInfoObject(obj_off_magic, !magic);
    if (magic) {
        for (auto& t : texture_on_magicType)
            if (auto* w = t.Get()) w->Owner().SetActive(false);
        // The slot type is the index. The bound check leaves all of these textures off for a type
        // beyond the list, and a negative type becomes a huge index that fails it too.
        const auto at = static_cast<std::size_t>(avatarData->Type);
        if (at < texture_on_magicType.size())
            if (auto* w = texture_on_magicType[at].Get()) w->Owner().SetActive(true);
    }
    if (auto* s = spr_magic.Get()) s->Owner().SetActive(magic);
}

// Draws the toggle of the magic inventory from eMode alone, so it has to be called again after the
// mode changes to or from Magic.
void PopAvatarInfo::SetUIMagicInven() {
    const bool magic = eMode == E_Mode::Magic;
    SetInfoText(lb_magicInven, GX::gd->GetTxt(magic ? "TXT_CLOSE" : "TXT_OPEN"));
    for (auto& t : texture_on_magicType)
        if (auto* w = t.Get()) w->color = magic ? kAvatarInfoDim : engine::Color::White();
    ShowInfoObject(obj_magicOpened, !magic);
    ShowInfoObject(obj_magicClosed, magic);
}

void PopAvatarInfo::SetUIButton() {
    const engine::Color tint = eMode == E_Mode::Main ? engine::Color::White() : kAvatarInfoDim;
    for (auto& handle : spr_button) {
        auto* sprite = handle.Get();
        if (!sprite) continue;
        sprite->color = tint;
        auto& owner = sprite->Owner();
        // Tints direct children only; a widget nested deeper keeps its colour.
        for (std::size_t i = 0; i < owner.ChildCount(); ++i)
            if (auto* w = owner.Child(i)->GetComponent<engine::Widget>()) w->color = tint;
    }
}

// Lists the options this costume can roll with their ranges, taken from the tables, not from the
// options it has now. Rows are hidden first, so a costume without an option table shows none.
void PopAvatarInfo::SetOptionInfo() {
    auto* root = infoAttr.Get();
    if (!root) return;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) root->Child(i)->SetActive(false);
    auto& gd = *GX::gd;
    const AvatarDB* row = gd.GetAvatarDB(avatarData->AvatarId);
    const OptionDB* options = row ? gd.GetOptionDB(row->option_table_index) : nullptr;
    if (!options) return;
    // The next child shows while slot a's row is the one filled: after a skipped slot the
    // shown rows and the filled rows part, as the layout has always done.
    std::size_t shown = 0;
    for (std::size_t a = 0; a < options->option.size(); ++a) {
        // A slot holding -1 has no option and is skipped, as is a slot beyond the rows the layout
        // offers.
        if (options->option[a] == -1 || a >= root->ChildCount()) continue;
        if (shown < root->ChildCount()) root->Child(shown++)->SetActive(true);
        const std::string slot = "Opt_" + std::to_string(a);
        if (auto* name = root->Find(slot + "/txt_name"))
            if (auto* l = name->GetComponent<engine::Label>()) l->text = gd.GetUIStatOptionName(options->option[a]);
        if (auto* num = root->Find(slot + "/txt_num"))
            if (auto* l = num->GetComponent<engine::Label>()) {
                // The range lists may be shorter than the option list; a missing bound reads as 0.
                // Bounds of 3 and 8 are drawn as "3~8".
                const int lo = a < options->option_min.size() ? options->option_min[a] : 0;
                const int hi = a < options->option_max.size() ? options->option_max[a] : 0;
                l->text = std::to_string(lo) + "~" + std::to_string(hi);
            }
    }
}

void PopAvatarInfo::SetUIFixedOption() {
    auto* label = lb_FixedEffectName.Get();
    if (!label) return;
    const AvatarDB* row = GX::gd->GetAvatarDB(avatarData->AvatarId);
    // A power below 1, or a costume without a table row, clears the label so that the previous
    // costume's effect does not linger.
    label->text = row && row->effect_power >= 1
                      ? GX::gd->GetUIStatOption(row->fixed_effect, std::to_string(row->effect_power))
                      : std::string();
}

// Takes the line lookups from PopEquip, since SetUIAvatarOptionData has PopEquip fill those same
// lines.
void PopAvatarInfo::Lookups(engine::ChildLookups& l) { PopEquip::AvatarOptionLookups(l, "optionAttr"); }

void PopAvatarInfo::SetUIAvatarOptionData() {
    auto* root = optionAttr.Get();
    if (!root) return;
    // Old lines are hidden before the parent fills them; without a parent they stay hidden. The
    // size of OptionIdx is passed as the count for both arrays.
    for (std::size_t i = 0; i < root->ChildCount(); ++i) root->Child(i)->SetActive(false);
    if (PopEquip* parent = cParent.Get())
        parent->SetUIAvatarOption(root, static_cast<int>(avatarData->Type), avatarData->OptionIdx.data(),
                                  avatarData->OptionValue.data(), static_cast<int>(avatarData->OptionIdx.size()));
}

void PopAvatarInfo::SetButtonState() {
    const PopEquip* parent = cParent.Get();
    // "Worn" depends on where the screen was opened from: the PvP set when the parent is in PvP
    // mode, otherwise the current equipment page. Of the equip and take-off buttons one shows and
    // the other hides.
    const auto& pd = *GX::pd;
    const bool worn = parent && parent->isTypePvp ? pd.IsEquippedAvatar_Pvp(avatarData.get())
                                                  : pd.IsEquippedAvatar_current_page(avatarData.get());
    ShowInfoObject(btnEquip, !worn);
    ShowInfoObject(btnUnEquip, worn);
    ShowInfoObject(btnSetMagic, true);
}

// Explains why a click was refused; in Main mode it says nothing.
void PopAvatarInfo::ShowCantMessage() const {
    if (eMode == E_Mode::Magic) equipment::Toast(GX::gd->GetTxt("TXT_CANT_WHEN_MAGIC"));
    else if (eMode == E_Mode::Shape) equipment::Toast(GX::gd->GetTxt("TXT_CANT_WHEN_SHAPE"));
}

void PopAvatarInfo::OnClickInfoDesc() {
    if (auto* d = desc.Get()) d->SetActive(!d->ActiveSelf());
}

void PopAvatarInfo::DeleteOption() {
    if (!avatarData) return;
    // Clears the AvatarData object itself, not a copy, so every other holder of the same shared
    // pointer sees the empty options. Nothing is sent to the server.
    avatarData->OptionIdx.fill(0);
    avatarData->OptionValue.fill(0);
}

// ---- red dots ------------------------------------------------------------------------------

bool PopAvatarInfo::MagicDotOn(const AvatarData* avatar) {
    if (!avatar || !HeroFigureLinks::NotiOn()) return false;
    // A cost of 0 is treated as not computed yet, because the dot can be asked for before SetData
    // has run. SetCost also writes the price labels, which is why this method is not const.
    if (cost == 0) SetCost();
    return GX::pd->oracle >= cost;
}

bool PopAvatarInfo::ExtractDotOn(const AvatarData* avatar) const {
    // Uses the same limits as the extract click: 55 stored options still allow it, 56 do not, and
    // oracle equal to the price is enough.
    const auto& pd = *GX::pd;
    return avatar && HeroFigureLinks::NotiOn() && FirstOptionFilled(*avatar) &&
           pd.avatarOptionList.size() <= kMaxExtractable && pd.oracle >= GX::gd->GetGlobalInt(kRowExtract);
}

void PopAvatarInfo::RefreshNoti_Magic(const AvatarData* avatar) {
    if (!noti_magic.Get()) return;
    // Shape mode forces the dot off, whatever the player can afford.
    SetInfoNoti(noti_magic, eMode != E_Mode::Shape && MagicDotOn(avatar));
}

void PopAvatarInfo::RefreshNoti_Extract(const AvatarData* avatar) {
    if (!noti_extract.Get()) return;
    SetInfoNoti(noti_extract, eMode != E_Mode::Shape && ExtractDotOn(avatar));
}

bool PopAvatarInfo::IsNotiOn_Avatar(const AvatarData* avatar) {
    // Ignores eMode, unlike the refresh methods, so the answer depends on the costume, oracle and
    // option inventory but not on what the popup is doing.
    return avatar && HeroFigureLinks::NotiOn() && (MagicDotOn(avatar) || ExtractDotOn(avatar));
}

void PopAvatarInfo::RefreshNoti(const AvatarData* avatar) {
    RefreshNoti_Magic(avatar);
    RefreshNoti_Extract(avatar);
}

// ---- equip and shape -----------------------------------------------------------------------

void PopAvatarInfo::OnClickEquip() {
    if (IsNotMainMode()) {
        ShowCantMessage();
        return;
    }
    // A missing checker counts as a refusal. On refusal the popup stays open and shows no message
    // of its own.
    if (!avatarData || !func_isPossibleEquip_avatar || !func_isPossibleEquip_avatar(avatarData.get())) return;
    if (action_equip_avatar) action_equip_avatar(avatarData);
    Close();
}

void PopAvatarInfo::OnClickUnEquip() {
    // Drops taps while a request is in progress, before the mode test, so not even the refusal
    // toast appears.
    if (GX::gd->IsConnecting()) return;
    if (IsNotMainMode()) {
        ShowCantMessage();
        return;
    }
    if (!avatarData) return;
    if (PopEquip* parent = cParent.Get()) parent->SetUnEquipAvatar(avatarData);
    Close();
}

// Works as a two-step toggle. The first tap enters Shape mode, where SetData previews candidate
// looks; the second either leaves with nothing chosen or sends the chosen look.
void PopAvatarInfo::OnClickShape() {
    if (!avatarData) return;
    PopEquip* parent = cParent.Get();
    if (eMode != E_Mode::Shape) {
        eMode = E_Mode::Shape;
        if (action_avatarShapeMode) action_avatarShapeMode(avatarData);
    } else {
        const std::string look = parent ? parent->GetSelectAvatarShapeId() : std::string("~");
        // No look was picked: back to Main without a request, and the parent rebuilds its list
        // because the candidate looks are no longer wanted.
        if (look == "~") {
            eMode = E_Mode::Main;
            if (parent) parent->MakeAvatar();
        } else {
            bSave = true;
            SetAvatarShape(avatarData->AvatarId, look);
        }
    }
    // Redrawn on both paths, since both may have changed eMode, which sets the eye colour, the
    // shape text and the button tint.
    SetShapeButton();
    SetUIButton();
}

void PopAvatarInfo::SetAvatarShape(const std::string& avatarId, const std::string& lookId) {
    // Returning here leaves eMode at Shape, so the player can confirm again once the connection is
    // free.
    if (GX::gd->IsConnecting()) return;
    VHRecvManager::Instance().callback_shape_trans_avatar.Set(
        Owner(), [this](const T_WEB_AVATAR_SHAPE_TRANS_AVATAR& reply) { CallbackShapeTransAvatar(reply); });
    // Choosing the costume's own look is sent as "~": for costume "a", look "a" sends "~" and look
    // "b" sends "b".
    VHSendManager::Instance().VHAvatarShapeTransAvatar(avatarId, lookId == avatarId ? std::string("~") : lookId);
    // The mode changes before MakeAvatar and without waiting for the reply; the callback rebuilds
    // the list again with the new data.
    eMode = E_Mode::Main;
    if (PopEquip* parent = cParent.Get()) parent->MakeAvatar();
}

void PopAvatarInfo::CallbackShapeTransAvatar(const T_WEB_AVATAR_SHAPE_TRANS_AVATAR& reply) {
    // A reply without a costume list passes null here. The list must be stored before the parent
    // rebuilds from it below.
    GX::pd->SetUserAvatarList_Web(reply.tbl_user_avatar_list ? &*reply.tbl_user_avatar_list : nullptr);
    if (PopEquip* parent = cParent.Get()) {
        parent->ResetAvatarShapeId();
        parent->SetCustomMotion();
        parent->MakeAvatar();
    }
}

// ---- magic ---------------------------------------------------------------------------------

void PopAvatarInfo::RedrawAfterMagic() {
    SetUIAvatarOptionData();
    SetUIMagic();
    auto& pd = *GX::pd;
    GX::gd->SetStatOption(false);
    // heroData can be null, in which case the stat recalculation is skipped.
    if (pd.heroData) pd.CalcEquipStat(*pd.heroData, false, false);
}

void PopAvatarInfo::RefreshParentOptions() {
    if (PopEquip* parent = cParent.Get()) parent->RefreshFromSlot();
}

void PopAvatarInfo::OnClickSetMagic() {
    if (IsNotMainMode()) {
        ShowCantMessage();
        return;
    }
    if (!avatarData) return;
    if (cost == 0) SetCost();
    // Checked before the dialog opens, so a player short of oracle never sees the question.
    // Exactly the price is enough.
    if (GX::pd->oracle < cost) {
        GX::gd->ShowMessage_not_enough_money("oracle", GX::gd->GetMainSceneComponent());
        return;
    }
    if (auto* ask = cPopAskMsg.Get())
        ask->Set()
            .Title("마법부여")
            .SubTitle("마법을 부여하시겠습니까?")
            .Body("한번 부여된 마법은 되돌릴 수 없습니다\n신중하게 선택해주세요.")
            .Num(cost)
            .AddYesEvent(AskEvent::SET_MAGIC)
            .Active();
}

void PopAvatarInfo::OnClickSetMagicYes() {
    // A second tap while the first request is out would roll (and charge) twice.
    if (GX::gd->IsConnecting() || !avatarData) return;
    // The reply handler is registered before the request goes out, so it is in place whenever the
    // reply arrives.
    VHRecvManager::Instance().callback_set_magic_option_avatar.Set(
        Owner(), [this](const T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR& reply) { CallbackSetMagicOptionAvatar(reply); });
    VHSendManager::Instance().VHAvatarSetMagicOptionAvatar(avatarData->AvatarId);
}

void PopAvatarInfo::CallbackSetMagicOptionAvatar(const T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR& reply) {
    if (reply.goods_data) GX::pd->SetUserGoodsData(*reply.goods_data);
    // Without the event list in the reply, the price returns to the full table value and the sale
    // badge goes, even if SetCost had applied a discount earlier.
    if (!reply.tbl_server_event_add_goods_list) {
        cost = GX::gd->GetGlobalInt(kRowSetMagic);
        SetInfoText(txt_cost, std::to_string(cost));
        ShowInfoObject(SaleIcon, false);
    }
    RedrawAfterMagic();
    if (PopEquip* parent = cParent.Get()) parent->MakeAvatar();
    CloseAskMsg();
    if (avatarData) {
        if (auto* t = texture_settingMagicType.Get())
            t->texture = GameData::GetMagicTextureType(static_cast<int>(avatarData->Type), std::nullopt).value_or("");
    }
    if (auto* effect = tweenSetMagic.Get()) {
        // Switched off and on again so that the effect restarts when it is still active from the
        // previous roll.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    equipment::Toast(GX::gd->GetTxt("TXT_SET_MAGIC_OPTION"));
    if (const auto& top = equipment::Links().setTopData) top();
    // RedrawAfterMagic has already drawn the magic state once; this draws it again 0.3 seconds
    // later, while the effect started above is under way.
    CallLater("SetUIMagic", 0.3f, [this] { SetUIMagic(); });
    // Runs after the goods and the cost are updated, so the dots reflect what is left to spend.
    RefreshNoti(avatarData.get());
}

void PopAvatarInfo::OnClickExtract() {
    if (IsNotMainMode()) {
        ShowCantMessage();
        return;
    }
    if (!avatarData) return;
    auto& gd = *GX::gd;
    // The refusals run from the costume to the inventory: nothing to extract first, then no room.
    // The oracle is not checked until the Yes handler, unlike for setting magic.
    if (!FirstOptionFilled(*avatarData)) {
        equipment::Toast(gd.GetTxt("TXT_EMPTY_MAGIC"));
        return;
    }
    if (GX::pd->avatarOptionList.size() > kMaxExtractable) {
        equipment::Toast(gd.GetTxt("TXT_LACK_MAGIC_INVEN"));
        return;
    }
    if (PopEquip* parent = cParent.Get()) parent->ShowAvatarOption();
    if (auto* ask = cPopAskMsg.Get())
        ask->Set()
            .Title("마법추출")
            .SubTitle("마법을 추출합니다.")
            .Body("오라클이 소모됩니다.\n신중하게 선택해주세요")
            .Num(gd.GetGlobalInt(kRowExtract))
            .AddYesEvent(AskEvent::EXTRACT_MAGIC)
            .Active();
}

void PopAvatarInfo::OnClickExtracMagicYes() {
    auto& gd = *GX::gd;
    if (gd.IsConnecting() || !avatarData) return;
    // The price is read from the table again at confirmation, and a shortfall stops the request
    // before it is sent.
    if (GX::pd->oracle < gd.GetGlobalInt(kRowExtract)) {
        gd.ShowMessage_not_enough_money("oracle", gd.GetMainSceneComponent());
        return;
    }
    VHRecvManager::Instance().callback_extract_magic_option.Set(
        Owner(), [this](const T_WEB_AVATAR_EXTRACT_MAGIC_OPTION& reply) { CallbackExtractMagicOption(reply); });
    VHSendManager::Instance().VHAvatarExtractMagicOption(avatarData->AvatarId);
}

void PopAvatarInfo::CallbackExtractMagicOption(const T_WEB_AVATAR_EXTRACT_MAGIC_OPTION& reply) {
    auto& pd = *GX::pd;
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    // Stored before RefreshParentOptions below, so that the rebuilt option list includes what was
    // just extracted.
    pd.AddUserAvatarOptionToInven(reply.tbl_user_avatar_option_list ? &*reply.tbl_user_avatar_option_list : nullptr);
    CloseAskMsg();
    RedrawAfterMagic();
    if (const auto& top = equipment::Links().setTopData) top();
    if (PopEquip* parent = cParent.Get()) parent->MakeAvatar();
    equipment::Toast(GX::gd->GetTxt("TXT_EXTRACT_MAGIC"));
    RefreshParentOptions();
    RefreshNoti(avatarData.get());
}

// Puts the option selected in the inventory onto the costume. There is no mode test here, so it
// also works while the popup is not in Main mode.
void PopAvatarInfo::OnClickRewrite() {
    const AvatarOption option = func_getSelected_avatarAddingOption ? func_getSelected_avatarAddingOption() : nullptr;
    if (!option || !avatarData) return;
    // An option fits only a costume of the same slot type; a mismatch ends in a toast and no
    // dialog.
    if (option->type != static_cast<int>(avatarData->Type)) {
        equipment::Toast(GX::gd->GetTxt("TXT_SAME_KIND_EQUIP_AVATAR"));
        return;
    }
    if (auto* ask = cPopAskMsg.Get())
        ask->Set()
            .Title("마법장착")
            .SubTitle("마법을 장착하시겠습니까?")
            .Body(FirstOptionFilled(*avatarData) ? "기존에 부여된 마법이 사라집니다.\n새로운 마법을 장착합니다."
                                                 : "한번 장착된 마법은 되돌릴 수 없습니다.\n신중하게 장착해주세요.")
            .AddYesEvent(AskEvent::REWRITE_MAGIC)
            .Active();
}

void PopAvatarInfo::OnClickRewriteMagicYes() {
    if (GX::gd->IsConnecting() || !avatarData) return;
    // The selection is read again instead of being kept from the click, so the option sent is the
    // one selected when Yes is pressed.
    const AvatarOption option = func_getSelected_avatarAddingOption ? func_getSelected_avatarAddingOption() : nullptr;
    if (!option) return;
    VHRecvManager::Instance().callback_equip_avatar_option.Set(
        Owner(), [this](const T_WEB_AVATAR_EQUIP_AVATAR_OPTION& reply) { CallbackEquipAvatarOption(reply); });
    VHSendManager::Instance().VHAvatarEquipAvatarOption(avatarData->AvatarId, option->option_uid);
}

void PopAvatarInfo::CallbackEquipAvatarOption(const T_WEB_AVATAR_EQUIP_AVATAR_OPTION& reply) {
    auto& pd = *GX::pd;
    pd.SetUserAvatarListToAvatarData(reply.tbl_user_avatar_list ? &*reply.tbl_user_avatar_list : nullptr);
    // The used option leaves the local inventory by uid before RefreshParentOptions rebuilds the
    // list, or it would still be listed.
    pd.RemoveUserAvatarOption(reply.delete_option_uid);
    CloseAskMsg();
    RedrawAfterMagic();
    if (PopEquip* parent = cParent.Get()) parent->MakeAvatar();
    if (const auto& top = equipment::Links().setTopData) top();
    equipment::Toast(GX::gd->GetTxt("TXT_SET_MAGIC_OPTION"));
    RefreshParentOptions();
    RefreshNoti(avatarData.get());
}

void PopAvatarInfo::OnClickSell() {
    // Needs only a selected option, not a costume, because the sale takes from the option
    // inventory.
    const AvatarOption option = func_getSelected_avatarAddingOption ? func_getSelected_avatarAddingOption() : nullptr;
    if (!option) return;
    if (auto* ask = cPopAskMsg.Get())
        ask->Set()
            .Title("마법판매")
            .SubTitle("마법을 판매합니다.")
            .Body("신중하게 선택해주세요.")
            .Num(GX::gd->GetGlobalInt(kRowSell))
            .AddYesEvent(AskEvent::SELL_MAGIC)
            .Active();
}

void PopAvatarInfo::OnClickSellMagicYes() {
    // A second tap while the first request is out would sell twice.
    if (GX::gd->IsConnecting()) return;
    const AvatarOption option = func_getSelected_avatarAddingOption ? func_getSelected_avatarAddingOption() : nullptr;
    if (!option) return;
    VHRecvManager::Instance().callback_avatar_sell_magic_option.Set(
        Owner(), [this](const T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION& reply) { CallbackSellMagicOption(reply); });
    VHSendManager::Instance().VHAvatarSellAvatarMagicOption(option->option_uid);
}

void PopAvatarInfo::CallbackSellMagicOption(const T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION& reply) {
    auto& pd = *GX::pd;
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    // The sold option is removed locally before the list is rebuilt. The costume's own options are
    // untouched, so RedrawAfterMagic is not needed.
    pd.RemoveUserAvatarOption(reply.delete_option_uid);
    CloseAskMsg();
    if (const auto& top = equipment::Links().setTopData) top();
    equipment::Toast(GX::gd->GetTxt("TXT_SELL_MAGIC"));
    RefreshParentOptions();
}

// Registers handlers under string names. Renaming a method leaves its string as it was, and the
// names must keep matching whatever looks them up. The Yes handlers are not added: the dialog is
// given an AskEvent value instead.
void PopAvatarInfo::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopAvatarInfo::OnClickClose);
    m.Add("OnClickEquip", &PopAvatarInfo::OnClickEquip);
    m.Add("OnClickUnEquip", &PopAvatarInfo::OnClickUnEquip);
    m.Add("OnClickShape", &PopAvatarInfo::OnClickShape);
    m.Add("OnClickSetMagic", &PopAvatarInfo::OnClickSetMagic);
    m.Add("OnClickExtract", &PopAvatarInfo::OnClickExtract);
    m.Add("OnClickRewrite", &PopAvatarInfo::OnClickRewrite);
    m.Add("OnClickSell", &PopAvatarInfo::OnClickSell);
    m.Add("OnClickInfoDesc", &PopAvatarInfo::OnClickInfoDesc);
    m.Add("SetUIMagic", &PopAvatarInfo::SetUIMagic);
}
