#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempFolder.h"
#include "project/OutputFile.h"

namespace rivo {

namespace fs = std::filesystem;

namespace {

// The writer's own tests end any write fault they set.
class OutputFile : public TempFolderTest {
protected:
    void TearDown() override
    {
        injectWriteFault(std::nullopt);
        TempFolderTest::TearDown();
    }
};

}  // namespace

TEST_F(OutputFile, FullDiskKeepsTheOldFileWholeAndSaysWhy)
{
    // A disk that fills at once, and one that fills half-way through the output.
    const std::string target = path("report.json");
    const std::string old(20000, 'o');
    const std::string fresh(40000, 'n');
    for (std::size_t afterBytes : {std::size_t{0}, std::size_t{16384}}) {
        SCOPED_TRACE(afterBytes);
        writeBytes(target, old);
        injectWriteFault(WriteFault{ENOSPC, afterBytes});
        const FileResult r = writeFileAtomically(target, fresh, "report");
        injectWriteFault(std::nullopt);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, ENOSPC);
        EXPECT_EQ(r.message, "Cannot write report \"" + target + "\": No space left on device.");
        EXPECT_EQ(readBytes(target), old);
        EXPECT_EQ(entries(), std::set<std::string>{"report.json"});  // no temporary left behind
    }
    // And with room the new contents replace the old in one step.
    EXPECT_TRUE(writeFileAtomically(target, fresh, "report").ok);
    EXPECT_EQ(readBytes(target), fresh);
}

TEST_F(OutputFile, RowsWrittenAsTheyComeReplaceTheTargetOnlyAtCommit)
{
    const std::string target = path("summary.csv");
    writeBytes(target, "old\n");
    {
        AtomicOutput out;
        ASSERT_TRUE(out.open(target, "summary").ok);
        for (int row = 0; row < 1000; ++row)
            ASSERT_TRUE(out.append("row " + std::to_string(row) + "\n").ok);
        EXPECT_EQ(readBytes(target), "old\n");  // nothing seen before the commit
        ASSERT_TRUE(out.commit().ok);
        EXPECT_FALSE(out.append("late\n").ok);  // a committed output takes no more
    }
    const std::string rows = readBytes(target);
    EXPECT_EQ(rows.substr(0, 12), "row 0\nrow 1\n");
    EXPECT_EQ(rows.substr(rows.size() - 8), "row 999\n");

    // Given up before the commit (an error elsewhere, an exception): the
    // temporary goes and the target stays.
    {
        AtomicOutput out;
        ASSERT_TRUE(out.open(target, "summary").ok);
        ASSERT_TRUE(out.append("half").ok);
        EXPECT_EQ(entries().size(), 2u);  // the target and the temporary
    }
    EXPECT_EQ(readBytes(target), rows);
    EXPECT_EQ(entries(), std::set<std::string>{"summary.csv"});

    // A write that fails part-way: every later call says so, the commit too,
    // and the old file stays.
    AtomicOutput out;
    ASSERT_TRUE(out.open(target, "summary").ok);
    ASSERT_TRUE(out.append(std::string(100, 'a')).ok);
    injectWriteFault(WriteFault{ENOSPC, 150});
    EXPECT_TRUE(out.append(std::string(40, 'b')).ok);
    const FileResult full = out.append(std::string(40, 'c'));
    injectWriteFault(std::nullopt);
    EXPECT_EQ(full.message, "Cannot write summary \"" + target + "\": No space left on device.");
    EXPECT_EQ(entries(), std::set<std::string>{"summary.csv"});
    EXPECT_EQ(out.append("d").message, full.message);
    const FileResult committed = out.commit();
    EXPECT_FALSE(committed.ok);
    EXPECT_EQ(committed.message, full.message);
    EXPECT_EQ(readBytes(target), rows);
}

