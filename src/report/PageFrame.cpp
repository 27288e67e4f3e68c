#include "report/PageFrame.h"

#include <cstdio>

#include "drawings/Primitives.h"
#include "report/Report.h"

namespace rivo {

namespace {
constexpr Rgb teal{0, 180, 200};
constexpr int firmLeft = 550;  // the firm's block in the header
constexpr int gap = 10;        // between a shortened text and what follows it
}  // namespace

std::string ctimeText(std::time_t t)
{
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr || tm.tm_wday < 0 || tm.tm_wday > 6 || tm.tm_mon < 0 || tm.tm_mon > 11) {
        std::fprintf(stderr, "The date and time of the report could not be read.\n");
        return {};
    }
    // English names whatever the locale, as the report always shows them.
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s %s %2d %02d:%02d:%02d %d", days[tm.tm_wday], months[tm.tm_mon], tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
    return buffer;
}

std::string currentDateText()
{
    return ctimeText(std::time(nullptr));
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

void drawPageHeader(DrawingSurface& s, int n, int pageHeight, const FrameTexts& texts)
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

    // Firm block: teal plate with the horizon, the sun's arc and its rays.
    s.setSolidBrush(teal);
    s.rectangle(firmLeft, y0 + 20, 700, y0 + 100);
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

}  // namespace rivo
