// Line geometry, the vertex search with its window fitting, and the marks of Solve.

#include "model/editing.h"
#include "model/parser.h"
#include "solver/geometry.h"
#include "solver/optimum.h"
#include "solver/vertexsearch.h"

#include "../common/testproblems.h"

#include <QtTest>

#include <cstring>
#include <random>

using namespace quorvel;

namespace {

// A problem with exactly these constraints (no defaults), its lines built.
ProblemState ProblemWith(const QStringList &constraints)
{
    ProblemState state = testing::ProblemWith(constraints);
    RebuildLines(state);
    return state;
}

LineRecord Line(const char *text)
{
    LineRecord line;
    if (!ParseLineText(text, line))
        qFatal("line refused: %s", text);
    return line;
}

QStringList ToList(const std::vector<std::string> &lines)
{
    QStringList list;
    for (const std::string &line : lines)
        list << QString::fromStdString(line);
    return list;
}

} // namespace

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void intersections_data();
    void intersections();
    void parallelLinesDoNotMeet();
    void lineAt();
    void feasibility_data();
    void feasibility();
    void pointText();
    void rectangleIsOrderedAndFitted();
    void unboundedRegionIsAnOpenChain();
    void regionsWithoutEnoughVertices();
    void axisInterceptsWidenTheWindow();
    void threeLinesThroughOnePointGiveOneVertex();
    void decimalLinesThroughOnePointGiveOneLetter();
    void crowdedCrossingsThatAllMissTheRegion();
    void solve_data();
    void solve();
    void failedSolveReportsWhy_data();
    void failedSolveReportsWhy();
    void randomProblemsKeepTheirInvariants();
    void keptLinesFollowEveryChange_data();
    void keptLinesFollowEveryChange();
};

void TestSolver::intersections_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("vertical and horizontal") << "x<=3" << "y<=2" << 3.0 << 2.0;
    QTest::newRow("two slopes") << "x+y<=4" << "x-y>=0" << 2.0 << 2.0;
    QTest::newRow("axes") << "y=0" << "x=0" << 0.0 << 0.0;
}

void TestSolver::intersections()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, x);
    QFETCH(double, y);
    const LineRecord l1 = Line(first.toLatin1().constData());
    const LineRecord l2 = Line(second.toLatin1().constData());
    VertexRecord p;
    VertexRecord q;
    QVERIFY(IntersectLines(l1, l2, p));
    QVERIFY(IntersectLines(l2, l1, q));
    QCOMPARE(p.x, x);
    QCOMPARE(p.y, y);
    // The same bits whichever line comes first.
    QVERIFY(SamePoint(p, q));
}

void TestSolver::parallelLinesDoNotMeet()
{
    VertexRecord p{42, 43};
    QVERIFY(!IntersectLines(Line("x+y<=4"), Line("2x+2y>=1"), p));
    QVERIFY(!IntersectLines(Line("x+y<=4"), Line("x+y<=4"), p));
    QCOMPARE(p.x, 42.0);
    QCOMPARE(p.y, 43.0);
}

void TestSolver::lineAt()
{
    QCOMPARE(LineYAt(Line("x+y<=4"), 1), 3.0);
    QCOMPARE(LineXAt(Line("x+y<=4"), 1), 3.0);
    QCOMPARE(LineXAt(Line("y<=2"), 5), 0.0);   // horizontal: 0 at every y
    QCOMPARE(LineXAt(Line("x<=3"), 7), 3.0);
}

void TestSolver::feasibility_data()
{
    QTest::addColumn<QString>("constraint");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("feasible");
    QTest::addColumn<bool>("inside");
    QTest::newRow("on the line") << "x+y<=4" << 1.0 << 3.0 << true << false;
    QTest::newRow("within the tolerance") << "x+y<=4" << 1.0 << 3.009 << true << false;
    QTest::newRow("beyond the tolerance") << "x+y<=4" << 1.0 << 3.02 << false << false;
    QTest::newRow("inside without the margin") << "x+y<=4" << 1.0 << 2.9995 << true << false;
    QTest::newRow("inside with the margin") << "x+y<=4" << 1.0 << 2.998 << true << true;
    // -y <= -2 is y >= 2: the negative coefficient flips the comparison.
    QTest::newRow("flipped on the line") << "-y<=-2" << 0.0 << 2.0 << true << false;
    QTest::newRow("flipped within the tolerance") << "-y<=-2" << 0.0 << 1.995 << true << false;
    QTest::newRow("flipped beyond the tolerance") << "-y<=-2" << 0.0 << 1.98 << false << false;
    QTest::newRow("vertical ignores y") << "x<=3" << 3.005 << 100.0 << true << false;
    QTest::newRow("vertical flipped") << "-x>=-3" << 2.0 << -50.0 << true << true;
}

