#pragma once

#include <string>

// A small streaming JSON writer: enough for the report export, no parsing.
class JsonWriter {
public:
    void beginObject(const std::string& key = {});
    void endObject();
    void value(const std::string& key, double v);  // non-finite numbers become null
    void value(const std::string& key, int v);
    void value(const std::string& key, bool v);
    void value(const std::string& key, const std::string& v);
    void value(const std::string& key, const char* v) { value(key, std::string(v)); }

    const std::string& text() const { return out_; }

    static std::string quote(const std::string& s);

private:
    std::string out_;
    int depth_ = 0;
    bool first_ = true;
    void key(const std::string& k);
};
