// The reply table's entries of the requests of net/ItemRequests.h.
#include "net/ReplyTables.h"

#include "net/ItemRequests.h"
#include "net/RequestLists.h"
#include "net/VHReplyTable.h"

void RegisterItemReplies(VHRecvManager& recv) {
    recv.RegisterAll(VHRequests::Item);
}
