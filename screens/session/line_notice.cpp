// The one-line notice and the board change it lasts until.
#include "screens/session/line_notice.h"

#include <cstdint>

#include "puzzle/game_state.h"

namespace {

struct LineNotice {
    std::string text;
    std::uint64_t givenAt = 0;  // cellChanges when it came
};

LineNotice& notice() {
    static LineNotice shown;
    return shown;
}

}  // namespace

void showLineNotice(const std::string& text) {
    notice() = LineNotice{text, gameState.cellChanges};
}

const std::string& lineNoticeText() {
    static const std::string none;
    const LineNotice& shown = notice();
    return shown.givenAt == gameState.cellChanges ? shown.text : none;
}
