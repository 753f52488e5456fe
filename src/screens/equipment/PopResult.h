/*
 * Holds the two icons, the data behind them and the effects of one result card. OpenUI is the
 * entry point and passes its arguments to SetData, which stores them and refreshes the icon for
 * whichever is set. Widgets and clip names are bound by name through Fields, while the item and
 * companion arrive at run time.
 */
#pragma once
// The upgrade result card of an item or a companion, with the hooks its animation calls
// (sounds, the star marks, the finish button).

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/template/FieldDecl.h"

#include <memory>
#include <string>
#include <vector>

class EquipData;
class EquipIcon;
class FriendData;
class FriendIcon;
namespace engine {
class ParticleSystem;
}

class PopResult : public engine::Component {
public:
    engine::Handle<EquipIcon> equipIcon;
    engine::Handle<FriendIcon> friendicon;
    // Shared with the caller; SetData replaces both pointers at once, so the previous subject is
    // never left beside a new one.
    std::shared_ptr<EquipData> equipData;
    std::shared_ptr<FriendData> friendData;
    /// The star marks.
    engine::Handle<engine::GameObject> tStar;
    std::vector<engine::Vec3> StartStarPosition = std::vector<engine::Vec3>(7);
    engine::Handle<engine::GameObject> icon;
    engine::Handle<engine::ParticleSystem> partical_flash;
    // Hidden by OpenUI and shown by CompleteAnimation.
    engine::Handle<engine::GameObject> Btn_Complete;
    // Clip names given to the player's sound call; each hook plays its own.
    std::string Star_sound;
    std::string Star_Punch_sound;
    std::string Grade_Boom;
    std::string aclip_flash;

    /// Shows the card for an item or a companion; nothing when neither is given.
    void OpenUI(std::shared_ptr<EquipData> item, std::shared_ptr<FriendData> unit);
    // Does not activate the card or reset the finish button; OpenUI does both.
    void SetData(std::shared_ptr<EquipData> item, std::shared_ptr<FriendData> unit);
    // Only deactivates: the item or companion stays referenced until the next SetData.
    void CloseUI() { Owner().SetActive(false); }

    void startsoundcall();
    void startpunchsoundcall();
    void SetStar();
    void CompleteAnimation();
    void SetResultEquipAniMation(int count) {}
    void SetResultFriendAniMation(int count) {}

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("equipIcon", &PopResult::equipIcon)
            .Add("friendicon", &PopResult::friendicon)
            .Add("tStar", &PopResult::tStar)
            .Add("icon", &PopResult::icon)
            .Add("partical_flash", &PopResult::partical_flash)
            .Add("Btn_Complete", &PopResult::Btn_Complete)
            .Add("Star_sound", &PopResult::Star_sound)
            .Add("Star_Punch_sound", &PopResult::Star_Punch_sound)
            .Add("Grade_Boom", &PopResult::Grade_Boom)
            .Add("aclip_flash", &PopResult::aclip_flash);
    }

private:
    // Needs equipData set, as it reads the rebirth level without a check; fRefreshUI needs
    // friendData likewise.
    void eRefreshUI();
    void fRefreshUI();
    void Play(const std::string& clip);
};
