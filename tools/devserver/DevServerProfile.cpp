// The profile and hero creation requests answered from the account: the hero's name, sex
// and kingdom of a new account, the nation and the worn title.

#include "DevServer.h"
#include "JsonMembers.h"
#include "DevServerShopKit.h"
#include "RequestValues.h"

#include <nlohmann/json.hpp>

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kProfileKingdom = "griffon"; // the one kingdom the game offers

bool ProfileHasKingdom(const Json& user) {
    const std::string kingdom = user.value("user_kingdom", std::string());
    return !kingdom.empty() && kingdom != "~";
}

bool ProfileHasPlaceholderName(const Json& user) {
    return user.value("hero_name", std::string()).find('~') != std::string::npos;
}

/// The name, kingdom and sex of a creation or kingdom request; empty when sound, else why not.
std::string ProfileHeroFields(const Json& request, std::string& name, std::string& sex) {
    name = Text(request, "hero_name");
    sex = Text(request, "user_sex");
    if (name.empty()) return "hero_name is missing";
    if (name.find('~') != std::string::npos) return "hero_name holds \"~\"";
    if (Text(request, "user_kingdom") != kProfileKingdom) return "unknown kingdom";
    if (sex != "m" && sex != "f" && sex != "M" && sex != "F") return "user_sex is not m or f";
    return {};
}

/// Names the hero of an account without one.
std::string ProfileCreateHeroName(Json& account, const Json& request, Json& rdata) {
    std::string name, sex;
    if (std::string bad = ProfileHeroFields(request, name, sex); !bad.empty()) return bad;
    Json& user = account["tbl_user"];
    if (!user.value("hero_name", std::string()).empty()) return "the hero has a name already";
    SetMember(user, "hero_name", name);
    SetMember(user, "user_kingdom", kProfileKingdom);
    SetMember(user, "user_sex", sex);
    SetMember(rdata, "tbl_user", user);
    return {};
}

/// Sets the kingdom and sex of a named hero without a kingdom; a placeholder name takes the
/// sent one.
std::string ProfileSelectKingdom(Json& account, const Json& request, Json& rdata) {
    std::string name, sex;
    if (std::string bad = ProfileHeroFields(request, name, sex); !bad.empty()) return bad;
    Json& user = account["tbl_user"];
    if (user.value("hero_name", std::string()).empty()) return "the hero has no name";
    const bool placeholder = ProfileHasPlaceholderName(user);
    if (ProfileHasKingdom(user) && !placeholder) return "the hero has a kingdom already";
    if (placeholder) user["hero_name"] = name;
    SetMember(user, "user_kingdom", kProfileKingdom);
    SetMember(user, "user_sex", sex);
    SetMember(rdata, "tbl_user", user);
    return {};
}

std::string ProfileChangeCountry(Json& account, const Json& request, Json& rdata) {
    const std::string country = Text(request, "country");
    const Json* row = shopkit::RowWhere("NationDB", "nation_id", country);
    if (!row || shopkit::Int(*row, "activated") != 1) return "unknown nation " + country;
    Json& user = account["tbl_user"];
    SetMember(user, "country", country);
    SetMember(rdata, "tbl_user", user);
    return {};
}

/// Wears a title of the table whose hero-level condition the account meets; the guild
/// conditions are the guild area's and are not kept here.
std::string ProfileEquipUserTitle(Json& account, const Json& request, Json& rdata) {
    const auto id = WholeNumber(request, "spec_title_id");
    if (!id) return "spec_title_id is not a whole number";
    const Json* row = shopkit::RowWhere("TitleData", "title_id", *id);
    if (!row) return "unknown title " + std::to_string(*id);
    Json& user = account["tbl_user"];
    if (shopkit::Str(*row, "active_code") == "hero_level" && shopkit::Int(user, "user_level") < shopkit::Int(*row, "active_value"))
        return "the hero's level is below the title's";
    SetMember(user, "user_title", *id);
    SetMember(rdata, "tbl_user", user);
    return {};
}

} // namespace

bool DevServer::IsProfilePath(const std::string& path) {
    return path == "VHAccount/CreateHeroName" || path == "VHAccount/SelectKingdom" ||
           path == "VHAccount/ChangeCountry" || path == "VHAccount/EquipUserTitle";
}

void DevServer::SetProfileState(bool on) {
    std::lock_guard lock(mutex_);
    profileState_ = on;
}

std::string DevServer::ProfileLocked(const std::string& path, const Json& request, Json& rdata) {
    if (path == "VHAccount/CreateHeroName") return ProfileCreateHeroName(account_, request, rdata);
    if (path == "VHAccount/SelectKingdom") return ProfileSelectKingdom(account_, request, rdata);
    if (path == "VHAccount/ChangeCountry") return ProfileChangeCountry(account_, request, rdata);
    return ProfileEquipUserTitle(account_, request, rdata);
}

} // namespace devserver
