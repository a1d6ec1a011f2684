// The system's few calls behind reading a file, chosen at link time (system_file_*.cpp).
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
};

// Opens the named file for reading without waiting on anything (a FIFO without a writer, a
// device), then asks what it is. The caller closes an opened one (descriptor other than -1).
SystemFile openSystemFile(const std::string& name);

// Reads at most count bytes into buffer: how many were read, 0 at the end, -1 on an error.
std::int64_t readSystemFile(int descriptor, char* buffer, std::size_t count);

// Closes a file openSystemFile opened.
void closeSystemFile(int descriptor);
