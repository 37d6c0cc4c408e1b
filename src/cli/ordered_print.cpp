#include "cli/ordered_print.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/printer.h"

namespace quivanto {

namespace {

// A batch is cut once this much input is there or the input pauses; smaller
// batches are printed by the reading thread itself.
constexpr std::size_t kBatchBytes = 1 << 20;
constexpr std::size_t kSmallBatch = 16 << 10;
constexpr std::size_t kChunksPerThread = 4;
constexpr std::size_t kBatchesInFlight = 3;

struct Chunk {
  std::string_view input;  // whole lines, each ending in LF
  std::string out, err;
  bool error = false;
};

struct Batch {
  std::string bytes;
  std::vector<Chunk> chunks;
  std::size_t next = 0;  // first chunk no worker has taken
  std::size_t done = 0;
};

void PrintChunk(ChordPrinter& printer, Chunk& chunk) {
  std::string_view rest = chunk.input;
  chunk.out.reserve(rest.size() * 4);
  while (!rest.empty()) {
    const std::size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest.remove_prefix(nl + 1);
    if (!ChordOfInputLine(line)) continue;
    if (printer.Append(line, chunk.out, chunk.err)) chunk.error = true;
  }
}

// Splits the batch's lines into about `count` chunks of like size.
void Cut(Batch& batch, std::size_t count) {
  const std::string_view all = batch.bytes;
  const std::size_t step = std::max<std::size_t>(all.size() / count, 1);
  for (std::size_t start = 0; start < all.size();) {
    std::size_t end = std::min(start + step, all.size());
    if (end < all.size()) end = all.find('\n', end - 1) + 1;
    batch.chunks.push_back(Chunk{all.substr(start, end - start), {}, {}, false});
    start = end;
  }
}

// Workers take chunks of the batches in the order they were queued.
class Workers {
 public:
  // Throws std::system_error when not even one thread can be started.
  Workers(const PrintJob& job, unsigned count) {
    try {
      for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this, &job] { Work(job); });
    } catch (const std::system_error&) {
      if (threads_.empty()) throw;  // fewer threads than asked for still work
    }
  }
  ~Workers() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }

  void Queue(Batch* batch) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(batch);
    }
    wake_.notify_all();
  }

  void Wait(Batch* batch) {
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [batch] { return batch->done == batch->chunks.size(); });
  }

 private:
  void Work(const PrintJob& job) {
    ChordPrinter printer(job);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      Batch* batch = queue_.front();
      Chunk& chunk = batch->chunks[batch->next];
      if (++batch->next == batch->chunks.size()) queue_.pop_front();
      lock.unlock();
      PrintChunk(printer, chunk);
      lock.lock();
      if (++batch->done == batch->chunks.size()) finished_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<Batch*> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

unsigned UsableThreads() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

int PrintLinesInOrder(std::istream& in, const PrintJob& job, std::ostream& out, std::ostream& err,
                      unsigned threads) {
  std::streambuf* sb = in.rdbuf();
  if (sb == nullptr) return kExitOk;
  int status = kExitOk;
  ChordPrinter printer(job);         // for the small batches, on this thread
  std::unique_ptr<Workers> workers;  // started with the first large batch
  std::deque<std::unique_ptr<Batch>> inFlight;

  const auto writeFront = [&] {
    Batch& b = *inFlight.front();
    if (workers) workers->Wait(&b);
    for (const Chunk& c : b.chunks) out.write(c.out.data(), static_cast<std::streamsize>(c.out.size()));
    for (const Chunk& c : b.chunks) {
      err.write(c.err.data(), static_cast<std::streamsize>(c.err.size()));
      if (c.error) status = kExitChordError;
    }
    inFlight.pop_front();
  };
  const auto startWorkers = [&] {
    if (!workers && threads > 1) {
      try {
        workers = std::make_unique<Workers>(job, threads);
      } catch (const std::system_error&) {
        threads = 1;  // no thread to be had: this one prints everything
      }
    }
    return workers != nullptr;
  };
  const auto dispatch = [&](std::string bytes) {
    auto batch = std::make_unique<Batch>();
    batch->bytes = std::move(bytes);
    const bool parallel = batch->bytes.size() >= kSmallBatch && startWorkers();
    Cut(*batch, parallel ? threads * kChunksPerThread : 1);
    if (parallel) {
      workers->Queue(batch.get());
    } else {
      for (Chunk& c : batch->chunks) PrintChunk(printer, c);
      batch->next = batch->done = batch->chunks.size();
    }
    inFlight.push_back(std::move(batch));
    while (inFlight.size() > kBatchesInFlight) writeFront();
  };

  std::string pending;
  std::size_t lastLf = std::string::npos;  // of pending; only new bytes are searched
  const auto cutComplete = [&] {
    if (lastLf == std::string::npos) return;
    dispatch(pending.substr(0, lastLf + 1));
    pending.erase(0, lastLf + 1);
    lastLf = std::string::npos;
  };
  std::vector<char> block(kBatchBytes);
  for (;;) {
    std::streamsize avail = sb->in_avail();
    if (avail <= 0) {
      // About to wait for more input: what is complete goes out first.
      cutComplete();
      while (!inFlight.empty()) writeFront();
      out.flush();
      err.flush();
      if (sb->sgetc() == std::char_traits<char>::eof()) break;
      avail = std::max<std::streamsize>(sb->in_avail(), 1);
    }
    const std::streamsize n = sb->sgetn(block.data(), std::min<std::streamsize>(avail, block.size()));
    if (n <= 0) break;
    const std::string_view fresh(block.data(), static_cast<std::size_t>(n));
    if (const std::size_t lf = fresh.rfind('\n'); lf != std::string_view::npos) lastLf = pending.size() + lf;
    pending.append(fresh);
    if (pending.size() >= kBatchBytes) cutComplete();
  }
  if (!pending.empty()) dispatch(pending + '\n');
  while (!inFlight.empty()) writeFront();
  return status;
}

}  // namespace quivanto
