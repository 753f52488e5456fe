// The fills of the login chain: each empties its containers and rebuilds them
// from the server's list in list order. Also the guild records and the mailbox.

#include "data/GameData.h"
#include "wire/AccountRecords.h"
#include "wire/ShopRecords.h"
#include "wire/UserOptionRecords.h"
#include "platform/Log.h"
#include "state/AccountSync.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"

#include <span>

namespace {
/// The rows of a list that may be absent.
template <class Row>
std::span<const Row> LoginRows(const std::vector<Row>* list) {
    // An absent list becomes an empty span, so a fill still empties its containers and then loops
    // zero times. The span only borrows the vector, which must stay alive and unchanged during the
    // loop.
    return list ? std::span<const Row>(*list) : std::span<const Row>();
}

// Slot 0 alone decides: a value of 0 or less there counts as carrying no options, whatever the
// later slots hold.
bool HasFirstOption(const AvatarData& avatar) {
    return avatar.OptionValue[0] > 0.0f;
}

// Index and value are reset together, so HasFirstOption answers false for the costume afterwards.
void ClearOptions(AvatarData& avatar) {
    avatar.OptionIdx.fill(0);
    avatar.OptionValue.fill(0.0f);
}
} // namespace

void PersistData::SetUserItemList_at_first(const std::vector<T_WEB_USER_ITEM>* items) {
    equipItemList.clear();
    dicServerEquipList.clear();
    for (const auto& row : LoginRows(items)) {
        auto item = std::make_shared<EquipData>();
        SetUserItemToEquipData(&row, item.get());
        GX::gd->SetEquipStats(*item);
        AddEquipItem(item, false);
    }
    platform::Log::Message("SetUserItem done!!");
}

// Keeps one costume per AvatarId. With first-option values of 0 then 5 for the same icon, the
// second row replaces the first; with 5 then 0, or 0 then 0, the first stays and the second is
// dropped; with 5 then 3, the first stays but both lose their options.
void PersistData::SetUserAvatarList_at_first(const std::vector<T_WEB_USER_AVATAR>* avatars) {
    avatarItemOwnDic.clear();
    avatarItemList.clear();
    for (const auto& row : LoginRows(avatars)) {
        auto avatar = std::make_shared<AvatarData>();
        SetUserAvatar_Web(&row, avatar.get());
        GX::gd->SetAvatarStats(*avatar);
        if (!IsOwnAvatar(avatar->AvatarId)) {
            AddAvatarItem(avatar);
            continue;
        }
        // A second costume of an owned icon: the one carrying options stays; when
        // both carry options the server turns both into extracted options.
        const auto owned = GetAvatarData(avatar->AvatarId);
        // IsOwnAvatar and GetAvatarData must agree on ownership, because the looked-up costume is
        // dereferenced straight away.
        if (HasFirstOption(*owned) && HasFirstOption(*avatar)) {
            ClearOptions(*owned);
            ClearOptions(*avatar);
            // The hook is optional. When none is set, the options are still cleared locally and no
            // extraction is requested.
            if (const auto& extract = state::Sync().extractAvatarOptions)
                extract(owned->AvatarId, avatar->AvatarId);
        } else if (HasFirstOption(*avatar)) {
            // The old costume leaves before the new one enters, so the icon does not have two
            // entries at once.
            RemoveAvatarItem(owned);
            AddAvatarItem(avatar);
        }
    }
    platform::Log::Message("SetUserAvatar done!!");
}

// Here one call takes both the server row and the new unit; there is no separate copy step as
// there is for equipment and costumes.
void PersistData::SetUserFriendList_at_first(const std::vector<T_WEB_USER_FRIEND>* units) {
    friendItemList.clear();
    dicServerFriendList.clear();
    for (const auto& row : LoginRows(units)) {
        auto unit = std::make_shared<FriendData>();
        GX::gd->SetFriendStats(row, *unit);
        AddFriendItem(unit);
    }
    platform::Log::Message("SetUserFriend done!!");
}

// The relic's id is not copied into the record; the caller keeps it as the key of relicDic.
void PersistData::SetUserRelicToRelicData(const T_WEB_USER_RELIC& row, RelicData& relic) {
    relic.level = row.relic_level;
    relic.conditionCount = row.condition_count;
    relic.remainCount = row.remain_count;
    relic.equiped = row.is_equip;
}

