// Exact answers beside Solve: rationals from decimal texts, the result list in
// fractions, and the constraints that leave no region.

#include "exact/conflict.h"
#include "exact/constraintrounding.h"
#include "exact/exactproblem.h"
#include "exact/integerpoints.h"
#include "exact/rational.h"
#include "model/editing.h"
#include "model/expressionformat.h"
#include "solver/optimum.h"

#include "../common/testproblems.h"

#include <QtTest>

#include <random>

using namespace quorvel;

namespace {

// The problem of `constraints` solved with A and B as typed; `state` holds it after.
SolveResult Solved(ProblemState &state, const QStringList &constraints, const QString &a, const QString &b)
{
    state = testing::ProblemWith(constraints);
    PlotWindow window;
    return SolveProblem(state, window, a.toStdString(), b.toStdString(), false);
}

QStringList ToList(const std::vector<std::string> &lines)
{
    QStringList list;
    for (const std::string &line : lines)
        list << QString::fromStdString(line);
    return list;
}

} // namespace

class TestExact : public QObject {
    Q_OBJECT

private slots:
    void decimalTexts_data();
    void decimalTexts();
    void fractionLines_data();
    void fractionLines();
    void conflicts_data();
    void conflicts();
    void integerOptimum_data();
    void integerOptimum();
    void latticePointsInWindow();
    void typedNumbers_data();
    void typedNumbers();
    void roundedConstraints_data();
    void roundedConstraints();
    void roundingSaidOnlyWhenANumberChanges();
};

void TestExact::decimalTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("fraction");
    QTest::newRow("tenth is not the double") << "0.1" << true << "1/10";
    QTest::newRow("lowest terms") << "2.50" << true << "5/2";
    QTest::newRow("negative") << "-0.75" << true << "-3/4";
    QTest::newRow("exponent") << "5E-2" << true << "1/20";
    QTest::newRow("large exponent") << "1.5E3" << true << "1500";
    QTest::newRow("point first") << ".5" << true << "1/2";
    QTest::newRow("whole") << "12" << true << "12";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("sign only") << "-" << false << "";
    QTest::newRow("exponent without digits") << "2E" << false << "";
    QTest::newRow("trailing letter") << "2x" << false << "";
    QTest::newRow("exponent too large") << "1E999" << false << "";
}

void TestExact::decimalTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(QString, fraction);
    const std::optional<Rational> value = ReadDecimalRational(text.toStdString());
    QCOMPARE(value.has_value(), read);
    if (read)
        QCOMPARE(QString::fromStdString(FractionText(*value)), fraction);
}

