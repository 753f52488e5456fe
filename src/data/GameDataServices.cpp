// GameData's small services: boot settings, the end of the login chain, restart,
// the busy test, tutorial flags, stored options and a few conversions.
#include "state/OpenManager.h"
#include "data/GameData.h"
#include "data/SceneLinks.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "platform/DeploymentSettings.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "state/AccountSync.h"
#include "state/RelicManager.h"
#include "state/PersistData.h"
#include "wire/UserOptionRecords.h"

#include <charconv>

namespace {

// Accepts true or false in either case with spaces around it, so " TRUE " gives true. Anything
// else, "1" included, gives nullopt, which lets callers tell a bad value from false. The words
// compared against must be lower case, because only the input is lowered.
std::optional<bool> ParseBool(std::string_view s) {
    s = platform::TrimSpace(s);
    auto equalsIgnoreCase = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
        return true;
    };
    if (equalsIgnoreCase("true")) return true;
    if (equalsIgnoreCase("false")) return false;
    return std::nullopt;
}

// The parts are views into the given text, which must outlive them. Empty parts are kept: "a//b"
// gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The index runs one past the last character so that the part after the final separator is
    // also added.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == separator) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

} // namespace

void GameData::SetSystemSettingInfo() {
    const std::string name =
        platform::DeploymentSettings::Instance().Find(kSettingsTextKey).value_or(kStoreSettingsText);
    std::optional<std::string> settings;
    try {
        settings = engine::Resources().LoadText(name);
    } catch (const engine::ResourcePathError&) {
        // A name that is no plain resource path reads nothing; it is reported as missing.
    }
    // Without a settings text the call returns early and every setting keeps its present value.
    if (!settings) {
        platform::Log::Error("the settings text " + name + " is missing");
        return;
    }
    SetSystemSettingInfo(*settings);
}

// Takes comma-separated key=value items. A bad value is logged and leaves its field as it was,
// without stopping the items after it.
void GameData::SetSystemSettingInfo(std::string_view settingsText) {
    for (const std::string_view item : Split(settingsText, ',')) {
        const auto parts = Split(item, '=');
        // A key is looked for anywhere in the item, not compared whole, so spaces around it do no
        // harm. If an item holds several known words, the first branch below that matches wins.
        const auto has = [&](std::string_view key) { return item.find(key) != std::string_view::npos; };
        if (!has("isLive") && !has("platformType") && !has("version") && !has("isPatch")) continue;
        if (parts.size() < 2) {
            platform::Log::Warning("systemSettingInfo item without a value: " + std::string(item));
            continue;
        }
        // Only the text between the first and second equals sign counts as the value.
        const std::string_view value = parts[1];
        const auto badValue = [&] {
            platform::Log::Warning("systemSettingInfo item with a bad value: " + std::string(item));
        };
        if (has("isLive")) {
            if (const auto b = ParseBool(value))
                isLive = *b;
            else
                badValue();
        } else if (has("platformType")) {
            std::int32_t n = 0;
            const std::string_view digits = platform::TrimSpace(value);
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
            // The whole trimmed text must be a number from 0 to 5, the range of PlatformType: "3"
            // selects IOS, while "3x" and "6" are refused. Widen the range when an enumerator is
            // added.
            if (ec == std::errc() && end == digits.data() + digits.size() && n >= 0 && n <= 5)
                platformType = static_cast<GameType::PlatformType>(n);
            else
                badValue();
        } else if (has("version")) {
            // The version is stored as written, without trimming.
            strClientVersion = std::string(value);
        } else if (const auto b = ParseBool(value)) {
            isPatch = *b;
        } else {
            badValue();
        }
    }
}

// The resource text wins over the deployment setting, which wins over the built-in name. A
// resource holding only spaces counts as absent.
std::string GameData::GetEditorLoginID() const {
    if (const auto id = engine::Resources().LoadText("EditorLoginID")) {
        const std::string_view trimmed = platform::TrimSpace(*id);
        if (!trimmed.empty()) return std::string(trimmed);
    }
    return platform::DeploymentSettings::Instance().Find("editor_login_id").value_or("dev-editor-login");
}

std::string GameData::GetIdentity() const {
    return PersistData::GetInstance().heroName;
}

void GameData::SetReceivedAllInfoAndInitialize() {
    // The flag is raised before the managers run, so code they call already sees the login data as
    // received.
    bReceivedAllInfo = true;
    RelicManager::Instance().InitRelicList();
    RelicManager::Instance().SendFirstPortraitEquipped();
    OpenManager::Instance().CheckStatus();
}

void GameData::ClearListUnlock() {
    relicObtainedList.clear();
    skillObtainedList.clear();
    dungeonOpenedList.clear();
    vipRankRaisedList.clear();
}

// Empties the unlock lists and drops pending requests before the title scene loads, so neither
// carries over into the new session. The loadScene hook takes precedence over the running engine;
// with neither, no scene is loaded.
void GameData::ReStart() {
    ClearListUnlock();
    if (const auto& drop = state::Sync().dropPendingRequests) drop();
    if (loadScene)
        loadScene("TitleScene");
    else if (auto* running = engine::Engine::CurrentOrNull())
        running->GetScenes().Load("TitleScene");
}