void PersistData::SetUserRelicList_at_first(const std::vector<T_WEB_USER_RELIC>* relics) {
    relicDic.clear();
    for (const auto& row : LoginRows(relics)) {
        auto relic = std::make_shared<RelicData>();
        SetUserRelicToRelicData(row, *relic);
        // Assignment through the key means that a repeated relic_id ends with the record of its
        // last row.
        relicDic[row.relic_id] = relic;
    }
    platform::Log::Message("SetUserRelic done!!");
}

// The map serves as a set: the value 1 only marks presence, and a repeated key_string collapses
// into one entry.
void PersistData::SetUserPartyList(const std::vector<T_WEB_USER_PARTY>* party) {
    collectFriendDataList.clear();
    for (const auto& row : LoginRows(party))
        collectFriendDataList[row.key_string] = 1;
    platform::Log::Message("SetUserParty done!!");
}

// Fills slots by position and stops at the shorter of the two lengths. With three or more slots,
// "1/0/x" gives 1, 0, 0, since an unreadable piece counts as 0; slots beyond the text keep what
// they held, and surplus pieces are ignored.
void PersistData::SetUserCollectionToCollectEquipData(const T_WEB_USER_COLLECTION& row,
                                                      CollectEquiptData& data) {
    const auto pieces = state::Split(row.collected, '/', true);
    for (std::size_t i = 0; i < data.nCollected.size() && i < pieces.size(); ++i)
        data.nCollected[i] = state::ParseInt32(pieces[i]).value_or(0);
    data.received_reward_count = row.reward_flag;
}

void PersistData::SetUserCollectionList_at_first(const std::vector<T_WEB_USER_COLLECTION>* collections) {
    collectEquipDataList.clear();
    for (const auto& row : LoginRows(collections)) {
        // The first row of an index_key wins here, the reverse of the relic fill, where the last
        // one does.
        if (collectEquipDataList.contains(row.index_key)) continue;
        auto data = std::make_shared<CollectEquiptData>();
        SetUserCollectionToCollectEquipData(row, *data);
        collectEquipDataList[row.index_key] = data;
    }
    platform::Log::Message("SetUserCollection done!!");
}

void PersistData::SetUserBoxToBoxData(const T_WEB_USER_BOX& row, BoxData& box) {
    box.box_uid = row.box_uid;
    box.BoxType = static_cast<GameType::E_BoxType>(row.box_type);
    box.BoxLevel = row.box_level;
    box.isOpened = false;
    box.RewardType = GameType::E_RewardType::NONE;
    // An empty reward id is replaced by a fixed one, so RewardId is not left empty.
    box.RewardId = row.reward_id.empty() ? std::string("G_E_001") : row.reward_id;
    box.reward_type = row.reward_type;
    // Must follow the plain copy of box_type above, which it overrides. A row with box_type 3 and
    // reward_type 2 ends with BoxType 1, while the box's own reward_type still says 2.
    if (row.reward_type != 0) box.BoxType = static_cast<GameType::E_BoxType>(1);
}

// IsEnoughBoxSpace counts dicServerBoxList, so emptying it first keeps boxes from an earlier fill
// from using up capacity.
void PersistData::SetUserBoxList_at_first(const std::vector<T_WEB_USER_BOX>* boxes) {
    dicServerBoxList.clear();
    for (const auto& row : LoginRows(boxes)) {
        auto box = std::make_shared<BoxData>();
        SetUserBoxToBoxData(row, *box);
        AddBoxItem(box);
    }
    platform::Log::Message("SetUserBox done!!");
}

// An absent row is passed on as null, which still resets the dictionary to a 0 for each jewel in
// the table instead of leaving old counts.
void PersistData::SetUserJewelList(const T_WEB_USER_JEWEL* jewel) {
    SetServerStringToJewelDic(jewel ? &jewel->jewel_string : nullptr);
    platform::Log::Message("tbl_user_jewel done!!");
}

