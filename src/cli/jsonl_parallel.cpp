// SPDX-License-Identifier: MIT
#include "cli/jsonl_parallel.h"

#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/json_line.h"
#include "cli/jsonl_limits.h"

namespace vantorel::cli {
namespace {

constexpr std::size_t kReadSize = std::size_t{1} << 20;
// Large enough that handing a batch over costs nothing beside answering it, small enough that
// the workers share the end of the input evenly and a batch's answers stay small.
constexpr std::size_t kBatchLines = 128;
constexpr std::size_t kBatchBytes = std::size_t{1} << 18;
// The line stands for "longer than 1 MiB", whose bytes were not kept.
constexpr std::uint32_t kTooLong = UINT32_MAX;

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Consecutive lines of the input and, once a worker is through, their answers.
struct Batch {
    std::string Text;  // the lines, one after the other
    struct Line {
        std::uint32_t Start;
        std::uint32_t Size;  // kTooLong: answered with the too-long error
    };
    std::vector<Line> Lines;
    std::size_t FirstLine = 1;  // the first line's number in the input, as an editor counts them
    std::string Out;
    bool AllAnswered = true;

    void Clear() {
        Text.clear();
        Lines.clear();
        Out.clear();
        AllAnswered = true;
    }
    void Add(std::string_view line) {
        Lines.push_back({static_cast<std::uint32_t>(Text.size()),
                         static_cast<std::uint32_t>(line.size())});
        Text.append(line);
    }
    void AddTooLong() { Lines.push_back({0, kTooLong}); }
    bool Full() const { return Lines.size() >= kBatchLines || Text.size() >= kBatchBytes; }

    void Answer(JsonLineAnswerer& answerer) {
        std::size_t lineNumber = FirstLine;
        for (const Line& line : Lines) {
            if (line.Size == kTooLong) {
                AllAnswered = false;
                Out += kLineTooLong;
            } else {
                const std::string_view text(Text.data() + line.Start, line.Size);
                AllAnswered = answerer.Answer(text, Out, lineNumber) && AllAnswered;
            }
            Out += '\n';
            ++lineNumber;
        }
    }
};

// Batch n lives in slot n % slots. The reader fills a free slot and a worker answers it; the
// worker that answers the batch due next writes it and every answered one after it, in order,
// so that no thread has to be woken to write. Four slots a worker keep the others busy while
// the batch due next waits for a worker that the system has put aside.
class Pipeline {
public:
    explicit Pipeline(unsigned jobs, int output)
        : output_(output), slots_(4 * std::size_t{jobs} + 4), states_(slots_.size(), State::Free) {
        for (unsigned i = 0; i < jobs; ++i) workers_.emplace_back([this] { Work(); });
    }

    // The slot for the next batch once one is free; nullptr when writing has failed.
    Batch* NextSlot() {
        std::unique_lock lock(mutex_);
        slotFree_.wait(lock, [&] { return failed_ || submitted_ - written_ < slots_.size(); });
        if (failed_) return nullptr;
        Batch& batch = slots_[submitted_ % slots_.size()];
        batch.Clear();
        return &batch;
    }

    void Submit() {
        {
            const std::lock_guard lock(mutex_);
            states_[submitted_ % slots_.size()] = State::Filled;
            ++submitted_;
        }
        workReady_.notify_one();
    }

    // Waits until every submitted batch is written; true when all of them were, each line
    // without an error.
    bool Finish() {
        {
            const std::lock_guard lock(mutex_);
            closed_ = true;
        }
        workReady_.notify_all();
        for (std::thread& worker : workers_) worker.join();
        return !failed_ && allAnswered_;
    }

private:
    enum class State : std::uint8_t { Free, Filled, Answering, Answered };

    void Work() {
        JsonLineAnswerer answerer;
        std::unique_lock lock(mutex_);
        for (;;) {
            workReady_.wait(lock, [&] { return failed_ || closed_ || claimed_ < submitted_; });
            if (failed_ || claimed_ == submitted_) return;  // closed, nothing left
            const std::size_t slot = claimed_++ % slots_.size();
            states_[slot] = State::Answering;
            lock.unlock();
            slots_[slot].Answer(answerer);
            lock.lock();
            states_[slot] = State::Answered;
            if (!writing_) WriteInOrder(lock);
        }
    }

