#include "report/PageFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "drawings/Primitives.h"
#include "report/Report.h"

namespace rivo {

namespace {
constexpr Rgb teal{0, 180, 200};
constexpr int firmLeft = 550;                    // the firm's block in the header
constexpr int gap = 10;                          // between a shortened text and what follows it
constexpr int blockTop = 20, blockBottom = 100;  // from the page top
constexpr int padding = 8;                       // inside the firm's own block
constexpr int logoMaxWidth = 110;                // leaves the name some 160 units

// The width and height of a PNG image from its header; none for anything else.
std::optional<std::pair<int, int>> pngSize(const std::string& bytes)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, signature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const std::uint32_t w = word(16), h = word(20);
    if (w == 0 || h == 0 || w > 100000 || h > 100000)
        return std::nullopt;
    return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

// The program's own block: teal plate with the horizon, the sun's arc and its rays.
void drawOwnBlock(DrawingSurface& s, int y0, const FontSpec& fontA)
{
    s.setSolidBrush(teal);
    s.rectangle(firmLeft, y0 + blockTop, 700, y0 + blockBottom);
    s.moveTo(562, y0 + 60);
    s.setSolidBrush(white);
    s.setPen(PenStyle::Solid, 2, white);
    s.lineTo(688, y0 + 60);
    drawArc(s, 562, y0 + 60, 689, y0 + 60, 625, y0 + 120);
    s.setFont({faceArial, 12, weightBold, 0});
    s.setBackgroundColour(teal);
    s.setTextColour(white);
    s.textOut(574, y0 + 70, "KORVELIN");
    s.setFont({faceArial, 16, weightBold, 0});
    s.textOut(574, y0 + 82, "INSENERIBÜROO");
    s.setFont(fontA);
    s.setBackgroundColour(white);
    s.setTextColour(black);
    s.setPen(PenStyle::Solid, 0, white);
    for (int x = 562; x < 698; x += 8) {
        s.moveTo(x, y0 + 60);
        s.lineTo(x, y0 + 30);
    }
}

// `text` on one line in `font`, or on two split at the last blank that lets
// the first take `room`; the second is shortened where it must be.
std::vector<std::string> linesOf(DrawingSurface& s, const std::string& text, const FontSpec& font, int room)
{
    s.setFont(font);
    if (s.textWidth(text) <= room)
        return {text};
    for (std::size_t at = text.rfind(' '); at != std::string::npos && at > 0; at = text.rfind(' ', at - 1))
        if (s.textWidth(text.substr(0, at)) <= room)
            return {text.substr(0, at), text.substr(at + 1)};
    return {text};
}

// The firm's block, as wide as the header leaves it (to the frame's right
// edge): the logo at its left, as high as the block allows, and the name in
// bold with the address below it, both centred on the block's middle and
// shortened where they would run out of it.
void drawFirmBlock(DrawingSurface& s, int y0, const FirmBlock& firm)
{
    const int top = y0 + blockTop, bottom = y0 + blockBottom, right = reportPageWidth;
    s.setSolidBrush(white);
    s.rectangle(firmLeft, top, right, bottom);
    int textLeft = firmLeft + padding + 2;
    if (const auto size = pngSize(firm.logo)) {
        const auto [w, h] = *size;
        int height = bottom - top - 2 * padding;
        int width = static_cast<int>(std::lround(static_cast<double>(height) * w / h));
        if (width > logoMaxWidth) {
            width = logoMaxWidth;
            height = std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * h / w)));
        }
        const int left = firmLeft + padding, logoTop = (top + bottom - height) / 2;
        s.image(left, logoTop, left + std::max(width, 1), logoTop + height, firm.logo);
        textLeft = left + std::max(width, 1) + 2 * padding;
    }
    // A text too long for its size takes the next smaller one, a name then
    // two lines, before it is shortened.
    const int room = right - padding - textLeft;
    auto fits = [&](const std::string& text, const FontSpec& font) {
        s.setFont(font);
        return s.textWidth(text) <= room;
    };
    FontSpec nameFont{faceArial, 16, weightBold, 0};
    if (!fits(firm.name, nameFont))
        nameFont.height = 14;
    const std::vector<std::string> names =
        firm.name.empty() ? std::vector<std::string>{} : linesOf(s, firm.name, nameFont, room);
    FontSpec addressFont{faceArial, 14, weightNormal, 0};
    if (!fits(firm.address, addressFont))
        addressFont.height = 12;
    const int lineGap = 6, nameGap = 2;
    int height = static_cast<int>(names.size()) * (nameFont.height + nameGap) - (names.empty() ? 0 : nameGap);
    if (!firm.address.empty())
        height += (names.empty() ? 0 : lineGap) + addressFont.height;
    int y = (top + bottom - height) / 2;
    s.setBackgroundColour(white);
    s.setTextColour(black);
    s.setFont(nameFont);
    for (const std::string& line : names) {
        s.textOutWithin(textLeft, y, line, right - padding);
        y += nameFont.height + nameGap;
    }
    if (!firm.address.empty()) {
        y += names.empty() ? 0 : lineGap - nameGap;
        s.setFont(addressFont);
        s.textOutWithin(textLeft, y, firm.address, right - padding);
    }
}

}  // namespace

