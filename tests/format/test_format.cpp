// Number texts, number reading and the Windows-1252 boundary.

#include "format/numberformat.h"
#include "format/numberread.h"
#include "format/textcodec.h"
#include "referenceformat.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace quorvel;

// Each private slot is run by QtTest as one test, and a slot ending in _data fills the table of
// rows for the slot of the same name, which reads the row's columns with QFETCH. Unqualified names
// here resolve to the quorvel formatter and readers, not to quorvel::reference.
class TestFormat : public QObject {
    Q_OBJECT

private slots:
    void formatReal_data();
    void formatReal();
    void formatRealRounded_data();
    void formatRealRounded();
    void nonFiniteValuesGiveShortTexts();
    void sameTextsAsReference_data();
    void sameTextsAsReference();
    void intToText_data();
    void intToText();
    void trimming_data();
    void trimming();
    void parseDecimalReadsAsFromChars();
    void readRealText_data();
    void readRealText();
    void readIntegerText_data();
    void readIntegerText();
    void windows1252RoundTrip();
    void utf8ToWindows1252_data();
    void utf8ToWindows1252();
};

void TestFormat::formatReal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 2.0 << 3 << "2";
    QTest::newRow("negative whole") << -7.0 << 3 << "-7";
    // Whole values below 1e18 take their own path and are written with every digit, so the digit
    // count does not shorten them.
    QTest::newRow("whole values are never rounded") << 1234567.0 << 3 << "1234567";
    QTest::newRow("half") << 2.5 << 3 << "2.5";
    QTest::newRow("pi to three digits") << 3.14159 << 3 << "3.14";
    QTest::newRow("three decimals") << 0.125 << 3 << "0.125";
    // Plain notation is kept while the decimal exponent lies from -1 to digits - 1. 0.5 has
    // exponent -1.
    QTest::newRow("one tenth exponent -1 stays plain") << 0.5 << 3 << "0.5";
    // 0.05 has exponent -2, so it gets exponent notation, "5.00E-2", which trimming shortens to
    // "5E-2".
    QTest::newRow("below 0.1 goes to exponent") << 0.05 << 3 << "5E-2";
    QTest::newRow("exponent with fraction") << 0.0123 << 3 << "1.23E-2";
    // The three digits "999" are followed by 6 and round up to "100", and the carry lifts the
    // exponent from -2 to -1. That is still plain, "0.100", which is trimmed to "0.1".
    QTest::newRow("carry up to 0.1 stays plain") << 0.09996 << 3 << "0.1";
    QTest::newRow("carry adds an integer digit") << 9.996 << 3 << "10";
    QTest::newRow("carry to 100") << 99.96 << 3 << "100";
    // Exponent 2 equals digits - 1, so all three digits come before the point and no point is
    // written.
    QTest::newRow("fraction dropped at three digits") << 123.45 << 3 << "123";
    // "999" carries to "100" with exponent 3. That is past digits - 1 = 2, so the text becomes
    // "1.00E3" and then "1E3".
    QTest::newRow("carry into exponent notation") << 999.6 << 3 << "1E3";
    QTest::newRow("thousands use exponent") << 1234.5 << 3 << "1.23E3";
    QTest::newRow("negative fraction") << -0.5 << 3 << "-0.5";
    QTest::newRow("two thirds") << 2.0 / 3.0 << 3 << "0.667";
    QTest::newRow("one three-thousandth") << 1.0 / 3000.0 << 3 << "3.33E-4";
    QTest::newRow("binary noise is rounded away") << 0.1 + 0.2 << 3 << "0.3";
    QTest::newRow("carry below one") << 0.9996 << 3 << "1";
    // 12.35 is stored as 12.3499999999999996447...; its 15-digit form 1.23500000000000E1
    // rounds up at the third digit.
    QTest::newRow("rounding works on the 15-digit form") << 12.35 << 3 << "12.4";
    QTest::newRow("trailing zero of the mantissa trimmed") << 0.015 << 3 << "1.5E-2";
    QTest::newRow("six digits plain") << 12.5 << 6 << "12.5";
    QTest::newRow("six digits two thirds") << 2.0 / 3.0 << 6 << "0.666667";
    QTest::newRow("six digits carry") << 99.99996 << 6 << "100";
    QTest::newRow("six digits half up") << 123456.75 << 6 << "123457";
    QTest::newRow("six digits small") << 0.0005 << 6 << "5E-4";
    QTest::newRow("six digits tiny") << 1e-7 << 6 << "1E-7";
    // -0.0 is whole, so it goes through the integer path, and its 64-bit integer is 0, which
    // carries no sign.
    QTest::newRow("negative zero") << -0.0 << 3 << "0";
    // Whole values past 32 bits keep every digit, so canonical texts parse back unchanged.
    QTest::newRow("whole beyond 32 bits") << 3000000000.0 << 6 << "3000000000";
    QTest::newRow("negative whole beyond 32 bits") << -2147483649.0 << 6 << "-2147483649";
    // 1e20 is past the whole-value limit of 1e18, so it is rounded to 6 digits and written with
    // exponent 20.
    QTest::newRow("huge whole uses exponent") << 1e20 << 6 << "1E20";
    // 123456789012344.5 lies exactly halfway at the 15th digit: half up gives the form
    // 123456789012345, whose 14 digits round up again (ties to even would end in 4).
    QTest::newRow("a tie at the 15th digit rounds up") << 123456789012344.5 << 14 << "1.2345678901235E14";
}

