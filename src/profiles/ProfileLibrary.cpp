#include "profiles/ProfileLibrary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "project/OutputFile.h"
#include "project/TextCodec.h"

namespace rivo {

namespace {

constexpr double pi = 3.14159265;
constexpr std::size_t maxTypes = 39;
constexpr std::size_t maxHeaderWord = 19;
constexpr std::size_t maxTypeWord = 39;
constexpr std::size_t maxDesignation = 19;
constexpr std::uintmax_t maxFileSize = 4 * 1024 * 1024;

// Values per record after the designation, by type code.
int numbersPerRecord(int code)
{
    switch (code) {
    case sectionRolledI: return 16;
    case sectionChannel: return 15;
    case sectionSquareTube: return 10;
    case sectionRectangularTube: return 14;
    case sectionCircularTube: return 2;
    default: return 0;
    }
}

// A library file as a stream of whitespace-separated tokens.
class Tokens {
public:
    Tokens(std::string text, std::string path)
        : text_(std::move(text))
        , path_(std::move(path))
    {
    }

    bool next(std::string& token)
    {
        const std::size_t start = text_.find_first_not_of(" \t\r\n\f\v", pos_);
        if (start == std::string::npos)
            return false;
        const std::size_t end = std::min(text_.find_first_of(" \t\r\n\f\v", start), text_.size());
        token = text_.substr(start, end - start);
        pos_ = end;
        return true;
    }

    const std::string& path() const
    {
        return path_;
    }

private:
    std::string text_;
    std::string path_;
    std::size_t pos_ = 0;
};

LibraryResult fail(LibraryError error, Words message)
{
    return {error, std::move(message)};
}

// The table file of a profile type the library does not know.
LibraryResult noTableFile(const std::string& typeName)
{
    return fail(LibraryError::tableMissing, {"The profile type " + shownPath(typeName) + " has no table file.",
                                             "Profiilitüübil " + shownPath(typeName) + " ei ole tabelifaili."});
}

// Quoted, with bytes that would move a terminal's cursor shown escaped.
std::string inQuotes(const std::string& s)
{
    return shownPath(s);
}

// The whole file, or false when it cannot be opened (or is far too big to be
// a library file).
bool readFile(const std::string& path, std::string& text)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > maxFileSize)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool parseNumber(const std::string& token, double& value)
{
    const char* first = token.data();
    const char* last = token.data() + token.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && std::isfinite(value);
}

bool parseCount(const std::string& token, long& value)
{
    const char* first = token.data();
    const char* last = token.data() + token.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && value >= 0;
}

std::string toUtf8(const std::string& bytes)
{
    std::string out;
    if (cp1257ToUtf8(bytes, out))
        return out;
    std::string ascii;
    for (unsigned char c : bytes)
        ascii += c < 0x80 ? static_cast<char>(c) : '?';
    return ascii;
}

struct Table {
    const ProfileType* type = nullptr;
    std::string path;
    std::string text;
};

LibraryResult openTable(const ProfileLibrary& library, const std::string& typeName, Table& table)
{
    const std::string& folder = library.folder();
    table.type = profileTypeNamed(typeName);
    if (!table.type)
        return noTableFile(typeName);
    table.path = (std::filesystem::path(folder) / table.type->file).string();
    if (!library.readLibraryFile(table.path, table.text))
        return fail(LibraryError::tableMissing, {"Cannot open the profile table " + inQuotes(table.path) + ".",
                                                 "Profiilitabelit " + inQuotes(table.path) + " ei saa avada."});
    return {};
}

// Reads the count of a table, then calls `visit` for each record up to `last`
// (inclusive, counted from 0) with its designation and numbers.
template <typename Visit>
LibraryResult readRecords(const Table& table, long last, long& count, Visit visit)
{
    Tokens tokens(table.text, table.path);
    std::string token;
    if (!tokens.next(token) || !parseCount(token, count))
        return fail(LibraryError::damaged,
                    {"Profile table " + inQuotes(table.path) + " does not begin with the number of its profiles.",
                     "Profiilitabel " + inQuotes(table.path) + " ei alga oma profiilide arvuga."});
    const int perRecord = numbersPerRecord(table.type->code);
    const long end = std::min(count, last + 1);
    std::vector<double> numbers(static_cast<std::size_t>(perRecord));
    for (long record = 0; record < end; ++record) {
        const Words where{"Profile table " + inQuotes(table.path) + ", profile " + std::to_string(record + 1),
                          "Profiilitabel " + inQuotes(table.path) + ", profiil " + std::to_string(record + 1)};
        std::string designation;
        if (!tokens.next(designation))
            return fail(
                LibraryError::damaged,
                {where.en + ": the file ends; it announces " + std::to_string(count) + " profiles.",
                 where.et + ": fail lõpeb, kuigi selle alguse järgi on profiile " + std::to_string(count) + "."});
        if (designation.size() > maxDesignation)
            return fail(LibraryError::damaged,
                        {where.en + ": the designation " + shownToken(designation) + " is longer than 19 characters.",
                         where.et + ": tähis " + shownToken(designation) + " on pikem kui 19 märki."});
        for (int i = 0; i < perRecord; ++i) {
            if (!tokens.next(token))
                return fail(LibraryError::damaged, {where.en + ": the file ends inside the profile.",
                                                    where.et + ": fail lõpeb keset profiili andmeid."});
            if (!parseNumber(token, numbers[static_cast<std::size_t>(i)]))
                return fail(LibraryError::damaged, {where.en + ": " + shownToken(token) + " is not a number.",
                                                    where.et + ": " + shownToken(token) + " ei ole arv."});
        }
        visit(record, designation, numbers);
    }
    return {};
}

}  // namespace

