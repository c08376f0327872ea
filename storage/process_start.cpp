// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "storage/process_start.h"

#include "storage/system_calls.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace catalog {

void PrepareProcess() noexcept {
    for (int standard = 0; standard <= 2; ++standard) {
        if (::fcntl(standard, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free descriptor is the one just found closed. Without O_CLOEXEC, so
        // that programs started from here find it open too.
        int handle = RetryOnInterrupt([] { return ::open("/dev/null", O_RDWR); });
        // Without /dev/null (a bare container), the root folder holds the place: a
        // message written to it is lost, but it never lands in a file.
        if (handle < 0)
            handle = RetryOnInterrupt([] { return ::open("/", O_RDONLY | O_DIRECTORY); });
        if (handle >= 0 && handle != standard) {
            ::dup2(handle, standard);
            ::close(handle);
        }
    }
    static_cast<void>(::signal(SIGXFSZ, SIG_IGN));
}

} // namespace catalog
