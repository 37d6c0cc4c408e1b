#include "picture/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace quivanto::picture {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path finally names, links followed; errno set on false.
bool FollowLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    if (hops == kMaxLinks) {
      errno = ELOOP;
      return false;
    }
    std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t length = readlink(target.c_str(), link.data(), link.size());
    if (length < 0) return false;
    link.resize(static_cast<std::size_t>(length));
    target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
  }
}

// A fresh file beside the target that no one else has; -1 with errno.
int CreateBeside(const std::string& target, std::string& temporary) {
  static std::atomic<unsigned> counter{0};
  std::random_device seed;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = FolderOf(target) + "/." + NameOf(target) + "." + std::to_string(getpid()) + "-" +
                std::to_string(counter++) + "-" + std::to_string(seed() % 1000000) + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string& error) {
  const auto fail = [&](int code) {
    error = path + ": cannot write: " + std::strerror(code);
    return false;
  };
  std::string target;
  if (!FollowLinks(path, target)) return fail(errno);
  struct stat existing {};
  const bool exists = stat(target.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return fail(errno);
  if (exists && S_ISDIR(existing.st_mode)) return fail(EISDIR);
  // A rename would replace a device or a fifo rather than write to it.
  if (exists && !S_ISREG(existing.st_mode)) {
    error = path + ": cannot write: not a regular file";
    return false;
  }

  std::string temporary;
  const int fd = CreateBeside(target, temporary);
  if (fd < 0) return fail(errno);
  // An existing file keeps its mode; a new one gets 0666 less the umask.
  const bool written =
      (!exists || fchmod(fd, existing.st_mode & 07777) == 0) && WriteAll(fd, bytes) && fsync(fd) == 0;
  int code = written ? 0 : errno;
  if (close(fd) != 0 && code == 0) code = errno;
  if (code == 0 && rename(temporary.c_str(), target.c_str()) != 0) code = errno;
  if (code != 0) {
    unlink(temporary.c_str());
    return fail(code);
  }
  // The rename itself lasts once the folder is synced.
  const int folder = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

}  // namespace quivanto::picture
