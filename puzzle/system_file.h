// The system's few calls behind reading a file, making a file of its own name for a writer, and
// holding a file as a lock, chosen at link time (system_file_*.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What opening a file for reading found.
enum class SystemFileKind {
    Unopenable,  // missing, not permitted, or refused by the system
    Regular,     // a regular file, opened
    Other,       // a folder, FIFO, device or socket; opened or not, it is not to be read
};

// A file opened for reading.
struct SystemFile {
    SystemFileKind kind = SystemFileKind::Unopenable;
    int descriptor = -1;    // the system's handle while opened, else -1
    std::int64_t size = 0;  // a regular file's size when it was opened
    int error = 0;          // the errno of a failed open (ENOENT, EACCES, EIO, ...), else 0
};

// Opens the named file for reading without waiting on anything (a FIFO without a writer, a
// device), then asks what it is. The caller closes an opened one (descriptor other than -1).
SystemFile openSystemFile(const std::string& name);

// Reads at most count bytes into buffer: how many were read, 0 at the end, -1 on an error (errno
// then says which).
std::int64_t readSystemFile(int descriptor, char* buffer, std::size_t count);

// Closes a file openSystemFile or lockSystemFile opened.
void closeSystemFile(int descriptor);

// Closes the descriptor (when not -1) on every way out of the scope that holds it.
class SystemFileCloser {
  public:
    explicit SystemFileCloser(int descriptor) : descriptor_(descriptor) {}
    SystemFileCloser(const SystemFileCloser&) = delete;
    SystemFileCloser& operator=(const SystemFileCloser&) = delete;
    ~SystemFileCloser() {
        if (descriptor_ >= 0) {
            closeSystemFile(descriptor_);
        }
    }

  private:
    int descriptor_;
};

// Makes a new, empty regular file in the folder of `beside`, named `beside` followed by
// ".grilo-tmp-" and a part no other caller, thread or process, is given at the same time (it is
// made only where nothing is), with the permissions the system gives a new file. Its name, or
// empty with the errno in error when it cannot be made.
std::string makeUniqueSystemFile(const std::string& beside, int& error);

// What trying to hold a lock file found.
enum class SystemLock {
    Held,           // this caller holds it
    HeldElsewhere,  // another holder, in this process or another, has it
    Failed,         // the file cannot be made or opened (error says why)
};

// Opens the named file, made when missing, and holds it for this caller alone: until the
// descriptor is closed (closeSystemFile) or the process ends, however it ends, every other try
// finds it HeldElsewhere. Never waits. The descriptor is -1 unless Held; it is not inherited by
// programs the game starts.
SystemLock lockSystemFile(const std::string& name, int& descriptor, int& error);
