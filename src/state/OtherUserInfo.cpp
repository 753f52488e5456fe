// Another player's account over the protocol's rows and reply (state/OtherUserInfo.h), compiled
// once here rather than in every screen that shows or fights another player.

#include "state/OtherUserInfo.h"
#include "wire/AccountReplyRecords.h"

VH_OTHER_USER_OPERATIONS()
