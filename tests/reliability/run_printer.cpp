/*
 * Runs the printer either as a function call on a worker thread or as a copied program in a child
 * process, and returns its status and both outputs in a PrinterRun. The overload taking a folder
 * only builds the lookup environment and hands over to the one that does the work. Both ways wait
 * for a limited time, but a hang in-process ends the whole test program, whereas a hung child
 * costs just that run.
 */
#include "run_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <sstream>
#include <thread>

#include "child_process.h"
#include "cli/printer.h"
#include "datafile/temp_dir.h"

namespace quivanto::testing {

PrinterRun RunInProcess(const std::vector<std::string>& args, const std::string& in, const std::string& dir) {
  PrinterEnvironment env;
  env.data.currentDir = dir;
  env.data.xdgDataHome = dir + "/xdg";
  env.data.home = dir;
  return RunInProcess(args, in, env);
}

PrinterRun RunInProcess(const std::vector<std::string>& args, const std::string& in, const PrinterEnvironment& env) {
  // The async policy is needed: a deferred task would never become ready, and the wait below would
  // take it for a hang. Capturing by reference holds because this function leaves only after the
  // task has finished or by ending the process.
  auto run = std::async(std::launch::async, [&] {
    std::istringstream input(in);
    std::ostringstream out, err;
    PrinterRun r;
    r.status = RunPrinter(args, input, out, err, env);
    r.out = out.str();
    r.err = err.str();
    return r;
  });
  if (run.wait_for(std::chrono::seconds(kDeadlineSeconds)) != std::future_status::ready) {
    // The hung thread cannot be joined; leave at once so the failure shows.
    std::fprintf(stderr, "quivanto-print hung for %d s in %s\n", kDeadlineSeconds, env.data.currentDir.c_str());
    std::_Exit(1);
  }
  return run.get();
}

PrinterRun RunProgram(const std::vector<std::string>& args, const std::string& in, const std::string& dir,
                      const std::string& stdoutPath) {
  const std::string inPath = dir + "/.stdin", errPath = dir + "/.stderr";
  const std::string outPath = stdoutPath.empty() ? dir + "/.stdout" : stdoutPath;
  // The temporary stream closes at the end of this statement, so the whole input is on disk before
  // the child opens it.
  std::ofstream(inPath, std::ios::binary) << in;

  std::vector<std::string> env = {"HOME=" + dir, "XDG_DATA_HOME=" + dir + "/xdg", "LC_ALL=C"};
  std::vector<char*> argv, envp;
  std::string program = dir + "/bin/quivanto-print";
  std::filesystem::create_directories(dir + "/bin");
  // Overwriting lets a test run the program more than once in the same folder.
  std::filesystem::copy_file(QUIVANTO_PRINT_PROGRAM, program, std::filesystem::copy_options::overwrite_existing);
  argv.push_back(program.data());
  // execve takes pointers to writable characters, so the arguments are copied; the copies must
  // outlive the fork.
  std::vector<std::string> argsCopy = args;
  for (auto& a : argsCopy) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  // As root every file is readable; run as nobody so that permissions count.
  const bool dropRoot = geteuid() == 0;
  // Nobody needs to enter the folder to start the program and read its data.
  if (dropRoot) chmod(dir.c_str(), 0755);
  const pid_t pid = fork();
  if (pid == 0) {
    const int fdIn = open(inPath.c_str(), O_RDONLY);
    const int fdOut = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int fdErr = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The files are opened before the change of user, since an open descriptor keeps working after
    // it.
    if (fdIn < 0 || fdOut < 0 || fdErr < 0 || chdir(dir.c_str()) != 0) _exit(127);
    dup2(fdIn, 0);
    dup2(fdOut, 1);
    dup2(fdErr, 2);
    if (dropRoot && !BecomeNobody()) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  PrinterRun r;
  if (pid < 0) return r;
  r.status = WaitWithDeadline(pid);
  // After a negative status the output files are not read, as they may be cut short.
  if (r.status < 0) {
    r.err = "killed after the deadline";
    return r;
  }
  if (stdoutPath.empty()) r.out = ReadBytes(outPath);
  r.err = ReadBytes(errPath);
  return r;
}

std::string SearchedDirs(const std::string& dir, bool program) {
  if (!program) return dir + ", " + dir + "/xdg/quivanto";
  return "., " + dir + "/xdg/quivanto, " + dir + "/bin, " + dir + "/share/quivanto";
}

}  // namespace quivanto::testing
