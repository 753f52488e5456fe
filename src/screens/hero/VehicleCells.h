/*
 * Declares cells that hold handles to their widgets, a link to the screen they belong to and a
 * plain pointer to the table row they show. The owner calls SetData, which stores the row and
 * redraws; button handlers are registered by name in DeclareMethods and act on the stored row.
 * VehicleSlot reports to PopVehicle, the other widgets link to PopVehicleInfo. The Fields tables
 * list what is bound from outside, while rows and other state set by the calls stay out of them.
 */
#pragma once
// The vehicle screen's small widgets: the list cell, the skill cell and its tooltip, the
// shape-change cell and the rank-up result.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

// Handles and pointers need only the names here; VehicleCells.cpp includes the full types before
// it reaches into them.
class PopVehicle;
class PopVehicleInfo;
struct VehicleDB;
struct NewSkillDB;
struct T_WEB_SHAPE_TRANS_VEHICLE;

/// One cell of the vehicle list.
class VehicleSlot : public engine::Component {
public:
    // The selection lives on this screen, not in the cell; without a screen a click does nothing
    // and no cell shows as selected.
    engine::Handle<PopVehicle> cParent;
    engine::Handle<engine::GameObject> t_rank;
    engine::Handle<engine::Sprite> spr_vehicle;
    engine::Handle<engine::GameObject> obj_equipped;
    engine::Handle<engine::GameObject> obj_lock;
    engine::Handle<engine::GameObject> obj_selected;
    engine::Handle<engine::GameObject> Noti;
    // Not owned. It is compared by address with the screen's row, so it must point at the table
    // row itself and that row must outlive the cell's use of it.
    const VehicleDB* vehicleDB = nullptr;

    void SetData(const VehicleDB* row);
    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &VehicleSlot::cParent)
            .Add("t_rank", &VehicleSlot::t_rank, engine::Optional("no step reads it"))
            .Add("spr_vehicle", &VehicleSlot::spr_vehicle)
            .Add("obj_equipped", &VehicleSlot::obj_equipped)
            .Add("obj_lock", &VehicleSlot::obj_lock)
            .Add("obj_selected", &VehicleSlot::obj_selected)
            .Add("Noti", &VehicleSlot::Noti);
    }
};

/// The tooltip of a pressed skill cell.
class VehicleSkillInfo : public engine::Component {
public:
    engine::Handle<PopVehicleInfo> cPopInfo;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> txt_name;
    engine::Handle<engine::Label> txt_desc;
    engine::Handle<engine::GameObject> obj_one;

    /// Shows a skill of the table; nothing changes for an unknown one.
    void SetSkill(const std::string& skillId);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopInfo", &VehicleSkillInfo::cPopInfo)
            .Add("spr_icon", &VehicleSkillInfo::spr_icon)
            .Add("txt_name", &VehicleSkillInfo::txt_name)
            .Add("txt_desc", &VehicleSkillInfo::txt_desc)
            .Add("obj_one", &VehicleSkillInfo::obj_one, engine::Optional("no step reads it"));
    }
};

/// A vehicle's passive or active skill: icon, name and description; a press shows the
/// tooltip of the passive skill.
class VehicleSkillSlot : public engine::Component {
public:
    engine::Handle<PopVehicleInfo> cPopInfo;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::Label> txt_name;
    engine::Handle<engine::Label> txt_desc;
    // Result of the last lookup, null when the skill id has no row. The tooltip does not use it
    // and looks the skill up again from vehicleDB.
    const NewSkillDB* newSkillDB = nullptr;
    const VehicleDB* vehicleDB = nullptr;
    // Set by SetData along with isDisable; SetActiveSkillData leaves both as they are.
    int curIdx = 0;
    // Greys the passive skill's icon to 128, 128, 128 and nothing more: a disabled cell still
    // reacts to presses, which allowPress governs.
    bool isDisable = false;
    // Gates press and release alike. It is the one plain value in the Fields table, so a template
    // can turn the tooltip off for a cell.
    bool allowPress = true;

    void SetData(int index, const VehicleDB* row, bool disabled);
    void SetActiveSkillData(const VehicleDB* row);
    void OnPress(bool pressed);
    /// The cell button's press and release.
    void OnPressDown() { OnPress(true); }
    // Has to be paired with OnPressDown: the tooltip stays open until a release arrives.
    void OnPressUp() { OnPress(false); }
    static void DeclareMethods(engine::MethodTable& m);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cPopInfo", &VehicleSkillSlot::cPopInfo)
            .Add("spr_icon", &VehicleSkillSlot::spr_icon)
            .Add("txt_name", &VehicleSkillSlot::txt_name)
            .Add("txt_desc", &VehicleSkillSlot::txt_desc)
            .Add("allowPress", &VehicleSkillSlot::allowPress);
    }

private:
    // Looks the skill up and draws it; tint lets isDisable decide the icon's colour, so isDisable
    // must be set before the call.
    void Show(const std::string& skillId, bool tint);
};

/// A cell of the shape-change list.
class VehicleChangeSlot : public engine::Component {
public:
    engine::Handle<PopVehicleInfo> cParent;
    engine::Handle<engine::Sprite> spr_vehicle;
    engine::Handle<engine::GameObject> obj_equipped;
    engine::Handle<engine::GameObject> obj_lock;
    engine::Handle<engine::GameObject> obj_invisiblesprite;
    const VehicleDB* vehicleDB = nullptr;

    void SetData(const VehicleDB* row);
    void RefreshUI();
    void OnClick();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &VehicleChangeSlot::cParent)
            .Add("spr_vehicle", &VehicleChangeSlot::spr_vehicle)
            .Add("obj_equipped", &VehicleChangeSlot::obj_equipped)
            .Add("obj_lock", &VehicleChangeSlot::obj_lock)
            .Add("obj_invisiblesprite", &VehicleChangeSlot::obj_invisiblesprite);
    }
};

/// The result of a vehicle rank-up: the vehicle's icon and an OK button.
class PopVehicleRankupResult : public PopSubBase {
public:
    engine::Handle<PopVehicleInfo> cParent;
    engine::Handle<engine::Sprite> spr_icon;
    engine::Handle<engine::GameObject> t_rank;

    // Takes a reference, so the caller must have a row. Only the icon is read from it and the row
    // is not kept.
    void SetData(const VehicleDB& row);
    void OnClickOk() { Close(); }

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &PopVehicleRankupResult::cParent)
            .Add("spr_icon", &PopVehicleRankupResult::spr_icon)
            .Add("t_rank", &PopVehicleRankupResult::t_rank);
    }
};