void TestSolver::feasibility()
{
    QFETCH(QString, constraint);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, feasible);
    QFETCH(bool, inside);
    const ProblemState state = ProblemWith({constraint});
    QCOMPARE(IsFeasible(state, {x, y}), feasible);
    QCOMPARE(IsStrictlyInside(state, {x, y}), inside);

    const ProblemState none = ProblemWith({});
    QVERIFY(IsFeasible(none, {x, y}));
    QVERIFY(IsStrictlyInside(none, {x, y}));
}

void TestSolver::pointText()
{
    QCOMPARE(PointText({2, 0.5}, 3), std::string("(2,0.5)"));
    QCOMPARE(PointText({-1.0 / 3.0, 1234.5}, 3), std::string("(-0.333,1.23E3)"));
}

void TestSolver::rectangleIsOrderedAndFitted()
{
    ProblemState state = ProblemWith({"x>=0", "y>=0", "x<=4", "y<=3"});
    state.objective = {1, 1};
    state.objectiveDefined = true;
    PlotWindow window;
    FindVertices(state, window);

    // Found as (0,0), (0,3), (4,0), (4,3); the walk goes round the boundary.
    QCOMPARE(state.vertexCount, 4);
    const VertexRecord expected[] = {{0, 0}, {0, 3}, {4, 3}, {4, 0}};
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(state.vertices[k].x, expected[k - 1].x);
        QCOMPARE(state.vertices[k].y, expected[k - 1].y);
    }
    QVERIFY(state.regionClosed);
    QCOMPARE(state.zValues[1], 0.0);
    QCOMPARE(state.zValues[2], 3.0);
    QCOMPARE(state.zValues[3], 7.0);
    QCOMPARE(state.zValues[4], 4.0);
    QCOMPARE(state.maxIndex, 3);
    QCOMPARE(state.minIndex, 1);
    // Nothing lies beyond the starting window (-2,-2)-(11,8): scaled by 1.2 to
    // (-2.4,-2.4)-(13.2,9.6), then a tenth of the width (1.56) and an eighth of the
    // height (1.5) added on each side.
    QCOMPARE(window.xMin, -3.96);
    QCOMPARE(window.yMin, -3.9);
    QCOMPARE(window.xMax, 14.76);
    QCOMPARE(window.yMax, 11.1);
}

void TestSolver::unboundedRegionIsAnOpenChain()
{
    ProblemState state = ProblemWith({"x>=0", "y>=0", "x+y>=2"});
    PlotWindow window;
    FindVertices(state, window);
    QCOMPARE(state.vertexCount, 2);
    QCOMPARE(state.vertices[1].x, 0.0);
    QCOMPARE(state.vertices[1].y, 2.0);
    QCOMPARE(state.vertices[2].x, 2.0);
    QCOMPARE(state.vertices[2].y, 0.0);
    QVERIFY(!state.regionClosed);
    // Each end runs off along one line: x = 0 from A, y = 0 from B.
    QCOMPARE(state.verticesOnLine[1], 1);
    QCOMPARE(state.verticesOnLine[2], 1);
    QCOMPARE(state.verticesOnLine[3], 2);
}

