#include "analysis/OpenedProject.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace rivo
