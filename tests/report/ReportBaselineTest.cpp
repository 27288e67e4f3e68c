#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/OpenedProject.h"
#include "analysis/WeldedSection.h"
#include "project/ProjectFile.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"
#include "report/ReportJson.h"
#include "report/Transcript.h"

namespace rivo {

// Generated projects of every section type and the example projects, drawn
// with every section: the transcript and the JSON of each stay byte-identical
// to the stored baseline while the code is reshaped. After an intended change
// of the report, tools/report-baseline.sh writes the baseline again.

namespace {

const std::string sourceDir = RIVO_SOURCE_DIR;
const std::string baselinePath = sourceDir + "/tests/report/baseline/report-hashes.txt";

// FNV-1a: the same number on every machine, unlike std::hash.
std::uint64_t fnv1a(const std::string& bytes)
{
    // The 64-bit FNV offset basis, then the FNV prime; xoring each byte before the multiply is
    // what makes this 1a, and swapping the two steps changes every stored hash.
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// A generator whose numbers do not depend on the standard library's
// distributions (they differ between implementations).
class Numbers {
public:
    explicit Numbers(std::uint32_t seed)
        : state_(seed)
    {
    }

    // A value in [lo, hi] with `decimals` decimals.
    double in(double lo, double hi, int decimals = 0)
    {
        // next() divided by 2^32 lies in [0, 1); the scaled value is cut toward zero, e.g. 3.14159
        // at 2 decimals gives 314.159, then 314, then 3.14, and -1.27 at 1 decimal gives -1.2.
        const double unit = static_cast<double>(next()) / 4294967296.0;
        double scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        return static_cast<double>(static_cast<long long>((lo + (hi - lo) * unit) * scale)) / scale;
    }
    int below(int n)
    {
        // n must be positive, since the result is the remainder of division by n.
        return static_cast<int>(next() % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t next()
    {
        // xorshift32
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    std::uint32_t state_;
};

struct Generated {
    std::string name;
    ProjectRecord project;
};

void randomInputs(Numbers& n, ProjectRecord& p)
{
    // Every field below takes its own draw, in this order; reordering the lines changes every
    // later value.
    static const double grades[] = {235, 275, 355, 420, 460, 690};
    p.fyk = grades[n.below(6)];
    p.MyEd = n.in(-50, 1500, 1);
    p.MzEd = n.in(0, 200, 1);
    p.VzEd = n.in(0, 2500, 1);
    p.NEd = n.in(-1500, 6000, 1);
    p.Ly = n.in(0, 15, 2);
    p.Lz = n.in(0, 12, 2);
    p.a = n.in(300, 4000);
    p.stiffR = n.in(0, 2500, 1);
    p.stiffBs = n.in(40, 200);
    p.stiffTs = n.in(6, 30);
    p.stiffEp = n.in(0, 80);
    p.stiffE = n.in(0, 400);
    p.stiffVs = n.in(0, 1500, 1);
    p.stiffPs = n.in(0, 800, 1);
    p.stiffBsr = n.in(40, 200);
    p.stiffTsr = n.in(6, 30);
}

std::vector<Generated> generatedProjects()
{
    std::vector<Generated> out;
    const ProfileLibrary library(sourceDir + "/Profiilid");
    std::vector<std::string> types;
    library.readProfileTypes(types);
    // A fixed seed, so each run builds the same projects.
    Numbers n(20261213u);
    constexpr int perType = 60;

    for (int code : {1, 2, 3, 4, 5}) {
        std::vector<int> typesOfCode;
        // The index into types is also the type number that loadStoredProfile takes, so it is
        // kept, not the name.
        for (std::size_t i = 0; i < types.size(); ++i)
            if (const ProfileType* t = profileTypeNamed(types[i]); t && t->code == code)
                typesOfCode.push_back(static_cast<int>(i));
        for (int k = 0; k < perType; ++k) {
            ProjectRecord p;
            randomInputs(n, p);
            const int type = typesOfCode[static_cast<std::size_t>(n.below(static_cast<int>(typesOfCode.size())))];
            std::vector<std::string> entries;
            library.listProfiles(types[static_cast<std::size_t>(type)], entries);
            const int number = n.below(static_cast<int>(entries.size()));
            if (!loadStoredProfile(p, library, type, number).ok())
                ADD_FAILURE() << "profile " << type << " " << number;
            out.push_back({"type " + std::to_string(code) + " #" + std::to_string(k) + " " + p.profileName, p});
        }
    }
    for (int k = 0; k < perType; ++k) {
        ProjectRecord p;
        randomInputs(n, p);
        p.h = n.in(200, 2500);
        p.b1 = n.in(100, 800);
        // One case in three draws its own bottom flange; otherwise it copies the top one and skips
        // that draw, so the number of draws differs between projects.
        p.b2 = n.below(3) == 0 ? n.in(100, 800) : p.b1;
        p.t1 = n.in(8, 60);
        p.t2 = n.below(3) == 0 ? n.in(8, 60) : p.t1;
        p.tw = n.in(5, 30);
        p.aw = n.in(3, 12);
        computeWeldedProperties(p, sectionWeldedI);
        out.push_back({"type 6 #" + std::to_string(k), p});
    }
    for (int k = 0; k < perType; ++k) {
        ProjectRecord p;
        randomInputs(n, p);
        p.boxH = n.in(200, 2500);
        p.boxB1 = n.in(200, 1200);
        p.boxB2 = n.below(3) == 0 ? n.in(200, 1200) : p.boxB1;
        p.boxT1 = n.in(8, 60);
        p.boxT2 = n.below(3) == 0 ? n.in(8, 60) : p.boxT1;
        p.boxTw = n.in(5, 30);
        p.boxAw = n.in(3, 12);
        // The gap is drawn between 100 and the narrower of the two box flanges.
        p.boxGap = n.in(100, std::min(p.boxB1, p.boxB2));
        computeWeldedProperties(p, sectionTwoWeb);
        out.push_back({"type 61 #" + std::to_string(k), p});
    }

    const ProfileLibrary bundled(sourceDir + "/Profiilid");
    // Examples in name order: the folder lists them in any order.
    std::vector<std::filesystem::path> examples;
    // directory_iterator gives no set order, so the paths are sorted before the examples are
    // numbered into the lines.
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir + "/examples"))
        examples.push_back(entry.path());
    std::sort(examples.begin(), examples.end());
    for (const auto& file : examples) {
        ProjectRecord p;
        if (!readProjectFile(file.string(), p).ok || !recomputeOpenedSection(p, bundled).ok())
            ADD_FAILURE() << file;
        out.push_back({"example " + file.filename().string(), p});
    }
    return out;
}

std::string hashesOf(const std::vector<Generated>& projects)
{
    std::ostringstream lines;
    for (const Generated& g : projects) {
        RecordingSurface surface;
        Report report;
        DrawOptions options;
        options.allSections = true;
        // A fixed date, so the footer's date is the same on every run.
        options.date = [] { return std::string("13.12.2026"); };
        report.draw(surface, g.project, options);
        // Two 16-digit hex numbers, two spaces and the terminator take 35 of the 64 bytes.
        char line[64];
        std::snprintf(line, sizeof line, "%016llx %016llx ",
                      static_cast<unsigned long long>(fnv1a(transcriptOf(surface, reportPageHeight))),
                      static_cast<unsigned long long>(fnv1a(reportJson(g.project, report))));
        lines << line << g.name << '\n';
    }
    return lines.str();
}

}  // namespace

TEST(ReportBaseline, TranscriptsAndJsonStayByteIdentical)
{
    const std::string now = hashesOf(generatedProjects());

    if (std::getenv("RIVO_WRITE_BASELINE")) {
        // The test skips after writing, so a freshly written file is never compared with itself.
        std::ofstream(baselinePath, std::ios::binary) << now;
        GTEST_SKIP() << "baseline written to " << baselinePath;
    }
    std::ifstream in(baselinePath, std::ios::binary);
    ASSERT_TRUE(in) << "no baseline at " << baselinePath << "; tools/report-baseline.sh writes it";
    std::ostringstream stored;
    stored << in.rdbuf();

    // Name the projects whose report changed, not just that one did.
    std::istringstream a(stored.str()), b(now);
    std::string was, is;
    int changed = 0;
    // The lines are compared pairwise up to the shorter text, and failures are reported only for
    // the first 20 changes; the size check below catches lines that one text has and the other
    // lacks.
    while (std::getline(a, was) && std::getline(b, is))
        if (was != is && ++changed <= 20)
            ADD_FAILURE() << "report changed: " << is << "\n  (was " << was << ")";
    EXPECT_EQ(stored.str().size(), now.size()) << "the baseline holds another number of projects";
}

TEST(ReportBaseline, AnEstonianLocaleChangesNoReport)
{
    // The same reports under et_EE.UTF-8 (decimal comma) as under C: numbers
    // never follow the user's locale. test.sh builds the locale for the tests.
    const std::vector<Generated> projects = generatedProjects();
    // Copied, since the string setlocale returns may be overwritten by the next setlocale call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const std::string inC = hashesOf(projects);
    // The locale is tried under both spellings its name may have; if neither exists, the caller's
    // locale is restored before skipping.
    if (!std::setlocale(LC_ALL, "et_EE.UTF-8") && !std::setlocale(LC_ALL, "et_EE.utf8")) {
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "the et_EE.UTF-8 locale is not installed (test.sh builds it)";
    }
    const std::string inEstonian = hashesOf(projects);
    // Restored before the comparison, so a failure leaves no Estonian locale for later tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(inEstonian, inC);
}

}  // namespace rivo
