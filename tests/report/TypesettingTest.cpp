#include <gtest/gtest.h>

#include <limits>

#include "drawings/Primitives.h"
#include "drawings/Typesetting.h"
#include "report/RecordingSurface.h"

namespace rivo {

namespace {

using Call = RecordingSurface::Call;

// Recording widths: half the cell height per character (19 -> 9, 13 -> 6, 23 -> 11).
struct Drawn {
    std::string text;
    int x, y;
    std::string face;
    int height;
    int weight;
};

std::vector<Drawn> drawn(const RecordingSurface& s)
{
    std::vector<Drawn> out;
    for (const Call& c : s.texts())
        out.push_back({c.text, c.x1, c.y1, c.font.face, c.font.height, c.font.weight});
    return out;
}

void expectDrawn(const RecordingSurface& s, const std::vector<Drawn>& expected)
{
    const auto actual = drawn(s);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i) + " \"" + expected[i].text + "\"");
        EXPECT_EQ(actual[i].text, expected[i].text);
        EXPECT_EQ(actual[i].x, expected[i].x);
        EXPECT_EQ(actual[i].y, expected[i].y);
        EXPECT_EQ(actual[i].face, expected[i].face);
        EXPECT_EQ(actual[i].height, expected[i].height);
        EXPECT_EQ(actual[i].weight, expected[i].weight);
    }
}

const std::string T = faceTimes;
const std::string S = faceSymbol;

}  // namespace

TEST(Typesetting, WriteQuantityStylesShiftsAndFormat)
{
    RecordingSurface s;
    // f_yk: the spacer subscript sits at y + 9, two below the other subscript.
    writeQuantity(s, 50, 100, {"f", styleNormal}, {" yk ", styleSub}, {"  ", styleSub}, "MPa", {"2", styleSup}, 355);
    expectDrawn(s, {{"f", 50, 100, T, 19, 400},
                    {" yk ", 59, 107, T, 13, 400},  // 50 + 9
                    {"  ", 83, 109, T, 13, 400},    // 59 + 4*6
                    {" = 355.00 ", 95, 100, T, 19, 400},
                    {"MPa", 185, 100, T, 19, 400},  // 95 + 10*9
                    {"2", 212, 95, T, 13, 400}});

    // Greek symbol and Greek subscript; a style the spacer does not honour.
    RecordingSurface g;
    writeQuantity(g, 0, 0, {"g", styleGreek}, {"c", styleGreek}, {"x", styleGreek}, "", {"", styleSup}, 0.3);
    expectDrawn(g, {{"γ", 0, -5, S, 23, 400},
                    {"χ", 11, -5, S, 23, 400},
                    {"x", 22, 0, T, 19, 400},
                    {" = 0.30 ", 31, 0, T, 19, 400}});
}

