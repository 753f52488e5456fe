// Alchemy sub-slots by slot and sub-slot number.

#include "data/GameData.h"

// Builds the table's text key from slot and sub-slot and looks rows up by it; slot 2, sub-slot 3
// becomes "2_3".
std::string GameData::GetKeyAlchemyDB(std::int32_t alchemy_id, std::int32_t alchemy_sub_id) {
    return std::to_string(alchemy_id) + "_" + std::to_string(alchemy_sub_id);
}

const AlchemyDB* GameData::GetAlchemyDB(std::int32_t alchemy_id, std::int32_t alchemy_sub_id) const {
    return dicAlchemyDB.Find(GetKeyAlchemyDB(alchemy_id, alchemy_sub_id));
}
