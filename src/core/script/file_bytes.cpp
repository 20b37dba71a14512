/*
 * Opens files without blocking and reads them into buffers that keep zero bytes after their
 * contents. OpenToRead refuses what is not a regular file or folder. ReadWaiting performs one
 * read, and when nothing is ready it polls for at most a bounded time. ReadWholeFile and
 * ReadFileInPieces loop over ReadWaiting and enforce the byte limit on the count actually read.
 * Failures come back as text in WholeFile; a failed allocation in PaddedBytes throws bad_alloc.
 */
#include "core/script/file_bytes.h"

#include "core/script/large_memory.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

namespace tarvik {
namespace {

// Reads into bytes until the end, or an error, or more than maxBytes.
void ReadToEnd(int fd, const std::string& path, std::uint64_t maxBytes,
               std::chrono::milliseconds patience, WholeFile& result) {
  // One byte more than the file's size, so that the end is seen without growing the buffer
  // unless the file grew meanwhile.
  struct stat status {};
  PaddedBytes& bytes = result.Bytes;
  // The size is only a hint. A size of 0, or one above the limit, reserves nothing here, and the
  // loop then grows the buffer instead.
  if (::fstat(fd, &status) == 0 && status.st_size > 0 &&
      static_cast<std::uint64_t>(status.st_size) <= maxBytes) {
    bytes.Reserve(static_cast<std::size_t>(status.st_size) + 1);
  }
  for (;;) {
    if (bytes.Size() == bytes.Capacity()) {
      // Doubling, from at least 64 KiB, copies a file of unknown size only a logarithmic number of
      // times.
      bytes.Reserve(std::max<std::size_t>(bytes.Capacity() * 2, 1 << 16));
    }
    const ssize_t got =
        ReadWaiting(fd, bytes.FreeRoom(), bytes.Capacity() - bytes.Size(), patience);
    // A read of 0 bytes is the end of the file; the result stays Ok.
    if (got == 0) return;
    if (got < 0) {
      result.Error = ReadError(path, errno, patience);
      return;
    }
    bytes.Grew(static_cast<std::size_t>(got));
    // The check comes after the read, so up to one buffer's worth of bytes past the limit is read
    // before this fails.
    if (bytes.Size() > maxBytes) {
      result.Error = SizeLimitError(path, maxBytes);
      result.TooLarge = true;
      return;
    }
  }
}

}  // namespace

FileDescriptor::~FileDescriptor() {
  // Only a valid descriptor is closed. -1 marks none, which is also what a moved-from descriptor
  // holds.
  if (fd_ >= 0) ::close(fd_);
}

// Data() returns this while no block exists, so even an empty buffer has kPadding zero bytes past
// its end.
const char PaddedBytes::kNoBytes[kPadding] = {};

PaddedBytes::PaddedBytes(std::string_view bytes) {
  // For an empty view, Reserve(0) still allocates the padding, so FreeRoom() and Grew(0) have a
  // block to work on.
  Reserve(bytes.size());
  if (!bytes.empty()) std::memcpy(FreeRoom(), bytes.data(), bytes.size());
  Grew(bytes.size());
}

void PaddedBytes::Free::operator()(char* p) const {
  // FreeLarge is given the same size the block was allocated with; it uses that size to decide how
  // to release the block.
  FreeLarge(p, Size);
}

void PaddedBytes::Reserve(std::size_t capacity) {
  // A buffer never shrinks: asking for no more than the current capacity does nothing once a block
  // exists.
  if (data_ && capacity <= capacity_) return;
  std::unique_ptr<char, Free> data(static_cast<char*>(AllocateLarge(capacity + kPadding)),
                                   Free{capacity + kPadding});
  // AllocateLarge reports no memory with null, so the failure is turned into a throw here.
  if (!data) throw std::bad_alloc();
  if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
  // Only the padding right after the kept bytes is zeroed; the rest of the new block stays unset
  // until a read fills it.
  std::memset(data.get() + size_, 0, kPadding);
  data_ = std::move(data);
  capacity_ = capacity;
}

void PaddedBytes::Grew(std::size_t count) {
  size_ += count;
  // Writes into FreeRoom() replace the old padding, so it is zeroed again after the new end. count
  // must not exceed Capacity() - Size().
  std::memset(data_.get() + size_, 0, kPadding);
}

std::string FileError(const std::string& path, const char* what, int error) {
  return "Cannot " + std::string(what) + " \"" + path + "\": " + std::strerror(error);
}

std::string SizeLimitError(const std::string& path, std::uint64_t maxBytes) {
  return "Cannot read \"" + path + "\": it is larger than the limit of " +
         std::to_string(maxBytes) + " bytes";
}

bool FileSizeAbove(const std::string& path, std::uint64_t maxBytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A size that cannot be read counts as not above the limit, which is then enforced while
  // reading.
  return !error && size > maxBytes;
}

FileDescriptor OpenToRead(const std::string& path, std::string& error) {
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY;
  errno = 0;
  // O_NONBLOCK lets the open return at once instead of waiting, for example on a FIFO that has no
  // writer.
  FileDescriptor file(::open(path.c_str(), kFlags | O_NONBLOCK));
  // A file leased by another program opens only once the lease is given up, which the system
  // bounds; without waiting, it does not open at all.
  if (file.Get() < 0 && errno == EWOULDBLOCK) {
    file = FileDescriptor(::open(path.c_str(), kFlags));
    // The flag is set again after opening, so reads still never block; ReadWaiting relies on this.
    if (file.Get() >= 0) ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) | O_NONBLOCK);
  }
  if (file.Get() < 0) {
    // If open failed without setting errno, ENOENT is used so that the message always gives a
    // reason.
    error = FileError(path, "open", errno != 0 ? errno : ENOENT);
    return {};
  }
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) {
    error = FileError(path, "open", errno);
    return {};
  }
  // The check is made on what was actually opened, not on the name. Something swapped in after
  // SpecialFileError is refused here too. A folder passes, and its read fails later.
  if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
    error = "Cannot open \"" + path + "\": not a regular file";
    return {};
  }
  return file;
}

