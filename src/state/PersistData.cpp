/*
 * Creates and hands out the single account object, copies wire items and costumes into the records
 * it holds, and looks up owned records. The instance is built on the first request and lives until
 * it is reset. Lookups return the shared record itself, so a change made through the result shows
 * everywhere, and they return null when nothing is held.
 */
#include "state/PersistData.h"

#include "data/GameData.h"
#include "state/InstanceRef.h"
#include "data/CostumeTables.h"
#include "wire/AccountRecords.h"
#include "wire/LoginRecords.h"
#include "state/GX.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace {
// Inlined: the holder is asked for many times a frame.
[[gnu::always_inline]] inline std::unique_ptr<PersistData>& Slot() {
    // Being local to the function, the holder is initialized on first use, whatever order other
    // files' statics start in.
    static std::unique_ptr<PersistData> instance;
    return instance;
}

PersistData::SkillGrid EmptySkillGrid() {
    PersistData::SkillGrid grid;
    // Default strings would be empty, while "~" is the mark for an empty cell in loadout texts.
    for (auto& row : grid)
        row.fill("~");
    return grid;
}
} // namespace

// The hero record has to exist from the start, because SetUser and the stat recomputations
// dereference it without a check.
PersistData::PersistData()
    : m_tServerInformation(std::make_shared<T_WEB_SERVER_INFORMATION>()),
      m_tServerNotice(std::make_shared<T_WEB_SERVER_NOTICE>()),
      pStageClear(std::make_shared<PStageClear>()), equippedHeroSkills(EmptySkillGrid()),
      equipped_pvp_skill(EmptySkillGrid()), heroData(std::make_shared<UnitData>()) {}

PersistData::~PersistData() = default;

PersistData& PersistData::GetInstance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<PersistData>();
    return *slot;
}

void PersistData::ResetInstance() {
    // References obtained earlier dangle after this; the next GetInstance call builds a new
    // object.
    Slot().reset();
}

PersistData& CurrentPersistData() {
    return PersistData::GetInstance();
}

// ---- owned records -------------------------------------------------------------------

void PersistData::SetUserItemToEquipData(const T_WEB_USER_ITEM* item, EquipData* data) const {
    if (item == nullptr || data == nullptr) return;
    data->equip_uid = item->item_uid;
    data->EquipId = item->item_id;
    data->Level = item->item_level;
    data->IsLock = item->item_islock != 0;
    data->InitValue = item->item_init_value;
    data->JewelSlot = {item->item_jewel_slot_1, item->item_jewel_slot_2, item->item_jewel_slot_3,
                       item->item_jewel_slot_4, item->item_jewel_slot_5};
    // Only the ids are cleared; a value keeps what it held until a new option fills it.
    data->OptionIdx.fill(-1);
    // Ids are set to -1 beforehand so that options of the record's previous content do not linger
    // in cells the new list leaves unfilled.
    state::ParseOptionList(item->item_default_option_list, data->OptionIdx, data->OptionValue);
    data->enhance_fail_count = item->enhance_fail_count;
    data->item_rebirth_level = item->item_rebirth_level;
    data->wait_reforge_value = item->item_wait_reforge_value;
    data->item_reforge_count = item->item_reforge_count;
    data->item_state = item->item_state;
}

void PersistData::SetUserAvatar_Web(const T_WEB_USER_AVATAR* avatar, AvatarData* data) const {
    if (avatar == nullptr || data == nullptr) return;
    data->AvatarId = avatar->avatar_id;
    data->S_AvatarId = avatar->s_avatar_id;
    // Unlike items, costumes use 0 as the cleared id, and their values are cleared too.
    data->OptionIdx.fill(0);
    data->OptionValue.fill(0.0f);
    state::ParseOptionList(avatar->avatar_option_list, data->OptionIdx, data->OptionValue);
}

void PersistData::PlaySound(const std::string& clip) const {
    engine::Engine* running = engine::Engine::CurrentOrNull();
    if (clip.empty() || !running) return;
    engine::Audio::Of(*running).PlayOneShot(clip, sfxVolume);
}

std::shared_ptr<EquipData> PersistData::GetEquipData(std::int64_t uid) const {
    auto it = dicServerEquipList.find(uid);
    return it == dicServerEquipList.end() ? nullptr : it->second;
}

std::shared_ptr<AvatarData> PersistData::GetAvatarData(std::string_view avatarId) const {
    const AvatarDB* row = GX::gd->GetAvatarDB(avatarId);
    if (row == nullptr) return nullptr;
    // Owned costumes are keyed by icon id, so the given id is first translated through its table
    // row.
    auto it = avatarItemOwnDic.find(row->icon_id);
    return it == avatarItemOwnDic.end() ? nullptr : it->second;
}

std::shared_ptr<BoxData> PersistData::GetBoxData(std::int64_t uid) const {
    auto it = dicServerBoxList.find(uid);
    return it == dicServerBoxList.end() ? nullptr : it->second;
}
