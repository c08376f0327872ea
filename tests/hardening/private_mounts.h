// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace catalog::hardening {

// For a child process only: gives it a mount table of its own, so that whatever it
// mounts vanishes when it ends. Returns "skip: why" where mounting is not allowed.
std::string EnterPrivateMounts();

// Mounts a tmpfs of size_kb kilobytes on folder; "skip: why" where that fails.
std::string MountSmallTmpfs(const std::string& folder, int size_kb);

// Makes folder a read-only view of itself; "skip: why" where that fails.
std::string MakeReadOnly(const std::string& folder);

} // namespace catalog::hardening
