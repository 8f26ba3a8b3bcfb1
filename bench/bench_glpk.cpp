// The whole Solve path against GLPK's simplex method on the same four problems: two
// constraints, ten constraints around a closed region, an open region and an empty
// one. Quorvel goes from the constraint texts to the result lines (gate and parser,
// lines, vertex search, order, marks, result texts); GLPK builds the problem from the
// same coefficients and solves it for its maximum and then its minimum. GLPK is linked
// into this benchmark only.

#include "ratioreporter.h"

#include "model/editing.h"
#include "solver/optimum.h"

#include <benchmark/benchmark.h>
#include <glpk.h>

#include <string>
#include <vector>

using namespace quorvel;

namespace {

struct Problem {
    const char *name;
    bool defaults;   // x>=0 and y>=0 first, as every new exercise
    std::vector<const char *> texts;
};

const std::vector<Problem> &Problems()
{
    static const std::vector<Problem> problems = {
        {"2 constraints", false, {"2x+y<=8", "x+3y<=9"}},
        {"10 constraints closed", true, {"x+y<=10", "x-y<=4", "-x+y<=6", "2x+y<=16", "x+3y<=24", "y<=7", "x<=8", "x+y>=1"}},
        {"open region", true, {"x+y>=2", "-x+y>=-6", "-3x+y<=9"}},
        {"no region", true, {"x+y<=2", "x+y>=5"}},
        // Three lines through (0.3,0.7) and three through (0.8,0.2), with decimals: the
        // quick tests cannot tell there, and the exact arithmetic decides.
        {"near-degenerate decimals", true,
         {"x+y<=1", "0.3x+0.7y<=0.58", "0.1x+0.2y<=0.17", "2.5x+0.5y<=2.1", "x<=0.8"}},
    };
    return problems;
}

constexpr const char *AText = "3";
constexpr const char *BText = "2";

// The problem's constraints typed into a table, as the dialog builds it.
ProblemState TableOf(const Problem &problem)
{
    ProblemState state = NewProblemState();
    if (!problem.defaults)
        state.constraintCount = 0;
    std::string reason;
    for (const char *text : problem.texts)
        StoreTypedConstraint(state, text, 0, reason);
    return state;
}

// Whether every text of the problem is taken into the table (a refused one would leave
// a smaller problem than the one named).
bool AllTaken(const Problem &problem)
{
    ProblemState state = NewProblemState();
    if (!problem.defaults)
        state.constraintCount = 0;
    std::string reason;
    for (const char *text : problem.texts) {
        if (StoreTypedConstraint(state, text, 0, reason) != StoreConstraintResult::Appended)
            return false;
    }
    return true;
}

SolveResult SolveTexts(const Problem &problem)
{
    ProblemState state = TableOf(problem);
    PlotWindow window;
    return SolveProblem(state, window, AText, BText, true);
}

// The constraint table as the program holds it, for GLPK to build its problem from.
std::vector<ConstraintRecord> Constraints(const Problem &problem)
{
    const ProblemState state = TableOf(problem);
    return {state.constraints.begin() + 1, state.constraints.begin() + 1 + state.constraintCount};
}

struct GlpkOutcome {
    int maxStatus = 0;
    int minStatus = 0;
    double maxZ = 0;
    double minZ = 0;
};

GlpkOutcome SolveWithGlpk(const std::vector<ConstraintRecord> &constraints, double a, double b)
{
    glp_prob *lp = glp_create_prob();
    glp_add_cols(lp, 2);
    glp_set_col_bnds(lp, 1, GLP_FR, 0, 0);
    glp_set_col_bnds(lp, 2, GLP_FR, 0, 0);
    glp_set_obj_coef(lp, 1, a);
    glp_set_obj_coef(lp, 2, b);
    glp_add_rows(lp, static_cast<int>(constraints.size()));
    int row = 0;
    for (const ConstraintRecord &c : constraints) {
        ++row;
        const int index[3] = {0, 1, 2};
        const double value[3] = {0, c.coefX, c.coefY};
        glp_set_mat_row(lp, row, 2, index, value);
        glp_set_row_bnds(lp, row, c.relation == RelationLessEqual ? GLP_UP : GLP_LO, c.rhs, c.rhs);
    }
    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    GlpkOutcome outcome;
    glp_set_obj_dir(lp, GLP_MAX);
    glp_simplex(lp, &parameters);
    outcome.maxStatus = glp_get_status(lp);
    outcome.maxZ = glp_get_obj_val(lp);
    glp_set_obj_dir(lp, GLP_MIN);
    glp_simplex(lp, &parameters);
    outcome.minStatus = glp_get_status(lp);
    outcome.minZ = glp_get_obj_val(lp);
    glp_delete_prob(lp);
    return outcome;
}

void BM_Quorvel(benchmark::State &state, const Problem *problem)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveTexts(*problem));
}

void BM_Glpk(benchmark::State &state, const Problem *problem)
{
    if (!AllTaken(*problem)) {
        state.SkipWithError("a constraint of the problem is refused");
        return;
    }
    const std::vector<ConstraintRecord> constraints = Constraints(*problem);
    // Both must agree on what they found, or the comparison means nothing.
    const GlpkOutcome check = SolveWithGlpk(constraints, 3, 2);
    const SolveResult ours = SolveTexts(*problem);
    const bool glpkFeasible = check.maxStatus == GLP_OPT || check.maxStatus == GLP_UNBND;
    if (glpkFeasible != (ours.status == SolveStatus::Solved)) {
        state.SkipWithError("GLPK and Quorvel disagree on whether the region is empty");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveWithGlpk(constraints, 3, 2));
}

} // namespace

int main(int argc, char **argv)
{
    glp_term_out(GLP_OFF);
    std::vector<bench::RatioPair> pairs;
    for (const Problem &problem : Problems()) {
        const std::string quorvel = std::string("Solve/quorvel/") + problem.name;
        const std::string glpk = std::string("Solve/glpk/") + problem.name;
        benchmark::RegisterBenchmark(quorvel.c_str(), BM_Quorvel, &problem);
        benchmark::RegisterBenchmark(glpk.c_str(), BM_Glpk, &problem);
        // Every problem at least five times as fast as GLPK; the one built on exact ties
        // at least three times.
        const double target = std::string(problem.name) == "near-degenerate decimals" ? 3 : 5;
        pairs.push_back({std::string("GLPK / Quorvel, ") + problem.name, glpk, quorvel, target});
    }
    return bench::RunWithRatios(argc, argv, std::move(pairs));
}
