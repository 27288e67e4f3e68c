#include <gtest/gtest.h>

#include "report/Json.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"
#include "report/ReportJson.h"
#include "report/Transcript.h"

namespace {

DrawOptions fixedClock()
{
    DrawOptions o;
    o.date = [] { return std::string("Sat Dec 12 10:00:00 2026"); };
    return o;
}

std::vector<std::string> linesOf(const std::string& page)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < page.size()) {
        const std::size_t end = page.find('\n', start);
        out.push_back(page.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace

TEST(Transcript, OneTextLinePerReportLineWithPiecesInXOrder)
{
    ProjectRecord project;
    project.showSteelData = 1;
    project.showForces = 1;
    project.NEd = -250;
    RecordingSurface s;
    Report report;
    report.draw(s, project, fixedClock());
    const auto lines = linesOf(transcriptOf(s, reportPageHeight));

    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("TERAS"));
    // Subscripts and the Greek letter join their line; the right column follows
    // after blanks.
    EXPECT_TRUE(has("f yk    = 355.00 MPa    f uk   = 510.00 MPa")) << transcriptOf(s, reportPageHeight);
    EXPECT_TRUE(has("γ M2   = 1.25          Ε s   = 210000.00 MPa"));
    EXPECT_TRUE(has("N Ed  = -250.00  kN  (TÕMME)"));
    EXPECT_TRUE(has("Arvutas: ....(arvutaja)    Programmi omanik: ....(programmi omanik)             Leht 1"));
    EXPECT_EQ(lines.back(), "Sat Dec 12 10:00:00 2026");
    // The lines come in page order: the header first, TERAS before the forces.
    const auto at = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) - lines.begin(); };
    EXPECT_LT(at("RIVOVUVOVO"), at("TERAS"));
    EXPECT_LT(at("TERAS"), at("ARVUTUSLIKUD SISEJÕUD"));
}

TEST(Transcript, PagesAreSeparatedByFormFeeds)
{
    ProjectRecord project;
    RecordingSurface s;
    Report report;
    report.draw(s, project, fixedClock());
    for (int i = 0; i < 80; ++i)
        report.nextLine(s, 23, 23);
    ASSERT_EQ(report.pageCount(), 3);
    const std::string text = transcriptOf(s, reportPageHeight);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
    EXPECT_NE(text.find("\fRIVOVUVOVO\n"), std::string::npos);
    EXPECT_NE(text.find("Leht 3"), std::string::npos);
}

TEST(ReportJson, InputsComputedValuesAndPageCount)
{
    ProjectRecord project;
    project.jobName = "Sild \"A\"\\B";
    project.NEd = -1200.5;
    RecordingSurface s;
    Report report;
    report.draw(s, project, fixedClock());
    const std::string json = reportJson(project, report);
    EXPECT_NE(json.find("\"jobName\": \"Sild \\\"A\\\"\\\\B\""), std::string::npos);
    EXPECT_NE(json.find("\"NEd\": -1200.5"), std::string::npos);
    EXPECT_NE(json.find("\"fyk\": 355"), std::string::npos);
    EXPECT_NE(json.find("\"gammaM2\": 1.25"), std::string::npos);
    EXPECT_NE(json.find("\"geoType\": 0"), std::string::npos);
    EXPECT_NE(json.find("\"pageCount\": 1"), std::string::npos);
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
}

TEST(ReportJson, WriterQuotingAndNonFiniteNumbers)
{
    JsonWriter j;
    j.beginObject();
    j.value("a", std::string("x\ny\x01"));
    j.value("b", std::numeric_limits<double>::infinity());
    j.beginObject("c");
    j.value("d", true);
    j.endObject();
    j.beginObject("e");
    j.endObject();
    j.endObject();
    EXPECT_EQ(j.text(), "{\n  \"a\": \"x\\ny\\u0001\",\n  \"b\": null,\n  \"c\": {\n    \"d\": true\n  },\n  \"e\": {}\n}\n");
}
