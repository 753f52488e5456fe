// What an item, costume, companion or reward is: stat-option texts, skill and skill-effect
// descriptions with their placeholders, equipment-set steps, the hero's stat panels, the goods
// tooltip, reward candidates and the dungeon result goods.

#include "state/UnitData.h"
#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "data/GoodsTables.h"
#include "data/JewelTables.h"
#include "data/OptionTables.h"
#include "data/RelicTables.h"
#include "data/RewardTables.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"
#include "data/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "wire/AccountRecords.h"
#include "platform/Log.h"
#include "rules/display/DisplaySupport.h"
#include "rules/display/GameDataDisplay.h"
#include "data/UIDungeonResult.h"
#include "rules/display/EquipSetSlot.h"
#include "state/EquipData.h"
#include "state/GX.h"

#include <charconv>

using display::Lower;
using display::ReplaceAll;

namespace {

// These option type numbers pick the special branches of GetUIStatOption, while kBoxDropRate is an
// index into array_stat_option for SetUITotalStat.
constexpr std::int32_t kFriendEvolution = 19;
constexpr std::int32_t kSkillActive = 22;
constexpr std::int32_t kSkillEffectDb = 999;
constexpr std::int32_t kBoxDropRate = 61;
constexpr std::string_view kBahamutId = "F_7_Bahamut";
// Takes the place of the row's own format for this one unit id. {0} receives the unit's data_name,
// so the placeholder has to stay in the text.
constexpr std::string_view kBahamutFormat =
    "[56FF40FF]{0}[-]를 무덤으로 되돌리고, [c][2FFFC3]사룡켈라한[-][/c]으로 진화";

bool IsOneOfKinds(std::int32_t type, std::initializer_list<std::int32_t> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

/// A movement-speed value: whole hundredths as an integer text, shown as a fraction.
float Hundredths(std::int32_t type, std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed. "150" gives 1.5, while "12a", an empty text, a leading
    // space or a number too large for 32 bits is logged and shown as 0.
    if (error != std::errc() || end != text.data() + text.size()) {
        platform::Log::Error("option " + std::to_string(type) +
                             " value is not an integer: " + std::string(text));
        return 0.0f;
    }
    return static_cast<float>(value) / 100.0f;
}

// Null labels are skipped here, so SetUIItemNameAndTypeAndDesc can write name, kind and
// description without testing each one.
void SetText(engine::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

/// Writes a number on the label at a path of a stat panel (a missing label is reported).
void SetPanelText(engine::GameObject& panel, std::string_view path, std::string text) {
    if (engine::GameObject* child = GameDataDisplay::GetUI_Transform(&panel, path)) {
        if (auto* label = child->GetComponent<engine::Label>())
            label->SetText(std::move(text));
        else
            platform::Log::Warning(panel.Name() + " " + std::string(path) + " has no label");
    }
}

// Appends the sign without scaling: the value must already be in percent units, so 12.5 with "F1"
// reads "12.5%", not "1250.0%".
std::string Percent(const text::Arg& value, std::string_view spec = {}) {
    return text::FormatValue(value, spec) + "%";
}

} // namespace

// ---- stat options ---------------------------------------------------------------------------

std::string GameDataDisplay::GetUIStatOption(std::int32_t optionType, std::string_view value,
                                             std::optional<std::string_view> maximum) const {
    // The option row is required for every type, even those that do not use its format later.
    // Without it the result is an empty text.
    const OptionDescDB* row = Data().GetOptionDescDB(optionType);
    if (!row) return {};
    // The presence of a maximum selects the alchemy format, which can take a second argument. The
    // branches for friend, skill and fixed-text options still pass no maximum to it.
    const std::string& format = maximum ? row->alchemy_ui_format : row->ui_format;
    if (optionType == kFriendEvolution) {
        const FriendDB* unit = Data().GetUnitFriendDB(value);
        const std::string name = unit ? unit->data_name : std::string();
        // An unknown unit id still produces the sentence, with an empty name in it.
        return text::Format(value == kBahamutId ? kBahamutFormat : std::string_view(format), name);
    }
    if (optionType == kSkillActive) {
        const NewSkillDB* skill = Data().GetNewSkillDB(value);
        return skill ? text::Format(format, skill->skill_name) : std::string("스킬 ID가 없습니다.");
    }
    // The format of these types is complete by itself, so the value is dropped instead of being
    // passed as an argument.
    if (IsOneOfKinds(optionType, {23, 34, 1001, 1002, 1003, 1004, 1012})) return text::Format(format);
    if (IsOneOfKinds(optionType, {1010, 1011, 1013, 1014})) {
        // The value arrives as text in hundredths and is passed on as a float, so "250" reaches
        // the format as 2.5. The maximum gets the same conversion, which keeps both ends of a
        // range in one unit.
        const float speed = Hundredths(optionType, value);
        return maximum ? text::Format(format, speed, Hundredths(optionType, *maximum))
                       : text::Format(format, speed);
    }
    // Here the value is a skill-effect id and the text comes from that effect's own desc. The -1
    // means no override of its first value, and true colours the filled-in numbers. An id without
    // a row gives an empty text.
    if (optionType == kSkillEffectDb)
        return GetDesc_skill_effect_db(Data().GetSkillEffectDB(value), -1.0f, true);
    // All remaining types insert the raw text unchanged, so nothing here checks that it is a
    // number.
    return maximum ? text::Format(format, value, *maximum) : text::Format(format, value);
}

// This list is not the fixed-text list of GetUIStatOption: 23 and 34 appear only there, and 999
// only here. A new option type may need an entry in either one, both or neither.
bool GameDataDisplay::IsPossibleAdding(std::int32_t optionType) {
    return !IsOneOfKinds(optionType, {999, 1001, 1002, 1003, 1004, 1012});
}

std::string GameDataDisplay::GetPossibleImpossibleDesc(std::int32_t optionType) {
    return IsPossibleAdding(optionType) ? "[00ff00](중복가능)[-]" : "[ff0000](중복불가)[-]";
}

std::string GameDataDisplay::GetUIStatTypeName_short(const EquipData& item) {
    static constexpr std::array<std::string_view, 6> kNames{"ATT", "DEF", "CRI", "ACC", "MP", "HP"};
    // Main options are numbered from 100 in the order of kNames, so 102 gives place 2 and "CRI".
    // An index below 100 or above 105 yields an empty text, which makes the order of the names
    // significant.
    const std::int32_t place = item.nMain_option_index - 100;
    return place >= 0 && place < static_cast<std::int32_t>(kNames.size())
               ? std::string(kNames[static_cast<std::size_t>(place)])
               : std::string();
}

std::int64_t GameDataDisplay::GetUIMainStatValue(const EquipData& item) {
    return item.nExpansionValue;
}

std::int32_t GameDataDisplay::GetUIStatIndex(std::optional<std::string_view> bonusId) {
    // The numbers follow no sequence, so each id needs its own pair. 1013 is also one of the types
    // whose value GetUIStatOption reads as hundredths.
    static constexpr std::array<std::pair<std::string_view, std::int32_t>, 9> kIndexes{{
        {"attack_up", 0},
        {"defense_up", 6},
        {"health_up", 7},
        {"critical_up", 3},
        {"critical_rate_up", 1},
        {"avoid_rate_up", 8},
        {"attack_speed_up", 2},
        {"pierce_up", 21},
        {"move_speed_up", 1013},
    }};
    // The comparison is exact and case-sensitive. A missing or unlisted id ends in -1, which
    // callers must handle before using the result as an index.
    if (bonusId)
        for (const auto& [id, index] : kIndexes)
            if (id == *bonusId) return index;
    return -1;
}

// ---- skill and skill-effect descriptions ------------------------------------------------------

std::string GameDataDisplay::GetDesc_color(bool color, const text::Arg& value) {
    const std::string shown = text::FormatValue(value);
    // The [00ff00] and [-] pair is label markup, so uncoloured text is the choice for output that
    // should carry no tags.
    return color ? "[00ff00]" + shown + "[-]" : shown;
}

// The core that both shorter forms call with their own template: each known placeholder is
// replaced by a value from the row or the arguments. Without a row the template is returned with
// its placeholders still in it.
std::string GameDataDisplay::GetDesc_skill_effect_db(std::string_view desc, const SkillEffectDB* row,
                                                     float overrideValue, std::int32_t minimum,
                                                     std::int32_t maximum, bool color) {
    std::string out(desc);
    if (!row) return out;
    // Only a positive override replaces the row's first value: with 5 in the row, an override of 8
    // shows 8, while 0 or -1 shows 5. Zero therefore cannot be forced through this argument.
    const std::pair<std::string_view, text::Arg> values[] = {
        {"{duration}", row->duration},
        {"{option_value_1}", overrideValue > 0.0f ? overrideValue : row->option_value_1},
        {"{option_value_2}", row->option_value_2},
        {"{incidence_rate}", row->incidence_rate},
        {"{cooldown}", row->cooldown},
        {"{stack}", row->stack},
        {"{check_value}", row->check_value},
        {"{option_value_min}", minimum},
        {"{option_value_max}", maximum},
    };
    // Values are formatted only for placeholders that occur in the text. Unknown placeholders stay
    // as written.
    for (const auto& [placeholder, value] : values)
        if (out.find(placeholder) != std::string::npos)
            out = ReplaceAll(std::move(out), placeholder, GetDesc_color(color, value));
    return out;
}

std::string GameDataDisplay::GetDesc_skill_effect_db(const SkillEffectDB* row, float overrideValue,
                                                     bool color) {
    // Uses the row's desc, which has no range to show, so -1 merely fills the minimum and maximum
    // arguments.
    return row ? GetDesc_skill_effect_db(row->desc, row, overrideValue, -1, -1, color) : std::string();
}

std::string GameDataDisplay::GetOptionDesc_skill_effect_db(const SkillEffectDB* row, std::int32_t minimum,
                                                           std::int32_t maximum) {
    // Uses the separate option text of the row, where the caller supplies the range. The first
    // value stays the row's own, and the numbers are always coloured.
    return row ? GetDesc_skill_effect_db(row->skilleffect_option_desc, row, -1.0f, minimum, maximum, true)
               : std::string();
}

std::string GameDataDisplay::GetDescBase(const NewSkillDB& skill) const {
    const std::pair<std::string_view, std::int32_t> numbers[] = {
        {"{attack_rate}", skill.attack_rate},   {"{max_hit_count}", skill.max_hit_count},
        {"{shot_count}", skill.shot_count},     {"{summon_count}", skill.summon_count},
        {"{max_unit_num}", skill.max_unit_num}, {"{disappear_time}", skill.disappear_time},
    };
    std::string out = skill.desc;
    // The skill's own numbers are filled in before any effect text is appended, so these
    // placeholders are replaced only in the skill's desc and not in the effects' texts.
    for (const auto& [placeholder, number] : numbers)
        out = ReplaceAll(std::move(out), placeholder, std::to_string(number));
    for (const std::string& id : skill.add_effectList) {
        // "0" marks an unused effect slot, and "~" below marks an effect without a text. Both are
        // skipped so that no stray space is added.
        if (id == "0") continue;
        const SkillEffectDB* effect = Data().skillEffectDBDic.Find(id);
        if (!effect || effect->desc == "~") continue;
        out += " " + GetDesc_skill_effect_db(effect, -1.0f, false);
    }
    return out;
}

// ---- equipment sets and hero panels -----------------------------------------------------------

void GameDataDisplay::SetUISetStat(std::string_view setId, engine::GameObject* stepTable,
                                   engine::ScrollView* scrollView, bool allActive, bool withRange,
                                   bool isPvp) const {
    if (!stepTable) return;
    // "~" means the item belongs to no set, so the whole table is hidden. This differs from an
    // unknown set id, where the table stays visible but empty.
    if (setId == "~") {
        stepTable->SetActive(false);
        return;
    }
    stepTable->SetActive(true);
    // Every step is hidden first, because the loop only ever switches steps on. Without this,
    // steps of a previously shown set would remain visible.
    display::HideChildren(*stepTable);
    const EquipSetDB* row = Data().GetEquipSetDB(setId);
    if (!row) return; // a set id the table lacks shows an empty table
    // The count is compared with the step index: with 2 active, steps 0 and 1 are drawn as on and
    // later ones as off. allActive overrides it for every step.
    const std::int32_t active = Data().GetActivatingEquipSetCount(std::string(setId), isPvp);
    const auto& types = row->set_option_type;
    const auto& values = row->set_option_value;
    constexpr std::int32_t kSteps = 5;
    for (std::int32_t i = 0; i < kSteps; ++i) {
        engine::GameObject* step = stepTable->Child(static_cast<std::size_t>(i));
        // A step the grids do not have counts as empty, like an unset one.
        if (!step || i >= types.rows || i >= values.rows || types.cols < 1 || values.cols < 1) continue;
        // Column 0 decides whether a step exists, with type -1 or value "~" meaning unset. The
        // test reads set_option_value even when the range grids are the ones displayed.
        if (types.at(i, 0) == -1 || values.at(i, 0) == "~") continue;
        step->SetActive(true);
        if (auto* slot = step->GetComponent<EquipSetSlot>()) {
            const bool on = allActive || i < active;
            // With a range the slot receives the minimum and maximum grids. Otherwise it gets the
            // plain values, and the null pointer tells it that there is no maximum.
            if (withRange)
                slot->SetData(on, i, types, row->set_option_value_min, &row->set_option_value_max);
            else
                slot->SetData(on, i, types, values, nullptr);
        }
    }
    // The layout runs after the loop, once the set of visible steps is final, and the scroll
    // position is reset after that.
    if (auto* grid = stepTable->GetComponent<engine::Grid>()) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
}

void GameDataDisplay::SetUIFightPower(engine::GameObject* panel) const {
    // GX::pd must already be set when a stat panel is filled. Only the hero inside it may be
    // absent, in which case the panel keeps its present texts.
    const UnitData* hero = GX::pd->heroData.get();
    if (!panel || !hero) return;
    // Values and kFightPowerLabels are matched by position, so both must change together. Extra
    // labels would get an empty text, and too few would not compile.
    const std::array<std::string, kFightPowerLabels.size()> values{
        std::to_string(hero->AttackPoint), std::to_string(hero->MaxHealthPoint), std::to_string(hero->DefensePoint),
        text::Format("{0:F1}", hero->AttackSpeed)};
    for (std::size_t i = 0; i < values.size(); ++i) SetPanelText(*panel, kFightPowerLabels[i], values[i]);
}

void GameDataDisplay::SetUITotalStat(engine::GameObject* panel) const {
    const UnitData* hero = GX::pd->heroData.get();
    if (!panel || !hero) return;
    // The stat array may be shorter than expected, so the size is checked before the read and the
    // rate falls back to 0.
    const float boxRate = Data().array_stat_option.size() > kBoxDropRate
                              ? Data().array_stat_option[static_cast<std::size_t>(kBoxDropRate)]
                              : 0.0f;
    // The order must follow kTotalStatLabels. Move speed is the one entry without a percent sign,
    // and only the critical and avoid rates join it in asking for one decimal.
    const std::array<std::string, kTotalStatLabels.size()> values{
        Percent(hero->CriticalRate, "F1"), Percent(hero->AvoidRate, "F1"), text::Format("{0:F1}", hero->MoveSpeed),
        Percent(hero->CriticalPoint),      Percent(hero->SkillCoolDown),   Percent(hero->EliteBossAttackPoint),
        Percent(hero->SkillPoint),         Percent(boxRate),               Percent(hero->PiercePoint),
        Percent(Data().GetGoldPercent()),  Percent(Data().GetExpPercent())};
    for (std::size_t i = 0; i < values.size(); ++i) SetPanelText(*panel, kTotalStatLabels[i], values[i]);
}

// ---- goods, rewards and tabs ------------------------------------------------------------------

bool GameDataDisplay::SetUIItemNameAndTypeAndDesc(engine::Label* name, engine::Label* kind,
                                                  engine::Label* desc, std::string_view goods, char separator,
                                                  bool gradeColors) const {
    const GameData& gd = Data();
    // Done before the kind is known, so the gradient is also off for goods that never receive a
    // grade colour, such as boxes and jewels.
    if (gradeColors && name) name->gradient = false;
    // With ':' as separator, "equip:E_1:3" splits into head "equip" and id "E_1", and anything
    // after a second separator is ignored. Without a separator the whole text is the head and the
    // id is empty.
    const std::size_t cut = goods.find(separator);
    const std::string_view head = goods.substr(0, cut);
    std::string_view id;
    if (cut != std::string_view::npos) {
        id = goods.substr(cut + 1);
        id = id.substr(0, id.find(separator));
    }
    // Names from rows, coloured by grade when asked; a row the table lacks leaves the name empty.
    const auto named = [&](const std::string* text, std::int32_t grade) {
        SetText(name, text ? *text : std::string());
        if (gradeColors && text) SetNameColorGrade(name, grade, false);
    };
    // The branches run in order and the first match wins. The result is false where the
    // description is cleared (equipment, avatar, box and the final fallback) and true in the
    // others.
    if (GameData::IsSingleItemEquip(goods)) {
        const EquipDB* row = gd.GetEquipDB(id);
        named(row ? &row->data_name : nullptr, row ? row->common_grade : 0);
        SetText(kind, gd.GetTxt(head));
        SetText(desc, {});
        return false;
    }
    if (GameData::IsSingleItemAvatar(goods)) {
        const AvatarDB* row = gd.GetAvatarDB(id);
        named(row ? &row->data_name : nullptr, row ? row->avatar_rank : 0);
        SetText(kind, gd.GetTxt(head));
        SetText(desc, {});
        return false;
    }
    if (GameData::IsSingleItemFriend(goods)) {
        const FriendDB* row = gd.GetUnitFriendDB(id);
        named(row ? &row->data_name : nullptr, row ? row->unit_grade : 0);
        SetText(kind, gd.GetTxt(head));
        SetText(desc, row ? row->desc : std::string());
        return true;
    }
    if (GameData::IsSingleItemBox(goods)) {
        const std::string* boxName = gd.GetConvertName_name(goods);
        SetText(name, boxName ? *boxName : std::string());
        SetText(kind, gd.GetTxt("box"));
        SetText(desc, {});
        return false;
    }
    if (GameData::IsSingleItemVehicle(goods)) {
        if (const VehicleDB* row = gd.GetVehicleDB(id)) {
            SetText(name, row->vehicle_name);
            SetText(kind, gd.GetTxt(head));
            SetText(desc, row->vehicle_desc);
        }
        return true;
    }
    // Jewels and materials are looked up by the full goods text, not by the id cut from it. The
    // jewel test comes first, so goods found in both tables are shown as a jewel.
    if (const JewelDB* jewel = gd.GetJewelDB(goods)) {
        SetText(name, jewel->Name);
        SetText(kind, gd.GetTxt("jewel"));
        SetText(desc, gd.GetTxt("TXT_DESC_JEWEL"));
        return true;
    }
    if (const std::string* material = gd.GetConvertName_name(goods)) {
        SetText(name, *material);
        SetText(kind, gd.GetTxt("material"));
        const MatInfoDB* info = gd.GetMatInfoDB(goods);
        SetText(desc, info ? info->data_desc_1 : std::string());
        return true;
    }
    // Goods that no branch recognised get the generic "etc" name and kind, so texts from an
    // earlier item do not linger on the labels.
    const std::string* etc = gd.GetConvertName_name("etc");
    SetText(name, etc ? *etc : std::string());
    SetText(kind, gd.GetTxt("etc"));
    SetText(desc, {});
    return false;
}

// Builds one text of candidates, each closed by '/', in the order categories, units, items. Rates
// only decide whether an entry is listed and do not appear in the result. An unknown reward id
// gives an empty text.
std::string GameDataDisplay::GetRewardStringData(std::string_view rewardId) const {
    const GameData& gd = Data();
    const RewardDB* reward = gd.rewardDBList.Find(rewardId);
    if (!reward) return {};
    std::string out;
    // An entry counts only with a positive rate and a value other than "~". The rate list may be
    // shorter than the value list, so the index is checked first, and values without a rate are
    // left out.
    const auto offered = [](const std::vector<std::string>& values, const std::vector<std::int32_t>& rates,
                            std::size_t i) { return i < rates.size() && rates[i] > 0 && values[i] != "~"; };
    for (std::size_t i = 0; i < reward->reward_category.size(); ++i) {
        if (!offered(reward->reward_category, reward->category_rate, i)) continue;
        const std::string category = Lower(reward->reward_category[i]);
        // The first letter selects the table to scan: 'e' for equipment, 'f' for friends. Other
        // categories add nothing. Both sides are lowercased, so case does not affect the match.
        if (category.starts_with('e')) {
            for (const auto& [id, row] : gd.dicEquipDB)
                if (Lower(row.reward_category_1).find(category) != std::string::npos)
                    out += "equip:" + row.equip_id + "/";
        } else if (category.starts_with('f')) {
            // Friends with grade -1 are excluded, and only the first entry of their category list
            // is compared. The empty check must precede the access to that entry.
            for (const auto& [id, row] : gd.dicUnitFriendDB)
                if (row.unit_grade != -1 && !row.reward_catecory.empty() &&
                    Lower(row.reward_catecory[0]).find(category) != std::string::npos)
                    out += "friend:" + row.unit_id + "/";
        }
    }
    for (std::size_t i = 0; i < reward->unit_id.size(); ++i) {
        if (!offered(reward->unit_id, reward->unit_rate, i)) continue;
        std::string_view units = reward->unit_id[i];
        // One field may hold several units: "F_1/E_2" with a positive rate becomes
        // "friend:F_1/equip:E_2/". The single rate applies to all of them.
        while (!units.empty()) {
            const std::size_t slash = units.find('/');
            const std::string_view part = units.substr(0, slash);
            units = slash == std::string_view::npos ? std::string_view() : units.substr(slash + 1);
            if (part.empty()) continue; // "a/b/" ends with a separator, not with an empty unit
            const bool isFriend = part.front() == 'f' || part.front() == 'F';
            out += (isFriend ? "friend:" : "equip:") + std::string(part) + "/";
        }
    }
    // Item ids are copied without a prefix, unlike equipment and friends above.
    for (std::size_t i = 0; i < reward->item_id.size(); ++i)
        if (offered(reward->item_id, reward->item_rate, i)) out += reward->item_id[i] + "/";
    return out;
}

std::int32_t GameDataDisplay::GetEquipBottomTab_first(const EquipData* item, const EquipDB* row,
                                                      std::int32_t currentTab) {
    // Tab 0 shows the set and tab 1 the sockets. A null row or item simply means that its tab has
    // no content.
    const bool hasSet = row && row->equip_setid != "~";
    const bool hasSockets = item && GameData::IsJewelhole(*item);
    if (currentTab == 0 && hasSet) return 0;
    if (currentTab == 1 && hasSockets) return 1;
    // Tabs other than these two are kept whatever the item offers. For 0 and 1 the choice moves to
    // a tab with content: from 1 without sockets to 0, or from 0 without a set to 1 if there are
    // sockets. With neither, it is 0.
    if (currentTab != 0 && currentTab != 1) return currentTab;
    if (hasSet) return 0;
    return hasSockets ? 1 : 0;
}

void GameDataDisplay::SetUIDungeonResultBox(const T_WEB_CLIENT_GOODS_DATA* goods) {
    if (!goods || !goods->add_goods) return;
    GameData& gd = MutableData();
    // Goods are collected while a dungeon entry is counted, and collecting continues once the list
    // has an entry, even after the count drops to 0. Outside that, only the latest goods below are
    // updated.
    if (gd.dungeonEnteringCount > 0 || !gd.list_dungeonResult.empty())
        gd.list_dungeonResult.push_back(*goods->add_goods);
    // The result object is created on first use and then reused. Its add_goods is overwritten on
    // each call, so it holds only the newest goods while the list keeps the earlier ones.
    if (!gd.ui_dungeonResult) gd.ui_dungeonResult = std::make_shared<UIDungeonResult>();
    gd.ui_dungeonResult->add_goods = *goods->add_goods;
}
