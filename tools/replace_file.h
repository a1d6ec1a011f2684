// Writing a file so that it is either wholly replaced or left as it was.
#pragma once

#include <functional>
#include <string>

// Calls write with a temporary name beside the file, then renames the result over the file.
// Throws CliError ("cannot write NAME") when write gives false or the rename fails; the
// temporary file is then removed and the file keeps its old contents.
void replaceFile(const std::string& name, const std::function<bool(const std::string&)>& write);

// replaceFile with a writer of exactly these bytes.
void replaceFileBytes(const std::string& name, const std::string& bytes);
