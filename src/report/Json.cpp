#include "report/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

void JsonWriter::key(const std::string& k)
{
    if (!first_)
        out_ += ',';
    if (depth_ > 0) {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    }
    first_ = false;
    if (!k.empty() || depth_ > 0) {
        out_ += quote(k);
        out_ += ": ";
    }
}

void JsonWriter::beginObject(const std::string& k)
{
    if (depth_ > 0)
        key(k);
    out_ += '{';
    ++depth_;
    first_ = true;
}

void JsonWriter::endObject()
{
    --depth_;
    if (!first_) {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    }
    out_ += '}';
    first_ = false;
    if (depth_ == 0)
        out_ += '\n';
}

void JsonWriter::value(const std::string& k, double v)
{
    key(k);
    if (!std::isfinite(v)) {
        out_ += "null";
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out_.append(buffer, result.ptr);
}

void JsonWriter::value(const std::string& k, int v)
{
    key(k);
    out_ += std::to_string(v);
}

void JsonWriter::value(const std::string& k, bool v)
{
    key(k);
    out_ += v ? "true" : "false";
}

void JsonWriter::value(const std::string& k, const std::string& v)
{
    key(k);
    out_ += quote(v);
}

std::string JsonWriter::quote(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
    return out;
}
