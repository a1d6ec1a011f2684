// Mending a picture to one answer: the two answers the complete solver shows tell where the
// clues leave a choice, and one changed cell there takes the choice away.
#include "library/one_answer_repair.h"

#include <chrono>
#include <vector>

#include "puzzle/picture_clues.h"

namespace {

// Each state other than Filled counts as blank here, so two blanks match whatever colours they
// carry; colour is compared only when both cells are filled.
bool sameValue(const Cell& a, const Cell& b) {
    const bool filledA = a.state == CellState::Filled;
    const bool filledB = b.state == CellState::Filled;
    return filledA == filledB && (!filledA || a.color == b.color);
}

}  // namespace

RepairOutcome repairToOneAnswer(CellGrid picture, std::int32_t width, std::int32_t height,
                                bool colorMode, const RepairRules& rules) {
    const auto start = std::chrono::steady_clock::now();
    RepairOutcome outcome;
    // At the top of a pass, change equals the cells already changed, so maxChanges = 2 allows up
    // to three solves.
    for (std::int32_t change = 0;; ++change) {
        outcome.clues =
            cluesOfPicture(height, width, pictureIndices(picture, colorMode), colorMode);
        CompleteOptions options;
        options.stop = rules.stop;
        if (rules.maxSeconds > 0) {
            const double spent =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // All solves share one budget: with maxSeconds 3.0 and 2.2 spent, this solve gets 0.8.
            // If nothing is left, stats stay those of the solve before, while clues already
            // describe the latest picture.
            options.maxSeconds = rules.maxSeconds - spent;
            if (options.maxSeconds <= 0) {
                outcome.verdict = Verdict::Unknown;
                break;
            }
        }
        const CompleteAnswer answer = solveComplete(
            completePuzzleFromClues(clueTableOf(outcome.clues), width, height, colorMode), {},
            options);
        outcome.verdict = answer.verdict;
        outcome.stats = answer.stats;
        // Leaving before the next change keeps the returned clues in step with the returned
        // picture.
        if (answer.verdict != Verdict::Several || change == rules.maxChanges) {
            break;
        }
        std::vector<std::size_t> differing;
        for (std::size_t i = 0; i < picture.size(); ++i) {
            if (!sameValue(answer.solutions[0][i], answer.solutions[1][i])) {
                differing.push_back(i);
            }
        }
        // The index from choose is used unchecked, so it must be below the count passed.
        const std::size_t at = differing[rules.choose(differing.size())];
        // The answers differ at this cell, so the picture matches at most one of them. If it is
        // blank there, as in solutions[0], and solutions[1] has colour 2, the cell becomes filled
        // with colour 2.
        const CellGrid& other = sameValue(answer.solutions[0][at], picture[at])
                                    ? answer.solutions[1]
                                    : answer.solutions[0];
        picture[at] = other[at].state == CellState::Filled
                          ? Cell{CellState::Filled, other[at].color, 0}
                          : Cell{CellState::Empty, 0, 0};
        ++outcome.changed;
    }
    outcome.picture = std::move(picture);
    return outcome;
}
