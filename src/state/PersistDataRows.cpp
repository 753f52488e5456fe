// The player state's operations over the protocol's rows (state/PersistDataRows.inl), compiled
// once here rather than in every source that hands a reply to the player state.

#include "state/PersistData.h"
#include "wire/AccountRecords.h"
#include "wire/AccountReplyRecords.h"
#include "wire/AvatarRecords.h"
#include "wire/LoginRecords.h"
#include "wire/ShopRecords.h"
#include "wire/StageRecords.h"

VH_PERSIST_ROW_OPERATIONS()
