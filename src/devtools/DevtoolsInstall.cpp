/*
 * Connects the developer tools to the engine in two steps: one function enters component classes
 * in the template registry, the other turns each usable template below "Scenes/Dev/" into a named
 * scene. A scene's content is built from its template by a callback, which looks up the template
 * library through the scene it is given.
 */
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/DevtoolsInstall.h"

#include "devtools/DPSTool.h"
#include "devtools/DamageTestLists.h"
#include "devtools/DamageTestScene.h"
#include "devtools/DevNames.h"
#include "devtools/DevOverlays.h"
#include "devtools/DummyUnit.h"
#include "devtools/FriendSkillTeseter.h"
#include "devtools/MonsterSpawnTester.h"
#include "devtools/VHTestPlugins.h"
#include "devtools/TestScene.h"
#include "devtools/ZoneMaker.h"
#include "battle/FieldTemplateTypes.h"
#include "battle/FriendUnit.h"
#include "data/DataConnectorManager.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/MonCamp.h"
#include "battle/MonsterSpawnMgr.h"
#include "battle/UnitCamp.h"
#include "engine/Engine.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/LineMsg.h"
#include "ui/UiWidgetTypes.h"
#include "engine/Scene.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "platform/Log.h"

namespace devtools {

// Puts the shared widget and field types in the registry along with the tools' own, because the
// tool scenes use both. A new tool component that a scene template should hold needs its own line
// here.
void RegisterDevtoolsTemplateTypes() {
    using engine::TemplateTypes;
    RegisterUiWidgetTypes();
    RegisterFieldTemplateTypes(); // the damage scene's stage, hero and HUD
    TemplateTypes::Register<LineMsg>(); // the tool scenes' toast
    TemplateTypes::Register<DataConnectorManager>(); // loads the tables for a tool scene opened directly
    TemplateTypes::Register<DummyUnit>();
    TemplateTypes::Register<DTSkillSlot>();
    TemplateTypes::Register<DTEquipItem>();
    TemplateTypes::Register<DTMyEquipSlot>();
    TemplateTypes::Register<DamageTestScene>();
    TemplateTypes::Register<DPSTool>();
    TemplateTypes::Register<MonsterSpawnTester>();
    TemplateTypes::Register<MonsterCounting>();
    TemplateTypes::Register<ZoneMaker>();
    TemplateTypes::Register<TestScene>();
    TemplateTypes::Register<testscript>();
    TemplateTypes::Register<ZMSlotMap>();
    TemplateTypes::Register<ZMSlotMonster>();
    TemplateTypes::Register<ZMSlotWave>();
    TemplateTypes::Register<FriendSkillTeseter>();
    TemplateTypes::Register<FPS_Ui>();
    TemplateTypes::Register<ShowMem>();
    TemplateTypes::Register<CaptureImage>();
    TemplateTypes::Register<FontChange>();
    TemplateTypes::Register<MakeSequenceName>();
    TemplateTypes::Register<Test_Sprite>();
    TemplateTypes::Register<OnClickTestSlot>();
    TemplateTypes::Register<VHTestPluginManager>();
    TemplateTypes::Register<VHTestPermission>();
    TemplateTypes::Register<VHTestPushMessage>();
    TemplateTypes::Register<VHTestGameServices>();
    TemplateTypes::Register<VHTestRewardedAd>();
    TemplateTypes::Register<VHTestRewardedVideo>();
    TemplateTypes::Register<VHTestAttribution>();
    TemplateTypes::Register<VHTestPushService>();
}

// The template name serves as the scene name and as the last part of the path: a template "Arena"
// becomes scene "Arena", built from "Scenes/Dev/Arena".
int RegisterToolScenes(engine::Engine& engine) {
    int count = 0;
    for (const std::string& name : ListTemplates(engine.GetResources(), "Scenes/Dev")) {
        // Names that fail the check are neither registered nor counted, so three listed names with
        // one rejected return 2.
        if (!IsSafeName(name)) continue;
        const std::string path = "Scenes/Dev/" + name;
        // The path is captured by value because the loop's string is gone once this iteration
        // ends, while the callback may run much later.
        engine.GetScenes().Register(name, [path](engine::Scene& scene) {
            // A template that yields nothing is only logged; the scene itself stays registered and
            // opens without content.
            if (!engine::TemplateLibrary::Of(scene.GetEngine()).Instantiate(path))
                platform::Log::Error("scene template \"" + path + "\" is empty");
        });
        ++count;
    }
    return count;
}

} // namespace devtools
#endif
