// The JSON converters of part 3 of the catalogue.
#define VH_TABLE_CONVERT
#define VH_TABLE_PART VH_TABLES_3
#include "data/TableParts.inl"