void TestSolver::regionsWithoutEnoughVertices()
{
    ProblemState corner = ProblemWith({"x>=0", "y>=0"});
    PlotWindow window;
    FindVertices(corner, window);
    QCOMPARE(corner.vertexCount, 1);
    QVERIFY(!corner.regionClosed);

    // No feasible crossing: the window stays as the search started it, unscaled.
    ProblemState empty = ProblemWith({"x>=0", "y>=0", "x+y<=2", "x+y>=3"});
    FindVertices(empty, window);
    QCOMPARE(empty.vertexCount, 0);
    QCOMPARE(window.xMin, -2.0);
    QCOMPARE(window.yMin, -2.0);
    QCOMPARE(window.xMax, 11.0);
    QCOMPARE(window.yMax, 8.0);

    // Parallel lines only: a strip, but no vertex.
    ProblemState strip = ProblemWith({"x>=0", "x<=5"});
    FindVertices(strip, window);
    QCOMPARE(strip.vertexCount, 0);
}

void TestSolver::axisInterceptsWidenTheWindow()
{
    ProblemState state = ProblemWith({"x>=0", "y>=0", "0.5x+y<=20"});
    state.verticesOnLine[3] = 5;
    PlotWindow window{-2, -2, 11, 8};
    ScanAxisIntercepts(state, window);
    QCOMPARE(window.xMax, 40.0);
    QCOMPARE(window.yMax, 20.0);
    QCOMPARE(window.xMin, -2.0);
    QCOMPARE(window.yMin, -2.0);
    QCOMPARE(state.verticesOnLine[3], 0);

    // It only widens.
    PlotWindow wide{-100, -100, 100, 100};
    ScanAxisIntercepts(state, wide);
    QCOMPARE(wide.xMax, 100.0);
}

void TestSolver::threeLinesThroughOnePointGiveOneVertex()
{
    // x+y=4, x=2 and y=2 all cross at (2,2), computed to the same bits.
    ProblemState state = ProblemWith({"x>=0", "y>=0", "x+y<=4", "x<=2", "y<=2"});
    PlotWindow window;
    FindVertices(state, window);
    QCOMPARE(state.vertexCount, 4);
    int atCorner = 0;
    for (int k = 1; k <= state.vertexCount; ++k) {
        if (state.vertices[k].x == 2 && state.vertices[k].y == 2)
            ++atCorner;
    }
    QCOMPARE(atCorner, 1);
    // Only the pair that found (2,2) first, x+y=4 with x=2, counts it.
    QCOMPARE(state.verticesOnLine[3], 1);
    QCOMPARE(state.verticesOnLine[4], 2);
    QCOMPARE(state.verticesOnLine[5], 1);
}

void TestSolver::decimalLinesThroughOnePointGiveOneLetter()
{
    // x+y=1, 0.3x+0.7y=0.58 and 0.1x+0.2y=0.17 all pass through (0.3,0.7): 0.3+0.7 = 1,
    // 0.09+0.49 = 0.58, 0.03+0.14 = 0.17. Their crossings differ in the last bits.
    ProblemState state = ProblemWith({"x>=0", "y>=0", "x+y<=1", "0.3x+0.7y<=0.58", "0.1x+0.2y<=0.17"});
    RebuildLines(state);
    std::vector<VertexRecord> crossings;
    for (const auto &[i, j] : {std::pair{3, 4}, std::pair{3, 5}, std::pair{4, 5}}) {
        VertexRecord p;
        QVERIFY(IntersectLines(state.lines[i], state.lines[j], p));
        crossings.push_back(p);
    }
    QVERIFY(!SamePoint(crossings[0], crossings[1]) || !SamePoint(crossings[0], crossings[2])
            || !SamePoint(crossings[1], crossings[2]));

    PlotWindow window;
    const SolveResult result = SolveProblem(state, window, "1", "1", true);
    QCOMPARE(ToList(result.lines), (QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,0.829)    Z= 0.829",
                                                "C) (0.3,0.7)    Z= 1  <- Max.",
                                                "D) (1,0)    Z= 1  <- Max. (SegmentC - D)"}));

    // C is known to lie on all three lines, exactly, so it is the neighbour of B along
    // 0.1x+0.2y=0.17 and of D along x+y=1.
    QCOMPARE(state.vertexLines[3], (1u << 3) | (1u << 4) | (1u << 5));
}

