// The companion screen's party pages: placing and taking out, unparty-all, page buttons and
// the page names kept on the device.
#include "screens/companions/PopFriend.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/EquipTables.h"
#include "data/tables/UnitTables.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/SettingsStore.h"
#include "screens/companions/FriendPartySlot.h"
#include "screens/shop/ShopWidgets.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/FriendRecords.h"
#include "wire/UserOptionRecords.h"

namespace {
constexpr std::int32_t kPages = 5;
// Keys use the zero-based page, so page 0 is stored under MyFriends0. Another key form would leave
// names already on the device unread.
std::string NameKey(std::int32_t page) {
    return "MyFriends" + std::to_string(page);
}
} // namespace

// Shared end of the party replies. A reply without an option record changes no player state but
// still redraws the screen.
void PopFriend::ApplyOption(const T_WEB_USER_OPTION* option) {
    if (option) GX::pd->SetUserOption(*option);
    RefreshUI();
}

std::string PopFriend::MaxPartyMessage(const FriendDB& row) {
    return text::Format("[ff0000ff]{0}[-]는 파티구성에 하나만 장착할 수 있습니다.", row.data_name);
}

// A position without a lock row needs level 0. With a row of level 30, a level 29 hero finds the
// slot locked and a level 30 hero finds it open.
std::int32_t PopFriend::GetHeroLevelToUnlock(std::int32_t position) {
    const LockSlotDB* row = GX::gd->GetLockSlotDB("Friend", position);
    return row ? row->HeroLevel : 0;
}

bool PopFriend::IsSlotOpened(std::int32_t position) const {
    return GX::pd->GetHeroLevel() >= GetHeroLevelToUnlock(position);
}

// A tap on a locked slot is answered here with the needed level and does not reach the state
// object.
void PopFriend::OnClickPartySlot(const std::shared_ptr<FriendData>& unit, std::int32_t position) {
    if (!IsSlotOpened(position)) {
        shop::Toast(text::Format(GX::gd->GetTxt("TXT_UNLOCK_SLOT"), GetHeroLevelToUnlock(position)));
        return;
    }
    if (iPopFriendState) iPopFriendState->OnClickPartySlot(unit, position);
}

void PopFriend::OnClickToPartyPositioning() {
    if (GX::gd->IsConnecting()) return;
    // -1 means nothing picked; SendEquip returns on it, so no companion is placed until a new pick
    // is made.
    friend_uid_selected = -1;
    SetToPartyPositioning();
}

// Leaves friend_uid_selected alone, so a caller can enter positioning with a companion already
// picked. The state changes first, so the redraws run under the new one.
void PopFriend::SetToPartyPositioning() {
    SetPartyPositionPopFriendState();
    RefreshUI_PartyButtons();
    RefreshUI_PartySlots();
    RefreshUI_inventory();
}

void PopFriend::OnClickExitPartyPositioning() {
    if (GX::gd->IsConnecting()) return;
    friend_uid_selected = -1;
    SetMainPopFriendState();
    RefreshUI_PartyButtons();
    RefreshUI_PartySlots();
    RefreshUI_inventory();
}

void PopFriend::SendUnequip(const FriendData& unit) {
    if (GX::gd->IsConnecting()) return;
    VHRecvManager::Instance().callback_friend_set_equip.Set(
        Owner(), [this](const T_WEB_FRIEND_SET_EQUIP& reply) { ApplyOption(reply.tbl_user_option ? &*reply.tbl_user_option : nullptr); });
    // The last argument tells the two uses of this request apart: 0 takes out, with position 0,
    // and 1 in SendEquip puts in at the given position. Pages count from 0 here and from 1 in the
    // request.
    VHSendManager::Instance().VHFriendSetEquip(unit.unit_uid, GX::pd->current_ui_slot_page_friend + 1, 0, 0);
}

void PopFriend::SendEquip(std::int32_t position) {
    if (friend_uid_selected == -1 || GX::gd->IsConnecting()) return;
    const auto picked = GX::pd->GetFriendData(friend_uid_selected);
    if (!picked) return;
    const FriendDB* row = GX::gd->GetUnitFriendDB(picked->UnitId);
    // IsMaxParty returns false when the companion has no table row, so row is not null inside this
    // branch. Keep that if either method changes.
    if (IsMaxParty(friend_uid_selected)) {
        shop::Toast(MaxPartyMessage(*row), 2.0f);
        return;
    }
    // Kept in a member for the reply, since friend_uid_selected may have changed by the time it
    // arrives.
    friendDB_equipped = row;
    VHRecvManager::Instance().callback_friend_set_equip.Set(Owner(), [this](const T_WEB_FRIEND_SET_EQUIP& reply) {
        ApplyOption(reply.tbl_user_option ? &*reply.tbl_user_option : nullptr);
        if (friendDB_equipped && friendDB_equipped->max_count > 0)
            shop::Toast(MaxPartyMessage(*friendDB_equipped), 2.0f);
    });
    VHSendManager::Instance().VHFriendSetEquip(friend_uid_selected, GX::pd->current_ui_slot_page_friend + 1,
                                               position, 1);
}

