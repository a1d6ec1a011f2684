// SIGTERM and SIGINT (a desktop's logout, Ctrl+C) as a request to end the game: one thread
// waits for them, so that the frame loop can end the game its normal way, and ends a message
// box on show, which would otherwise hold the game's thread until it is closed.
#pragma once

// Blocks the two signals in the calling thread, whose mask every thread made later inherits,
// and starts the thread that waits for them. Called once, at the start of main, before any other
// thread starts; without it, or when it cannot start its thread, the signals keep their default
// action.
void watchTerminationSignals();

// True once either signal has come.
bool terminationAsked();

// What wakes the game's wait for messages when a signal comes; null (as at start) while there is
// nothing to wake. Set from the game's thread; the signals' thread calls it under the same lock.
void setTerminationWake(void (*wake)());

// While one lives, a process forked from the game is taken for the message box being shown (SDL
// shows its boxes from a child process, or runs a program for them): a signal kills it, so the
// box returns, and it is killed too when the game's thread that forked it ends. One at a time,
// on the game's thread.
class TerminationEndsBox {
  public:
    TerminationEndsBox();
    TerminationEndsBox(const TerminationEndsBox&) = delete;
    TerminationEndsBox& operator=(const TerminationEndsBox&) = delete;
    ~TerminationEndsBox();
};
