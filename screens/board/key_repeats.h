// Which auto-repeats of a held key act, so that holding a key never queues more work than the
// frames can show.
#pragma once

// How much a board key's action costs, which decides what its repeats may do.
enum class KeyWork {
    Light,   // a cursor move or a colour pick: every repeat acts, as a held arrow expects
    Action,  // a change of cells or an undo step: a repeat acts at most once per frame
    Heavy,   // a hint: a repeat never acts, only a fresh press does
};

// True when a key of this work may act now. A press always acts; a repeat as KeyWork says, an
// Action repeat being dropped when an Action or Heavy key already acted since the last frame was
// shown. Notes an Action or Heavy key that acts.
bool keyMayAct(KeyWork work, bool repeat);

// For the frame loop, once a frame is shown: held action keys may act again.
void keyRepeatsFrameShown();