void TestExact::fractionLines_data()
{
    QTest::addColumn<QStringList>("constraints");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("expected");

    // Production: 3x+2y<=12 and x+3y<=8 cross where x = 8 - 3y, 24 - 9y + 2y = 12,
    // y = 12/7, x = 20/7. Vertices in boundary order (0,0), (0,8/3), (20/7,12/7),
    // (4,0); Z = 3x + 4y gives 0, 32/3, 60/7 + 48/7 = 108/7 and 12.
    QTest::newRow("production")
        << QStringList{"x>=0", "y>=0", "3x+2y<=12", "x+3y<=8"} << "3" << "4"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,8/3)    Z= 32/3", "C) (20/7,12/7)    Z= 108/7  <- Max.",
                       "D) (4,0)    Z= 12"};
    // Diet (minimum, open region): 2x+y>=8 and x+3y>=9 cross at x = 3, y = 2 (whole
    // values stay whole); the axis ends are (0,8) and (9,0). Z = 0.3x + 0.2y: 1.6 = 8/5
    // at (0,8), 0.9 + 0.4 = 13/10 at (3,2), 27/10 at (9,0), read from "0.3" and "0.2".
    QTest::newRow("diet, decimal objective")
        << QStringList{"x>=0", "y>=0", "2x+y>=8", "x+3y>=9"} << "0.3" << "0.2"
        << QStringList{"A) (0,8)    Z= 8/5", "B) (3,2)    Z= 13/10  <- Min.", "C) (9,0)    Z= 27/10",
                       "Max.: none, Z grows without bound"};
    // 1.23x+y<=0.123457 meets y = 0 at 0.123457 / 1.23 = 123457/1230000 and x = 0 at
    // y = 123457/1000000, both in lowest terms (123457 is odd, does not end in 5, and
    // 3 and 41, the other factors of 1230000 = 2^4 3 5^4 41, leave remainders 1 and 6).
    // Every fraction is shown whole, however long: no decimal form takes its place.
    QTest::newRow("long fractions shown whole")
        << QStringList{"x>=0", "y>=0", "1.23x+y<=0.123457"} << "1" << "1"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,123457/1000000)    Z= 123457/1000000  <- Max.",
                       "C) (123457/1230000,0)    Z= 123457/1230000"};
    // 2.45y<=17.1503 meets x = 0 at y = 17.1503 / 2.45 = 171503/24500 (171503 =
    // 41 47 89, 24500 = 2^2 5^3 7^2). Z = x - 11y is -1886533/24500 there (about -77.0013,
    // once shown as "-77"), and 1 - 1886533/24500 = -1862033/24500 at x = 1 (1862033 is
    // odd, does not end in 5 and leaves 5 on division by 7).
    QTest::newRow("Z of seven digits over five")
        << QStringList{"x>=0", "y>=0", "2.45y<=17.1503", "x<=1"} << "1" << "-11"
        << QStringList{"A) (0,0)    Z= 0", "B) (0,171503/24500)    Z= -1886533/24500  <- Min.",
                       "C) (1,171503/24500)    Z= -1862033/24500", "D) (1,0)    Z= 1  <- Max."};
    // 0.123x+y<=1.23457 meets y = 0 at (123457/100000) / (123/1000) = 123457/12300, in
    // lowest terms (12300 = 2^2 3 5^2 41, none divides 123457), and x = 0 at
    // y = 123457/100000. Z = x.
    QTest::newRow("lowest terms")
        << QStringList{"x>=0", "y>=0", "0.123x+y<=1.23457"} << "1" << "0"
        << QStringList{"A) (0,0)    Z= 0  <- Min.", "B) (0,123457/100000)    Z= 0",
                       "C) (123457/12300,0)    Z= 123457/12300  <- Max."};
}

void TestExact::fractionLines()
{
    QFETCH(QStringList, constraints);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, expected);
    ProblemState state;
    const SolveResult result = Solved(state, constraints, a, b);
    QCOMPARE(int(result.status), int(SolveStatus::Solved));
    QCOMPARE(ToList(FractionResultLines(state, result.lines)), expected);
}

void TestExact::conflicts_data()
{
    QTest::addColumn<QStringList>("constraints");
    QTest::addColumn<QList<int>>("conflict");
    QTest::addColumn<QString>("text");

    // Every pair before (3, 4) shares a point; x + y cannot be both at most 2 and at
    // least 5.
    QTest::newRow("parallel pair")
        << QStringList{"x>=0", "y>=0", "x+y<=2", "x+y>=5"} << QList<int>{3, 4} << "x+y<=2 and x+y>=5 cannot both hold";
    QTest::newRow("pair with an axis") << QStringList{"x>=0", "y>=0", "x<=-1"} << QList<int>{1, 3}
                                       << "x>=0 and x<=-1 cannot both hold";
    // Each two of x >= 0, y >= 0, x + y <= -1 share a point ((0,-1), (-1,0), (0,0));
    // all three cannot hold, since x + y >= 0 on the first quadrant.
    QTest::newRow("triple") << QStringList{"x>=0", "y>=0", "x+y<=-1"} << QList<int>{1, 2, 3}
                            << "x>=0, y>=0 and x+y<=-1 cannot all hold";
    // The pair (1, 4) clashes before the triple (1, 2, 3) is looked at.
    QTest::newRow("pair before triple") << QStringList{"x>=0", "y>=0", "x+y<=-1", "x<=-3"} << QList<int>{1, 4}
                                        << "x>=0 and x<=-3 cannot both hold";
    // A strip with no corner: the region is not empty, though the search finds no vertex.
    QTest::newRow("strip") << QStringList{"x>=0", "x<=5"} << QList<int>{} << "";
    // 0.1x+0.1y<=0.03 is the line x + y = 3/10 exactly, which x+y>=0.3 touches: the
    // region is that line. In doubles 0.1 * 3 is not 0.3, in rationals it is.
    QTest::newRow("touching in decimals") << QStringList{"x+y>=0.3", "0.1x+0.1y<=0.03"} << QList<int>{} << "";
    // Each pair shares a point ((0,4) for the first two; the others are not parallel),
    // but on x >= 0 the side 3x + y <= 3 keeps y at most 3, below y >= 4.
    QTest::newRow("triple with a slanted side") << QStringList{"x>=0", "y>=4", "3x+y<=3"} << QList<int>{1, 2, 3}
                                                << "x>=0, y>=4 and 3x+y<=3 cannot all hold";
}