void TestFormat::formatReal()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatReal(value, digits)), expected);
}

void TestFormat::formatRealRounded_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ten") << 10.0 << "10";
    QTest::newRow("minus ten") << -10.0 << "-10";
    // Trimming only removes zeros after a point: "100.000" loses ".000", while the zeros of the
    // integer part stay.
    QTest::newRow("hundred keeps its zeros") << 100.0 << "100";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("thousandth") << 0.001 << "0.001";
    // With 6 digits the text stays plain while |exponent| < 6. Here the exponent is -5, giving
    // "0.0000123400" before trimming.
    QTest::newRow("plain down to 1E-5") << 0.00001234 << "0.00001234";
    QTest::newRow("exponent below") << 2.5e-6 << "2.5E-6";
    QTest::newRow("rounded to six digits") << 123456.7 << "123457";
    // This function has no whole-value path: "123456" rounds up on the 7 to "123457", and exponent
    // 6 is not below 6, so exponent notation is used.
    QTest::newRow("whole values are rounded") << 1234567.0 << "1.23457E6";
    QTest::newRow("million") << 1000000.0 << "1E6";
    QTest::newRow("exponent keeps both digits") << 1e10 << "1E10";
    // The sign survives rounding as "-0", which is the one text replaced by "0".
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestFormat::formatRealRounded()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatRealRounded(value, 6)), expected);
}

void TestFormat::nonFiniteValuesGiveShortTexts()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only the length of these texts is checked, not their wording.
    for (const double v : {inf, -inf, nan}) {
        QVERIFY(!FormatReal(v, 3).empty());
        QVERIFY(FormatReal(v, 3).size() < 8);
        QVERIFY(FormatRealRounded(v, 6).size() < 8);
    }
    // The largest and smallest doubles still give short texts.
    QCOMPARE(QString::fromStdString(FormatReal(std::numeric_limits<double>::max(), 3)), "1.8E308");
    // 4.94065...E-324 rounds at the third digit to "4.94". The largest double rounds "179" on the
    // next 7 to "180", which is trimmed to "1.8".
    QCOMPARE(QString::fromStdString(FormatReal(std::numeric_limits<double>::denorm_min(), 3)), "4.94E-324");
}

void TestFormat::sameTextsAsReference_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("count");
    using reference::SampleFamily;
    // Each family becomes one row, named by SampleFamilyName, with the number of values drawn from
    // it.
    const std::pair<SampleFamily, int> families[] = {
        {SampleFamily::BitPatterns, 60000},       {SampleFamily::ShortDecimals, 60000},
        {SampleFamily::FifteenDigitTies, 30000},  {SampleFamily::SeventeenDigitFives, 60000},
        {SampleFamily::PowersOfTen, 30000},       {SampleFamily::Limits, 2000},
    };
    for (const auto &[family, count] : families)
        QTest::newRow(reference::SampleFamilyName(family)) << static_cast<int>(family) << count;
}

// The formatter builds the 15-digit form from integers instead of reading it off an
// exact print; every text must stay what the print gives, for the digit counts the
// program uses (3 and 6) and for every other valid count in turn.
void TestFormat::sameTextsAsReference()
{
    QFETCH(int, family);
    QFETCH(int, count);
    // The fixed seed makes every run draw the same values, so a reported mismatch can be repeated.
    const std::vector<double> values =
        reference::SampleValues(static_cast<reference::SampleFamily>(family), static_cast<std::size_t>(count), 20240611);
    int index = 0;
    for (const double value : values) {
        // As the index advances, these counts cycle through 1 to 14 and through 2 to 14, so every
        // count in those ranges is tried across each family.
        const int anyDigits = index % 14 + 1;
        const int anyRoundedDigits = index % 13 + 2;
        ++index;
        const auto same = [value](const std::string &fast, const std::string &slow, const char *what, int digits) {
            if (fast == slow)
                return true;
            // %.17g prints enough digits to give back the exact double of the failing value.
            qWarning("%s(%.17g, %d): \"%s\", the reference gives \"%s\"", what, value, digits, fast.c_str(),
                     slow.c_str());
            return false;
        };
        // QVERIFY ends the row at its first mismatch, so only the first differing value is
        // reported.
        QVERIFY(same(FormatReal(value, 3), reference::FormatReal(value, 3), "FormatReal", 3));
        QVERIFY(same(FormatReal(value, anyDigits), reference::FormatReal(value, anyDigits), "FormatReal", anyDigits));
        QVERIFY(same(FormatRealRounded(value, 6), reference::FormatRealRounded(value, 6), "FormatRealRounded", 6));
        QVERIFY(same(FormatRealRounded(value, anyRoundedDigits), reference::FormatRealRounded(value, anyRoundedDigits),
                     "FormatRealRounded", anyRoundedDigits));
    }
}

