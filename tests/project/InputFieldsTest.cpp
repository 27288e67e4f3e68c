#include <gtest/gtest.h>

#include <set>
#include <string>

#include "project/InputFields.h"
#include "project/ProjectFile.h"

namespace rivo {

namespace {

std::string fileOf(const ProjectRecord& record)
{
    std::string bytes;
    const FileResult result = formatProjectFile(record, "x.osl", bytes);
    EXPECT_TRUE(result.ok) << result.message;
    return bytes;
}

}  // namespace

TEST(InputFields, EachInputHasOneNameAndOneMember)
{
    std::set<std::string> names;
    for (const InputField& f : inputFields()) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(names.insert(f.name).second) << "named twice";
        EXPECT_EQ((f.number != nullptr) + (f.integer != nullptr) + (f.text != nullptr), 1);
        EXPECT_EQ(&inputField(f.name), &f);
    }
    EXPECT_THROW(inputField("noSuchInput"), std::logic_error);
}

// The window's file messages name an input in Estonian, the command line's in
// English: each has both.
TEST(InputFields, EachInputHasAnEstonianNameForMessages)
{
    for (const InputField& f : inputFields()) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(f.estonian, nullptr);
        EXPECT_NE(std::string(f.estonian), "");
        EXPECT_NE(std::string(f.estonian), f.description);
    }
}

// The file goes by the table: changing any one input changes the bytes written,
// and reading them back gives the changed value.
TEST(InputFields, EveryInputTravelsThroughTheFile)
{
    ProjectRecord base;
    base.sectionType = sectionRolledI;  // so the profile's name line is written
    base.profileTypeName = "HEA";
    base.profileName = "HEA 200";
    const std::string baseFile = fileOf(base);
    ProjectRecord channel = base;
    channel.sectionType = sectionChannel;
    // A channel's type; a string, as a one-letter literal trips a false
    // -Wrestrict warning of GCC 12.
    channel.profileTypeName = std::string(1, 'U');
    for (const InputField& f : inputFields()) {
        SCOPED_TRACE(f.name);
        ProjectRecord changed = base;
        if (f.number)
            changed.*f.number = changed.*f.number != 0 ? changed.*f.number / 2 : 0.5;
        else if (f.text == &ProjectRecord::profileTypeName)
            changed.profileTypeName = "HEB";
        else if (f.text)
            (changed.*f.text).append("-muudetud");
        else if (f.integer == &ProjectRecord::sectionType)
            changed = channel;
        else
            changed.*f.integer = 1 - changed.*f.integer;  // indices and flags: 0 ↔ 1
        const std::string bytes = fileOf(changed);
        EXPECT_NE(bytes, baseFile);
        ProjectRecord read;
        const FileResult result = parseProjectFile(bytes, "x.osl", read);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(read, changed);
    }
}

}  // namespace rivo
