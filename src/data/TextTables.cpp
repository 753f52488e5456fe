#include "data/TextTables.h"

#include "data/PLogger.h"

data::Duplicate table::Global_Kor::OnDuplicate(const std::string& key, const Record&, const Record&) {
    PLogger::Log("중복 아이디:" + key);
    return data::Duplicate::Stop;
}

void table::InvisibleTextDB::Add(std::vector<std::string>& list, Record&& word, const data::Row&) {
    for (const auto& entry : list) {
        if (entry == word) {
            PLogger::Log("이미 포함되어 있는 단어:" + word);
            break;
        }
    }
    list.push_back(std::move(word));
}
