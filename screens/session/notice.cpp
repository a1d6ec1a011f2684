// The installed notice shower; the core itself shows nothing.
#include "screens/session/notice.h"

#include <utility>

namespace {

NoticeShower& installedShower() {
    static NoticeShower shower;
    return shower;
}

}  // namespace

void setNoticeShower(NoticeShower shower) {
    installedShower() = std::move(shower);
}

void showNotice(const char* text) {
    if (installedShower()) {
        installedShower()(text);
    }
}
