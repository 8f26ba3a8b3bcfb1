// The constraint parser, the canonical texts and the editing rules of the table.

#include "model/constraintgate.h"
#include "model/editing.h"
#include "model/expressionformat.h"
#include "model/parser.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace quorvel;

// Checks the model layer of a two-variable linear-program editor: the constraint-text parser and
// number reader, the canonical texts written back from records, the lines derived from
// constraints, the editing of the constraint table and objective, and the typed-constraint gate.
// Most checks come in pairs: a `_data` slot builds a table of rows and QtTest runs the matching
// slot once per row, taking each column with QFETCH. Every slot starts from its own record or from
// a fresh state made by NewProblemState, so no slot relies on another having run. The sweeps use
// fixed seeds so that a failure repeats, and they compare two paths to the same result down to the
// bits with memcmp.
class TestModel : public QObject {
    Q_OBJECT

private slots:
    // Each `_data` slot must keep the exact name of its test slot with the suffix added, or QtTest
    // will not pair the table with the test.
    void parseConstraint_data();
    void parseConstraint();
    void refusedTextsLeaveTheRecordAlone_data();
    void refusedTextsLeaveTheRecordAlone();
    void lineRecords_data();
    void lineRecords();
    void wholeRightHandSidesStayWhole_data();
    void wholeRightHandSidesStayWhole();
    void nearIntegerAndDivisor();
    void upperCaseAndSearch();
    void readNumber_data();
    void readNumber();
    void noTextCrashesTheParser();
    void formatTerms_data();
    void formatTerms();
    void formatConstraint_data();
    void formatConstraint();
    void canonicalTextParsesBack_data();
    void canonicalTextParsesBack();
    void newProblemState();
    void storeConstraintText();
    void typedConstraintGate_data();
    void typedConstraintGate();
    void removeConstraint();
    void readObjectiveTexts_data();
    void readObjectiveTexts();
    void canonicalLineIsTheLineOfTheText_data();
    void canonicalLineIsTheLineOfTheText();
    void gateReadsItsTextAsTheParser_data();
    void gateReadsItsTextAsTheParser();
    void quickGateAnswersAsTheFullGate_data();
    void quickGateAnswersAsTheFullGate();
};

// Relation 0 is "<=" and 1 is ">=", as the rows show: a plain "=" and a text with no relation both
// read as 1.
void TestModel::parseConstraint_data()
{
    // The columns are the text and the expected coefX, coefY, rhs and relation, in that order.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<int>("relation");

    QTest::newRow("plain") << "2x+3y<=12" << 2.0 << 3.0 << 12.0 << 0;
    // The common divisor is taken of all three numbers. For 2x+4y<=8 it is 2, giving 1, 2 and 4.
    // With 7 on the right the divisor is 1 and nothing changes.
    QTest::newRow("common divisor taken out") << "2x+4y<=8" << 1.0 << 2.0 << 4.0 << 0;
    QTest::newRow("divisor 1 of the right-hand side") << "2x+4y<=7" << 2.0 << 4.0 << 7.0 << 0;
    QTest::newRow("negative terms") << "-x+y>=-2" << -1.0 << 1.0 << -2.0 << 1;
    QTest::newRow("x only is divided") << "3x<=6" << 1.0 << 0.0 << 2.0 << 0;
    QTest::newRow("zero right-hand side still divides") << "3x<=0" << 1.0 << 0.0 << 0.0 << 0;
    QTest::newRow("zero constant divides both") << "2x+4y>=0" << 1.0 << 2.0 << 0.0 << 1;
    QTest::newRow("signs kept when dividing") << "-2x-4y>=-8" << -1.0 << -2.0 << -4.0 << 1;
    QTest::newRow("y only") << "y>=0" << 0.0 << 1.0 << 0.0 << 1;
    // Division needs whole numbers: 0.5 is not whole, so the coefficients stay as typed.
    QTest::newRow("fraction is not normalised") << "0.5x+y<=2" << 0.5 << 1.0 << 2.0 << 0;
    QTest::newRow("capitals and blanks, plain = is >=") << "X + Y = 3" << 1.0 << 1.0 << 3.0 << 1;
    QTest::newRow("blanks inside the relation") << "2 x + 3 y < = 12" << 2.0 << 3.0 << 12.0 << 0;
    QTest::newRow("lone minus before x") << "-x<=1" << -1.0 << 0.0 << 1.0 << 0;
    QTest::newRow("lone plus before y") << "x+y<=1" << 1.0 << 1.0 << 1.0 << 0;
    QTest::newRow("lone minus before y") << "x-y<=1" << 1.0 << -1.0 << 1.0 << 0;
    // A leading "+x" gives x no coefficient, so only y is read. The gate rewrites this shape
    // before it reaches the parser.
    QTest::newRow("leading +x reads as 0x") << "+x+y<=3" << 0.0 << 1.0 << 3.0 << 0;
    // Only an x term that comes before the y term is read, so "y+x" keeps the y term and drops x.
    QTest::newRow("y before x means y alone") << "y+x<=3" << 0.0 << 1.0 << 3.0 << 0;
    // "<=" loses its "<", leaving "x>=1=2": the text after the first "=" is "1=2",
    // which is no number, and any "<" makes the relation "<=".
    QTest::newRow("<= handled before >=") << "x>=1<=2" << 1.0 << 0.0 << 0.0 << 0;
    // The coefficient may carry an exponent: 5E-2 reads as 0.05, and 0.05 is not whole, so nothing
    // is divided.
    QTest::newRow("exponent coefficient of x") << "5E-2x+y<=1" << 0.05 << 1.0 << 1.0 << 0;
    QTest::newRow("exponent coefficient of y") << "x+5E-2y<=1" << 1.0 << 0.05 << 1.0 << 0;
    QTest::newRow("missing right-hand side is 0") << "x+y<=" << 1.0 << 1.0 << 0.0 << 0;
    // A right-hand side that is not a number reads as 0, like an empty one, and the text is still
    // accepted.
    QTest::newRow("malformed right-hand side is 0") << "x+y<=2*" << 1.0 << 1.0 << 0.0 << 0;
    QTest::newRow("no relation reads the whole text") << "x+y" << 1.0 << 1.0 << 0.0 << 1;
    // The byte before y is not taken as a letter, so the y term is lost and 2x<=4 is divided by 2
    // to x<=2.
    QTest::newRow("accented letters do not count as x") << "2x+\xE9y<=4" << 1.0 << 0.0 << 2.0 << 0;
}