TEST_F(OutputFile, TheTemporaryHasANameOnlyThisProgramUses)
{
    AtomicOutput out;
    ASSERT_TRUE(out.open(path("report.txt"), "report").ok);
    const std::set<std::string> during = entries();
    ASSERT_EQ(during.size(), 1u);
    const std::string temporary = *during.begin();
    // ".report.txt.XXXXXX.rivovuvovo-tmp", six random letters or digits.
    ASSERT_EQ(temporary.size(), std::string(".report.txt.XXXXXX.rivovuvovo-tmp").size()) << temporary;
    EXPECT_EQ(temporary.substr(0, 12), ".report.txt.");
    EXPECT_EQ(temporary.substr(18), ".rivovuvovo-tmp");
    ASSERT_TRUE(out.append("x").ok);
    ASSERT_TRUE(out.commit().ok);
    EXPECT_EQ(entries(), std::set<std::string>{"report.txt"});
}

TEST_F(OutputFile, TheNextWriteRemovesTheTemporaryAKilledRunLeft)
{
    const std::string left = ".out.txt.aZ09xQ.rivovuvovo-tmp";
    writeBytes(path(left), "half a report");
    writeBytes(path(".out.txt.Bb11cC.rivovuvovo-tmp"), "another killed run");
    // Not temporaries of this target, or not files a killed run leaves: kept.
    const std::set<std::string> kept = {
        ".other.txt.aZ09xQ.rivovuvovo-tmp",  // another target's
        ".out.txt.aZ09x.rivovuvovo-tmp",     // five random characters
        ".out.txt.aZ09x-.rivovuvovo-tmp",    // not one mkostemps makes
        "out.txt.aZ09xQ.rivovuvovo-tmp",     // no leading dot
        ".out.txt.aZ09xQ.tmp",               // another program's
        ".out.txt.linkQQ.rivovuvovo-tmp",    // a link: never followed, never removed
        ".out.txt.folder.rivovuvovo-tmp",    // a folder
        ".out.txt.livexx.rivovuvovo-tmp",    // a live writer's, locked
    };
    for (const std::string& name : kept)
        if (name.find("link") == std::string::npos && name.find("folder") == std::string::npos)
            writeBytes(path(name), "keep");
    writeBytes(path("victim"), "victim");
    fs::remove(path(".out.txt.linkQQ.rivovuvovo-tmp"));
    fs::create_symlink(path("victim"), path(".out.txt.linkQQ.rivovuvovo-tmp"));
    fs::create_directory(path(".out.txt.folder.rivovuvovo-tmp"));
    const int live = ::open(path(".out.txt.livexx.rivovuvovo-tmp").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    ASSERT_TRUE(writeFileAtomically(path("out.txt"), "report", "report").ok);
    ::close(live);
    std::set<std::string> expected = kept;
    expected.insert({"out.txt", "victim"});
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(readBytes(path("victim")), "victim");
}

TEST_F(OutputFile, ANameThatDoesNotFitWithItsTemporaryIsRefusedBeforeWriting)
{
    const long limit = ::pathconf(dir_.c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 40);
    // The temporary is 23 bytes longer than its target's name.
    const auto named = [&](long length, const std::string& suffix) {
        return path(std::string(static_cast<std::size_t>(length) - suffix.size(), 'a') + suffix);
    };
    const std::string fits = named(limit - 23, ".png"), over = named(limit - 22, ".png"),
                      longest = named(limit - 20, ".pdf");
    const std::string most = std::to_string(limit - 23);

    EXPECT_TRUE(checkNamesFit({path("short.png"), fits}, "report page").ok);
    const FileResult refused = checkNamesFit({path("short.png"), over, longest, fits}, "report page");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, ENAMETOOLONG);
    EXPECT_EQ(refused.message, "Cannot write report page " + shownPath(longest) +
                                   ": the name is too long: " + std::to_string(limit - 20) +
                                   " bytes, where this folder takes at most " + most + ".");
    EXPECT_EQ(refused.shown, "Faili " + shownPath(longest) + " ei õnnestunud salvestada: nimi on liiga pikk: " +
                                 std::to_string(limit - 20) + " baiti, selles kaustas võib olla kuni " + most + ".");

    // The writer refuses it too, with nothing created; the one that fits is written.
    const FileResult written = writeFileAtomically(over, "x", "report");
    EXPECT_EQ(written.error, ENAMETOOLONG);
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(writeFileAtomically(fits, "x", "report").ok);
}

