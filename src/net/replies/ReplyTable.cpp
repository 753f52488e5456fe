// The dispatcher's construction: the reply table gathered from every area's part,
// in a unit of its own (it builds and drops every slot of every area).
#include "net/ReplyTables.h"

#include "net/RequestLists.h"
#include "net/VHReplyTable.h"
#include "platform/Log.h"

VHRecvManager::VHRecvManager() {
    RegisterAll(VHRequests::Api);
    RegisterAccountReplies(*this);
    RegisterItemReplies(*this);
    RegisterAvatarReplies(*this);
    RegisterFriendReplies(*this);
    RegisterUserOptionReplies(*this);
    RegisterRelicReplies(*this);
    RegisterGuildReplies(*this);
    RegisterPvpReplies(*this);
    RegisterShopReplies(*this);
    RegisterStageReplies(*this);
    RegisterDevReplies(*this);
    RegisterLoginReplies(*this);
}

VHRecvManager::~VHRecvManager() {
    if (logHookId_ != 0) platform::Log::RemoveListener(logHookId_);
}
