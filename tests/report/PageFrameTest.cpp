#include <gtest/gtest.h>

#include "report/PageFrame.h"
#include "report/RecordingSurface.h"

namespace rivo {

namespace {

using Op = RecordingSurface::Op;
using Call = RecordingSurface::Call;

const FrameTexts texts{"Sild üle jõe", "Linnavalitsus", "M. Mets", "Büroo OÜ"};
const DateSource fixedDate = [] { return std::string("Sat Dec 12 10:00:00 2026"); };

}  // namespace

TEST(PageFrame, FooterOfPageThree)
{
    RecordingSurface s;
    drawPageFooter(s, 2, 1229, texts, fixedDate);
    // Arial 14: 7 units per recorded character.
    struct Expect {
        const char* text;
        int x, y;
    } expected[] = {
        {"Arvutas: ", 50, 3583},
        {"M. Mets", 50 + 9 * 7, 3583},
        {"Programmi omanik: ", 250, 3583},
        {"Büroo OÜ", 250 + 18 * 7, 3583},
        {"Leht ", 650, 3583},
        {"3", 650 + 5 * 7, 3583},
        {"Sat Dec 12 10:00:00 2026", 50, 3623},
    };
    const auto drawn = s.texts();
    ASSERT_EQ(drawn.size(), std::size(expected));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].text, expected[i].text);
        EXPECT_EQ(drawn[i].x1, expected[i].x) << expected[i].text;
        EXPECT_EQ(drawn[i].y1, expected[i].y) << expected[i].text;
        EXPECT_EQ(drawn[i].font, (FontSpec{faceArial, 14, 400, 0}));
    }
}

TEST(PageFrame, CtimeForm)
{
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 2;
    tm.tm_hour = 9;
    tm.tm_min = 5;
    tm.tm_sec = 7;
    tm.tm_isdst = -1;
    const std::string text = ctimeText(std::mktime(&tm));
    EXPECT_EQ(text, "Wed Dec  2 09:05:07 2026");
    EXPECT_EQ(text.size(), 24u);
}

TEST(PageFrame, HeaderJobLinesTitleAndFirmBlock)
{
    RecordingSurface s;
    drawPageHeader(s, 1, 1229, texts);
    const int y0 = 1229;

    // Job values start 20 after "TELLIJA: " in Times New Roman 16 (8 per character).
    const int x1 = 70 + 9 * 8;
    EXPECT_EQ(s.findText("TÖÖ: ")->y1, y0 + 70);
    EXPECT_EQ(s.findText("Sild üle jõe")->x1, x1);
    EXPECT_EQ(s.findText("Sild üle jõe")->y1, y0 + 70);
    EXPECT_EQ(s.findText("Linnavalitsus")->x1, x1);
    EXPECT_EQ(s.findText("Linnavalitsus")->y1, y0 + 90);

    const Call* title = s.findText("RIVOVUVOVO");
    EXPECT_EQ(std::make_tuple(title->x1, title->y1, title->font.height, title->font.weight),
              std::make_tuple(250, y0 + 20, 24, 700));

    // Firm texts white on teal; the block filled teal and outlined in black.
    const Call* firm = s.findText("KORVELIN");
    EXPECT_EQ(std::make_tuple(firm->x1, firm->y1), std::make_tuple(574, y0 + 70));
    EXPECT_EQ(firm->colour, white);
    EXPECT_EQ(firm->background, (Rgb{0, 180, 200}));
    EXPECT_EQ(firm->font, (FontSpec{faceArial, 12, 700, 0}));
    const Call* office = s.findText("INSENERIBÜROO");
    EXPECT_EQ(std::make_tuple(office->x1, office->y1), std::make_tuple(574, y0 + 82));
    EXPECT_EQ(office->font, (FontSpec{faceArial, 16, 700, 0}));

    const Call* block = nullptr;
    for (const Call& c : s.calls)
        if (c.op == Op::Rectangle)
            block = &c;
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::make_tuple(block->x1, block->y1, block->x2, block->y2),
              std::make_tuple(550, y0 + 20, 700, y0 + 100));
    EXPECT_EQ(block->colour, black);
    EXPECT_EQ(block->background, (Rgb{0, 180, 200}));

    // Horizon, arc (100 chords), 17 rays from x 562 to 690.
    std::vector<Call> lines;
    for (const Call& c : s.calls)
        if (c.op == Op::LineTo)
            lines.push_back(c);
    ASSERT_EQ(lines.size(), 1u + 100u + 17u);
    EXPECT_EQ(std::make_tuple(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2, lines[0].penWidth),
              std::make_tuple(562, y0 + 60, 688, y0 + 60, 2));
    int top = y0 + 60;
    for (int i = 1; i <= 100; ++i)
        top = std::min(top, lines[static_cast<std::size_t>(i)].y2);
    EXPECT_EQ(top, y0 + 33);  // radius 87 about y0 + 120
    EXPECT_EQ(lines[100].x2, 689);
    EXPECT_EQ(lines[100].y2, y0 + 60);
    for (int i = 0; i < 17; ++i) {
        const Call& ray = lines[static_cast<std::size_t>(101 + i)];
        EXPECT_EQ(std::make_tuple(ray.x1, ray.y1, ray.x2, ray.y2, ray.penWidth, ray.colour),
                  std::make_tuple(562 + 8 * i, y0 + 60, 562 + 8 * i, y0 + 30, 0, white));
    }

    // Left for the driver: Times New Roman 16, white background, black text.
    EXPECT_EQ(s.font, (FontSpec{faceTimes, 16, 400, 0}));
    EXPECT_EQ(s.backgroundColour, white);
    EXPECT_EQ(s.textColour, black);
}

