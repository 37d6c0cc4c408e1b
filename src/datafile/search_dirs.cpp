#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "datafile/data_file.h"

namespace quivanto {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string DirName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string ExecutableDir(const char* argv0) {
  std::string buf(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
  if (n > 0 && static_cast<std::size_t>(n) < buf.size()) {
    buf.resize(static_cast<std::size_t>(n));
    return DirName(buf);
  }
  // Without /proc: a path in argv[0] still tells the folder.
  if (argv0 != nullptr && std::string_view(argv0).find('/') != std::string_view::npos) {
    if (char* real = realpath(argv0, nullptr)) {
      std::string dir = DirName(real);
      std::free(real);
      return dir;
    }
  }
  return "";
}

}  // namespace

DataEnvironment DataEnvironment::FromProcess(const char* argv0) {
  DataEnvironment env;
  env.xdgDataHome = Env("XDG_DATA_HOME");
  env.home = Env("HOME");
  env.executableDir = ExecutableDir(argv0);
  return env;
}

std::string JoinPath(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

std::vector<std::string> DataSearchDirs(const DataEnvironment& env) {
  std::vector<std::string> dirs;
  dirs.push_back(env.currentDir.empty() ? "." : env.currentDir);
  // Only an absolute $XDG_DATA_HOME counts.
  if (!env.xdgDataHome.empty() && env.xdgDataHome[0] == '/') {
    dirs.push_back(JoinPath(env.xdgDataHome, "quivanto"));
  } else if (!env.home.empty()) {
    dirs.push_back(JoinPath(env.home, ".local/share/quivanto"));
  }
  if (!env.executableDir.empty()) {
    dirs.push_back(env.executableDir);
    dirs.push_back(JoinPath(DirName(env.executableDir), "share/quivanto"));
  }
  std::vector<std::string> unique;
  for (auto& d : dirs) {
    if (std::find(unique.begin(), unique.end(), d) == unique.end()) unique.push_back(std::move(d));
  }
  return unique;
}

}  // namespace quivanto
