/*
 * Makes the dungeon screens' component classes known to the template system, in one list for the
 * lobby and one for the stage. Both functions only register types; they create no screens.
 */
#include "screens/dungeon/DungeonTemplateTypes.h"

#include "battle/GameManager.h"
#include "engine/render/Camera.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Controls.h"
#include "screens/dungeon/AdventureMap.h"
#include "screens/dungeon/ChallengeTowerCells.h"
#include "screens/dungeon/DungeonSlot.h"
#include "screens/dungeon/PopChallengeTower.h"
#include "screens/dungeon/PopContinue.h"
#include "screens/dungeon/PopDungeon.h"
#include "screens/dungeon/PopDungeonEnter.h"
#include "screens/dungeon/PopDungeonEnterDaily.h"
#include "screens/dungeon/PopDungeonResult.h"
#include "screens/dungeon/PopOfflineMode.h"
#include "screens/dungeon/PopPause.h"
#include "ui/UIReuseGrid.h"
#include "ui/UiWidgetTypes.h"
#include "screens/dungeon/UI_DungeonRank.h"
#include "screens/dungeon/UI_ScrollMap.h"
#include "screens/hero/PopRankHeroInfo.h"

// Covers the list, entry, result, tower, ranking, daily, offline and map screens together with
// their cells. A cell class needs its own entry, since registering a screen does not cover the
// cells inside it: PopChallengeTower and ChallengeTowerFloor are listed separately.
void RegisterDungeonTemplateTypes() {
    using engine::TemplateTypes;
    TemplateTypes::Register<PopDungeon>();
    TemplateTypes::Register<DungeonSlot>();
    TemplateTypes::Register<PopDungeonEnter>();
    TemplateTypes::Register<PopDungeonResult>();
    TemplateTypes::Register<PopChallengeTower>();
    TemplateTypes::Register<ChallengeTowerFloor>();
    TemplateTypes::Register<SlotChallengeTowerRank>();
    TemplateTypes::Register<ChallengeTowerCloud>();
    TemplateTypes::Register<UI_DungeonRank>();
    TemplateTypes::Register<RankSlot>();
    TemplateTypes::Register<PopDungeonEnterDaily>();
    TemplateTypes::Register<DungeonRewardDailyItem>();
    TemplateTypes::Register<PopDungeonContinue>();
    TemplateTypes::Register<PopOfflineMode>();
    TemplateTypes::Register<PopOfflineModeBoxSlot>();
    TemplateTypes::Register<UIReuseGrid>();
    // Adds the shared widget kinds through their own function, so they are not repeated here.
    RegisterUiWidgetTypes();
    TemplateTypes::Register<UI_ScrollMap>();
    TemplateTypes::Register<PopAdvance>();
    TemplateTypes::Register<MapMarker>();
    TemplateTypes::Register<MapScrollUI>();
    TemplateTypes::Register<StageSlot>();
    TemplateTypes::Register<PopRankHeroInfo>();
}

// The stage needs just the continue and pause popups; this list does not include the shared
// widgets or the lobby screens.
void RegisterDungeonStageTemplateTypes() {
    using engine::TemplateTypes;
    TemplateTypes::Register<PopContinue>();
    TemplateTypes::Register<PopPause>();
}
