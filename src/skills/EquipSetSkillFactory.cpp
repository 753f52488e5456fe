// The equip-set special skills: each "equip_set_option" row becomes a special-skill
// object registered under its skill code with the stage (or the hero's side of a PVP
// match); some codes also change stats or shots once, at registration.

#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/PvpMatchHooks.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/SkillTables.h"
#include "data/tables/UnitTables.h"
#include "platform/Log.h"
#include "skills/CHitOptionAttrData.h"
#include "skills/CShotData.h"
#include "skills/EquipSetSkills.h"
#include "skills/SkillEffectRow.h"
#include "skills/SetSkillSide.h"
#include "skills/SuicideAttackData.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <functional>
#include <map>

namespace {

/// Where the hero stands: a stage, a PVP match, or neither.
struct SideOf {
    // The hero and row are held by reference and the struct lives for one SetEquipSpecialOption
    // call only. An entry must not keep it for later; callbacks capture the skill's shared pointer
    // instead.
    HeroUnit& hero;
    GameManager* stage = nullptr;
    // Set only when there is no stage, so the two cases never overlap.
    bool pvp = false;
    std::vector<BaseUnit*> friends; ///< the living companions of the hero's side
    const SkillEffectDB& row;

    [[nodiscard]] std::int32_t Side() const { return hero.direction; }
    // When neither applies, nothing is registered, yet the entry still runs and may change the
    // hero's stats or shots.
    [[nodiscard]] bool Registers() const { return stage || pvp; }
    void Register(const std::shared_ptr<EquipSetSpecialSkill>& skill) const {
        if (Registers()) special_skill::Add(stage, Side(), row.skill_code, skill);
    }
};

// Returns null for a missing unit or one without unit data; the checks below then answer false.
const FriendDB* RowOf(const BaseUnit* unit) {
    if (!unit || !unit->statData.unitData) return nullptr;
    return GX::gd->GetUnitFriendDB(unit->statData.UnitId());
}

bool IsAir(const FriendDB* row) { return row && row->ground_type == "air"; }
bool IsUndead(const BaseUnit* unit) {
    const FriendDB* row = RowOf(unit);
    return row && row->use_race == "undead";
}

/// The companions of the current loadout page in slots 0 to 5 (null for an empty slot).
std::vector<const FriendData*> PageSlots() {
    std::vector<const FriendData*> out;
    const PersistData& pd = *GX::pd;
    const auto page = static_cast<std::size_t>(pd.current_ui_slot_page_friend);
    // The result has six entries even when the page does not exist, in which case all are null.
    // voidforce_2 relies on this to count empty slots: four companions on the page leave two
    // nulls.
    for (std::size_t slot = 0; slot < 6; ++slot)
        out.push_back(page < pd.equipped_slot_friend.size() && slot < pd.equipped_slot_friend[page].size()
                          ? pd.equipped_slot_friend[page][slot].get()
                          : nullptr);
    return out;
}

/// Air companions of the side: the loadout page in a stage, the side's units in a match.
std::int32_t AirCount(const SideOf& s) {
    // Stays 0 outside a stage and a match, which makes the bonuses built on it vanish.
    std::int32_t n = 0;
    if (s.stage) {
        for (const FriendData* data : PageSlots())
            if (data && IsAir(GX::gd->GetUnitFriendDB(data->UnitId))) ++n;
    } else if (s.pvp) {
        for (const BaseUnit* unit : s.friends)
            if (IsAir(RowOf(unit))) ++n;
    }
    return n;
}

// Sets only the key; value keeps its default of 0 unless the entry fills it in.
template <class T>
std::shared_ptr<T> Make(const SkillEffectDB& row) {
    auto skill = std::make_shared<T>();
    skill->key = row.skill_code;
    return skill;
}

using Entry = std::function<void(SideOf&)>;

/// The factory table, built once.
const std::map<std::string, Entry, std::less<>>& Factory() {
    // Built on the first call and constant afterwards. The transparent comparator std::less<>
    // allows a lookup by other string types without building a std::string.
    static const std::map<std::string, Entry, std::less<>> table = [] {
        std::map<std::string, Entry, std::less<>> t;
        t["yggdrasil"] = [](SideOf& s) {
            auto skill = Make<ESSS_Yggdrasil>(s.row);
            skill->value = s.row.option_value_1;
            skill->coolTime = static_cast<float>(s.row.cooldown);
            s.Register(skill);
        };
        t["satyros"] = [](SideOf& s) {
            auto skill = Make<ESSS_Satyros>(s.row);
            skill->value = s.row.option_value_1;
            skill->buff_icon = s.row.buff_icon;
            s.Register(skill);
            // Both callbacks share ownership of the skill, so it stays alive as long as the hero
            // keeps them, whether or not it was registered.
            s.hero.checkHpLowerCallBack = [skill](BaseUnit* u) { skill->Active(u); };
            s.hero.checkHpHigherCallBack = [skill](BaseUnit* u) { skill->DeActive(u); };
            // A fixed threshold taken from the hero's health at this moment: 2000 health and an
            // option value of 30 give 600. Later health changes do not move it.
            s.hero.checkHp = static_cast<float>(s.hero.statData.HealthPoint()) * s.row.option_value_1 / 100.0f;
        };
        t["rakmash"] = [](SideOf& s) { s.Register(Make<ESSS_Dummy>(s.row)); };
        t["deathhand"] = [](SideOf& s) {
            auto skill = Make<ESSS_DeathHand>(s.row);
            // Turned from percent into a factor, 150 becoming 1.5, while incidence_rate is passed
            // on unscaled.
            skill->value = s.row.option_value_1 / 100.0f;
            skill->incidence_rate = s.row.incidence_rate;
            skill->effectDataPrefab = engine::TemplateRef("Prefabs/S3/Skill/SetSkills/DeathHand/DeathHandEffect");
            s.Register(skill);
        };
        t["dragoncall"] = [](SideOf& s) {
            auto skill = Make<ESSS_DragonCall>(s.row);
            // For this kind value carries the row's cooldown, not an option value.
            skill->value = static_cast<float>(s.row.cooldown);
            skill->shotPrefab = engine::TemplateRef("Prefabs/S3/Skill/Magician/Active/Active_6/Shot/Shot_a");
            s.Register(skill);
            if (s.Registers()) s.hero.AddSpecialSkill(skill);
        };
        t["necromancer_power_1"] = [](SideOf& s) {
            auto skill = Make<ESSS_NecromancerPower_I>(s.row);
            const std::string path = "Prefabs/S3/Skill/SetSkills/necromancer_power_1/necromancer_power_1";
            // The path is kept only if the template loads; otherwise the skill is registered all
            // the same, with an empty template reference.
            if (skill_effect::LoadTemplate(path)) skill->shotPrefab = engine::TemplateRef(path);
            s.Register(skill);
        };
        t["livyatan"] = [](SideOf& s) {
            // The dummy does no work of its own here; it marks the code as registered, which is
            // what keeps a second row from adding the list entry below again.
            s.Register(Make<ESSS_Dummy>(s.row));
            auto data = std::make_shared<CTimeStatData>();
            data->stat_uid = "livyatan";
            data->incidenceRate = s.row.incidence_rate;
            data->durationTime = s.row.duration;
            data->option_value_1 = 100.0f;
            s.hero.hited_skill_effectList.push_back(std::move(data));
        };
        t["voidforce_1"] = [](SideOf& s) {
            s.Register(Make<ESSS_Dummy>(s.row));
            // Only class type 1 with at least one normal attack gets the change, but the dummy
            // above is registered either way.
            if (GX::pd->selectClassType != 1 || s.hero.shot_normalAttackList.empty()) return;
            CShotData* shot = s.hero.shot_normalAttackList.front().get();
            if (!shot) return;
            shot->hasEffect = true;
            auto attr = std::make_shared<CHitOptionAttrData>();
            attr->hitOptionType = E_HitOption::BLOODSUCKING;
            attr->statData->stat_uid = "blood_suck_void";
            // A chance of 100 percent and no cooldown leave only the strength, option_value_1, to
            // the row.
            attr->statData->incidenceRate = 100.0f;
            attr->statData->cooldown = 0.0f;
            attr->statData->option_value_1 = s.row.option_value_1;
            shot->attrList.push_back(std::move(attr));
        };
        t["voidforce_2"] = [](SideOf& s) {
            s.Register(Make<ESSS_Dummy>(s.row));
            StatManager& stat = s.hero.statData;
            // Taken once before the loop, so the bonus does not compound: 1000 attack at 10
            // percent with two empty slots gives 100 twice, 1200 rather than 1210. The cast drops
            // any fraction.
            const auto add =
                static_cast<std::int64_t>(static_cast<float>(stat.AttackPoint()) * s.row.option_value_1 / 100.0f);
            std::int32_t times = 0;
            if (s.stage) {
                for (const FriendData* data : PageSlots())
                    if (!data) ++times;
            } else if (s.pvp) {
                // A match has no loadout page to inspect, so the companions missing from a full
                // party of six are counted instead. More than six would give a negative number and
                // the loop would not run.
                times = 6 - static_cast<std::int32_t>(s.friends.size());
            }
            for (std::int32_t i = 0; i < times; ++i)
                stat.AttackPoint(stat.AttackPoint() + add);
        };
        t["skuld_1"] = [](SideOf& s) {
            s.Register(Make<ESSS_Dummy>(s.row));
            // Grows with each air companion: an option value of 0.1 and three of them give 0.3.
            const float sum = s.row.option_value_1 * static_cast<float>(AirCount(s));
            if (s.stage) {
                // In a stage the bonus is assigned to a field of its own, on the hero, the stage
                // and the companions. In a match it is added to the move speed itself, so running
                // that branch twice would count it twice.
                s.hero.statData.SkuldSpeed = sum;
                s.stage->fSkuld_move_speed = sum;
                for (BaseUnit* unit : s.friends)
                    if (unit) unit->statData.SkuldSpeed = sum;
            } else if (s.pvp) {
                s.hero.statData.MoveSpeed(s.hero.statData.MoveSpeed() + sum);
                for (BaseUnit* unit : s.friends)
                    if (unit) unit->statData.MoveSpeed(unit->statData.MoveSpeed() + sum);
            }
        };
        t["skuld_2"] = [](SideOf& s) {
            s.Register(Make<ESSS_Dummy>(s.row));
            StatManager& stat = s.hero.statData;
            // Adds the option value once per air companion: three of them at 5 raise the critical
            // stat by 15.
            for (std::int32_t i = AirCount(s); i > 0; --i)
                stat.CriticalPoint(stat.CriticalPoint() + s.row.option_value_1);
        };
        t["stormmind_1"] = [](SideOf& s) {
            auto skill = Make<ESSS_StormMind_I>(s.row);
            skill->value = s.row.option_value_1;
            s.Register(skill);
        };
        t["destruction_1"] = [](SideOf& s) {
            s.Register(Make<ESSS_Dummy>(s.row));
            if (GX::pd->selectClassType != 3 || s.hero.shot_normalAttackList.empty()) return;
            if (CShotData* shot = s.hero.shot_normalAttackList.front().get()) {
                // Without this flag the extra shot would not reach a fired shot. The count is then
                // increased, not set, so extra shots given by other effects remain.
                shot->hasEffect = true;
                shot->shot_count += 1;
            }
        };
        // Builds an entry for skills that differ only in their shot. The entry keeps the bare
        // pointer, so the path has to outlive the table, as the string literals passed below do.
        const auto attackShot = [](const char* path) {
            return [path](SideOf& s) {
                auto skill = Make<ESSS_AttackShot_NonDelay>(s.row);
                skill->value = static_cast<float>(s.row.cooldown);
                skill->shotPrefab = engine::TemplateRef(path);
                s.Register(skill);
                // The hero receives the same object the registry holds, and only when there is a
                // stage or match to run it.
                if (s.Registers()) s.hero.AddSpecialSkill(skill);
            };
        };
        t["zeros"] = attackShot("Prefabs/S3/Skill/Ranger/Active/Active_6/Shot/Shot_6");
        t["phenixeye"] = attackShot("Prefabs/S3/Skill/Magician/Active/Active_3/Shot/Shot_a");
        t["devils_necklace_1"] = [](SideOf& s) {
            auto skill = Make<ESSS_SuicideAttack>(s.row);
            // One data object serves the skill and every undead companion, so a later change to it
            // would show in all of them. The second option value becomes a factor: 50 turns into
            // 0.5.
            skill->data = std::make_shared<SuicideAttackData>(
                s.row.option_value_1, s.row.option_value_2 / 100.0f, s.row.duration,
                engine::TemplateRef("Prefabs/S3/SuicideShot/suicide_devils_necklace"));
            s.Register(skill);
            // Reaches only the companions present at registration; one that joins later is not
            // touched by this loop.
            for (BaseUnit* unit : s.friends)
                if (IsUndead(unit)) {
                    unit->hasSuicide = true;
                    unit->AttachSuicide(skill->data);
                }
        };
        t["demon_bone_cloth_1"] = [](SideOf& s) {
            auto skill = Make<ESSS_Dummy>(s.row);
            skill->value = s.row.option_value_1;
            s.Register(skill);
            StatManager& stat = s.hero.statData;
            // Ten percent of the maximum before any bonus, so three undead companions raise 1000
            // to 1300, not 1331.
            const auto add = static_cast<std::int64_t>(static_cast<float>(stat.MaxHealthPoint()) * 0.1f);
            for (BaseUnit* unit : s.friends) {
                if (!IsUndead(unit)) continue;
                stat.MaxHealthPoint(stat.MaxHealthPoint() + add);
                const std::int64_t max = unit->statData.MaxHealthPoint();
                // The fill has to come before the cut: with a maximum of 400 the two calls pass
                // 400 and then -200, which leaves the companion at half health whatever it had
                // before.
                unit->SetHealthPoint(max);
                unit->SetHealthPoint(-static_cast<std::int64_t>(static_cast<float>(max) * 0.5f));
            }
            // Placed after the loop so that the hero is refilled to the raised maximum.
            s.hero.SetHealthPoint(stat.MaxHealthPoint());
            if (s.stage)
                if (UIManager* hud = s.stage->um.Get()) hud->SetUIHeroHpGage(true); // forced: the refill shows at once
        };
        return t;
    }();
    return table;
}

} // namespace

