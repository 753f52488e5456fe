// The reply table's entries of the requests of net/LoginRequests.h.
#include "net/ReplyTables.h"

#include "net/LoginRequests.h"
#include "net/RequestLists.h"
#include "net/VHReplyTable.h"

void RegisterLoginReplies(VHRecvManager& recv) {
    recv.RegisterAll(VHRequests::Login);
}
