/*
 * Fills and shows a confirm dialog through chained calls that return the dialog itself. Set first
 * hides whatever an earlier question left, then the text and amount calls show their own parts
 * again, so a part that is not mentioned stays hidden. The yes button takes its action from a
 * table of delegates that is built on first use, and Active shows the finished dialog.
 */
#include "screens/equipment/PopAvatarInfoAskMsg.h"

#include "engine/ComponentType.h"
#include "screens/equipment/PopAvatarInfo.h"

namespace {
void SetAskLabel(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) {
        l->SetEnabled(true);
        l->text = text;
    }
}
} // namespace

PopAvatarInfoAskMsg& PopAvatarInfoAskMsg::Set() {
    for (const auto* label : {&titleTxt, &subTitleTxt, &bodyTxt})
        if (auto* l = label->Get()) l->SetEnabled(false);
    if (auto* o = obj_num.Get()) o->SetActive(false);
    // AddYesEvent appends, so without this clear a press would also run the actions of earlier
    // questions.
    if (auto* b = btnYes.Get()) b->onClick.clear();
    return *this;
}

PopAvatarInfoAskMsg& PopAvatarInfoAskMsg::Title(const std::string& text) {
    SetAskLabel(titleTxt, text);
    return *this;
}

PopAvatarInfoAskMsg& PopAvatarInfoAskMsg::SubTitle(const std::string& text) {
    SetAskLabel(subTitleTxt, text);
    return *this;
}

PopAvatarInfoAskMsg& PopAvatarInfoAskMsg::Body(const std::string& text) {
    SetAskLabel(bodyTxt, text);
    return *this;
}

PopAvatarInfoAskMsg& PopAvatarInfoAskMsg::Num(int amount) {
    if (auto* o = obj_num.Get()) o->SetActive(true);
    if (auto* l = numTxt.Get()) l->text = std::to_string(amount);
    return *this;
}

PopAvatarInfoAskMsg& PopAvatarInfoAskMsg::AddYesEvent(AvatarEvent event) {
    if (!initEvent) InitEvent();
    const auto at = static_cast<std::size_t>(event);
    // The enum value is the index; a value outside the four slots, or a missing button, adds
    // nothing.
    if (auto* b = btnYes.Get(); b && at < events.size()) b->onClick.push_back(events[at]);
    return *this;
}

void PopAvatarInfoAskMsg::Active() {
    Owner().SetActive(true);
}

void PopAvatarInfoAskMsg::InitEvent() {
    initEvent = true;
    // The yes steps run on the costume detail that owns the dialog.
    const auto on = [this](void (PopAvatarInfo::*step)()) {
        return engine::EventDelegate([this, step] {
            // cParent is looked up on each press, so yes does nothing once the costume detail is
            // gone.
            if (PopAvatarInfo* info = cParent.Get()) (info->*step)();
        });
    };
    events[static_cast<std::size_t>(AvatarEvent::SET_MAGIC)] = on(&PopAvatarInfo::OnClickSetMagicYes);
    events[static_cast<std::size_t>(AvatarEvent::EXTRACT_MAGIC)] = on(&PopAvatarInfo::OnClickExtracMagicYes);
    events[static_cast<std::size_t>(AvatarEvent::SELL_MAGIC)] = on(&PopAvatarInfo::OnClickSellMagicYes);
    events[static_cast<std::size_t>(AvatarEvent::REWRITE_MAGIC)] = on(&PopAvatarInfo::OnClickRewriteMagicYes);
}
