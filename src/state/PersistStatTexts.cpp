// The hero stat text and the PVP stat text the client sends the server, and their
// readers for the stored copies of other players.

#include "data/GameData.h"
#include "platform/Log.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/SubOtherOption.h"
#include "state/TextSplit.h"

#include <array>
#include <cmath>
#include <cstdio>

using GameType::E_StatOption;

namespace {

// Turns the hero's stats into two texts and reads such texts back into UnitData and
// SubOtherOption. The hero text is a plain run of numbers ended by '/'; the PVP text has named
// sections split by ':' and '='. Numbers carry no names, so writer and reader agree only by
// position, and a change on one side needs the same change on the other. Fractions travel as whole
// hundredths, so 1.5 is written as 150 and divided by 100 when read. The readers check the number
// of pieces before they assign the positional stats.
constexpr std::size_t kHeroStatCount = 14;
// 18 values of the hero followed by 9 for the companions; GetHeroPvpStatString has to write
// exactly this many into its Stat section.
constexpr std::size_t kPvpStatCount = 27;
constexpr std::size_t kResistCount = 9;

/// Hundredths of the hero text: single-precision product cut toward zero.
std::int32_t HeroHundredths(float value) {
    // The cut drops the rest: 1.239 becomes 123, where PvpHundredths gives 124.
    const float scaled = value * 100.0f;
    return static_cast<std::int32_t>(scaled);
}

/// Hundredths of the PVP text: single-precision product rounded half to even.
std::int64_t PvpHundredths(float value) {
    // An exact half goes to the even neighbour under the default rounding mode: 0.125 gives 12.5
    // and then 12, while 0.375 gives 37.5 and then 38.
    const float scaled = value * 100.0f;
    return static_cast<std::int64_t>(std::nearbyint(scaled));
}

/// A float in general form with at most 7 significant digits ("5", "12.5").
std::string OptionValueText(float value) {
    std::array<char, 48> buf{};
    // Values too large for seven digits switch to exponent form: 12345678 is written as
    // "1.234568e+07".
    std::snprintf(buf.data(), buf.size(), "%.7g", static_cast<double>(value));
    return buf.data();
}

float StatOptionSum(E_StatOption option) {
    const auto index = static_cast<std::size_t>(option);
    const auto& sums = GX::gd->array_stat_option;
    // An option outside the array counts as a sum of 0; a negative number turns into a huge index
    // and fails the same test.
    return index < sums.size() ? sums[index] : 0.0f;
}

// The texts are written by the writers above; a piece that is not a number reads as 0.
std::int64_t Int64At(std::string_view piece) {
    // A piece that cannot be parsed becomes 0 instead of stopping the read, so the remaining
    // positions stay aligned.
    return state::ParseInt64(piece).value_or(0);
}
std::int32_t Int32At(std::string_view piece) {
    return state::ParseInt32(piece).value_or(0);
}
float Int64Hundredths(std::string_view piece) {
    return static_cast<float>(Int64At(piece)) / 100.0f;
}
float Int32Hundredths(std::string_view piece) {
    return static_cast<float>(Int32At(piece)) / 100.0f;
}

} // namespace

// ---- writers -----------------------------------------------------------------------------

void PersistData::AppendOption(std::string* buffer, std::int64_t value) {
    if (!buffer) return;
    *buffer += std::to_string(value);
    *buffer += '/';
}

// Writes hundredths through the integer overload, so 1.5 is added as "150/".
void PersistData::AppendOption(std::string* buffer, float value) {
    AppendOption(buffer, PvpHundredths(value));
}

void PersistData::AppendOption(std::string* buffer, std::string_view value) {
    if (!buffer) return;
    *buffer += value;
    *buffer += '/';
}

// Writes "number,sum/", for example "7,12.5/" for option 7 with a sum of 12.5. Here the sum is
// written as it is, not in hundredths.
void PersistData::AppendOption(std::string* buffer, E_StatOption option) {
    if (!buffer) return;
    const float sum = StatOptionSum(option);
    // A sum of zero or less writes nothing, so the option is simply absent from the text. The
    // negated form also leaves out NaN.
    if (!(sum > 0.0f)) return;
    *buffer += std::to_string(static_cast<std::int32_t>(option));
    *buffer += ',';
    *buffer += OptionValueText(sum);
    *buffer += '/';
}

