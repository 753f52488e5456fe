/*
 * Holds the popup's widget handles, its small runtime state and the functions its owner supplies.
 * The handles are bound by name through Fields, the owner installs its functions through the
 * setters, and SetData then hands over the costume to draw. The click handlers, Yes handlers and
 * reply callbacks are public and share avatarData, cost and eMode, so a change to one of these
 * fields affects them all.
 */
#pragma once
// The costume detail of the equipment screen's costume tab: the costume's icon, name, rank,
// weapon classes, fixed effect, own options and the options it can roll; equip and take off,
// the shape transfer, and the magic actions (set magic, extract, rewrite, sell) through its
// own confirm dialog. The screen lends it four decisions through callbacks; while it shows,
// the lobby hero stands at the costume anchor wearing the costume.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough because this header uses these types only through handles,
// shared pointers, plain pointers and references.
class AvatarAddingOption;
class AvatarData;
class PopAvatarInfoAskMsg;
class PopEquip;
struct T_WEB_AVATAR_EQUIP_AVATAR_OPTION;
struct T_WEB_AVATAR_EXTRACT_MAGIC_OPTION;
struct T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION;
struct T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR;
struct T_WEB_AVATAR_SHAPE_TRANS_AVATAR;

class PopAvatarInfo : public PopSubBase {
public:
    // Main accepts the equip, take-off, set-magic and extract clicks; in the other two modes those
    // clicks are answered with a message.
    enum class E_Mode { Main = 0, Shape = 1, Magic = 2 };
    using Avatar = std::shared_ptr<AvatarData>;
    using AvatarOption = std::shared_ptr<AvatarAddingOption>;

    /// The magic option inventory offers extraction while it holds this many options or fewer.
    static constexpr std::size_t kMaxExtractable = 55;
    // Row numbers for GetGlobalInt, not prices: they give the oracle cost of setting magic and of
    // extracting, and the number shown in the sell dialog.
    static constexpr int kRowSetMagic = 19, kRowExtract = 48, kRowSell = 49;

    // The equipment screen this detail belongs to. The code tests it before use, so drawing goes
    // on without it, minus the parts it provides.
    engine::Handle<PopEquip> cParent;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> tf_rank;
    engine::Handle<engine::Sprite> spr_magic;
    engine::Handle<engine::Label> txt_name, txt_set;
    engine::Handle<engine::GameObject> pairTypeObj;
    // Ordered by pair type: index 0 belongs to type 1.
    std::vector<engine::Handle<engine::GameObject>> pairTypeIcons;
    engine::Handle<engine::Label> txt_cost;
    engine::Handle<engine::GameObject> SaleIcon;
    engine::Handle<engine::Label> txt_Sale;
    // Two separate lists: optionAttr shows the options the costume has, infoAttr the options and
    // ranges it can roll.
    engine::Handle<engine::GameObject> optionAttr, infoAttr;
    engine::Handle<engine::Label> lb_FixedEffectName;
    engine::Handle<engine::GameObject> btnEquip, btnUnEquip, btnSetMagic;
    // Effect object that is switched off and on to replay it after magic has been set.
    engine::Handle<engine::GameObject> tweenSetMagic;
    engine::Handle<engine::Texture> texture_settingMagicType;
    engine::Handle<engine::GameObject> desc;
    // One dialog serves all the magic actions; the AskEvent given with each question tells them
    // apart.
    engine::Handle<PopAvatarInfoAskMsg> cPopAskMsg;
    engine::Handle<engine::GameObject> obj_on_magic, obj_off_magic;
    std::vector<engine::Handle<engine::Texture>> texture_on_magicType;
    engine::Handle<engine::Label> lb_magicInven;
    engine::Handle<engine::GameObject> obj_magicOpened, obj_magicClosed;
    // The sprite shows the transferred look, or the candidate while in Shape mode; its parent
    // object is what ShowShapeButton toggles.
    engine::Handle<engine::Sprite> spr_shape_icon, spr_shape_eye;
    engine::Handle<engine::GameObject> obj_shapeText;
    std::vector<engine::Handle<engine::Sprite>> spr_button;
    engine::Handle<engine::GameObject> noti_magic, noti_extract;