void TestSolver::crowdedCrossingsThatAllMissTheRegion()
{
    // Ten lines of different slopes that all pass within a few thousandths of (1,1):
    // many of their 45 crossings lie within 0.01 of every constraint, but none keeps
    // them all. Constraints 1 to 3 alone clash: 0.3x+y<=1.302 and 0.6x+y>=1.604 give
    // 0.3x >= 0.302, while 0.9x+y<=1.9 and 0.6x+y>=1.604 give 0.3x <= 0.296.
    QStringList constraints;
    for (int k = 1; k <= 10; ++k) {
        const double slope = k * 0.3;
        const double offset = (k % 3) * 0.002;
        constraints << QString("%1x+y%2%3").arg(slope).arg(k % 2 ? "<=" : ">=").arg(slope + 1 + offset);
    }
    ProblemState state = ProblemWith(constraints);
    state.objective = {2, 3};
    state.objectiveDefined = true;

    // A tolerance of 0.01 would accept more than ten distinct crossings.
    int candidates = 0;
    std::vector<VertexRecord> seen;
    for (int i = 1; i <= 10; ++i) {
        for (int j = i + 1; j <= 10; ++j) {
            VertexRecord p;
            if (!IntersectLines(state.lines[i], state.lines[j], p) || !IsFeasible(state, p))
                continue;
            bool known = false;
            for (const VertexRecord &q : seen)
                known = known || SamePoint(p, q);
            if (!known) {
                seen.push_back(p);
                ++candidates;
            }
        }
    }
    QVERIFY2(candidates > MaxZValues, qPrintable(QString::number(candidates)));

    PlotWindow window;
    QCOMPARE(SolveProblem(state, window, "2", "3", true).status, SolveStatus::NoRegion);
    QCOMPARE(state.vertexCount, 0);
    QVERIFY(!state.parallelRegion);
}

