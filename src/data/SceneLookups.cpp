// GameData's lookups of the scene roots, answered by the installed scene links,
// and the community page.
#include "data/GameData.h"
#include "data/SceneLinks.h"
#include "state/PTestManager.h"
#include "engine/Engine.h"
#include "platform/DeploymentSettings.h"

namespace data {
namespace {

SceneLinks& Installed() {
    static SceneLinks links;
    return links;
}

} // namespace

void InstallSceneLinks(SceneLinks links) {
    // The whole set is replaced: an entry left empty in the new links does not keep its earlier
    // function.
    Installed() = std::move(links);
}

const SceneLinks& Scenes() {
    return Installed();
}

} // namespace data

MainScene* GameData::GetMainSceneComponent() {
    const auto& find = data::Scenes().mainScene;
    // Calling an empty std::function throws, so a link that is not installed has to be answered
    // with null here.
    return find ? find(*this) : nullptr;
}

TitleScene* GameData::GetTitleSceneComponent() const {
    const auto& find = data::Scenes().titleScene;
    return find ? find() : nullptr;
}

GameManager* GameData::GetGameManagerComponent() {
    const auto& find = data::Scenes().gameManager;
    return find ? find(*this) : nullptr;
}

PVPGameManager* GameData::GetPVPGameManagerComponent() {
    const auto& find = data::Scenes().pvpGameManager;
    return find ? find(*this) : nullptr;
}

// The beta test comes first, so its toast appears even when shownAtFirst is true. Otherwise the
// page opens only with a running engine that reports the editor, shownAtFirst false and a
// community_url setting present; in other cases the call does nothing.
void GameData::ShowCafeHome(bool shownAtFirst) {
    if (PTestManager::Instance().bBetaTesting) {
        static const std::string kNotInTest = "테스트 버전에선 사용할수 없습니다.";
        if (const auto& toast = data::Scenes().toast) toast(kNotInTest, 1.0f);
        return;
    }
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine || !engine->GetApplication().IsEditor() || shownAtFirst) return;
    if (const auto url = platform::DeploymentSettings::Instance().Find("community_url"))
        engine->GetApplication().OpenUrl(*url);
}
