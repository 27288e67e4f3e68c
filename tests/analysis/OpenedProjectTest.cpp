#include "analysis/OpenedProject.h"

#include <gtest/gtest.h>

#include <string>

#include "../project/TempFolder.h"
#include "project/ProjectFile.h"

namespace rivo {

namespace {

const std::string library = RIVO_SOURCE_DIR "/Profiilid";

// The fifteen lines of a rolled profile's file saved before profiles had
// names (no `profile` line), with line 11 as given.
std::string fileWithPositions(const std::string& line11)
{
    ProjectRecord record;
    record.sectionType = sectionWeldedI;  // no profile line is written for it
    std::string bytes;
    EXPECT_TRUE(formatProjectFile(record, "x.osl", bytes).ok);
    const std::size_t start = bytes.find("2 3 6 \r\n");
    EXPECT_NE(start, std::string::npos);
    return bytes.replace(start, 6, line11);
}

struct Opened {
    ProjectRecord record;
    ExtensionLinePlaces places;
};

Opened parsed(const std::string& bytes)
{
    Opened opened;
    const FileResult read = parseProjectFile(bytes, "x.osl", opened.record, &opened.places);
    EXPECT_TRUE(read.ok) << read.message;
    return opened;
}

}  // namespace

// Line 11's positions without a profile name: the library's order (profdef.txt
// lists HEA first, USP seventh, sixteen types) decides which profile they are;
// positions it does not have, or a type of another section type, must not be
// taken for the nearest profile or for one of another kind.
TEST(OpenedProject, StoredPositionsOutsideTheLibraryAreRefusedNamingLine11)
{
    const std::string at = "Project file \"x.osl\", line 11: ";
    const std::string folder = "\"" + library + "\"";
    struct Case {
        std::string line11;  // type position, profile position, section type
        std::string message;
        std::string shown;
    };
    const Case cases[] = {
        {"16 0 1",
         at + "the profile type position 16 is not in the profile library " + folder +
             ", which lists 16 types (positions 0 to 15).",
         "Projektifail \"x.osl\", rida 11: profiilitüübi järjekorranumbrit 16 ei ole profiilikogus " + folder +
             ", kus on 16 tüüpi (järjekorranumbrid 0 kuni 15)."},
        {"-1 0 1",
         at + "the profile type position -1 is not in the profile library " + folder +
             ", which lists 16 types (positions 0 to 15).",
         ""},
        {"0 24 1",
         at + "the profile position 24 is not in the list of type \"HEA\", which has 24 profiles "
              "(positions 0 to 23).",
         "Projektifail \"x.osl\", rida 11: profiili järjekorranumbrit 24 ei ole tüübi \"HEA\" loetelus, kus on 24 "
         "profiili (järjekorranumbrid 0 kuni 23)."},
        {"0 -1 1",
         at + "the profile position -1 is not in the list of type \"HEA\", which has 24 profiles "
              "(positions 0 to 23).",
         ""},
        // HEA is a rolled I section, USP a channel: neither stands for the other.
        {"0 3 2", at + "the profile type \"HEA\" at position 0 is of section type 1, not 2.",
         "Projektifail \"x.osl\", rida 11: järjekorranumbril 0 olev profiilitüüp \"HEA\" on ristlõike tüübiga 1, "
         "mitte 2."},
        {"6 3 1", at + "the profile type \"USP\" at position 6 is of section type 2, not 1.", ""},
        {"7 0 5", at + "the profile type \"RUUTTORU\" at position 7 is of section type 3, not 5.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line11);
        Opened opened = parsed(fileWithPositions(c.line11));
        const ProjectRecord before = opened.record;
        const ProjectSource source{"x.osl", opened.places};
        const LibraryResult r = recomputeOpenedSection(opened.record, ProfileLibrary(library), &source);
        EXPECT_EQ(r.error, LibraryError::outsideLibrary);
        EXPECT_EQ(r.message, c.message);
        if (!c.shown.empty()) {
            EXPECT_EQ(r.shown, c.shown);
        }
        EXPECT_NE(r.shown.find("rida 11: "), std::string::npos) << r.shown;
        EXPECT_EQ(opened.record, before);
    }

    // The last position of each list is still the library's.
    for (const std::string line11 : {"0 23 1", "15 0 2", "9 0 5"}) {
        SCOPED_TRACE(line11);
        Opened opened = parsed(fileWithPositions(line11));
        const LibraryResult r = recomputeOpenedSection(opened.record, ProfileLibrary(library));
        EXPECT_TRUE(r.ok()) << r.message;
        EXPECT_GT(opened.record.secA, 0);
    }
}

// A named profile the library does not list: the refusal names the line of
// the `profile` line, wherever blank lines put it.
TEST(OpenedProject, ProfileNotInTheLibraryNamesItsLine)
{
    ProjectRecord record;
    record.sectionType = sectionRolledI;
    record.profileTypeName = "HEA";
    record.profileName = "HEA 999";
    std::string bytes;
    ASSERT_TRUE(formatProjectFile(record, "x.osl", bytes).ok);
    const std::size_t fifteen = bytes.find("profile ");
    bytes.insert(fifteen, "\r\n \r\n");

    Opened opened = parsed(bytes);
    EXPECT_EQ(opened.places.lineOf("profile"), 18);
    EXPECT_EQ(opened.places.lineOf("member"), 19);
    const ProjectSource source{"x.osl", opened.places};
    const LibraryResult r = recomputeOpenedSection(opened.record, ProfileLibrary(library), &source);
    EXPECT_EQ(r.error, LibraryError::profileMissing);
    EXPECT_EQ(r.message,
              "Project file \"x.osl\", line 18: the profile \"HEA 999\" of type \"HEA\" is not in the profile "
              "library \"" +
                  library + "\".");
    EXPECT_EQ(r.shown, "Projektifail \"x.osl\", rida 18: profiili \"HEA 999\" (tüüp \"HEA\") ei ole profiilikogus \"" +
                           library + "\".");
    EXPECT_EQ(opened.record.secA, 0);
}

// A tube's steel grade takes its values from the wall the library gives; a
// wall thicker than the grade covers is refused naming the `steel` line.
class OpenedProjectGrade : public TempFolderTest { };

TEST_F(OpenedProjectGrade, RolledSectionGetsTheGradeForItsPlatesOrIsRefused)
{
    writeBytes(path("profdef.txt"), "PROFIILID\r\n1\r\nYMARTORU toru.prf\r\n");
    writeBytes(path("toru.prf"), "2\r\n219.1x8 219.1 8\r\n508x50 508 50\r\n");
    const ProfileLibrary tubes(dir_.string());
    struct Case {
        const char* entry;
        const char* grade;
        double fyk, fuk;  // 0: refused
    };
    const Case cases[] = {
        {"ÜT   219.1x8", "S355H EN 10219-1", 355, 510},
        {"ÜT   508x50", "S355H EN 10210-1", 335, 490},  // 40 < t ≤ 80 mm
        {"ÜT   508x50", "S355H EN 10219-1", 0, 0},      // cold formed: the table stops at 40 mm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.grade);
        ProjectRecord saved;
        saved.sectionType = sectionCircularTube;
        saved.profileTypeName = "YMARTORU";
        saved.profileName = c.entry;
        saved.steelGrade = c.grade;
        saved.fyk = 400;  // line 5 says otherwise
        std::string bytes;
        ASSERT_TRUE(formatProjectFile(saved, "x.osl", bytes).ok);
        Opened opened = parsed(bytes);
        const ProjectRecord before = opened.record;
        const ProjectSource source{"x.osl", opened.places};
        const LibraryResult r = recomputeOpenedSection(opened.record, tubes, &source);
        if (c.fyk == 0) {
            EXPECT_EQ(r.error, LibraryError::gradeRefused);
            EXPECT_EQ(r.message, "Project file \"x.osl\", line 21: EN 1993-1-1 Table 3.1 gives S355H EN 10219-1 "
                                 "for plates up to 40 mm; the wall thickness t is 50 mm.");
            EXPECT_EQ(r.shown, "Projektifail \"x.osl\", rida 21: EN 1993-1-1 tabel 3.1 annab S355H EN 10219-1 "
                               "väärtused paksuseni 40 mm, seina paksus t on aga 50 mm.");
            EXPECT_EQ(opened.record, before);
            continue;
        }
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(opened.record.fyk, c.fyk);
        EXPECT_EQ(opened.record.fuk, c.fuk);
    }
}

}  // namespace rivo