void TestExact::conflicts()
{
    QFETCH(QStringList, constraints);
    QFETCH(QList<int>, conflict);
    QFETCH(QString, text);
    const ProblemState state = testing::ProblemWith(constraints);
    const std::vector<int> found = FindConflictingConstraints(state);
    QCOMPARE(QList<int>(found.begin(), found.end()), conflict);
    QCOMPARE(QString::fromStdString(ConflictText(state, found)), text);
}

void TestExact::integerOptimum_data()
{
    QTest::addColumn<QStringList>("constraints");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("expected");

    // Production, Z = 3x + 4y; the LP optimum (20/7,12/7) rounds to (3,2), where
    // 3x+2y = 13 > 12. Best y per column: x=0: y <= 8/3 -> 2, Z 8; x=1: y <= min(9/2,
    // 7/3) -> 2, Z 11; x=2: y <= min(3, 2) -> 2, Z 14; x=3: y <= min(3/2, 5/3) -> 1,
    // Z 13; x=4: y <= 0, Z 12. The whole-number optimum is (2,2).
    QTest::newRow("production") << QStringList{"x>=0", "y>=0", "3x+2y<=12", "x+3y<=8"} << "3" << "4"
                                << QStringList{"Integer max: (2,2)    Z= 14", "Integer min: (0,0)    Z= 0"};
    // Diet, open region, Z = x + y: LP minimum at (8/5,11/5), Z 19/5. On Z = 3:
    // (1,2) has 3x+y = 5 < 7, (2,1) has x+2y = 4 < 6; on Z = 4 only (2,2) keeps both
    // ((1,3): 3x+y = 6; (3,1): x+2y = 5). Z grows without bound along (1,0).
    QTest::newRow("diet, open region") << QStringList{"x>=0", "y>=0", "3x+y>=7", "x+2y>=6"} << "1" << "1"
                                       << QStringList{"Integer max: none, Z grows without bound",
                                                      "Integer min: (2,2)    Z= 4"};
    // 0.2 <= x <= 0.8 holds no whole x.
    QTest::newRow("no integer point") << QStringList{"x>=0.2", "x<=0.8", "y>=0", "y<=1"} << "1" << "1"
                                      << QStringList{"Integer points: none in the region"};
    // Z = x (B = 0) is the same along each column: every best point is listed.
    QTest::newRow("best points along an edge") << QStringList{"x>=0", "y>=0", "x<=2", "y<=2"} << "1" << "0"
                                               << QStringList{"Integer max: (2,0) (2,1) (2,2)    Z= 2",
                                                              "Integer min: (0,0) (0,1) (0,2)    Z= 0"};
    // Z = 0.1234567x + 0.7654321y on the box 0..3 by 0..2: best at (3,2) with
    // 0.3703701 + 1.5308642 = 1.9012343 = 19012343/10000000 (odd, not ending in 5), shown
    // whole; least at (0,0).
    QTest::newRow("long fraction of Z") << QStringList{"x>=0", "y>=0", "x<=3", "y<=2"} << "0.1234567" << "0.7654321"
                                        << QStringList{"Integer max: (3,2)    Z= 19012343/10000000",
                                                       "Integer min: (0,0)    Z= 0"};
    // Z = -x - y on the quadrant: maximum at the corner, no minimum.
    QTest::newRow("quadrant") << QStringList{"x>=0", "y>=0"} << "-1" << "-1"
                              << QStringList{"Integer max: (0,0)    Z= 0",
                                             "Integer min: none, Z decreases without bound"};
}

void TestExact::integerOptimum()
{
    QFETCH(QStringList, constraints);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, expected);
    ProblemState state;
    QCOMPARE(int(Solved(state, constraints, a, b).status), int(SolveStatus::Solved));
    QCOMPARE(ToList(IntegerResultLines(state)), expected);
}