    // Shared with whoever passed it to SetData, so changes to the object show on both sides. Null
    // until a costume is set.
    Avatar avatarData;
    // Last computed price of setting magic. 0 doubles as "not computed", so a price that is really
    // 0 is worked out again at each check.
    int cost = 0;
    E_Mode eMode = E_Mode::Main;
    // True once a look has been confirmed in this showing; it makes OnHide save.
    bool bSave = false;

    // Without this function every equip click is refused, because a missing checker is treated as
    // a no.
    void SetFunc_IsPossibleEquip_Avatar(std::function<bool(const AvatarData*)> f) {
        func_isPossibleEquip_avatar = std::move(f);
    }
    void SetAction_Equip_Avatar(std::function<void(const Avatar&)> f) { action_equip_avatar = std::move(f); }
    // The function may return null for no selection; rewrite and sell then do nothing.
    void SetFunc_GetSelected_AvatarAddingOption(std::function<AvatarOption()> f) {
        func_getSelected_avatarAddingOption = std::move(f);
    }
    void SetAction_AvatarShapeMode(std::function<void(const Avatar&)> f) { action_avatarShapeMode = std::move(f); }

    void SetData(const Avatar& avatar);
    void ShowShapeButton(bool shown);
    void SetUIMagicInven();
    void SetUIButton();
    void SetUIMagic();
    void ShowCantMessage() const;
    [[nodiscard]] bool IsShapeMode() const { return eMode == E_Mode::Shape; }
    [[nodiscard]] bool IsNotMainMode() const { return eMode != E_Mode::Main; }
    // Not const, because working out the magic dot may compute the cost and draw the price labels.
    [[nodiscard]] bool IsNotiOn_Avatar(const AvatarData* avatar);
    void RefreshNoti(const AvatarData* avatar);
    /// Empties the shown costume's options locally.
    void DeleteOption();

    void OnClickClose();
    void OnClickEquip();
    void OnClickUnEquip();
    void OnClickShape();
    void OnClickSetMagic();
    void OnClickExtract();
    void OnClickRewrite();
    void OnClickSell();
    void OnClickInfoDesc();
    // Run after the player confirms. They test the connection and their data again, because either
    // may have changed since the dialog opened.
    void OnClickSetMagicYes();
    void OnClickExtracMagicYes();
    void OnClickSellMagicYes();
    void OnClickRewriteMagicYes();

    // Replies may lack their optional parts. Each callback updates the player data first and
    // redraws afterwards.
    void CallbackSetMagicOptionAvatar(const T_WEB_AVATAR_SET_MAGIC_OPTION_AVATAR& reply);
    void CallbackExtractMagicOption(const T_WEB_AVATAR_EXTRACT_MAGIC_OPTION& reply);
    void CallbackEquipAvatarOption(const T_WEB_AVATAR_EQUIP_AVATAR_OPTION& reply);
    void CallbackSellMagicOption(const T_WEB_AVATAR_SELL_AVATAR_MAGIC_OPTION& reply);
    void CallbackShapeTransAvatar(const T_WEB_AVATAR_SHAPE_TRANS_AVATAR& reply);

    /// Closes the confirm dialog when open, then the detail itself.
    void Close() override;

