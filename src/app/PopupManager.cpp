#include "app/PopupManager.h"

#include "data/GameData.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "ui/PopStack.h"

namespace {

/// The content index and the global row of the guide page of the states that show
/// the content guide while their content is new.
struct GuideOf {
    GameType::E_PopupState state;
    int openIndex;
    int globalRow;
};
constexpr GuideOf kGuides[] = {
    {GameType::E_PopupState::POP_FRIEND, 13, 156},
    {GameType::E_PopupState::POP_SKILL, 8, 147},
    {GameType::E_PopupState::POP_RELIC, 10, 155},
    {GameType::E_PopupState::POP_VEHICLE, 19, 154},
};

} // namespace

void PopupManager::Init() {
    if (auto* p = cPopBox.Get()) p->Init();
    if (auto* p = cPopSkill.Get()) p->Init();
    if (auto* p = cPopZone.Get()) p->Init();
}

void PopupManager::OpenPopFriendInfoDetail(std::shared_ptr<FriendData> unit, bool bApplySkillIconLock,
                                           bool bApplyOtherFriendStat) {
    auto* detail = cPopFriendInfoDetail.Get();
    if (!detail) return;
    detail->Owner().SetActive(true);
    detail->eStep = PopFriendInfoDetail::E_Step::SKILL;
    detail->SetData(std::move(unit), bApplySkillIconLock, bApplyOtherFriendStat);
}

PopBase* PopupManager::ScreenOf(E_PopupState state) const {
    switch (state) {
    case E_PopupState::POP_EQUIP:
        return cPopEquip.Get();
    case E_PopupState::POP_FRIEND:
        return cPopFriend.Get();
    case E_PopupState::POP_SKILL:
        return cPopSkill.Get();
    case E_PopupState::POP_COLLECTION:
        return cPopCollection.Get();
    case E_PopupState::POP_BOX:
        return cPopBox.Get();
    case E_PopupState::POP_SHOP:
        return cPopShop.Get();
    case E_PopupState::POP_RELIC:
        return cPopRelic.Get();
    case E_PopupState::POP_OPTION:
        return cPopOption.Get();
    case E_PopupState::POP_DUNGEON:
        return cPopDungeon.Get();
    case E_PopupState::POP_POST:
        return cPopPost.Get();
    case E_PopupState::POP_MATERIAL:
        return cPopMaterial.Get();
    case E_PopupState::POP_RANDOMBOX:
        return cPopRandomBox.Get();
    case E_PopupState::POP_MONTH:
        return cPopMonth.Get();
    case E_PopupState::POP_VIP:
        return cPopVip.Get();
    case E_PopupState::POP_GUILD:
        return cPopGuild.Get();
    case E_PopupState::POP_VEHICLE:
        return cPopVehicle.Get();
    case E_PopupState::POP_MESSAGEBOX:
        return cPopMessageBox.Get();
    case E_PopupState::POP_RANKING:
        return cPopRanking.Get();
    case E_PopupState::POP_QUEST:
        return cPopQuest.Get();
    case E_PopupState::POP_ZONE:
        return cPopZone.Get();
    default:
        return nullptr;
    }
}

void PopupManager::Open(E_PopupState state) {
    popState = state;
    if (PopBase* previous = curPopup.Get()) {
        PopStack::Init();
        previous->Owner().SetActive(false);
    }
    PopBase* screen = ScreenOf(state);
    if (!screen) return;
    for (const auto& guide : kGuides) {
        if (guide.state != state || !OpenManager::Instance().OpenGuideUI(guide.openIndex)) continue;
        if (auto* popGuide = cPopGuide.Get()) {
            popGuide->OpenUI(GX::gd->GetGlobalText(guide.globalRow), true);
        }
        OpenManager::Instance().UpdateUI(guide.openIndex, 0);
        return;
    }
    curPopup = screen;
    screen->Owner().SetActive(true);
}
