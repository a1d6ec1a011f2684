// How small a clue number may be drawn and still be read, and the clue slot that allows it.
#pragma once

// The smallest height, in window pixels, of a clue number's digits that a player can read.
constexpr float smallestDigitPixels = 10.0f;

// The edge, in window pixels, of the smallest clue slot that shows its number: there the digits
// of a number of up to two are about 10.4 pixels tall. Smaller slots are drawn blank, so a view
// that wants its clues read zooms in until its slots are at least this large. Numbers of three
// and four digits, condensed to fit their slot, reach smallestDigitPixels only on larger slots
// (about 17 and 25 pixels in the game's font) and stay blank until then.
constexpr float smallestNumberedSlotPixels = 14.5f;
