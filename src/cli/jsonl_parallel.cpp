// SPDX-License-Identifier: MIT
#include "cli/jsonl_parallel.h"

#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/json_line.h"
#include "cli/jsonl_limits.h"

namespace vantorel::cli {
namespace {

// One read's worth of lines goes to a worker as it was read: large enough that handing it over
// costs nothing beside answering it, small enough that the workers share the end of the input
// evenly and its answers stay small.
constexpr std::size_t kReadSize = std::size_t{1} << 16;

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

// Consecutive lines of the input as read, each with its line break but perhaps the input's
// last, and, once a worker is through, their answers. The worker finds the lines itself; the
// reader only counts the breaks, for the line numbers.
struct Batch {
    std::vector<char> Bytes;  // its size is the capacity kept between uses
    std::size_t Size = 0;
    // Stands for one line longer than kMaxLineSize, whose bytes were not kept.
    bool TooLong = false;
    std::size_t FirstLine = 1;  // the first line's number in the input, as an editor counts them
    std::string Out;
    bool AllAnswered = true;

    void Clear() {
        Size = 0;
        TooLong = false;
        Out.clear();
        AllAnswered = true;
    }
    // Room for `bytes` more after what it holds.
    char* Room(std::size_t bytes) {
        if (Bytes.size() < Size + bytes) Bytes.resize(Size + bytes);
        return Bytes.data() + Size;
    }
    void Append(const char* data, std::size_t size) {
        if (size == 0) return;  // `data` may be null then, which memcpy may not be given
        std::memcpy(Room(size), data, size);
        Size += size;
    }
    std::string_view Text() const { return {Bytes.data(), Size}; }

    void Answer(JsonLineAnswerer& answerer) {
        if (TooLong) {
            AllAnswered = false;
            Out += kLineTooLong;
            Out += '\n';
            return;
        }
        const std::string_view text = Text();
        std::size_t lineNumber = FirstLine;
        for (std::size_t start = 0; start < text.size(); ++lineNumber) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            const std::string_view line = text.substr(start, end - start);
            if (line.size() > kMaxLineSize) {
                AllAnswered = false;
                Out += kLineTooLong;
            } else {
                AllAnswered = answerer.Answer(line, Out, lineNumber) && AllAnswered;
            }
            Out += '\n';
            start = end + 1;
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
    std::vector<char> carry;  // the start of a line that a read cut off, for the next batch
    bool skipping = false;    // inside a line already answered as too long
    bool readFailed = false;
    std::size_t nextLine = 1;
    Batch* batch = pipeline.NextSlot();
    // Hands the batch over and takes the next slot, which starts with `carry`; false once
    // writing has failed.
    const auto submit = [&](std::size_t lines) {
        batch->FirstLine = nextLine;
        nextLine += lines;
        pipeline.Submit();
        batch = pipeline.NextSlot();
        if (batch == nullptr) return false;
        batch->Append(carry.data(), carry.size());
        carry.clear();
        return true;
    };
    // memchr finds each break with vector instructions; a byte loop would cost the reader about
    // as much as a tenth of a worker.
    const auto breaks = [](std::string_view text) {
        std::size_t count = 0;
        for (std::size_t at = 0; (at = text.find('\n', at)) != std::string_view::npos; ++at)
            ++count;
        return count;
    };

    while (batch != nullptr) {
        const ssize_t n = ::read(input, batch->Room(kReadSize), kReadSize);
        if (n < 0) {
            if (errno == EINTR) continue;
            readFailed = true;
            break;
        }
        if (n == 0) break;
        std::size_t readStart = batch->Size;
        batch->Size += static_cast<std::size_t>(n);
        if (skipping) {
            // The rest of the line answered as too long is dropped, up to its break.
            const std::string_view read = batch->Text().substr(readStart);
            const std::size_t end = read.find('\n');
            if (end == std::string_view::npos) {
                batch->Size = readStart;
                continue;
            }
            skipping = false;
            std::memmove(batch->Bytes.data() + readStart, read.data() + end + 1,
                         read.size() - end - 1);
            batch->Size -= end + 1;
        }
        // Everything read up to the last break goes to the workers before the next read, which
        // may wait; the line that the read cut off begins the next batch.
        const std::string_view text = batch->Text();
        const std::size_t last = text.rfind('\n');
        const std::size_t whole = last == std::string_view::npos ? 0 : last + 1;
        const std::size_t rest = text.size() - whole;
        if (rest > kMaxLineSize) {
            // Answered now, as a line without an end may never get one.
            skipping = true;
            batch->Size = whole;
            if (whole > 0 && !submit(breaks(text.substr(0, whole)))) break;
            batch->TooLong = true;
            if (!submit(1)) break;
            continue;
        }
        if (whole == 0) continue;  // not one whole line yet
        carry.assign(text.data() + whole, text.data() + text.size());
        batch->Size = whole;
        if (!submit(breaks(text.substr(0, whole)))) break;
    }
    // A last line without its line break.
    if (batch != nullptr && !readFailed && !skipping && batch->Size > 0)
        submit(breaks(batch->Text()) + 1);
    const bool allAnswered = pipeline.Finish();
    return allAnswered && !readFailed ? 0 : 1;
}

}  // namespace vantorel::cli
