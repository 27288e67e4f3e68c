#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rivo {

// Builds the report export on nlohmann-json in the order of the calls. A key
// written twice into one object is a programming error, not a value to
// overwrite: the writer throws std::logic_error naming the key's path.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject(const std::string& key = {});  // the outermost object has no key, nor one in an array
    // The next object begun gets this text value as its first key; objects
    // inside it do not.
    void nextObjectBeginsWith(const std::string& key, const std::string& v);
    void endObject();
    // An array of the objects begun inside it, in order.
    void beginArray(const std::string& key);
    void endArray()
    {
        endObject();
    }
    void value(const std::string& key, double v);  // non-finite numbers become null
    void value(const std::string& key, int v);
    void value(const std::string& key, bool v);
    void value(const std::string& key, const std::string& v);
    void value(const std::string& key, const char* v)
    {
        value(key, std::string(v));
    }
    void null(const std::string& key);
    // A value a case does not compute is null.
    void value(const std::string& key, const std::optional<double>& v)
    {
        v ? value(key, *v) : null(key);
    }
    void value(const std::string& key, const std::optional<bool>& v)
    {
        v ? value(key, *v) : null(key);
    }
    void value(const std::string& key, const std::optional<int>& v)
    {
        v ? value(key, *v) : null(key);
    }

    // The finished document: two-space indent, a final newline, bytes that are
    // not UTF-8 replaced by U+FFFD. Throws while an object is still open.
    const std::string& text() const;

private:
    struct Frame;
    std::vector<Frame> open_;
    std::string out_;
    bool done_ = false;
    std::optional<std::pair<std::string, std::string>> firstKey_;

    template <typename T>
    void add(const std::string& key, T&& v);
    void refuseDuplicate(const std::string& key) const;
};

}  // namespace rivo
