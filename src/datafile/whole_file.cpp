#include "datafile/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace quivanto {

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

// A fresh file beside the target that no one else has; -1 with errno.  The
// name is short whatever the target's, so that a name near the limit works.
int CreateBeside(const std::string& target, std::string& temporary) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string part(12, ' ');
    for (char& ch : part) ch = kLetters[letter(random)];
    temporary = FolderOf(target) + "/.quivanto-" + part + ".tmp";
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

// Writes over the file itself, so that every name of it (hard links) and its
// owner stay.  The room is taken first, so that a full disk or a size limit
// fails before a byte of the old picture changes.  0 or an errno.
int WriteInPlace(const std::string& target, std::string_view bytes) {
  const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const off_t size = static_cast<off_t>(bytes.size());
  int code = 0;
  if (size > 0 && fallocate(fd, 0, 0, size) != 0 && errno != EOPNOTSUPP) code = errno;
  if (code == 0 && !(WriteAll(fd, bytes) && ftruncate(fd, size) == 0 && fsync(fd) == 0)) code = errno;
  if (close(fd) != 0 && code == 0) code = errno;
  return code;
}

// A new file beside the target, renamed over it; 0, an errno, or -1 when an
// existing file cannot be replaced by one of the same owner and group.
int WriteBesideAndRename(const std::string& target, const struct stat* existing, std::string_view bytes) {
  std::string temporary;
  const int fd = CreateBeside(target, temporary);
  // A folder closed to us still lets us write a file we may write.
  if (fd < 0) return errno == EACCES && existing != nullptr ? -1 : errno;
  int code = 0;
  if (existing != nullptr && (fchown(fd, existing->st_uid, existing->st_gid) != 0 ||
                              fchmod(fd, existing->st_mode & 07777) != 0)) {
    code = -1;
  }
  // A new file gets 0666 less the umask.
  if (code == 0 && !(WriteAll(fd, bytes) && fsync(fd) == 0)) code = errno;
  if (close(fd) != 0 && code == 0) code = errno;
  if (code == 0 && rename(temporary.c_str(), target.c_str()) != 0) code = errno;
  // A sticky folder lets only the file's owner replace it.
  if (code == EPERM && existing != nullptr) code = -1;
  if (code != 0) {
    unlink(temporary.c_str());
    return code;
  }
  // The rename itself lasts once the folder is synced.
  const int folder = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return 0;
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
  // Whoever may not write the file may not replace it either, though the
  // folder would let a rename do so.
  if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return fail(errno);

  // A file of several names, or one the rename could not give back to its
  // owner, is written in place.
  int code = exists && existing.st_nlink > 1 ? -1 : WriteBesideAndRename(target, exists ? &existing : nullptr, bytes);
  if (code == -1) code = WriteInPlace(target, bytes);
  return code == 0 || fail(code);
}

}  // namespace quivanto