void TestModel::parseConstraint()
{
    QFETCH(QString, text);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(int, relation);
    ConstraintRecord record;
    // toLatin1 hands a row's bytes above 127 to the parser as single bytes rather than as UTF-8
    // pairs.
    QVERIFY(ParseConstraintText(text.toLatin1().toStdString(), record));
    // QCOMPARE on doubles is a fuzzy comparison; the sweeps further down use memcmp where exact
    // bits matter.
    QCOMPARE(record.coefX, a);
    QCOMPARE(record.coefY, b);
    QCOMPARE(record.rhs, c);
    QCOMPARE(int(record.relation), relation);
}

void TestModel::refusedTextsLeaveTheRecordAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("no variable") << "3<=4";
    QTest::newRow("empty") << "";
    // Zero coefficients on both terms leave no line, so the text is refused even though it reads.
    QTest::newRow("zero coefficients") << "0x+0y<=5";
    QTest::newRow("coefficients that are not numbers") << "ax+by<=5";
    QTest::newRow("only a relation") << "<=";
    // "+x" reads with a zero x coefficient and there is no y term, which leaves both coefficients
    // zero, as in the zero-coefficients row.
    QTest::newRow("+x alone") << "+x<=3";
}

void TestModel::refusedTextsLeaveTheRecordAlone()
{
    QFETCH(QString, text);
    // The fields are set in the order coefX, coefY, relation, rhs. The numbers 7, 8, 1 and 9 are
    // ones a refused parse must leave in place.
    ConstraintRecord record{7, 8, 1, 9};
    QVERIFY(!ParseConstraintText(text.toStdString(), record));
    QCOMPARE(record.coefX, 7.0);
    QCOMPARE(record.coefY, 8.0);
    QCOMPARE(int(record.relation), 1);
    QCOMPARE(record.rhs, 9.0);
}

// The rows show the line's rules: the direction is (-coefY, coefX) and the constant is -rhs, both
// taken after division. For x<=3 that gives direction (0,1) and constant -3.
void TestModel::lineRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("baseX");
    QTest::addColumn<double>("baseY");
    QTest::addColumn<double>("dirX");
    QTest::addColumn<double>("dirY");
    QTest::addColumn<double>("constant");
    QTest::newRow("vertical") << "x<=3" << 3.0 << 0.0 << 0.0 << 1.0 << -3.0;
    // y<=2 gives direction (-1, 0), the same direction NewProblemState gives the x axis.
    QTest::newRow("horizontal") << "y<=2" << 0.0 << 2.0 << -1.0 << 0.0 << -2.0;
    QTest::newRow("x axis") << "y=0" << 0.0 << 0.0 << -1.0 << 0.0 << 0.0;
    QTest::newRow("y axis") << "x=0" << 0.0 << 0.0 << 0.0 << 1.0 << 0.0;
    // The base point is computed from the coefficients as typed and is not divided.
    QTest::newRow("divided direction, base as typed") << "2x+4y<=8" << 0.0 << 2.0 << -2.0 << 1.0 << -4.0;
}

// ParseLineText fills all five line fields from a constraint text and reports whether the text was
// accepted.
void TestModel::lineRecords()
{
    QFETCH(QString, text);
    QFETCH(double, baseX);
    QFETCH(double, baseY);
    QFETCH(double, dirX);
    QFETCH(double, dirY);
    QFETCH(double, constant);
    LineRecord line;
    QVERIFY(ParseLineText(text.toStdString(), line));
    QCOMPARE(line.baseX, baseX);
    QCOMPARE(line.baseY, baseY);
    QCOMPARE(line.dirX, dirX);
    QCOMPARE(line.dirY, dirY);
    QCOMPARE(line.constant, constant);
}

void TestModel::wholeRightHandSidesStayWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("rhs");
    QTest::addColumn<QString>("canonical");
    // 7710867 / 98 * 98 is 7710866.999999999: the recomputed right-hand side must not
    // move the line by showing 7.71087E6.
    QTest::newRow("recomputed one unit in the last place off") << "x+98y<=7710867" << 7710867.0 << "x+98y<=7710867";
    // 0.1 is not whole, so no divisor is taken and the canonical text keeps it as typed.
    QTest::newRow("fractions are left alone") << "x+3y<=0.1" << 0.1 << "x+3y<=0.1";
}

void TestModel::wholeRightHandSidesStayWhole()
{
    QFETCH(QString, text);
    QFETCH(double, rhs);
    QFETCH(QString, canonical);
    ConstraintRecord record;
    // Each row checks the stored right-hand side and also the text written back from it, because
    // either one can shift the line.
    QVERIFY(ParseConstraintText(text.toStdString(), record));
    QCOMPARE(record.rhs, rhs);
    QCOMPARE(QString::fromStdString(FormatConstraint(record)), canonical);
}

