/*
 * Draws one side of a reforge comparison, either from a companion's current record or from a
 * temporary candidate built out of its pending roll. Both entry points store the companion in
 * data, have the totals computed into unitFinalData and then call Show. That order matters,
 * because Show prints the attack, defence and health totals from unitFinalData and not from the
 * record passed to it.
 */
#include "screens/companions/ReforgeFriendView.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/UnitTables.h"
#include "engine/ComponentType.h"
#include "screens/companions/FriendIcon.h"
#include "screens/shop/ShopWidgets.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <charconv>

namespace {

// Without heroData nothing is computed and out keeps what it held.
void ReforgeStats(const FriendData& unit, UnitData& out, bool partyOn) {
    if (GX::pd->heroData) GX::gd->SetFriendDataToUnitData(unit, out, partyOn, *GX::pd->heroData, false, false);
}

// The rank rate is a percentage: a rate of 150 gives a factor of 1.5.
float ReforgeRankFactor(const FriendDB& row, const FriendData& unit) {
    return static_cast<float>(row.GetRankRate(unit.Rank)) / 100.0f;
}

} // namespace

// Each number runs to the next colon, the last one to the end of the text. "12:5:8:30" gives 12,
// 5, 8, 30. "12:5:8" fails because no third colon is found, and "1:2:3:4:5" fails because its last
// part is "4:5".
std::optional<std::array<std::int32_t, 4>> ReforgeFriendView::ParseRoll(std::string_view text) {
    std::array<std::int32_t, 4> out{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t end = i + 1 < out.size() ? text.find(':', at) : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view part = text.substr(at, end - at);
        const auto [ptr, error] = std::from_chars(part.data(), part.data() + part.size(), out[i]);
        // An empty part, a number that overflows 32 bits or trailing characters, as in "7x",
        // reject the whole roll.
        if (part.empty() || error != std::errc() || ptr != part.data() + part.size()) return std::nullopt;
        at = end + 1;
    }
    return out;
}

void ReforgeFriendView::SetBeforeData(std::shared_ptr<FriendData> unit) {
    data = std::move(unit);
    if (!data) return;
    ReforgeStats(*data, unitFinalData, GX::pd->IsEquippedFriend_current_page(data.get()));
    Show(*data, nullptr);
}

bool ReforgeFriendView::SetAfterData(std::shared_ptr<FriendData> unit) {
    // data is replaced before the checks, so it changes even when the result is false.
    data = std::move(unit);
    if (!data) return false;
    const FriendDB* row = GX::gd->GetUnitFriendDB(data->UnitId);
    const auto roll = ParseRoll(data->wait_reforge_value);
    if (!row || !roll) return false;
    // The roll goes into a separate record, so the owned companion keeps its current points.
    // Fields not copied here stay at their defaults.
    FriendData candidate;
    candidate.UnitId = data->UnitId;
    candidate.Name = data->Name;
    candidate.Level = data->Level;
    candidate.Rank = data->Rank;
    candidate.Grade = data->Grade;
    candidate.unit_uid = data->unit_uid;
    candidate.unit_rebirth_level = data->unit_rebirth_level;
    candidate.init_unit_attack = (*roll)[0];
    candidate.init_unit_attack_delay = (*roll)[1];
    candidate.init_unit_defense = (*roll)[2];
    candidate.init_unit_health = (*roll)[3];
    // The three percents carry the rank factor; the delay below does not.
    const float f = ReforgeRankFactor(*row, *data);
    candidate.attPercent = f * GameData::GetRecaculatedPoint((*roll)[0], row->attack_point_min, row->attack_point_max);
    candidate.defPercent = f * GameData::GetRecaculatedPoint((*roll)[2], row->defense_point_min, row->defense_point_max);
    candidate.hpPercent = f * GameData::GetRecaculatedPoint((*roll)[3], row->health_point_min, row->health_point_max);
    candidate.AttackDelay = GameData::GetRecaculatedPoint((*roll)[1], row->attack_delay_min, row->attack_delay_max);
    unitFinalData = candidate;
    // The equipped check gets the owned companion's pointer, since the candidate is only a local
    // copy.
    ReforgeStats(candidate, unitFinalData, GX::pd->IsEquippedFriend_current_page(data.get()));
    Show(unitFinalData, data.get());
    return true;
}

// c is the record to compare with, or null on the before side, where the value labels keep their
// colour.
void ReforgeFriendView::Show(const FriendData& d, const FriendData* c) {
    const FriendDB* row = GX::gd->GetUnitFriendDB(d.UnitId);
    // The icon takes the stored companion, not d, and is set even when the table row is missing.
    if (auto* i = icon.Get()) i->SetData(data);
    if (!row) return;
    const float f = ReforgeRankFactor(*row, d);
    if (auto* name = lb_friendName.Get()) {
        GameData::SetNameColorGrade(name, d.Grade, row->unique_flag == 1);
        name->text = row->data_name;
    }
    const bool healer = GameData::IsFriendHealer(row);
    shop::SetShown(obj_attacker, !healer);
    shop::SetShown(obj_healer, healer);
    GameData::SetUIAttackerOrHealer(lb_attack_or_heal_type.Get(), row);
    // before and after are raw rolled points and only choose the colour. value arrives already
    // scaled, while the range is scaled here: a factor of 1.5 and a range of 10 to 20 print as
    // (15.0% ~ 30.0%).
    const auto percent = [&](const engine::Handle<engine::Label>& label, std::int32_t before, std::int32_t after,
                             float value, float min, float max) {
        auto* l = label.Get();
        if (!l) return;
        if (c) GameData::SetReforgeValueColor(l, static_cast<float>(before), static_cast<float>(after), false);
        l->text = text::Format("{0:f1}%  ({1:f1}% ~ {2:f1}%)", value, f * min, f * max);
    };
    percent(lb_attPercent, c ? c->init_unit_attack : 0, d.init_unit_attack, d.attPercent, row->attack_point_min,
            row->attack_point_max);
    percent(lb_defPercent, c ? c->init_unit_defense : 0, d.init_unit_defense, d.defPercent, row->defense_point_min,
            row->defense_point_max);
    percent(lb_hpPercent, c ? c->init_unit_health : 0, d.init_unit_health, d.hpPercent, row->health_point_min,
            row->health_point_max);
    shop::SetText(lb_att, text::Format("{0:n0}", unitFinalData.AttackPoint));
    shop::SetText(lb_def, text::Format("{0:n0}", unitFinalData.DefensePoint));
    shop::SetText(lb_hp, text::Format("{0:n0}", unitFinalData.MaxHealthPoint));
    // The delay is worked out again from the raw point, without the rank factor.
    if (auto* l = lb_delayPercent.Get()) {
        if (c)
            GameData::SetReforgeValueColor(l, static_cast<float>(c->init_unit_attack_delay),
                                           static_cast<float>(d.init_unit_attack_delay), true);
        const float delay = GameData::GetRecaculatedPoint(d.init_unit_attack_delay, row->attack_delay_min,
                                                          row->attack_delay_max);
        l->text = text::Format("{0:f1}sec  ({1:f1} ~ {2:f1})", delay, row->attack_delay_min, row->attack_delay_max);
    }
}

void ReforgeFriendView::OnclickClose() {
    Owner().SetActive(false);
}

void ReforgeFriendView::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnclickClose", &ReforgeFriendView::OnclickClose);
}
