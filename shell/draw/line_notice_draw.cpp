// The notice's line of text over the board.
#include "shell/draw/line_notice_draw.h"

#include "screens/session/line_notice.h"
#include "shell/draw/text_strip.h"

void drawLineNotice() {
    const std::string& text = lineNoticeText();
    if (!text.empty()) {
        drawTextStrip(text, noticeStripTop, ScreenColor::CorrectionRed);
    }
}
