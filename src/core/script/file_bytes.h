// Reading a whole file into one buffer, for a scan that goes through it once.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tarvik {

// Bytes followed by kPadding zero bytes that belong to none of them: a scan may read whole
// 16-byte blocks past the end, and always meets a NUL there.
class PaddedBytes {
 public:
  static constexpr std::size_t kPadding = 16;

  PaddedBytes() = default;
  explicit PaddedBytes(std::string_view bytes);

  const char* Data() const { return data_ ? data_.get() : kNoBytes; }
  std::size_t Size() const { return size_; }
  std::string_view View() const { return {Data(), size_}; }

  // Filling from a reader: room for `capacity` bytes in all, the bytes kept so far preserved.
  void Reserve(std::size_t capacity);
  std::size_t Capacity() const { return capacity_; }
  char* FreeRoom() { return data_.get() + size_; }
  // Counts `count` more bytes written to FreeRoom() and pads again after them.
  void Grew(std::size_t count);

 private:
  static const char kNoBytes[kPadding];
  // Knows the size the block was asked for, which releasing it needs.
  struct Free {
    Free() noexcept : Size(0) {}
    explicit Free(std::size_t size) noexcept : Size(size) {}
    void operator()(char* p) const;
    std::size_t Size;
  };

  std::unique_ptr<char, Free> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// A file descriptor, closed when it goes; -1 for none.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();
  int Get() const { return fd_; }

 private:
  int fd_ = -1;
};

// "Cannot WHAT "PATH": REASON", as every file error of the script model reads.
std::string FileError(const std::string& path, const char* what, int error);

// "Cannot read "PATH": it is larger than the limit of N bytes".
std::string SizeLimitError(const std::string& path, std::uint64_t maxBytes);

// Whether path is a regular file of more than maxBytes; false when its size cannot be told.
bool FileSizeAbove(const std::string& path, std::uint64_t maxBytes);

// Refuses pipes, sockets and devices, whose reading could wait forever for a writer: the error
// for one of them, else an empty text. A folder is left to the reading to report.
std::string SpecialFileError(const std::string& path);

// How long a read waits for a file that has nothing to give yet and no end either, such as a
// kernel's log, before it gives up. A script file on a disk never makes a read wait so.
inline constexpr std::chrono::milliseconds kReadPatience{10000};

// Opens path for reading without waiting on it. What is opened must be a regular file or a
// folder (whose reading fails): a pipe, a socket or a device is refused, also one put in place
// of the file after its name was checked, whose opening could wait forever for a writer. Reads
// from what is opened never block; ReadWaiting waits for them. On failure, no file and error
// says why, naming path.
FileDescriptor OpenToRead(const std::string& path, std::string& error);

// One read of up to room bytes from a file OpenToRead opened: the count read, 0 at its end, or
// -1 with errno set. A file that has nothing to give yet is waited for, patience at most; after
// that the read fails with ETIMEDOUT.
ssize_t ReadWaiting(int fd, char* into, std::size_t room,
                    std::chrono::milliseconds patience = kReadPatience);

// "Cannot read "PATH": REASON", ETIMEDOUT telling how long nothing came.
std::string ReadError(const std::string& path, int error,
                      std::chrono::milliseconds patience = kReadPatience);

// Either the file's bytes, or an error that names the file and the reason.
struct WholeFile {
  PaddedBytes Bytes;
  std::string Error;
  bool TooLarge = false;  // failed because the file holds more than the bytes allowed
  bool Ok() const { return Error.empty(); }
};

// Reads the file to its end with plain reads into one buffer sized from the file. No copy of the
// file is mapped: a file that another program cuts short meanwhile gives fewer bytes, never a
// fault.
// Fails once more than maxBytes have been read.
WholeFile ReadWholeFile(const std::string& path,
                        std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());
// The same from a file OpenToRead opened, from where it stands; path names it in errors.
WholeFile ReadWholeFile(const FileDescriptor& file, const std::string& path,
                        std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max(),
                        std::chrono::milliseconds patience = kReadPatience);

// Reads the file to its end in pieces of up to pieceSize bytes into one buffer used again for
// each, handing each piece to take, which may read kPadding bytes past its end. Stops early when
// take returns false, and fails as ReadWholeFile does once more than maxBytes have been read.
WholeFile ReadFileInPieces(const std::string& path,
                           const std::function<bool(const char*, std::size_t)>& take,
                           std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max(),
                           std::size_t pieceSize = std::size_t{256} << 10);

}  // namespace tarvik
