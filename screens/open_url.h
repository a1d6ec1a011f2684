// The hook through which the menu opens a web address in the user's browser.
#pragma once

#include <functional>

// Opens a web address; installed by the shell at start-up, or by a test.
using UrlOpener = std::function<void(const char* url)>;

// Replaces the opener; an empty one makes openUrl do nothing (the state at load).
void setUrlOpener(UrlOpener opener);

// Hands the address to the installed opener; its outcome is not reported.
void openUrl(const char* url);
