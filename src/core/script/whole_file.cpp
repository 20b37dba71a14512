#include "core/script/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace tarvik {
namespace {

// Longest part of the target's name kept in the temporary one, so that the temporary name stays
// within the usual limit of 255 bytes.
constexpr std::size_t kKeptNameBytes = 200;
constexpr int kNameAttempts = 100;

std::string Reason(int error) {
  return std::strerror(error != 0 ? error : EIO);
}

// Why path must not be replaced, or an empty text.
std::string RefusalOf(const std::filesystem::path& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    return errno == ENOENT ? std::string() : Reason(errno);
  }
  if (S_ISLNK(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  // The superuser passes access(), yet a file nobody may write is still meant to stay.
  const bool writable =
      (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(path.c_str(), W_OK) == 0;
  return writable ? std::string() : "it is read-only";
}

// ".NAME.XXXXXXXX" in path's folder, the X random letters and digits.
std::filesystem::path TemporaryName(const std::filesystem::path& path, std::mt19937_64& random) {
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string name = "." + path.filename().native().substr(0, kKeptNameBytes) + ".";
  for (int i = 0; i < 8; ++i) name += kLetters[pick(random)];
  return path.parent_path() / name;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  return WriteWholeFileFrom(path, [bytes](const ByteSink& sink) {
    sink(bytes);
    return std::string();
  });
}

std::string WriteWholeFileFrom(const std::filesystem::path& path,
                               const std::function<std::string(const ByteSink& sink)>& produce) {
  if (std::string refusal = RefusalOf(path); !refusal.empty()) return refusal;
  std::mt19937_64 random(std::random_device{}());
  std::filesystem::path temporary;
  int fd = -1;
  // Made anew ("excl"): whatever stands under a name already, a link above all, is not touched.
  for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
    temporary = TemporaryName(path, random);
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return Reason(errno);
  }
  if (fd < 0) return Reason(EEXIST);
  // Small pieces gather here before they are written; after a failed write the rest is dropped.
  constexpr std::size_t kBufferBytes = std::size_t{1} << 16;
  std::string buffer;
  buffer.reserve(kBufferBytes);
  bool written = true;
  int error = 0;
  const auto writeOut = [&](std::string_view bytes) {
    if (written && !WriteAll(fd, bytes)) {
      written = false;
      error = errno;
    }
  };
  const auto flush = [&] {
    writeOut(buffer);
    buffer.clear();
  };
  const ByteSink sink = [&](std::string_view piece) {
    if (buffer.size() + piece.size() > kBufferBytes) flush();
    if (piece.size() >= kBufferBytes) {
      writeOut(piece);
    } else {
      buffer.append(piece);
    }
  };
  std::string refused = produce(sink);
  flush();
  if (!refused.empty() && written) written = false;
  if (close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && rename(temporary.c_str(), path.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    unlink(temporary.c_str());
    return refused.empty() ? Reason(error) : refused;
  }
  return {};
}

}  // namespace tarvik
