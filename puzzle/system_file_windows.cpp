// Opening and reading files through the C runtime's descriptors on Windows.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <climits>

#include "puzzle/system_file.h"

SystemFile openSystemFile(const std::string& name) {
    SystemFile file;
    file.descriptor = ::_open(name.c_str(), _O_RDONLY | _O_BINARY);
    if (file.descriptor < 0) {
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
