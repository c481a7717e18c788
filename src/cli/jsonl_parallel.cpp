// SPDX-License-Identifier: MIT
#include "cli/jsonl_parallel.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/json_line.h"
#include "cli/jsonl_limits.h"

namespace vantorel::cli {
namespace {

// One read's worth of lines is a worker's chunk: large enough that taking it costs nothing
// beside answering it, small enough that the workers share the end of the input evenly and a
// chunk with its answers stays in its worker's own cache.
constexpr std::size_t kReadSize = std::size_t{1} << 16;

// Chunks a worker may be ahead of the one written next. A worker that the system puts aside
// holds up the writing, not the others, until they are this far ahead (a file's chunk is then
// answered again); memory stays bounded.
constexpr std::size_t kWindowPerJob = 4;

// What a pipe of the input is asked to hold (the most an unprivileged process gets by default).
constexpr std::size_t kPipeSize = std::size_t{1} << 20;

// Written chunks a worker keeps for its next ones.
constexpr std::size_t kKeptPerJob = 4;

// The shared state of the input and of the output each on a cache line of its own, so that
// reading and writing do not slow each other down.
constexpr std::size_t kCacheLine = 64;

// About 100 microseconds of spinning (a pause is some 10 to 70 ns), several reads' worth.
constexpr int kSpins = 1500;

// Tells the core that it is spinning, where the processor has a way.
inline void Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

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

// Counted for every chunk, from a pipe while the input is held: memchr finds each break with
// vector instructions, several times faster than comparing byte by byte (std::count).
std::size_t CountBreaks(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string_view::npos; ++at) ++count;
    return count;
}

// Reads up to `count` bytes of `fd` from `offset` into `into`; fewer only at the file's end.
// Returns the number read, or -1 when reading fails.
ssize_t ReadAt(int fd, std::size_t offset, char* into, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd, into + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

// Consecutive whole lines of the input as read, each with its line break but perhaps the
// input's last, and, once its worker is through, their answers. Each worker reads, answers and
// reuses chunks of its own, so that its input and answers stay in its core's cache and no
// buffer changes hands between threads but for the writing.
struct Chunk {
    explicit Chunk(unsigned owner) : Owner(owner) {}

    const unsigned Owner;
    std::vector<char> Bytes;  // its size is the capacity kept between uses
    std::size_t Begin = 0;    // where its first line starts in Bytes
    std::size_t Size = 0;
    // Followed by one line longer than kMaxLineSize, whose bytes were not kept.
    bool EndsTooLong = false;
    std::size_t Number = 0;     // its place among the chunks, the order of the answers
    std::size_t FirstLine = 1;  // the first line's number in the input, as an editor counts them
    std::string Out;
    bool AllAnswered = true;

    void Clear() {
        Begin = 0;
        Size = 0;
        EndsTooLong = false;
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
    std::string_view Text() const { return {Bytes.data() + Begin, Size - Begin}; }

    void Answer(JsonLineAnswerer& answerer) {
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
        if (EndsTooLong) {
            AllAnswered = false;
            Out += kLineTooLong;
            Out += '\n';
        }
    }
};

// Every worker takes the next chunk of the input itself, answers it and hands it to the
// writing; the worker that hands over the chunk due next writes it and every answered one after
// it, in order. No thread waits for another but to take its turn at reading a pipe, or when
// the chunk due next is so late that the others are a window ahead.
class Pipeline {
public:
    Pipeline(unsigned jobs, int input, int output)
        : input_(input),
          output_(output),
          window_(kWindowPerJob * jobs),
          breaks_(2 * window_),
          counted_(2 * window_, false),
          linesBefore_(2 * window_, 0),
          due_(window_, nullptr),
          free_(jobs) {
        struct stat file {};
        if (::fstat(input, &file) == 0 && S_ISREG(file.st_mode)) {
            const off_t at = ::lseek(input, 0, SEEK_CUR);
            if (at >= 0) fileStart_ = static_cast<std::size_t>(at);
        }
#ifdef F_SETPIPE_SZ
        // A pipe of a few chunks lets its writer run ahead, so that each read takes a whole
        // chunk rather than what the writer has just put in; where it is refused, as it is.
        if (fileStart_ == kNotAFile && S_ISFIFO(file.st_mode))
            ::fcntl(input, F_SETPIPE_SZ, static_cast<int>(kPipeSize));
#endif
        for (unsigned i = 0; i < jobs; ++i) workers_.emplace_back([this, i] { Work(i); });
    }

    // Waits until every worker is through; true when every line was read, answered without an
    // error and written.
    bool Finish() {
        for (std::thread& worker : workers_) worker.join();
        // Where reading would have left it, for whatever reads the same file on.
        if (fileStart_ != kNotAFile && !readFailed_) ::lseek(input_, 0, SEEK_END);
        return !failed_ && !readFailed_ && allAnswered_;
    }

private:
    void Work(unsigned worker) {
        JsonLineAnswerer answerer;
        std::vector<char> scratch;  // for counting another worker's chunk
        Chunk* chunk = FreeChunk(worker);
        while (chunk != nullptr &&
               (fileStart_ != kNotAFile ? FillFromFile(*chunk, scratch) : Fill(*chunk))) {
            chunk->Answer(answerer);
            chunk = HandOver(chunk);
        }
    }

    // A chunk of the worker's own, a new one when all of them wait to be written.
    Chunk* FreeChunk(unsigned worker) {
        const std::lock_guard lock(outputMutex_);
        return FreeChunkLocked(worker);
    }
    // Gives a written chunk back to its worker, which keeps a few: one that was far ahead of a
    // late chunk would otherwise keep every chunk it took meanwhile, and memory would grow with
    // the window times the workers. Called with outputMutex_ held.
    void Release(Chunk* chunk) {
        std::vector<Chunk*>& kept = free_[chunk->Owner];
        if (kept.size() < kKeptPerJob) {
            kept.push_back(chunk);
            return;
        }
        const auto owner = std::find_if(chunks_.begin(), chunks_.end(),
                                        [&](const auto& held) { return held.get() == chunk; });
        std::swap(*owner, chunks_.back());
        chunks_.pop_back();
    }
    Chunk* FreeChunkLocked(unsigned worker) {
        std::vector<Chunk*>& mine = free_[worker];
        if (mine.empty()) {
            chunks_.push_back(std::make_unique<Chunk>(worker));
            return chunks_.back().get();
        }
        Chunk* chunk = mine.back();  // the one written last, the likeliest still in the cache
        mine.pop_back();
        return chunk;
    }

    // Fills `chunk` with the next whole lines of the input; false once the input is through or
    // writing has failed.
    bool Fill(Chunk& chunk) {
        LockInput();
        const std::lock_guard lock(inputMutex_, std::adopt_lock);
        if (!WaitForRoom()) return false;
        chunk.Clear();
        chunk.Append(carry_.data(), carry_.size());
        carry_.clear();
        while (!inputDone_) {
            const ssize_t n = ::read(input_, chunk.Room(kReadSize), kReadSize);
            if (n < 0) {
                if (errno == EINTR) continue;
                readFailed_ = true;
                inputDone_ = true;
                return false;
            }
            if (n == 0) {
                inputDone_ = true;
                break;
            }
            const std::size_t readStart = chunk.Size;
            chunk.Size += static_cast<std::size_t>(n);
            if (skipping_) {
                // The rest of the line answered as too long is dropped, up to its break.
                const std::string_view read = chunk.Text().substr(readStart);
                const std::size_t end = read.find('\n');
                if (end == std::string_view::npos) {
                    chunk.Size = readStart;
                    continue;
                }
                skipping_ = false;
                std::memmove(chunk.Bytes.data() + readStart, read.data() + end + 1,
                             read.size() - end - 1);
                chunk.Size -= end + 1;
            }
            // Everything read up to the last break is answered; the line that the read cut off
            // begins the next chunk.
            const std::string_view text = chunk.Text();
            const std::size_t last = text.rfind('\n');
            const std::size_t whole = last == std::string_view::npos ? 0 : last + 1;
            if (text.size() - whole > kMaxLineSize) {
                // Answered now, as a line without an end may never get one.
                skipping_ = true;
                chunk.Size = whole;
                chunk.EndsTooLong = true;
                Number(chunk, CountBreaks(chunk.Text()) + 1);
                return true;
            }
            if (whole == 0) continue;  // not one whole line yet
            carry_.assign(text.data() + whole, text.data() + text.size());
            chunk.Size = whole;
            Number(chunk, CountBreaks(chunk.Text()));
            return true;
        }
        // A last line without its line break.
        if (skipping_ || chunk.Size == 0) return false;
        Number(chunk, CountBreaks(chunk.Text()) + 1);
        return true;
    }

    // The input is held for a read's copy, some microseconds: a worker that spins that long
    // goes on at once, where one that sleeps waits for the system to wake it, in a virtual
    // machine often longer than the read took.
    void LockInput() {
        for (int i = 0; i < kSpins; ++i) {
            if (inputMutex_.try_lock()) return;
            Relax();
        }
        inputMutex_.lock();
    }

    // A regular file is read at known places, so that the workers read it at once rather than
    // in turns: chunk n answers the lines that start among its kReadSize bytes, the last one
    // read on to its end. False once the file is through or writing has failed.
    bool FillFromFile(Chunk& chunk, std::vector<char>& scratch) {
        {
            LockInput();
            const std::lock_guard lock(inputMutex_, std::adopt_lock);
            if (nextNumber_ >= fileChunks_ || failed_) return false;
            if (const std::optional<std::size_t> late = LateChunk()) {
                chunk.Number = *late;
            } else {
                if (!WaitForRoom()) return false;
                chunk.Number = nextNumber_++;
            }
        }
        chunk.Clear();
        const std::size_t n = chunk.Number;
        // With the byte before, which tells whether a line starts at the first one.
        const std::size_t lead = n == 0 ? 0 : 1;
        const std::size_t from = n * kReadSize - lead;
        const ssize_t got =
            ReadAt(input_, fileStart_ + from, chunk.Room(kReadSize + lead), kReadSize + lead);
        if (got < 0) {
            FailReading(n);
            Counted(n, 0);
            return true;  // answers nothing, and nothing after it is written
        }
        chunk.Size = static_cast<std::size_t>(got);
        const bool fileGoesOn = chunk.Size == kReadSize + lead;
        if (!fileGoesOn) EndFile(n + 1);
        const std::string_view bytes(chunk.Bytes.data(), chunk.Size);
        const std::size_t before =
            LinesBefore(n, CountBreaks(bytes.substr(std::min(lead, chunk.Size))), scratch);
        chunk.FirstLine = 1 + before;
        if (n > 0) {
            const std::size_t first = bytes.find('\n');
            if (first == std::string_view::npos) {
                chunk.Size = 0;  // inside a line that started before
                return true;
            }
            chunk.Begin = first + 1;
            chunk.FirstLine = 1 + before + (first >= lead ? 1 : 0);
        }
        if (chunk.Begin >= chunk.Size) {
            chunk.Begin = chunk.Size = 0;  // the next line starts with the next chunk, if at all
            return true;
        }
        if (fileGoesOn && chunk.Bytes[chunk.Size - 1] != '\n') ReadLastLineOn(chunk, from);
        return true;
    }

    // Called with inputMutex_ held. When the others are a window ahead of the chunk due next
    // and it is still with its worker (put aside by the system, most likely), its number, to
    // read and answer it again rather than wait; the copy handed over first is written.
    std::optional<std::size_t> LateChunk() {
        if (nextNumber_ < written_.load(std::memory_order_acquire) + window_) return std::nullopt;
        const std::lock_guard lock(outputMutex_);
        const std::size_t due = written_.load(std::memory_order_relaxed);
        if (nextNumber_ < due + window_ || due_[due % window_] != nullptr || answeredAgain_ == due)
            return std::nullopt;
        answeredAgain_ = due;
        return due;
    }

    // Reads on from the chunk's end to the end of the line that it cuts off; a line longer
    // than kMaxLineSize is cut short, to be answered as too long.
    void ReadLastLineOn(Chunk& chunk, std::size_t from) {
        const std::size_t lastBreak = chunk.Text().rfind('\n');
        const std::size_t lineStart =
            lastBreak == std::string_view::npos ? chunk.Begin : chunk.Begin + lastBreak + 1;
        for (std::size_t piece = std::size_t{1} << 10;; piece = std::min(2 * piece, kReadSize)) {
            const std::size_t end = chunk.Size;
            const ssize_t got = ReadAt(input_, fileStart_ + from + end, chunk.Room(piece), piece);
            if (got < 0) {
                FailReading(chunk.Number);
                chunk.Begin = chunk.Size = 0;
                return;
            }
            chunk.Size += static_cast<std::size_t>(got);
            const std::size_t lineEnd =
                std::string_view(chunk.Bytes.data(), chunk.Size).find('\n', end);
            if (lineEnd != std::string_view::npos) {
                chunk.Size = lineEnd + 1;
                return;
            }
            if (chunk.Size - lineStart > kMaxLineSize) {
                chunk.Size = lineStart;
                chunk.EndsTooLong = true;
                return;
            }
            if (got == 0 || static_cast<std::size_t>(got) < piece) return;  // the file's end
        }
    }

    // Publishes chunk n's count of line breaks and returns the count in every chunk before it.
    // A chunk before it whose worker is late (put aside by the system) is counted here rather
    // than waited for.
    std::size_t LinesBefore(std::size_t n, std::size_t breaks, std::vector<char>& scratch) {
        Counted(n, breaks);
        for (int spins = 0;; ++spins) {
            const std::size_t late = countedUpTo_.load(std::memory_order_acquire);
            if (late >= n) {
                const std::lock_guard lock(linesMutex_);
                return linesBefore_[n % linesBefore_.size()];
            }
            if (spins < kSpins) {
                Relax();
                continue;
            }
            scratch.resize(kReadSize);
            const ssize_t got =
                ReadAt(input_, fileStart_ + late * kReadSize, scratch.data(), kReadSize);
            if (got < 0) FailReading(late);
            Counted(late,
                    got < 0 ? 0 : CountBreaks({scratch.data(), static_cast<std::size_t>(got)}));
            spins = 0;
        }
    }

    // Chunk n has `breaks` line breaks; the first count of it stands.
    void Counted(std::size_t n, std::size_t breaks) {
        const std::lock_guard lock(linesMutex_);
        const std::size_t ring = counted_.size();
        std::size_t upTo = countedUpTo_.load(std::memory_order_relaxed);
        if (n < upTo || counted_[n % ring]) return;
        breaks_[n % ring] = breaks;
        counted_[n % ring] = true;
        for (; counted_[upTo % ring]; ++upTo) {
            counted_[upTo % ring] = false;
            linesBefore_[(upTo + 1) % ring] = linesBefore_[upTo % ring] + breaks_[upTo % ring];
        }
        countedUpTo_.store(upTo, std::memory_order_release);
    }

    // The file has no chunk from `chunks` on.
    void EndFile(std::size_t chunks) {
        const std::lock_guard lock(inputMutex_);
        fileChunks_ = std::min(fileChunks_, chunks);
    }

    // Reading chunk n failed: nothing from it on is answered.
    void FailReading(std::size_t n) {
        EndFile(n);
        const std::lock_guard lock(outputMutex_);
        readFailed_ = true;
        firstUnread_ = std::min(firstUnread_, n);
    }

    // Called with inputMutex_ held: true once the next chunk is inside the window, false when
    // writing has failed.
    bool WaitForRoom() {
        if (failed_) return false;
        if (nextNumber_ < written_.load(std::memory_order_acquire) + window_) return true;
        std::unique_lock lock(outputMutex_);
        ++roomWaiters_;
        room_.wait(lock, [&] { return failed_ || nextNumber_ < written_ + window_; });
        --roomWaiters_;
        return !failed_;
    }

    // Called with inputMutex_ held.
    void Number(Chunk& chunk, std::size_t lines) {
        chunk.Number = nextNumber_++;
        chunk.FirstLine = nextLine_;
        nextLine_ += lines;
    }

    // Queues the answered chunk for writing, writes what is due if no other worker is at it,
    // and returns the worker's next chunk (nullptr once writing has failed).
    Chunk* HandOver(Chunk* chunk) {
        const unsigned worker = chunk->Owner;
        std::unique_lock lock(outputMutex_);
        const std::size_t n = chunk->Number;
        if (n < written_.load(std::memory_order_relaxed) || due_[n % window_] != nullptr) {
            Release(chunk);  // answered again by another worker, handed over first
        } else {
            due_[n % window_] = chunk;
            if (!writing_) WriteInOrder(lock);
        }
        if (failed_) return nullptr;
        return FreeChunkLocked(worker);
    }

    // Writes the answered chunks due next; called and returning with outputMutex_ held. A
    // worker that hands a chunk over while another writes leaves it to that one, which looks
    // again before it stops.
    void WriteInOrder(std::unique_lock<std::mutex>& lock) {
        writing_ = true;
        for (;;) {
            const std::size_t next = written_.load(std::memory_order_relaxed);
            Chunk* chunk = due_[next % window_];
            if (failed_ || chunk == nullptr) break;
            const bool read = next < firstUnread_;
            lock.unlock();
            const bool ok = !read || WriteAll(output_, chunk->Out);
            lock.lock();
            if (read) allAnswered_ = allAnswered_ && chunk->AllAnswered;
            due_[next % window_] = nullptr;  // kept while written, so no copy of it is taken
            Release(chunk);
            written_.store(next + 1, std::memory_order_release);
            if (!ok) failed_ = true;
            if (roomWaiters_ > 0) room_.notify_all();
        }
        writing_ = false;
    }

    const int input_;
    const int output_;
    const std::size_t window_;

    // The input, taken in turns.
    alignas(kCacheLine) std::mutex inputMutex_;
    std::vector<char> carry_;  // the start of a line that a read cut off, for the next chunk
    std::size_t nextNumber_ = 0;
    std::size_t nextLine_ = 1;
    bool skipping_ = false;  // inside a line already answered as too long
    bool inputDone_ = false;
    std::size_t fileChunks_ = SIZE_MAX;  // once the file's end is known

    // A regular file's start, or kNotAFile: a pipe or a terminal is read in turns.
    static constexpr std::size_t kNotAFile = SIZE_MAX;
    std::size_t fileStart_ = kNotAFile;

    // The line breaks of a regular file's chunks, counted by the workers as they read them.
    // Rings of twice the window: chunk n's place is taken again only by a chunk that cannot be
    // read before chunk n is written, so long after its worker took its count.
    alignas(kCacheLine) std::mutex linesMutex_;
    std::vector<std::size_t> breaks_;       // chunk n's at n % size, once counted
    std::vector<bool> counted_;             // of the chunks from countedUpTo_ on
    std::vector<std::size_t> linesBefore_;  // chunk n's at n % size, from n <= countedUpTo_
    std::atomic<std::size_t> countedUpTo_{0};

    // The output, in order.
    alignas(kCacheLine) std::mutex outputMutex_;
    std::condition_variable room_;  // to the workers: the window moved on
    std::atomic<std::size_t> written_{0};
    std::vector<Chunk*> due_;               // chunk n at n % window_ once answered, until written
    std::size_t answeredAgain_ = SIZE_MAX;  // a late chunk that another worker took again
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<std::vector<Chunk*>> free_;  // each worker's chunks that are written
    std::atomic<bool> failed_{false};
    bool readFailed_ = false;
    std::size_t firstUnread_ = SIZE_MAX;  // a chunk that could not be read
    bool writing_ = false;
    bool allAnswered_ = true;
    unsigned roomWaiters_ = 0;

    alignas(kCacheLine) std::vector<std::thread> workers_;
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
    Pipeline pipeline(jobs > 0 ? jobs : 1, input, output);
    return pipeline.Finish() ? 0 : 1;
}

}  // namespace vantorel::cli
