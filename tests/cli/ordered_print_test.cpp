/*
 * Checks that printing lines on several threads gives the same output, messages and exit status as
 * a plain loop over PrintChord. OneByOne is that loop and the reference, and InOrder runs
 * PrintLinesInOrder over string streams; both return a Printed, so the results compare field by
 * field. The large inputs come from ManyLines and Joined. The last test feeds the input piece by
 * piece instead, to see that answers are written before more input is read.
 */
#include "cli/ordered_print.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <streambuf>

#include "cli/printer.h"
#include "datafile/data_file.h"

namespace quivanto {
namespace {

PrintJob Job(bool barOnly) {
  PrintJob job;
  job.library = ScaleLibrary::FromLines(ReadDataFile(QUIVANTO_TEST_DATA "/scales.txt").lines);
  job.barOnly = barOnly;
  return job;
}

struct Printed {
  std::string out, err;
  int status = kExitOk;
};

// What printing the lines one by one gives.
Printed OneByOne(const std::vector<std::string>& lines, const PrintJob& job) {
  // The rules the threaded printer has to match: one trailing carriage return is dropped, a line
  // of nothing but spaces gives no output, and one failing chord sets the status for the whole
  // run, whatever follows it.
  Printed p;
  for (const std::string& line : lines) {
    std::string_view text = line;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.find_first_not_of(' ') == std::string_view::npos) continue;
    const ChordOutput c = PrintChord(text, job);
    p.out += c.text;
    if (!c.message.empty()) p.err += c.message + "\n";
    if (c.error) p.status = kExitChordError;
  }
  return p;
}

Printed InOrder(const std::string& input, const PrintJob& job, unsigned threads) {
  std::istringstream in(input);
  std::ostringstream out, err;
  Printed p;
  p.status = PrintLinesInOrder(in, job, out, err, threads);
  p.out = out.str();
  p.err = err.str();
  return p;
}

// Enough lines for several batches, with every kind of message among them.
std::vector<std::string> ManyLines() {
  const std::vector<std::string> kinds = {"Dm7",  "C/E\r",   "Abm/G7", "DscDorian", "H7",    "   ", "",
                                          "Dsc",  "EscNone", " C",     "ドm7",      "Cm(maj7)", "FscLong",
                                          "Bbsc/E", "\x83\x68m7"};
  std::vector<std::string> lines;
  // Steps through the 15 kinds so that their order shifts: 15 lines further on the index has moved
  // by 110, which is 5 modulo 15, so the pattern repeats only after 45 lines. Every kind turns up.
  for (std::size_t i = 0; i < 400000; ++i) lines.push_back(kinds[(i * 7 + i / 3) % kinds.size()]);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, bool finalLf) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  // Takes off just the last line feed, so the input ends in the middle of its last line.
  if (!finalLf && !text.empty()) text.pop_back();
  return text;
}

struct Case {
  const char* name;
  unsigned threads;
  bool barOnly;
  bool finalLf;
};

class PrintLinesInOrderTest : public ::testing::TestWithParam<Case> {};

TEST_P(PrintLinesInOrderTest, GivesWhatPrintingOneByOneGives) {
  const Case& c = GetParam();
  const PrintJob job = Job(c.barOnly);
  std::vector<std::string> lines = ManyLines();
  // Each chord now prints a whole diagram instead of one bar, so far fewer lines already make a
  // large output.
  if (!c.barOnly) lines.resize(20000);
  const Printed want = OneByOne(lines, job);
  const Printed got = InOrder(Joined(lines, c.finalLf), job, c.threads);
  EXPECT_EQ(got.status, want.status);
  // Compared inside EXPECT_TRUE so that a failure reports the two sizes and not the whole texts.
  EXPECT_TRUE(got.out == want.out) << "output differs, " << got.out.size() << " bytes for " << want.out.size();
  EXPECT_TRUE(got.err == want.err) << "messages differ, " << got.err.size() << " bytes for " << want.err.size();
}

INSTANTIATE_TEST_SUITE_P(
    Threads, PrintLinesInOrderTest,
    ::testing::Values(Case{"OneThread", 1, true, true}, Case{"TwoThreads", 2, true, true},
                      Case{"SevenThreadsNoFinalLineEnd", 7, true, false},
                      Case{"DiagramsOnFourThreads", 4, false, true}),
    [](const auto& info) { return info.param.name; });

TEST(PrintLinesInOrderEdgeTest, ALineLongerThanABatchStaysOneLine) {
  const PrintJob job = Job(true);
  // Lines of about 3 and 2 million characters between short ones; the second also ends the input
  // without a line feed. Splitting either would give extra chords, and so extra bars or messages.
  const std::vector<std::string> lines = {"C", "D" + std::string(3 << 20, '7'), "E", "Fsc" + std::string(2 << 20, 'x')};
  const Printed got = InOrder(Joined(lines, false), job, 4);
  const Printed want = OneByOne(lines, job);
  EXPECT_EQ(got.out, want.out);
  EXPECT_EQ(got.err, want.err);
}

TEST(PrintLinesInOrderEdgeTest, OnlyBlankLinesPrintNothing) {
  const Printed got = InOrder("\n  \r\n\n", Job(true), 4);
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.status, kExitOk);
}

// Hands out its pieces one at a time, with nothing more available in
// between, as a pipe does when its writer waits for the answer.
class Pieces : public std::streambuf {
 public:
  // The callback gets the index of the piece about to be handed out. Pieces must not be empty, as
  // underflow returns the first character of the new one.
  Pieces(std::vector<std::string> pieces, std::function<void(std::size_t)> before)
      : pieces_(std::move(pieces)), before_(std::move(before)) {}

 protected:
  int_type underflow() override {
    // underflow only peeks: while characters remain it returns the current one and moves nothing
    // on.
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (next_ == pieces_.size()) return traits_type::eof();
    // Runs before the piece becomes readable, so it sees just what was written in answer to the
    // earlier ones. At the end of input it is not called, which keeps the count at one call per
    // piece.
    before_(next_);
    std::string& p = pieces_[next_++];
    // The stream reads straight from the stored string, which stays valid because pieces_ is not
    // changed after construction.
    setg(p.data(), p.data(), p.data() + p.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::vector<std::string> pieces_;
  std::function<void(std::size_t)> before_;
  std::size_t next_ = 0;
};

TEST(PrintLinesInOrderEdgeTest, AnswersEachLineBeforeReadingOn) {
  std::ostringstream out, err;
  std::vector<std::string> seen;
  // The second piece ends inside a line: Dm7 must be answered before the third is read, while the
  // H has to wait for its line feed.
  Pieces pieces({"C\n", "Dm7\nH", "\n"}, [&](std::size_t) { seen.push_back(out.str()); });
  std::istream in(&pieces);
  EXPECT_EQ(PrintLinesInOrder(in, Job(true), out, err, 4), kExitChordError);
  const std::string c = "p1|  |  |  |M3|  |  |p5|  |  |  |  |\n";
  const std::string dm7 = "m7|  |p1|  |  |m3|  |  |  |p5|  |  |\n";
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1], c);
  EXPECT_EQ(seen[2], c + dm7);
  // The H alone is a chord error, yet it still prints an empty bar.
  EXPECT_EQ(out.str(), c + dm7 + std::string(EmptyBar) + "\n");
}

}  // namespace
}  // namespace quivanto
