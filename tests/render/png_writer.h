// Writes frames as PNG files for a person to look at.
#pragma once

#include <string>

#include "tests/render/frame.h"

// Writes the frame as an 8-bit RGB PNG at path; false when the file cannot be written.
bool writePng(const std::string& path, const Frame& frame);
