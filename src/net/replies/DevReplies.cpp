// The reply table's entries of the requests of net/DevRequests.h.
#include "net/ReplyTables.h"

#include "net/DevRequests.h"
#include "net/RequestLists.h"
#include "net/VHReplyTable.h"

void RegisterDevReplies(VHRecvManager& recv) {
    recv.RegisterAll(VHRequests::Dev);
}