void TestFormat::intToText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("negative") << qint64(-42) << "-42";
    // The smallest 32-bit value and a value past 32 bits check that the full 64-bit range is
    // written.
    QTest::newRow("smallest 32-bit") << qint64(-2147483648LL) << "-2147483648";
    QTest::newRow("beyond 32 bits") << qint64(3000000000LL) << "3000000000";
}

void TestFormat::intToText()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(IntToText(value)), expected);
}

void TestFormat::trimming_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("leading");
    QTest::addColumn<QString>("trailing");
    QTest::addColumn<QString>("both");
    QTest::newRow("blanks around") << "  a b  " << "a b  " << "  a b" << "a b";
    QTest::newRow("all blanks") << "   " << "" << "" << "";
    QTest::newRow("empty") << "" << "" << "" << "";
    // Only spaces are trimmed, so a tab at the start stays.
    QTest::newRow("tabs stay") << "\t1 " << "\t1 " << "\t1" << "\t1";
}

void TestFormat::trimming()
{
    QFETCH(QString, text);
    QFETCH(QString, leading);
    QFETCH(QString, trailing);
    QFETCH(QString, both);
    const std::string t = text.toStdString();
    QCOMPARE(QString::fromStdString(TrimLeadingSpaces(t)), leading);
    QCOMPARE(QString::fromStdString(TrimTrailingSpaces(t)), trailing);
    QCOMPARE(QString::fromStdString(TrimSpaces(t)), both);
    // A count of zero gives an empty string.
    QCOMPARE(RepeatChar('-', 0), std::string());
    QCOMPARE(RepeatChar('-', 3), std::string("---"));
}

// Short decimals are read with one exact multiplication or division; every text must
// still give the double from_chars gives, the way numbers were read before. The texts
// cover every form the reader takes: signs, leading and trailing zeros, a point
// anywhere, up to 20 digits, exponents that reach the limits of the fast reading and
// pass them.
void TestFormat::parseDecimalReadsAsFromChars()
{
    // A fixed seed and 200000 generated texts make the run repeatable.
    std::mt19937_64 random(99);
    const auto below = [&random](std::uint64_t n) { return static_cast<int>(random() % n); };
    int accepted = 0;
    for (int round = 0; round < 200000; ++round) {
        std::string text;
        // One text in three gets a sign, either '+' or '-'.
        if (below(3) == 0)
            text += below(2) ? '-' : '+';
        const int whole = below(12);
        // One text in four has no point at all, marked by a fraction of -1. The others get a point
        // followed by 0 to 11 digits.
        const int fraction = below(4) == 0 ? -1 : below(12);
        // Without this digit, no whole digits and no fraction digits would give an empty text or a
        // bare point. Instead whole 0 with fraction -1 gives "0", and with fraction 0 it gives
        // "0.".
        if (whole == 0 && fraction <= 0)
            text += '0';
        for (int i = 0; i < whole; ++i)
            text += static_cast<char>('0' + (i == 0 && below(4) ? 0 : below(10)));
        if (fraction >= 0) {
            text += '.';
            for (int i = 0; i < fraction; ++i)
                text += static_cast<char>('0' + (below(5) == 0 ? 0 : below(10)));
        }
        if (below(2)) {
            text += below(2) ? 'E' : 'e';
            if (below(2))
                text += below(2) ? '-' : '+';
            // Two exponents in three are below 30. The rest reach up to 399, far past the range of
            // a double, in both directions.
            text += std::to_string(below(3) ? below(30) : below(400));
        }
        // std::from_chars does not accept a leading '+'. The sign is therefore skipped here, and a
        // '-' is applied to the result afterwards.
        const std::size_t start = text[0] == '+' || text[0] == '-' ? 1 : 0;
        double magnitude = 0;
        const auto result = std::from_chars(text.data() + start, text.data() + text.size(), magnitude);
        // A text should read only when from_chars reports no error and its value is finite.
        const bool expectedRead = result.ec == std::errc() && std::isfinite(magnitude);
        const double expected = text[0] == '-' ? -magnitude : magnitude;
        // Starting from a value no text here gives makes a reader that reports success without
        // writing its output fail the comparison.
        double value = 12345;
        const bool read = ParseDecimal(text, value);
        QVERIFY2(read == expectedRead, text.c_str());
        if (read) {
            // Comparing bytes demands the identical double and tells -0.0 apart from 0.0.
            QVERIFY2(std::memcmp(&value, &expected, sizeof value) == 0, text.c_str());
            ++accepted;
        }
    }
    // Requiring most texts to be accepted keeps the comparison from passing on mostly rejected
    // input.
    QVERIFY(accepted > 150000);
}

