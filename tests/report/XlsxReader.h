#pragma once

// Reads back what the spreadsheet export wrote: an .xlsx is a zip of XML
// parts; the tests look into those parts, the cells and their styles.

#include <zlib.h>

#include <cstdint>
#include <map>
#include <regex>
#include <string>

namespace rivo::testing {

// Every part of the zip by its name, inflated; empty when it is no zip.
inline std::map<std::string, std::string> unzip(const std::string& zip)
{
    auto u16 = [&](std::size_t at) {
        return at + 2 <= zip.size() ? std::uint16_t(std::uint8_t(zip[at]) | std::uint8_t(zip[at + 1]) << 8) : 0;
    };
    auto u32 = [&](std::size_t at) { return std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16; };
    std::map<std::string, std::string> parts;
    const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));  // end of the central directory
    if (end == std::string::npos)
        return parts;
    std::size_t entry = u32(end + 16);
    for (std::uint16_t n = u16(end + 10); n > 0 && u32(entry) == 0x02014b50; --n) {
        const std::uint16_t method = u16(entry + 10);
        const std::uint32_t packed = u32(entry + 20), size = u32(entry + 24);
        const std::uint16_t nameLength = u16(entry + 28);
        const std::string name = zip.substr(entry + 46, nameLength);
        const std::size_t local = u32(entry + 42);
        const std::size_t data = local + 30 + u16(local + 26) + u16(local + 28);
        std::string& part = parts[name];
        if (method == 0) {
            part = zip.substr(data, packed);
        } else {  // deflate, raw
            part.resize(size);
            z_stream z{};
            inflateInit2(&z, -MAX_WBITS);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + data));
            z.avail_in = packed;
            z.next_out = reinterpret_cast<Bytef*>(part.data());
            z.avail_out = size;
            if (inflate(&z, Z_FINISH) != Z_STREAM_END)
                part = "(damaged)";
            inflateEnd(&z);
        }
        entry += 46 + nameLength + u16(entry + 30) + u16(entry + 32);
    }
    return parts;
}

// One cell of a sheet as written: its type (t, empty for a number), its style
// index (s), its value (v), or exists false.
struct XlsxCell {
    bool exists = false;
    std::string type, style, value;
};

inline std::string attribute(const std::string& element, const std::string& name)
{
    std::smatch m;
    return std::regex_search(element, m, std::regex("\\s" + name + "=\"([^\"]*)\"")) ? m[1].str() : std::string();
}

inline XlsxCell cellAt(const std::string& sheet, const std::string& ref)
{
    std::smatch m;
    if (!std::regex_search(sheet, m, std::regex("<c r=\"" + ref + "\"([^>]*?)(/>|>(.*?)</c>)")))
        return {};
    std::smatch v;
    const std::string inner = m[3].str();
    return {true, attribute(m[1].str(), "t"), attribute(m[1].str(), "s"),
            std::regex_search(inner, v, std::regex("<v>([^<]*)</v>")) ? v[1].str() : std::string()};
}

// The `index`-th element `<tag …>…</tag>` or `<tag …/>` inside the first `<list>` of `xml`.
inline std::string nthElement(const std::string& xml, const std::string& list, const std::string& tag, int index)
{
    const std::size_t from = xml.find("<" + list);
    std::string rest = from == std::string::npos ? std::string() : xml.substr(from, xml.find("</" + list) - from);
    const std::regex element("<" + tag + "[ >/]([^<]*?/>|[\\s\\S]*?</" + tag + ">)");
    for (std::sregex_iterator it(rest.begin(), rest.end(), element), end; it != end; ++it)
        if (index-- == 0)
            return it->str();
    return {};
}

// The shared string `index` (a cell of type "s" holds its index).
inline std::string sharedString(const std::map<std::string, std::string>& parts, const std::string& index)
{
    std::smatch m;
    const std::string si = nthElement(parts.at("xl/sharedStrings.xml"), "sst", "si", std::stoi(index));
    return std::regex_search(si, m, std::regex("<t[^>]*>([^<]*)</t>")) ? m[1].str() : std::string();
}

// A cell style's number format ("0.00", "General" …) and its font's colour ("FFFF0000", empty: automatic).
struct XlsxStyle {
    std::string numberFormat, fontColour;
};

inline XlsxStyle styleOf(const std::map<std::string, std::string>& parts, const std::string& index)
{
    const std::string& styles = parts.at("xl/styles.xml");
    const std::string xf = nthElement(styles, "cellXfs", "xf", index.empty() ? 0 : std::stoi(index));
    const std::string id = attribute(xf, "numFmtId");
    const std::map<std::string, std::string> builtIn = {{"0", "General"}, {"2", "0.00"}, {"14", "m/d/yyyy"}};
    std::smatch m;
    std::string format = builtIn.count(id) ? builtIn.at(id) : std::string();
    if (std::regex_search(styles, m, std::regex("<numFmt numFmtId=\"" + id + "\" formatCode=\"([^\"]*)\"")))
        format = m[1].str();
    const std::string font = nthElement(styles, "fonts", "font", std::stoi("0" + attribute(xf, "fontId")));
    std::string colour;
    if (std::regex_search(font, m, std::regex("<color rgb=\"([^\"]*)\"")))
        colour = m[1].str();
    return {format, colour};
}

}  // namespace rivo::testing