void TestModel::nearIntegerAndDivisor()
{
    // The tolerance is strict: 4e-7 away from 3 counts as near, 1e-6 away does not.
    QVERIFY(IsNearInteger(3.0000004));
    QVERIFY(IsNearInteger(-2.9999996));
    QVERIFY(!IsNearInteger(3.000001));   // strict: 1e-6 away is not near
    QVERIFY(!IsNearInteger(0.5));
    // The largest 32-bit integer is accepted. Its negative neighbour -2147483648 is refused below,
    // because the limit applies to the magnitude.
    QVERIFY(IsNearInteger(2147483647.0));
    // Values that do not round to 32 bits are not near an integer: nothing is divided.
    QVERIFY(!IsNearInteger(3000000000.0));
    QVERIFY(!IsNearInteger(-2147483648.0));
    QVERIFY(!IsNearInteger(1e300));
    QVERIFY(!IsNearInteger(std::numeric_limits<double>::quiet_NaN()));
    QVERIFY(!IsNearInteger(-std::numeric_limits<double>::infinity()));

    // The rounding is done in integers; it must answer as std::round does, halfway
    // cases (away from zero) and the 32-bit limit included.
    const auto byRound = [](double value) {
        if (!std::isfinite(value))
            return false;
        const double rounded = std::round(value);
        return std::fabs(rounded) <= 2147483647.0 && std::fabs(rounded - value) < 0.000001;
    };
    // The edge values are halfway values, values on both sides of the 32-bit limit, negative zero,
    // a tiny value, and points just inside and just outside the 1e-6 tolerance.
    const double edges[] = {0.5, -0.5, 1.5, -2.5, 0.4999999999999999, 2147483646.5, 2147483647.4999995,
                            2147483647.5, -2147483647.4999995, -2147483647.5, 3999999999.9999995, 4e9,
                            -0.0, 1e-300, 7.0000009999, 7.000001, -6.9999990001};
    for (const double value : edges)
        QVERIFY2(IsNearInteger(value) == byRound(value), qPrintable(QString::number(value, 'g', 17)));
    // The whole part is a 12-bit integer shifted by 0 to 33 bits, so it reaches past the 32-bit
    // limit. The offset is -1024 to 1023 scaled by 2^-k, with k from 0 to 39. For example, whole
    // 3·2^2 = 12 and offset -1024·2^-30 ≈ -9.5e-7 gives 11.99999905, which is near.
    std::mt19937_64 random(5);
    for (int i = 0; i < 200000; ++i) {
        const double whole = std::ldexp(static_cast<double>(random() % 4096), static_cast<int>(random() % 34));
        const double offset = std::ldexp(static_cast<double>(random() % 2048) - 1024, -static_cast<int>(random() % 40));
        const double value = (random() % 2 ? -1 : 1) * (whole + offset);
        QVERIFY2(IsNearInteger(value) == byRound(value), qPrintable(QString::number(value, 'g', 17)));
    }

    // The divisor ignores signs, gcd(n, 0) is n, and gcd(0, 0) is 0.
    QCOMPARE(GreatestCommonDivisor(12, 18), 6);
    QCOMPARE(GreatestCommonDivisor(-12, 18), 6);
    QCOMPARE(GreatestCommonDivisor(7, 0), 7);
    QCOMPARE(GreatestCommonDivisor(0, 0), 0);
    QCOMPARE(GreatestCommonDivisor(17, 5), 1);

    // A big right-hand side is not divided and survives its canonical text.
    ConstraintRecord record;
    QVERIFY(ParseConstraintText("2x+2y<=3000000000", record));
    QCOMPARE(record.coefX, 2.0);
    QCOMPARE(record.rhs, 3000000000.0);
}

void TestModel::upperCaseAndSearch()
{
    // Lower-case ASCII and the listed high bytes become their upper-case bytes, which the parser's
    // case-blind reading relies on.
    QCOMPARE(UpperCaseText("ax\xE0\xE1\xE7\xE8\xE9\xED\xEF\xF1\xF2\xF3\xFA\xFC\xFF"),
             std::string("AX\xC0\xC1\xC7\xC8\xC9\xCD\xCF\xD1\xD2\xD3\xDA\xDC\xFF"));
    // Positions count from 1: X is the second character of "2X+y", and 0 means not found.
    QCOMPARE(FindTextNoCase("x", "2X+y"), std::size_t(2));
    QCOMPARE(FindTextNoCase("\xE9", "a\xC9"), std::size_t(2));
    QCOMPARE(FindTextNoCase("y", "2x"), std::size_t(0));
    // Only spaces are removed; the tab stays.
    QCOMPARE(RemoveSpaces(" a \tb "), std::string("a\tb"));
}

// ReadNumber must read the whole text. Any leftover, a lone sign, an overflow or a second exponent
// all give 0, so a failure cannot be told from a typed zero.
void TestModel::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "2" << 2.0;
    QTest::newRow("negative fraction") << "-2.5" << -2.5;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("trailing junk") << "2*" << 0.0;
    QTest::newRow("exponent") << "1.5E3" << 1500.0;
    QTest::newRow("overflow") << "1E999" << 0.0;
    // After "1E5" the rest "E5" is left over, so the text is rejected as a whole and reads 0.
    QTest::newRow("E chain") << "1E5E5" << 0.0;
}

void TestModel::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(ReadNumber(text.toStdString()), value);
}

void TestModel::noTextCrashesTheParser()
{
    // Every byte, long texts, and random texts built from the characters the parser
    // looks at. Run under the sanitizers this shows any read outside a buffer.
    ConstraintRecord record;
    // Each byte value is tried alone, and also between x and y and as the right-hand side, so that
    // every branch of the character tests is reached.
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        ParseConstraintText(one, record);
        ParseConstraintText("x" + one + "y<=" + one, record);
    }
    // 300 x characters run past the 255 characters the parser reads of a text.
    ParseConstraintText(std::string(300, 'x'), record);
    // 254 nines followed by "x<=1" is 258 characters, so the end of the text falls past the
    // parser's limit.
    ParseConstraintText(std::string(254, '9') + "x<=1", record);
    // These exponents push the coefficients past the double range in both directions, to infinity
    // and to 0.
    ParseConstraintText("1E999999999x+1E-999999999y<=1E308", record);

    // The alphabet holds the characters the parser tests for, so that random texts often come
    // close to a valid constraint.
    const std::string alphabet = "xyXY+-.eE0123456789<>= \t,";
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text.push_back(alphabet[pick(random)]);
        // Any text the parser accepts must have a coefficient that is not zero and a relation of 0
        // or 1.
        if (ParseConstraintText(text, record)) {
            QVERIFY(record.coefX != 0 || record.coefY != 0);
            QVERIFY(record.relation <= 1);
        }
    }
}