    // Extends the base class's table, so the inherited entries stay available.
    static void DeclareMethods(engine::MethodTable& m);
    /// The costume option lines its PopEquip fills.
    static void Lookups(engine::ChildLookups& l);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // Lists the handles set from the layout. Runtime state and the owner's functions are left
        // out, so a new handle needs an entry here while a new state field does not.
        f.Add("cParent", &PopAvatarInfo::cParent)
            .Add("spr_icon", &PopAvatarInfo::spr_icon)
            .Add("tf_rank", &PopAvatarInfo::tf_rank)
            .Add("spr_magic", &PopAvatarInfo::spr_magic)
            .Add("txt_name", &PopAvatarInfo::txt_name)
            .Add("txt_set", &PopAvatarInfo::txt_set)
            .Add("pairTypeObj", &PopAvatarInfo::pairTypeObj)
            .Add("pairTypeIcons", &PopAvatarInfo::pairTypeIcons)
            .Add("txt_cost", &PopAvatarInfo::txt_cost)
            .Add("SaleIcon", &PopAvatarInfo::SaleIcon)
            .Add("txt_Sale", &PopAvatarInfo::txt_Sale)
            .Add("optionAttr", &PopAvatarInfo::optionAttr)
            .Add("infoAttr", &PopAvatarInfo::infoAttr)
            .Add("lb_FixedEffectName", &PopAvatarInfo::lb_FixedEffectName)
            .Add("btnEquip", &PopAvatarInfo::btnEquip)
            .Add("btnUnEquip", &PopAvatarInfo::btnUnEquip)
            .Add("btnSetMagic", &PopAvatarInfo::btnSetMagic)
            .Add("tweenSetMagic", &PopAvatarInfo::tweenSetMagic)
            .Add("texture_settingMagicType", &PopAvatarInfo::texture_settingMagicType)
            .Add("desc", &PopAvatarInfo::desc)
            .Add("cPopAskMsg", &PopAvatarInfo::cPopAskMsg)
            .Add("obj_on_magic", &PopAvatarInfo::obj_on_magic)
            .Add("obj_off_magic", &PopAvatarInfo::obj_off_magic)
            .Add("texture_on_magicType", &PopAvatarInfo::texture_on_magicType,
                 engine::Optional("indexed by costume slot type; the indices no slot type uses (4 to 9) stay empty"))
            .Add("lb_magicInven", &PopAvatarInfo::lb_magicInven)
            .Add("obj_magicOpened", &PopAvatarInfo::obj_magicOpened)
            .Add("obj_magicClosed", &PopAvatarInfo::obj_magicClosed)
            .Add("spr_shape_icon", &PopAvatarInfo::spr_shape_icon)
            .Add("spr_shape_eye", &PopAvatarInfo::spr_shape_eye)
            .Add("obj_shapeText", &PopAvatarInfo::obj_shapeText)
            .Add("spr_button", &PopAvatarInfo::spr_button)
            .Add("noti_magic", &PopAvatarInfo::noti_magic)
            .Add("noti_extract", &PopAvatarInfo::noti_extract);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void SetIcon();
    void SetShapeButton();
    /// The set-magic cost of global row 19, less an active "reduce_setmagic" rate.
    void SetCost();
    void SetPairType();
    void SetOptionInfo();
    void SetUIFixedOption();
    void SetUIAvatarOptionData();
    void SetButtonState();
    // look counts only when preview is true; otherwise avatarData is worn.
    void DressHero(const std::string& look, bool preview);
    // Sends the transfer and leaves Shape mode, or does nothing while a request is in progress.
    void SetAvatarShape(const std::string& avatarId, const std::string& lookId);
    void RefreshNoti_Magic(const AvatarData* avatar);
    void RefreshNoti_Extract(const AvatarData* avatar);
    // Both tests also need the global notice switch to be on and a costume to be given.
    [[nodiscard]] bool MagicDotOn(const AvatarData* avatar);
    [[nodiscard]] bool ExtractDotOn(const AvatarData* avatar) const;
    /// The close step the popup stack runs: an open dialog closes alone.
    void CloseStep();
    void CloseAskMsg();
    /// What every magic reply redraws: own options, magic look and the hero's stats.
    void RedrawAfterMagic();
    /// Clears the screen's option selection and rebuilds its option list.
    void RefreshParentOptions();

    // Supplied by the owner and empty until then; each is tested before it is called. An unset
    // action is skipped, while an unset question counts as no or as nothing selected.
    std::function<bool(const AvatarData*)> func_isPossibleEquip_avatar;
    std::function<void(const Avatar&)> action_equip_avatar;
    std::function<AvatarOption()> func_getSelected_avatarAddingOption;
    std::function<void(const Avatar&)> action_avatarShapeMode;
};
