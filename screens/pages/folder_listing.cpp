// Listing a folder with std::filesystem, which both the Linux and the mingw-w64 libraries have.
#include "screens/pages/folder_listing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "puzzle/puzzle_formats.h"
#include "puzzle/utf8_path.h"

namespace fs = std::filesystem;

namespace {

std::string folded(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return lower;
}

// Folders before files; then by name without regard to case, and by the exact name where
// two differ only in case, so the order is always the same.
bool listedBefore(const FolderEntry& a, const FolderEntry& b) {
    if (a.folder != b.folder) {
        return a.folder;
    }
    const std::string foldedA = folded(a.name);
    const std::string foldedB = folded(b.name);
    return foldedA != foldedB ? foldedA < foldedB : a.name < b.name;
}

}  // namespace

FolderListing listFolder(const std::string& folder) {
    FolderListing listing;
    std::error_code error;
    fs::directory_iterator entry(pathOf(folder), error);
    if (error) {
        listing.problem = "Cannot read the folder \"" + folder + "\": " + error.message() + ".";
        listing.gone = error == std::errc::no_such_file_or_directory;
        return listing;
    }
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (error) {
            break;
        }
        const std::string name = textOf(entry->path().filename());
        if (name.empty() || name[0] == '.') {
            continue;
        }
        std::error_code kindError;
        if (entry->is_directory(kindError)) {
            listing.entries.push_back(FolderEntry{name, true});
        } else if (!kindError && findPuzzleFormat(name) != nullptr) {
            listing.entries.push_back(FolderEntry{name, false});
        }
    }
    std::sort(listing.entries.begin(), listing.entries.end(), listedBefore);
    return listing;
}

std::string parentFolder(const std::string& folder) {
    fs::path path = pathOf(folder);
    // "a/b/" names b as "a/b" does.
    if (!path.has_filename() && path.has_relative_path()) {
        path = path.parent_path();
    }
    if (!path.has_relative_path()) {
        return folder;
    }
    const fs::path parent = path.parent_path();
    return parent.empty() ? folder : textOf(parent);
}

std::string pathInFolder(const std::string& folder, const std::string& name) {
    return textOf(pathOf(folder) / pathOf(name));
}

std::string workingFolder() {
    std::error_code error;
    const fs::path here = fs::current_path(error);
    return error ? std::string(".") : textOf(here);
}
