// Opening and reading files through POSIX descriptors, never blocking in open(); temporary
// files by mkstemp and locks by flock.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "puzzle/system_file.h"

namespace {

// The process's file mode creation mask. umask() can only read it by setting it, which would
// race with other threads' new files, so it is read from the process's status (Linux 4.7 on);
// without one, the usual 022.
mode_t creationMask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "Umask:") == 0) {
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
        }
    }
    return 022;
}

}  // namespace

SystemFile openSystemFile(const std::string& name) {
    SystemFile file;
    // O_NONBLOCK: opening a FIFO or a device would otherwise wait for the other end; a
    // regular file reads the same with it.
    file.descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.descriptor < 0) {
        file.error = errno;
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

std::string makeUniqueSystemFile(const std::string& beside, int& error) {
    const std::string pattern = beside + ".grilo-tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) {
        error = errno;
        return {};
    }
    // mkstemp makes the file for its owner alone; a file written in its place gets what any
    // new file gets.
    ::fchmod(descriptor, 0666 & ~creationMask());
    ::close(descriptor);
    return name.data();
}

SystemLock lockSystemFile(const std::string& name, int& descriptor, int& error) {
    descriptor = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        error = errno;
        return SystemLock::Failed;
    }
    // flock belongs to the open file, not the process: a second open in this process is turned
    // away as another process's is, and the system lets go when the holder ends.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        return SystemLock::Held;
    }
    error = errno;
    ::close(descriptor);
    descriptor = -1;
    return error == EWOULDBLOCK ? SystemLock::HeldElsewhere : SystemLock::Failed;
}
