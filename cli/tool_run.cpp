// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tool_run.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "cli/block_pipeline.h"
#include "cli/input_files.h"
#include "cli/line_spill.h"
#include "cli/output_buffer.h"
#include "cli/reading_conversion.h"
#include "core/calculation_run.h"
#include "core/decimal_stream.h"
#include "core/error.h"

namespace tarvenix::cli {

namespace {

// Blocks converted on the reading thread before the others start: small
// inputs are done before threads would pay off.
constexpr std::size_t kSerialBlocks = 4;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
// Blocks waiting for their turn, per converting thread: bounds the memory.
constexpr std::size_t kBlocksInFlightPerThread = 2;
// The threads that convert: as many as asked for, or one per available core.
// WebAssembly without shared memory has one thread, the one that reads; the
// output is the same bytes on any number.
unsigned ConvertingThreads(unsigned asked) {
#if defined(__EMSCRIPTEN__)
  static_cast<void>(asked);
  return 1;
#else
  if (asked != 0) return asked;
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
  return std::max(1u, std::thread::hardware_concurrency());
#endif
}

class ToolRun {
 public:
  ToolRun(const Options& options, std::size_t blockSize)
      : options_(options),
        inputs_(options.files),
        run_(options.from, options.to, options.numeratorText, options.denominatorText),
        blockSize_(std::max(blockSize, kSmallestBlockSize)),
        jobs_(ConvertingThreads(options.jobs)) {
    if (!options.Plain()) reading_.emplace(options, run_);
  }

  int Run() {
    if (auto error = inputs_.Check()) {
      Stop(kExitUsage, *error);
      return kExitUsage;
    }
    if (options_.bom) out_.Append(kByteOrderMark);
    if (reading_) {
      out_.Append(reading_->Header());
    } else if (!options_.noHeader) {
      out_.Append(run_.Header() + "\n");
    }
    for (std::size_t source = 0; source < inputs_.Count() && !stopped_; ++source) {
      try {
        ReadSource(source);
      } catch (const InputError& e) {
        WriteAll();
        Stop(kExitUsage, e.what());
      } catch (const SpillError& e) {
        // Everything before the long line is written, then the message.
        WriteAll();
        Stop(kExitUsage, e.what());
      }
    }
    WriteAll();
    if (stopped_) return *stopped_;
    out_.Flush();
    if (out_.Error()) {
      Stop(kExitUsage, *out_.Error());
      return kExitUsage;
    }
    return options_.strict && skippedAny_ ? kExitSkipped : kExitDone;
  }

 private:
  void ReadSource(std::size_t source) {
    const InputFiles::Open open(inputs_, source);
    LineBlockReader reader(open.Descriptor(), inputs_.Name(source), blockSize_);
    while (!stopped_) {
      std::unique_ptr<BlockJob> job = SpareJob();
      switch (reader.Read(job->text)) {
        case LineBlockReader::Next::kEnd:
          spare_.push_back(std::move(job));
          return;
        case LineBlockReader::Next::kBlock:
          job->source = source;
          Submit(std::move(job));
          break;
        case LineBlockReader::Next::kLongLine:
          spare_.push_back(std::move(job));
          WriteAll();
          if (!stopped_) TakeLongLine(reader, source);
          break;
      }
    }
  }

  void Convert(BlockJob& job) const {
    if (reading_) {
      reading_->ConvertBlock(job.text, options_.strict, job.result);
    } else {
      ConvertBlock(run_, options_.strict, job.text, job.result);
    }
  }

  // A job written earlier, emptied but with its room kept: fresh strings for
  // every block would cost more in page faults and copies than converting.
  std::unique_ptr<BlockJob> SpareJob() {
    if (spare_.empty()) return std::make_unique<BlockJob>();
    std::unique_ptr<BlockJob> job = std::move(spare_.back());
    spare_.pop_back();
    job->text.clear();
    job->result.out.clear();
    job->result.skipped.clear();
    job->result.lineCount = 0;
    job->result.fault.reset();
    job->error = nullptr;
    job->done = false;
    return job;
  }

  void Submit(std::unique_ptr<BlockJob> job) {
    if (!pipeline_ && jobs_ > 1 && blocksSubmitted_ >= kSerialBlocks) {
      pipeline_ = std::make_unique<BlockPipeline>(jobs_, [this](BlockJob& j) { Convert(j); });
    }
    ++blocksSubmitted_;
    BlockJob& submitted = *job;
    inFlight_.push_back(std::move(job));
    if (pipeline_) {
      pipeline_->Submit(submitted);
    } else {
      Convert(submitted);
      submitted.done = true;
    }
    const std::size_t most = pipeline_ ? kBlocksInFlightPerThread * jobs_ : 0;
    while (inFlight_.size() > most && !stopped_) WriteOldest();
  }

