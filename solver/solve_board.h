// The Solve action's work on the board, shared by the menu and grilo-cli.
#pragma once

// Builds the template solver state from the board and the clue table, solves a copy of it
// (trial cell 0) and copies SolutionGrid over the board cell by cell, all three fields. The
// result of the solve is not used: the board shows whatever the solver reached.
void solveBoard();

// True when no cell of the board is Unknown, as after a Solve that reached the whole picture.
bool boardSolved();
