// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#include "private_mounts.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace catalog::hardening {
namespace {

// Gives a process its own mounts and changes them, each function returning an empty string on
// success; EnterPrivateMounts has to come first, as the others act on whatever mount table is
// current.
std::string SkipBecause(const std::string& what) {
    return "skip: cannot " + what + " here (" + std::strerror(errno) + ")";
}

} // namespace

std::string EnterPrivateMounts() {
    if (::unshare(CLONE_NEWNS) != 0)
        return SkipBecause("make a mount namespace");
    // The new namespace starts with copies of the old mounts, which may be shared, so without this
    // later mounts could spread back out.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return SkipBecause("make the mounts private");
    return {};
}

std::string MountSmallTmpfs(const std::string& folder, int size_kb) {
    const std::string options = "size=" + std::to_string(size_kb) + "k";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return SkipBecause("mount a tmpfs");
    return {};
}

std::string MakeReadOnly(const std::string& folder) {
    // A bind call ignores MS_RDONLY, so the read-only flag needs a second call that remounts the
    // bind.
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return SkipBecause("mount a folder read-only");
    return {};
}

} // namespace catalog::hardening