// The coefficients are written to three significant digits. A coefficient of exactly ±1 becomes
// the bare letter, and a first term has no plus sign. A zero term is dropped, so two zeros give an
// empty text.
void TestModel::formatTerms_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("linear");
    QTest::newRow("plain") << 2.0 << 3.0 << "2x+3y";
    QTest::newRow("unit coefficients") << 1.0 << -1.0 << "x-y";
    QTest::newRow("negative first") << -1.0 << 1.0 << "-x+y";
    QTest::newRow("no x, no forced plus") << 0.0 << 3.0 << "3y";
    QTest::newRow("minus y alone") << 0.0 << -1.0 << "-y";
    QTest::newRow("no y") << 2.5 << 0.0 << "2.5x";
    QTest::newRow("exponent coefficient") << 0.05 << 1.0 << "5E-2x+y";
    // 1234.5 to three significant digits is 1.23E3, written in exponent form with a capital E.
    QTest::newRow("rounded coefficient") << 1234.5 << 1.0 << "1.23E3x+y";
    // Only an exact 1 is left out, so 1.0004 becomes "1x".
    QTest::newRow("nearly one is written as a number") << 1.0004 << 2.0 << "1x+2y";
    QTest::newRow("three digits") << 2.345 << 0.0 << "2.35x";
    QTest::newRow("both zero") << 0.0 << 0.0 << "";
}

void TestModel::formatTerms()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, linear);
    QCOMPARE(QString::fromStdString(FormatLinear(a, b)), linear);

    // The special names of single terms.
    QCOMPARE(FormatTerm(1, ""), std::string("1"));
    QCOMPARE(FormatTerm(-1, "/2"), std::string("-1/2"));
    QCOMPARE(FormatTerm(3, "1"), std::string("3"));
    QCOMPARE(FormatTerm(2, "  x"), std::string("2x"));
    // FormatSignedTerm writes a sign on a positive coefficient too, so the term can follow
    // another.
    QCOMPARE(FormatSignedTerm(2, "y"), std::string("+2y"));
    QCOMPARE(FormatSignedTerm(-2, "y"), std::string("-2y"));
}

void TestModel::formatConstraint_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("relation");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << 2.0 << 3.0 << 0 << 12.0 << "2x+3y<=12";
    QTest::newRow("default x") << 1.0 << 0.0 << 1 << 0.0 << "x>=0";
    QTest::newRow("fraction right-hand side") << 1.0 << -1.0 << 0 << 2.5 << "x-y<=2.5";
    // The left side keeps three significant digits and the right side six: 0.333333 becomes 0.333,
    // and 1/3 becomes 0.333333.
    QTest::newRow("six digits on the right") << 0.333333 << 1.0 << 1 << 1.0 / 3.0 << "0.333x+y>=0.333333";
    // A whole right-hand side is written in full, 1000000 rather than 1E6.
    QTest::newRow("whole right-hand side in full") << 1.0 << 1.0 << 0 << 1000000.0 << "x+y<=1000000";
}

void TestModel::formatConstraint()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, relation);
    QFETCH(double, c);
    QFETCH(QString, text);
    // The aggregate is built in field order coefX, coefY, relation, rhs. The relation is narrowed
    // to std::uint8_t, the field's type.
    const ConstraintRecord record{a, b, static_cast<std::uint8_t>(relation), c};
    QCOMPARE(QString::fromStdString(FormatConstraint(record)), text);
}

void TestModel::canonicalTextParsesBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "2x+3y<=12";
    QTest::newRow("negative") << "-x+y>=-2";
    QTest::newRow("exponent coefficient") << "5E-2x+y<=1";
    QTest::newRow("beyond 32 bits") << "x+y<=3000000000";
    QTest::newRow("vertical") << "x<=3";
    QTest::newRow("fractions") << "0.5x+0.25y>=1.5";
}

// The canonical text must parse back to the same record, and writing that record again must give
// the same text, so formatting is a fixed point after one pass.
void TestModel::canonicalTextParsesBack()
{
    QFETCH(QString, text);
    ConstraintRecord first;
    QVERIFY(ParseConstraintText(text.toStdString(), first));
    const std::string canonical = FormatConstraint(first);
    ConstraintRecord second;
    QVERIFY(ParseConstraintText(canonical, second));
    QCOMPARE(second.coefX, first.coefX);
    QCOMPARE(second.coefY, first.coefY);
    QCOMPARE(second.rhs, first.rhs);
    QCOMPARE(second.relation, first.relation);
    // Writing the canonical text again must give the same characters, not only the same numbers.
    QCOMPARE(FormatConstraint(second), canonical);
}

void TestModel::newProblemState()
{
    // The constraint slots count from 1: slots 1 and 2 hold the default bounds x>=0 and y>=0.
    const ProblemState state = NewProblemState();
    QCOMPARE(state.constraintCount, 2);
    QCOMPARE(FormatConstraint(state.constraints[1]), std::string("x>=0"));
    QCOMPARE(FormatConstraint(state.constraints[2]), std::string("y>=0"));
    QVERIFY(!state.objectiveDefined);
    QCOMPARE(state.vertexCount, 0);
    // The axis lines follow the direction rule (-coefY, coefX): y>=0 points along -x, and x>=0
    // points along +y.
    QCOMPARE(state.xAxisLine.dirX, -1.0);
    QCOMPARE(state.xAxisLine.dirY, 0.0);
    QCOMPARE(state.yAxisLine.dirX, 0.0);
    QCOMPARE(state.yAxisLine.dirY, 1.0);
}

void TestModel::storeConstraintText()
{
    ProblemState state = NewProblemState();
    // An empty text gets a result of its own, Empty, apart from Refused. Neither one changes the
    // count.
    QCOMPARE(StoreConstraintText(state, "", 0), StoreConstraintResult::Empty);
    QCOMPARE(StoreConstraintText(state, "3<=4", 0), StoreConstraintResult::Refused);
    QCOMPARE(state.constraintCount, 2);

    // An index of 0 means that no slot is picked, so the text is appended after the last
    // constraint.
    QCOMPARE(StoreConstraintText(state, "2x+3y<=12", 0), StoreConstraintResult::Appended);
    QCOMPARE(state.constraintCount, 3);
    QCOMPARE(FormatConstraint(state.constraints[3]), std::string("2x+3y<=12"));

    // A picked index replaces that slot in place, and the count stays the same.
    QCOMPARE(StoreConstraintText(state, "y<=5", 2), StoreConstraintResult::Replaced);
    QCOMPARE(state.constraintCount, 3);
    QCOMPARE(FormatConstraint(state.constraints[2]), std::string("y<=5"));

    // The table never grows past ten; a picked constraint can still be replaced.
    for (int k = 4; k <= MaxConstraints; ++k)
        QCOMPARE(StoreConstraintText(state, "x<=" + std::to_string(k), 0), StoreConstraintResult::Appended);
    QCOMPARE(StoreConstraintText(state, "x<=99", 0), StoreConstraintResult::TableFull);
    QCOMPARE(state.constraintCount, MaxConstraints);
    // Replacing a slot needs no free space, so it succeeds in a full table.
    QCOMPARE(StoreConstraintText(state, "x<=99", 10), StoreConstraintResult::Replaced);
    QCOMPARE(FormatConstraint(state.constraints[10]), std::string("x<=99"));
}