ProfileLibrary::ProfileLibrary(std::string folder)
    : folder_(std::move(folder))
    , cache_(std::make_shared<Cache>())
{
}

bool ProfileLibrary::readLibraryFile(const std::string& path, std::string& text) const
{
    auto [entry, added] = cache_->files.try_emplace(path);
    if (added) {
        std::string read;
        if (readFile(path, read))
            entry->second = std::move(read);
    }
    if (!entry->second)
        return false;
    text = *entry->second;
    return true;
}

namespace {

LibraryResult readProfileTypesFromFile(const std::string& folder_, const ProfileLibrary& library,
                                       std::vector<std::string>& out)
{
    const std::string path = (std::filesystem::path(folder_) / "profdef.txt").string();
    std::string text;
    if (!library.readLibraryFile(path, text))
        return fail(LibraryError::indexMissing, {"Cannot open the profile index " + inQuotes(path) + ".",
                                                 "Profiilikogu indeksfaili " + inQuotes(path) + " ei saa avada."});
    return parseProfileIndex(text, path, out);
}

}  // namespace

LibraryResult ProfileLibrary::readProfileTypes(std::vector<std::string>& out) const
{
    if (!cache_->types) {
        std::vector<std::string> types;
        const LibraryResult r = readProfileTypesFromFile(folder_, *this, types);
        cache_->types.emplace(r, std::move(types));
    }
    const auto& [result, types] = *cache_->types;
    if (result.ok())
        out = types;
    return result;
}