// The value is copied without escaping, so it must not contain the separators ',', '/', ':' or '='
// if the readers are to split it correctly.
void PersistData::AppendOption(std::string* buffer, std::int32_t key, std::string_view value) {
    if (!buffer) return;
    *buffer += std::to_string(key);
    *buffer += ',';
    *buffer += value;
    *buffer += '/';
}

std::string PersistData::GetHeroStatString() const {
    // Without heroData a default UnitData is used, so the text keeps its full number of pieces.
    const UnitData hero = heroData ? *heroData : UnitData{};
    std::string text;
    auto put = [&text](std::int64_t v) { AppendOption(&text, v); };
    put(hero.AttackPoint);
    put(hero.DefensePoint);
    put(hero.HealthPoint);
    for (float v : {hero.AttackSpeed, hero.AttackDelay, hero.MoveSpeed, hero.AvoidRate, hero.CriticalPoint,
                    hero.CriticalRate})
        put(HeroHundredths(v));
    put(hero.PiercePoint);
    // Ten values are written above; the four zeros bring the text to the 14 pieces that
    // TrySplitStatCount demands.
    for (std::size_t i = 10; i < kHeroStatCount; ++i)
        put(0);
    return text;
}

// Builds "Stat=...:Resist=...:Vehicle=...:SetPluse=...:Alchemy=...". SetStat_OtherUser matches
// these names letter by letter, so the spelling is part of the format. The order within Stat is
// the index order used in SetPvpStatOption_Stat.
std::string PersistData::GetHeroPvpStatString() const {
    const UnitData hero = heroData ? *heroData : UnitData{};
    const GameData& gd = *GX::gd;
    std::string text = "Stat=";
    std::string* b = &text;
    AppendOption(b, hero.AttackPoint);
    AppendOption(b, hero.DefensePoint);
    AppendOption(b, hero.HealthPoint);
    for (float v : {hero.AttackSpeed, hero.AttackDelay, hero.MoveSpeed, hero.AvoidRate, hero.CriticalPoint,
                    hero.CriticalRate})
        AppendOption(b, v);
    AppendOption(b, static_cast<std::int64_t>(hero.PiercePoint));
    for (float v :
         {hero.BlockRate, hero.BlockDamageBaseRate, hero.SkillPoint, hero.SkillCoolDown,
          hero.FriendAttackPoint, hero.FriendDefensePoint, hero.FriendHealthPoint, hero.EliteBossAttackPoint})
        AppendOption(b, v);

    // What the hero gives its companions: vehicle bonus plus equipped companions' skills.
    const auto friendInt = [&](std::int32_t skill, std::int32_t vehicle) {
        // The cast selects the 64-bit overload; a plain 32-bit value would convert equally well to
        // float and make the call ambiguous.
        AppendOption(b, static_cast<std::int64_t>(skill + vehicle));
    };
    friendInt(gd.GetFriendSkillStat_attack_point(false, true), gd.GetVehicleStat_attack_point(false));
    friendInt(gd.GetFriendSkillStat_defense_point(false, true), gd.GetVehicleStat_defense_point(false));
    friendInt(gd.GetFriendSkillStat_health_point(false, true), gd.GetVehicleStat_health_point(false));
    AppendOption(b,
                 gd.GetFriendSkillStat_critical_point(false, true) + gd.GetVehicleStat_critical_point(false));
    AppendOption(b,
                 gd.GetFriendSkillStat_critical_rate(false, true) + gd.GetVehicleStat_critical_rate(false));
    AppendOption(b, gd.GetFriendSkillStat_avoid_rate(false, true) + gd.GetVehicleStat_avoid_rate(false));
    AppendOption(b, gd.GetFriendSkillStat_attack_speed(false, true) + gd.GetVehicleStat_attack_speed(false));
    // The option sums are percentages, so they are divided by 100 before they join the vehicle's
    // rate. With no vehicle bonus, 25 up and 5 down give 0.25 - 0.05 = 0.20, written as "20/".
    AppendOption(b, gd.GetVehicleStat_move_speed(false) +
                        (StatOptionSum(E_StatOption::ALL_MOVE_SPEED_UP) / 100.0f -
                         StatOptionSum(E_StatOption::ALL_MOVE_SPEED_DOWN) / 100.0f));
    friendInt(gd.GetFriendSkillStat_pierce_point(false, true), gd.GetVehicleStat_pierce_point(false));

    text += ":Resist=";
    // The reader accepts this section only with exactly nine values.
    for (std::int32_t r : hero.Resist)
        AppendOption(b, static_cast<std::int64_t>(r));

    text += ":Vehicle=";
    for (const auto& [id, vehicle] : vehicleInvenData)
        AppendOption(b, std::string_view(id));

    text += ":SetPluse=";
    for (E_StatOption option :
         {E_StatOption::SET_PLUS_HELL, E_StatOption::SET_PLUS_SDIVINE, E_StatOption::SET_PLUS_DIVINE,
          E_StatOption::SET_PLUS_ANCIENT, E_StatOption::SET_PLUS_LEGEND, E_StatOption::KNOCK_IMMUNE,
          E_StatOption::HEALTH_RECOVERY_ATT})
        AppendOption(b, option);

    text += ":Alchemy=";
    // Only active slots, those with status 1, are written, each as "type,value/".
    for (const auto& [slot, alchemy] : dicAlchemy)
        if (alchemy && alchemy->status == 1) AppendOption(b, alchemy->option_type, alchemy->option_value);
    return text;
}

