// The colour of a done clue's number, chosen to read on its slot's colour.
#pragma once

#include <cstdint>

#include "shell/draw/draw_color.h"

// The grey a done clue's number is drawn in on a slot of palette colour `slotColor` (light
// grey, the black-and-white slots', for -1): darker on light slots, lighter on dark ones, and on
// blue, whose numbers are light already, a middle grey, so it always stands apart from the slot
// and from the numbers not done.
FloatColor doneDigitColor(std::int32_t slotColor);
