// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

namespace catalog {

// Called first thing by every program of the project, before it opens anything:
// - descriptors 0, 1 and 2 are opened on /dev/null where they were closed, so that no
//   file the program opens later (the catalogue) takes one of them and receives its
//   messages; for writing where it was input and for reading where it was output, so
//   that using one still fails as using the closed one would;
// - the file-size signal is ignored, so that a write past the file-size limit fails with
//   EFBIG ("Disk full.") and is taken back instead of ending the program part way.
void PrepareProcess() noexcept;

} // namespace catalog