void TestModel::typedConstraintGate_data()
{
    // Typed texts are UTF-8, so the ≤ and ≥ rows arrive as multi-byte sequences for
    // ReplaceRelationCharacters.
    QTest::addColumn<QString>("typed");   // UTF-8
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("outcome");   // the canonical text, or the reason line

    // An accepted row gives the canonical text the gate should store. A refused row gives the
    // reason line it should return.
    const auto accept = [](const char *name, const QString &typed, const char *canonical) {
        QTest::newRow(name) << typed << true << canonical;
    };
    accept("plain", "2x+3y<=12", "2x+3y<=12");
    accept("capitals and blanks", "X + Y >= 3", "x+y>=3");
    accept("negative terms", "-x+y>=-2", "-x+y>=-2");
    accept("point first", ".5x+y<=2", "0.5x+y<=2");
    accept("exponent", "5E-2x+y<=1", "5E-2x+y<=1");
    accept("one term", "x<=4", "x<=4");
    accept("blanks inside the relation", "2 x + 3 y < = 12", "2x+3y<=12");
    accept("tabs", "x\t+\ty<=3", "x+y<=3");
    // The gate keeps the parser's division by a common divisor, so 2x+4y<=8 is stored as x+2y<=4.
    accept("common divisor still taken out", "2x+4y<=8", "x+2y<=4");
    accept("exponent on the right", "y>=2.5e1", "y>=25");
    // Texts the parser alone misreads, rewritten so it reads what was meant.
    accept("y term first", "y+x<=3", "x+y<=3");
    accept("both negative, y first", "-y-x>=-5", "-x-y>=-5");
    accept("plus before x", "+x+y<=3", "x+y<=3");
    accept("star between number and letter", "3*x+2*y<=6", "3x+2y<=6");
    accept("decimal comma", "0,5x+y<=2", "0.5x+y<=2");
    accept("less-or-equal sign", QString::fromUtf8("2x+3y\u226412"), "2x+3y<=12");
    accept("greater-or-equal sign", QString::fromUtf8("x \u2265 1"), "x>=1");

    const auto refuse = [](const char *name, const char *typed, const char *reason) {
        QTest::newRow(name) << typed << false << reason;
    };
    // The reason lines shared by several rows are named here so that each row compares the whole
    // message.
    const char *strict = "Strict inequalities cannot be used; use <= or >=.";
    const char *once = "Write <= or >= once.";
    const char *sides = "Keep x and y on the left and one number on the right.";
    // A magnitude is accepted when it is 0 or lies in [1E-15, 1E15). The rows below check each end
    // of that range.
    const char *range = "Numbers must be 0 or at least 1E-15 and below 1E15 in size.";
    refuse("strict less", "x+y<4", strict);
    refuse("strict greater", "x+y>4", strict);
    refuse("equality", "x + y = 4", "An equality is two constraints: x+y<=4 and x+y>=4.");
    refuse("equals before less", "x+y=<4", once);
    refuse("equals before greater", "x+y=>4", once);
    refuse("two relations", "x>=1<=2", once);
    refuse("letter on the right", "y<=x", sides);
    refuse("number on the left", "2x+3y-4<=0", sides);
    refuse("sum on the right", "x+y<=12+3", sides);
    refuse("no letter at all", "3<=4", sides);
    refuse("x twice", "2x+3x<=5", "Write the x term and the y term once each.");
    refuse("no sign between terms", "xy<=3", "Write + or - between two terms.");
    refuse("unknown letter", "x+2z<=4", "The only unknowns are x and y.");
    refuse("letter for the right-hand side", "x+y<=a", "The right-hand side must be a number.");
    refuse("two signs", "x-+y<=2", "Write one sign between two terms.");
    refuse("no relation", "x+y", "Write <= or >= and one number on the right.");
    refuse("nothing on the left", "<=4", "Write a term in x or y before <= or >=.");
    refuse("nothing on the right", "x+y>=", "Write a number after <= or >=.");
    refuse("star without number", "*x<=2", "Write * only between a number and x or y.");
    refuse("two points", "2..5x<=1", "Write numbers as 2, 0.5 (or 0,5), .5 or 5E-2.");
    refuse("overflow", "x+y<=1e999", range);
    refuse("too large", "x+y<=1e15", range);
    refuse("too small", "1e-16x+y<=1", range);
    // The words say what is checked: 1E15 itself is refused, 1E-15 itself taken, and so
    // are the numbers next to them (at 15 significant digits).
    refuse("1E15 itself, written out", "x+y<=1000000000000000", range);
    refuse("1E15 itself, negative", "-1E15x+y<=1", range);
    accept("just below 1E15", "x+y<=999999999999999", "x+y<=999999999999999");
    accept("1E-15 itself", "1E-15x+y<=1", "1E-15x+y<=1");
    refuse("just below 1E-15", "9.99999999999999E-16x+y<=1", range);
    // A zero coefficient is in range, and its term is left out of the canonical text.
    accept("0 is in range", "0x+y<=1", "y<=1");
    // Whole numbers are kept as typed, past the 32 bits the line's rounding covers too:
    // recomputed from the line, 128479354617221 came back as 128479354617220.98,
    // written 1.28479E14.
    accept("whole right-hand side past 32 bits", "462x-852734770073054y<=128479354617221",
           "462x-852734770073054y<=128479354617221");
    accept("whole right-hand side past 32 bits, y alone", "3y>=-9000000001", "3y>=-9000000001");
    // A typed text is read whole, however long: the 255 characters the parser reads of
    // a stored text would end inside the 300 zeros and read 0 for 0.00...05E300 = 0.5.
    accept("long text read whole", QString::fromStdString("x+y<=0." + std::string(300, '0') + "5E300"), "x+y<=0.5");
    // Both coefficients zero is refused with the reason constant the model provides.
    refuse("both coefficients zero", "0x+0y<=3", NoCoefficientReason);
}

