// A player's file that the system refuses, through the reading layer's test hook
// (setUserFileOpenFailureForTests): a fault no file mode can make for root, or at all (EIO).
#pragma once

#include <string>

#include "library/user_file_read.h"

// While it lives, opening the named file for reading fails with the errno given.
class InjectedOpenFailure {
  public:
    InjectedOpenFailure(const std::string& name, int error) {
        setUserFileOpenFailureForTests(
            [name, error](const std::string& opened) { return opened == name ? error : 0; });
    }
    InjectedOpenFailure(const InjectedOpenFailure&) = delete;
    InjectedOpenFailure& operator=(const InjectedOpenFailure&) = delete;
    ~InjectedOpenFailure() { setUserFileOpenFailureForTests(nullptr); }
};
