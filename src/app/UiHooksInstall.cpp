#include "app/UiHooksInstall.h"

#include "app/Loading.h"
#include "app/MainScene.h"
#include "app/PopReboot.h"
#include "battle/DropArtifactBox.h"
#include "battle/GameManager.h"
#include "battle/HudScreenKinds.h"
#include "battle/PopupStagePauseInstall.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "engine/template/TemplateFields.h"
#include "screens/content/ClearReward.h"
#include "screens/content/PopBuff.h"
#include "screens/content/PopClear.h"
#include "state/GX.h"
#include "ui/LobbyLoading.h"
#include "ui/PartialUIMysteryBoxDesc.h"

namespace app {

void InstallUiHooks() {
    LobbyLoading::Current().loadScene = [](const std::string& sceneName) {
        if (MainScene* lobby = GX::gd->GetMainSceneComponent())
            if (Loading* loading = lobby->cLoading.Get()) loading->LoadLevelWithEmptyScene(sceneName, -1);
    };
    HudScreenKinds::Current().registerTemplateTypes = [] {
        engine::TemplateTypes::Register<UIManager>();
        engine::TemplateTypes::Register<ClearReward>();
        engine::TemplateTypes::Register<PopBuff>();
        engine::TemplateTypes::Register<PopClear>();
    };
    InstallPopupStagePause();
}

} // namespace app