// ---- readers -----------------------------------------------------------------------------

bool PersistData::TrySplitStatCount(const std::string* user_total_stat,
                                    std::vector<std::string_view>& split) {
    split.clear();
    if (!user_total_stat) return false;
    // The pieces are views into the caller's string, which has to outlive them.
    split = state::Split(*user_total_stat, '/', false);
    // The count is exact, and split stays filled on a mismatch so that the caller can report its
    // size.
    return split.size() == kHeroStatCount;
}

// Needs the first ten pieces and ignores those after them; a shorter list leaves unitData
// untouched.
void PersistData::SetHeroStatFromSplit(const std::vector<std::string_view>& split, UnitData& unitData) {
    if (split.size() < 10) return;
    unitData.AttackPoint = Int64At(split[0]);
    unitData.DefensePoint = Int64At(split[1]);
    unitData.HealthPoint = Int64At(split[2]);
    // The text carries a single health value, so the hero starts at full health.
    unitData.MaxHealthPoint = unitData.HealthPoint;
    unitData.AttackSpeed = Int32Hundredths(split[3]);
    unitData.AttackDelay = Int32Hundredths(split[4]);
    unitData.MoveSpeed = Int32Hundredths(split[5]);
    unitData.AvoidRate = Int32Hundredths(split[6]);
    unitData.CriticalPoint = Int32Hundredths(split[7]);
    unitData.CriticalRate = Int32Hundredths(split[8]);
    unitData.PiercePoint = Int32At(split[9]);
}

// A null text or a wrong count is logged and leaves unitData as it was, with no partial result.
void PersistData::SetHeroStatFromString(const std::string* user_total_stat, UnitData& unitData) {
    std::vector<std::string_view> split;
    if (!TrySplitStatCount(user_total_stat, split)) {
        if (!user_total_stat)
            platform::Log::Error("유저 스텟 데이터 오류");
        else
            platform::Log::Error("유저 스텟 데이터 오류 " + std::to_string(split.size()));
        return;
    }
    SetHeroStatFromSplit(split, unitData);
}

void PersistData::SetStat_OtherUser(const std::string* str_total_stat, UnitData& data,
                                    SubOtherOption& subOption) {
    if (str_total_stat) {
        // Sections are found by name, so their order in the text does not matter.
        for (std::string_view section : state::Split(*str_total_stat, ':', false)) {
            const auto parts = state::Split(section, '=', false);
            if (parts.size() != 2) continue; // an empty section is its name alone
            const std::string_view name = parts[0];
            const std::string_view body = parts[1];
            if (name == "Stat")
                SetPvpStatOption_Stat(body, &data, &subOption);
            else if (name == "Resist")
                SetPvpStatOption_Resist(body, &data);
            else if (name == "Vehicle")
                SetPvpStatOption_Vehicle(body, &subOption.list_vehicle);
            else if (name == "SetPluse")
                SetPvpStatOption_SetStat(body, &subOption.dic_stat_option);
            else if (name == "Alchemy")
                SetPvpStatOption_Alchemy(body, &subOption.dic_alchemy);
            else
                platform::Log::Warning("PvpStatOption have other option");
        }
    }
    // The Stat section does not set the maximum, so it is taken from the current health here. This
    // also runs when the text is null, using the health that data already holds.
    data.MaxHealthPoint = data.HealthPoint;
}

