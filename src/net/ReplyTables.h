#pragma once
// The reply table's parts, one per request area: each area's unit adds the
// handlers of its replies to the dispatcher (VHRecvManager's constructor calls
// them all, in this order).

class VHRecvManager;

void RegisterAccountReplies(VHRecvManager& recv);
void RegisterItemReplies(VHRecvManager& recv);
void RegisterAvatarReplies(VHRecvManager& recv);
void RegisterFriendReplies(VHRecvManager& recv);
void RegisterUserOptionReplies(VHRecvManager& recv);
void RegisterRelicReplies(VHRecvManager& recv);
void RegisterGuildReplies(VHRecvManager& recv);
void RegisterPvpReplies(VHRecvManager& recv);
void RegisterShopReplies(VHRecvManager& recv);
void RegisterStageReplies(VHRecvManager& recv);
void RegisterDevReplies(VHRecvManager& recv);
void RegisterLoginReplies(VHRecvManager& recv);
