#include <gtest/gtest.h>

#include "report/PageFrame.h"
#include "report/RecordingSurface.h"
#include "report/Transcript.h"

namespace rivo {

namespace {

using Op = RecordingSurface::Op;
using Call = RecordingSurface::Call;

const FrameTexts texts{"Sild üle jõe", "Linnavalitsus", "M. Mets", "Büroo OÜ"};
const DateSource fixedDate = [] { return std::string("12.12.2026"); };

// The beginning of a PNG file of w × h pixels: all the header reads of it.
std::string pngOf(std::uint32_t w, std::uint32_t h)
{
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((v >> shift) & 0xFF);
    return bytes + std::string(5, '\0');
}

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
        {"Arvutas: ", 50, 3583},          {"M. Mets", 50 + 9 * 7, 3583}, {"Programmi omanik: ", 250, 3583},
        {"Büroo OÜ", 250 + 18 * 7, 3583}, {"Leht ", 650, 3583},          {"3", 650 + 5 * 7, 3583},
        {"12.12.2026", 50, 3623},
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

TEST(PageFrame, TheDateIsDayMonthYearWithoutTime)
{
    struct Case {
        int year, month, day, hour;
        const char* shown;
    } cases[] = {
        {2026, 12, 2, 9, "02.12.2026"},
        {2027, 1, 31, 23, "31.01.2027"},
        {2030, 10, 15, 0, "15.10.2030"},
    };
    for (const Case& c : cases) {
        std::tm tm{};
        tm.tm_year = c.year - 1900;
        tm.tm_mon = c.month - 1;
        tm.tm_mday = c.day;
        tm.tm_hour = c.hour;
        tm.tm_min = 59;
        tm.tm_isdst = -1;
        EXPECT_EQ(dateText(std::mktime(&tm)), c.shown);
    }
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

TEST(PageFrame, TheFirmsBlockStaysInTheHeaderWithItsLogoBesideTheTexts)
{
    const std::string longName(200, 'N');
    struct Case {
        FirmBlock firm;
        int logoW, logoH;  // 0: no logo
    } cases[] = {
        {{"Sild ja Tala OÜ", "Tartu mnt 1, 10115 Tallinn", pngOf(300, 120)}, 300, 120},
        {{longName, std::string(200, 'a'), pngOf(100, 400)}, 100, 400},
        {{"Sild ja Tala OÜ", "", ""}, 0, 0},
        {{"", "", pngOf(2000, 100)}, 2000, 100},
    };
    const int y0 = 1229;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firm.name + " / " + c.firm.address);
        RecordingSurface s;
        drawPageHeader(s, 1, 1229, texts, c.firm);
        EXPECT_EQ(s.findText("KORVELIN"), nullptr);
        EXPECT_EQ(s.findText("INSENERIBÜROO"), nullptr);

        // Everything right of the job lines lies in the block, and nothing
        // reaches past the page's right edge.
        const Call* logo = nullptr;
        for (const Call& c2 : s.calls) {
            const int right = c2.op == Op::Text ? c2.x2 : std::max(c2.x1, c2.x2);
            EXPECT_LE(right, 850) << c2.text;
            if (c2.op == Op::Image)
                logo = &c2;
            if ((c2.op == Op::Text || c2.op == Op::Image) && c2.x1 >= 550) {
                const int bottom = c2.op == Op::Text ? c2.y1 + c2.font.height : c2.y2;
                EXPECT_GE(c2.y1, y0 + 20) << c2.text;
                EXPECT_LE(bottom, y0 + 100) << c2.text;
            }
        }
        ASSERT_EQ(logo != nullptr, c.logoW > 0);
        if (logo) {
            EXPECT_EQ(logo->text, c.firm.logo);
            // Its proportions kept, to the unit.
            EXPECT_NEAR(double(logo->x2 - logo->x1) * c.logoH / c.logoW, logo->y2 - logo->y1, 1.0);
            EXPECT_GE(logo->x1, 550);
        }
        const Call* name = s.findText(c.firm.name);
        const Call* address = s.findText(c.firm.address);
        if (!c.firm.name.empty()) {
            ASSERT_NE(name, nullptr);
            // Bold Arial 16, or 14 where it does not fit.
            EXPECT_EQ(name->font, (FontSpec{faceArial, c.firm.name == longName ? 14 : 16, 700, 0}));
            EXPECT_EQ(name->colour, black);
            if (logo) {
                EXPECT_GT(name->x1, logo->x2);
            }
        }
        if (!c.firm.address.empty()) {
            ASSERT_NE(address, nullptr);
            EXPECT_GT(address->y1, name->y1 + name->font.height);
            EXPECT_EQ(address->x1, name->x1);
        }
        // Left as the program's own block leaves it.
        EXPECT_EQ(s.font, (FontSpec{faceTimes, 16, 400, 0}));
        EXPECT_EQ(s.backgroundColour, white);
        EXPECT_EQ(s.textColour, black);
    }
    // The long texts are shortened and keep their whole for the transcript.
    RecordingSurface s;
    drawPageHeader(s, 0, 1229, texts, cases[1].firm);
    EXPECT_TRUE(s.findText(longName)->shown.ends_with("…"));

    // A name of several words that one line will not take goes on two, in
    // bold 14 (7 units a character here: room for 22 beside the logo).
    RecordingSurface two;
    drawPageHeader(two, 0, 1229, texts,
                   {"Põhja-Eesti Teraskonstruktsioonide Büroo OÜ", "Tartu mnt 1", pngOf(300, 120)});
    const Call* first = two.findText("Põhja-Eesti");
    const Call* second = two.findText("Teraskonstruktsioonide Büroo OÜ");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->x1, first->x1);
    EXPECT_EQ(second->y1, first->y1 + 16);
    EXPECT_EQ(second->font, (FontSpec{faceArial, 14, 700, 0}));
    EXPECT_LE(second->x2, 842);
    EXPECT_GE(first->y1, 20);
    EXPECT_LE(two.findText("Tartu mnt 1")->y1 + 14, 100);
}

TEST(PageFrame, TheLogoIsRecordedAndReplayedButNotTranscribed)
{
    RecordingSurface s;
    drawPageHeader(s, 0, 1229, texts, {"Sild ja Tala OÜ", "", pngOf(300, 120)});
    RecordingSurface replayed;
    replay(s.calls, replayed);
    std::vector<Call> logos;
    for (const RecordingSurface* r : {&s, &replayed})
        for (const Call& c : r->calls)
            if (c.op == Op::Image)
                logos.push_back(c);
    ASSERT_EQ(logos.size(), 2u);
    EXPECT_EQ(std::make_tuple(logos[1].x1, logos[1].y1, logos[1].x2, logos[1].y2, logos[1].text),
              std::make_tuple(logos[0].x1, logos[0].y1, logos[0].x2, logos[0].y2, pngOf(300, 120)));
    const std::string transcript = transcriptOf(s, 1229);
    EXPECT_NE(transcript.find("Sild ja Tala OÜ"), std::string::npos);
    EXPECT_EQ(transcript.find("IHDR"), std::string::npos);
}

}  // namespace rivo
