// Opening and reading files through the C runtime's descriptors on Windows; temporary files by
// exclusive creation under a name of the process and a counter, locks by a file opened for this
// process alone.
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <share.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "puzzle/system_file.h"

namespace {

// Windows' ERROR_SHARING_VIOLATION, which the C runtime gives as EACCES, as it does a refusal.
constexpr unsigned long sharingViolation = 32;

// How many names makeUniqueSystemFile tries before it gives up.
constexpr int uniqueNameTries = 1000;

}  // namespace

SystemFile openSystemFile(const std::string& name) {
    SystemFile file;
    file.descriptor = ::_open(name.c_str(), _O_RDONLY | _O_BINARY);
    if (file.descriptor < 0) {
        file.error = errno;
        // Windows opens no folder as a file: one is told apart from a missing file here.
        struct _stat64 status {};
        if (::_stat64(name.c_str(), &status) == 0 && (status.st_mode & _S_IFMT) != _S_IFREG) {
            file.kind = SystemFileKind::Other;
        }
        return file;
    }
    struct _stat64 status {};
    if (::_fstat64(file.descriptor, &status) != 0) {
        file.kind = SystemFileKind::Other;
        return file;
    }
    file.kind =
        (status.st_mode & _S_IFMT) == _S_IFREG ? SystemFileKind::Regular : SystemFileKind::Other;
    file.size = static_cast<std::int64_t>(status.st_size);
    return file;
}

std::int64_t readSystemFile(int descriptor, char* buffer, std::size_t count) {
    const auto chunk = static_cast<unsigned int>(count < INT_MAX ? count : INT_MAX);
    return ::_read(descriptor, buffer, chunk);
}

void closeSystemFile(int descriptor) {
    ::_close(descriptor);
}

std::string makeUniqueSystemFile(const std::string& beside, int& error) {
    static std::atomic<unsigned long> counter{0};
    const std::string stem = beside + ".grilo-tmp-" + std::to_string(::_getpid()) + "-";
    for (int tries = 0; tries < uniqueNameTries; ++tries) {
        const std::string name = stem + std::to_string(counter++);
        int descriptor = -1;
        // _O_EXCL: made only where nothing is, so a name left by an earlier run is passed by.
        error = ::_sopen_s(&descriptor, name.c_str(),
                           _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _SH_DENYNO,
                           _S_IREAD | _S_IWRITE);
        if (error == 0) {
            ::_close(descriptor);
            return name;
        }
        if (error != EEXIST) {
            return {};
        }
    }
    return {};
}

SystemLock lockSystemFile(const std::string& name, int& descriptor, int& error) {
    descriptor = -1;
    // _SH_DENYRW: no other open of the file, in any process, succeeds while this one lasts;
    // Windows closes it when the process ends.
    error = ::_sopen_s(&descriptor, name.c_str(), _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                       _SH_DENYRW, _S_IREAD | _S_IWRITE);
    if (error == 0) {
        return SystemLock::Held;
    }
    descriptor = -1;
    return _doserrno == sharingViolation ? SystemLock::HeldElsewhere : SystemLock::Failed;
}
