// The table-file readers of part 1 of the catalogue.
#define VH_TABLE_READ
#define VH_TABLE_PART VH_TABLES_1
#include "data/TableParts.inl"
