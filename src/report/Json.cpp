/*
 * Builds a JSON document from a stack of frames, one per object or array still open. beginObject
 * and beginArray push a frame, value calls write into the top frame, and endObject pops the top
 * frame into its parent under its key. Popping the outermost frame dumps the text and ends the
 * document; after that text() works and nothing more can be begun or written. Every write into an
 * object first goes through refuseDuplicate, so each object's keys stay unique.
 */
#include "report/Json.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace rivo {

// ordered_json keeps the keys in the order they were written, so the export
// reads in the order of the report.
struct JsonWriter::Frame {
    std::string key;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
};

JsonWriter::JsonWriter() = default;
JsonWriter::~JsonWriter() = default;

void JsonWriter::refuseDuplicate(const std::string& key) const
{
    // Writing with no frame open means the root was never begun or has already been closed.
    if (open_.empty())
        throw std::logic_error("JSON value \"" + key + "\" written outside an object");
    if (open_.back().object.is_array())
        return;
    if (!open_.back().object.contains(key))
        return;
    // The path skips frame 0, the root, whose key is empty: writing "eta" twice inside "checks"
    // and then "shear" reports "checks.shear.eta".
    std::string path;
    for (std::size_t i = 1; i < open_.size(); ++i)
        path += open_[i].key + '.';
    throw std::logic_error("JSON key \"" + path + key + "\" written twice");
}

template <typename T>
void JsonWriter::add(const std::string& key, T&& v)
{
    refuseDuplicate(key);
    // Inside an array the key is dropped and the value appended, so objects begun in an array need
    // no key.
    if (open_.back().object.is_array())
        open_.back().object.push_back(std::forward<T>(v));
    else
        open_.back().object.emplace(key, std::forward<T>(v));
}

void JsonWriter::beginObject(const std::string& key)
{
    if (done_)
        throw std::logic_error("JSON object \"" + key + "\" begun after the document ended");
    // Checked here as well as on closing, so the message comes where the
    // second key is written.
    if (!open_.empty())
        refuseDuplicate(key);
    open_.push_back(Frame{key});
    // The pair is cleared before it is written, so only this object gets it and objects begun
    // inside it do not.
    if (firstKey_) {
        const auto [name, text] = std::move(*firstKey_);
        firstKey_.reset();
        value(name, text);
    }
}

void JsonWriter::nextObjectBeginsWith(const std::string& key, const std::string& v)
{
    firstKey_ = std::make_pair(key, v);
}

void JsonWriter::beginArray(const std::string& key)
{
    beginObject(key);
    open_.back().object = nlohmann::ordered_json::array();
}

void JsonWriter::endObject()
{
    if (open_.empty())
        throw std::logic_error("JSON object ended that was not begun");
    Frame closed = std::move(open_.back());
    open_.pop_back();
    // A nested frame reaches its parent through add, so its key is checked again in case the
    // parent got that key while the frame was open.
    if (!open_.empty()) {
        add(closed.key, std::move(closed.object));
        return;
    }
    out_ = closed.object.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    out_ += '\n';
    done_ = true;
}

void JsonWriter::value(const std::string& key, double v)
{
    if (std::isfinite(v))
        add(key, v);
    else
        add(key, nullptr);
}

void JsonWriter::value(const std::string& key, int v)
{
    add(key, v);
}

void JsonWriter::value(const std::string& key, bool v)
{
    add(key, v);
}

void JsonWriter::value(const std::string& key, const std::string& v)
{
    add(key, v);
}

void JsonWriter::null(const std::string& key)
{
    add(key, nullptr);
}

const std::string& JsonWriter::text() const
{
    if (!done_)
        throw std::logic_error("JSON text asked for while an object is open");
    return out_;
}

}  // namespace rivo
