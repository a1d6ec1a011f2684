// The colours of clue numbers, chosen by their slot's lightness so they read on every slot.
#pragma once

#include <cstdint>

#include "shell/draw/draw_color.h"

// The colour a clue's number not yet done is drawn in on a slot of palette colour `slotColor`
// (light grey, the black-and-white slots', for -1): black on light slots, white on dark ones,
// and on blue a light grey: at least 4.5 : 1 on each.
FloatColor openDigitColor(std::int32_t slotColor);

// The grey a done clue's number is drawn in on a slot of palette colour `slotColor` (-1 as
// above): darker on light slots, lighter on the middle ones, and on the dark slots (whose open
// numbers are white) halfway from white to the slot, so it always stands apart from the slot
// and from the numbers not done.
FloatColor doneDigitColor(std::int32_t slotColor);