void TestModel::typedConstraintGate()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, outcome);
    ProblemState state = NewProblemState();
    // Typed relation characters are mapped to "<=" and ">=" before the gate sees the text. The ≤
    // and ≥ rows depend on this step.
    const std::string text = ReplaceRelationCharacters(typed.toStdString());
    std::string reason;
    // The index is 0, so an accepted text is appended to slot 3 after the two default bounds.
    const StoreConstraintResult result = StoreTypedConstraint(state, text, 0, reason);
    if (accepted) {
        QCOMPARE(result, StoreConstraintResult::Appended);
        QCOMPARE(QString::fromStdString(FormatConstraint(state.constraints[3])), outcome);
        QVERIFY(reason.empty());
    } else {
        QCOMPARE(result, StoreConstraintResult::Refused);
        QCOMPARE(QString::fromStdString(reason), outcome);
        QCOMPARE(state.constraintCount, 2);
        // The message shown for a refused text is the text, a newline, then the reason.
        QCOMPARE(IncorrectExpressionText(text, reason), text + "\n" + reason);
    }
}

void TestModel::removeConstraint()
{
    ProblemState state = NewProblemState();
    StoreConstraintText(state, "x<=4", 0);
    // Removing slot 1 moves each later constraint down one slot: y>=0 goes to slot 1 and x<=4 to
    // slot 2.
    RemoveConstraint(state, 1);
    QCOMPARE(state.constraintCount, 2);
    QCOMPARE(FormatConstraint(state.constraints[1]), std::string("y>=0"));
    QCOMPARE(FormatConstraint(state.constraints[2]), std::string("x<=4"));
    // An index of 0 and an index past the count change nothing.
    RemoveConstraint(state, 0);   // nothing picked
    RemoveConstraint(state, 5);   // past the end
    QCOMPARE(state.constraintCount, 2);
    RemoveConstraint(state, 2);
    // The default bounds can be removed too, down to an empty table.
    RemoveConstraint(state, 1);
    QCOMPARE(state.constraintCount, 0);
}

void TestModel::readObjectiveTexts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<double>("coefA");
    QTest::addColumn<double>("coefB");
    // The objective is defined only when both texts read as numbers and they are not both zero. An
    // empty B gives 0 and leaves it undefined.
    QTest::newRow("B empty") << "2" << "" << false << 2.0 << 0.0;
    QTest::newRow("blanks around") << " 2 " << "-1.5" << true << 2.0 << -1.5;
    // One coefficient may be 0 (Z = 2x), not both.
    QTest::newRow("B zero") << "2" << "0" << true << 2.0 << 0.0;
    QTest::newRow("A zero") << "0" << "-3" << true << 0.0 << -3.0;
    // "0,0" reads as 0 with the comma taken as a decimal point, so both coefficients are zero.
    QTest::newRow("A and B zero") << "0" << "0,0" << false << 0.0 << 0.0;
    // A is not a number: it reads as 0 and B is not read, keeping its previous value.
    QTest::newRow("A not a number") << "2a" << "5" << false << 0.0 << 7.0;
    QTest::newRow("B with a decimal comma") << "2" << "1,5" << true << 2.0 << 1.5;
    QTest::newRow("A with a decimal comma") << "-0,25" << "3" << true << -0.25 << 3.0;
    // Unlike a bad A, a bad B is written as 0, while A keeps the value it read.
    QTest::newRow("B not a number") << "2" << "1,5,0" << false << 2.0 << 0.0;
}

void TestModel::readObjectiveTexts()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, defined);
    QFETCH(double, coefA);
    QFETCH(double, coefB);
    ProblemState state = NewProblemState();
    // The objective is set to 9 and 7 first, so each row shows which coefficients the read wrote
    // and which it left alone.
    state.objective = {9, 7};
    QCOMPARE(ReadObjectiveTexts(state, a.toStdString(), b.toStdString()), defined);
    QCOMPARE(state.objective.coefA, coefA);
    QCOMPARE(state.objective.coefB, coefB);
}

void TestModel::canonicalLineIsTheLineOfTheText_data()
{
    // Each kind of number a constraint may hold, in every position: the line read from
    // the canonical text is the definition, the direct derivation must match its bits.
    QTest::addColumn<int>("kind");
    QTest::newRow("0, -0, 1 and -1, the numbers the text leaves out or writes as a letter") << 0;
    QTest::newRow("whole numbers, small and up to 1E18 and past it") << 1;
    QTest::newRow("short decimals") << 2;
    QTest::newRow("decimals with more digits than the text keeps") << 3;
    QTest::newRow("tiny and huge magnitudes") << 4;
    QTest::newRow("any bit pattern, NaN and Inf included") << 5;
}

