#pragma once
// The common base of the dungeon entry popups: the difficulty arrows, the number of runs
// in a row with plus and minus buttons that repeat while held, the cost of the chosen
// paid runs, the entry request (free while a free entry remains, else after a confirm),
// the practice level that starts without a request, the play flags set before the stage
// scene loads, and a lobby refresh once the daily free entries have reset.

#include "data/tables/DungeonTables.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <optional>
#include <string>

class GameData;
class PersistData;
class PopDungeon;
struct T_WEB_STAGE_ENTER_DUNGEON;

class PopDungeonEnterBase : public PopSubBase {
public:
    static constexpr float kHoldDelay = 0.2f;   ///< a held button repeats after this
    static constexpr float kMinusPeriod = 0.12f; ///< the repeat of a held minus

    engine::Handle<PopDungeon> cParent;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> txt_name, txt_desc;
    engine::Handle<engine::GameObject> obj_difficulty;
    engine::Handle<engine::Label> txt_difficulty;
    engine::Handle<engine::Label> txt_ticketNum;
    engine::Handle<engine::Label> lb_enterCount; ///< its parent is the run counter
    engine::Handle<engine::Sprite> spr_cost;
    PersistData* pd = nullptr;
    GameData* gd = nullptr;
    const ExtraDungeonDB* extraDungeonDB = nullptr;
    bool bPlus = false, bMinus = false;
    float fPlustime = 0.0f;
    bool bPlusTime = false, bMinusTime = false;
    float refreshTime = 5.0f;
    float currRefreshTime = 0.0f;

    /// Draws the popup for a dungeon row; the base does nothing.
    virtual void SetData(const ExtraDungeonDB& /*row*/) {}
    /// Redraws the popup; the base does nothing.
    virtual void RefreshUI() {}

    /// Caps the level at the dungeon's highest, keeps the row's key and draws it.
    void SetDataDungeonLevel(const std::string& dungeonId, std::int32_t level);
    void SetUICost();
    void SetUIEnteringCount();
    void SetDungeonLevel();
    [[nodiscard]] bool IsClearedPreviousLevel() const;
    /// The highest level of a clear text ("level=time/" entries); 0 for none.
    [[nodiscard]] static std::int32_t GetClearedLevel(const std::string* clearText);
    /// The cost of the chosen paid runs; 0 when every run is free.
    [[nodiscard]] std::int64_t multiCost() const;
    /// The same; none (and an error line) when a price row it needs is missing.
    [[nodiscard]] std::optional<std::int64_t> MultiCostChecked() const;
    /// The price of the first `n` paid entries of a day: the running total of the rows,
    /// then the last row's price for each entry beyond it; none when a row up to `n` is missing.
    [[nodiscard]] static std::optional<std::int64_t> TotalPrice(const std::string& dungeonId, std::int32_t n);
    void PlayDungeon();
    void OnClickYes();
    void PlayDungeonAutomatically();
    void PlayDungeonPracticeMode();
    void CallbackPlayDungeon(const T_WEB_STAGE_ENTER_DUNGEON& reply);
    void InitPlayData();
    void SetStageInfoAndGoGameScene();
    void OnClickNo();
    void OnClickPlus();
    void OnClickMinus();
    void OnPressPlus();
    void OnReleasePlus();
    void OnPressMinus();
    void OnReleaseMinus();
    void OnClickLevelLeft();
    void OnClickLevelRight();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &PopDungeonEnterBase::cParent)
            .Add("spr_icon", &PopDungeonEnterBase::spr_icon)
            .Add("txt_name", &PopDungeonEnterBase::txt_name)
            .Add("txt_desc", &PopDungeonEnterBase::txt_desc)
            .Add("obj_difficulty", &PopDungeonEnterBase::obj_difficulty)
            .Add("txt_difficulty", &PopDungeonEnterBase::txt_difficulty)
            .Add("txt_ticketNum", &PopDungeonEnterBase::txt_ticketNum)
            .Add("lb_enterCount", &PopDungeonEnterBase::lb_enterCount)
            .Add("spr_cost", &PopDungeonEnterBase::spr_cost);
    }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// Sends the entry with the free flag.
    void SendEnter(int isFree);
    /// The kind of the list that opened the popup (raid when none).
    [[nodiscard]] std::int32_t ListKind() const;
};