ssize_t ReadWaiting(int fd, char* into, std::size_t room, std::chrono::milliseconds patience) {
  for (;;) {
    const ssize_t got = ::read(fd, into, room);
    if (got >= 0) return got;
    // A read interrupted by a signal is retried at once.
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    pollfd ready{fd, POLLIN, 0};
    // Waits up to patience for input. A result of 0 means nothing came in that time.
    const int waited = ::poll(&ready, 1, static_cast<int>(patience.count()));
    if (waited == 0) {
      errno = ETIMEDOUT;
      return -1;
    }
    // A ready descriptor, or a poll interrupted by a signal, goes back round to read again.
    if (waited < 0 && errno != EINTR) return -1;
  }
}

std::string ReadError(const std::string& path, int error, std::chrono::milliseconds patience) {
  if (error != ETIMEDOUT) return FileError(path, "read", error);
  // The count is truncated to whole seconds: 1500 ms reports "1 second".
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(patience).count();
  return "Cannot read \"" + path + "\": nothing came from it for " + std::to_string(seconds) +
         (seconds == 1 ? " second" : " seconds") + ", as from a device or a stream that has no end";
}

std::string SpecialFileError(const std::string& path) {
  std::error_code error;
  const auto type = std::filesystem::status(path, error).type();
  // If the status cannot be read, the result is empty text, leaving that failure for the open to
  // report.
  if (error || type == std::filesystem::file_type::regular ||
      type == std::filesystem::file_type::directory) {
    return {};
  }
  return "Cannot open \"" + path + "\": not a regular file";
}

WholeFile ReadWholeFile(const std::string& path, std::uint64_t maxBytes) {
  WholeFile result;
  const FileDescriptor file = OpenToRead(path, result.Error);
  if (file.Get() < 0) return result;
  return ReadWholeFile(file, path, maxBytes);
}

WholeFile ReadWholeFile(const FileDescriptor& file, const std::string& path, std::uint64_t maxBytes,
                        std::chrono::milliseconds patience) {
  WholeFile result;
  ReadToEnd(file.Get(), path, maxBytes, patience, result);
  // On any failure the bytes read so far are dropped, so only an Ok result carries bytes.
  if (!result.Ok()) result.Bytes = PaddedBytes();
  return result;
}

WholeFile ReadFileInPieces(const std::string& path,
                           const std::function<bool(const char*, std::size_t)>& take,
                           std::uint64_t maxBytes, std::size_t pieceSize) {
  WholeFile result;
  const FileDescriptor file = OpenToRead(path, result.Error);
  if (file.Get() < 0) return result;
  PaddedBytes buffer;
  // The one buffer is used again for every piece. Each read starts at its beginning, and nothing
  // is kept from one piece to the next.
  buffer.Reserve(pieceSize);
  std::uint64_t total = 0;
  for (;;) {
    const ssize_t got = ReadWaiting(file.Get(), buffer.FreeRoom(), pieceSize);
    // At the end of the file the result is Ok and its Bytes are empty, since every byte went to
    // take.
    if (got == 0) return result;
    if (got < 0) {
      result.Error = ReadError(path, errno);
      return result;
    }
    total += static_cast<std::uint64_t>(got);
    if (total > maxBytes) {
      result.Error = SizeLimitError(path, maxBytes);
      result.TooLarge = true;
      return result;
    }
    // When take returns false, reading stops with an Ok result and the rest of the file unread.
    if (!take(buffer.Data(), static_cast<std::size_t>(got))) return result;
  }
}

}  // namespace tarvik
