// The solver's single work area.
#include "solver/work_area.h"

SolverWorkArea solverWork;