LibraryResult parseProfileIndex(const std::string& text, const std::string& path, std::vector<std::string>& out)
{
    Tokens tokens(text, path);
    std::string token;
    long count = 0;
    const std::string file = inQuotes(path);
    if (!tokens.next(token) || token.size() > maxHeaderWord)
        return fail(LibraryError::damaged, {"Profile index " + file + " does not begin with its header word.",
                                            "Profiilikogu indeksfail " + file + " ei alga päisesõnaga."});
    if (!tokens.next(token) || !parseCount(token, count))
        return fail(LibraryError::damaged,
                    {"Profile index " + file + ": " + shownToken(token) + " is not the number of profile types.",
                     "Profiilikogu indeksfail " + file + ": " + shownToken(token) + " ei ole profiilitüüpide arv."});
    if (count > static_cast<long>(maxTypes))
        return fail(LibraryError::damaged, {"Profile index " + file + " lists " + std::to_string(count) +
                                                " profile types; at most 39 are possible.",
                                            "Profiilikogu indeksfailis " + file + " on " + std::to_string(count) +
                                                " profiilitüüpi, võimalik on kuni 39."});
    std::vector<std::string> names;
    for (long i = 0; i < count; ++i) {
        std::string name, second;
        const Words where{"Profile index " + file + ", type " + std::to_string(i + 1),
                          "Profiilikogu indeksfail " + file + ", tüüp " + std::to_string(i + 1)};
        if (!tokens.next(name) || !tokens.next(second))
            return fail(LibraryError::damaged,
                        {where.en + ": the file ends; it announces " + std::to_string(count) + " types.",
                         where.et + ": fail lõpeb, kuigi selle alguse järgi on tüüpe " + std::to_string(count) + "."});
        if (name.size() > maxTypeWord || second.size() > maxTypeWord)
            return fail(LibraryError::damaged, {where.en + ": a word is longer than 39 characters.",
                                                where.et + ": sõna on pikem kui 39 märki."});
        names.push_back(toUtf8(name));
    }
    out = std::move(names);
    return {};
}

LibraryResult ProfileLibrary::listProfiles(const std::string& typeName, std::vector<std::string>& out) const
{
    auto found = cache_->entries.find(typeName);
    if (found == cache_->entries.end()) {
        std::vector<std::string> entries;
        Table table;
        LibraryResult r = openTable(*this, typeName, table);
        if (r.ok())
            r = parseProfileEntries(table.text, table.path, typeName, entries);
        found = cache_->entries.emplace(typeName, std::make_pair(std::move(r), std::move(entries))).first;
    }
    const auto& [result, entries] = found->second;
    if (result.ok())
        out = entries;
    return result;
}

LibraryResult ProfileLibrary::loadProfile(const std::string& typeName, int position, ProfileRecord& out) const
{
    Table table;
    if (LibraryResult r = openTable(*this, typeName, table); !r.ok())
        return r;
    return parseProfile(table.text, table.path, typeName, position, out);
}

LibraryResult parseProfileEntries(const std::string& text, const std::string& path, const std::string& typeName,
                                  std::vector<std::string>& out)
{
    const Table table{profileTypeNamed(typeName), path, text};
    if (!table.type)
        return noTableFile(typeName);
    std::vector<std::string> entries;
    long count = 0;
    LibraryResult r = readRecords(table, std::numeric_limits<long>::max() - 1, count,
                                  [&](long, const std::string& designation, const std::vector<double>&) {
                                      entries.push_back(table.type->entryPrefix + toUtf8(designation));
                                  });
    if (!r.ok())
        return r;
    out = std::move(entries);
    return {};
}

LibraryResult parseProfile(const std::string& text, const std::string& path, const std::string& typeName, int position,
                           ProfileRecord& out)
{
    const Table table{profileTypeNamed(typeName), path, text};
    if (!table.type)
        return noTableFile(typeName);
    ProfileRecord p = out;
    const int code = table.type->code;
    long count = 0;
    bool loaded = false;
    LibraryResult r = readRecords(table, std::max(position, 0), count,
                                  [&](long, const std::string& designation, const std::vector<double>& v) {
                                      loaded = true;
                                      p.typeName = typeName;
                                      p.designation = toUtf8(designation);
                                      p.typeCode = code;
                                      switch (code) {
                                      case sectionRolledI:
                                          p.h = v[0], p.A = v[1], p.Iy = v[2], p.Wely = v[3], p.Wply = v[4];
                                          p.Iz = v[6], p.Welz = v[7], p.Wplz = v[8], p.It = v[10];
                                          p.Iw = v[11], p.b = v[12], p.tw = v[13], p.tf = v[14], p.r = v[15];
                                          break;
                                      case sectionChannel:
                                          p.h = v[0], p.b = v[1], p.tw = v[2], p.tf = v[3], p.A = v[4];
                                          p.e0 = v[5], p.Iy = v[6], p.Wely = v[7], p.Wply = v[8], p.Iz = v[9];
                                          p.Welz = v[10], p.Wplz = v[11], p.It = v[12], p.Iw = v[13];
                                          break;
                                      case sectionSquareTube:
                                      case sectionRectangularTube:
                                          p.h = v[0], p.b = v[1], p.tw = v[2], p.A = v[3];
                                          p.Iy = v[4], p.Wely = v[5], p.Wply = v[6];
                                          if (code == sectionRectangularTube) {
                                              p.Iz = v[8], p.Welz = v[9], p.Wplz = v[10], p.It = v[12];
                                          } else {
                                              p.It = v[8];
                                          }
                                          break;
                                      case sectionCircularTube: p.h = v[0], p.tw = v[1]; break;
                                      default: break;
                                      }
                                  });
    if (!r.ok())
        return r;
    if (!loaded)
        return fail(LibraryError::damaged, {"Profile table " + inQuotes(table.path) + " holds no profiles.",
                                            "Profiilitabelis " + inQuotes(table.path) + " ei ole ühtki profiili."});
    completeProfile(p);
    out = p;
    return {};
}

