#pragma once
// The reward popup of a short goods list: one goods slot per entry, a sound when it opens
// and particles once its opening animation has ended.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

#include <string>
#include <vector>

class GenericItemSlot;
class MainScene;
class PopAnimCtrl;
namespace engine {
class Grid;
class ParticleSystem;
} // namespace engine

class PopGetReward : public PopSubBase {
public:
    engine::Handle<MainScene> main;
    engine::Handle<PopAnimCtrl> anim;
    engine::Handle<engine::ParticleSystem> particleEff;
    engine::Handle<engine::Grid> itemGrid;
    std::vector<engine::Handle<GenericItemSlot>> slots;
    std::string snd_get;

    /// Shows the first `len` goods strings, one slot each; entries beyond the slots (or a
    /// count beyond the list) are left out with a warning.
    void Open(const std::vector<std::string>& goods, int len);
    /// The opening has ended: the particles show and play.
    void AnimDoneCallBack();
    void CloseCallBack();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopGetReward::main)
            .Add("anim", &PopGetReward::anim)
            .Add("particleEff", &PopGetReward::particleEff)
            .Add("itemGrid", &PopGetReward::itemGrid)
            .Add("slots", &PopGetReward::slots)
            .Add("snd_get", &PopGetReward::snd_get);
    }

protected:
    void OnShow() override;
};
