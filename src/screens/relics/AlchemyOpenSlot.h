#pragma once
// Opening a locked alchemy sub slot: the price confirmation (and a second popup of the
// same shape the screen does not open) and the announcement of the opened slot.

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <cstdint>
#include <functional>
#include <string>

/// The price confirmation; yes closes it and runs the action it was opened with.
class PopAlchemyOpenSlot : public PopSubBase {
public:
    std::string cost_type;
    std::int64_t cost_value = 0;
    std::function<void()> callback_yes;
    engine::Handle<engine::Sprite> spr_money;
    engine::Handle<engine::Label> lb_cost;

    void OpenUI(std::string costType, std::int64_t costValue, std::function<void()> yes);
    void RefreshUI();
    void OnClickYes();
    void OnClickNo();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_money", &T::spr_money).Add("lb_cost", &T::lb_cost);
    }
};

/// A second confirmation of the same shape.
class PopAlchemySlotOpen : public PopAlchemyOpenSlot {
public:
    static void DeclareMethods(engine::MethodTable& m) { PopAlchemyOpenSlot::DeclareMethods(m); }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        PopAlchemyOpenSlot::Fields(f);
    }
};

/// "{n}번 슬롯 잠금해제": the opened slot, announced.
class PopAlchemyOpenSlotResult : public PopSubBase {
public:
    std::string sprite_name;
    std::int32_t alchemy_sub_id = 0;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> lb_name;
    engine::Handle<engine::Label> lb_desc;
    engine::Handle<engine::AudioSource> snd_open;

    void OpenUI(std::string spriteName, std::int32_t subId);
    void RefreshUI();
    void ResetTweens();
    void OnClickClose() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("spr_icon", &PopAlchemyOpenSlotResult::spr_icon)
            .Add("lb_name", &PopAlchemyOpenSlotResult::lb_name)
            .Add("lb_desc", &PopAlchemyOpenSlotResult::lb_desc)
            .Add("snd_open", &PopAlchemyOpenSlotResult::snd_open);
    }
};
