// The JSON converters of part 1 of the catalogue.
#define VH_TABLE_CONVERT
#define VH_TABLE_PART VH_TABLES_1
#include "data/TableParts.inl"
