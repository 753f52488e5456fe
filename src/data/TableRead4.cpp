// The table-file readers of part 4 of the catalogue.
#define VH_TABLE_READ
#define VH_TABLE_PART VH_TABLES_4
#include "data/TableParts.inl"
