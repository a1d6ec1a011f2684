// The tool's output files, replaced whole through the core's replaceFile, or a CliError.
#pragma once

#include <string>

#include "puzzle/replace_file.h"

// replaceFile; throws CliError ("cannot write NAME", then the system's words when the rename
// failed) when the file was not replaced, which then keeps its old contents.
void replaceOutputFile(const std::string& name, const FileWriter& write);

// replaceOutputFile with a writer of exactly these bytes.
void replaceOutputBytes(const std::string& name, const std::string& bytes);