void TestExact::latticePointsInWindow()
{
    // x + y <= 2 on the quadrant holds (0,0) (0,1) (0,2) (1,0) (1,1) (2,0); the window
    // -0.5..1.5 by -0.5..5 leaves out (2,0).
    const ProblemState state = testing::ProblemWith({"x>=0", "y>=0", "x+y<=2"});
    bool tooMany = true;
    const std::vector<VertexRecord> points = LatticePointsInWindow(state, {-0.5, -0.5, 1.5, 5}, 100, tooMany);
    QVERIFY(!tooMany);
    QCOMPARE(points.size(), std::size_t(5));
    QCOMPARE(points.back().x, 1.0);
    QCOMPARE(points.back().y, 1.0);
    // 5 points with a limit of 4: none, and the note.
    QVERIFY(LatticePointsInWindow(state, {-0.5, -0.5, 1.5, 5}, 4, tooMany).empty());
    QVERIFY(tooMany);
}

void TestExact::typedNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("fraction");
    QTest::newRow("tenth") << "0.1" << true << "1/10";
    QTest::newRow("signs") << "-2.50" << true << "-5/2";
    QTest::newRow("plus sign") << "+.5" << true << "1/2";
    QTest::newRow("point last") << "7." << true << "7";
    QTest::newRow("exponent") << "5E-2" << true << "1/20";
    QTest::newRow("small e, signed exponent") << "1.5e+3" << true << "1500";
    QTest::newRow("zero") << "-0.000" << true << "0";
    // More digits and zeros than any double holds, and an exponent written with many
    // zeros in front: every digit counts.
    QTest::newRow("long digits") << "1.00000000000000000000000000001" << true
                                 << "100000000000000000000000000001/100000000000000000000000000000";
    QTest::newRow("zeros before the digit")
        << "0." + QString(300, QLatin1Char('0')) + "5E300" << true << "1/2";
    QTest::newRow("exponent with zeros in front") << "3E0000000000000002" << true << "300";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("point only") << "." << false << "";
    QTest::newRow("exponent without digits") << "2E-" << false << "";
    QTest::newRow("trailing letter") << "2x" << false << "";
    QTest::newRow("exponent too large") << "1E999999" << false << "";
}

void TestExact::typedNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(QString, fraction);
    const std::optional<Rational> value = TypedNumberValue(text.toStdString());
    QCOMPARE(value.has_value(), read);
    if (read)
        QCOMPARE(QString::fromStdString(FractionText(*value)), fraction);
}

