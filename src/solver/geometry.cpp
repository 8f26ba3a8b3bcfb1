#include "solver/geometry.h"

#include "format/numberformat.h"
#include "model/parser.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {

Real LineYAt(const LineRecord &line, Real x)
{
    return (line.dirY / line.dirX) * (x - line.baseX) + line.baseY;
}

Real LineXAt(const LineRecord &line, Real y)
{
    if (line.dirY == 0)
        return 0;
    return (line.dirX / line.dirY) * y - line.constant / line.dirY;
}

bool SamePoint(const VertexRecord &p, const VertexRecord &q)
{
    return p.x == q.x && p.y == q.y;
}

bool IsKnownVertex(const ProblemState &state, const VertexRecord &p)
{
    return FindKnownVertex(state, p) != 0;
}

int FindKnownVertex(const ProblemState &state, const VertexRecord &p)
{
    // Three lines through one point with decimal coefficients cross in points that
    // differ in the last bits; they are one vertex, with one letter.
    const auto near = [](Real value, Real known) {
        return std::fabs(value - known) <= VertexMergeTolerance * std::max<Real>(1, std::fabs(known));
    };
    for (int k = 1; k <= state.vertexCount; ++k) {
        const VertexRecord &known = state.vertices[static_cast<std::size_t>(k)];
        if (SamePoint(p, known) || (near(p.x, known.x) && near(p.y, known.y)))
            return k;
    }
    return 0;
}

std::uint8_t EffectiveRelation(std::uint8_t relation, Real coefficient)
{
    return coefficient > 0 ? relation : static_cast<std::uint8_t>(1 - relation);
}

bool CompareWithTolerance(Real value, std::uint8_t relation, Real reference, bool strict)
{
    const Real d = value - reference;
    if (relation == RelationLessEqual)
        return strict ? d < -0.001 : d < 0.01;
    return strict ? d > 0.001 : d > -0.01;
}

namespace {

// y of the line at p.x against p.y, or for a vertical line its x against p.x. With d
// the difference, "at most" keeps d < 0.01 (strictly inside: d < -0.001) and "at
// least" keeps d > -0.01 (d > 0.001): both are side * d below the tolerance, with side
// +1 or -1, whose products are exact.
bool SatisfiesSloped(const RegionTests &tests, std::size_t i, const VertexRecord &p, Real tolerance)
{
    const Real d = p.y - (tests.slope[i] * (p.x - tests.slopedBaseX[i]) + tests.slopedBaseY[i]);
    return tests.slopedSide[i] * d < tolerance;
}

bool SatisfiesVertical(const RegionTests &tests, std::size_t i, const VertexRecord &p, Real tolerance)
{
    return tests.verticalSide[i] * (p.x - tests.verticalX[i]) < tolerance;
}

// Two sloped tests at once, lane by lane the same arithmetic as SatisfiesSloped:
// bit 0 (bit 1) of the result is set when test i (i + 1) is met.
int SatisfiesSlopedPair(const RegionTests &tests, std::size_t i, const VertexRecord &p, Real tolerance)
{
#if defined(__SSE2__)
    const __m128d x = _mm_set1_pd(p.x);
    const __m128d y = _mm_set1_pd(p.y);
    const __m128d along = _mm_mul_pd(_mm_loadu_pd(&tests.slope[i]), _mm_sub_pd(x, _mm_loadu_pd(&tests.slopedBaseX[i])));
    const __m128d d = _mm_sub_pd(y, _mm_add_pd(along, _mm_loadu_pd(&tests.slopedBaseY[i])));
    return _mm_movemask_pd(_mm_cmplt_pd(_mm_mul_pd(_mm_loadu_pd(&tests.slopedSide[i]), d), _mm_set1_pd(tolerance)));
#else
    return (SatisfiesSloped(tests, i, p, tolerance) ? 1 : 0) | (SatisfiesSloped(tests, i + 1, p, tolerance) ? 2 : 0);
#endif
}

bool SatisfiesAll(const RegionTests &tests, const VertexRecord &p, Real tolerance)
{
    const auto sloped = static_cast<std::size_t>(tests.sloped);
    std::size_t t = 0;
    for (; t + 1 < sloped; t += 2) {
        if (SatisfiesSlopedPair(tests, t, p, tolerance) != 3)
            return false;
    }
    if (t < sloped && !SatisfiesSloped(tests, t, p, tolerance))
        return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(tests.vertical); ++i) {
        if (!SatisfiesVertical(tests, i, p, tolerance))
            return false;
    }
    return true;
}

// Test `t` of a run: the sloped lines first, then the vertical ones.
bool Satisfies(const RegionTests &tests, std::size_t t, const VertexRecord &p, Real tolerance)
{
    const auto sloped = static_cast<std::size_t>(tests.sloped);
    return t < sloped ? SatisfiesSloped(tests, t, p, tolerance) : SatisfiesVertical(tests, t - sloped, p, tolerance);
}

} // namespace

