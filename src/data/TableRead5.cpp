// The table-file readers of part 5 of the catalogue.
#define VH_TABLE_READ
#define VH_TABLE_PART VH_TABLES_5
#include "data/TableParts.inl"
