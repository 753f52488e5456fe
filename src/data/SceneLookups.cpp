// GameData's lookups of scene components by object name, with their caches. A
// cached component whose scene was unloaded reads as gone (its handle no longer
// resolves), so the next call searches again.
#include "app/MainScene.h"
#include "app/TitleScene.h"
#include "battle/GameManager.h"
#include "data/GameData.h"
#include "state/PTestManager.h"
#include "engine/Engine.h"
#include "platform/DeploymentSettings.h"
#include "platform/Log.h"
#include "pvp/match/PVPGameManager.h"

namespace {

bool ActiveSceneIs(const engine::Engine& engine, std::string_view name) {
    return const_cast<engine::Engine&>(engine).GetScenes().ActiveName() == name;
}

template <class T>
T* FindOn(const engine::Engine& engine, std::string_view objectName) {
    engine::GameObject* object = engine.FindObject(objectName);
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

MainScene* GameData::GetMainSceneComponent() {
    if (MainScene* cached = cachedMainscene.Get()) return cached;
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine || !ActiveSceneIs(*engine, "MainScene")) return nullptr;
    MainScene* found = FindOn<MainScene>(*engine, "MainScene");
    if (found) cachedMainscene = found;
    return found;
}

TitleScene* GameData::GetTitleSceneComponent() const {
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine || !ActiveSceneIs(*engine, "TitleScene")) return nullptr;
    return FindOn<TitleScene>(*engine, "TitleScene");
}

GameManager* GameData::GetGameManagerComponent() {
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    engine::GameObject* object = engine->FindObject("GameManager");
    if (!object) return nullptr;
    GameManager* found = object->GetComponent<GameManager>();
    cachedGamemanager = found;
    return found;
}

PVPGameManager* GameData::GetPVPGameManagerComponent() {
    if (PVPGameManager* cached = cachedPVPGamemanager.Get()) return cached;
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine || !(ActiveSceneIs(*engine, "PVPGameScene") || ActiveSceneIs(*engine, "PVPSimScene")))
        return nullptr;
    PVPGameManager* found = FindOn<PVPGameManager>(*engine, "PVPGameManager");
    if (found) cachedPVPGamemanager = found;
    return found;
}

void GameData::ShowCafeHome(bool shownAtFirst) {
    if (PTestManager::Instance().bBetaTesting) {
        static const std::string kNotInTest = "테스트 버전에선 사용할수 없습니다.";
        if (MainScene* lobby = GetMainSceneComponent()) {
            if (LineMsg* line = lobby->cLineMsg.Get()) line->SetMsg(kNotInTest, 1.0f, 0.0f);
        } else if (GameManager* stage = GetGameManagerComponent()) {
            if (UIManager* hud = stage->um.Get())
                if (LineMsg* line = hud->cLineMsg.Get()) line->SetMsg(kNotInTest, 1.0f, 0.0f);
        }
        return;
    }
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine || !engine->GetApplication().IsEditor() || shownAtFirst) return;
    if (const auto url = platform::DeploymentSettings::Instance().Find("community_url"))
        engine->GetApplication().OpenUrl(*url);
}
