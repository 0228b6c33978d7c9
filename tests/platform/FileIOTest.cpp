#include "platform/FileIO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ond;

TEST(FileIO, WritesAndReadsBack)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.onx").toStdString();
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    std::string err;
    ASSERT_TRUE(WriteFileSafely(path, bytes, &err)) << err;
    auto back = ReadWholeFile(path, &err);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, bytes);
}

TEST(FileIO, FailedWriteKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.onx").toStdString();
    const std::vector<std::uint8_t> old = {7, 7};
    ASSERT_TRUE(WriteFileSafely(path, old, nullptr));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    std::string err;
    const std::vector<std::uint8_t> fresh = {1};
    const bool ok = WriteFileSafely(path, fresh, &err);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (ok)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(*ReadWholeFile(path, nullptr), old);
}

TEST(FileIO, MissingFileReportsAMessage)
{
    std::string err;
    EXPECT_FALSE(ReadWholeFile("/nonexistent/x.onx", &err));
    EXPECT_NE(err.find("x.onx"), std::string::npos);
}

TEST(FileIO, WriteIntoAFileAsFolderFails)
{
    QTemporaryDir dir;
    const std::string blocker = dir.filePath("plain").toStdString();
    ASSERT_TRUE(WriteFileSafely(blocker, std::vector<std::uint8_t>{1}, nullptr));
    std::string err;
    EXPECT_FALSE(WriteFileSafely(blocker + "/x.onx", std::vector<std::uint8_t>{1}, &err));
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(*ReadWholeFile(blocker, nullptr), std::vector<std::uint8_t>{1});
}