void TestExact::roundedConstraints_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("said");   // the text of "Constraint rounded"; empty: nothing said

    const QString coefficients = "coefficients keep 3 significant digits";
    const QString rightSide = "right-hand sides keep 6 significant digits";
    const QString whole = "a right-hand side less than 0.000001 away from a whole number is kept as that whole number";
    const auto said = [](const QString &typed, const QString &kept, const QString &why) {
        return typed + " is kept as " + kept + ": " + why + ".";
    };
    // A number kept with fewer digits than typed.
    QTest::newRow("coefficient of 4 digits") << "0.1234x+y<=5" << "0.123x+y<=5"
                                             << said("0.1234x+y<=5", "0.123x+y<=5", coefficients);
    QTest::newRow("decimal comma, as typed") << "0,1234x+y<=5" << "0.123x+y<=5"
                                             << said("0,1234x+y<=5", "0.123x+y<=5", coefficients);
    QTest::newRow("right-hand side of 8 digits") << "x+y<=1234567.5" << "x+y<=1.23457E6"
                                                 << said("x+y<=1234567.5", "x+y<=1.23457E6", rightSide);
    // 0.98765 is 0.988 to 3 digits, 1.2345678 is 1.23457 to 6.
    QTest::newRow("both kinds") << "0.12345x+0.98765y<=1.2345678" << "0.123x+0.988y<=1.23457"
                                << said("0.12345x+0.98765y<=1.2345678", "0.123x+0.988y<=1.23457",
                                        coefficients + "; " + rightSide);
    // 8.0000001 keeps 8 (6 digits); 2x+4y<=8 is then divided by 2, which changes nothing.
    QTest::newRow("rounded, then divided") << "2x+4y<=8.0000001" << "x+2y<=4"
                                           << said("2x+4y<=8.0000001", "x+2y<=4", rightSide);
    // -0.0005 is written -5E-4, the same number; -0.1234567 keeps -0.123457.
    QTest::newRow("only the changed number counts") << "-0.0005x+y>=-0.1234567" << "-5E-4x+y>=-0.123457"
                                                    << said("-0.0005x+y>=-0.1234567", "-5E-4x+y>=-0.123457",
                                                            rightSide);
    // Within 0.000001 of 0: kept as 0, though 5E-7 has one digit.
    QTest::newRow("near a whole number") << "x+y<=0.0000005" << "x+y<=0" << said("x+y<=0.0000005", "x+y<=0", whole);
    QTest::newRow("near a whole number, then divided") << "2x+4y<=5E-7" << "x+2y<=0"
                                                       << said("2x+4y<=5E-7", "x+2y<=0", whole);
    // 5.1234567E-7 is taken as 0, not cut to 6 digits.
    QTest::newRow("whole number, not digits") << "x+y<=0.00000051234567" << "x+y<=0"
                                              << said("x+y<=0.00000051234567", "x+y<=0", whole);
    // 1.23E-7 is within 0.000001 of 0, so the parser takes 7 out as the common divisor of
    // 0, 7 and 7; 1.23E-7 / 7 = 1.7571...E-8 keeps 1.76E-8, and 7 times that is not
    // 1.23E-7.
    QTest::newRow("divided, then cut") << "1.23E-7x+7y<=7" << "1.76E-8x+y<=1"
                                       << said("1.23E-7x+7y<=7", "1.76E-8x+y<=1", coefficients);
    QTest::newRow("every reason") << "0.12345x+2y<=0.0000001234567" << "0.123x+2y<=0"
                                  << said("0.12345x+2y<=0.0000001234567", "0.123x+2y<=0",
                                          coefficients + "; " + whole);
    // 4 followed by 300 zeros and a 1: 6 digits keep 4.
    const QString longTyped = "x+y<=4." + QString(300, QLatin1Char('0')) + "1";
    QTest::newRow("long text") << longTyped << "x+y<=4" << said(longTyped, "x+y<=4", rightSide);
    // Rewritings that keep every value: nothing is said.
    QTest::newRow("common divisor") << "2x+4y<=8" << "x+2y<=4" << "";
    QTest::newRow("common divisor, negative") << "6x+9y>=-12" << "2x+3y>=-4" << "";
    QTest::newRow("whole numbers keep all digits") << "1234x+5678y<=1234567" << "1234x+5678y<=1234567" << "";
    QTest::newRow("largest whole numbers") << "999999999999999x-y>=-999999999999999"
                                           << "999999999999999x-y>=-999999999999999" << "";
    QTest::newRow("trailing zeros") << "0.1230x+y<=5.00000000" << "0.123x+y<=5" << "";
    QTest::newRow("exponent and comma") << "1.5E3x+y<=2,5" << "1500x+y<=2.5" << "";
    QTest::newRow("tenths are not doubles") << "0.1x+0.2y<=0.3" << "0.1x+0.2y<=0.3" << "";
    QTest::newRow("terms swapped") << "y-x<=1" << "-x+y<=1" << "";
    QTest::newRow("smallest number") << "1E-15x+y<=1" << "1E-15x+y<=1" << "";
    // 1.2345x <= 0 and 1.23x <= 0 are the same half-plane x <= 0: the constraint is not
    // changed, only written with other numbers, as 2x+4y<=8 is.
    QTest::newRow("same half-plane") << "1.2345x<=0" << "1.23x<=0" << "";
}

void TestExact::roundedConstraints()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, said);
    ProblemState state = NewProblemState();
    std::string reason;
    QCOMPARE(int(StoreTypedConstraint(state, typed.toStdString(), 0, reason)), int(StoreConstraintResult::Appended));
    QCOMPARE(QString::fromStdString(FormatConstraint(state.constraints[3])), kept);
    QCOMPARE(QString::fromStdString(ConstraintRoundedText(typed.toStdString(), state.constraints[3])), said);
}

