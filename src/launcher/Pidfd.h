// SPDX-License-Identifier: GPL-3.0-or-later
// A process held by a file descriptor: unlike a pid it cannot come to name another process,
// and it turns readable when the process ends. Called through syscall(): Debian 12's glibc
// header for these lacks C linkage for C++.
#pragma once

#include <csignal>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace Pidfd {

inline int open(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

inline int sendSignal(int pidfd, int signal)
{
    return int(::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0));
}

} // namespace Pidfd
