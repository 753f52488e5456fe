// Inventories (each kept in an ordered list and a keyed map in step) and the
// queries over the five loadout pages and the PVP set.

#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "platform/SettingsObjects.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>

namespace {
// Adds, removes and finds held records, and answers what is worn on the loadout pages and in the
// PVP set. Equipment, units and costumes sit in both a list and a map, which the Add and Remove
// functions change together; boxes have a map only. Loadout queries go through small page helpers
// that skip empty cells and keep indexes in range. Equipment and units are matched by uid and
// costumes by AvatarId, so a copy of a record is recognised too. The attack-effect choices at the
// end live in a map that is loaded and saved as a whole.
template <class T>
void EraseFromList(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Empty cells are skipped before same is called, so the predicate can take a plain reference.
template <class T, std::size_t N, class Same>
bool AnyIn(const std::array<std::shared_ptr<T>, N>& page, Same same) {
    return std::any_of(page.begin(), page.end(),
                       [&](const std::shared_ptr<T>& cell) { return cell && same(*cell); });
}

template <class T, std::size_t N>
std::shared_ptr<T> Cell(const std::array<std::shared_ptr<T>, N>& page, std::int32_t slot) {
    // The sign is tested before the cast, as -1 would turn into a huge unsigned number. An
    // out-of-range slot reads like an empty one.
    return slot >= 0 && static_cast<std::size_t>(slot) < N ? page[static_cast<std::size_t>(slot)] : nullptr;
}

// A page number outside the range falls back to the nearest valid page, so the array access cannot
// run past its end.
std::size_t PageIndex(std::int32_t page) {
    return static_cast<std::size_t>(std::clamp(page, 0, PersistData::kPages - 1));
}

// Loading and saving must share this key; a different one would leave stored choices unread.
constexpr const char* kAvatarAttackEffectKey = "avatarAttackEffect";
} // namespace

// ---- inventory changes ---------------------------------------------------------------

void PersistData::AddEquipItem(const std::shared_ptr<EquipData>& item, bool checkSpace) {
    if (!item) return;
    // A full inventory drops the item without telling the caller.
    if (checkSpace && !IsEnoughEquipmentSpace(1)) return;
    // No check for a uid already held: adding one twice would leave two list entries but one map
    // entry. SetUserItemList therefore looks the uid up first.
    equipItemList.push_back(item);
    dicServerEquipList[item->equip_uid] = item;
}

void PersistData::RemoveEquipItem(const std::shared_ptr<EquipData>& item) {
    if (!item) return;
    // The list is searched by pointer and the map by uid, so the record passed in should be the
    // held one and not a copy.
    EraseFromList(equipItemList, item);
    dicServerEquipList.erase(item->equip_uid);
}

void PersistData::AddAvatarItem(const std::shared_ptr<AvatarData>& avatar) {
    if (!avatar) return;
    const AvatarDB* row = GX::gd->GetAvatarDB(avatar->AvatarId);
    // Without a table row there is no icon to file the costume under, so neither container is
    // changed.
    if (row == nullptr) return;
    // Keyed by icon and not by avatar id, so a second costume with the same icon replaces the
    // first in the map.
    avatarItemOwnDic[row->icon_id] = avatar;
    avatarItemList.push_back(avatar);
}

void PersistData::RemoveAvatarItem(const std::shared_ptr<AvatarData>& avatar) {
    if (!avatar) return;
    const AvatarDB* row = GX::gd->GetAvatarDB(avatar->AvatarId);
    if (row == nullptr) return;
    EraseFromList(avatarItemList, avatar);
    // The icon is found from the avatar's present AvatarId, so that id must still lead to the icon
    // it was filed under.
    avatarItemOwnDic.erase(row->icon_id);
}

void PersistData::AddFriendItem(const std::shared_ptr<FriendData>& unit) {
    if (!unit) return;
    friendItemList.push_back(unit);
    // Both containers share the one record, so a change through either is seen in the other.
    dicServerFriendList[unit->unit_uid] = unit;
}

void PersistData::RemoveFriendItem(const std::shared_ptr<FriendData>& unit) {
    if (!unit) return;
    EraseFromList(friendItemList, unit);
    dicServerFriendList.erase(unit->unit_uid);
}

void PersistData::AddBoxItem(const std::shared_ptr<BoxData>& box) {
    // Boxes have no ordered list, so adding a uid again simply replaces the entry.
    if (box) dicServerBoxList[box->box_uid] = box;
}

void PersistData::RemoveBoxItem(const std::shared_ptr<BoxData>& box) {
    if (box) dicServerBoxList.erase(box->box_uid);
}

// ---- lookups over the inventories ------------------------------------------------------

std::shared_ptr<FriendData> PersistData::GetFriendData(std::int64_t uid) const {
    auto it = dicServerFriendList.find(uid);
    return it == dicServerFriendList.end() ? nullptr : it->second;
}

bool PersistData::IsOwnAvatar(std::string_view avatarId) const {
    const AvatarDB* row = GX::gd->GetAvatarDB(avatarId);
    // Ownership goes by icon: two avatar ids whose rows share an icon are both owned once either
    // is held. An id without a table row is not owned.
    return row != nullptr && avatarItemOwnDic.contains(row->icon_id);
}

std::string PersistData::GetAvatarShapeId(std::string_view avatarId) const {
    const std::shared_ptr<AvatarData> owned = GetAvatarData(avatarId);
    // A costume that is not owned and a shape of "~" both give an empty text.
    if (!owned || owned->S_AvatarId == "~") return {};
    return owned->S_AvatarId;
}

bool PersistData::IsFriendCollected(std::string_view unitId) const {
    // Asks the collection and not the held units, so removing a unit through RemoveFriendItem does
    // not change the answer.
    return collectFriendDataList.contains(unitId);
}

bool PersistData::IsGoodUserItem(std::string_view text) {
    // A prefix test: "user_item:7:120" passes, and so would a longer kind that begins the same
    // way.
    return text.starts_with("user_item");
}

bool PersistData::IsGoodCollection(std::string_view text) {
    return text.ends_with("_collection");
}

// ---- loadout queries -------------------------------------------------------------------

bool PersistData::IsEquippedEquip(const EquipData* item) const {
    if (item == nullptr) return false;
    for (const auto& page : equipped_slot_equip)
        if (AnyIn(page, [&](const EquipData& e) { return e.equip_uid == item->equip_uid; })) return true;
    // A match in the PVP set counts as equipped too; the current-page query below leaves it out.
    return IsEquippedEquip_Pvp(item);
}

bool PersistData::IsEquippedEquip_current_page(const EquipData* item) const {
    if (item == nullptr) return false;
    // Only the page selected now is searched, so an item worn on another page alone gives false.
    return AnyIn(equipped_slot_equip[PageIndex(current_ui_slot_page_equip)],
                 [&](const EquipData& e) { return e.equip_uid == item->equip_uid; });
}

bool PersistData::IsEquippedEquip_Pvp(const EquipData* item) const {
    if (item == nullptr) return false;
    return AnyIn(equipped_pvp_equip, [&](const EquipData& e) { return e.equip_uid == item->equip_uid; });
}

bool PersistData::IsEquippedAvatar(const AvatarData* avatar) const {
    if (avatar == nullptr) return false;
    // Costumes are compared by AvatarId, as they are held one per icon and not by uid.
    for (const auto& page : equipped_slot_avatar)
        if (AnyIn(page, [&](const AvatarData& a) { return a.AvatarId == avatar->AvatarId; })) return true;
    return IsEquippedAvatar_Pvp(avatar);
}

bool PersistData::IsEquippedAvatar_current_page(const AvatarData* avatar) const {
    if (avatar == nullptr) return false;
    return AnyIn(equipped_slot_avatar[PageIndex(current_ui_slot_page_equip)],
                 [&](const AvatarData& a) { return a.AvatarId == avatar->AvatarId; });
}

bool PersistData::IsEquippedAvatar_Pvp(const AvatarData* avatar) const {
    if (avatar == nullptr) return false;
    return AnyIn(equipped_pvp_avatar, [&](const AvatarData& a) { return a.AvatarId == avatar->AvatarId; });
}

bool PersistData::IsEquippedFriend(const FriendData* unit) const {
    // Null is handled inside both queries, so it comes out as false.
    return IsEquippedFriend_Pve(unit) || IsEquippedFriend_Pvp(unit);
}

bool PersistData::IsEquippedFriend_Pve(const FriendData* unit) const {
    if (unit == nullptr) return false;
    // Covers the loadout pages but not the PVP set.
    for (const auto& page : equipped_slot_friend)
        if (AnyIn(page, [&](const FriendData& f) { return f.unit_uid == unit->unit_uid; })) return true;
    return false;
}

bool PersistData::IsEquippedFriend_current_page(const FriendData* unit) const {
    if (unit == nullptr) return false;
    // Units have a page selection of their own, separate from the one that equipment and costumes
    // share.
    return AnyIn(equipped_slot_friend[PageIndex(current_ui_slot_page_friend)],
                 [&](const FriendData& f) { return f.unit_uid == unit->unit_uid; });
}

bool PersistData::IsEquippedFriend_Pvp(const FriendData* unit) const {
    if (unit == nullptr) return false;
    return AnyIn(equipped_pvp_friend, [&](const FriendData& f) { return f.unit_uid == unit->unit_uid; });
}

std::shared_ptr<EquipData> PersistData::GetEquippedEquip_current_page(std::int32_t slot) const {
    // Null for an empty slot as well as for a slot number outside the page.
    return Cell(equipped_slot_equip[PageIndex(current_ui_slot_page_equip)], slot);
}

std::shared_ptr<EquipData> PersistData::GetEquippedEquip_pvp_page(std::int32_t slot) const {
    return Cell(equipped_pvp_equip, slot);
}

std::shared_ptr<EquipData> PersistData::GetEquippedEquip_current_page_not_destroyed(std::int32_t slot) const {
    auto item = GetEquippedEquip_current_page(slot);
    // A destroyed item reads like an empty slot; the plain query above still returns it.
    return item && !item->IsDestoryed() ? item : nullptr;
}

std::shared_ptr<AvatarData> PersistData::GetEquippedAvatar_current_page(std::int32_t slot) const {
    // Uses the equipment page number, so costumes switch together with equipment.
    return Cell(equipped_slot_avatar[PageIndex(current_ui_slot_page_equip)], slot);
}

std::shared_ptr<AvatarData> PersistData::GetEquippedAvatar_pvp_page(std::int32_t slot) const {
    return Cell(equipped_pvp_avatar, slot);
}

std::shared_ptr<FriendData> PersistData::GetEquippedFriend_current_page(std::int32_t position) const {
    return Cell(equipped_slot_friend[PageIndex(current_ui_slot_page_friend)], position);
}

std::shared_ptr<FriendData> PersistData::GetEquippedFriend_pvp_page(std::int32_t position) const {
    return Cell(equipped_pvp_friend, position);
}

bool PersistData::IsEquippedAvatar_current_page(GameType::E_EquipType slot) const {
    return GetEquippedAvatar_current_page(static_cast<std::int32_t>(slot)) != nullptr;
}

std::int32_t PersistData::GetEquippedPage_avatar(const AvatarData* avatar) const {
    if (avatar == nullptr) return -1;
    // Returns the lowest page that wears the costume. The PVP set is not searched, so a costume
    // worn only there gives -1.
    for (std::size_t p = 0; p < equipped_slot_avatar.size(); ++p)
        if (AnyIn(equipped_slot_avatar[p],
                  [&](const AvatarData& a) { return a.AvatarId == avatar->AvatarId; }))
            return static_cast<std::int32_t>(p);
    return -1;
}

bool PersistData::IsEquipment_equipped_locked_jeweled(const EquipData* item) const {
    if (item == nullptr) return false;
    // One of the three reasons is enough, and being equipped includes the other pages and the PVP
    // set.
    return IsEquippedEquip(item) || item->IsLock || GX::gd->IsJewelEquipped(*item);
}

std::int32_t PersistData::GetEquipedHeroInitValue(GameType::E_EquipType slot) const {
    const auto item = GetEquippedEquip_current_page(static_cast<std::int32_t>(slot));
    // The fraction is cut off, and an empty slot counts as 0.
    return item ? static_cast<std::int32_t>(item->nInitValue_scaled) : 0;
}

std::int32_t PersistData::GetCurWeaponPairType() const {
    const auto weapon =
        GetEquippedEquip_current_page(static_cast<std::int32_t>(GameType::E_EquipType::WEAPON));
    // Pair type 1 stands in when no weapon is worn. A destroyed weapon still gives its own type,
    // since the plain slot query is used.
    return weapon ? weapon->PairType : 1;
}

// ---- costume attack-effect choices -------------------------------------------------------

void PersistData::LoadAvatarAttEffect() {
    auto stored = platform::SettingsStore::Current().GetObject<std::map<std::string, std::int32_t>>(
        kAvatarAttackEffectKey);
    // If nothing was stored, the choices already in memory are kept.
    if (stored) avatarAttackEffDic = std::move(*stored);
}

void PersistData::SaveAvatarAttEffect() const {
    auto& store = platform::SettingsStore::Current();
    // Writes the whole map; SetAvatarAttackEff changes memory only, so choices last only once this
    // has run.
    store.SetObject(kAvatarAttackEffectKey, avatarAttackEffDic);
    store.Save();
}

void PersistData::SetAvatarAttackEff(const std::string& avatarId, std::int32_t choice) {
    // Choice 2 is the default and is kept by having no entry: setting 2 erases the costume's
    // entry, and GetAvatarAttackEff then answers 2 again. This keeps the stored map down to real
    // deviations.
    if (choice == 2)
        avatarAttackEffDic.erase(avatarId);
    else
        avatarAttackEffDic[avatarId] = choice;
}

std::int32_t PersistData::GetAvatarAttackEff(const std::string& avatarId) const {
    auto it = avatarAttackEffDic.find(avatarId);
    // Must return the same default that SetAvatarAttackEff erases, or a costume set to 2 would
    // read back as something else.
    return it == avatarAttackEffDic.end() ? 2 : it->second;
}
