// Opening and reading files through POSIX descriptors, never blocking in open().
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "puzzle/system_file.h"

SystemFile openSystemFile(const std::string& name) {
    SystemFile file;
    // O_NONBLOCK: opening a FIFO or a device would otherwise wait for the other end; a
    // regular file reads the same with it.
    file.descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.descriptor < 0) {
        return file;
    }
    struct stat status {};
    if (::fstat(file.descriptor, &status) != 0) {
        file.kind = SystemFileKind::Other;
        return file;
    }
    file.kind = S_ISREG(status.st_mode) ? SystemFileKind::Regular : SystemFileKind::Other;
    file.size = static_cast<std::int64_t>(status.st_size);
    return file;
}

std::int64_t readSystemFile(int descriptor, char* buffer, std::size_t count) {
    for (;;) {
        const ssize_t read = ::read(descriptor, buffer, count);
        if (read >= 0 || errno != EINTR) {
            return static_cast<std::int64_t>(read);
        }
    }
}

void closeSystemFile(int descriptor) {
    ::close(descriptor);
}
