/*
 * Separates the mode-dependent behaviour of the companion screen into an interface, a base with
 * neutral defaults and four concrete modes. A mode acts by calling back into the screen it was
 * built with and stores no selection of its own. Marking a cell is a choice between actions
 * supplied by the caller, so the modes need to know nothing about the cell's widgets. A new mode
 * has to supply the two inventory methods; the base covers the rest.
 */
#pragma once
// The companion screen's modes: browsing, placing in a party slot, picking companions to
// sell and picking the rank-up material. The screen hands every tap and mark to the mode.

#include <cstdint>
#include <functional>
#include <memory>

class FriendData;
class PopFriend;
namespace engine {
class GameObject;
}

namespace GameType {
// One value for each concrete mode class below.
enum class E_FriendState { MAIN = 0, PARTY_POSITION = 1, SELL = 2, RANK_UP_MAT = 3 };
}

using CellAction = std::function<void()>;

class IPopFriendState {
public:
    // Virtual, so a mode can be destroyed through a pointer to the interface.
    virtual ~IPopFriendState() = default;
    // The modes here run exactly one of the three actions per call, so each action has to leave
    // the cell's mark complete by itself. They must not be empty, as calling an empty
    // std::function throws.
    virtual void RefreshUIInventorySlot(const CellAction& showSelect, const CellAction& hideSelect,
                                        const CellAction& showSelectAndCheck, std::int64_t uid) = 0;
    virtual void OnClickInventorySlot(std::int64_t uid) = 0;
    // A null unit stands for an empty party slot.
    virtual void RefreshUIPartySlot(const FriendData* unit, engine::GameObject* arrow,
                                    engine::GameObject* unequipped) = 0;
    virtual void OnClickPartySlot(const std::shared_ptr<FriendData>& unit, std::int32_t position) = 0;
    virtual void RefreshUI_PartyButtons() = 0;
    // Tells whether a companion qualifies in this mode. It must not change anything, hence const.
    [[nodiscard]] virtual bool IsSameConditionByUnitType(const FriendData& unit) const = 0;
    virtual void OnClickSort() = 0;
    virtual void OnClickGradeTab(std::int32_t index) = 0;
};

/// Shared by the modes that switch grade tabs and ignore the rest by default.
class PopFriendStateBase : public IPopFriendState {
public:
    explicit PopFriendStateBase(PopFriend& screen) : cPopFriend(screen) {}
    void RefreshUIPartySlot(const FriendData*, engine::GameObject*, engine::GameObject*) override {}
    void OnClickPartySlot(const std::shared_ptr<FriendData>&, std::int32_t) override {}
    void RefreshUI_PartyButtons() override {}
    // Accepts every companion; only the material mode narrows this.
    [[nodiscard]] bool IsSameConditionByUnitType(const FriendData&) const override { return true; }
    void OnClickSort() override {}
    void OnClickGradeTab(std::int32_t index) override;

protected:
    // A reference cannot be rebound, so a mode belongs to one screen for life and the screen has
    // to outlive it.
    PopFriend& cPopFriend;
};

class MainPopFriendState : public PopFriendStateBase {
public:
    using PopFriendStateBase::PopFriendStateBase;
    void RefreshUIInventorySlot(const CellAction& showSelect, const CellAction& hideSelect, const CellAction&,
                                std::int64_t uid) override;
    void OnClickInventorySlot(std::int64_t uid) override;
    void RefreshUIPartySlot(const FriendData* unit, engine::GameObject* arrow,
                            engine::GameObject* unequipped) override;
    void OnClickPartySlot(const std::shared_ptr<FriendData>& unit, std::int32_t position) override;
    void RefreshUI_PartyButtons() override;
    void OnClickSort() override;
};

// Sorting keeps the base's empty body, so it does nothing while a companion is being placed.
class PartyPositionPopFriendState : public PopFriendStateBase {
public:
    using PopFriendStateBase::PopFriendStateBase;
    void RefreshUIInventorySlot(const CellAction& showSelect, const CellAction& hideSelect, const CellAction&,
                                std::int64_t uid) override;
    void OnClickInventorySlot(std::int64_t uid) override;
    void RefreshUIPartySlot(const FriendData* unit, engine::GameObject* arrow,
                            engine::GameObject* unequipped) override;
    void OnClickPartySlot(const std::shared_ptr<FriendData>& unit, std::int32_t position) override;
    void RefreshUI_PartyButtons() override;
};

// Party slots do not react during a sale, because their methods stay with the base's empty bodies.
class SellPopFriendState : public PopFriendStateBase {
public:
    using PopFriendStateBase::PopFriendStateBase;
    void RefreshUIInventorySlot(const CellAction&, const CellAction& hideSelect, const CellAction& showSelectAndCheck,
                                std::int64_t uid) override;
    void OnClickInventorySlot(std::int64_t uid) override;
};

class RankUpMatPopFriendState : public PopFriendStateBase {
public:
    using PopFriendStateBase::PopFriendStateBase;
    void RefreshUIInventorySlot(const CellAction& showSelect, const CellAction& hideSelect, const CellAction&,
                                std::int64_t uid) override;
    void OnClickInventorySlot(std::int64_t uid) override;
    [[nodiscard]] bool IsSameConditionByUnitType(const FriendData& unit) const override;
    // Cancels the base's tab switching: a material must have the target's grade, so other grades
    // offer nothing to pick.
    void OnClickGradeTab(std::int32_t) override {}
};
