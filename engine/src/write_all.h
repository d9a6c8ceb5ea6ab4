#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace engine {

// Writes all of data to fd, going on after short writes and interrupted
// calls; false on the first real error.
inline bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace engine
