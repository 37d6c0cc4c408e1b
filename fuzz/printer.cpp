// quivanto-print in-process: arguments, Scale.txt, Tuning.txt, Instruments.txt
// and standard input all come from the fuzz input; files live in memory,
// never on disk, and so does the sound.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/printer.h"
#include "datafile/data_file.h"
#include "datafile/file_source.h"

namespace {

using namespace quivanto;

void Require(bool ok) {
  if (!ok) std::abort();
}

// Arguments a command line is likely to hold, so that short inputs reach
// every option; any other argument is free text.
constexpr std::string_view kKnownArgs[] = {
    "--bar",         "--transpose",    "--scales",        "/d/Scale.txt", "--tuning-file",
    "/d/Tuning.txt", "--tuning",       "--list-scales",   "--help",       "--version",
    "--",            "--transpose=-1", "--tuning=D,A,F#,D,A,D", "--scales=/d/Missing.txt",
    "9223372036854775807", "-9223372036854775808", "DscDorian", "Abm/G7",
    "--instrument",  "ukulele",        "--list-instruments", "--frets",   "24",
    "--left-handed", "--voicings",     "2",               "all",          "--inversions",
    "--tuning=G,D,A,E", "--tuning=E,B,G,D,A,E,B,F#", "--picture=/d/x.svg", "--dark", "--scale=2",
    "--sound=/d/x.wav", "--sound=/locked/x.wav", "--name", "x32010", "x 0 2 0 1 0", "3 2 1 1 3 1",
};

// --sound writes here, not to the disk: a folder named locked refuses.
bool WriteInMemory(const std::string& path, std::string_view bytes, std::string& error) {
  Require(bytes.size() >= 44 && bytes.substr(0, 4) == "RIFF");
  if (path.rfind("/locked/", 0) != 0) return true;
  error = path + ": cannot write: Permission denied";
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool terminal = input.ConsumeBool();
  const bool haveScales = input.ConsumeBool();
  const bool haveTuning = input.ConsumeBool();
  const bool haveInstruments = input.ConsumeBool();
  std::vector<std::string> args(input.ConsumeIntegralInRange<std::size_t>(0, 6));
  bool utf8Args = true;
  for (std::string& arg : args) {
    const std::size_t pick = input.ConsumeIntegralInRange<std::size_t>(0, 2 * std::size(kKnownArgs));
    arg = pick < std::size(kKnownArgs) ? std::string(kKnownArgs[pick]) : input.ConsumeRandomLengthString(64);
    utf8Args = utf8Args && IsValidUtf8(arg);
  }

  MemoryFileSource files;
  if (haveScales) files.Add("/d/Scale.txt", input.ConsumeRandomLengthString(4096));
  if (haveTuning) files.Add("/d/Tuning.txt", input.ConsumeRandomLengthString(256));
  if (haveInstruments) files.Add("/d/Instruments.txt", input.ConsumeRandomLengthString(1024));
  files.AddUnreadable("/d/Locked.txt", "Permission denied");

  PrinterEnvironment env;
  env.data.currentDir = "/d";
  env.data.xdgDataHome = "/x";
  env.files = &files;
  env.stdoutIsTerminal = terminal;
  env.writeFile = WriteInMemory;

  std::istringstream in(input.ConsumeRemainingBytesAsString());
  std::ostringstream out, err;
  const int status = RunPrinter(args, in, out, err, env);

  Require(status == kExitOk || status == kExitChordError || status == kExitUsage);
  const std::string printed = out.str();
  const std::string messages = err.str();
  Require(IsValidUtf8(printed));
  if (utf8Args) Require(IsValidUtf8(messages));
  Require(messages.empty() || messages.back() == '\n');
  if (status == kExitUsage) Require(printed.empty() && !messages.empty());
  return 0;
}