  void WriteOldest() {
    BlockJob& job = *inFlight_.front();
    if (!job.done) pipeline_->Wait(job);
    if (job.error) std::rethrow_exception(job.error);
    WriteBlock(job);
    spare_.push_back(std::move(inFlight_.front()));
    inFlight_.pop_front();
  }

  // Writes every block still in flight, or, once the run has stopped, lets
  // the threads go and drops them.
  void WriteAll() {
    while (!inFlight_.empty() && !stopped_) WriteOldest();
    if (stopped_) {
      pipeline_.reset();
      inFlight_.clear();
    }
  }

  void WriteBlock(const BlockJob& job) {
    const BlockResult& result = job.result;
    const std::uint64_t first = CountLines(job.source, result.lineCount);
    out_.Append(result.out);
    if (!result.skipped.empty()) out_.Flush();
    for (const SkippedLine& skipped : result.skipped) {
      ReportSkipped(job.source, first + skipped.line + 1, [&](const auto& onPiece) { onPiece(skipped.text); });
    }
    err_.Flush();
    if (result.fault) {
      Stop(kExitFault, ErrorBoxText(*result.fault));
    } else if (out_.Error()) {
      Stop(kExitUsage, *out_.Error());
    }
  }

  // A line that does not fit in a block: judged while it streams past as a
  // plain number, and kept only while it may still have to be written.
  void TakeLongLine(LineBlockReader& reader, std::size_t source) {
    DecimalStream number;
    LineSpill text(blockSize_);
    bool keep = true;
    reader.ReadLongLine([&](std::string_view piece) {
      number.Feed(piece);
      keep = keep && (options_.strict || (number.StillANumber() && !number.Overflowed()));
      if (keep) text.Append(piece);
    });
    const std::uint64_t line = CountLines(source, 1) + 1;
    Extended value;
    std::string head;
    std::string tail;
    bool isNumber;
    try {
      isNumber = number.Finish(value);
      if (isNumber && reading_) {
        reading_->AppendLongLine(value, head, tail);
      } else if (isNumber) {
        run_.AppendResultTail(value, tail);
        tail.push_back('\n');
      }
    } catch (const Error& e) {
      Stop(kExitFault, ErrorBoxText(e.what()));
      return;
    }
    if (isNumber) {
      out_.Append(head);
      if (!reading_ || reading_->WritesLineText())
        text.ForEachPiece([&](std::string_view piece) { out_.Append(piece); });
      out_.Append(tail);
      if (out_.Error()) Stop(kExitUsage, *out_.Error());
    } else if (options_.strict) {
      out_.Flush();
      ReportSkipped(source, line, [&](const auto& onPiece) { text.ForEachPiece(onPiece); });
      err_.Flush();
    }
  }

  // The number of lines of `source` before the next `count` ones.
  std::uint64_t CountLines(std::size_t source, std::size_t count) {
    if (source != countedSource_) {
      countedSource_ = source;
      countedLines_ = 0;
    }
    const std::uint64_t before = countedLines_;
    countedLines_ += count;
    return before;
  }

  // "tarvenix-calc: FILE:LINE: not a number: TEXT"; the caller writes the
  // results before it first.
  template <typename EachPiece>
  void ReportSkipped(std::size_t source, std::uint64_t line, const EachPiece& eachPiece) {
    skippedAny_ = true;
    err_.Append("tarvenix-calc: " + inputs_.LineReportName(source) + ":" + std::to_string(line) + ": not a number: ");
    eachPiece([&](std::string_view piece) { err_.Append(piece); });
    err_.Append("\n");
  }

  // Ends the run with `status` and its message; the first end counts.
  void Stop(int status, const std::string& message) {
    if (stopped_) return;
    out_.Flush();
    if (out_.Error() && status != kExitUsage) {
      Stop(kExitUsage, *out_.Error());
      return;
    }
    stopped_ = status;
    err_.Append("tarvenix-calc: " + message + "\n");
    err_.Flush();
  }

  const Options& options_;
  InputFiles inputs_;
  CalculationRun run_;
  std::optional<ReadingConversion> reading_;  // with any option beyond the window's
  std::size_t blockSize_;
  unsigned jobs_;
  OutputBuffer out_{STDOUT_FILENO};
  OutputBuffer err_{STDERR_FILENO};
  std::vector<std::unique_ptr<BlockJob>> spare_;
  std::deque<std::unique_ptr<BlockJob>> inFlight_;
  std::unique_ptr<BlockPipeline> pipeline_;  // after inFlight_: its threads stop before the blocks go
  std::size_t blocksSubmitted_ = 0;
  std::size_t countedSource_ = 0;
  std::uint64_t countedLines_ = 0;
  bool skippedAny_ = false;
  std::optional<int> stopped_;  // the exit status once the run has ended early
};

}  // namespace

void Report(const std::string& message) { std::fprintf(stderr, "tarvenix-calc: %s\n", message.c_str()); }

int RunTool(const Options& options, std::size_t blockSize) { return ToolRun(options, blockSize).Run(); }

}  // namespace tarvenix::cli
