#pragma once
// The revive offer of a dungeon run: the price of one revive, paid through the server
// (locally and unpaid in the practice level) to revive the party; a refusal or the back
// key ends the stage in defeat.

#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopEscapeKey.h"

#include <cstdint>
#include <string>

struct T_WEB_STAGE_DUNGEON_REVIVE;

class PopContinue : public PopEscapeKey {
public:
    engine::Handle<engine::Sprite> spr_costIcon;
    engine::Handle<engine::Label> txt_cost;
    std::string moneyName = "oracle";
    std::int32_t cost = 200;

    void OpenUI();
    void RefreshUI();
    void OnClickYes();
    void CallbackDungeonRevive(const T_WEB_STAGE_DUNGEON_REVIVE& reply);
    void OnClickNo() { Close(); }
    /// Gives up: the stage ends in defeat.
    void Close() override;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("gm", &PopContinue::gm).Add("spr_costIcon", &PopContinue::spr_costIcon).Add("txt_cost", &PopContinue::txt_cost);
    }

protected:
    void OnHide() override;

private:
    void Revive();
};