TEST(PageFrame, EmptyAndLongTexts)
{
    RecordingSurface s;
    drawPageHeader(s, 0, 1229, {std::string(120, 'X'), "", "", ""});
    drawPageFooter(s, 0, 1229, {}, [] { return std::string(); });
    // A long job name keeps its whole text for the transcript and is drawn
    // shortened, ending 10 before the firm's block at 550 (X is 8 wide here:
    // "TÖÖ: " at 50, the name at 70 + 9 · 8 = 142, room for 398 − 8 for "…"
    // = 48 X). Empty values and a failed fixedDate draw nothing.
    const Call* job = s.findText(std::string(120, 'X'));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->shown, std::string(48, 'X') + "…");
    EXPECT_EQ(job->x2, 142 + 49 * 8);
    for (const Call& c : s.texts())
        EXPECT_FALSE(c.text.empty());
    EXPECT_EQ(s.texts().size(), 3u + 1u + 2u + 4u);  // job lines, title, firm, footer labels and page number
}

TEST(PageFrame, LongNamesInTheFooterStopBeforeTheNextLabel)
{
    RecordingSurface s;
    const std::string person = "Mari-Liis Kaasik-Tammeväli, vanemkonstruktor";
    const std::string owner = "Põhja-Eesti Teraskonstruktsioonide Projekteerimisbüroo OÜ";
    drawPageFooter(s, 0, 1229, {"", "", person, owner}, fixedDate);
    const Call* by = s.findText(person);
    const Call* own = s.findText(owner);
    ASSERT_NE(by, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_LE(by->x2, 240);   // "Programmi omanik: " at 250
    EXPECT_LE(own->x2, 640);  // "Leht " at 650
    EXPECT_TRUE(by->shown.ends_with("…"));
    EXPECT_TRUE(own->shown.ends_with("…"));
    // Short names are drawn whole, nothing shortened.
    RecordingSurface plain;
    drawPageFooter(plain, 0, 1229, texts, fixedDate);
    for (const Call& c : plain.texts())
        EXPECT_TRUE(c.shown.empty()) << c.text;
}

}  // namespace rivo
