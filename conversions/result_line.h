#pragma once

#include "product_record.h"

#include <string>

namespace catalog {

// "Name - Developer - D.M.YYYY - Memory", the line the two list searches print.
std::string FormatResultLine(const TProductRecord& record);

} // namespace catalog