void TestSolver::solve_data()
{
    QTest::addColumn<QStringList>("constraints");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("lines");

    // Decimal data a tolerance gets wrong. x+y=1.995 cuts the corner (1,1) off the unit
    // square: (0.995,1) and (1,0.995) are the vertices, both of Z = 1.995 (shown to three
    // digits), and (1,1) is outside by 0.005.
    QTest::newRow("corner cut by 0.005")
        << QStringList{"x>=0", "y>=0", "x<=1", "y<=1", "x+y<=1.995"} << "1" << "1"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,1)    Z= 1", "C) (0.995,1)    Z= 2  <- Max.",
                       "D) (1,0.995)    Z= 2  <- Max. (SegmentC - D)", "E) (1,0)    Z= 1"};
    // The same in tonnes: 0.015 + 0.03 = 0.02 + 0.025 = 0.045.
    QTest::newRow("mixture in tonnes")
        << QStringList{"x>=0", "y>=0", "x<=0.02", "y<=0.03", "x+y<=0.045"} << "1" << "1"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,3E-2)    Z= 3E-2", "C) (1.5E-2,3E-2)    Z= 4.5E-2  <- Max.",
                       "D) (2E-2,2.5E-2)    Z= 4.5E-2  <- Max. (SegmentC - D)", "E) (2E-2,0)    Z= 2E-2"};
    // 1E-9x+y<=1 meets y = 0 at x = 1E9: a closed triangle, however flat.
    QTest::newRow("nearly flat line")
        << QStringList{"x>=0", "y>=0", "1E-9x+y<=1"} << "1" << "1"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,1)    Z= 1",
                       "C) (1000000000,0)    Z= 1000000000  <- Max."};
    // Z = -y on the triangle: 0 at A (0,0) and at C (4,0), the last and the first vertex.
    QTest::newRow("segment from the last vertex to the first")
        << QStringList{"x>=0", "y>=0", "x+y<=4"} << "0" << "-1"
        << QStringList{"A) (0,0)    Z= 0  <- Max.", "B) (0,4)    Z= -4  <- Min.",
                       "C) (4,0)    Z= 0  <- Max. (SegmentA - C)"};
    // 6x+y=14 and 3x+3y=11 cross at (31/15, 8/5): Z = 12*31/15 + 2*8/5 = 124/5 + 16/5 = 28,
    // and at D (7/3, 0) Z = 28 as well; in doubles the two Z values differ in the last bit.
    QTest::newRow("tie that rounding hides")
        << QStringList{"x>=0", "y>=0", "6x+y<=14", "3x+3y<=11"} << "12" << "2"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,3.67)    Z= 7.33", "C) (2.07,1.6)    Z= 28  <- Max.",
                       "D) (2.33,0)    Z= 28  <- Max. (SegmentC - D)"};
    // 4x+3y<=7.0009 passes 0.0003 beyond 4x+3y<=7 and 4x+3y<=7.0001 closer still: the
    // corner on y = 1 is (1,1) once, with one letter.
    QTest::newRow("nearly repeated lines")
        << QStringList{"x>=0", "y>=0", "4x+3y<=7", "4x+3y<=7.0009", "y<=1", "4x+3y<=7.0001"} << "1" << "1"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,1)    Z= 1", "C) (1,1)    Z= 2  <- Max.",
                       "D) (1.75,0)    Z= 1.75"};
    // A band without vertex: Z = y is greatest along y = 3 and smallest along y = 1.
    QTest::newRow("band, optimum along its lines")
        << QStringList{"y>=1", "y<=3"} << "0" << "1"
        << QStringList{"No vertex: the constraint lines are all parallel", "Max.: Z= 3 along the line y=3",
                       "Min.: Z= 1 along the line y=1"};
    QTest::newRow("band, Z unbounded along it")
        << QStringList{"y>=1", "y<=3"} << "1" << "1"
        << QStringList{"No vertex: the constraint lines are all parallel", "Max.: none, Z grows without bound",
                       "Min.: none, Z decreases without bound"};
    // A half-plane: -2x+y <= 1 and Z = 4x - 2y = -2(-2x+y) has its minimum -2 on the line.
    QTest::newRow("half-plane, minimum along its line")
        << QStringList{"-2x+y<=1", "-4x+2y<=6"} << "4" << "-2"
        << QStringList{"No vertex: the constraint lines are all parallel", "Max.: none, Z grows without bound",
                       "Min.: Z= -2 along the line -2x+y=1"};

    const QStringList square{"x>=0", "y>=0", "x<=4", "y<=3"};
    QTest::newRow("bounded rectangle")
        << square << "1" << "1"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,3)    Z= 3", "C) (4,3)    Z= 7  <- Max.",
                       "D) (4,0)    Z= 4"};
    // B and C share the maximum; B's level line runs along the edge.
    QTest::newRow("optimal segment")
        << QStringList{"x>=0", "y>=0", "x+y<=4"} << "1" << "1"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,4)    Z= 4  <- Max.",
                       "C) (4,0)    Z= 4  <- Max. (SegmentB - C)"};
    // Z grows without bound along (1, 1): no maximum is marked. The minimum 2 is on the
    // edge A-B; A's level line runs along it.
    QTest::newRow("unbounded, level line along the edge")
        << QStringList{"x>=0", "y>=0", "x+y>=2"} << "1" << "1"
        << QStringList{"A) (0,2)    Z= 2  <- Min.", "B) (2,0)    Z= 2  <- Min. (SegmentA - B)",
                       "Max.: none, Z grows without bound"};
    QTest::newRow("unbounded, minimum only")
        << QStringList{"x>=0", "y>=0", "x+y>=2"} << "1" << "2"
        << QStringList{"A) (0,2)    Z= 4", "B) (2,0)    Z= 2  <- Min.", "Max.: none, Z grows without bound"};
    // A strip 0.5 high along the x axis: the probes at x +- 1 fall outside it, yet Z
    // grows along y = 0 for ever.
    QTest::newRow("thin open strip")
        << QStringList{"x>=0", "y>=0", "y<=0.5"} << "1" << "1"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,0.5)    Z= 0.5", "Max.: none, Z grows without bound"};
    // A band along (1, 1) between x-y=2 and x-y=-2: Z = x - y is constant along it, so
    // it keeps its maximum 2 at (2,0) and its minimum -2 at (0,2) although the region
    // is open.
    QTest::newRow("open region with maximum and minimum")
        << QStringList{"x>=0", "y>=0", "x-y<=2", "x-y>=-2"} << "1" << "-1"
        << QStringList{"A) (0,2)    Z= -2  <- Min.", "B) (0,0)    Z= 0", "C) (2,0)    Z= 2  <- Max."};
    // The quadrant: Z = x + y has its minimum at the corner and no maximum; Z = x - y
    // has neither.
    QTest::newRow("single vertex, Z grows along x = 0")
        << QStringList{"x>=0", "y>=0"} << "1" << "1"
        << QStringList{"A) (0,0)    Z= 0  <- Min", "Max.: none, Z grows without bound"};
    QTest::newRow("single vertex, Z falls")
        << QStringList{"x>=0", "y>=0"} << "-1" << "-1"
        << QStringList{"A) (0,0)    Z= 0  <- Max", "Min.: none, Z decreases without bound"};
    QTest::newRow("single vertex, neither")
        << QStringList{"x>=0", "y>=0"} << "1" << "-1"
        << QStringList{"A) (0,0)    Z= 0", "Max.: none, Z grows without bound", "Min.: none, Z decreases without bound"};
    // y>=0, x<=3 opens towards (-1, 0) and (0, 1): Z = x - y falls along both.
    QTest::newRow("single vertex on a horizontal line, maximum")
        << QStringList{"y>=0", "x<=3"} << "1" << "-1"
        << QStringList{"A) (3,0)    Z= 3  <- Max", "Min.: none, Z decreases without bound"};
    QTest::newRow("single vertex on a horizontal line, minimum")
        << QStringList{"y>=0", "x<=3"} << "-1" << "1"
        << QStringList{"A) (3,0)    Z= -3  <- Min", "Max.: none, Z grows without bound"};
    QTest::newRow("single vertex, level line enters the region")
        << QStringList{"y>=0", "x<=3"} << "1" << "1"
        << QStringList{"A) (3,0)    Z= 3", "Max.: none, Z grows without bound", "Min.: none, Z decreases without bound"};
    // Three lines through (3,-1); the region opens upwards, where Z = x + y grows: the
    // probe along the first line found no growth, but the corner is only a minimum.
    QTest::newRow("single vertex of three lines, Z grows upwards")
        << QStringList{"x+y>=2", "x<=3", "y>=-1"} << "1" << "1"
        << QStringList{"A) (3,-1)    Z= 2  <- Min", "Max.: none, Z grows without bound"};
    // A bounded single point: x>=0, y>=0, x+y<=0 leaves the origin alone.
    QTest::newRow("single point region")
        << QStringList{"x>=0", "y>=0", "x+y<=0"} << "1" << "1"
        << QStringList{"A) (0,0)    Z= 0  <- Max  <- Min"};
    // x+2y=7 and 3x+y=9 cross at x = (18-7)/5 = 2.2, y = 2.4; Z = 4.6.
    QTest::newRow("fractional optimum")
        << QStringList{"x>=0", "y>=0", "x+2y<=7", "3x+y<=9"} << "1" << "1"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,3.5)    Z= 3.5", "C) (2.2,2.4)    Z= 4.6  <- Max.",
                       "D) (3,0)    Z= 3"};
    // Z = 2x (B = 0): the level lines are vertical and probed one unit up and down.
    // Z is 0, 0, 8, 8 on the rectangle; C (4,3) is the first maximum, its probes (4,4)
    // and (4,2) are not strictly inside, and D shares it: a segment. A (0,0) probes
    // (0,1) and (0,-1), on and outside the edge x = 0.
    QTest::newRow("B zero, bounded")
        << QStringList{"x>=0", "y>=0", "x<=4", "y<=3"} << "2" << "0"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,3)    Z= 0  <- Min. (SegmentA - B)",
                       "C) (4,3)    Z= 8  <- Max.", "D) (4,0)    Z= 8  <- Max. (SegmentC - D)"};
    // Z = x on x+y>=2: A (0,2) has Z 0 and its probes (0,3) and (0,1) lie on x = 0 and
    // outside; the region goes on along (1,0), where Z grows.
    QTest::newRow("B zero, open")
        << QStringList{"x>=0", "y>=0", "x+y>=2"} << "1" << "0"
        << QStringList{"A) (0,2)    Z= 0  <- Min.", "B) (2,0)    Z= 2", "Max.: none, Z grows without bound"};
    // Z = y (A = 0): horizontal level lines as before; B (2,0) probes (3,0) and (1,0)
    // on y = 0.
    QTest::newRow("A zero, open")
        << QStringList{"x>=0", "y>=0", "x+y>=2"} << "0" << "1"
        << QStringList{"A) (0,2)    Z= 2", "B) (2,0)    Z= 0  <- Min.", "Max.: none, Z grows without bound"};
    // Z = -3y on the rectangle: 0, -9, -9, 0; the maximum A (0,0) and D (4,0) tie
    // but only the vertex after the maximum is compared, and that is B.
    QTest::newRow("A zero, bounded")
        << QStringList{"x>=0", "y>=0", "x<=4", "y<=3"} << "0" << "-3"
        << QStringList{"A) (0,0)    Z= 0  <- Max.", "B) (0,3)    Z= -9  <- Min.",
                       "C) (4,3)    Z= -9  <- Min. (SegmentB - C)", "D) (4,0)    Z= 0  <- Max. (SegmentA - D)"};
}

