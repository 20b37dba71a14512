// Reading a script never waits for ever on what is not a file on a disk: a pipe found where the
// script was named is refused at its opening, whether or not a writer ever comes, and a stream
// that gives nothing is given up after a while, the error naming the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "core/script/file_bytes.h"
#include "core/script/line_list.h"
#include "core/script/script_index.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

class FileReadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tarvik-reading-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    pipe_ = (dir_ / "lib.scr").string();
    ASSERT_EQ(::mkfifo(pipe_.c_str(), 0600), 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string pipe_;
};

// Each reader opens the name itself, as after a check of the name that a pipe put in the file's
// place since has outrun: none may wait at the opening for a writer that never comes.
TEST_F(FileReadingTest, EveryReaderRefusesAPipeAtItsOpening) {
  const std::function<std::string(const std::string&)> readers[] = {
      [](const std::string& path) { return ReadWholeFile(path).Error; },
      [](const std::string& path) {
        return ReadFileInPieces(path, [](const char*, std::size_t) { return true; }).Error;
      },
      [](const std::string& path) { return LoadLineList(path).Error; },
      [](const std::string& path) { return ReadScriptIndex(path, TextKept::kYes).Error; },
      [](const std::string& path) { return ReadScriptIndex(path, TextKept::kNo).Error; },
  };
  for (const auto& read : readers) {
    EXPECT_EQ(read(pipe_), "Cannot open \"" + pipe_ + "\": not a regular file");
  }
  std::string error;
  EXPECT_LT(OpenToRead(pipe_, error).Get(), 0);
  EXPECT_EQ(error, "Cannot open \"" + pipe_ + "\": not a regular file");
}

TEST_F(FileReadingTest, AStreamThatGivesNothingMoreIsGivenUpNamingTheFile) {
  const FileDescriptor reader(::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_GE(reader.Get(), 0);
  // The writer stays, silent after its first line: the stream has no end.
  const FileDescriptor writer(::open(pipe_.c_str(), O_WRONLY | O_CLOEXEC));
  ASSERT_GE(writer.Get(), 0);
  ASSERT_EQ(::write(writer.Get(), "Grid mm;\n", 9), 9);

  const WholeFile read = ReadWholeFile(reader, pipe_, kNoSizeLimit, std::chrono::milliseconds(0));
  EXPECT_FALSE(read.Ok());
  EXPECT_EQ(read.Error.rfind("Cannot read \"" + pipe_ + "\": nothing came from it", 0), 0)
      << read.Error;
  EXPECT_EQ(read.Bytes.Size(), 0U);
}

TEST_F(FileReadingTest, AStreamThatEndsIsReadWhole) {
  const FileDescriptor reader(::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_GE(reader.Get(), 0);
  {
    const FileDescriptor writer(::open(pipe_.c_str(), O_WRONLY | O_CLOEXEC));
    ASSERT_GE(writer.Get(), 0);
    ASSERT_EQ(::write(writer.Get(), "Grid mm;\n", 9), 9);
  }
  const WholeFile read = ReadWholeFile(reader, pipe_, kNoSizeLimit, std::chrono::milliseconds(0));
  EXPECT_TRUE(read.Ok()) << read.Error;
  EXPECT_EQ(read.Bytes.View(), "Grid mm;\n");
}

TEST(ReadError, SaysHowLongNothingCame) {
  EXPECT_EQ(ReadError("a.scr", ETIMEDOUT, std::chrono::seconds(10)),
            "Cannot read \"a.scr\": nothing came from it for 10 seconds, as from a device or a "
            "stream that has no end");
  EXPECT_EQ(ReadError("a.scr", EIO), FileError("a.scr", "read", EIO));
}

}  // namespace
}  // namespace tarvik
