#include "data/TextTables.h"
#include "data/TableRows.h"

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

std::string table::LanguageUI::Key(const Record&, const data::Row& row) {
    return row.Text("data_key");
}

table::Global_Kor::Record table::Global_Kor::Make(const data::Row& row) {
    return row.Text("data_value");
}

std::string table::Global_Kor::Key(const Record&, const data::Row& row) {
    return row.Text("data_key");
}

table::Loading_Kor::Record table::Loading_Kor::Make(const data::Row& row) {
    return row.Text("data_text");
}

table::InvisibleTextDB::Record table::InvisibleTextDB::Make(const data::Row& row) {
    return row.Text("Word");
}

table::ShopBannerDB::Record table::ShopBannerDB::Make(const data::Row& row) {
    return row.Text("title");
}
