// What the shell asks of the operating system. One backend per system; tests use a recording double.
#pragma once

#include <cstdint>

enum class BoxIcon : std::int32_t { None, Error };

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box with no owner window and an OK button.
    virtual void messageBox(const char* text, const char* caption, BoxIcon icon) = 0;
};

// The backend in use; set once at start-up (or by a test) before anything asks for it.
Platform& platform();
void usePlatform(Platform& backend);
