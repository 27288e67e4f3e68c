#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "../checks/ReportFixtures.h"
#include "analysis/OpenedProject.h"
#include "project/ProjectFile.h"
#include "report/Json.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"
#include "report/ReportJson.h"
#include "report/Transcript.h"

namespace rivo {

namespace {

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

// nlohmann's own parser lets a repeated key replace the first silently; this
// one records every key that comes twice in one object, with its path.
struct StrictParse {
    nlohmann::json value;
    std::vector<std::string> duplicates;
};

StrictParse parseRefusingDuplicates(const std::string& text)
{
    StrictParse out;
    std::vector<std::set<std::string>> keys;  // of each open object
    std::vector<std::string> path;            // the key of each open object
    std::string lastKey;
    auto callback = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        switch (event) {
        case E::object_start:
            path.push_back(lastKey);
            keys.emplace_back();
            break;
        case E::object_end:
            keys.pop_back();
            path.pop_back();
            break;
        case E::key:
            lastKey = parsed.get<std::string>();
            if (!keys.back().insert(lastKey).second) {
                std::string where;
                for (std::size_t i = 1; i < path.size(); ++i)
                    where += path[i] + '.';
                out.duplicates.push_back(where + lastKey);
            }
            break;
        default: break;
        }
        return true;
    };
    out.value = nlohmann::json::parse(text, callback);
    return out;
}

// An example project opened as the command line opens it, drawn with every
// section, and its export.
std::string exampleJson(const std::filesystem::path& file)
{
    ProjectRecord project;
    const FileResult read = readProjectFile(file.string(), project);
    if (!read.ok)
        throw std::runtime_error(read.message);
    const LibraryResult section = recomputeOpenedSection(project, ProfileLibrary(RIVO_SOURCE_DIR "/Profiilid"));
    if (!section.ok())
        throw std::runtime_error(section.message);
    DrawOptions options = fixedClock();
    options.allSections = true;
    RecordingSurface s;
    Report report;
    report.draw(s, project, options);
    return reportJson(project, report);
}

nlohmann::json parsedExample(const char* name)
{
    const StrictParse parsed = parseRefusingDuplicates(exampleJson(std::string(RIVO_SOURCE_DIR "/examples/") + name));
    EXPECT_TRUE(parsed.duplicates.empty()) << name << ": " << parsed.duplicates.front();
    return parsed.value;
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
    EXPECT_EQ(lines.back(), "12.12.2026");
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
    EXPECT_NE(json.find("\"fyk\": 355.0,"), std::string::npos);  // integral doubles print with ".0"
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
    EXPECT_EQ(j.text(),
              "{\n  \"a\": \"x\\ny\\u0001\",\n  \"b\": null,\n  \"c\": {\n    \"d\": true\n  },\n  \"e\": {}\n}\n");
}

TEST(ReportJson, WriterKeepsTheOrderOfTheCallsAndWritesExplicitNulls)
{
    JsonWriter j;
    j.beginObject();
    j.value("z", 355.0);  // integral doubles keep a ".0": nlohmann's shortest round-trip form
    j.value("a", 2);
    j.null("m");
    j.endObject();
    EXPECT_EQ(j.text(), "{\n  \"z\": 355.0,\n  \"a\": 2,\n  \"m\": null\n}\n");
}

TEST(ReportJson, WriterReplacesBytesThatAreNotUtf8)
{
    JsonWriter j;
    j.beginObject();
    // "Õ" in Windows-1257 is the single byte 0xD5; it is not UTF-8 and becomes
    // U+FFFD (EF BF BD), while the UTF-8 "ä" (C3 A4) passes unchanged.
    j.value("jobName", std::string("\xD5ue \xC3\xA4"));
    j.endObject();
    EXPECT_EQ(j.text(), "{\n  \"jobName\": \"\xEF\xBF\xBDue \xC3\xA4\"\n}\n");
}

TEST(ReportJson, WriterRefusesAKeyWrittenTwiceInOneObject)
{
    struct Case {
        const char* what;
        void (*second)(JsonWriter&);
    };
    const Case cases[] = {
        {"value after value", [](JsonWriter& j) { j.value("MeffyRd", 1.0); }},
        {"object after value", [](JsonWriter& j) { j.beginObject("MeffyRd"); }},
        {"null after value", [](JsonWriter& j) { j.null("MeffyRd"); }},
    };
    for (const Case& c : cases) {
        JsonWriter j;
        j.beginObject();
        j.beginObject("checks");
        j.value("MeffyRd", 2.0);
        try {
            c.second(j);
            ADD_FAILURE() << c.what << ": the second MeffyRd was taken";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("\"checks.MeffyRd\" written twice"), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
    // The same key in different objects is no repeat.
    JsonWriter j;
    j.beginObject();
    j.value("NEd", 1.0);
    j.beginObject("checks");
    j.value("NEd", 1.0);
    j.endObject();
    EXPECT_THROW(j.beginObject("checks"), std::logic_error);
}

TEST(ReportJson, StrictParserCatchesARepeatedKey)
{
    // The check below is only as good as this parser.
    const StrictParse parsed = parseRefusingDuplicates(R"({"a": {"M": 1, "b": {"M": 2}, "M": 3}, "M": 4})");
    EXPECT_EQ(parsed.duplicates, std::vector<std::string>{"a.M"});
}

TEST(ReportJson, EveryExampleExportsEveryKeyOnce)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(RIVO_SOURCE_DIR "/examples"))
        if (entry.path().extension() == ".osl")
            files.push_back(entry.path());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const StrictParse parsed = parseRefusingDuplicates(exampleJson(file));
        EXPECT_TRUE(parsed.duplicates.empty()) << parsed.duplicates.front();
        // --all-sections: every section the section type has is in the export.
        EXPECT_TRUE(parsed.value.at("checks").contains("separateResistances"));
        EXPECT_TRUE(parsed.value.at("checks").contains("memberBuckling"));
    }
}

TEST(ReportJson, ClassFourMomentResistanceAppearsAsCheckAndAsNewtonMillimetres)
{
    // The welded girder is class 4 in y-y bending: the check object keeps its
    // name, the resistance in N·mm has its own.
    const nlohmann::json json = parsedExample("welded-girder.osl");
    ASSERT_EQ(json.at("section").at("classMy"), 4);
    const nlohmann::json& separate = json.at("checks").at("separateResistances");
    ASSERT_TRUE(separate.at("MeffyRd").is_object());
    const double nmm = separate.at("MeffyRdNmm").get<double>();
    EXPECT_DOUBLE_EQ(nmm, json.at("section").at("MeffyRd").get<double>());
    // resistance is printed in kN·m: N·mm / 1e6
    EXPECT_DOUBLE_EQ(separate.at("MeffyRd").at("resistance").get<double>(), nmm / 1e6);
}

TEST(ReportJson, WarpingConstantOfTheTwoWebGirderIsNull)
{
    // A closed section: Iw is neither needed nor printed, so the export says null.
    EXPECT_TRUE(parsedExample("two-web-girder.osl").at("section").at("Iw").is_null());
    EXPECT_TRUE(parsedExample("welded-girder.osl").at("section").at("Iw").is_number());
}

}  // namespace rivo