void TestSolver::solve()
{
    QFETCH(QStringList, constraints);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, lines);
    ProblemState state = ProblemWith(constraints);
    PlotWindow window;
    const SolveResult result = SolveProblem(state, window, a.toStdString(), b.toStdString(), true);
    QCOMPARE(int(result.status), int(SolveStatus::Solved));
    QCOMPARE(ToList(result.lines), lines);
    QVERIFY(state.showObjectiveLine);

    // "show" unchecked at Solve time hides the objective lines.
    SolveProblem(state, window, a.toStdString(), b.toStdString(), false);
    QVERIFY(!state.showObjectiveLine);
}

void TestSolver::failedSolveReportsWhy_data()
{
    QTest::addColumn<QStringList>("constraints");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("status");
    const QStringList square{"x>=0", "y>=0", "x<=4", "y<=3"};
    QTest::newRow("A and B zero") << square << "0" << "0" << int(SolveStatus::ObjectiveNotDefined);
    QTest::newRow("B empty") << square << "3" << "" << int(SolveStatus::ObjectiveNotDefined);
    QTest::newRow("A not a number") << square << "1x" << "1" << int(SolveStatus::ObjectiveNotDefined);
    QTest::newRow("A too large") << square << "1E300" << "1" << int(SolveStatus::ObjectiveOutOfRange);
    QTest::newRow("B too small") << square << "1" << "-1e-16" << int(SolveStatus::ObjectiveOutOfRange);
    QTest::newRow("empty region") << QStringList{"x>=0", "y>=0", "x+y<=2", "x+y>=3"} << "1" << "1"
                                  << int(SolveStatus::NoRegion);
    // 0.009 apart: no tolerance may join them.
    QTest::newRow("narrowly clashing constraints") << QStringList{"x>=0", "y>=0", "x+y<=4", "x+y>=4.009"} << "1"
                                                   << "1" << int(SolveStatus::NoRegion);
    QTest::newRow("parallel lines facing away") << QStringList{"y>=3", "y<=1", "2y>=7"} << "1" << "1"
                                                << int(SolveStatus::NoRegion);
}

