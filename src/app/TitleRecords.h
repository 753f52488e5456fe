#pragma once
// The server list and server notice rows the title shows.

#include "net/Wire.h"

#include <string>

struct T_WEB_SERVER_LIST {
    int server_index = 0;
    std::string server_name;
    std::string server_url;
    std::string server_stats;
    int user_count = 0;
    int server_new_flag = 0;
};
VH_WIRE_RECORD(T_WEB_SERVER_LIST, server_index, server_name, server_url, server_stats, user_count,
               server_new_flag)

struct T_WEB_SERVER_NOTICE {
    int notice_index = 0;
    std::string start_datetime;
    std::string end_datetime;
    std::string notice_desc;
    std::string link_url;
    std::string target_platform;
};
VH_WIRE_RECORD(T_WEB_SERVER_NOTICE, notice_index, start_datetime, end_datetime, notice_desc, link_url,
               target_platform)
