/*
 * Declares the popup kinds and the component that holds one handle for each. Kind and handle are
 * tied by switches, not by an index, so a new popup needs an enum value, a handle, its child name
 * in Lookups and InitLink, and its cases in the switches.
 */
#pragma once
// The seven scene-level popups of the PVP scene: found once, initialised once, opened
// by kind.

#include "engine/Component.h"
#include "engine/template/ChildLookups.h"

#include <cstdint>
#include <memory>

class OtherUserInfo;
class PVPPopCheck;
class PVPPopExit;
class PVPPopOtherUserInfo;
class PVPPopReadyBattle;
class PVPPopReward;
class PVPPopSeasonInfo;
class PVPPopSeasonReward;
class PVPPopupBase;
class PVPUIManager;

namespace GameType {
/// The scene-level PVP popups.
enum class E_PVP_POP : std::int32_t {
    SEASONINFO = 0,
    READYBATTLE = 1,
    OTHERUSERINFO = 2,
    SEASONREWARD = 3,
    REWARD = 4,
    CHECK = 5,
    EXIT = 6,
    // One past the last kind, so it equals the number of kinds, 7; it names no popup and
    // GetPopupBase gives null for it.
    ENUMMAX = 7
};
} // namespace GameType

class PVPPopupManager : public engine::Component {
public:
    /// The popups the scene opens.
    static void Lookups(engine::ChildLookups& l) {
        // The same names InitLink links by, so a renamed child has to be changed in both places.
        l.Below("PVPPopSeasonInfo")
            .Below("PVPPopReadyBattle")
            .Below("PVPPopOtherUserInfo")
            .Below("PopRankResult")
            .Below("PVPPopReward")
            .Below("PVPPopCheck")
            .Below("PVPPopExit");
    }
    engine::Handle<PVPUIManager> cUIManager;
    engine::Handle<PVPPopSeasonInfo> cPopSeasonInfo;
    engine::Handle<PVPPopReadyBattle> cPopReadyBattle;
    engine::Handle<PVPPopOtherUserInfo> cPopOtherUserInfo;
    engine::Handle<PVPPopSeasonReward> cPopSeasonReward;
    engine::Handle<PVPPopReward> cPopReward;
    engine::Handle<PVPPopCheck> cPopCheck;
    engine::Handle<PVPPopExit> cPopExit;
    bool isInit = false;

    void Init(PVPUIManager* manager);
    void InitLink();
    void OpenPop(GameType::E_PVP_POP kind);
    void OpenPop(GameType::E_PVP_POP kind, std::shared_ptr<OtherUserInfo> player);
    [[nodiscard]] PVPPopupBase* GetPopupBase(GameType::E_PVP_POP kind) const;
};
