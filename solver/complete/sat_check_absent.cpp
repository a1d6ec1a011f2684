// Where the build has no CaDiCaL (the Windows cross-build): no SAT check.
#include "solver/complete/sat_check.h"

bool satCheckBuiltIn() {
    return false;
}

CompleteAnswer solveBySat(const CompletePuzzle&, const CellGrid&, const CompleteOptions&,
                          SatEncodingSize*) {
    return {};
}
