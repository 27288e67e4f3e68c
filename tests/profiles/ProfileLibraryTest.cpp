#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "profiles/OpenedProject.h"
#include "profiles/ProfileLibrary.h"

namespace {

namespace fs = std::filesystem;

// A library folder written by the test, removed afterwards.
class LibraryFolder {
public:
    LibraryFolder()
    {
        dir_ = fs::temp_directory_path() / ("rivo-profiles-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(counter_++));
        fs::create_directories(dir_);
    }
    ~LibraryFolder() { fs::remove_all(dir_); }

    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string path() const { return dir_.string(); }

private:
    fs::path dir_;
    static inline int counter_ = 0;
};

const char* const profdef =
    "PROFIILID 5\r\n"
    "HEA x\r\nUSP x\r\nRUUTTORU x\r\nYMARTORU x\r\nKAHETAVROD x\r\n";

// HEA 200 and 220, the second with Wpl,y, Wpl,z, It and Iw not given (1),
// the first with a 0 that must stay 0.
const char* const hea =
    "2\n"
    "200 190 53.8 3692 389 429.5\n0 1336 134 204 0 0\n108000 200 6.5 10 18\n"
    "220 210 64.3 5410 515 1\n0 1955 178 1 0 1\n1 220 7 11 18\n";

// A parallel-flange channel with its It given and Iw not, e0 20.9.
const char* const usp = "1\n200 200 80 6 11 30.0\n20.9 1910 191 0 148\n27 0 25.5 1 0\n";

// Square tubes with walls 6, 10 and 12.
const char* const shs =
    "3\n"
    "100x100x6 100 100 6 21.6\n303 60.6 72.4 0\n482 0\n"
    "200x200x10 200 200 10 71.4\n4251 425 508 0\n6810 0\n"
    "300x300x12 300 300 12 134\n17810 1187 1387 0\n28270 0\n";

const char* const chs = "1\n100x5 100 5\n";

}  // namespace

TEST(ProfileLibrary, RoundHalfUp)
{
    const std::tuple<double, int, double> cases[] = {
        {2.5, 0, 3}, {2.4, 0, 2}, {-2.5, 0, -2}, {1.125, 2, 1.13}, {429.49, 0, 429}, {0, 2, 0}};
    for (auto [x, n, expected] : cases)
        EXPECT_DOUBLE_EQ(roundHalfUp(x, n), expected) << x << " " << n;
}

TEST(ProfileLibrary, TypesInFileOrderUnknownNamesIncluded)
{
    LibraryFolder f;
    f.write("profdef.txt", profdef);
    std::vector<std::string> types;
    ASSERT_TRUE(ProfileLibrary(f.path()).readProfileTypes(types).ok());
    EXPECT_EQ(types, (std::vector<std::string>{"HEA", "USP", "RUUTTORU", "YMARTORU", "KAHETAVROD"}));
}

TEST(ProfileLibrary, EntriesAndPositionsPastTheEnd)
{
    LibraryFolder f;
    f.write("profdef.txt", profdef);
    f.write("hea.prf", hea);
    f.write("toru.prf", chs);
    const ProfileLibrary lib(f.path());
    std::vector<std::string> entries;
    ASSERT_TRUE(lib.listProfiles("HEA", entries).ok());
    EXPECT_EQ(entries, (std::vector<std::string>{"HEA 200", "HEA 220"}));
    ASSERT_TRUE(lib.listProfiles("YMARTORU", entries).ok());
    EXPECT_EQ(entries, (std::vector<std::string>{"ÜT   100x5"}));

    ProfileRecord p;
    ASSERT_TRUE(lib.loadProfile("HEA", 7, p).ok());  // past the end: the last record
    EXPECT_EQ(p.designation, "220");
    ASSERT_TRUE(lib.loadProfile("HEA", 0, p).ok());
    EXPECT_EQ(p.designation, "200");
    EXPECT_EQ(p.typeCode, 1);
    EXPECT_EQ(p.h, 190);
    EXPECT_EQ(p.b, 200);
    EXPECT_EQ(p.r, 18);
    EXPECT_EQ(p.Wply, 429.5);
    EXPECT_EQ(p.It, 0);  // 0 is a value, not a gap
}

TEST(ProfileLibrary, CompletionsOfIAndChannels)
{
    LibraryFolder f;
    f.write("hea.prf", hea);
    f.write("usp.prf", usp);
    const ProfileLibrary lib(f.path());
    ProfileRecord p;
    ASSERT_TRUE(lib.loadProfile("HEA", 1, p).ok());
    // h 210, b 220, tw 7, tf 11:
    // Wpl,y = 2·((105 − 5.5)·220·11 + 7·(105 − 11)²/2)/1000 = 2·(240 790 + 30 926)/1000 = 543.432 -> 543
    EXPECT_EQ(p.Wply, 543);
    // Wpl,z = 2·((210 − 22)·7²/8 + 220²·11/4)/1000 = 2·(1151.5 + 133 100)/1000 = 268.503 -> 269
    EXPECT_EQ(p.Wplz, 269);
    // It = 1.3·(7³·188/3 + 2·220·11³/3)/10⁴ = 1.3·(21 494.67 + 195 213.33)/10⁴ = 28.17
    EXPECT_DOUBLE_EQ(p.It, 28.17);
    // Iw = 1955·(210 − 11)²/4/10⁴ = 1955·39 601/40 000 = 1935.50
    EXPECT_DOUBLE_EQ(p.Iw, 1935.5);
    // G = ceil(64.3·78.5)/10⁴ = ceil(5047.55)/10⁴; S = ceil((420 + 880 − 14)/10)/100
    EXPECT_DOUBLE_EQ(p.G, 0.5048);
    EXPECT_DOUBLE_EQ(p.S, 1.29);

    ProfileRecord u;
    ASSERT_TRUE(lib.loadProfile("USP", 0, u).ok());
    EXPECT_EQ(u.r, 11);  // a channel's r is its flange thickness
    // Always computed, two decimals: 2·((100 − 5.5)·80·11 + 6·(100 − 11)²/2)/1000 = 2·(83 160 + 23 763)/1000
    EXPECT_DOUBLE_EQ(u.Wply, 213.85);
    // e = (2·80·11 + 178·6)/44 = 64.273; Wpl,z = (11·15.727² + 11·64.273² + 1068·(80 − 64.273 − 3))/1000
    //   = (2720.8 + 45 440.8 + 13 592.7)/1000 = 61.754 -> 61.75
    EXPECT_DOUBLE_EQ(u.Wplz, 61.75);
    EXPECT_EQ(u.It, 25.5);  // given
    EXPECT_GT(u.Iw, 1);   // computed
    EXPECT_EQ(u.e0, 20.9);

    ProjectRecord project;
    storeProfile(u, 1, 0, "USP 200", "NORM:  SFS 200 DIN 17100", project);
    EXPECT_EQ(project.channelE0, 20);
    EXPECT_EQ(project.sectionType, 2);
    EXPECT_EQ(project.profileName, "USP 200");
    EXPECT_DOUBLE_EQ(project.secA, 3000);
    EXPECT_DOUBLE_EQ(project.secIy, 1910e4);
    EXPECT_DOUBLE_EQ(project.secWply, 213850);
    EXPECT_DOUBLE_EQ(project.secZc, 100);
    EXPECT_EQ(project.profB1, 80);
    EXPECT_EQ(project.profB2, 80);
    EXPECT_EQ(project.profTf2, 11);
}

TEST(ProfileLibrary, HollowSections)
{
    LibraryFolder f;
    f.write("ruuttoru.prf", shs);
    f.write("toru.prf", chs);
    const ProfileLibrary lib(f.path());
    const std::pair<int, double> radii[] = {{0, 12}, {1, 25}, {2, 36}};  // t 6, 10, 12
    for (auto [position, r] : radii) {
        ProfileRecord p;
        ASSERT_TRUE(lib.loadProfile("RUUTTORU", position, p).ok());
        EXPECT_EQ(p.r, r);
        EXPECT_EQ(p.tf, p.tw);
        EXPECT_EQ(p.Iz, p.Iy);  // square: z-z values are the y-y ones
        EXPECT_EQ(p.Wplz, p.Wply);
    }

    ProfileRecord c;
    c.b = 77;  // a circular tube leaves b and r as they were
    c.r = 5;
    ASSERT_TRUE(lib.loadProfile("YMARTORU", 0, c).ok());
    EXPECT_DOUBLE_EQ(c.A, 14.923);
    EXPECT_DOUBLE_EQ(c.Iy, 168.812);
    EXPECT_DOUBLE_EQ(c.Iz, 168.812);
    EXPECT_DOUBLE_EQ(c.Wely, 33.763);
    EXPECT_DOUBLE_EQ(c.It, 337.624);
    EXPECT_DOUBLE_EQ(c.Wply, 45.167);
    EXPECT_EQ(c.Iw, 1);
    EXPECT_DOUBLE_EQ(c.G, 0.1172);
    EXPECT_DOUBLE_EQ(c.S, 0.315);
    EXPECT_EQ(c.b, 77);
    EXPECT_EQ(c.r, 5);
}

TEST(ProfileLibrary, MissingAndDamagedFilesAreRefusedNamingFileAndRecord)
{
    struct Case {
        const char* what;
        const char* type;
        const char* file;  // nullptr: no table file written
        const char* bytes;
        LibraryError error;
        const char* mustSay;
    } cases[] = {
        {"no table file", "HEA", nullptr, "", LibraryError::tableMissing, "hea.prf"},
        {"type without a file", "KAHETAVROD", nullptr, "", LibraryError::tableMissing, "KAHETAVROD"},
        {"fewer records", "HEA", "hea.prf", "3\n200 190 53.8 3692 389 429.5 0 1336 134 204 0 0 108000 200 6.5 10 18\n",
         LibraryError::damaged, "profile 2"},
        {"not a number", "HEA", "hea.prf", "1\n200 190 53,8 3692 389 429.5 0 1336 134 204 0 0 108000 200 6.5 10 18\n",
         LibraryError::damaged, "\"53,8\""},
        {"nan", "HEA", "hea.prf", "1\n200 190 nan 3692 389 429.5 0 1336 134 204 0 0 108000 200 6.5 10 18\n",
         LibraryError::damaged, "profile 1"},
        // A token from a damaged file is quoted clean and short: one line.
        {"control bytes", "HEA", "hea.prf",
         "1\n200 190 5\x01\x1b" "3.8xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 3692 389 429.5 0 1336 134 204 0 0 "
         "108000 200 6.5 10 18\n",
         LibraryError::damaged, "\"5??3.8xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
        {"record cut short", "HEA", "hea.prf", "1\n200 190 53.8 3692\n", LibraryError::damaged, "profile 1"},
        {"designation too long", "HEA", "hea.prf",
         "1\nABCDEFGHIJKLMNOPQRST 190 53.8 3692 389 429.5 0 1336 134 204 0 0 108000 200 6.5 10 18\n",
         LibraryError::damaged, "longer than 19"},
        {"no count", "HEA", "hea.prf", "kaks\n", LibraryError::damaged, "hea.prf"},
        {"empty", "HEA", "hea.prf", "0\n", LibraryError::damaged, "no profiles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LibraryFolder f;
        f.write("profdef.txt", profdef);
        if (c.file)
            f.write(c.file, c.bytes);
        ProfileRecord p;
        p.designation = "kept";
        const LibraryResult r = ProfileLibrary(f.path()).loadProfile(c.type, 1, p);
        EXPECT_EQ(r.error, c.error);
        EXPECT_NE(r.message.find(c.mustSay), std::string::npos) << r.message;
        EXPECT_TRUE(std::none_of(r.message.begin(), r.message.end(), [](char ch) {
            return static_cast<unsigned char>(ch) < 0x20;
        })) << r.message;
        EXPECT_EQ(p.designation, "kept");
    }

    LibraryFolder empty;
    std::vector<std::string> types{"kept"};
    const LibraryResult r = ProfileLibrary(empty.path()).readProfileTypes(types);
    EXPECT_EQ(r.error, LibraryError::indexMissing);
    EXPECT_NE(r.message.find("profdef.txt"), std::string::npos);
    EXPECT_EQ(types, std::vector<std::string>{"kept"});

    LibraryFolder shortIndex;
    shortIndex.write("profdef.txt", "PROFIILID 3\nHEA x\nHEB\n");
    EXPECT_EQ(ProfileLibrary(shortIndex.path()).readProfileTypes(types).error, LibraryError::damaged);
}

TEST(ProfileLibrary, OpenedProjectTakesItsProfileFromTheLibrary)
{
    LibraryFolder f;
    f.write("profdef.txt", profdef);
    f.write("hea.prf", hea);
    ProjectRecord p;
    p.sectionType = 1;
    p.profileTypeIndex = 0;
    p.profileNumberIndex = 9;  // the library has fewer now: the nearest, the last
    ASSERT_TRUE(recomputeOpenedSection(p, ProfileLibrary(f.path())).ok());
    EXPECT_EQ(p.profileName, "HEA 220");
    EXPECT_EQ(p.profileNumberIndex, 1);
    EXPECT_EQ(p.profileNorm, "NORM:  SFS 200 DIN 17100");
    EXPECT_DOUBLE_EQ(p.secA, 6430);

    ProjectRecord missing;
    missing.sectionType = 3;
    missing.secA = 42;
    const LibraryResult r = recomputeOpenedSection(missing, ProfileLibrary(f.path() + "/nowhere"));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(missing.secA, 42);

    ProjectRecord welded;
    welded.sectionType = 6;
    ASSERT_TRUE(recomputeOpenedSection(welded, ProfileLibrary(f.path())).ok());
    EXPECT_DOUBLE_EQ(welded.secIy, 3471424000.0);
}

TEST(ProfileLibrary, FolderResolution)
{
    LibraryFolder f;
    fs::create_directories(fs::path(f.path()) / "Profiilid");
    EXPECT_EQ(resolveProfileFolder("/given", f.path()), "/given");
    const fs::path before = fs::current_path();
    fs::current_path(f.path());
    EXPECT_EQ(resolveProfileFolder("", "/nowhere"), "Profiilid");
    fs::current_path(fs::temp_directory_path());
    EXPECT_EQ(resolveProfileFolder("", f.path()), (fs::path(f.path()) / "Profiilid").string());
    fs::current_path(before);
}

TEST(BundledLibrary, AgreesWithThePublishedTables)
{
    const ProfileLibrary lib(RIVO_SOURCE_DIR "/Profiilid");
    std::vector<std::string> types;
    ASSERT_TRUE(lib.readProfileTypes(types).ok());
    ASSERT_EQ(types.size(), 16u);
    for (const std::string& type : types) {
        SCOPED_TRACE(type);
        std::vector<std::string> entries;
        ASSERT_TRUE(lib.listProfiles(type, entries).ok());  // every type has its table
        EXPECT_GT(entries.size(), 10u);
    }
    // The dialog's default: the third type, the fourth profile.
    std::vector<std::string> hem;
    ASSERT_TRUE(lib.listProfiles(types[2], hem).ok());
    EXPECT_EQ(hem[3], "HEM 160");

    struct Published {
        const char* type;
        const char* entry;
        double A, Iy, Wely, Wply, Iz;
    } published[] = {
        // Producers' tables: cm², cm⁴, cm³
        {"HEA", "HEA 200", 53.83, 3692, 388.6, 429.5, 1336},
        {"HEB", "HEB 300", 149.1, 25170, 1678, 1869, 8563},
        {"IPE", "IPE 300", 53.81, 8356, 557.1, 628.4, 603.8},
        {"U", "U 200", 32.2, 1910, 191, 228, 148},
        {"YMARTORU", "ÜT   219.1x8", 53.1, 2960, 270, 357, 2960},
    };
    for (const Published& p : published) {
        SCOPED_TRACE(p.entry);
        std::vector<std::string> entries;
        ASSERT_TRUE(lib.listProfiles(p.type, entries).ok());
        const auto at = std::find(entries.begin(), entries.end(), p.entry);
        ASSERT_NE(at, entries.end());
        ProfileRecord r;
        ASSERT_TRUE(lib.loadProfile(p.type, static_cast<int>(at - entries.begin()), r).ok());
        EXPECT_NEAR(r.A, p.A, 0.01 * p.A);
        EXPECT_NEAR(r.Iy, p.Iy, 0.01 * p.Iy);
        EXPECT_NEAR(r.Wely, p.Wely, 0.01 * p.Wely);
        EXPECT_NEAR(r.Wply, p.Wply, 0.01 * p.Wply);
        EXPECT_NEAR(r.Iz, p.Iz, 0.01 * p.Iz);
    }
}
