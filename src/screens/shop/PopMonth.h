#pragma once
// The monthly pass screen: one slot per pass id, each with its days left and its daily
// claim or purchase; it also answers the lobby badge of the passes.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "ui/PopBase.h"

class PopAnimCtrl;
class PopShopMonth;
class PopShop;
class MonthSlot;

class PopMonth : public PopBase {
public:
    /// The slot holders, one per pass id in pass-id order; each carries a MonthSlot.
    engine::Handle<engine::GameObject> obj_contents;
    engine::Handle<engine::Grid> grid;
    engine::Handle<engine::GameObject> obj_particle; ///< the claim effect
    engine::Handle<PopShopMonth> cPopShopMonth;
    engine::Handle<PopAnimCtrl> anim; ///< the open and close tween
    bool bMadePrefabs = false;

    /// Builds (the first time, the decorations) and redraws the slots.
    void Make() override;
    /// Whether some slot would show its badge; false without a content holder.
    [[nodiscard]] bool IsNotiOn_Main() const;
    /// Moves the claim effect under the slot and plays it.
    void PlayClaimEffect(engine::GameObject& slot);

    static void DeclareMethods(engine::MethodTable& m) { PopBase::DeclareMethods(m); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("main", &PopMonth::main)
            .Add("obj_contents", &PopMonth::obj_contents)
            .Add("grid", &PopMonth::grid)
            .Add("obj_particle", &PopMonth::obj_particle)
            .Add("cPopShopMonth", &PopMonth::cPopShopMonth)
            .Add("anim", &PopMonth::anim);
    }

protected:
    void OnShow() override;
};
