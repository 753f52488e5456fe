// The relic effect queries: activity, powers and rolls of the current level, the
// relic-specific effects, the hero-skill links, collection counts, portraits and
// the passive switches. Every answer is read from the relic records and the relic
// table when asked, so a level change shows at the next query.

#include "state/RelicManager.h"

#include "data/GameData.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "state/AccountSync.h"
#include "state/GX.h"
#include "data/TextFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// Rounds toward zero, so 12.9 gives 12 and -1.5 gives -1. The cast has no range check: the value
// must already fit an int32.
std::int32_t Truncated(float value) {
    return static_cast<std::int32_t>(std::trunc(value));
}

} // namespace

// ---- passive switches -------------------------------------------------------------------------

void RelicManager::Init() {
    auto& store = platform::SettingsStore::Current();
    // The default of 1 makes a switch that was never stored start as on; any stored value other
    // than 1 is off.
    _onR_3501 = store.GetInt("passiveRelicR_3501", 1) == 1;
    _onR_3701 = store.GetInt("passiveRelicR_3701", 1) == 1;
    bInit = true;
}

bool RelicManager::GetPassiveRelic(std::string_view rid) const {
    // Any id other than "R_3501" is answered with the R_3701 switch, so callers pass one of these
    // two ids.
    return rid == "R_3501" ? _onR_3501 : _onR_3701;
}

void RelicManager::SetActivePassiveRelic(const std::string& rid, bool on) {
    (rid == "R_3501" ? _onR_3501 : _onR_3701) = on;
    auto& store = platform::SettingsStore::Current();
    // The key built here has to stay equal to the names Init reads, or the choice would be lost at
    // the next start.
    store.SetInt("passiveRelic" + rid, on ? 1 : 0);
    store.Save();
}

// ---- activity and values ----------------------------------------------------------------------

bool RelicManager::IsRelicActivated(std::string_view rid) const {
    // Any level's id may be passed; the record and enable_flag are looked up under the base id.
    const std::string base = GetBaseRid(rid);
    const RelicDB* row = GX::gd->GetRelicDB(base);
    if (!row || row->enable_flag == 0) return false;
    // Level 0 is not active yet, and neither is the negative level of an unopened relic.
    return GX::pd->GetRelicLevel(base) >= 1;
}

// Gate for the effect queries: an inactive relic gives null, which they turn into 0 or false. The
// row is that of the current level, not the base row.
const RelicDB* RelicManager::ActiveRow(std::string_view rid) const {
    return IsRelicActivated(rid) ? GetCurrentLevelRelicDB(rid) : nullptr;
}

// The fraction of the table value is dropped, so a power of 0.5 reads as 0 even though the relic
// is active.
std::int32_t RelicManager::GetRelicPower(std::string_view rid) const {
    const RelicDB* row = ActiveRow(rid);
    return row ? Truncated(row->power_value) : 0;
}

std::int32_t RelicManager::GetRelicPower_2(std::string_view rid) const {
    const RelicDB* row = ActiveRow(rid);
    return row ? Truncated(row->power_value_2) : 0;
}

std::int32_t RelicManager::GetRelicPower_3(std::string_view rid) const {
    const RelicDB* row = ActiveRow(rid);
    return row ? Truncated(row->power_value_3) : 0;
}

std::int32_t RelicManager::GetRelicDuration(std::string_view rid) const {
    const RelicDB* row = ActiveRow(rid);
    return row ? row->duration_value : 0;
}

bool RelicManager::IsRelicInProbability(std::string_view rid) const {
    const RelicDB* row = ActiveRow(rid);
    if (!row) return false;
    // Compares with the full fraction, unlike GetRelicPower: a power of 12.5 passes on rolls 0 to
    // 12, so 13 times in 100.
    return static_cast<float>(engine::Engine::Current().GetRandom().Range(0, 100)) < row->power_value;
}

