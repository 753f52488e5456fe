// Scene popups, widget links and button bindings by method name, the tier icon's particles, and
// the queue of unlock notices that the lobby's unlock popup shows one after another.

#include "state/OpenManager.h"
#include "data/GameData.h"
#include "data/SceneLinks.h"
#include "engine/GameObject.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Controls.h"
#include "wire/AccountRecords.h"
#include "platform/Log.h"
#include "rules/display/GameDataDisplay.h"

namespace {

/// The button at a path under the target's object: null without a target or such a child.
engine::GameObject* ChildOfTarget(engine::Component* target, std::string_view path) {
    // A missing child is logged by GetUI_Transform, while a null target passes silently.
    return target ? GameDataDisplay::GetUI_Transform(&target->Owner(), path) : nullptr;
}

/// One click handler that calls the target's method by name, while the target lives.
void Bind(engine::Component* target, engine::Button* button, std::string_view method, std::any value) {
    if (!button) return;
    engine::Handle<engine::Component> handle(target);
    // The name is copied into a string because the view may refer to text that is gone by the time
    // of a click. The value is stored in the handler too, so each click passes the same one.
    engine::Set(button->onClick, [handle, name = std::string(method), value = std::move(value)] {
        if (engine::Component* live = handle.Get()) live->CallMethod(name, value);
    });
}

} // namespace

// ---- scene popups and widget links ------------------------------------------------------------

PopReboot* GameDataDisplay::GetUIReboot() {
    // The lookup is a replaceable callable and may be unset, so it is tested before the call. The
    // caller gets null both for an unset lookup and for a popup that is not found.
    const auto& find = data::Scenes().rebootPopup;
    return find ? find() : nullptr;
}

// A null parent returns null without a log entry; a path that leads nowhere is logged with the
// parent's name, so a renamed child shows up in the log.
engine::GameObject* GameDataDisplay::GetUI_Transform(engine::GameObject* parent, std::string_view path) {
    if (!parent) return nullptr;
    engine::GameObject* child = parent->Find(path);
    if (!child) platform::Log::Warning(parent->Name() + " " + std::string(path) + " is null");
    return child;
}

// A child without a button is skipped quietly here, whereas the overload that also takes a value
// logs a warning for it.
void GameDataDisplay::Set_OnClickEvent(engine::Component* target, std::string_view path,
                                       std::string_view method) {
    if (engine::GameObject* child = ChildOfTarget(target, path))
        if (auto* button = child->GetComponent<engine::Button>()) Set_OnClickEvent(target, button, method);
}

// Binds with an empty std::any, so a method linked this way must not expect a value in its
// argument.
void GameDataDisplay::Set_OnClickEvent(engine::Component* target, engine::Button* button,
                                       std::string_view method) {
    Bind(target, button, method, {});
}

void GameDataDisplay::Set_OnClickEvent(engine::Component* target, std::string_view path,
                                       std::string_view method, std::any value) {
    engine::GameObject* child = ChildOfTarget(target, path);
    if (!child) return;
    auto* button = child->GetComponent<engine::Button>();
    if (!button) {
        platform::Log::Warning(target->Owner().Name() + " " + std::string(path) + " has no button");
        return;
    }
    Set_OnClickEvent(target, button, method, std::move(value));
}

void GameDataDisplay::Set_OnClickEvent(engine::Component* target, engine::Button* button,
                                       std::string_view method, std::any value) {
    Bind(target, button, method, std::move(value));
}

// Asking for the particles has a side effect: the "light" child is switched off first, so the
// caller has to activate it again to show them. Null comes back for a null icon, a missing child
// or a child without a particle system.
engine::ParticleSystem* GameDataDisplay::GetPvpTierIconParticle(engine::GameObject* icon) {
    engine::GameObject* light = icon ? icon->FindChild("light") : nullptr;
    if (!light) return nullptr;
    light->SetActive(false);
    return light->GetComponent<engine::ParticleSystem>();
}

// ---- unlock notices ---------------------------------------------------------------------------

void GameDataDisplay::AddRelicObtained(const std::optional<std::vector<T_WEB_USER_RELIC>>& relics) {
    // An absent list changes nothing. A present but empty list still reaches ShowPopUnLock, which
    // can then show notices queued earlier.
    if (!relics) return;
    for (const T_WEB_USER_RELIC& relic : *relics)
        MutableData().relicObtainedList.push_back(relic.relic_id);
    // Called once after the loop, so that all relics of the batch are queued before the popup
    // opens.
    ShowPopUnLock();
}

// The rank is queued as text, and the notice is added before the popup call, which opens nothing
// while the lists are empty.
void GameDataDisplay::AddVipRankRaised(std::int32_t rank) {
    MutableData().vipRankRaisedList.push_back(std::to_string(rank));
    ShowPopUnLock();
}

// Without a lobby, or while the lobby shows a reward, the notices simply stay queued. Nothing here
// removes them, so a later call can still bring them up.
void GameDataDisplay::ShowPopUnLock() {
    MainScene* lobby = MutableData().GetMainSceneComponent();
    if (!lobby) return;
    if (const auto& showsReward = data::Scenes().lobbyShowsReward; showsReward && showsReward(lobby)) return;
    ShowPopUnLock(lobby);
}

void GameDataDisplay::ShowPopUnLock(MainScene* lobby) const {
    if (!lobby || !IsPopUnlockList()) return;
    if (const auto& open = data::Scenes().openUnlockPopup) open(lobby);
}

// Four of the lists belong to the game data, the fifth to the OpenManager singleton. A new kind of
// notice has to be added to this test, or the popup will not open when it is the only one waiting.
bool GameDataDisplay::IsPopUnlockList() const {
    const GameData& gd = Data();
    return !gd.relicObtainedList.empty() || !gd.skillObtainedList.empty() || !gd.dungeonOpenedList.empty() ||
           !gd.vipRankRaisedList.empty() || !OpenManager::Instance().listOpenData.empty();
}

void GameDataDisplay::ShowOpenNoticeGame(std::int32_t contentIndex) {
    if (const auto& open = data::Scenes().openNoticeGame) open(contentIndex);
}