void TestModel::canonicalLineIsTheLineOfTheText()
{
    QFETCH(int, kind);
    // Each kind gets its own fixed seed, so the numbers of one row do not depend on another row.
    std::mt19937_64 random(static_cast<std::uint64_t>(kind) + 17);
    const auto number = [&random, kind]() -> double {
        const auto below = [&random](std::uint64_t n) { return random() % n; };
        const double sign = below(2) ? -1.0 : 1.0;
        switch (kind) {
        case 0: {
            const double special[] = {0.0, -0.0, 1.0, -1.0};
            return special[below(4)];
        }
        case 1:
            // This gives floor(10^k · m / 100) with k from 0 to 20 and m below 1000. For example,
            // k = 3 and m = 456 give 4560. The largest values pass 1E20.
            return sign * std::floor(std::pow(10.0, static_cast<double>(below(21))) * static_cast<double>(below(1000)) / 100);
        case 2:
            // Up to five digits over a power of ten from 10^0 to 10^5, for example 12345 / 100 =
            // 123.45.
            return sign * static_cast<double>(below(100000)) / std::pow(10.0, static_cast<double>(below(6)));
        case 3:
            // random() >> 11 leaves a 53-bit integer, a full double mantissa, which is then
            // divided by 2^0 to 2^59.
            return sign * static_cast<double>(random() >> 11) / static_cast<double>(1ULL << below(60));
        case 4:
            // This covers magnitudes from 1e-300 to 1e299, each with a factor from 1.000 to 1.999.
            return sign * std::pow(10.0, static_cast<double>(below(600)) - 300.0) * (1 + static_cast<double>(below(1000)) / 1000);
        default: {
            const std::uint64_t bits = random();
            double x;
            std::memcpy(&x, &bits, sizeof x);
            // Raw bits give infinities, subnormals and NaN payloads. One draw in eight is replaced
            // by a quiet NaN.
            return below(8) == 0 ? std::numeric_limits<double>::quiet_NaN() : x;
        }
        }
    };
    for (int i = 0; i < 20000; ++i) {
        // The relation alternates with i, so both relations are covered.
        ConstraintRecord c{number(), number(), static_cast<std::uint8_t>(i % 2), number()};
        // Start both from the same bits: a refused text leaves part of the line alone.
        LineRecord fromText{1.5, -2.5, 3.5, 4.5, 5.5};
        LineRecord direct = fromText;
        const bool textRead = ParseLineText(FormatConstraint(c), fromText);
        // CanonicalLine must agree with parsing the canonical text, both in whether it succeeds
        // and in each bit of the five fields.
        QCOMPARE(CanonicalLine(c, direct), textRead);
        QVERIFY2(std::memcmp(&fromText, &direct, sizeof direct) == 0,
                 qPrintable(QString::fromStdString(FormatConstraint(c))));
    }
}

void TestModel::gateReadsItsTextAsTheParser_data()
{
    // The typed-constraint gate reads the numbers of the text it hands on, so that the
    // text need not be parsed again; what it stores must be what the parser reads from
    // that text, to the last bit. A typed text is read whole: for a text longer than the
    // 255 characters the parser reads of a stored text, the parser is given the same
    // numbers in their shortest form.
    QTest::addColumn<int>("kind");
    QTest::newRow("whole numbers and bare letters") << 0;
    QTest::newRow("decimals with a point or a comma") << 1;
    QTest::newRow("exponents, tiny and huge magnitudes") << 2;
    QTest::newRow("texts longer than the parser reads") << 3;
}

namespace {

// `text` with each number written in the shortest form that reads back as the same
// double ("1.50000000000000000000001" as "1.5"): the same constraint, in fewer characters.
std::string ShortestNumbers(const std::string &text)
{
    // Each run of number characters is replaced by the shortest text of the value ReadNumber gives
    // it. All other characters are copied as they are.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // Digits, the point and e or E belong to a number. A sign counts only right after e or E,
        // so the sign of a term stays outside the number while the sign of an exponent stays
        // inside.
        const auto isNumberChar = [&](std::size_t k) {
            const char c = text[k];
            return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E'
                   || ((c == '-' || c == '+') && k > 0 && (text[k - 1] == 'e' || text[k - 1] == 'E'));
        };
        if (!isNumberChar(i)) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isNumberChar(end))
            ++end;
        char buffer[64];
        // std::to_chars with no format writes the shortest text that reads back as the same
        // double, and 64 bytes is more than any double needs.
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, ReadNumber(text.substr(i, end - i)));
        out.append(buffer, written.ptr);
        i = end;
    }
    return out;
}

} // namespace

void TestModel::gateReadsItsTextAsTheParser()
{
    QFETCH(int, kind);
    // The seed is the kind plus 101, so each row draws its own repeatable texts.
    std::mt19937_64 random(static_cast<std::uint64_t>(kind) + 101);
    const auto below = [&random](std::uint64_t n) { return random() % n; };
    const auto number = [&]() -> std::string {
        switch (kind) {
        case 0:
            // Whole numbers below 100000, which are small enough for the common divisor to be
            // taken.
            return std::to_string(below(100000));
        case 1: {
            std::string text = std::to_string(below(10000)) + (below(2) ? "." : ",") + std::to_string(below(100000));
            // One decimal in four keeps only the part from the separator on, giving texts such as
            // ".5" or ",5".
            return below(4) == 0 ? text.substr(text.find_first_of(".,")) : text;
        }
        case 2:
            return std::to_string(1 + below(999)) + (below(2) ? "e" : "E") + (below(2) ? "-" : "")
                   + std::to_string(below(14));
        default:
            // One digit, a point, then 120 to 179 copies of one digit. With a few of these numbers
            // the text passes 255 characters.
            return std::to_string(1 + below(9)) + "." + std::string(120 + below(60), static_cast<char>('0' + below(10)));
        }
    };
    const auto term = [&](char letter, bool first) {
        // A term is negative half the time, and a term that does not come first is given "+"
        // otherwise.
        std::string text = below(2) ? "-" : (first ? "" : "+");
        // One term in four has no number, and one numbered term in five has "*" before the letter.
        if (below(4) != 0)
            text += number() + (below(5) == 0 ? "*" : "");
        // Subtracting 32 turns the ASCII letter into its capital, once in six terms.
        return text + (below(6) == 0 ? static_cast<char>(letter - 32) : letter);
    };
    int checked = 0;
    int keptLines = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string typed;
        // The four shapes include y written before x, which the gate must reorder.
        switch (below(4)) {
        case 0: typed = term('x', true); break;
        case 1: typed = term('y', true); break;
        case 2: typed = term('x', true) + term('y', false); break;
        default: typed = term('y', true) + term('x', false); break;
        }
        typed += (below(2) ? "<=" : ">=") + std::string(below(3) == 0 ? "-" : "") + number();
        // Texts the gate refuses are skipped; only the numbers of accepted texts are compared.
        const GateResult gate = CheckTypedConstraint(typed);
        if (!gate.accepted)
            continue;
        ProblemState state = NewProblemState();
        std::string reason;
        const StoreConstraintResult stored = StoreTypedConstraint(state, typed, 0, reason);
        ConstraintRecord parsed;
        const bool parses =
            ParseConstraintText(gate.text.size() <= MaxTextLength ? gate.text : ShortestNumbers(gate.text), parsed);
        // The gate stores a text exactly when the parser accepts it.
        QCOMPARE(stored == StoreConstraintResult::Appended, parses);
        if (!parses)
            continue;
        const ConstraintRecord &kept = state.constraints[3];
        const auto sameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        QVERIFY2(sameBits(kept.coefX, parsed.coefX) && sameBits(kept.coefY, parsed.coefY)
                     && sameBits(kept.rhs, parsed.rhs) && kept.relation == parsed.relation,
                 typed.c_str());
        // A line kept with a constraint (the defaults' too) is the one Solve would derive.
        for (std::size_t c = 1; c <= 3; ++c) {
            if (!state.lineSourceKnown[c])
                continue;
            LineRecord derived;
            QVERIFY(CanonicalLine(state.constraints[c], derived));
            const LineRecord &line = state.lines[c];
            QVERIFY2(state.lineSources[c] == state.constraints[c] && sameBits(line.baseX, derived.baseX)
                         && sameBits(line.baseY, derived.baseY) && sameBits(line.dirX, derived.dirX)
                         && sameBits(line.dirY, derived.dirY) && sameBits(line.constant, derived.constant),
                     typed.c_str());
            // Only slot 3 counts, since the defaults are present in every state and would make the
            // total meaningless.
            keptLines += c == 3 ? 1 : 0;
        }
        ++checked;
    }
    // More than half of the 20000 texts must get this far, or the sweep would check too little.
    QVERIFY(checked > 10000);
    // Whole numbers typed as they are kept bring their line with them.
    if (kind == 0)
        QVERIFY(keptLines > 5000);
}