// Busy means the preloader is up, a request is in progress or scene input is locked. A hook that
// is not set counts as not busy.
bool GameData::IsConnecting() const {
    if (isPreLoader) return true;
    if (const auto& connecting = state::Sync().isConnecting; connecting && connecting()) return true;
    const auto& locked = data::Scenes().inputLocked;
    return locked && locked();
}

// ---- tutorial flags ------------------------------------------------------------------------

// The server keeps the tutorial text as "True"/"False" items; older texts hold "1"/"0".
// Both read as done; the client writes the server's form.
void GameData::SetTutorFlag(const std::optional<std::string>& tutorialText) {
    // Cleared first, so an absent text means no step is done.
    tutorFlags = 0;
    if (!tutorialText) return;
    const auto items = Split(*tutorialText, '/');
    // Item i becomes bit i, so "True/False/1" gives 1 + 4 = 5. Stopping at 31 items keeps the sign
    // bit clear, which IsClearTutor relies on when it tests for a value above zero.
    for (std::size_t i = 0; i < items.size() && i < 31; ++i)
        if (items[i] == "1" || items[i] == "True") tutorFlags |= 1 << i;
}

// Builds the text in the shared member sb, overwriting what it held. Each step ends with a slash,
// so flags of 5 start "True/False/True/"; SetTutorFlag reads the empty last part as not done.
std::string GameData::GetTutorFlag() {
    sb.clear();
    for (int i = 0; i < kTutorialSteps; ++i) {
        sb += (tutorFlags & (1 << i)) != 0 ? "True" : "False";
        sb += '/';
    }
    return sb;
}

bool GameData::IsClearTutor(std::int32_t step) const {
    if (step < 0 || step >= 31) return false;
    return tutorFlags > 0 && (tutorFlags & (1 << step)) != 0;
}

void GameData::ClearTutorial(std::int32_t step, bool send) {
    // A step already done returns here, so it is not sent a second time.
    if (step < 0 || step >= 31 || (tutorFlags & (1 << step)) != 0) return;
    // The bit is set before the text is built, so the request carries the new step. It also stays
    // set locally when nothing is sent.
    tutorFlags |= 1 << step;
    const auto& setUserOption = state::Sync().setUserOption;
    if (!send || !setUserOption) return;
    // The callback holds this object's pointer, so the object must still exist when the reply
    // arrives.
    setUserOption("tutorial_data", GetTutorFlag(),
                   [this](const T_WEB_USER_OPTION_SET_USER_OPTION& reply) { CallBackTutoricalClear(reply); });
}

void GameData::CallBackTutoricalClear(const T_WEB_USER_OPTION_SET_USER_OPTION& reply) {
    PersistData& pd = PersistData::GetInstance();
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    if (reply.tbl_user_option) pd.SetUserOption(*reply.tbl_user_option);
    // Rebuilds the flags from the stored text after the reply's options are applied. This replaces
    // the local bits, so a step missing from that text is no longer done.
    SetTutorFlag(pd.tutorial_data);
}

// ---- stored options ------------------------------------------------------------------------

void GameData::GetSkillAuto() {
    _isSkillAuto = SettingsGetInt("skillAuto", 0) == 1;
}

void GameData::SetSkillAuto(bool on) {
    SettingsSetInt("skillAuto", on ? 1 : 0);
    // SettingsSetInt does not save by itself, so a setter that must persist calls Save as here.
    platform::SettingsStore::Current().Save();
    _isSkillAuto = on;
}

void GameData::GetShotQuakeOption() {
    // Defaults to on when nothing is stored, unlike the skill option above.
    isShotQuake = SettingsGetInt("shotquake_option", 1) == 1;
}

std::string GameData::SettingsGetString(std::string_view key, std::string_view fallback) const {
    return platform::SettingsStore::Current().GetString(key, fallback);
}

std::int32_t GameData::SettingsGetInt(std::string_view key, std::int32_t fallback) const {
    return platform::SettingsStore::Current().GetInt(key, fallback);
}

void GameData::SettingsSetString(std::string_view key, std::string_view value) {
    platform::SettingsStore::Current().SetString(key, value);
}

void GameData::SettingsSetInt(std::string_view key, std::int32_t value) {
    platform::SettingsStore::Current().SetInt(key, value);
}

// ---- numbers -------------------------------------------------------------------------------

std::int32_t GameData::GetGoldPercent() const {
    // The cast drops any fraction of the stat before the relic's power is added: 12.9 and 5 give
    // 17.
    return static_cast<std::int32_t>(array_stat_option[10]) +
           RelicManager::Instance().GetRelicPower("R_1014");
}

std::int32_t GameData::GetExpPercent() const {
    return static_cast<std::int32_t>(array_stat_option[9]) + RelicManager::Instance().GetRelicPower("R_1701");
}

std::int32_t GameData::GetOfflineTime(std::int32_t zoneNumber) const {
    // Both ends of a row's stage range are inclusive, and the first matching row in the
    // container's order wins. A zone outside all rows gives 0.
    for (const auto& [key, row] : dicOfflineDB)
        if (row.min_stage <= zoneNumber && zoneNumber <= row.max_stage) return row.offline_time;
    return 0;
}