    // Writes the answered batches due next; called and returning with the lock held. Whoever
    // marks a batch answered while another worker writes leaves it to that one, which looks
    // again before it stops.
    void WriteInOrder(std::unique_lock<std::mutex>& lock) {
        writing_ = true;
        while (!failed_ && written_ < submitted_ &&
               states_[written_ % slots_.size()] == State::Answered) {
            const std::size_t slot = written_ % slots_.size();
            lock.unlock();
            Batch& batch = slots_[slot];
            const bool ok = WriteAll(output_, batch.Out);
            lock.lock();
            allAnswered_ = allAnswered_ && batch.AllAnswered;
            states_[slot] = State::Free;
            ++written_;
            if (!ok) {
                failed_ = true;
                workReady_.notify_all();
            }
            slotFree_.notify_one();
        }
        writing_ = false;
    }

    const int output_;
    std::vector<Batch> slots_;
    std::mutex mutex_;
    std::condition_variable workReady_;  // to the workers: a batch was submitted
    std::condition_variable slotFree_;   // to the reader: a slot was written
    std::vector<State> states_;
    std::size_t submitted_ = 0;
    std::size_t claimed_ = 0;
    std::size_t written_ = 0;
    bool closed_ = false;
    bool failed_ = false;
    bool writing_ = false;
    bool allAnswered_ = true;
    std::vector<std::thread> workers_;
};

}  // namespace

unsigned JobsForEveryCore() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 0)
        return static_cast<unsigned>(CPU_COUNT(&cpus));
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? cores : 1;
}

int AnswerJsonLinesInParallel(int input, int output, unsigned jobs) {
    Pipeline pipeline(jobs > 0 ? jobs : 1, output);
    std::vector<char> buffer(kReadSize);
    std::string pending;    // the start of a line that the last read cut off
    bool skipping = false;  // inside a line already answered as too long
    bool readFailed = false;
    std::size_t linesRead = 0;
    Batch* batch = pipeline.NextSlot();
    // Hands the batch over (when it holds lines) and takes the next slot; false once writing
    // has failed.
    const auto submit = [&] {
        if (batch->Lines.empty()) return true;
        linesRead += batch->Lines.size();
        pipeline.Submit();
        batch = pipeline.NextSlot();
        if (batch != nullptr) batch->FirstLine = linesRead + 1;
        return batch != nullptr;
    };
    const auto tooLong = [&] {
        batch->AddTooLong();
        pending.clear();
        pending.shrink_to_fit();
    };

    while (batch != nullptr) {
        const ssize_t n = ::read(input, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            readFailed = true;
            break;
        }
        if (n == 0) break;
        const std::string_view chunk(buffer.data(), static_cast<std::size_t>(n));
        std::size_t start = 0;
        bool writing = true;
        for (std::size_t end; (end = chunk.find('\n', start)) != std::string_view::npos;
             start = end + 1) {
            const std::string_view piece = chunk.substr(start, end - start);
            if (skipping) {
                skipping = false;  // its end: answered already
            } else if (pending.size() + piece.size() > kMaxLineSize) {
                tooLong();
            } else if (pending.empty()) {
                batch->Add(piece);
            } else {
                pending.append(piece);
                batch->Add(pending);
                pending.clear();
            }
            if (batch->Full() && !(writing = submit())) break;
        }
        if (!writing) break;
        const std::string_view rest = chunk.substr(start);
        if (!skipping && pending.size() + rest.size() > kMaxLineSize) {
            tooLong();  // now, as a line without an end may never get one
            skipping = true;
        } else if (!skipping) {
            pending.append(rest);
        }
        // Everything read so far goes to the workers before the next read, which may wait.
        submit();
    }
    if (batch != nullptr && !readFailed && !pending.empty()) batch->Add(pending);
    if (batch != nullptr) submit();
    const bool allAnswered = pipeline.Finish();
    return allAnswered && !readFailed ? 0 : 1;
}

}  // namespace vantorel::cli