// Looks only at the flag in the base row; the relic need not be opened.
bool RelicManager::IsRelicTypeActive(std::string_view rid) const {
    const RelicDB* row = GX::gd->GetRelicDB(GetBaseRid(rid));
    return row && row->active_flag == 1;
}

// ---- relic-specific effects -------------------------------------------------------------------

std::int32_t RelicManager::GetAddingCountBy(std::int32_t grade) {
    const PersistData& pd = GX::pd;
    const auto page = static_cast<std::size_t>(pd.current_ui_slot_page_equip);
    // A negative page has become a huge number in the cast, so this one test covers both ends.
    if (page >= pd.equipped_slot_equip.size()) return 0;
    const auto& slots = pd.equipped_slot_equip[page];
    std::int32_t count = 0;
    // Only the first four slots of the current page can add to the count, and empty ones are
    // passed over.
    for (std::size_t i = 0; i < 4 && i < slots.size(); ++i)
        if (slots[i] && static_cast<std::int32_t>(GameData::GetGrade(slots[i]->Grade)) == grade) ++count;
    return count;
}

namespace {

/// The items "R_0102" counts: DIVINE always, SDIVINE and HELL from the levels of global rows 77 and 78.
std::int32_t CountedForR01(std::int32_t level) {
    using GameType::E_GRADE;
    std::int32_t n = RelicManager::GetAddingCountBy(static_cast<std::int32_t>(E_GRADE::DIVINE));
    // This test and the one below are independent, so each grade joins at its own level whichever
    // of the two is lower.
    if (level >= GX::gd->GetGlobalInt(77))
        n += RelicManager::GetAddingCountBy(static_cast<std::int32_t>(E_GRADE::SDIVINE));
    if (level >= GX::gd->GetGlobalInt(78))
        n += RelicManager::GetAddingCountBy(static_cast<std::int32_t>(E_GRADE::HELL));
    return n;
}

} // namespace

float RelicManager::GetRelicAttack_R01_percent() const {
    const RelicDB* row = ActiveRow("R_0102");
    if (!row) return 0.0f;
    // Each counted item adds the full power: three items at a power of 5 give 15 percent.
    return static_cast<float>(CountedForR01(GX::pd->GetRelicLevel("R_0102"))) * row->power_value;
}

std::int32_t RelicManager::GetRelicAttack_R01(std::int32_t baseAttack) const {
    const RelicDB* row = ActiveRow("R_0102");
    if (!row) return 0;
    // One item's share keeps its fraction until after the multiplication. With an attack of 150, a
    // power of 5 and three items, 7.5 times 3 gives 22; truncating each share first would give 21.
    const float one = static_cast<float>(baseAttack) * row->power_value / 100.0f;
    return Truncated(static_cast<float>(CountedForR01(GX::pd->GetRelicLevel("R_0102"))) * one);
}

bool RelicManager::IsRelicDropRewardAdded_04(std::string_view monsterId) const {
    const RelicDB* row = ActiveRow("R_0401");
    if (!row) return false;
    std::string_view list = row->target_value;
    while (!list.empty()) {
        const auto cut = list.find('/');
        // The first matching word decides with a single roll, so an id listed twice gets no second
        // chance. The power is truncated here: 12.5 passes on rolls 0 to 11.
        if (list.substr(0, cut) == monsterId)
            return engine::Engine::Current().GetRandom().Range(0, 100) < Truncated(row->power_value);
        list = cut == std::string_view::npos ? std::string_view() : list.substr(cut + 1);
    }
    return false;
}

std::int32_t RelicManager::GetRelicEther_R10(std::int32_t baseCount) const {
    const RelicDB* row = ActiveRow("R_1002");
    if (!row) return 0;
    // This is the extra amount alone, without baseCount: a count of 7 at a power of 50 gives 3.
    const std::int32_t added = Truncated(static_cast<float>(baseCount) * (row->power_value / 100.0f));
    platform::Log::Message(text::Format("GetRelicAddedEther_R1002 baseCount:{0}, addedCount:{1}", baseCount, added));
    return added;
}

