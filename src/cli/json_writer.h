#pragma once
// A small JSON writer for the answer lines: objects in the order the keys are written, strings
// checked as UTF-8 so that any bytes still give valid JSON. It writes through a cursor into the
// output string, which it grows as needed, because an answer has about a hundred small pieces.

#include <cstdint>
#include <string>
#include <string_view>

namespace vantorel::cli {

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
    // Invalid UTF-8 becomes U+FFFD, one per bad byte.
    void String(std::string_view value);
    // A string of this program's own making that needs no escaping, such as "19, 12%".
    void PlainString(std::string_view value);
    void Integer(std::int64_t value);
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

private:
    void Open(char bracket);
    void Close(char bracket);
    void Separate();
    void Room(std::size_t bytes) {
        if (static_cast<std::size_t>(end_ - cursor_) < bytes) Grow(bytes);
    }
    void Grow(std::size_t bytes);
    void Put(char c) { *cursor_++ = c; }
    void Put(std::string_view text);

    std::string& out_;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    bool first_ = true;      // no member written yet in the innermost object
    bool afterKey_ = false;  // a key was written and awaits its value
};

}  // namespace vantorel::cli