TEST_F(OutputFile, ASetOfFilesIsReplacedTogether)
{
    const auto page = [&](int n) { return path("out-" + std::to_string(n) + ".png"); };
    const auto writeSet = [&](const std::string& contents) {
        std::vector<AtomicOutput> outputs(4);
        for (int n = 1; n <= 4; ++n) {
            if (FileResult r = outputs[n - 1].open(page(n), "report page"); !r.ok)
                return r;
            if (FileResult r = outputs[n - 1].append(contents + std::to_string(n)); !r.ok)
                return r;
        }
        return commitTogether(outputs);
    };
    ASSERT_TRUE(writeSet("old ").ok);
    const std::set<std::string> pages = entries();

    // A write that fails on the third page: every page as it was, no temporary.
    injectWriteFault(WriteFault{ENOSPC, 3, 3});
    FileResult r = writeSet("new ");
    EXPECT_EQ(r.message, "Cannot write report page " + shownPath(page(3)) + ": No space left on device.");
    EXPECT_EQ(entries(), pages);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(readBytes(page(n)), "old " + std::to_string(n));

    // A rename that fails: the message names the pages already replaced.
    struct Case {
        int failing;
        std::string replaced, replacedEt;
    } cases[] = {
        {1, "", ""},
        {2, " " + shownPath(page(1)) + " was already replaced.", " " + shownPath(page(1)) + " on juba asendatud."},
        {3, " " + shownPath(page(1)) + " and " + shownPath(page(2)) + " were already replaced.",
         " " + shownPath(page(1)) + " ja " + shownPath(page(2)) + " on juba asendatud."},
        {4, " " + shownPath(page(1)) + " to " + shownPath(page(3)) + " were already replaced.",
         " " + shownPath(page(1)) + " kuni " + shownPath(page(3)) + " on juba asendatud."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        ASSERT_TRUE(writeSet("old ").ok);
        injectWriteFault(WriteFault{EACCES, 0, c.failing, true});
        r = writeSet("new ");
        injectWriteFault(std::nullopt);
        EXPECT_EQ(r.message,
                  "Cannot write report page " + shownPath(page(c.failing)) + ": Permission denied." + c.replaced);
        EXPECT_EQ(r.shown, "Faili " + shownPath(page(c.failing)) + " ei õnnestunud salvestada: selleks puudub õigus." +
                               c.replacedEt);
        EXPECT_EQ(entries(), pages);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(readBytes(page(n)), (n < c.failing ? "new " : "old ") + std::to_string(n));
    }
}

TEST_F(OutputFile, TemporaryIsCreatedExclusivelyAndLinksAreWrittenThrough)
{
    // A link planted where a fixed temporary name would be is never opened.
    writeBytes(path("victim"), "victim");
    fs::create_symlink(path("victim"), path("out.txt.part"));
    ASSERT_TRUE(writeFileAtomically(path("out.txt"), "report", "report").ok);
    EXPECT_EQ(readBytes(path("victim")), "victim");
    EXPECT_EQ(readBytes(path("out.txt")), "report");

    // A target that is a link to a regular file: the file gets the contents and
    // the link stays a link.
    writeBytes(path("real.json"), "old");
    fs::create_symlink(path("real.json"), path("link.json"));
    ASSERT_TRUE(writeFileAtomically(path("link.json"), "new", "report").ok);
    EXPECT_TRUE(fs::is_symlink(path("link.json")));
    EXPECT_EQ(readBytes(path("real.json")), "new");
    EXPECT_EQ(entries(), (std::set<std::string>{"link.json", "out.txt", "out.txt.part", "real.json", "victim"}));
}

TEST_F(OutputFile, TargetsThatAreNotRegularFilesAreRefusedUntouched)
{
    ASSERT_EQ(::mkfifo(path("pipe.json").c_str(), 0644), 0);
    fs::create_directory(path("folder.pdf"));
    fs::create_symlink(path("nothing"), path("dangling.txt"));
    struct Case {
        std::string name, reason;
        int error;
    } cases[] = {
        {"pipe.json", "it is not a regular file but a device or a pipe", ENODEV},
        {"folder.pdf", "it is a folder", EISDIR},
        {"dangling.txt", "it is a symbolic link to a file that does not exist", ENOENT},
        {"missing/out.txt", "No such file or directory", ENOENT},
    };
    const std::set<std::string> before = entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileResult r = writeFileAtomically(path(c.name), "x", "report");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.message, "Cannot write report \"" + path(c.name) + "\": " + c.reason + ".");
        EXPECT_EQ(entries(), before);  // nothing created or removed

        // The streaming writer refuses the same at open, and stays refused.
        AtomicOutput out;
        const FileResult opened = out.open(path(c.name), "report");
        EXPECT_EQ(opened.message, r.message);
        EXPECT_EQ(opened.error, c.error);
        EXPECT_EQ(out.append("x").message, r.message);
        EXPECT_FALSE(out.commit().ok);
        EXPECT_EQ(entries(), before);
    }
    EXPECT_TRUE(fs::is_fifo(path("pipe.json")));
    EXPECT_TRUE(fs::is_empty(path("folder.pdf")));
}

