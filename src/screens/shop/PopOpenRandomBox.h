#pragma once
// The result of a random-box draw inside the random-box shop: one closed box per drawn good
// (at most 11), each with an optional bonus. The boxes fly out from the centre, open one by
// one or all at once, and a bonus adds to the counter; when all are open the view closes
// or, after a paid draw, buys again. Also the least of the two detail popups it opens.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Renderers.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "screens/companions/ReforgeFriendView.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EquipData;
class EquipIcon;
class FriendData;
class SlotRandomBoxItem;

/// The detail card of a drawn item: its icon, its options, the main option's range and its
/// name in the grade's colour. A plain card beside the draw, not on the popup stack.
class PopClickItem : public engine::Component {
public:
    engine::Handle<EquipIcon> c_Icon;
    std::shared_ptr<EquipData> equipData;
    /// The option rows, each with a child sprite "spr_star" and a child label "lb_desc".
    engine::Handle<engine::GameObject> trf_statOption;
    engine::Handle<engine::Label> lb_MinMax;
    engine::Handle<engine::Label> lb_itemName;

    /// Shows the card for the item; nothing for none.
    void SetData(std::shared_ptr<EquipData> item);
    /// Fills the rows, in order, with the item's options that are set and above 0.
    void SetUIStatOption();
    void SetUIStatOption_slot(engine::GameObject& row, std::int32_t optionType, float value,
                              const std::string& spriteName);
    void ClosePop() { Owner().SetActive(false); }

    static void DeclareMethods(engine::MethodTable& m) { m.Add("ClosePop", &PopClickItem::ClosePop); }
    /// Each option line's mark and text.
    static void Lookups(engine::ChildLookups& l) {
        l.GivenBelow("trf_statOption", "*/spr_star")
            .GivenBelow("trf_statOption", "*/lb_desc");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("c_Icon", &PopClickItem::c_Icon)
            .Add("trf_statOption", &PopClickItem::trf_statOption)
            .Add("lb_MinMax", &PopClickItem::lb_MinMax)
            .Add("lb_itemName", &PopClickItem::lb_itemName);
    }
};

/// One box of a draw.
class SlotOpenRandomBoxItem : public engine::Component {
public:
    static constexpr int kPictures = 23;

    bool Open = false;
    bool bItemType = false;
    bool bFriendType = false;
    bool bAvatar = false;
    bool bMat = false;
    bool bMatAvatarEquip = false;
    std::shared_ptr<EquipData> equipdata;
    std::shared_ptr<FriendData> frienddata;
    int RarityGrade = 0;
    std::int64_t iCouponCount = 0;
    bool bBonus = false;
    int iBonusCount = 0;
    /// The closed-box picture shown (child of `tr_box`), -1 for none.
    int picture = -1;
    engine::Handle<SlotRandomBoxItem> cParent;
    engine::Handle<class PopOpenRandomBox> view;

    engine::Handle<engine::Sprite> spr_Item_icon;
    engine::Handle<engine::Sprite> spr_Item_Grade;
    engine::Handle<engine::GameObject> tr_box;
    engine::Handle<engine::GameObject> obj_Effect;
    engine::Handle<engine::GameObject> tr_AvatarGrade;
    engine::Handle<engine::GameObject> trf_rank;
    engine::Handle<engine::GameObject> tr_Juwel; ///< the jewel sockets of an equipment good
    std::vector<engine::Handle<engine::GameObject>> Rarity;
    engine::Handle<engine::Sprite> spr_Holdingcost;
    engine::Handle<engine::Label> lb_Holding;
    engine::Handle<engine::Label> lb_CouponCount;
    engine::Handle<engine::Sprite> spr_bonus;

    void SetBox(const std::string& reward, SlotRandomBoxItem* cell, const std::string* bonus);
    void OnClick();
    void Reveal();

