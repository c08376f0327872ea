// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "support/unprivileged_user.h"

#include <grp.h>
#include <unistd.h>

namespace catalog::testing {

// Drops the supplementary groups, then the group, then the user: once the user is no longer root,
// the groups could not be changed.
const char* BecomeNobody() {
    if (::geteuid() != 0)
        return nullptr;
    if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)
        return "cannot become the user nobody";
    if (::setuid(0) == 0)
        return "root privileges came back";
    return nullptr;
}

} // namespace catalog::testing
