#pragma once
// Area VHAccount: account requests.

#include "net/AccountRecords.h"
#include "net/VHRequest.h"

#include <tuple>

struct T_WEB_ACCOUNT_SET_MACRO_USER {
    std::optional<T_WEB_USER> tbl_user;
};
VH_WIRE_RECORD(T_WEB_ACCOUNT_SET_MACRO_USER, tbl_user)
using WebSetMacroUser = WebEnvelope<T_WEB_ACCOUNT_SET_MACRO_USER>;

/// Callback slots of the area (VHRecvManager derives from it).
struct VHAccountSlots {
    CallbackSlot<T_WEB_ACCOUNT_SET_MACRO_USER> callback_account_set_macro_user;
};

struct VHAccountSetMacroUserBody {
    wire::DecimalText<int> macro_flag;
};
VH_WIRE_RECORD(VHAccountSetMacroUserBody, macro_flag)

namespace VHRequests {
inline constexpr VHRequest<VHAccountSetMacroUserBody, T_WEB_ACCOUNT_SET_MACRO_USER, VHAccountSlots>
    AccountSetMacroUser{.path = "VHAccount/SetMacroUser",
                        .pid = 1016,
                        .slot = &VHAccountSlots::callback_account_set_macro_user};
/// Every request of the area, for the dispatcher's reply table.
inline constexpr std::tuple Account{AccountSetMacroUser};
} // namespace VHRequests

/// Sender methods of the area (VHSendManager derives from it).
struct VHAccountSenders {
    void VHAccountSetMacroUser(int macro_flag);
};