TEST_F(OutputFile, FailuresAreSaidInEstonianToo)
{
    ASSERT_EQ(::mkfifo(path("pipe.json").c_str(), 0644), 0);
    fs::create_directory(path("folder.pdf"));
    fs::create_symlink(path("nothing"), path("dangling.txt"));
    const std::pair<std::string, std::string> cases[] = {
        {"pipe.json", "see ei ole tavaline fail, vaid seade või toru"},
        {"folder.pdf", "see on kaust, mitte fail"},
        {"dangling.txt", "see on nimeviide failile, mida ei ole"},
        {"missing/out.txt", "sellist kausta või faili ei ole"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        const FileResult r = writeFileAtomically(path(name), "x", "report");
        EXPECT_EQ(r.shown, "Faili \"" + path(name) + "\" ei õnnestunud salvestada: " + reason + ".");
    }

    const FileResult unnamed = writeFileAtomically("", "x", "report");
    EXPECT_EQ(unnamed.shown, "Faili \"\" ei õnnestunud salvestada: failinime ei antud.");

    injectWriteFault(WriteFault{ENOSPC, 0});
    const FileResult full = writeFileAtomically(path("report.json"), "x", "report");
    injectWriteFault(std::nullopt);
    EXPECT_EQ(full.shown, "Faili \"" + path("report.json") + "\" ei õnnestunud salvestada: kettal ei ole enam ruumi.");

    // A reason without Estonian words of its own keeps the system's.
    injectWriteFault(WriteFault{EXDEV, 0});
    const FileResult other = writeFileAtomically(path("report.json"), "x", "report");
    injectWriteFault(std::nullopt);
    EXPECT_EQ(other.shown,
              "Faili \"" + path("report.json") + "\" ei õnnestunud salvestada: " + std::strerror(EXDEV) + ".");
}

TEST_F(OutputFile, AnyNameTheFileSystemTakes)
{
    // Latin-1 "ä" (0xE4) is not UTF-8; a name is bytes to the system.
    const std::string name = path("aruanne-\xE4.txt");
    ASSERT_TRUE(writeFileAtomically(name, "tekst", "report").ok);
    EXPECT_EQ(readBytes(name), "tekst");
    EXPECT_EQ(entries(), std::set<std::string>{"aruanne-\xE4.txt"});
}

TEST(OutputFileNames, BytesThatWouldMoveTheCursorAreShownEscaped)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain.json", "\"plain.json\""},
        {"t\xC3\xB6\xC3\xB6.osl", "\"t\xC3\xB6\xC3\xB6.osl\""},  // "töö", UTF-8: kept
        {"\x1B[2J\x1B[H.txt", "\"\\x1B[2J\\x1B[H.txt\""},        // ESC sequences
        {"a\rb\nc\x7F", "\"a\\x0Db\\x0Ac\\x7F\""},               // CR, LF, DEL
        {"r\xE4port", "\"r\\xE4port\""},                         // not UTF-8
        {"\xC2\x9B"
         "31m",
         "\"\\u009B31m\""},  // C1 CSI in UTF-8: a control character, by its code point
        {"say \"x\"\\y", "\"say \\\"x\\\"\\\\y\""},
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(shownPath(path), shown);
}

}  // namespace rivo
