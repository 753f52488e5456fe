// The table-file readers of part 2 of the catalogue.
#define VH_TABLE_READ
#define VH_TABLE_PART VH_TABLES_2
#include "data/TableParts.inl"