double roundHalfUp(double x, int decimals)
{
    const double p = std::pow(10.0, decimals);
    const double v = x * p;
    const double f = std::floor(v);
    return v - f >= 0.5 ? std::ceil(v) / p : f / p;
}

void completeProfile(ProfileRecord& p)
{
    const double h = p.h, b = p.b, tw = p.tw, tf = p.tf;
    auto torsion = [&] {
        return roundHalfUp(1.3 * (tw * tw * tw * (h - 2 * tf) / 3 + 2 * b * tf * tf * tf / 3) / 1e4, 2);
    };

    p.wplyFromWel = p.wplzFromWel = false;
    switch (p.typeCode) {
    case sectionRolledI:
        // A table value of exactly 1 marks a value the table does not give.
        if (p.Wply == 1)
            p.Wply = roundHalfUp(2 * ((h / 2 - tf / 2) * b * tf + tw * (h / 2 - tf) * (h / 2 - tf) / 2) / 1000, 0);
        if (p.Wplz == 1)
            p.Wplz = roundHalfUp(2 * ((h - 2 * tf) * tw * tw / 8 + b * b * tf / 4) / 1000, 0);
        if (p.It == 1)
            p.It = torsion();
        if (p.Iw == 1)
            p.Iw = roundHalfUp(p.Iz * (h - tf) * (h - tf) / 4 / 1e4, 2);
        break;
    case sectionChannel: {
        p.r = tf;
        // EN 1993-1-1 6.2.5 (6.13): the plastic moduli as the table gives them,
        // computed there from the whole outline. (About z-z the plastic axis
        // may lie in the web; a formula that puts it in the flanges overstates
        // Wpl,z.) Where the table gives none (0 or 1) the elastic modulus of
        // the axis stands in: Wel < Wpl keeps the resistance on the safe side.
        p.wplyFromWel = p.Wply == 0 || p.Wply == 1;
        if (p.wplyFromWel)
            p.Wply = p.Wely;
        p.wplzFromWel = p.Wplz == 0 || p.Wplz == 1;
        if (p.wplzFromWel)
            p.Wplz = p.Welz;
        if (p.It == 1)
            p.It = torsion();
        if (p.Iw == 1) {
            const double bp = b - tw / 2, hp = h - tf;
            const double ys = 3 * bp * bp / (6 * bp + hp);
            p.Iw = roundHalfUp(
                ((ys * ys * bp + bp * bp * bp / 3 - bp * bp * ys) * hp * hp / 2 + ys * ys * hp * hp * hp / 48) / 1e6,
                2);
        }
        break;
    }
    case sectionSquareTube:
    case sectionRectangularTube: {
        const double t = p.tw;
        if (p.typeCode == sectionSquareTube) {
            p.Iz = p.Iy;
            p.Welz = p.Wely;
            p.Wplz = p.Wply;
        }
        p.tf = t;
        p.r = t <= 6 ? 2 * t : (t <= 10 ? 2.5 * t : 3 * t);
        // Warping constant of a closed thin-walled rectangle of constant wall t
        // on its midlines b', h': Iw = t·b'²·h'²·(b' − h')² / (24·(b' + h')).
        // It vanishes for a square, which does not warp.
        const double bm = b - t, hm = h - t;
        const double d = bm - hm;
        p.Iw = p.typeCode == sectionSquareTube ? 0
                                               : roundHalfUp(t * bm * bm * hm * hm * d * d / (24 * (bm + hm)) / 1e6, 2);
        break;
    }
    case sectionCircularTube: {
        const double D = p.h, t = p.tw, d = D - 2 * t;
        p.tf = t;
        p.A = std::ceil((D * D - d * d) * 31.4159265 * 0.25) / 1000;
        const double inertia = std::ceil(pi * (D * D * D * D - d * d * d * d) / 640);  // units of 10 mm⁴
        p.Iy = p.Iz = inertia / 1000;
        p.Wely = p.Welz = std::ceil(20 * inertia / D) / 1000;
        p.It = 2 * inertia / 1000;
        // 0.575587 = 1 − 4/(3π): a half disc's lever arm from its edge.
        p.Wply = p.Wplz =
            std::ceil(2 * ((D / 2 - 0.575587 * D / 2) * pi * D * D / 8 - (d / 2 - 0.575587 * d / 2) * pi * d * d / 8)) /
            1000;
        p.Iw = 0;  // a circular tube does not warp
        break;
    }
    default: break;
    }

    p.G = std::ceil(p.A * 10 * 7.85) / 1e4;
    if (p.typeCode == sectionRolledI || p.typeCode == sectionChannel)
        p.S = std::ceil((2 * p.h + 4 * p.b - 2 * p.tw) / 10) / 100;
    else if (isBoxTube(p.typeCode))
        p.S = std::ceil((2 * p.b + 2 * p.h) / 10) / 100;
    else if (p.typeCode == sectionCircularTube)
        p.S = std::ceil(pi * p.h) / 10 / 100;
}

