// Titles by id.

#include "data/GameData.h"

const TitleDB* GameData::GetTitleDB(std::int32_t title_id) const {
    return dicTitleDB.Find(title_id);
}
