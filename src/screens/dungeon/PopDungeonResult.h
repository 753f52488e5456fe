#pragma once
// The lobby's result popup of the last dungeon or tower run: the dungeon's name and
// difficulty (or the floor's name), the score, ranking place and play time, and the
// rewards of every run played in a row, added up per money kind and per box kind. A dungeon
// result offers to play the same dungeon again (PopDungeonContinue).

#include "data/OrderedMap.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/GenericItemSlot.h"
#include "ui/PopBase.h"

#include <cstdint>
#include <string>
#include <vector>

class GameData;
class PopDungeonContinue;
struct ExtraDungeonDB;
struct ZoneDB;

class PopDungeonResult : public PopBase {
public:
    GameData* gd = nullptr;
    engine::Handle<engine::Label> txt_name, txt_score, txt_time, txt_rank;
    std::vector<engine::Handle<GenericItemSlot>> slotsReward;
    engine::Handle<engine::Grid> grid_reward;
    std::string snd_result; ///< clip played when shown; empty for none
    engine::Handle<engine::Label> lb_countdown;
    engine::Handle<engine::GameObject> obj_record;
    engine::Handle<engine::GameObject> obj_btnReplay; ///< shown for a dungeon result
    engine::Handle<PopDungeonContinue> cPopDungeonContinue;
    const ExtraDungeonDB* dungeonDB = nullptr;
    const ZoneDB* ChallengeTowerDB = nullptr;
    bool bRecord = false;
    bool bChallengeTower = false;
    /// The reward tally: goods kind (or box key) to amount, in the order first met.
    data::OrderedMap<std::string, std::int64_t> dicReward;

    void OpenUI(bool record);
    void SetData(bool record);
    void RefreshUI();
    void SetUIReward();
    /// Adds one run's goods to the tally: money kinds by amount, boxes by kind.
    void Rewarddivision(const std::vector<std::string>& goods);
    void SetUICountDown();
    void OnClickOk();
    /// Asks whether to play the dungeon of the result again.
    void OnClickReplay();
    void CloseCall();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("txt_name", &PopDungeonResult::txt_name)
            .Add("txt_score", &PopDungeonResult::txt_score)
            .Add("txt_time", &PopDungeonResult::txt_time)
            .Add("txt_rank", &PopDungeonResult::txt_rank)
            .Add("slotsReward", &PopDungeonResult::slotsReward)
            .Add("grid_reward", &PopDungeonResult::grid_reward)
            .Add("snd_result", &PopDungeonResult::snd_result)
            .Add("lb_countdown", &PopDungeonResult::lb_countdown)
            .Add("obj_record", &PopDungeonResult::obj_record)
            .Add("obj_btnReplay", &PopDungeonResult::obj_btnReplay)
            .Add("cPopDungeonContinue", &PopDungeonResult::cPopDungeonContinue);
    }

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
};
