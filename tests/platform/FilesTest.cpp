#include "platform/Files.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>

#include "platform/Thread.h"
#include "support/TemporaryFolder.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace vx {
namespace {

using Names = std::vector<std::string>;

TEST(Files, JoinsWithOneSeparator) {
    EXPECT_EQ(JoinPath(L"a", L"b"), std::wstring(L"a") + kPathSeparator + L"b");
    EXPECT_EQ(JoinPath(L"a/", L"b"), L"a/b");
    EXPECT_EQ(JoinPath(L"C:\\", L"b"), L"C:\\b");
    EXPECT_EQ(JoinPath(L"", L"b"), L"b");
}

TEST(Files, ReplacesAFileByteForByteAndLeavesNothingBeside) {
    const CTemporaryFolder folder;
    const std::string bytes("a\r\nb\n\0\x1A\xFF", 8);
    folder.Write("file", "a longer text that was there before");

    ASSERT_TRUE(WriteWholeFile(folder.GetPath("file"), bytes));
    EXPECT_EQ(folder.Read("file"), bytes);
    EXPECT_EQ(ReadWholeFile(folder.GetPath("file")), bytes);
    EXPECT_EQ(folder.List(), Names{"file"});
}

TEST(Files, WorksInAFolderWithANonLatinName) {
    const CTemporaryFolder root;
    const std::wstring folder = JoinPath(root.GetPath(), L"Наборы");
    ASSERT_TRUE(MakeFolder(folder));
    EXPECT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(MakeFolder(JoinPath(folder, L"inner")));
    ASSERT_TRUE(WriteWholeFile(JoinPath(folder, L"кожа 肌.xml"), "x"));
    EXPECT_EQ(ListFileNames(folder), std::vector<std::wstring>{L"кожа 肌.xml"});
}

TEST(Files, ReportsWhatCannotBeDone) {
    const CTemporaryFolder folder;
    folder.Write("folder/file", "old");
    folder.Write("huge", std::string(kMaxFileSize + 1, 'x'));

    EXPECT_FALSE(WriteWholeFile(folder.GetPath("folder"), "x"));
    EXPECT_FALSE(WriteWholeFile(folder.GetPath("missing/file"), "x"));
    EXPECT_FALSE(WriteWholeFile(folder.GetPath("folder/file"), std::string(kMaxFileSize + 1, 'x')));
    EXPECT_FALSE(MakeFolder(folder.GetPath("folder/file")));
    for (const char* name : {"folder", "missing"}) EXPECT_FALSE(ReadWholeFile(folder.GetPath(name))) << name;
    EXPECT_EQ(ReadWholeFile(folder.GetPath("huge")), "");
    EXPECT_FALSE(CopyWholeFile(folder.GetPath("huge"), folder.GetPath("folder/file"), true));
    EXPECT_FALSE(RemoveFile(folder.GetPath("folder")));
    EXPECT_FALSE(RemoveFile(folder.GetPath("missing/file"))) << "its drive may only be away";
    EXPECT_TRUE(RemoveFile(folder.GetPath("missing")));
    EXPECT_FALSE(ListFileNames(L"")) << "not the current directory";

    EXPECT_EQ(folder.Read("folder/file"), "old");
    EXPECT_EQ(folder.List(), (Names{"folder", "huge"}));
}

TEST(Files, AWriteThatFailsOnTheWayLeavesTheOldFileWhole) {
    const CTemporaryFolder folder;
    folder.Write("file", "old");
    const std::string bytes(5000, 'n');
#ifdef _WIN32
    // The runtime does not share what it opens for deletion, so the replacing fails.
    std::ifstream holder(std::filesystem::path(folder.GetPath("file")));
    const bool isWritten = WriteWholeFile(folder.GetPath("file"), bytes);
    holder.close();
#else
    // The disk is full after 100 bytes.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{100, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool isWritten = WriteWholeFile(folder.GetPath("file"), bytes);
    setrlimit(RLIMIT_FSIZE, &usual);
#endif
    EXPECT_FALSE(isWritten);
    EXPECT_EQ(folder.Read("file"), "old");
    EXPECT_EQ(folder.List(), Names{"file"});
}

// The writers share nothing but the file system, like two hosts.
TEST(Files, WritersAtTheSameTimeLeaveOnlyWholeFiles) {
    const CTemporaryFolder folder;
    const std::wstring path = folder.GetPath("file");
    const std::array versions{std::string(30'000, 'a'), std::string(70'000, 'b')};
    ASSERT_TRUE(WriteWholeFile(path, versions[0]));

    std::atomic<int> written = 0, torn = 0;
    std::array<CThread, 2> writers;
    for (std::size_t index = 0; index < writers.size(); ++index) {
        ASSERT_TRUE(writers[index].Start([&, index] {
            for (int round = 0; round < 25; ++round) {
                written += WriteWholeFile(path, versions[index]);
                const auto bytes = ReadWholeFile(path);
                torn += bytes && bytes != versions[0] && bytes != versions[1];
            }
        }));
    }
    for (CThread& writer : writers) writer.Join();

    EXPECT_GT(written, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(folder.List(), Names{"file"});
}

TEST(Files, CopiesOverATargetOnlyWhenAskedAndNeverHarmsTheSource) {
    const CTemporaryFolder folder;
    folder.Write("a", "source");
    folder.Write("b", "target");

    EXPECT_FALSE(CopyWholeFile(folder.GetPath("a"), folder.GetPath("b"), false));
    EXPECT_FALSE(CopyWholeFile(folder.GetPath("missing"), folder.GetPath("b"), true));
    EXPECT_EQ(folder.Read("b"), "target");

    EXPECT_TRUE(CopyWholeFile(folder.GetPath("a"), folder.GetPath("b"), true));
    EXPECT_TRUE(CopyWholeFile(folder.GetPath("a"), folder.GetPath("c"), false));
    EXPECT_TRUE(CopyWholeFile(folder.GetPath("a"), folder.GetPath("./a"), true));
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(folder.Read(name), "source") << name;

    EXPECT_TRUE(IsSameFile(folder.GetPath("a"), folder.GetPath("./a")));
    EXPECT_FALSE(IsSameFile(folder.GetPath("a"), folder.GetPath("b")));
}

}  // namespace
}  // namespace vx
