// The change bundle that most replies carry, its merging updaters, the deletion
// of goods, and the operations over goods texts ("kind:middle id:value").

#include "data/GameData.h"
#include "data/SceneLinks.h"
#include "wire/AccountRecords.h"
#include "platform/Log.h"
#include "state/AccountSync.h"
#include "state/RelicManager.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"
#include "state/MoneyTogether.h"

#include <span>

namespace {
// Merges the rows of a server reply into the player's held records. SetUserGoodsData hands each
// part of the bundle to its updater; those looping through this helper treat a null list as empty.
// An updater looks a row up by its key, changes a held record in place so that pointers to it stay
// good, and otherwise creates and adds one. Deletions run last, after the bundle's additions and
// updates. Goods texts are cut at their colons by one shared helper, on which the removal, summing
// and lookup functions build.
template <class Row>
std::span<const Row> Rows(const std::vector<Row>* list) {
    return list ? std::span<const Row>(*list) : std::span<const Row>();
}

std::string GoodsPart(std::string_view goods, std::size_t index) {
    // A part the text does not have comes back empty instead of failing, so callers need no length
    // check.
    const auto parts = state::Split(goods, ':', true);
    return index < parts.size() ? std::string(parts[index]) : std::string();
}

/// The uid a goods text names in its value part, when its kind matches.
std::optional<std::int64_t> UidOfKind(std::string_view goods, std::string_view kind) {
    // A different kind and a value that is no number both give nullopt, so callers can chain tests
    // of several kinds.
    if (PersistData::GetGoodsType(goods) != kind) return std::nullopt;
    return state::ParseInt64(PersistData::GetGoodsValue(goods));
}
} // namespace

// ---- the bundle ------------------------------------------------------------------------

void PersistData::SetUserGoodsData(const T_WEB_GOODS_DATA& goods) {
    // Parts that come as single records are tested before they are dereferenced; a bundle without
    // them leaves that state as it was.
    SetUserBoxList(state::ListOf(goods.tbl_user_box_list));
    if (goods.tbl_user_stage_clear) SetUserStageClear(*goods.tbl_user_stage_clear);
    if (goods.tbl_user_option_stage_clear) SetUserOptionStageClear(*goods.tbl_user_option_stage_clear);
    if (goods.tbl_user) SetUser(*goods.tbl_user);
    SetUserFriendList(state::ListOf(goods.tbl_user_friend_list));
    if (goods.tbl_user_jewel) SetUserJewelList(&*goods.tbl_user_jewel);
    SetUserItemList(state::ListOf(goods.tbl_user_item_list));
    SetUserAvatarList_Web(state::ListOf(goods.tbl_user_avatar_list));
    SetUserCollectionList(state::ListOf(goods.tbl_user_collection_list));
    // After the lists above, so that a loadout naming a record of this bundle finds it.
    if (goods.tbl_user_option) SetUserOption(*goods.tbl_user_option);
    // An empty guild or member list says nothing (leaving a guild is the lobby refresh's).
    if (const auto* guild = state::FirstOf(goods.tbl_global_guild_list)) SetMyGuildInfoData(guild);
    if (const auto* member = state::FirstOf(goods.tbl_global_guild_member_list)) SetMyGuildMemberData(member);
    SetUserVehicle(state::ListOf(goods.tbl_user_vehicle_list));
    SetUserAlchemyList_update(state::ListOf(goods.tbl_user_alchemy_list));
    if (goods.tbl_user_hero_skill_list) SetHeroSkill(*goods.tbl_user_hero_skill_list);
    if (goods.client_goods_data && goods.client_goods_data->del_goods)
        RemoveUserGoods(*goods.client_goods_data->del_goods);
}

