// SPDX-License-Identifier: MIT
#pragma once
// A small JSON writer for the answer lines: objects in the order the keys are written, strings
// checked as UTF-8 so that any bytes still give valid JSON. It writes through a cursor into the
// output string, which it grows as needed, because an answer has about a hundred small pieces.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vantorel::cli {

// A key of this program's own, written out once in advance as `"Key":` in a slot of fixed size,
// so that putting it into an answer is one copy of a constant length: an answer has about fifty.
class JsonKey {
public:
    static constexpr std::size_t kLongest = 28;  // key characters that fit the slot

    JsonKey() = default;
    constexpr explicit JsonKey(std::string_view key) : size_(static_cast<std::uint8_t>(key.size() + 3)) {
        text_[0] = '"';
        for (std::size_t i = 0; i < key.size() && i < kLongest; ++i) text_[i + 1] = key[i];
        text_[key.size() + 1] = '"';
        text_[key.size() + 2] = ':';
    }

private:
    friend class JsonWriter;
    std::array<char, kLongest + 3> text_{};
    std::uint8_t size_ = 0;
};

class JsonWriter {
public:
    // Appends to `out`; the writer's destructor leaves `out` holding exactly what was written.
    explicit JsonWriter(std::string& out);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // Keys are this program's own names, which need no escaping.
    void Key(std::string_view key);
    void Key(const JsonKey& key) {
        Separate();
        Room(sizeof key);
        std::memcpy(cursor_, &key, sizeof key);
        cursor_ += key.size_;
        afterKey_ = true;
    }
    // Invalid UTF-8 becomes U+FFFD, one per bad byte.
    void String(std::string_view value);
    // A string of this program's own making that needs no escaping, such as "19, 12%".
    void PlainString(std::string_view value);
    // The same from a buffer of a fixed size, of which the first `size` bytes are the text.
    template <std::size_t N>
    void PlainString(const std::array<char, N>& buffer, std::size_t size) {
        Separate();
        Room(N + 2);
        Put('"');
        std::memcpy(cursor_, buffer.data(), N);
        cursor_ += size;
        Put('"');
    }
    void Integer(std::int64_t value);
    // A run of members written straight into the answer, for the many of a fixed shape: room
    // for `bytes` after the comma that parts the run from what came before, and its start.
    // The caller separates the run's members itself and ends the run where it stopped writing.
    char* BeginRun(std::size_t bytes) {
        Separate();
        Room(bytes);
        return cursor_;
    }
    void EndRun(char* end) { cursor_ = end; }
    // Writes the key at `at` within a run; the end of what it wrote.
    static char* RunKey(char* at, const JsonKey& key) {
        std::memcpy(at, &key, sizeof key);
        return at + key.size_;
    }
    void Bool(bool value);
    // The shortest text that reads back as the same double; finite values only.
    void Double(double value);

    void Member(std::string_view key, std::string_view value) {
        Key(key);
        String(value);
    }
    void Member(std::string_view key, std::int64_t value) {
        Key(key);
        Integer(value);
    }
    void Member(const JsonKey& key, std::string_view value) {
        Key(key);
        String(value);
    }
    void Member(const JsonKey& key, std::int64_t value) {
        Key(key);
        Integer(value);
    }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        Room(1);
        if (!first_) Put(',');
        first_ = false;
    }
    void Room(std::size_t bytes) {
        if (static_cast<std::size_t>(end_ - cursor_) < bytes) Grow(bytes);
    }
    void Grow(std::size_t bytes);
    void Put(char c) { *cursor_++ = c; }
    void Put(std::string_view text);
    // String's end of a text whose bytes from `run` to `i` were written as they are: the rest
    // when all of it is plain (true, `i` at the end), in one or two words that may cover
    // bytes written already; false, writing nothing, otherwise.
    bool LastPlain(std::string_view text, std::size_t run, std::size_t& i);

    // An answer is written here first and appended to `out_` in one copy: growing `out_` by the
    // room an answer needs would fill that room with zeros on every line.
    static constexpr std::size_t kLocalRoom = 2048;  // a completed two-move answer fits
    std::array<char, kLocalRoom> local_;
    bool inLocal_ = true;
    std::string& out_;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    bool first_ = true;      // no member written yet in the innermost object
    bool afterKey_ = false;  // a key was written and awaits its value
};

}  // namespace vantorel::cli
