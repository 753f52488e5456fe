#pragma once
// Small records of the account: monthly passes and mails.

#include <cstdint>
#include <string>

/// One monthly pass, by pass id.
class SMonth {
public:
    /// Days left as shown.
    std::int32_t nRemainDays = 0;
    /// Today's reward taken.
    bool bReceivedToday = false;
    /// Server time of expiry, in seconds.
    std::int64_t expire_data = 0;
};

/// One mail, by `mail_uid`.
class MailData {
public:
    std::string number;
    /// Expiry date.
    std::string date;
    std::string title;
    std::string content;
    /// A goods kind.
    std::string itemType;
    std::int64_t amount = 0;
    std::int32_t hours = 0;
    std::int64_t mail_uid = 0;
};