void PersistData::SetUserBoxList(const std::vector<T_WEB_USER_BOX>* boxes) {
    for (const auto& row : Rows(boxes)) {
        // A held box is refreshed in place and skips the notice below, which is for newly added
        // boxes.
        if (auto held = GetBoxData(row.box_uid)) {
            SetUserBoxToBoxData(row, *held);
            continue;
        }
        auto box = std::make_shared<BoxData>();
        SetUserBoxToBoxData(row, *box);
        AddBoxItem(box);
        // The notice is refreshed only while a main scene exists, and only if that scene has set
        // the hook.
        if (GX::gd->GetMainSceneComponent() != nullptr)
            if (const auto& refresh = data::Scenes().refreshBoxNotice) refresh();
    }
}

void PersistData::SetUserStageClear(const T_WEB_USER_STAGE_CLEAR& clear) {
    stage_otp = clear.current_stage_otp;
    gold = clear.user_gold;
    MonsterKilledCount = clear.kill_count;
    playTime = clear.play_time;
    // heroData must already exist here. Level and experience come from the same reply and are set
    // together.
    heroData->Level = clear.user_level;
    heroData->SetExp(clear.user_exp);
}

void PersistData::SetUserOptionStageClear(const T_WEB_USER_OPTION_STAGE_CLEAR& clear) {
    gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::MAX_STAGE)] = clear.max_stage;
    LoadBuffTimeServer(clear.buff_time);
    LoadPotionTime(clear.potion_time);
    vehicleGameSpeedTime = clear.vehicle_gamespeed_time;
}

void PersistData::SetUserFriendList(const std::vector<T_WEB_USER_FRIEND>* units) {
    // Returns before the relic list is cleared, so a bundle without units leaves it untouched.
    if (units == nullptr) return;
    auto& relics = RelicManager::Instance();
    // Emptied first so that what it holds after the loop comes from the units added in this call.
    relics.listChanged_obtained_friend.clear();
    for (const auto& row : *units) {
        if (auto held = GetFriendData(row.unit_uid)) {
            // Units already held only get new stats; they are not announced as new and trigger no
            // relic check.
            GX::gd->SetFriendStats(row, *held);
            continue;
        }
        auto unit = std::make_shared<FriendData>();
        GX::gd->SetFriendStats(row, *unit);
        AddFriendItem(unit);
        GX::gd->SetNewFriend(unit);
        relics.CheckRelicTargetClassCollect_Friend(unit->UnitId, true);
    }
    if (relics.listChanged_obtained_friend.empty()) return;
    // At most one relic is uploaded per call, the first in the list. Its reply goes to the relic
    // bookkeeping only when IsNecessaryToCheck answers false for it.
    const std::string rid = relics.listChanged_obtained_friend.front();
    // A relic obtained here is sent at its own level: the reply writes that level back.
    SendRelicState(rid, GetRelicLevel(rid), !relics.IsNecessaryToCheck(GX::gd->GetRelicDB(rid)));
}

void PersistData::SetUserItemList(const std::vector<T_WEB_USER_ITEM>* items, bool checkSpace) {
    for (const auto& row : Rows(items)) {
        auto item = GetEquipData(row.item_uid);
        // Remembered before the record is created, because item is non-null from the next line on.
        const bool isNew = !item;
        if (isNew) item = std::make_shared<EquipData>();
        // The row's fields go in before SetEquipStats, which works on the filled record.
        SetUserItemToEquipData(&row, item.get());
        GX::gd->SetEquipStats(*item);
        // The space test concerns new items only; an item already held is updated even when the
        // inventory is full.
        if (isNew) AddEquipItem(item, checkSpace);
        GX::gd->SetNewEquip(item);
    }
}

void PersistData::SetUserAvatarList_Web(const std::vector<T_WEB_USER_AVATAR>* avatars) {
    for (const auto& row : Rows(avatars)) {
        // One costume per icon: a costume of an owned icon becomes that costume.
        if (auto owned = GetAvatarData(row.avatar_id)) {
            SetUserAvatar_Web(&row, owned.get());
            GX::gd->SetAvatarStats(*owned);
            continue;
        }
        auto avatar = std::make_shared<AvatarData>();
        // Filled before it is added: AddAvatarItem finds the icon through AvatarId, so an unfilled
        // record could not be filed.
        SetUserAvatar_Web(&row, avatar.get());
        GX::gd->SetAvatarStats(*avatar);
        GX::gd->SetNewAvatar(avatar);
        AddAvatarItem(avatar);
    }
}