std::int64_t RelicManager::GetRelicStarStone_R1003(std::int64_t baseCount) const {
    const RelicDB* row = ActiveRow("R_1003");
    if (!row) return 0;
    const auto added = static_cast<std::int64_t>(static_cast<float>(baseCount) * (row->power_value / 100.0f));
    platform::Log::Message(text::Format("GetRelicStarStone_R1003 baseCount:{0}, addedCount:{1}", baseCount, added));
    return added;
}

std::int32_t RelicManager::GetRelicSetCount_R14(std::string_view rid, std::int32_t setCount) const {
    // A set with no pieces gains nothing, and the bonus piece stops at 5: 4 becomes 5 and 5 stays
    // 5.
    if (setCount > 0 && IsRelicActivated(rid)) return std::min(setCount + 1, 5);
    return setCount;
}

// ---- hero-skill links -------------------------------------------------------------------------

namespace {

// Position i belongs to hero skill 10 + i, so the order of the ids carries meaning.
constexpr std::array<std::string_view, 10> kSkillRelics{"R_2501", "R_2601", "R_2701", "R_2801", "R_2901",
                                                        "R_3001", "R_3101", "R_3201", "R_3301", "R_3401"};

/// The hero-skill number of a skill name "S_H_CNN" (class C 1 to 4, skill NN 1 to 5): five a class.
std::optional<std::int32_t> HeroSkillNumber(std::string_view name) {
    // The length is tested first because the character reads here and below depend on it.
    if (name.size() != 7 || !name.starts_with("S_H_") || name[5] != '0') return std::nullopt;
    const int cls = name[4] - '0';
    const int skill = name[6] - '0';
    if (cls < 1 || cls > 4 || skill < 1 || skill > 5) return std::nullopt;
    // "S_H_302" gives (3 - 1) * 5 + 1 = 11.
    return (cls - 1) * 5 + (skill - 1);
}

} // namespace

bool RelicManager::IsRelicSkillUpgraded(std::int32_t skill) const {
    // Only skills 10 to 19, those of classes 3 and 4, have a relic. The bounds also keep the index
    // below inside the ten entries.
    if (skill < 10 || skill > 19) return false;
    return IsRelicActivated(kSkillRelics[static_cast<std::size_t>(skill - 10)]);
}

std::string RelicManager::GetSkillIdByRelic(const std::string& skillId) const {
    const auto skill = HeroSkillNumber(skillId);
    // "S_H_302" is skill 11, so with R_2601 active it becomes "S_H_302_R". An id that already ends
    // in "_R" is too long to parse and comes back unchanged.
    return skill && IsRelicSkillUpgraded(*skill) ? skillId + "_R" : skillId;
}

namespace {

/// The first active base relic (list order) whose `skill_index_ui` is the skill id.
const RelicDB* ActiveRelicOfSkill(const RelicManager& relics, std::string_view skillId) {
    for (const auto& base : relics.relicBaseRidList)
        if (const RelicDB* row = GX::gd->GetRelicDB(base);
            row && row->skill_index_ui == skillId && relics.IsRelicActivated(base))
            return row;
    return nullptr;
}

} // namespace

const RelicDB* RelicManager::GetRelicDBBySkillIndexUI(const SkillDB* skill) const {
    return skill ? ActiveRelicOfSkill(*this, skill->SkillId) : nullptr;
}

const RelicDB* RelicManager::GetRelicDBBySkillIndexUI(const NewSkillDB* skill) const {
    return skill ? ActiveRelicOfSkill(*this, skill->skill_id) : nullptr;
}

std::string RelicManager::GetSkillDescWithRelic(const NewSkillDB& skill) {
    return skill.desc;
}

