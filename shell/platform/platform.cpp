// The platform backend in use.
#include "shell/platform/platform.h"

namespace {
Platform* current = nullptr;
}

Platform& platform() {
    return *current;
}

void usePlatform(Platform& backend) {
    current = &backend;
}