void TestSolver::failedSolveReportsWhy()
{
    QFETCH(QStringList, constraints);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, status);
    ProblemState state = ProblemWith(constraints);
    PlotWindow window;
    const SolveResult result = SolveProblem(state, window, a.toStdString(), b.toStdString(), true);
    QCOMPARE(int(result.status), status);
    QVERIFY(result.lines.empty());
    QVERIFY(std::string(SolveCaption(result.status)).size() > 0);
    QCOMPARE(state.objectiveDefined, result.status == SolveStatus::NoRegion);
}

void TestSolver::randomProblemsKeepTheirInvariants()
{
    // Random tables of small whole coefficients: whatever the region, every listed
    // vertex is feasible, has its own Z, the marks name vertices of this search, and a
    // closed region always has both optima.
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> coefficient(-5, 5);
    std::uniform_int_distribution<int> count(2, MaxConstraints);
    for (int round = 0; round < 3000; ++round) {
        ProblemState state = NewProblemState();
        state.constraintCount = 0;
        for (int n = count(random); n > 0; --n) {
            const QString text = QString("%1x+%2y%3%4")
                                     .arg(coefficient(random))
                                     .arg(coefficient(random))
                                     .arg(coefficient(random) > 0 ? "<=" : ">=")
                                     .arg(coefficient(random) * 3);
            StoreConstraintText(state, text.toStdString(), 0);
        }
        if (state.constraintCount < 2)
            continue;
        PlotWindow window;
        const SolveResult result = SolveProblem(state, window, "2", "-1", true);
        if (result.status != SolveStatus::Solved)
            continue;
        if (state.parallelRegion) {
            // Lines that never cross: the band's three lines, and no vertex.
            QCOMPARE(state.vertexCount, 0);
            QCOMPARE(result.lines.size(), std::size_t(3));
            continue;
        }
        QVERIFY(state.vertexCount >= 1 && state.vertexCount <= MaxZValues);
        // One line a vertex, then a line for a maximum or a minimum that does not exist.
        QCOMPARE(int(result.lines.size()), state.vertexCount + !state.hasMaximum + !state.hasMinimum);
        if (state.regionClosed)
            QVERIFY(state.hasMaximum && state.hasMinimum);
        for (const std::string &line : result.lines) {
            if (!state.hasMaximum)
                QVERIFY(line.find("<- Max") == std::string::npos);
            if (!state.hasMinimum)
                QVERIFY(line.find("<- Min") == std::string::npos);
        }
        for (int k = 1; k <= state.vertexCount; ++k) {
            QVERIFY(IsFeasible(state, state.vertices[k]));
            QCOMPARE(state.zValues[k], 2 * state.vertices[k].x - state.vertices[k].y);
            QVERIFY(result.lines[k - 1].rfind(VertexLetter(k) + ") ", 0) == 0);
        }
        QVERIFY(state.maxIndex >= 1 && state.maxIndex <= state.vertexCount);
        QVERIFY(state.minIndex >= 1 && state.minIndex <= state.vertexCount);
        QVERIFY(window.xMin < window.xMax && window.yMin < window.yMax);
    }
}