// Stores one slot under "id_index", so id 3 with index 2 becomes "3_2". A later row for the same
// slot replaces the record but keeps the slot's place in alchemyStoredOrder.
void PersistData::SetUserAlchemy(const T_WEB_USER_ALCHEMY& row) {
    auto slot = std::make_shared<AlchemyData>();
    slot->alchemy_id = row.alchemy_id;
    slot->alchemy_sub_id = row.alchemy_index;
    slot->status = row.alchemy_status;
    slot->set_number = row.alchemy_item_option_index;
    slot->collection_id = row.alchemy_item_set_id;
    // Both "~" and text that does not read as a number give -1, so -1 is the value for a slot
    // without a usable option type.
    slot->option_type =
        row.alchemy_option_id == "~" ? -1 : state::ParseInt32(row.alchemy_option_id).value_or(-1);
    slot->option_value = row.alchemy_option_value;
    const std::string key = std::to_string(row.alchemy_id) + "_" + std::to_string(row.alchemy_index);
    // This test has to come before the assignment below, which creates the key and would make each
    // slot look already known.
    if (!dicAlchemy.contains(key)) alchemyStoredOrder.push_back(key);
    dicAlchemy[key] = slot;
}

// The map and its order list are emptied together; a stale order list would receive the same keys
// a second time.
void PersistData::SetUserAlchemyList_at_first(const std::vector<T_WEB_USER_ALCHEMY>* slots) {
    dicAlchemy.clear();
    alchemyStoredOrder.clear();
    for (const auto& row : LoginRows(slots))
        SetUserAlchemy(row);
    platform::Log::Message("SetUserAlchemyList_at_first done!!");
}

void PersistData::SetUserVehicleList_at_first(const std::vector<T_WEB_USER_VEHICLE>* vehicles) {
    vehicleInvenData.clear();
    for (const auto& row : LoginRows(vehicles)) {
        auto vehicle = std::make_shared<VehicleData>();
        vehicle->vehicle_id = row.vehicle_id;
        vehicleInvenData[row.vehicle_id] = vehicle;
    }
    // Runs once after the loop, when the inventory is complete, and also when the list was empty
    // or absent.
    GX::gd->SetVehicle_StatSkillEffect();
}

// ---- guild membership and mailbox ---------------------------------------------------------

void PersistData::SetMyGuildInfoData(const T_WEB_GUILD_INFO* info) {
    // Null means no guild: member record, chat lines and both chat positions go along with the
    // guild record, so nothing carries over into a later guild. A non-null record replaces only
    // the guild info and leaves the chat alone.
    if (info == nullptr) {
        m_tMyGuildMemberData.reset();
        listGuildChat.clear();
        m_n64LastGuildChattingIndex = -1;
        m_n64LastServerChattingIndex = -1;
        m_tMyGuildInfoData.reset();
        return;
    }
    m_tMyGuildInfoData = std::make_shared<T_WEB_GUILD_INFO>(*info);
}

// Stores its own copy, so the caller's record need not outlive the call; null clears the
// membership.
void PersistData::SetMyGuildMemberData(const T_WEB_GUILD_MEMBER* member) {
    m_tMyGuildMemberData = member ? std::make_shared<T_WEB_GUILD_MEMBER>(*member) : nullptr;
}

void PersistData::SetUserMailToMailData(const T_WEB_USER_MAIL& row, MailData& mail) {
    mail.mail_uid = row.mail_uid;
    mail.title = row.message_title;
    mail.content = row.message_content;
    mail.itemType = row.reward_item;
    mail.amount = row.reward_item_amount;
    mail.date = row.mail_expired_datetime;
}

void PersistData::SetUserMailList_at_first(const std::vector<T_WEB_USER_MAIL>* mails) {
    dicServerMailList.Clear();
    for (const auto& row : LoginRows(mails)) {
        auto mail = std::make_shared<MailData>();
        SetUserMailToMailData(row, *mail);
        // A repeated mail_uid overwrites the held entry, so the last row wins.
        if (auto* held = dicServerMailList.Find(row.mail_uid))
            *held = mail;
        else
            dicServerMailList.TryAdd(row.mail_uid, mail);
    }
}

// Hands out a shared pointer, so a mail being shown survives a refill of the list; an unknown uid
// gives null.
std::shared_ptr<MailData> PersistData::GetMailData(std::int64_t mailUid) const {
    const auto* held = dicServerMailList.Find(mailUid);
    return held ? *held : nullptr;
}