TEST(Typesetting, NumberFormatsAreMinimumWidthsNeverTruncations)
{
    struct Case {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {" = %3.2lf ", 1200, " = 1200.00 "}, {" = %3.2lf ", 0.3, " = 0.30 "}, {"= %1.4lf ", 0.81234, "= 0.8123 "},
        {"= %1.4lf ", 2.5, "= 2.5000 "},     {"%3.2lf ", -250, "-250.00 "},   {"%3.1lf kNm", 12.34, "12.3 kNm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(c.format, c.value), c.text) << c.format;
    // Numbers of absurd size are cut at 199 characters, never overflowing.
    EXPECT_EQ(formatValue("%3.2lf", 1e300).size(), 199u);
}

// Whatever a section computes, the printed text is a number the engineer can
// read as it stands: no "nan" or "inf", and no minus sign on a value that
// shows as zero at the format's precision; the format's own text stays.
TEST(Typesetting, NotANumberInfinityAndMinusZeroNeverPrint)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::string dash = notComputed;
    struct Case {
        const char* format;
        double value;
        std::string text;
    } cases[] = {
        {"%.2f", nan, dash},
        {"%.2f", -nan, dash},
        {"%.2f", inf, dash},
        {"%.2f", -inf, dash},
        {" = %3.2lf ", nan, " = " + dash + " "},
        {"%3.1lf / ", -inf, dash + " / "},
        {"%g", nan, dash},
        {"%.3e", inf, dash},
        {"%.2f", -0.0, "0.00"},
        {"%.2f", -0.0004, "0.00"},
        {"%.2f", -0.005, "-0.01"},
        {"%3.2lf ", -0.0049, "0.00 "},
        {"%1.4lf", -0.00004, "0.0000"},
        {"%3.1lf", -0.04, "0.0"},
        {"%.0f", -0.4, "0"},
        {"%6.2f", -0.001, "  0.00"},  // the width kept
        {"%g", -0.0, "0"},
        {"%.2e", -0.0, "0.00e+00"},
        {"%g", -1e-300, "-1e-300"},  // shows a digit: the sign stays
        {"%.2f", -0.5, "-0.50"},
        {"%.2f", 999.994, "999.99"},
        {"%.2f", 1000, "1000.00"},
        {"%.2f", 1e12, "1000000000000.00"},
        {"%3.2lf %%", 12.5, "12.50 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(c.format, c.value), c.text) << c.format << " " << c.value;
    // The dimension labels of the sketches go through the same formatting.
    EXPECT_EQ(formatNumber(" %3.1lf ", nan), " " + dash + " ");
    EXPECT_EQ(formatNumber("%2.1lf", -0.01), "0.0");
}

TEST(Typesetting, WriteGreekQuantity)
{
    RecordingSurface s;
    const int x = writeGreekQuantity(s, 50, 200, "Tingsaledus", " l ", 0.81234);
    expectDrawn(
        s, {{"Tingsaledus", 50, 200, T, 19, 400}, {" λ ", 149, 195, S, 23, 400}, {"= 0.8123 ", 182, 200, T, 19, 400}});
    EXPECT_EQ(x, 182 + 9 * 9);
}

TEST(Typesetting, SuperscriptHeightDiffersBetweenPieces10AndPieces3)
{
    RecordingSurface ten;
    writePieces10(ten, 0, 100, {"x", styleSup});
    expectDrawn(ten, {{"x", 0, 95, T, 19, 400}});

    RecordingSurface three;
    writePieces3(three, 0, 100, {"x", styleSup}, {"", 1}, {"", 1});
    expectDrawn(three, {{"x", 0, 95, T, 13, 400}});
}

TEST(Typesetting, HonouredStylesPerRoutine)
{
    // writePieces3Value: text 2 honours sub and sup only; text 1 and 3 normal.
    RecordingSurface a;
    int x = writePieces3Value(a, 0, 0, "N", " Ed ", styleSub, " = ", -250);
    expectDrawn(a, {{"N", 0, 0, T, 19, 400},
                    {" Ed ", 9, 7, T, 13, 400},
                    {" = ", 33, 0, T, 19, 400},
                    {"-250.00 ", 60, 0, T, 19, 400}});
    EXPECT_EQ(x, 60 + 8 * 9);

    RecordingSurface b;
    writePieces3Value(b, 0, 0, "a", "g", styleGreek, "", 1);
    EXPECT_EQ(drawn(b)[1].face, T);  // Greek not honoured in the middle piece
    EXPECT_EQ(drawn(b)[1].text, "g");

    // writePieces3Format: Greek honoured only in the first piece; caller's format.
    RecordingSurface c;
    x = writePieces3Format(c, 0, 0, {"c", styleGreek}, {"g", styleGreek}, {"1", styleSup}, 12.34, "%3.1lf kNm");
    expectDrawn(c, {{"χ", 0, -5, S, 23, 400},
                    {"g", 11, 0, T, 19, 400},
                    {"1", 20, -5, T, 13, 400},
                    {"12.3 kNm", 26, 0, T, 19, 400}});
    EXPECT_EQ(x, 26 + 8 * 9);

    // writeUnitPower: m with exponent 2.
    RecordingSurface d;
    x = writeUnitPower(d, 10, 0, "m", "2", styleSup);
    expectDrawn(d, {{"m", 10, 0, T, 19, 400}, {"2", 19, -5, T, 13, 400}});
    EXPECT_EQ(x, 25);
}

TEST(Typesetting, GreekSmallIsShiftedDifferentlyByTheTwoWeightedRoutines)
{
    RecordingSurface v;
    writeWeightedValue(v, 0, 100, {"M", styleNormal}, {"r", styleGreekSmall}, " = ", "%3.1lf", Weight::Bold, 2);
    expectDrawn(v, {{"M", 0, 100, T, 19, 700},
                    {"ρ", 9, 99, S, 19, 700},
                    {" = ", 18, 100, T, 19, 700},
                    {"2.0", 45, 100, T, 19, 700}});

    RecordingSurface p;
    writeWeightedPieces3(p, 0, 100, {"r", styleGreekSmall}, {"s", styleSub}, {"E", styleGreek}, Weight::Normal);
    expectDrawn(p, {{"ρ", 0, 100, S, 19, 400}, {"s", 9, 107, T, 13, 400}, {"Ε", 15, 95, S, 23, 400}});

    // Sub and sup of the weighted value's first piece are both height 13.
    RecordingSurface w;
    writeWeightedValue(w, 0, 0, {"i", styleSup}, {"j", styleSub}, "", "%1.0lf", Weight::Normal, 1);
    EXPECT_EQ(drawn(w)[0].y, -5);
    EXPECT_EQ(drawn(w)[0].height, 13);
    EXPECT_EQ(drawn(w)[1].y, 7);
}

TEST(Typesetting, EmptyPiecesDoNotMoveXAndLongPiecesAreCut)
{
    RecordingSurface s;
    EXPECT_EQ(writePieces3(s, 77, 0, {"", 1}, {"", 2}, {"", 3}), 77);
    EXPECT_TRUE(s.texts().empty());

    RecordingSurface l;
    writeWeightedPieces3(l, 0, 0, {std::string(150, 'x'), 1}, {"", 1}, {"", 1}, Weight::Bold);
    EXPECT_EQ(l.texts().at(0).text.size(), 99u);
}

TEST(Typesetting, GreekMapping)
{
    EXPECT_EQ(toGreek("a c e g h l r s F E"), "α χ ε γ η λ ρ σ Φ Ε");
    EXPECT_EQ(toGreek(" =/(1"), " =/(1");
}

}  // namespace rivo