void PersistData::SetUserCollectionList(const std::vector<T_WEB_USER_COLLECTION>* collections) {
    for (const auto& row : Rows(collections)) {
        auto data = GetCollectEquipData(row.index_key);
        if (!data) {
            data = std::make_shared<CollectEquiptData>();
            // The map and the local pointer share one record, so filling it below also fills the
            // entry just stored.
            collectEquipDataList[row.index_key] = data;
        }
        SetUserCollectionToCollectEquipData(row, *data);
    }
    platform::Log::Message("SetUserCollection done!!");
}

void PersistData::SetUserVehicle(const std::vector<T_WEB_USER_VEHICLE>* vehicles) {
    for (const auto& row : Rows(vehicles)) {
        // Only the id is taken from a row, so a vehicle already owned has nothing to update.
        if (IsOwnVehicle(row.vehicle_id)) continue;
        auto vehicle = std::make_shared<VehicleData>();
        vehicle->vehicle_id = row.vehicle_id;
        vehicleInvenData[row.vehicle_id] = vehicle;
    }
}

void PersistData::SetUserAlchemyList_update(const std::vector<T_WEB_USER_ALCHEMY>* slots) {
    for (const auto& row : Rows(slots))
        SetUserAlchemy(row);
}

// ---- deletion and goods texts ----------------------------------------------------------

void PersistData::RemoveUserGoods(const std::vector<std::string>& goods) {
    for (const std::string& text : goods) {
        // The kinds are tried in turn and a text acts on at most one inventory. Texts of other
        // kinds, such as "ticket", are passed over, and a uid that is not held gives a null
        // pointer, which the Remove functions ignore.
        if (const auto uid = UidOfKind(text, "user_item")) {
            RemoveEquipItem(GetEquipData(*uid));
        } else if (const auto unit = UidOfKind(text, "friend")) {
            RemoveFriendItem(GetFriendData(*unit));
        } else if (const auto box = UidOfKind(text, "box")) {
            RemoveBoxItem(GetBoxData(*box));
        }
    }
}

std::string PersistData::GetGoodsType(std::string_view goods) {
    // For "user_item:7:120" the type is "user_item", the middle id "7" and the value "120".
    return GoodsPart(goods, 0);
}

std::string PersistData::GetGoodsMiddleID(std::string_view goods) {
    return GoodsPart(goods, 1);
}

std::string PersistData::GetGoodsValue(std::string_view goods) {
    return GoodsPart(goods, 2);
}

std::shared_ptr<MoneyTogether> PersistData::GetMoneyTogether(const std::vector<std::string>& goods) {
    // The result is never null; an empty list gives a fresh bundle with nothing added.
    auto bundle = std::make_shared<MoneyTogether>();
    // A value that does not parse is added as 0 instead of stopping the loop.
    for (const std::string& text : goods)
        AddMoneyTogether(*bundle, GetGoodsType(text), state::ParseInt64(GetGoodsValue(text)).value_or(0));
    return bundle;
}

std::int64_t PersistData::Get_used_ticket(const std::vector<std::string>& goods) {
    // The value part is an amount here, not a uid: "ticket:0:3", "ticket:0:2" and "box:0:9" sum to
    // 5.
    std::int64_t sum = 0;
    for (const std::string& text : goods)
        sum += UidOfKind(text, "ticket").value_or(0);
    return sum;
}

