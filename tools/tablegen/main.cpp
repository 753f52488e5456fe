// tablegen: converts the JSON table sources into the enciphered table files.
//
//   tablegen [--json DIR] [--out DIR] [--only NAME]
//
// Tables are converted in catalogue order; the first table whose source is wrong
// stops the run (its old file stays) and the tool exits with status 1, naming the
// table, the row and the column.

#include "data/GameData.h"
#include "data/TableRows.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: tablegen [--json DIR] [--out DIR] [--only NAME]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    GameData gd;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage();
        if (arg == "--json")
            gd.jsonFolder = argv[++i];
        else if (arg == "--out")
            gd.outputFolder = argv[++i];
        else if (arg == "--only")
            only = argv[++i];
        else
            return Usage();
    }
    try {
        gd.SaveDB_to_file(only);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tablegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
