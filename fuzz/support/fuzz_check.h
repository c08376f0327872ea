// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace catalog::fuzzing {

// A broken promise is a finding: say which one and abort, so that libFuzzer keeps
// the input that broke it.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

inline void Require(bool holds, const std::string& what) {
    if (!holds)
        Fail(what);
}

} // namespace catalog::fuzzing