std::vector<std::shared_ptr<EquipData>>
PersistData::GetEquipDataList(const std::vector<std::string>& goods) const {
    // Keeps the order of the texts. A uid that is not held is left out, so the result can be
    // shorter than the input, and a uid named twice appears twice.
    std::vector<std::shared_ptr<EquipData>> list;
    for (const std::string& text : goods)
        if (const auto uid = UidOfKind(text, "user_item"))
            if (auto item = GetEquipData(*uid)) list.push_back(std::move(item));
    return list;
}

std::vector<std::shared_ptr<AvatarData>>
PersistData::GetAvatarDataList(const std::vector<std::string>& goods) const {
    std::vector<std::shared_ptr<AvatarData>> list;
    for (const std::string& text : goods) {
        if (GetGoodsType(text) != "avatar") continue;
        // An avatar's value part is a text id, so it is looked up as it stands and not parsed as a
        // number.
        if (auto avatar = GetAvatarData(GetGoodsValue(text))) list.push_back(std::move(avatar));
    }
    return list;
}

// ---- update-only updaters ----------------------------------------------------------------

void PersistData::SetUserItemListToEquipData(const std::vector<T_WEB_USER_ITEM>* items) {
    for (const auto& row : Rows(items)) {
        // Unlike SetUserItemList, a row whose item is not held is skipped: nothing is added or
        // marked as new.
        if (auto item = GetEquipData(row.item_uid)) {
            SetUserItemToEquipData(&row, item.get());
            GX::gd->SetEquipStats(*item);
        }
    }
}

void PersistData::SetUserFriendListToFriendData(const std::vector<T_WEB_USER_FRIEND>* units) {
    for (const auto& row : Rows(units))
        if (auto unit = GetFriendData(row.unit_uid)) GX::gd->SetFriendStats(row, *unit);
}

void PersistData::SetUserAvatarListToAvatarData(const std::vector<T_WEB_USER_AVATAR>* avatars) {
    for (const auto& row : Rows(avatars))
        if (auto owned = GetAvatarData(row.avatar_id)) SetUserAvatar_Web(&row, owned.get());
}

void PersistData::SetUserCollectionListToCollectData(const std::vector<T_WEB_USER_COLLECTION>* collections) {
    for (const auto& row : Rows(collections))
        if (auto data = GetCollectEquipData(row.index_key)) SetUserCollectionToCollectEquipData(row, *data);
}

void PersistData::RemoveFriendList(const std::vector<std::int64_t>& uids) {
    // A uid that is not held gives null, which RemoveFriendItem ignores.
    for (const std::int64_t uid : uids)
        RemoveFriendItem(GetFriendData(uid));
}

void PersistData::RemoveUserAvatarOption(std::int64_t optionUid) {
    const auto it = dicServerAvatarOptionList.find(optionUid);
    if (it == dicServerAvatarOptionList.end()) return;
    // Copied out before the erase, which ends the life of the map entry; the copy is then used to
    // find the same pointer in the list.
    const auto option = it->second;
    dicServerAvatarOptionList.erase(it);
    std::erase(avatarOptionList, option);
}

std::shared_ptr<CollectEquiptData> PersistData::GetCollectEquipData(std::string_view key) const {
    // Uses find so that asking for an unknown key does not create an empty entry, as operator[]
    // would.
    const auto it = collectEquipDataList.find(key);
    return it == collectEquipDataList.end() ? nullptr : it->second;
}

// ---- relic state upload ---------------------------------------------------------------------

void PersistData::SendRelicState(const std::string& rid, std::int32_t level, bool replyToRelicBookkeeping) {
    const auto& send = state::Sync().setRelic;
    // With no sender installed the upload is skipped and nothing is queued.
    if (!send) return;
    // The level is the caller's; the equipped flag and both counts are read from the current state
    // at the moment of sending.
    send(rid, level, IsRelicEquiped(rid) ? 1 : 0, GetRelicCount(rid), GetRelicRemainCount(rid),
         replyToRelicBookkeeping ? state::RelicReply::RelicBookkeeping : state::RelicReply::Ignored);
}
