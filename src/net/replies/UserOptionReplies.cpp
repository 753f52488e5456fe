// The reply table's entries of the requests of net/UserOptionRequests.h.
#include "net/ReplyTables.h"

#include "net/UserOptionRequests.h"
#include "net/RequestLists.h"
#include "net/VHReplyTable.h"

void RegisterUserOptionReplies(VHRecvManager& recv) {
    recv.RegisterAll(VHRequests::UserOption);
}