std::string RelicManager::GetDescByStringMark(const std::string& text, std::string_view mark,
                                              std::string_view value) {
    // An empty mark would be found at every position without moving forward, and the loop below
    // would never end.
    if (mark.empty() || text.find(mark) == std::string::npos) return text;
    std::string out;
    std::size_t from = 0;
    // The search moves through the source text, not the output, so a value that contains the mark
    // is not replaced again: "X of X" with "XY" for "X" gives "XY of XY".
    for (std::size_t at; (at = text.find(mark, from)) != std::string::npos; from = at + mark.size())
        out.append(text, from, at - from).append(value);
    return out.append(text, from);
}

// ---- collection count -------------------------------------------------------------------------

std::int32_t RelicManager::GetCollectionCount(std::string_view rid) const {
    const RelicCollectionDB* row = GX::gd->GetRelicCollectionDB(rid);
    if (!row) return 0;
    const std::int32_t g = row->count_grade;
    // Equipment and friends of the grade are added together, and for grade 3 both sides include
    // grade 2.
    if (row->count_type == "equip") return GetCollectionCount_equip(g) + GetCollectionCount_friend(g);
    if (row->count_type == "avatar") return GetCollectionCount_avatar(g);
    if (row->count_type == "friend_unique") return GetCollectionCount_friend_unique();
    return 0;
}

// ---- portraits --------------------------------------------------------------------------------

namespace {

// This and kPortraitEdge are compared with active_flag, the same field in which IsRelicTypeActive
// looks for 1.
constexpr std::int32_t kPortrait = 8;
constexpr std::int32_t kPortraitEdge = 9;

/// The first base id of the list whose row is of the kind and whose record passes `held`.
template <class Held>
const std::string* FirstOfKind(const std::vector<std::string>& bases, std::int32_t kind, Held held) {
    for (const auto& base : bases)
        if (const RelicDB* row = GX::gd->GetRelicDB(base); row && row->active_flag == kind && held(base))
            return &base;
    return nullptr;
}

bool Equipped(const std::string& base) {
    return GX::pd->IsRelicEquiped(base);
}

} // namespace

const std::string* RelicManager::GetEquipped_portrait_id() const {
    return FirstOfKind(relicBaseRidList, kPortrait, Equipped);
}

const std::string* RelicManager::GetEquipped_portrait_edge_id() const {
    return FirstOfKind(relicBaseRidList, kPortraitEdge, Equipped);
}

// Takes the first owned portrait in list order, whether or not it is worn.
const std::string* RelicManager::GetFirst_portrait_id() const {
    return FirstOfKind(relicBaseRidList, kPortrait,
                       [](const std::string& base) { return GX::pd->GetRelicLevel(base) >= 1; });
}

bool RelicManager::WearsWithEarn(const std::string& rid, std::int32_t level) const {
    // Applies only during the account load, to an opened relic, while no other portrait is waiting
    // to be sent and none is worn.
    if (!loadingAccount_ || level < 1 || !portraitWornWithEarn_.empty() || GetEquipped_portrait_id())
        return false;
    // The relic's new level must already be in its record, since this search sees only levels of 1
    // or more. An earned portrait that is not the first in list order is refused.
    const std::string* first = GetFirst_portrait_id();
    return first && *first == rid;
}

void RelicManager::SendFirstPortraitEquipped() {
    // A portrait the account load earned goes out here, its earn and its wear in one request.
    const std::string held = std::exchange(portraitWornWithEarn_, {});
    // The exchange has emptied the member, so a second call cannot send the same portrait again.
    // Without a held id, a portrait is sent only if none is worn.
    if (held.empty() && GetEquipped_portrait_id()) return;
    // The pointer to `held` stays valid because the local string lives until the send below is
    // done.
    const std::string* first = held.empty() ? GetFirst_portrait_id() : &held;
    if (!first) return;
    const auto& send = state::Sync().setRelic;
    if (!send) return;
    const PersistData& pd = GX::pd;
    send(*first, pd.GetRelicLevel(*first), 1, pd.GetRelicCount(*first), pd.GetRelicRemainCount(*first),
         state::RelicReply::EquipPortrait);
}