void storeProfile(const ProfileRecord& profile, int typeIndex, int numberIndex, const std::string& entry,
                  const std::string& caption, ProjectRecord& project)
{
    ProjectRecord& p = project;
    p.profH = profile.h;
    p.profB1 = p.profB2 = profile.b;
    p.profTf1 = p.profTf2 = profile.tf;
    p.profTw = profile.tw;
    p.r = profile.r;
    p.secA = profile.A * 100;
    p.secIy = profile.Iy * 1e4;
    p.secIz = profile.Iz * 1e4;
    p.secIt = profile.It * 1e4;
    p.secIw = profile.Iw * 1e6;
    p.secWely1 = p.secWely2 = profile.Wely * 1000;
    p.secWelz1 = p.secWelz2 = profile.Welz * 1000;
    p.secWply = profile.Wply * 1000;
    p.secWplz = profile.Wplz * 1000;
    p.secWplyFromWel = profile.wplyFromWel;
    p.secWplzFromWel = profile.wplzFromWel;
    p.secZc = profile.h / 2;
    p.secWeight = profile.G;
    p.secSurface = profile.S;
    p.sectionType = profile.typeCode;
    p.profileTypeIndex = typeIndex;
    p.profileNumberIndex = numberIndex;
    p.profileTypeName = profile.typeName;
    p.profileName = entry;
    p.profileNorm = caption;
    // Whole millimetres place the channel's axis in the sketch.
    p.channelE0 = std::trunc(profile.e0);
}

std::string resolveProfileFolder(const std::string& override, const std::string& programDir)
{
    if (!override.empty())
        return override;
    std::error_code ec;
    if (std::filesystem::is_directory("Profiilid", ec))
        return "Profiilid";
    const std::filesystem::path installed = std::filesystem::path(programDir) / "Profiilid";
    if (!programDir.empty() && std::filesystem::is_directory(installed, ec))
        return installed.string();
    return "Profiilid";
}

}  // namespace rivo
