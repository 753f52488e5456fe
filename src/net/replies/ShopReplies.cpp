// The reply table's entries of the requests of net/ShopRequests.h.
#include "net/ReplyTables.h"

#include "net/ShopRequests.h"
#include "net/RequestLists.h"
#include "net/VHReplyTable.h"

void RegisterShopReplies(VHRecvManager& recv) {
    recv.RegisterAll(VHRequests::Shop);
}
