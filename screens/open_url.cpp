// The installed web-address opener; the core itself opens nothing.
#include "screens/open_url.h"

#include <utility>

namespace {

UrlOpener& installedOpener() {
    static UrlOpener opener;
    return opener;
}

}  // namespace

void setUrlOpener(UrlOpener opener) {
    installedOpener() = std::move(opener);
}

void openUrl(const char* url) {
    if (installedOpener()) {
        installedOpener()(url);
    }
}
