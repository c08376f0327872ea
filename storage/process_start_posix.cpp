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
        // that programs started from here find it open too. Opened the other way round
        // (input for writing, output for reading), so that using it fails as using the
        // closed stream would: an export to a closed output is an error, not lost.
        const int access = standard == 0 ? O_WRONLY : O_RDONLY;
        int handle = RetryOnInterrupt([access] { return ::open("/dev/null", access); });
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