void PersistData::SetPvpStatOption_Stat(std::string_view text, UnitData* data, SubOtherOption* subOption) {
    if (!data || !subOption) return;
    const auto p = state::Split(text, '/', false);
    // A wrong count rejects the whole section, since one piece too few or too many would shift the
    // later stats into the wrong fields.
    if (p.size() != kPvpStatCount) {
        platform::Log::Warning("PvpStat Lenth is not 27");
        return;
    }
    data->AttackPoint = Int64At(p[0]);
    data->DefensePoint = Int64At(p[1]);
    data->HealthPoint = Int64At(p[2]);
    data->AttackSpeed = Int64Hundredths(p[3]);
    data->AttackDelay = Int64Hundredths(p[4]);
    data->MoveSpeed = Int64Hundredths(p[5]);
    data->AvoidRate = Int64Hundredths(p[6]);
    data->CriticalPoint = Int64Hundredths(p[7]);
    data->CriticalRate = Int64Hundredths(p[8]);
    // Pierce is written as a whole number, so it is not divided by 100, unlike its neighbours.
    data->PiercePoint = Int32At(p[9]);
    data->BlockRate = Int64Hundredths(p[10]);
    data->BlockDamageBaseRate = Int64Hundredths(p[11]);
    data->SkillPoint = Int64Hundredths(p[12]);
    data->SkillCoolDown = Int64Hundredths(p[13]);
    data->FriendAttackPoint = Int64Hundredths(p[14]);
    data->FriendDefensePoint = Int64Hundredths(p[15]);
    data->FriendHealthPoint = Int64Hundredths(p[16]);
    data->EliteBossAttackPoint = Int64Hundredths(p[17]);
    SubOtherOption& o = *subOption;
    // From index 18 on the values are the companion bonuses. Attack, defense, health and pierce
    // are whole numbers; the five between them are hundredths, so "20" at index 25 gives a move
    // speed of 0.2.
    o.add_friend_attack_percent = Int32At(p[18]);
    o.add_friend_defense_percent = Int32At(p[19]);
    o.add_friend_health_percent = Int32At(p[20]);
    o.add_friend_critical_point = Int32Hundredths(p[21]);
    o.add_friend_critical_rate = Int32Hundredths(p[22]);
    o.add_friend_avoid_rate = Int32Hundredths(p[23]);
    o.add_friend_attack_speed = Int32Hundredths(p[24]);
    o.add_friend_move_speed = Int32Hundredths(p[25]);
    o.add_friend_pierce_point = Int32At(p[26]);
}

void PersistData::SetPvpStatOption_Resist(std::string_view text, UnitData* data) {
    if (!data) return;
    const auto p = state::Split(text, '/', false);
    // As with the stats, a wrong count leaves the resistances unchanged.
    if (p.size() != kResistCount) {
        platform::Log::Warning("PvpResist Lenth is not 9");
        return;
    }
    for (std::size_t i = 0; i < kResistCount; ++i)
        data->Resist[i] = Int32At(p[i]);
}

// Adds to the list without clearing it, so ids already there stay in front.
void PersistData::SetPvpStatOption_Vehicle(std::string_view text, std::vector<std::string>* list) {
    if (!list) return;
    for (std::string_view id : state::Split(text, '/', false))
        list->emplace_back(id);
}

void PersistData::SetPvpStatOption_SetStat(std::string_view text, std::map<std::int32_t, std::int32_t>* dic) {
    if (!dic) return;
    for (std::string_view piece : state::Split(text, '/', false)) {
        const auto parts = state::Split(piece, ',', false);
        if (parts.size() != 2) continue;
        const auto key = state::ParseInt32(parts[0]);
        const auto value = state::ParseInt32(parts[1]);
        if (key && value) (*dic)[*key] = *value; // a repeated number: the last one holds
    }
}

void PersistData::SetPvpStatOption_Alchemy(std::string_view text, std::map<std::int32_t, std::string>* dic) {
    if (!dic) return;
    for (std::string_view piece : state::Split(text, '/', false)) {
        // Empty pieces are kept here, so an option with an empty value, such as "5,", still splits
        // into two parts and is stored.
        const auto parts = state::Split(piece, ',', true);
        if (parts.size() != 2) continue;
        const auto key = state::ParseInt32(parts[0]);
        // The first value for a type holds, also against an entry already in the map;
        // SetPvpStatOption_SetStat overwrites instead.
        if (key) dic->try_emplace(*key, parts[1]);
    }
}