void TestSolver::keptLinesFollowEveryChange_data()
{
    QTest::addColumn<int>("change");
    // Each change leaves a constraint at a position whose line was derived from another
    // constraint; the next Solve must not keep that line.
    QTest::newRow("replaced in place") << 0;
    QTest::newRow("removed, later ones move up") << 1;
    QTest::newRow("removed, then another appended at the end") << 2;
    QTest::newRow("table written directly, as a stored exercise is loaded") << 3;
    QTest::newRow("only the right-hand side changes") << 5;
}

void TestSolver::keptLinesFollowEveryChange()
{
    QFETCH(int, change);
    ProblemState state = ProblemWith({"x>=0", "y>=0", "x+y<=4", "0.333x+2y<=5.5", "y<=3"});
    PlotWindow window;
    QCOMPARE(SolveProblem(state, window, "1", "1", false).status, SolveStatus::Solved);

    switch (change) {
    case 0:
        QCOMPARE(StoreConstraintText(state, "2x+y<=6", 3), StoreConstraintResult::Replaced);
        break;
    case 1:
        RemoveConstraint(state, 2);
        break;
    case 2:
        RemoveConstraint(state, 5);
        QCOMPARE(StoreConstraintText(state, "x<=3", 0), StoreConstraintResult::Appended);
        break;
    case 3:
        state.constraints[4] = {1, -1, RelationLessEqual, 1};
        break;
    case 5:
        state.constraints[5].rhs = 2.5;
        break;
    }
    SolveProblem(state, window, "1", "1", false);

    // The lines as a problem that never held anything else derives them.
    ProblemState fresh = NewProblemState();
    fresh.constraintCount = state.constraintCount;
    fresh.constraints = state.constraints;
    RebuildLines(fresh);
    for (int i = 1; i <= state.constraintCount; ++i) {
        const LineRecord &kept = state.lines[i];
        const LineRecord &derived = fresh.lines[i];
        QVERIFY2(std::memcmp(&kept, &derived, sizeof kept) == 0, qPrintable(QString("line %1").arg(i)));
    }
}

QTEST_APPLESS_MAIN(TestSolver)
#include "test_solver.moc"
