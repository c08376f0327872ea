// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

namespace catalog::testing {

// The user and group id of nobody.
inline constexpr unsigned NobodyId = 65534;

// Makes the calling process the unprivileged user nobody when it runs as root (root
// ignores permission bits, so cases about refused access need another user), and
// checks root cannot come back. Nothing happens for a process that is not root. Gives
// nullptr on success, otherwise what failed. Uses only calls that are safe between
// fork and exec.
const char* BecomeNobody();

} // namespace catalog::testing