std::string dateText(std::time_t t)
{
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr || tm.tm_mon < 0 || tm.tm_mon > 11) {
        std::fprintf(stderr, "The date of the report could not be read.\n");
        return {};
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return buffer;
}

std::string currentDateText()
{
    return dateText(std::time(nullptr));
}

void drawPageFooter(DrawingSurface& s, int n, int pageHeight, const FrameTexts& texts, const DateSource& date)
{
    const int y = n * pageHeight + 1125;
    s.setFont({faceArial, 14, weightNormal, 0});
    // Each value ends before the next label begins.
    auto labelled = [&](int x, const std::string& label, const std::string& value, int right) {
        s.textOut(x, y, label);
        if (!value.empty())
            s.textOutWithin(x + s.textWidth(label), y, value, right);
    };
    labelled(50, "Arvutas: ", texts.calculatedBy, 250 - gap);
    labelled(250, "Programmi omanik: ", texts.programOwner, 650 - gap);
    labelled(650, "Leht ", std::to_string(n + 1), reportPageWidth);
    const std::string when = date ? date() : std::string{};
    if (!when.empty())
        s.textOut(50, y + 40, when);
}

void drawPageHeader(DrawingSurface& s, int n, int pageHeight, const FrameTexts& texts, const FirmBlock& firm)
{
    const int y0 = n * pageHeight;
    const FontSpec fontA{faceTimes, 16, weightNormal, 0};

    s.setPen(PenStyle::Solid, 0, black);
    s.setFont(fontA);
    s.textOut(50, y0 + 90, "TELLIJA: ");
    const int x1 = 70 + s.textWidth("TELLIJA: ");
    s.textOut(50, y0 + 70, "TÖÖ: ");
    // The names end before the firm's block; the transcript keeps them whole.
    if (!texts.jobName.empty())
        s.textOutWithin(x1, y0 + 70, texts.jobName, firmLeft - gap);
    if (!texts.client.empty())
        s.textOutWithin(x1, y0 + 90, texts.client, firmLeft - gap);

    s.setFont({faceTimes, 24, weightBold, 0});
    s.textOut(250, y0 + 20, "RIVOVUVOVO");

    if (firm.empty()) {
        drawOwnBlock(s, y0, fontA);
        return;
    }
    drawFirmBlock(s, y0, firm);
    // Left as the program's own block leaves it.
    s.setFont(fontA);
    s.setBackgroundColour(white);
    s.setTextColour(black);
    s.setPen(PenStyle::Solid, 0, white);
}

}  // namespace rivo
