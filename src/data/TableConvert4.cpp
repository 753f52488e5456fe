// The JSON converters of part 4 of the catalogue.
#define VH_TABLE_CONVERT
#define VH_TABLE_PART VH_TABLES_4
#include "data/TableParts.inl"
