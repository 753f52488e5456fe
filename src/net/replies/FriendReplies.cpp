// The reply table's entries of the requests of net/FriendRequests.h.
#include "net/ReplyTables.h"

#include "net/FriendRequests.h"
#include "net/RequestLists.h"
#include "net/VHReplyTable.h"

void RegisterFriendReplies(VHRecvManager& recv) {
    recv.RegisterAll(VHRequests::Friend);
}
