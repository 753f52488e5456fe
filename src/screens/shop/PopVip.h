#pragma once
// The VIP page: the player's VIP rank, the progress of accumulated VIP points towards the
// next rank, and one benefit page per rank (inventory bonuses, texts and the one-time
// gift of reaching it), leafed through one rank at a time. It only reads.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/PopBase.h"

#include <cstdint>
#include <string>
#include <vector>

/// One gift of a rank's benefit page.
class BenefitVipSlot : public engine::Component {
public:
    engine::Handle<engine::Label> lb_count;
    engine::Handle<engine::Sprite> spr_equip;
    engine::Handle<engine::Sprite> spr_equip_grade;
    engine::Handle<engine::Sprite> spr_friend;
    engine::Handle<engine::Sprite> spr_avatar;
    engine::Handle<engine::Sprite> spr_avatar_grade;
    engine::Handle<engine::Sprite> spr_money;
    engine::Handle<engine::Sprite> spr_jewel;
    engine::Handle<engine::Sprite> spr_box;
    engine::Handle<engine::Sprite> spr_box_grade;

    void SetData(const std::string& item_type, std::int64_t item_count);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_count", &BenefitVipSlot::lb_count)
            .Add("spr_equip", &BenefitVipSlot::spr_equip)
            .Add("spr_equip_grade", &BenefitVipSlot::spr_equip_grade)
            .Add("spr_friend", &BenefitVipSlot::spr_friend)
            .Add("spr_avatar", &BenefitVipSlot::spr_avatar)
            .Add("spr_avatar_grade", &BenefitVipSlot::spr_avatar_grade)
            .Add("spr_money", &BenefitVipSlot::spr_money)
            .Add("spr_jewel", &BenefitVipSlot::spr_jewel)
            .Add("spr_box", &BenefitVipSlot::spr_box)
            .Add("spr_box_grade", &BenefitVipSlot::spr_box_grade);
    }
};

/// Five package icons, one per beginner package row 1022 to 1026.
class BeginnerPackage : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> icons;

    /// Shows only the icon of the row; any other row shows none.
    void SetData(int newshop_index);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("icons", &BeginnerPackage::icons);
    }
};

class PopVip : public PopBase {
public:
    int benefitRank = 1;

    engine::Handle<engine::Label> lb_rank;
    engine::Handle<engine::Label> lb_next_rank;
    engine::Handle<engine::Label> lb_next_desc;
    engine::Handle<engine::Label> lb_gauge;
    engine::Handle<engine::Sprite> spr_gauge;
    engine::Handle<engine::Label> lb_benefit_title;
    engine::Handle<engine::Label> lb_benefit_detail;
    engine::Handle<engine::ScrollView> scrollView;
    engine::Handle<engine::Label> lb_gift_desc;
    engine::Handle<engine::GameObject> obj_gifts; ///< its children carry BenefitVipSlot
    engine::Handle<engine::GameObject> obj_effect;

    /// Draws the whole page.
    void Make() override;
    void OnClickBenefitLeft();
    void OnClickBenefitRight();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopVip::main)
            .Add("lb_rank", &PopVip::lb_rank)
            .Add("lb_next_rank", &PopVip::lb_next_rank)
            .Add("lb_next_desc", &PopVip::lb_next_desc)
            .Add("lb_gauge", &PopVip::lb_gauge)
            .Add("spr_gauge", &PopVip::spr_gauge)
            .Add("lb_benefit_title", &PopVip::lb_benefit_title)
            .Add("lb_benefit_detail", &PopVip::lb_benefit_detail)
            .Add("scrollView", &PopVip::scrollView)
            .Add("lb_gift_desc", &PopVip::lb_gift_desc)
            .Add("obj_gifts", &PopVip::obj_gifts)
            .Add("obj_effect", &PopVip::obj_effect);
    }

protected:
    void OnShow() override;
};