    static void DeclareMethods(engine::MethodTable& m);
    /// Each jewel socket's icon.
    static void Lookups(engine::ChildLookups& l) {
        l.GivenBelow("tr_Juwel", "*/spr_icon");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_Item_icon", &SlotOpenRandomBoxItem::spr_Item_icon)
            .Add("spr_Item_Grade", &SlotOpenRandomBoxItem::spr_Item_Grade)
            .Add("tr_box", &SlotOpenRandomBoxItem::tr_box)
            .Add("obj_Effect", &SlotOpenRandomBoxItem::obj_Effect)
            .Add("tr_AvatarGrade", &SlotOpenRandomBoxItem::tr_AvatarGrade)
            .Add("trf_rank", &SlotOpenRandomBoxItem::trf_rank)
            .Add("tr_Juwel", &SlotOpenRandomBoxItem::tr_Juwel)
            .Add("Rarity", &SlotOpenRandomBoxItem::Rarity)
            .Add("spr_Holdingcost", &SlotOpenRandomBoxItem::spr_Holdingcost)
            .Add("lb_Holding", &SlotOpenRandomBoxItem::lb_Holding)
            .Add("lb_CouponCount", &SlotOpenRandomBoxItem::lb_CouponCount)
            .Add("spr_bonus", &SlotOpenRandomBoxItem::spr_bonus)
            .Add("view", &SlotOpenRandomBoxItem::view,
                 engine::Optional("set by the box view when it lays its boxes out"));
    }

private:
    void ShowPicture(int index);
};

class PopOpenRandomBox : public engine::Component {
public:
    static constexpr int kBoxes = 11;
    static constexpr float kPause = 0.05f;  ///< before the first flight, per box
    static constexpr float kFlight = 0.2f;  ///< each box's flight

    engine::Handle<engine::GameObject> tr_Boxs;
    std::vector<engine::Vec3> InitPos;
    bool Init = false;
    int boxcount = 0;
    engine::Handle<SlotRandomBoxItem> cParent;
    bool bFreeBuy = false;
    int i_bonuscount = 0;
    engine::Handle<engine::Label> lb_bonuscount;
    engine::Handle<engine::Sprite> spr_bonus;
    engine::Handle<engine::GameObject> obj_OpenAll_btn;
    engine::Handle<engine::GameObject> obj_Close_btn;
    engine::Handle<engine::GameObject> obj_Re_BuyRandomBox;
    engine::Handle<PopClickItem> cClickItemPop;
    engine::Handle<ReforgeFriendView> cClickFriendPop;
    engine::Handle<engine::ParticleSystem> particle_bonusEff;   ///< played where a bonus is revealed
    engine::Handle<engine::ParticleSystem> particle_bonus_goal; ///< played at the counter when a bonus lands
    /// The fly-out runs while this is set; its clock starts at `flyStart`.
    bool flying = false;
    float flyStart = 0;

    void OpenUI(int count, SlotRandomBoxItem* cell, const std::vector<std::string>& rewards,
                const std::vector<std::string>& bonuses, const std::string& bonustype, bool FreeBuy);
    void ClosePop();
    void OnClickSkip();
    void OpenAll();
    void OnclickBuy();
    void Setbonuscount(int added);
    void Setbonusicon(const std::string& bonustype);
    void SetAnimation();
    /// The flight of a revealed box's bonus icon to the counter; the icon hides when it lands.
    void ShowBonusEffect(engine::Transform& icon);
    void OpenItemInfo(const std::shared_ptr<EquipData>& item);
    void OpenFriendInfo(const std::shared_ptr<FriendData>& unit);
    [[nodiscard]] std::vector<SlotOpenRandomBoxItem*> Boxes() const;
    [[nodiscard]] bool AllOpen() const;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("tr_Boxs", &PopOpenRandomBox::tr_Boxs)
            .Add("lb_bonuscount", &PopOpenRandomBox::lb_bonuscount)
            .Add("spr_bonus", &PopOpenRandomBox::spr_bonus)
            .Add("obj_OpenAll_btn", &PopOpenRandomBox::obj_OpenAll_btn)
            .Add("obj_Close_btn", &PopOpenRandomBox::obj_Close_btn)
            .Add("obj_Re_BuyRandomBox", &PopOpenRandomBox::obj_Re_BuyRandomBox)
            .Add("cClickItemPop", &PopOpenRandomBox::cClickItemPop)
            .Add("cClickFriendPop", &PopOpenRandomBox::cClickFriendPop)
            .Add("particle_bonusEff", &PopOpenRandomBox::particle_bonusEff)
            .Add("particle_bonus_goal", &PopOpenRandomBox::particle_bonus_goal);
    }

protected:
    void OnUpdate() override;

private:
    void ShowEnd();
};