// The views point at the keys of the static table, so they stay valid after the call, and they
// come out in sorted order.
std::vector<std::string_view> special_skill::Codes() {
    std::vector<std::string_view> codes;
    for (const auto& [code, entry] : Factory()) codes.push_back(code);
    return codes;
}

void GameData::SetEquipSpecialOption(HeroUnit* hero) {
    if (!hero) return;
    skill_effect::ForEachEquipSetRow(*this, [&](const SkillEffectDB& db) {
        if (db.apply_type == "equip_set_option") SetEquipSpecialOption(&db, hero);
    });
}

void GameData::SetEquipSpecialOption_Pvp(HeroUnit* hero, const std::vector<std::string>* list_skill_effect_id) {
    if (!hero || !list_skill_effect_id) return;
    // Ids without a row are skipped. Rows apply in list order, which matters because several
    // entries calculate from the stats as earlier ones left them.
    for (const std::string& id : *list_skill_effect_id)
        if (const SkillEffectDB* db = GetSkillEffectDB(id); db && db->apply_type == "equip_set_option")
            SetEquipSpecialOption(db, hero);
}

void GameData::SetEquipSpecialOption(const SkillEffectDB* db, HeroUnit* hero) {
    if (!hero || !db) return;
    const auto& table = Factory();
    const auto it = table.find(db->skill_code);
    // A code without an entry is ignored: nothing is registered and no stat changes.
    if (it == table.end()) return;
    SideOf side{*hero, hero->gm.Get(), false, {}, *db};
    side.pvp = !side.stage && hero->pvpType == E_PVPType::PVP;
    if (side.stage) {
        // Without a party the list stays empty, and the entries that loop over companions do
        // nothing.
        if (UnitCamp* party = side.stage->unitCamp.Get()) side.friends = party->GetFriendList();
    } else if (side.pvp) {
        if (const auto& hook = PvpMatchHooks::Current().FriendsOfSide) side.friends = hook(hero->direction);
    }
    // Must precede the entry, since voidforce_2 takes the list's size as the number of companions
    // in a match.
    std::erase(side.friends, nullptr);
    // A second row of a registered code: the registry refuses it with its log line, and
    // the one-time effects are not applied again.
    if (side.Registers() && special_skill::IsContain(side.stage, side.Side(), db->skill_code)) {
        // The call passes the row's code as the registry key, so a dummy with no key of its own is
        // enough to be refused.
        side.Register(std::make_shared<ESSS_Dummy>());
        return;
    }
    it->second(side);
}
