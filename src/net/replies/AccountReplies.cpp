// The reply table's entries of the requests of net/AccountRequests.h.
#include "net/ReplyTables.h"

#include "net/AccountRequests.h"
#include "net/RequestLists.h"
#include "net/VHReplyTable.h"

void RegisterAccountReplies(VHRecvManager& recv) {
    recv.RegisterAll(VHRequests::Account);
}