// A max_count of 0 or less means no limit. With max_count 1, one companion of the same UnitId on
// the current page gives 1 >= 1, so the limit is reached.
bool PopFriend::IsMaxParty(std::int64_t uid) const {
    const auto unit = GX::pd->GetFriendData(uid);
    if (!unit) return false;
    const FriendDB* row = GX::gd->GetUnitFriendDB(unit->UnitId);
    if (!row || row->max_count <= 0) return false;
    return GetCountOf(unit->UnitId) >= row->max_count;
}

// Compares UnitId rather than unit_uid, so separate copies of one companion kind count together.
// Empty slots are skipped, and other pages are not looked at.
std::int32_t PopFriend::GetCountOf(const std::string& unitId) const {
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < PersistData::kFriendSlots; ++i)
        if (const auto unit = GX::pd->GetEquippedFriend_current_page(i); unit && unit->UnitId == unitId) ++count;
    return count;
}

void PopFriend::OnClickUnPartyAll() {
    if (GX::gd->IsConnecting()) return;
    VHRecvManager::Instance().callback_friend_unparty_all.Set(Owner(), [this](const T_WEB_FRIEND_UNPARTY_ALL& reply) {
        ApplyOption(reply.tbl_user_option ? &*reply.tbl_user_option : nullptr);
    });
    VHSendManager::Instance().VHFriendUnpartyAll(GX::pd->current_ui_slot_page_friend + 1);
}

namespace {
/// Moves the current page one step in the player state and asks the server to store it; the
/// screen keeps showing the old page until the answer, whose option record sets the page again
/// (a refused or lost request leaves the page moved until the next option record).
void SendPageStep(PopFriend& screen, std::int32_t step) {
    if (GX::gd->IsConnecting()) return;
    // Adding kPages keeps the left side of % from going negative: from page 0 a step of -1 gives
    // (0 - 1 + 5) % 5 = 4, and from page 4 a step of 1 gives 10 % 5 = 0.
    const std::int32_t page = (GX::pd->current_ui_slot_page_friend + step + kPages) % kPages;
    GX::pd->current_ui_slot_page_friend = page;
    VHRecvManager::Instance().callback_user_option_set_user_option.Set(
        screen.Owner(), [&screen](const T_WEB_USER_OPTION_SET_USER_OPTION& reply) {
            if (reply.tbl_user_option) GX::pd->SetUserOption(*reply.tbl_user_option);
            screen.RefreshUI();
            screen.ShowCurFriendsName();
        });
    VHSendManager::Instance().VHUserOptionSetUserOption("current_friend_slot_index", std::to_string(page + 1));
}
} // namespace

void PopFriend::OnClickSetPrev() {
    SendPageStep(*this, -1);
}

void PopFriend::OnClickSetNext() {
    SendPageStep(*this, 1);
}

void PopFriend::SubmitFriendsName() {
    if (auto* input = inputField_partyName.Get()) SaveFriendsName(GX::pd->current_ui_slot_page_friend, input->value);
}

// Updates the device store and the copy in friendsNames together, so ShowCurFriendsName has the
// new name without loading again. A page outside friendsNames is ignored.
void PopFriend::SaveFriendsName(std::int32_t page, const std::string& text) {
    if (page < 0 || static_cast<std::size_t>(page) >= friendsNames.size()) return;
    auto& store = platform::SettingsStore::Current();
    store.SetString(NameKey(page), text);
    (void)store.Save();
    friendsNames[static_cast<std::size_t>(page)] = text;
}

void PopFriend::LoadAllFriendsName() {
    const auto& store = platform::SettingsStore::Current();
    for (std::size_t i = 0; i < friendsNames.size(); ++i) {
        const auto page = static_cast<std::int32_t>(i);
        // The fallback name counts from 1: page 0 without a stored name becomes 파티구성.1.
        friendsNames[i] = store.GetString(NameKey(page), "파티구성." + std::to_string(page + 1));
    }
}

void PopFriend::ShowCurFriendsName() {
    const std::int32_t page = GX::pd->current_ui_slot_page_friend;
    if (page < 0 || static_cast<std::size_t>(page) >= friendsNames.size()) return;
    if (auto* input = inputField_partyName.Get()) input->value = friendsNames[static_cast<std::size_t>(page)];
}
