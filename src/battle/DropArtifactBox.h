#pragma once
// The mystery box of the battle HUD: shown with a chosen box id, tapped for its
// reward (a normal box) or its buff offer (an advert box).

#include "battle/DropItem.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/template/FieldDecl.h"

#include <cstdint>

class GameManager;

class DropArtifactBox : public engine::Component {
public:
    DropArtifactBox();
    DropArtifactBox(const DropArtifactBox&);

    std::int32_t mystery_box_id = 1;
    engine::Handle<engine::GameObject> obj_box_normal;
    engine::Handle<engine::GameObject> obj_box_ad;
    bool isLock = false;
    engine::Handle<GameManager> gm;

    /// Shows the box with that id, or a random one for -1.
    void ShowMysteryBox(std::int32_t id);
    void HideMysteryBox();
    void OnClick();
    /// Shows a granted money reward at the hero: up to 10 items, the first carrying the amount.
    void CreateItem(std::int64_t amount, GameType::E_DropType type);
    /// The box id for a request (-1: random among the boxes that can be offered now).
    void SetMysteryBoxId(std::int32_t id);

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("obj_box_normal", &DropArtifactBox::obj_box_normal)
            .Add("obj_box_ad", &DropArtifactBox::obj_box_ad)
            .Add("gm", &DropArtifactBox::gm);
    }

private:
    void OnCreate() override;
};
