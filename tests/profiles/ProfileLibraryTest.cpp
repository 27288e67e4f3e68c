#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "../checks/CheckFixtures.h"
#include "analysis/OpenedProject.h"
#include "profiles/ProfileLibrary.h"

namespace rivo {

namespace {

namespace fs = std::filesystem;

// A library folder written by the test, removed afterwards.
class LibraryFolder {
public:
    LibraryFolder()
    {
        dir_ = fs::temp_directory_path() /
               ("rivo-profiles-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(dir_);
    }
    ~LibraryFolder()
    {
        fs::remove_all(dir_);
    }

    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string path() const
    {
        return dir_.string();
    }

private:
    fs::path dir_;
    static inline int counter_ = 0;
};

const char* const profdef = "PROFIILID 5\r\n"
                            "HEA x\r\nUSP x\r\nRUUTTORU x\r\nYMARTORU x\r\nKAHETAVROD x\r\n";

// HEA 200 and 220, the second with Wpl,y, Wpl,z, It and Iw not given (1),
// the first with a 0 that must stay 0.
const char* const hea = "2\n"
                        "200 190 53.8 3692 389 429.5\n0 1336 134 204 0 0\n108000 200 6.5 10 18\n"
                        "220 210 64.3 5410 515 1\n0 1955 178 1 0 1\n1 220 7 11 18\n";

// A parallel-flange channel (UPE 200) with its plastic moduli and It given
// and Iw not, e0 20.9.
const char* const usp = "1\n200 200 80 6 11 30.0\n20.9 1910 191 220 148\n27 63.3 25.5 1 0\n";

// Square tubes with walls 6, 10 and 12.
const char* const shs = "3\n"
                        "100x100x6 100 100 6 21.6\n303 60.6 72.4 0\n482 0\n"
                        "200x200x10 200 200 10 71.4\n4251 425 508 0\n6810 0\n"
                        "300x300x12 300 300 12 134\n17810 1187 1387 0\n28270 0\n";

const char* const chs = "1\n100x5 100 5\n";

}  // namespace

TEST(ProfileLibrary, RoundHalfUp)
{
    const std::tuple<double, int, double> cases[] = {{2.5, 0, 3},      {2.4, 0, 2},      {-2.5, 0, -2},
                                                     {1.125, 2, 1.13}, {429.49, 0, 429}, {0, 2, 0}};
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
    // The plastic moduli as the table gives them (DIN 1026-2: Wpl,y = 2·Sx = 2·110).
    EXPECT_EQ(u.Wply, 220);
    EXPECT_EQ(u.Wplz, 63.3);
    EXPECT_FALSE(u.wplyFromWel);
    EXPECT_FALSE(u.wplzFromWel);
    EXPECT_EQ(u.It, 25.5);  // given
    EXPECT_GT(u.Iw, 1);     // computed
    EXPECT_EQ(u.e0, 20.9);

    ProjectRecord project;
    storeProfile(u, 1, 0, "USP 200", "NORM:  SFS 200 DIN 17100", project);
    EXPECT_EQ(project.channelE0, 20);
    EXPECT_EQ(project.sectionType, 2);
    EXPECT_EQ(project.profileName, "USP 200");
    EXPECT_DOUBLE_EQ(project.secA, 3000);
    EXPECT_DOUBLE_EQ(project.secIy, 1910e4);
    EXPECT_DOUBLE_EQ(project.secWply, 220000);
    EXPECT_DOUBLE_EQ(project.secWplz, 63300);
    EXPECT_FALSE(project.secWplyFromWel);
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
        EXPECT_EQ(p.Iw, 0);  // a square tube does not warp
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
    EXPECT_EQ(c.Iw, 0);  // nor does a circular one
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
         "1\n200 190 5\x01\x1b"
         "3.8xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 3692 389 429.5 0 1336 134 204 0 0 "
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
    p.profileNumberIndex = 1;  // positions outside the library are refused (tests/analysis)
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
    EXPECT_EQ(r.error, LibraryError::indexMissing);
    // No library: values left from elsewhere must not stand for the section.
    EXPECT_EQ(missing.secA, 0);

    ProjectRecord welded;
    welded.sectionType = 6;
    ASSERT_TRUE(recomputeOpenedSection(welded, ProfileLibrary(f.path())).ok());
    EXPECT_DOUBLE_EQ(welded.secIy, 3471424000.0);
}

TEST(ProfileLibrary, OpenedProjectFindsItsProfileByName)
{
    // The library has changed since the projects were saved: HEA is now the
    // third type, and HEA 240 has come before HEA 200 and 220.
    LibraryFolder f;
    f.write("profdef.txt", "PROFIILID 4\r\nUSP x\r\nYMARTORU x\r\nHEA x\r\nRUUTTORU x\r\n");
    f.write("hea.prf", std::string("3\n240 230 76.8 7763 675 745\n0 2769 231 352 0 41.6\n328500 240 7.5 12 21\n") +
                           (hea + 2));  // hea's two records after its count
    f.write("usp.prf", usp);
    f.write("toru.prf", chs);
    f.write("ruuttoru.prf", shs);

    struct Case {
        const char* typeName;  // empty: a file saved before profiles had names
        const char* entry;
        int sectionType, storedType, storedNumber;
        int typeIndex, numberIndex;
        double secA;  // the table's A in cm² × 100
    };
    const Case cases[] = {
        {"HEA", "HEA 200", 1, 0, 0, 2, 1, 5380},            // at 0/0 the library now has USP 200
        {"HEA", "HEA 220", 1, 9, 9, 2, 2, 6430},            // positions past the end no longer matter
        {"YMARTORU", "ÜT   100x5", 5, 3, 0, 1, 0, 1492.3},  // A = 14.923 cm², as HollowSections
        {"", "", 1, 2, 0, 2, 0, 7680},                      // no name: the stored positions, HEA 240
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ProjectRecord p = [&] {
            ProjectRecord r;
            r.sectionType = c.sectionType;
            r.profileTypeName = c.typeName;
            r.profileName = c.entry;
            r.profileTypeIndex = c.storedType;
            r.profileNumberIndex = c.storedNumber;
            return r;
        }();
        const LibraryResult r = recomputeOpenedSection(p, ProfileLibrary(f.path()));
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(p.profileTypeIndex, c.typeIndex);
        EXPECT_EQ(p.profileNumberIndex, c.numberIndex);
        EXPECT_DOUBLE_EQ(p.secA, c.secA);
        EXPECT_EQ(p.sectionType, c.sectionType);
    }

    // The name is stored with the profile, for the next save.
    ProjectRecord old;
    old.sectionType = 1;
    old.profileTypeIndex = 2;
    old.profileNumberIndex = 1;
    ASSERT_TRUE(recomputeOpenedSection(old, ProfileLibrary(f.path())).ok());
    EXPECT_EQ(old.profileTypeName, "HEA");
    EXPECT_EQ(old.profileName, "HEA 200");

    // A profile the library does not list: said with the profile and the
    // folder; the project keeps its name and positions, and no other
    // profile's values stand in for it.
    const std::pair<const char*, const char*> absent[] = {{"HEA", "HEA 300"}, {"HEB", "HEB 200"}};
    for (const auto& [typeName, entry] : absent) {
        SCOPED_TRACE(entry);
        ProjectRecord p;
        p.sectionType = 1;
        p.profileTypeName = typeName;
        p.profileName = entry;
        p.profileTypeIndex = 2;
        p.profileNumberIndex = 1;
        p.secA = 42;
        p.secIy = 43;
        p.profH = 190;
        const LibraryResult r = recomputeOpenedSection(p, ProfileLibrary(f.path()));
        EXPECT_EQ(r.error, LibraryError::profileMissing);
        EXPECT_NE(r.message.find(std::string("\"") + entry + "\""), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("\"" + f.path() + "\""), std::string::npos) << r.message;
        EXPECT_EQ(p.profileTypeName, typeName);
        EXPECT_EQ(p.profileName, entry);
        EXPECT_EQ(p.profileTypeIndex, 2);
        EXPECT_EQ(p.profileNumberIndex, 1);
        EXPECT_EQ(p.secA, 0);
        EXPECT_EQ(p.secIy, 0);
        EXPECT_EQ(p.profH, 0);
    }
}

// The window shows the Estonian words of a refusal: the same file, the same
// profile, on one line.
TEST(ProfileLibrary, RefusalsAreSaidInEstonianToo)
{
    using Call = std::function<LibraryResult(const ProfileLibrary&)>;
    const Call types = [](const ProfileLibrary& library) {
        std::vector<std::string> names;
        return library.readProfileTypes(names);
    };
    const auto load = [](const char* type, int position) {
        return Call([type, position](const ProfileLibrary& library) {
            ProfileRecord p;
            return library.loadProfile(type, position, p);
        });
    };
    const auto open = [](int sectionType, const char* typeName, const char* entry) {
        return Call([=](const ProfileLibrary& library) {
            ProjectRecord p;
            p.sectionType = sectionType;
            p.profileTypeName = typeName;
            p.profileName = entry;
            p.profileTypeIndex = 0;  // without a name: the first type, HEA
            p.profileNumberIndex = 0;
            return recomputeOpenedSection(p, library);
        });
    };
    const std::string heaRecord = "200 190 53.8 3692 389 429.5 0 1336 134 204 0 0 108000 200 6.5 10 18\n";
    struct Case {
        const char* index;  // nullptr: no profdef.txt
        const char* file;   // nullptr: no table file written
        std::string bytes;
        Call call;
        std::string shown;  // {dir} stands for the library folder
    } cases[] = {
        {nullptr, nullptr, "", types, "Profiilikogu indeksfaili \"{dir}/profdef.txt\" ei saa avada."},
        {"PROFIILID 3\nHEA x\nHEB\n", nullptr, "", types,
         "Profiilikogu indeksfail \"{dir}/profdef.txt\", tüüp 2: fail lõpeb, kuigi selle alguse järgi on tüüpe 3."},
        {"PROFIILID 40\n", nullptr, "", types,
         "Profiilikogu indeksfailis \"{dir}/profdef.txt\" on 40 profiilitüüpi, võimalik on kuni 39."},
        {profdef, nullptr, "", load("HEA", 0), "Profiilitabelit \"{dir}/hea.prf\" ei saa avada."},
        {profdef, nullptr, "", load("KAHETAVROD", 0), "Profiilitüübil \"KAHETAVROD\" ei ole tabelifaili."},
        {profdef, "hea.prf", "kaks\n", load("HEA", 0),
         "Profiilitabel \"{dir}/hea.prf\" ei alga oma profiilide arvuga."},
        {profdef, "hea.prf", "1\n200 190 53,8 3692\n", load("HEA", 0),
         "Profiilitabel \"{dir}/hea.prf\", profiil 1: \"53,8\" ei ole arv."},
        {profdef, "hea.prf", "3\n" + heaRecord, load("HEA", 1),
         "Profiilitabel \"{dir}/hea.prf\", profiil 2: fail lõpeb, kuigi selle alguse järgi on profiile 3."},
        {profdef, "hea.prf", "1\n200 190 53.8 3692\n", load("HEA", 0),
         "Profiilitabel \"{dir}/hea.prf\", profiil 1: fail lõpeb keset profiili andmeid."},
        {profdef, "hea.prf", "1\nABCDEFGHIJKLMNOPQRST 190\n", load("HEA", 0),
         "Profiilitabel \"{dir}/hea.prf\", profiil 1: tähis \"ABCDEFGHIJKLMNOPQRST\" on pikem kui 19 märki."},
        {profdef, "hea.prf", "0\n", load("HEA", 0), "Profiilitabelis \"{dir}/hea.prf\" ei ole ühtki profiili."},
        {profdef, "hea.prf", hea, open(1, "HEA", "HEA 300"),
         "Profiili \"HEA 300\" (tüüp \"HEA\") ei ole profiilikogus \"{dir}\"."},
        // A project without a profile name takes the library's first type and profile.
        {"PROFIILID 0\n", nullptr, "", open(1, "", ""),
         "Profiilikogu \"{dir}\" indeksfailis ei ole ühtki profiilitüüpi."},
        {profdef, "hea.prf", "0\n", open(1, "", ""), "Profiilitüübil HEA ei ole ühtki profiili."},
    };
    for (const Case& c : cases) {
        LibraryFolder f;
        if (c.index)
            f.write("profdef.txt", c.index);
        if (c.file)
            f.write(c.file, c.bytes);
        const LibraryResult r = c.call(ProfileLibrary(f.path()));
        SCOPED_TRACE(r.message);
        ASSERT_FALSE(r.ok());
        std::string expected = c.shown;
        if (const std::size_t at = expected.find("{dir}"); at != std::string::npos)
            expected.replace(at, 5, f.path());
        EXPECT_EQ(r.shown, expected);
        EXPECT_NE(r.shown, r.message);
        EXPECT_TRUE(std::none_of(r.shown.begin(), r.shown.end(), [](char ch) {
            return static_cast<unsigned char>(ch) < 0x20;
        })) << r.shown;
    }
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
        {"HEA", "HEA 200", 53.83, 3692, 388.6, 429.5, 1336},      {"HEB", "HEB 300", 149.1, 25170, 1678, 1869, 8563},
        {"IPE", "IPE 300", 53.81, 8356, 557.1, 628.4, 603.8},     {"U", "U 200", 32.2, 1910, 191, 228, 148},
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

namespace {

// Channels whose table leaves a plastic modulus out, once as 0 and once as 1
// in each column: U 200 without Wpl,y, U 220 without Wpl,z, U 240 without both.
const char* const uuuGaps = "3\n"
                            "200 200 75 8.5 11.5 32.2\n20.1 1910 191 0 148\n27 51.8 11.9 9070 11.5\n"
                            "220 220 80 9 12.5 37.4\n21.4 2690 245 292 197\n33.6 1 16 14600 12.5\n"
                            "240 240 85 9.5 13 42.3\n22.3 3600 300 1 248\n39.6 0 19.7 22100 13\n";

}  // namespace

TEST(ProfileLibrary, ChannelWithoutPlasticModulusTakesTheElasticOne)
{
    LibraryFolder f;
    f.write("uuu.prf", uuuGaps);
    const ProfileLibrary lib(f.path());
    struct Case {
        int position;
        double Wply, Wplz;  // cm³
        bool yFromWel, zFromWel;
    } cases[] = {
        {0, 191, 51.8, true, false},  // Wpl,y 0 -> Wel,y 191
        {1, 292, 33.6, false, true},  // Wpl,z 1 -> Wel,z 33.6
        {2, 300, 39.6, true, true},   // both: Wel,y 300, Wel,z 39.6
        {0, 191, 51.8, true, false},  // the flags follow the profile loaded last
    };
    ProfileRecord p;  // one record reused, as the dialog does
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_TRUE(lib.loadProfile("U", c.position, p).ok());
        EXPECT_EQ(p.Wply, c.Wply);
        EXPECT_EQ(p.Wplz, c.Wplz);
        EXPECT_EQ(p.wplyFromWel, c.yFromWel);
        EXPECT_EQ(p.wplzFromWel, c.zFromWel);

        ProjectRecord project;
        storeProfile(p, 9, c.position, "U " + p.designation, "NORM:  SFS 200 DIN 17100", project);
        EXPECT_EQ(project.secWply, c.Wply * 1000);
        EXPECT_EQ(project.secWplyFromWel, c.yFromWel);
        EXPECT_EQ(project.secWplzFromWel, c.zFromWel);
    }
}

TEST(ProfileLibrary, ReportSaysWhichPlasticModulusIsTheElasticOne)
{
    LibraryFolder f;
    f.write("uuu.prf", uuuGaps);
    const ProfileLibrary lib(f.path());
    for (int position : {1, 2}) {  // U 220 without Wpl,z; U 240 without both
        SCOPED_TRACE(position);
        ProfileRecord u;
        ASSERT_TRUE(lib.loadProfile("U", position, u).ok());
        ProjectRecord project;
        storeProfile(u, 9, position, "U " + u.designation, "NORM:  SFS 200 DIN 17100", project);
        const Pass pass(project, &ProjectRecord::showStrengthParams);

        std::vector<RecordingSurface::Call> notes;
        for (const auto& c : pass.surface.texts())
            if (c.text == "  (= W")
                notes.push_back(c);
        ASSERT_EQ(notes.size(), position == 1 ? 1u : 2u);
        for (const auto& note : notes) {
            // On the modulus's own line (sub- and superscripts sit a few units
            // off it), right after its unit's power, inside the frame.
            const auto texts = pass.surface.texts();
            int lineEnd = 0, noteEnd = 0;
            for (const auto& c : texts)
                if (std::abs(c.y1 - note.y1) <= 10) {
                    if (c.x1 < note.x1)
                        lineEnd = std::max(lineEnd, c.x2);
                    else
                        noteEnd = std::max(noteEnd, c.x2);
                }
            EXPECT_EQ(note.x1, lineEnd);
            EXPECT_LE(noteEnd, 850);  // the right edge of the page frame
        }
    }
    // U 220: Wel,z 33.6 cm³ printed as W z,pl, the value line otherwise as always.
    ProfileRecord u;
    ASSERT_TRUE(lib.loadProfile("U", 1, u).ok());
    ProjectRecord project;
    storeProfile(u, 9, 1, "U 220", "NORM:  SFS 200 DIN 17100", project);
    const Pass pass(project, &ProjectRecord::showStrengthParams);
    for (const auto& line : pass.lines) {
        if (line.find("W z, pl") != std::string::npos) {
            EXPECT_NE(line.find("W z, pl   = 33.60 cm 3  (= W el , tabelis puudub)"), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(std::any_of(pass.lines.begin(), pass.lines.end(), [](const std::string& l) {
        return l.find("W y, pl   = 292.00 cm  3") != std::string::npos && l.find("tabelis") == std::string::npos;
    }));
}

namespace {

// Loads the profile of a bundled type whose number-list entry is `entry`.
::testing::AssertionResult loadBundled(const ProfileLibrary& lib, const std::string& type, const std::string& entry,
                                       ProfileRecord& r)
{
    std::vector<std::string> entries;
    if (!lib.listProfiles(type, entries).ok())
        return ::testing::AssertionFailure() << "no table for " << type;
    const auto at = std::find(entries.begin(), entries.end(), entry);
    if (at == entries.end())
        return ::testing::AssertionFailure() << entry << " is not in " << type;
    if (!lib.loadProfile(type, static_cast<int>(at - entries.begin()), r).ok())
        return ::testing::AssertionFailure() << entry << " does not load";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(BundledLibrary, ChannelPlasticModuliAgreeWithThePublishedTables)
{
    // Published plastic moduli, cm³; 0: not published (see the next table).
    //   U:          EN 10365 / DIN 1026-1 UPN tables (producer's sales programme);
    //               Wpl,y = 2·Sx.
    //   USP:        UPE tables of the same producer (DIN 1026-2: Wpl,y = 2·Sx).
    //   U_(VENE), USP_(VENE): GOST 8240 series У and П, Wpl,y = 2·Sx; GOST gives
    //               no plastic modulus about z-z.
    // Tolerance: our tables are computed from the nominal outline; a value may
    // lie up to 2 % above the published one (the unsafe side) and up to 3 %
    // below it (UPE 80 Wpl,z 13.95 against 14.3, UPN 350 Wpl,y 899 against 918).
    struct Published {
        const char* type;
        const char* entry;
        double Wply, Wplz;
    } published[] = {
        {"U", "U 50", 13.1, 6.78},
        {"U", "U 65", 21.7, 9.38},
        {"U", "U 80", 32.3, 11.9},
        {"U", "U 100", 49.0, 16.2},
        {"U", "U 120", 72.6, 21.2},
        {"U", "U 140", 103, 28.3},
        {"U", "U 160", 138, 35.2},
        {"U", "U 180", 179, 42.9},
        {"U", "U 200", 228, 51.8},
        {"U", "U 220", 292, 64.1},
        {"U", "U 240", 358, 75.7},
        {"U", "U 260", 442, 91.6},
        {"U", "U 280", 532, 109},
        {"U", "U 300", 632, 130},
        {"U", "U 320", 826, 152},
        {"U", "U 350", 918, 143},
        {"U", "U 380", 1010, 148},
        {"U", "U 400", 1240, 190},

        {"USP", "USP 80", 31.2, 14.3},
        {"USP", "USP 100", 48.0, 19.3},
        {"USP", "USP 120", 70.3, 25.3},
        {"USP", "USP 140", 98.8, 33.2},
        {"USP", "USP 160", 132, 41.5},
        {"USP", "USP 180", 173, 52.3},
        {"USP", "USP 200", 220, 63.3},
        {"USP", "USP 220", 281, 78.2},
        {"USP", "USP 240", 347, 92.2},
        {"USP", "USP 270", 451, 112},
        {"USP", "USP 300", 613, 137},
        {"USP", "USP 330", 792, 0},
        {"USP", "USP 360", 982, 0},
        {"USP", "USP 400", 1260, 0},

        // Sx 5.59, 9.00, 13.3, 20.4, 29.6, 40.8, 54.1, 59.4, 69.8, 76.1, 87.8, 110, 139, 178, 224, 281, 350, 444
        {"U_(VENE)", "U 5", 11.18, 0},
        {"U_(VENE)", "U 6.5", 18.0, 0},
        {"U_(VENE)", "U 8", 26.6, 0},
        {"U_(VENE)", "U 10", 40.8, 0},
        {"U_(VENE)", "U 12", 59.2, 0},
        {"U_(VENE)", "U 14", 81.6, 0},
        {"U_(VENE)", "U 16", 108.2, 0},
        {"U_(VENE)", "U 16a", 118.8, 0},
        {"U_(VENE)", "U 18", 139.6, 0},
        {"U_(VENE)", "U 18a", 152.2, 0},
        {"U_(VENE)", "U 20", 175.6, 0},
        {"U_(VENE)", "U 22", 220, 0},
        {"U_(VENE)", "U 24", 278, 0},
        {"U_(VENE)", "U 27", 356, 0},
        {"U_(VENE)", "U 30", 448, 0},
        {"U_(VENE)", "U 33", 562, 0},
        {"U_(VENE)", "U 36", 700, 0},
        {"U_(VENE)", "U 40", 888, 0},

        // Sx 5.61, 9.02, 13.3, 20.5, 29.7, 40.9, 54.3, 59.5, 70.0, 76.3, 88.0, 111, 139, 178, 224, 281, 350, 445
        {"USP_(VENE)", "U 5P", 11.22, 0},
        {"USP_(VENE)", "U 6.5P", 18.04, 0},
        {"USP_(VENE)", "U 8P", 26.6, 0},
        {"USP_(VENE)", "U 10P", 41.0, 0},
        {"USP_(VENE)", "U 12P", 59.4, 0},
        {"USP_(VENE)", "U 14P", 81.8, 0},
        {"USP_(VENE)", "U 16P", 108.6, 0},
        {"USP_(VENE)", "U 16aP", 119.0, 0},
        {"USP_(VENE)", "U 18P", 140, 0},
        {"USP_(VENE)", "U 18aP", 152.6, 0},
        {"USP_(VENE)", "U 20P", 176, 0},
        {"USP_(VENE)", "U 22P", 222, 0},
        {"USP_(VENE)", "U 24P", 278, 0},
        {"USP_(VENE)", "U 27P", 356, 0},
        {"USP_(VENE)", "U 30P", 448, 0},
        {"USP_(VENE)", "U 33P", 562, 0},
        {"USP_(VENE)", "U 36P", 700, 0},
        {"USP_(VENE)", "U 40P", 890, 0},
    };
    const ProfileLibrary lib(RIVO_SOURCE_DIR "/Profiilid");
    auto within = [](double value, double reference) { return value <= 1.02 * reference && value >= 0.97 * reference; };

    // Every channel of the bundled tables has its row.
    for (const char* type : {"U", "USP", "U_(VENE)", "USP_(VENE)"}) {
        std::vector<std::string> entries;
        ASSERT_TRUE(lib.listProfiles(type, entries).ok());
        for (const std::string& entry : entries)
            EXPECT_TRUE(
                std::any_of(std::begin(published), std::end(published),
                            [&](const Published& p) { return p.type == std::string(type) && p.entry == entry; }))
                << type << " " << entry << " has no published values here";
    }

    for (const Published& p : published) {
        SCOPED_TRACE(p.entry);
        ProfileRecord r;
        ASSERT_TRUE(loadBundled(lib, p.type, p.entry, r));
        EXPECT_FALSE(r.wplyFromWel);
        EXPECT_FALSE(r.wplzFromWel);
        EXPECT_TRUE(within(r.Wply, p.Wply)) << "Wpl,y " << r.Wply << " published " << p.Wply;
        if (p.Wplz > 0) {
            EXPECT_TRUE(within(r.Wplz, p.Wplz)) << "Wpl,z " << r.Wplz << " published " << p.Wplz;
        }
        EXPECT_GT(r.Wplz, r.Welz);  // a plastic modulus, not another column
    }

    // Wpl,z where no table gives a usable value: the equal-area axis worked by
    // hand from rectangles, the fillets (1 − π/4)·r² at 0.2234·r from the web
    // face, the rounded flange tips the same taken away; within 2 %.
    struct ByHand {
        const char* type;
        const char* entry;
        double Wplz;
    } byHand[] = {
        // UPE 330 (h 330, b 105, tw 11, tf 16, r 18): web 11·330 = 3630 mm², flanges 2·16·94 = 3008,
        // fillets 139; A/2 = 3389 < 3630, axis in the web at 3389/330 = 10.27 mm;
        // Wpl,z = 330·10.27²/2 + 330·0.73²/2 + 3008·47.73 + 139·4.75 = 161 724 mm³.
        // (The producer prints 156.)
        {"USP", "USP 330", 161.7},
        // UPE 360 (110, 12, 17, 18): 4320, 3332, 139; axis at 3896/360 = 10.82;
        // 360·10.82²/2 + 360·1.18²/2 + 3332·50.18 + 139·5.20 = 189 247. (Printed: 178.)
        {"USP", "USP 360", 189.2},
        // UPE 400 (115, 13.5, 18, 18): 5400, 3654, 139; axis at 4597/400 = 11.49;
        // 400·11.49²/2 + 400·2.01²/2 + 3654·52.76 + 139·6.03 = 220 836. (Printed: 191, which
        // is less than the first moment of the flanges alone about that axis, 192 785.)
        {"USP", "USP 400", 220.8},
        // 20П (h 200, b 76, s 5.2, t 9, R 9.5, r 5.5): web 1040, flanges 2·9·70.8 = 1274.4,
        // fillets 38.7 at 7.32, tips −13.0 at 74.77; A/2 = 1170.1, axis in the flanges at
        // 5.2 + (1170.1 − 1078.7)/18 = 10.28; Wpl,z = 1040·7.68 + 38.7·2.96 + 18·5.08²/2
        // + 18·65.72²/2 − 13.0·64.49 = 46 369.
        {"USP_(VENE)", "U 20P", 46.37},
        // 40П (400, 115, 8, 13.5, 15, 9): web 3200, flanges 2·13.5·107 = 2889, fillets 96.6 at
        // 11.35, tips −34.8 at 112.99; A/2 = 3075.4, axis in the web at 7.69;
        // 400·7.69²/2 + 400·0.31²/2 + 2889·53.81 + 96.6·3.66 − 34.8·105.30 = 163 996.
        {"USP_(VENE)", "U 40P", 164.0},
        // 20У (200, 76, 5.2, t 9 at half the outstand, slope 10 %: 12.54 at the web,
        // 5.46 at the tip; R 9.5, r 4): flanges 1274.4 with their centroid at 35.96, tips −6.9;
        // A/2 = 1173.1, axis at 9.02; Wpl,z = 1040·6.42 + 38.7·1.72 + 94.4·1.91
        // + (1274.4·26.94 + 180) − 6.9·66.1 = 40 982.
        {"U_(VENE)", "U 20", 40.98},
    };
    for (const ByHand& p : byHand) {
        SCOPED_TRACE(p.entry);
        ProfileRecord r;
        ASSERT_TRUE(loadBundled(lib, p.type, p.entry, r));
        EXPECT_NEAR(r.Wplz, p.Wplz, 0.02 * p.Wplz);
    }
}

TEST(BundledLibrary, WarpingConstantsOfHollowSections)
{
    const ProfileLibrary lib(RIVO_SOURCE_DIR "/Profiilid");
    struct Case {
        const char* type;
        const char* entry;
        double Iw;  // cm⁶, rounded half up to 0.01
        double fe;  // cm⁶, finite-element value; 0: none
    } cases[] = {
        // b' = 95, h' = 195: 5·95²·195²·100²/(24·290) = 1.71588e13/6960 = 2.46534e9 mm⁶
        {"RISTTORU", "T   200x100x5", 2465.34, 2530},
        // b' = 287.5, h' = 487.5: 12.5·287.5²·487.5²·200²/(24·775) = 9.82189e15/18600 = 5.28058e11 mm⁶
        {"RISTTORU", "T   500x300x12.5", 528058.45, 5.40e5},
        {"RUUTTORU", "T   100x100x5", 0, 0},  // b' = h': no warping
        {"YMARTORU", "ÜT   219.1x8", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ProfileRecord r;
        ASSERT_TRUE(loadBundled(lib, c.type, c.entry, r));
        EXPECT_NEAR(r.Iw, c.Iw, 0.006);
        if (c.fe > 0) {
            EXPECT_NEAR(r.Iw, c.fe, 0.10 * c.fe);
        }
        ProjectRecord project;
        storeProfile(r, 0, 0, c.entry, "", project);
        EXPECT_NEAR(project.secIw, c.Iw * 1e6, 0.006e6);
    }
}

}  // namespace rivo
