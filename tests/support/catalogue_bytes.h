#pragma once

#include "product_record.h"

#include <vector>

namespace catalog::testing {

// Writes the records as "baza.dat" in the working folder, replacing what was there.
void WriteCatalogue(const std::vector<TProductRecord>& records);

// Every whole record of "baza.dat" in the working folder, in file order.
std::vector<TProductRecord> ReadCatalogue();

} // namespace catalog::testing