RegionTests MakeRegionTests(const ProblemState &state)
{
    RegionTests tests;
    MakeRegionTests(state, tests);
    return tests;
}

void MakeRegionTests(const ProblemState &state, RegionTests &tests)
{
    tests.count = state.constraintCount;
    tests.sloped = 0;
    tests.vertical = 0;
    for (int i = 1; i <= state.constraintCount; ++i) {
        const LineRecord &line = state.lines[static_cast<std::size_t>(i)];
        const ConstraintRecord &constraint = state.constraints[static_cast<std::size_t>(i)];
        if (line.dirX != 0) {
            tests.testOf[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(tests.sloped);
            const auto k = static_cast<std::size_t>(tests.sloped++);
            // LineYAt computes (dirY / dirX) * (x - baseX) + baseY: the same quotient.
            tests.slope[k] = line.dirY / line.dirX;
            tests.slopedBaseX[k] = line.baseX;
            tests.slopedBaseY[k] = line.baseY;
            tests.slopedSide[k] = EffectiveRelation(constraint.relation, constraint.coefY) == RelationLessEqual ? 1 : -1;
        } else {
            const auto k = static_cast<std::size_t>(tests.vertical++);
            tests.testOf[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(MaxConstraints + k);
            tests.verticalX[k] = line.baseX;
            tests.verticalSide[k] = EffectiveRelation(constraint.relation, constraint.coefX) == RelationLessEqual ? 1 : -1;
        }
    }
    // The vertical tests come after the sloped ones.
    for (int i = 1; i <= state.constraintCount; ++i) {
        std::uint8_t &test = tests.testOf[static_cast<std::size_t>(i)];
        if (test >= MaxConstraints)
            test = static_cast<std::uint8_t>(test - MaxConstraints + tests.sloped);
    }
}

bool IsFeasible(const RegionTests &tests, const VertexRecord &p)
{
    return SatisfiesAll(tests, p, 0.01);
}

bool IsStrictlyInside(const RegionTests &tests, const VertexRecord &p)
{
    return SatisfiesAll(tests, p, -0.001);
}

bool IsStrictlyInside(const RegionTests &tests, const VertexRecord &p, int first)
{
    if (first >= 0 && !Satisfies(tests, static_cast<std::size_t>(first), p, -0.001))
        return false;
    return SatisfiesAll(tests, p, -0.001);
}

bool IsFeasible(const RegionTests &tests, const VertexRecord &p, int &failed)
{
    // Each test stands alone, so their order does not change the answer; the test
    // that failed last time is the likeliest to fail again.
    if (failed >= 0 && !Satisfies(tests, static_cast<std::size_t>(failed), p, 0.01))
        return false;
    const auto sloped = static_cast<std::size_t>(tests.sloped);
    std::size_t t = 0;
    for (; t + 1 < sloped; t += 2) {
        const int met = SatisfiesSlopedPair(tests, t, p, 0.01);
        if (met != 3) {
            failed = static_cast<int>(t) + (met & 1);
            return false;
        }
    }
    if (t < sloped && !SatisfiesSloped(tests, t, p, 0.01)) {
        failed = static_cast<int>(t);
        return false;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(tests.vertical); ++i) {
        if (!SatisfiesVertical(tests, i, p, 0.01)) {
            failed = static_cast<int>(sloped + i);
            return false;
        }
    }
    return true;
}

namespace {

bool SatisfiesAll(const ProblemState &state, const VertexRecord &p, bool strict)
{
    for (int i = 1; i <= state.constraintCount; ++i) {
        const LineRecord &line = state.lines[static_cast<std::size_t>(i)];
        const ConstraintRecord &constraint = state.constraints[static_cast<std::size_t>(i)];
        Real value = 0;
        Real reference = 0;
        std::uint8_t relation = 0;
        if (line.dirX != 0) {
            value = p.y;
            reference = LineYAt(line, p.x);
            relation = EffectiveRelation(constraint.relation, constraint.coefY);
        } else {
            value = p.x;
            reference = line.baseX;
            relation = EffectiveRelation(constraint.relation, constraint.coefX);
        }
        if (!CompareWithTolerance(value, relation, reference, strict))
            return false;
    }
    return true;
}

} // namespace

bool IsFeasible(const ProblemState &state, const VertexRecord &p)
{
    return SatisfiesAll(state, p, false);
}

bool IsStrictlyInside(const ProblemState &state, const VertexRecord &p)
{
    return SatisfiesAll(state, p, true);
}

std::string PointText(const VertexRecord &p, int digits)
{
    std::string text;
    AppendPointText(text, p, digits);
    return text;
}

void AppendPointText(std::string &out, const VertexRecord &p, int digits)
{
    // Number texts hold no blanks, so the text is built as it stands.
    char text[2 * RealTextCapacity + 3];
    char *end = text;
    *end++ = '(';
    end = WriteReal(p.x, digits, end);
    *end++ = ',';
    end = WriteReal(p.y, digits, end);
    *end++ = ')';
    out.append(text, end);
}

} // namespace quorvel