void TestFormat::readRealText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("error");
    QTest::newRow("blanks around") << "  2.5  " << 2.5 << false;
    QTest::newRow("comma is not a point") << "2,5" << 0.0 << true;
    // Empty and all-blank texts read as 0 and are not errors.
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("blanks only") << "   " << 0.0 << false;
    QTest::newRow("exponent") << "1e3" << 1000.0 << false;
    QTest::newRow("signed exponent") << "-2.5E-1" << -0.25 << false;
    QTest::newRow("leading plus") << "+3" << 3.0 << false;
    QTest::newRow("point first") << ".5" << 0.5 << false;
    QTest::newRow("trailing letter") << "2a" << 0.0 << true;
    QTest::newRow("lone sign") << "-" << 0.0 << true;
    QTest::newRow("exponent without digits") << "1e" << 0.0 << true;
    QTest::newRow("overflow") << "1e400" << 0.0 << true;
    QTest::newRow("words are not numbers") << "inf" << 0.0 << true;
    QTest::newRow("hexadecimal is not a real") << "0x10" << 0.0 << true;
}

void TestFormat::readRealText()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, error);
    // gotError starts as the opposite of the expected flag, so the test passes only if
    // ReadRealText sets the flag.
    bool gotError = !error;
    QCOMPARE(ReadRealText(text.toStdString(), gotError), value);
    QCOMPARE(gotError, error);
}

void TestFormat::readIntegerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("error");
    QTest::newRow("plain") << "12" << 12 << false;
    QTest::newRow("blanks around") << " 7 " << 7 << false;
    QTest::newRow("a point is an error") << "12.0" << 0 << true;
    // A leading '$' marks hexadecimal digits: "1F" is 31.
    QTest::newRow("hexadecimal with dollar") << "$1F" << 31 << false;
    QTest::newRow("negative") << "-5" << -5 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("largest") << "2147483647" << 2147483647 << false;
    // The smallest int is built from a 64-bit literal and then cast, because 2147483648 does not
    // fit an int.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL) << false;
    QTest::newRow("too large") << "2147483648" << 0 << true;
    QTest::newRow("far too large") << "99999999999999999999" << 0 << true;
    QTest::newRow("dollar alone") << "$" << 0 << true;
    QTest::newRow("letters") << "abc" << 0 << true;
}

void TestFormat::readIntegerText()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, error);
    bool gotError = !error;
    QCOMPARE(ReadIntegerText(text.toStdString(), gotError), value);
    QCOMPARE(gotError, error);
}

void TestFormat::windows1252RoundTrip()
{
    // Every byte survives the way out to Unicode and back.
    std::string all;
    // All byte values from 1 to 255 are included, so every upper byte of the code page takes the
    // trip.
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    QCOMPARE(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

void TestFormat::utf8ToWindows1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "x+y<=3" << QByteArray("x+y<=3");
    QTest::newRow("latin letters") << QString::fromUtf8("mín") << QByteArray("m\xEDn");
    QTest::newRow("euro sign") << QString::fromUtf8("€") << QByteArray("\x80");
    // Each character outside the code page becomes one '?', while the space between them is kept.
    QTest::newRow("outside the code page") << QString::fromUtf8("≤ 日") << QByteArray("? ?");
}

void TestFormat::utf8ToWindows1252()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(Utf8ToWindows1252(text.toStdString())), bytes);
    // A broken UTF-8 sequence becomes "?" and does not swallow what follows.
    QCOMPARE(Utf8ToWindows1252("a\xC3"), std::string("a?"));
    // A three-byte sequence cut short by 'x' gives one '?' for each of its two bytes, and 'x' is
    // kept.
    QCOMPARE(Utf8ToWindows1252("\xE2\x82x"), std::string("??x"));
}

// The test runs without creating a QApplication object.
QTEST_APPLESS_MAIN(TestFormat)
#include "test_format.moc"
