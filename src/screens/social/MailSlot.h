#pragma once
// One row of the mailbox: a mail's title, content, expiry, amount and reward icon.

#include "ui/UIReuseGrid.h"

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class MailData;

class MailSlot : public UIReuseScrollViewCell {
public:
    std::shared_ptr<MailData> mail;
    std::function<void(const std::shared_ptr<MailData>&)> onClickMail;
    std::function<void(MailSlot&, std::int32_t)> onUpdate;

    engine::Handle<engine::Label> lb_title;
    engine::Handle<engine::Label> lb_content;
    engine::Handle<engine::Label> lb_date;
    engine::Handle<engine::Label> lb_amount;
    engine::Handle<engine::Sprite> spr_equip;
    engine::Handle<engine::Sprite> spr_equip_grade;
    engine::Handle<engine::Sprite> spr_avatar;
    engine::Handle<engine::Sprite> spr_avatar_grade;
    engine::Handle<engine::Sprite> spr_friend;
    engine::Handle<engine::Sprite> spr_box;
    engine::Handle<engine::Sprite> spr_money;
    engine::Handle<engine::Sprite> spr_jewel;
    engine::Handle<engine::Sprite> spr_vehicle;
    std::vector<engine::Handle<engine::GameObject>> stars;

    void UpdateData(const ReuseCellPtr& CellData) override;
    [[nodiscard]] std::int32_t Index() const override { return index; }
    /// The entry the cell shows; -1 while it shows none.
    std::int32_t index = -1;
    /// Binds the mail and redraws (nothing drawn without a mail).
    void SetData(std::shared_ptr<MailData> data);
    /// Hands the bound mail to the click callback.
    void OnClick();

    /// The expiry as shown: the unlimited text for "-1", else the Korean date pattern.
    [[nodiscard]] static std::string DateText(const std::string& date);
    /// The amount label of a reward kind and amount.
    [[nodiscard]] static std::string AmountText(const std::string& itemType, std::int64_t amount);

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_title", &MailSlot::lb_title)
            .Add("lb_content", &MailSlot::lb_content)
            .Add("lb_date", &MailSlot::lb_date)
            .Add("lb_amount", &MailSlot::lb_amount)
            .Add("spr_equip", &MailSlot::spr_equip)
            .Add("spr_equip_grade", &MailSlot::spr_equip_grade)
            .Add("spr_avatar", &MailSlot::spr_avatar)
            .Add("spr_avatar_grade", &MailSlot::spr_avatar_grade)
            .Add("spr_friend", &MailSlot::spr_friend)
            .Add("spr_box", &MailSlot::spr_box)
            .Add("spr_money", &MailSlot::spr_money)
            .Add("spr_jewel", &MailSlot::spr_jewel)
            .Add("spr_vehicle", &MailSlot::spr_vehicle)
            .Add("stars", &MailSlot::stars);
    }

private:
    void DrawIcon(const std::string& itemType);
    void HideIcons();
};