// Generated: whole numbers, and decimals with no more digits than the list keeps, are
// never said to be rounded; a coefficient or a right-hand side with more digits always
// is, and the whole-number reason comes only with a whole right-hand side kept.
void TestExact::roundingSaidOnlyWhenANumberChanges()
{
    std::mt19937_64 random(2024);
    const auto below = [&random](std::uint64_t n) { return static_cast<std::int64_t>(random() % n); };
    // `digits` significant digits (the last one not 0) times a power of ten, written with
    // a point or with an exponent; whole when the power is not negative.
    const auto decimal = [&](int digits, int lowest, int highest) {
        std::string mantissa = std::to_string(1 + below(9));
        for (int d = 1; d < digits; ++d)
            mantissa += std::to_string(d + 1 == digits ? 1 + below(9) : below(10));
        const int power = lowest + static_cast<int>(below(static_cast<std::uint64_t>(highest - lowest + 1)));
        std::string text = (below(3) == 0 ? "-" : "") + mantissa + "E" + std::to_string(power);
        const std::optional<Rational> value = TypedNumberValue(text);
        return std::pair{text, *value};
    };
    const auto said = [](const std::string &typed, int &appended, std::string &kept) {
        ProblemState state = NewProblemState();
        std::string reason;
        if (StoreTypedConstraint(state, typed, 0, reason) != StoreConstraintResult::Appended)
            return std::string("refused");
        ++appended;
        kept = FormatConstraint(state.constraints[3]);
        return ConstraintRoundedText(typed, state.constraints[3]);
    };
    int appended = 0;
    std::string kept;
    for (int i = 0; i < 4000; ++i) {
        // Whole numbers below 1E15, the common divisor taken out or not.
        const auto wholeNumber = [&] { return std::to_string(below(2) ? below(1000) : below(1000000000000000)); };
        const std::string wholeText =
            wholeNumber() + "x" + (below(2) ? "+" : "-") + wholeNumber() + (below(2) ? "y<=" : "y>=") + wholeNumber();
        const std::string wholeSaid = said(wholeText, appended, kept);
        QVERIFY2(wholeSaid.empty() || wholeSaid == "refused", wholeText.c_str());

        // Coefficients of up to 3 significant digits, a right-hand side of up to 6, all at
        // least 0.000001 in size (none within 0.000001 of a whole number it is not):
        // kept as typed, whatever the magnitudes.
        const auto [a, av] = decimal(1 + static_cast<int>(below(3)), -6, 11);
        const auto [b, bv] = decimal(1 + static_cast<int>(below(3)), -6, 11);
        const auto [c, cv] = decimal(1 + static_cast<int>(below(6)), -6, 8);
        const std::string shortText = a + "x" + (b[0] == '-' ? "" : "+") + b + "y<=" + c;
        QVERIFY2(said(shortText, appended, kept).empty(), shortText.c_str());

        // A coefficient of 4 to 9 digits that is not whole (beside y, whose coefficient 1
        // fixes the scale): told, with the reason, and the kept text.
        const auto [d, dv] = decimal(4 + static_cast<int>(below(6)), -12, -1);
        const bool dWhole = dv.get_den() == 1;
        const std::string longText = d + "x+y<=" + c;
        const std::string longSaid = said(longText, appended, kept);
        if (!dWhole) {
            QVERIFY2(longSaid.find("coefficients keep 3 significant digits") != std::string::npos, longText.c_str());
            QVERIFY2(longSaid.find(" is kept as " + kept + ": ") != std::string::npos, longText.c_str());
        }

        // A right-hand side of 7 to 12 digits, not whole: told; the whole-number reason
        // only when the kept right-hand side is whole.
        const auto [e, ev] = decimal(7 + static_cast<int>(below(6)), -16, 2);
        const std::string rightText = "x-y>=" + e;
        const std::string rightSaid = said(rightText, appended, kept);
        if (ev.get_den() != 1) {
            QVERIFY2(!rightSaid.empty() && rightSaid != "refused", rightText.c_str());
            QVERIFY2(rightSaid.find("coefficients") == std::string::npos, rightText.c_str());
            if (rightSaid.find("whole number") != std::string::npos) {
                const std::optional<Rational> keptRight = TypedNumberValue(kept.substr(kept.find(">=") + 2));
                QVERIFY2(keptRight && keptRight->get_den() == 1, rightText.c_str());
            }
        }
    }
    QVERIFY(appended > 12000);
}

QTEST_APPLESS_MAIN(TestExact)
#include "test_exact.moc"
