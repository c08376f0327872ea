// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "storage/catalogue_file.h"

#include <string>
#include <vector>

namespace catalog::hardening {

// Appends product n (see below) through AddProduct on an object that is appending.
void AddNumberedProduct(TCatalogueFile& file, int n);

// Appends count products, numbered from first, to "baza.dat" in the working folder
// through the ordinary appending operations. Product n is named "Запись n" by
// "Мастерская", released on a date taken from n, and needs n KB.
void AppendNumberedProducts(int first, int count);

// The exact 48 bytes that appending product n writes.
std::vector<unsigned char> NumberedProductBytes(int n);

} // namespace catalog::hardening