void TestModel::quickGateAnswersAsTheFullGate_data()
{
    // The gate reads common texts in a quick pass; for every text, common or not, the
    // answer must be the full check's: acceptance, rewritten text, reason, numbers.
    QTest::addColumn<QString>("alphabet");
    QTest::newRow("the common shapes") << "xy+-0123456789.*<=";
    QTest::newRow("with capitals, commas, exponents and blanks") << "xXyY+-019.,eE* <=>";
    QTest::newRow("with other letters and relations") << "xyz+-19.*<>=aE\t";
}

void TestModel::quickGateAnswersAsTheFullGate()
{
    QFETCH(QString, alphabet);
    // The seed is the length of the alphabet, which differs for each row.
    const std::string letters = alphabet.replace("\\t", "\t").toStdString();
    std::mt19937_64 random(static_cast<std::uint64_t>(letters.size()));
    const auto below = [&random](std::uint64_t n) { return random() % n; };
    // Constraints of the common shape, half of them with a character put in, left out
    // or swapped, so that many are near misses of the shape.
    const char *numbers[] = {"2", "3.5", ".25", "10", "0", "7.", "1e3", "0,5", "123456789012345678", "1e-20"};
    const auto number = [&] { return std::string(numbers[below(sizeof numbers / sizeof *numbers)]); };
    const auto term = [&](char letter, bool first) {
        // A term is negative one time in three. Otherwise it gets "+" when it does not come first,
        // and a first term gets "+" one time in four.
        std::string text = below(3) == 0 ? "-" : (!first || below(4) == 0 ? "+" : "");
        if (below(3) != 0)
            text += number() + (below(5) == 0 ? "*" : "");
        return text + (below(6) == 0 ? static_cast<char>(letter - 32) : letter);
    };
    int accepted = 0;
    for (int i = 0; i < 60000; ++i) {
        std::string text;
        switch (below(3)) {
        case 0: text = term(below(2) ? 'x' : 'y', true); break;
        case 1: text = term('x', true) + term('y', false); break;
        default: text = term('y', true) + term('x', false); break;
        }
        text += std::string(below(2) ? "<=" : ">=") + (below(3) == 0 ? "-" : below(5) == 0 ? "+" : "") + number();
        // The number of edits is below(2) · (1 + below(2)), which is 0, 1 or 2. For example, 1 ·
        // (1 + 1) gives two edits, and half the texts are left unchanged.
        for (std::size_t k = below(2) * (1 + below(2)); k > 0 && !text.empty(); --k) {
            const std::size_t at = below(text.size());
            switch (below(3)) {
            // Each edit inserts, erases or overwrites one character, with new characters taken
            // from the row's alphabet.
            case 0: text.insert(at, 1, letters[below(letters.size())]); break;
            case 1: text.erase(at, 1); break;
            default: text[at] = letters[below(letters.size())]; break;
            }
        }
        // Erasing can empty a text, and an empty text is not compared.
        if (text.empty())
            continue;
        const GateResult quick = CheckTypedConstraint(text);
        // ReadTypedConstraint is compared on acceptance and reason only. Its rewritten text is
        // checked through textLength below.
        const GateResult numbers = ReadTypedConstraint(text);
        const GateResult full = CheckTypedConstraintInFull(text);
        const auto sameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        QVERIFY2(quick.accepted == full.accepted && quick.text == full.text && quick.reason == full.reason,
                 text.c_str());
        QVERIFY2(numbers.accepted == full.accepted && numbers.reason == full.reason, text.c_str());
        if (full.accepted) {
            // For an accepted text, the quick pass and the number reader must both give the full
            // check's bits, relation and text length.
            for (const GateResult *answer : {&quick, &numbers}) {
                QVERIFY2(sameBits(answer->coefX, full.coefX) && sameBits(answer->coefY, full.coefY)
                             && sameBits(answer->rhs, full.rhs) && answer->relation == full.relation
                             && answer->textLength == full.text.size(),
                         text.c_str());
            }
            ++accepted;
        }
    }
    // More than 1000 of the texts must be accepted, so that the number comparisons are actually
    // exercised.
    QVERIFY(accepted > 1000);
}

// QTEST_APPLESS_MAIN builds main without creating an application object. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestModel)
#include "test_model.moc"

