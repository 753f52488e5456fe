// The hero screens' requests answered from the account: hero skill unlocks paid at the
// skill table's prices and the equipped skill lists.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "RequestValues.h"

#include <nlohmann/json.hpp>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;
using namespace shopkit;

/// Unlocks a skill of the table for its cost, or its instant cost; an unlocked skill is
/// refused, as is a cost the account cannot pay.
std::string BuyHeroSkill(Json& account, const Json& request, Json& rdata) {
    const std::string id = Text(request, "skill_id");
    const Json* row = RowWhere("HeroSkillDB", "skill_id", id);
    if (!row) return "unknown skill " + id;
    const auto instant = WholeNumber(request, "instant_flag");
    if (!instant || (*instant != 0 && *instant != 1)) return "instant_flag is not 0 or 1";
    Json& skills = account["tbl_user_hero_skill_list"];
    if (!skills.is_array()) skills = Json::array();
    Json* owned = nullptr;
    for (auto& skill : skills)
        if (Str(skill, "skill_id") == id) owned = &skill;
    // Only level 1 is learnt; any other level is a skill still to unlock.
    if (owned && Int(*owned, "skill_level") == 1) return "the skill is unlocked already";
    const std::string kind = Str(*row, *instant ? "instant_cost_type" : "cost_type");
    const std::int64_t cost = Int(*row, *instant ? "instant_cost_value" : "cost_value");
    if (*instant && kind == "~") return "the skill has no instant unlock";
    Purchase p{EditableCopy(account)};
    if (cost > 0)
        if (std::string refused = Pay(p, kind, cost); !refused.empty()) return refused;
    Json unlocked = owned ? *owned : Json{{"skill_id", id}, {"skill_level", 0}, {"skill_require_count", 0}};
    SetMember(unlocked, "skill_level", 1);
    SetMember(rdata, "goods_data", GoodsData(p));
    account = std::move(p.account);
    Json& list = account["tbl_user_hero_skill_list"];
    bool replaced = false;
    for (auto& skill : list)
        if (Str(skill, "skill_id") == id) {
            skill = unlocked;
            replaced = true;
        }
    if (!replaced) list.push_back(unlocked);
    SetMember(rdata, "tbl_user_hero_skill_list", ArrayOf(unlocked));
    return {};
}

/// Stores the equipped lists; an empty list keeps the stored one, since each skill screen
/// sends only its own list.
std::string SetUserSkill(Json& account, const Json& request, Json& rdata) {
    Json& option = account["tbl_user_option"];
    for (const char* key : {"hero_skill_list", "pvp_skill_list"}) {
        const std::string list = Text(request, key);
        if (!list.empty()) option[key] = list;
    }
    rdata["tbl_user_option_skill"] = ObjectOf({{"hero_skill_list", option.value("hero_skill_list", "")},
                                      {"pvp_skill_list", option.value("pvp_skill_list", "")}});
    return {};
}

} // namespace

bool DevServer::IsHeroPath(const std::string& path) {
    return path == "VHHeroSkill/BuyHeroSkill" || path == "VHUserOption/SetUserSkill";
}

std::string DevServer::HeroLocked(const std::string& path, const Json& request, Json& rdata) {
    if (path == "VHHeroSkill/BuyHeroSkill") return BuyHeroSkill(account_, request, rdata);
    return SetUserSkill(account_, request, rdata);
}

} // namespace devserver
