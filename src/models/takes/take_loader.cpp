#include "take_loader.h"

#include "huge_pages.h"
#include "text_case.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

namespace moravel {

const size_t TakeLoader::kPadding = simdjson::SIMDJSON_PADDING;

namespace {

namespace od = simdjson::ondemand;

// Deeper nesting than any take export has is treated as malformed rather
// than followed until the stack runs out.
constexpr int kMaxDepth = 512;

constexpr std::string_view kTakesMissing =
    "FormatException: Il file JSON non contiene una lista \"takes\" valida.";

enum class Key { Id, Title, Scene, Take, IsGood, Notes, CreatedAt, Other };
constexpr std::string_view kKeyNames[] = {"id", "title", "scene", "take", "is_good", "notes", "created_at"};
constexpr int kKeyCount = 7;

// How many takes pass between two looks at the progress: a look costs
// little, but a million of them would show.
constexpr size_t kTakesPerProgressLook = 4096;

Key keyOf(std::string_view name)
{
    for (int i = 0; i < kKeyCount; ++i) {
        if (kKeyNames[i] == name)
            return static_cast<Key>(i);
    }
    return Key::Other;
}

std::string_view kindName(od::json_type type)
{
    switch (type) {
    case od::json_type::array:
        return "an array";
    case od::json_type::object:
        return "an object";
    case od::json_type::number:
        return "a number";
    case od::json_type::string:
        return "a string";
    case od::json_type::boolean:
        return "a boolean";
    case od::json_type::null:
        return "null";
    }
    return "an unknown value";
}

std::string_view trimRight(std::string_view token)
{
    while (!token.empty() &&
           (token.back() == ' ' || token.back() == '\n' || token.back() == '\r' || token.back() == '\t'))
        token.remove_suffix(1);
    return token;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view t, bool &integral)
{
    size_t i = 0;
    const auto digits = [&] {
        const size_t start = i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        return i - start;
    };
    if (i < t.size() && t[i] == '-')
        ++i;
    const size_t first = i;
    const size_t intDigits = digits();
    if (intDigits == 0 || (intDigits > 1 && t[first] == '0'))
        return false;
    integral = true;
    if (i < t.size() && t[i] == '.') {
        ++i;
        integral = false;
        if (digits() == 0)
            return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        integral = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == t.size();
}

// The power of ten of the first non-zero digit of a JSON number other than
// zero: 0 for 1.5, -3 for 0.002, 400 for 1e400. Tells a number too small for
// a double from one too large, whatever its exponent says alone.
int64_t leadingDigitPlace(std::string_view number)
{
    const size_t mantissaEnd = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, mantissaEnd);
    int64_t exponent = 0;
    if (mantissaEnd < number.size()) {
        size_t at = mantissaEnd + 1;
        const bool negative = number[at] == '-';
        if (number[at] == '-' || number[at] == '+')
            ++at;
        // Saturated: no number has more digits than this bound.
        constexpr int64_t kBound = int64_t(1) << 40;
        for (; at < number.size(); ++at)
            exponent = std::min(exponent * 10 + (number[at] - '0'), kBound);
        if (negative)
            exponent = -exponent;
    }
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t firstDigit = mantissa.find_first_not_of("-0.");
    if (firstDigit == std::string_view::npos)
        return exponent;
    const auto place = firstDigit < point ? static_cast<int64_t>(point - firstDigit) - 1
                                          : -static_cast<int64_t>(firstDigit - point);
    return place + exponent;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads \uXXXX at `p`; -1 when it is not one.
int32_t readUnicodeEscape(const char *p)
{
    if (p[0] != '\\' || p[1] != 'u')
        return -1;
    int32_t value = 0;
    for (int i = 2; i < 6; ++i) {
        const int digit = hexValue(p[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

char *appendUtf8(char *out, uint32_t codePoint)
{
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = static_cast<char>(0xC0 | codePoint >> 6);
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = static_cast<char>(0xE0 | codePoint >> 12);
        *out++ = static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | codePoint >> 18);
        *out++ = static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

// Decodes the escapes of the JSON string whose content starts at `in` into
// `out`, which may be `in` itself: a decoded string is never longer than its
// escaped form, so every string of the file can stay in the file's own
// buffer. Returns the decoded length, or nothing for a malformed escape.
std::optional<size_t> unescape(const char *in, char *out)
{
    char *const begin = out;
    while (*in != '"') {
        if (*in != '\\') {
            *out++ = *in++;
            continue;
        }
        const char kind = in[1];
        in += 2;
        switch (kind) {
        case '"':
        case '\\':
        case '/':
            *out++ = kind;
            break;
        case 'b':
            *out++ = '\b';
            break;
        case 'f':
            *out++ = '\f';
            break;
        case 'n':
            *out++ = '\n';
            break;
        case 'r':
            *out++ = '\r';
            break;
        case 't':
            *out++ = '\t';
            break;
        case 'u': {
            int32_t unit = readUnicodeEscape(in - 2);
            if (unit < 0)
                return std::nullopt;
            in += 4;
            if (unit >= 0xD800 && unit <= 0xDFFF) {
                const int32_t low = unit <= 0xDBFF ? readUnicodeEscape(in) : -1;
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    in += 6;
                } else {
                    // Half of a pair has no UTF-8 form: like any UTF-16 text
                    // turned into UTF-8 it reads as U+FFFD, and what follows
                    // is decoded on its own.
                    unit = 0xFFFD;
                }
            }
            out = appendUtf8(out, static_cast<uint32_t>(unit));
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return static_cast<size_t>(out - begin);
}

class Parser {
public:
    // `afterByteOrderMark`: the file's byte-order mark was skipped before `json`.
    Parser(char *json, size_t length, bool afterByteOrderMark, LoadProgress *progress)
        : m_json(json), m_length(length), m_afterByteOrderMark(afterByteOrderMark), m_progress(progress)
    {
    }

    // `titleOfTake` receives the index into `titles` of each take's title.
    void run(std::vector<Take> &takes, std::vector<std::string_view> &titles,
             std::vector<uint32_t> &titleOfTake);
    const std::optional<DateTime> &exportDate() const { return m_exportDate; }

private:
    // One key of a take object, kept until the whole object is read: of
    // duplicate keys the last wins, and errors are reported in key order.
    struct Slot {
        od::json_type found{};
        bool present = false;
        bool wrongKind = false;
        bool outOfRange = false;
        int64_t number = 0;
        std::string_view text;
        bool flag = false;
    };

    template <typename T> T get(simdjson::simdjson_result<T> result)
    {
        T value;
        if (const auto error = std::move(result).get(value))
            syntaxError(error);
        return value;
    }
    [[noreturn]] void syntaxError(simdjson::error_code error);
    od::json_type typeOf(od::value &value) { return get(value.type()); }
    // The key's text, valid until the next key is read.
    std::string_view keyText(od::field &field);
    std::string_view readString(od::value &value);
    void readNumber(od::value &value, Slot &slot);
    void validate(od::value value, int depth);
    void readTakes(od::value value);
    void readTake(od::object object, size_t position);
    // The title as kept in the titles, its index recorded for the take.
    std::string_view intern(std::string_view title);

    void tellWalked();

    char *m_json;
    size_t m_length;
    bool m_afterByteOrderMark;
    LoadProgress *m_progress;
    od::parser m_parser;
    od::document m_document;
    bool m_iterating = false;
    std::string m_key; // the last escaped key, decoded

    std::vector<Take> *m_takes = nullptr;
    std::vector<std::string_view> *m_titles = nullptr;
    std::vector<uint32_t> *m_titleOfTake = nullptr;
    std::unordered_map<std::string_view, uint32_t> m_titleIndex;
    bool m_takesIsArray = false;
    std::string m_takeError;
    std::string m_exportDateError;
    std::optional<DateTime> m_exportDate;
    DateTime m_loadTime = DateTime::currentLocal();
};

void Parser::syntaxError(simdjson::error_code error)
{
    std::string reason;
    switch (error) {
    case simdjson::EMPTY:
        if (m_length > 0)
            throw LoadError("FormatException: the file holds no JSON value, only white space");
        throw LoadError(m_afterByteOrderMark
                            ? "FormatException: the file holds only a byte-order mark, no JSON value after it"
                            : "FormatException: the file is empty");
    case simdjson::UTF8_ERROR:
        throw LoadError("FormatException: the file is not valid UTF-8 text");
    case simdjson::DEPTH_ERROR:
        reason = "values are nested too deeply";
        break;
    case simdjson::TAPE_ERROR:
    case simdjson::INCOMPLETE_ARRAY_OR_OBJECT:
        reason = "the JSON text is malformed or cut short";
        break;
    case simdjson::STRING_ERROR:
        reason = "a string holds a malformed escape";
        break;
    case simdjson::NUMBER_ERROR:
        reason = "a number is malformed";
        break;
    case simdjson::UNCLOSED_STRING:
        reason = "a string is not closed: the file may be cut short";
        break;
    default:
        reason = simdjson::error_message(error);
        break;
    }
    const char *location = nullptr;
    if (m_iterating && m_document.current_location().get(location) == simdjson::SUCCESS &&
        location > m_json && location <= m_json + m_length)
        reason += " (near byte " + std::to_string(location - m_json) + ")";
    throw LoadError("FormatException: invalid JSON: " + reason);
}

std::string_view Parser::keyText(od::field &field)
{
    const char *raw = field.key().raw();
    const char *end = raw;
    bool escaped = false;
    for (; *end != '"'; ++end) {
        if (*end == '\\') {
            escaped = true;
            ++end;
        }
    }
    if (!escaped)
        return {raw, static_cast<size_t>(end - raw)};
    // The parser has not moved past the key yet: decode it into a buffer of its own.
    m_key.resize(static_cast<size_t>(end - raw));
    const auto length = unescape(raw, m_key.data());
    if (!length)
        syntaxError(simdjson::STRING_ERROR);
    return {m_key.data(), *length};
}

std::string_view Parser::readString(od::value &value)
{
    const std::string_view token = trimRight(value.raw_json_token());
    const std::string_view content = token.substr(1, token.size() - 2);
    if (token.size() >= 2 && token.back() == '"' && content.find('\\') == std::string_view::npos) {
        get(value.get_raw_json_string());
        return content;
    }
    // Decode only once the parser has moved past the string: it never reads those bytes again.
    char *text = const_cast<char *>(get(value.get_raw_json_string()).raw());
    const auto length = unescape(text, text);
    if (!length)
        syntaxError(simdjson::STRING_ERROR);
    return {text, *length};
}

void Parser::readNumber(od::value &value, Slot &slot)
{
    const std::string_view token = trimRight(value.raw_json_token());
    bool integral = false;
    if (!isJsonNumber(token, integral))
        syntaxError(simdjson::NUMBER_ERROR);
    const char *end = token.data() + token.size();
    if (integral) {
        const auto result = std::from_chars(token.data(), end, slot.number);
        slot.outOfRange = result.ec != std::errc();
        return;
    }
    double real = 0;
    const auto result = std::from_chars(token.data(), end, real);
    if (result.ec == std::errc::result_out_of_range && leadingDigitPlace(token) < 0) {
        // Too small for a double: its integer part is 0, as for any number below 1.
        slot.number = 0;
        return;
    }
    // 2^63 is the first double past the int64 range.
    constexpr double kLimit = 9223372036854775808.0;
    slot.outOfRange = result.ec != std::errc() || !(real >= -kLimit && real < kLimit);
    if (!slot.outOfRange)
        slot.number = static_cast<int64_t>(std::trunc(real));
}

void Parser::validate(od::value value, int depth)
{
    if (depth > kMaxDepth)
        throw LoadError("FormatException: invalid JSON: values are nested more than " +
                        std::to_string(kMaxDepth) + " levels deep");
    switch (typeOf(value)) {
    case od::json_type::array:
        for (auto element : get(value.get_array()))
            validate(get(element), depth + 1);
        break;
    case od::json_type::object:
        for (auto member : get(value.get_object())) {
            od::field field = get(std::move(member));
            keyText(field);
            validate(field.value(), depth + 1);
        }
        break;
    case od::json_type::number: {
        Slot ignored;
        readNumber(value, ignored);
        break;
    }
    case od::json_type::string:
        // Decoded over its own bytes: simdjson's string buffer is sized for
        // one decoding of each string, and repeated keys must not outgrow it.
        readString(value);
        break;
    case od::json_type::boolean:
        get(value.get_bool());
        break;
    case od::json_type::null:
        if (!get(value.is_null()))
            syntaxError(simdjson::N_ATOM_ERROR);
        break;
    }
}

std::string_view Parser::intern(std::string_view title)
{
    // Takes of one production mostly come in runs: try the last title first.
    if (!m_takes->empty() && m_takes->back().title == title) {
        m_titleOfTake->push_back(m_titleOfTake->back());
        return m_takes->back().title;
    }
    const auto [it, added] = m_titleIndex.try_emplace(title, static_cast<uint32_t>(m_titles->size()));
    if (added)
        m_titles->push_back(title);
    m_titleOfTake->push_back(it->second);
    return it->first;
}

void Parser::readTakes(od::value value)
{
    // Of duplicate "takes" keys the last one counts.
    m_takes->clear();
    m_titles->clear();
    m_titleOfTake->clear();
    m_titleIndex.clear();
    m_takeError.clear();
    m_takesIsArray = typeOf(value) == od::json_type::array;
    if (!m_takesIsArray) {
        validate(value, 1);
        return;
    }
    size_t position = 0;
    for (auto item : get(value.get_array())) {
        od::value element = get(item);
        if (++position % kTakesPerProgressLook == 0)
            tellWalked();
        // Entries that are not objects are skipped; after the first bad take
        // the rest is only checked to be well-formed JSON.
        if (m_takeError.empty() && typeOf(element) == od::json_type::object)
            readTake(get(element.get_object()), position);
        else
            validate(element, 2);
    }
}

void Parser::tellWalked()
{
    const char *location = nullptr;
    if (m_progress && m_document.current_location().get(location) == simdjson::SUCCESS)
        m_progress->reach(LoadStage::Walk,
                          static_cast<double>(location - m_json) / static_cast<double>(m_length));
}

void Parser::readTake(od::object object, size_t position)
{
    Slot values[kKeyCount];
    for (auto member : object) {
        od::field field = get(std::move(member));
        const Key key = keyOf(keyText(field));
        od::value value = field.value();
        if (key == Key::Other) {
            validate(value, 3);
            continue;
        }
        Slot &slot = values[static_cast<int>(key)];
        slot = Slot{};
        slot.found = typeOf(value);
        if (slot.found == od::json_type::null) {
            validate(value, 3);
            continue;
        }
        slot.present = true;
        switch (key) {
        case Key::Id:
        case Key::Scene:
        case Key::Take:
            slot.wrongKind = slot.found != od::json_type::number;
            if (!slot.wrongKind)
                readNumber(value, slot);
            break;
        case Key::IsGood:
            slot.wrongKind = slot.found != od::json_type::boolean;
            if (!slot.wrongKind)
                slot.flag = get(value.get_bool());
            break;
        default:
            slot.wrongKind = slot.found != od::json_type::string;
            if (!slot.wrongKind)
                slot.text = readString(value);
            break;
        }
        if (slot.wrongKind)
            validate(value, 3);
    }

    for (int i = 0; i < kKeyCount; ++i) {
        const Slot &slot = values[i];
        if (!slot.wrongKind && !slot.outOfRange)
            continue;
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on `"..." + std::string`.
        std::string where = "\"";
        where.append(kKeyNames[i]).append("\" of take ").append(std::to_string(position));
        if (slot.outOfRange) {
            m_takeError = "RangeError: " + where + " is beyond the 64-bit integer range";
        } else {
            const Key key = static_cast<Key>(i);
            const char *expected = key == Key::IsGood                                        ? "a boolean"
                                   : key == Key::Id || key == Key::Scene || key == Key::Take ? "a number"
                                                                                             : "a string";
            m_takeError = "TypeError: " + where + " must be " + expected + " or null, not " +
                          std::string(kindName(slot.found));
        }
        return;
    }

    const auto slot = [&values](Key key) -> const Slot & { return values[static_cast<int>(key)]; };
    Take take;
    take.id = slot(Key::Id).number;
    take.scene = slot(Key::Scene).number;
    take.takeNumber = slot(Key::Take).number;
    take.isGood = slot(Key::IsGood).flag;
    take.notes = slot(Key::Notes).text;
    take.title = intern(slot(Key::Title).text);
    const Slot &created = slot(Key::CreatedAt);
    const std::optional<DateTime> stated =
        created.present ? DateTime::parseIso8601(created.text) : std::nullopt;
    take.createdAt = stated.value_or(m_loadTime);
    take.createdAtGiven = stated.has_value();
    m_takes->push_back(take);
}

void Parser::run(std::vector<Take> &takes, std::vector<std::string_view> &titles,
                 std::vector<uint32_t> &titleOfTake)
{
    m_takes = &takes;
    m_titles = &titles;
    m_titleOfTake = &titleOfTake;
    // Room for the smallest possible take objects: untouched capacity costs
    // address space only, while regrowing would copy every take.
    reserveWithHugePages(takes, m_length / 48 + 16);
    reserveWithHugePages(titleOfTake, m_length / 48 + 16);
    if (m_progress)
        m_progress->reach(LoadStage::Index, 0);
    if (const auto error =
            m_parser.iterate(m_json, m_length, m_length + TakeLoader::kPadding).get(m_document))
        syntaxError(error);
    m_iterating = true;
    if (m_progress)
        m_progress->reach(LoadStage::Walk, 0);
    const od::json_type top = get(m_document.type());
    if (top != od::json_type::object) {
        if (top == od::json_type::array)
            for (auto element : get(m_document.get_array()))
                validate(get(element), 2);
        throw LoadError("TypeError: the file must hold a JSON object at the top level, not " +
                        std::string(kindName(top)));
    }
    for (auto member : get(m_document.get_object())) {
        od::field field = get(std::move(member));
        const std::string_view key = keyText(field);
        od::value value = field.value();
        if (key == "takes") {
            readTakes(value);
        } else if (key == "export_date") {
            // Of repeated keys the last one counts, for its kind as for its date.
            const od::json_type type = typeOf(value);
            m_exportDateError.clear();
            m_exportDate.reset();
            if (type == od::json_type::string) {
                // Unreadable text is no error: the date only ranks re-exports of the same takes.
                m_exportDate = DateTime::parseIso8601(readString(value));
            } else {
                if (type != od::json_type::null)
                    m_exportDateError = "TypeError: \"export_date\" must be a string or null, not " +
                                        std::string(kindName(type));
                validate(value, 1);
            }
        } else {
            validate(value, 1);
        }
    }
    const char *trailing = nullptr;
    if (m_document.current_location().get(trailing) == simdjson::SUCCESS)
        throw LoadError(
            "FormatException: invalid JSON: unexpected text after the end of the JSON value (near byte " +
            std::to_string(trailing - m_json) + ")");
    if (!m_takesIsArray)
        throw LoadError(std::string(kTakesMissing));
    if (!m_exportDateError.empty())
        throw LoadError(m_exportDateError);
    if (!m_takeError.empty())
        throw LoadError(m_takeError);
}

// UTF-16 text starts with its byte-order mark or, as JSON, with an ASCII
// character beside a zero byte, which UTF-8 JSON never holds.
bool isUtf16(const char *text, size_t length)
{
    if (length < 2)
        return false;
    const std::string_view start(text, 2);
    return start == "\xFF\xFE" || start == "\xFE\xFF" || (start[0] == '\0') != (start[1] == '\0');
}

} // namespace

TaveroExport TakeLoader::load(std::unique_ptr<char[]> buffer, size_t length, LoadProgress *progress)
{
    char *json = buffer.get();
    if (isUtf16(json, length))
        throw LoadError("FormatException: the file is UTF-16 text, not UTF-8");
    // A byte-order mark carries no content; some editors add one.
    const bool byteOrderMark = length >= 3 && std::memcmp(json, "\xEF\xBB\xBF", 3) == 0;
    if (byteOrderMark) {
        json += 3;
        length -= 3;
    }
    TaveroExport result;
    {
        Parser parser(json, length, byteOrderMark, progress);
        // The filter keys start as the title indexes; the good flags join them below.
        parser.run(result.m_takes, result.m_titles, result.m_filterKeys);
        result.m_exportDate = parser.exportDate();
    } // the parser's index is freed before the search buffer is built

    size_t notesBytes = 0;
    for (const Take &take : result.m_takes)
        notesBytes += take.notes.size();
    reserveWithHugePages(result.m_lowerNotes, notesBytes + notesBytes / 8);
    reserveWithHugePages(result.m_lowerStart, result.m_takes.size() + 1);
    const size_t count = result.m_takes.size();
    for (size_t i = 0; i < count; ++i) {
        const Take &take = result.m_takes[i];
        if (progress && i % kTakesPerProgressLook == 0)
            progress->reach(LoadStage::Search, static_cast<double>(i) / static_cast<double>(count));
        result.m_lowerStart.push_back(result.m_lowerNotes.size());
        appendLowerUtf8(take.notes, result.m_lowerNotes);
        result.m_filterKeys[i] = result.m_filterKeys[i] << 1 | (take.isGood ? 1u : 0u);
    }
    result.m_lowerStart.push_back(result.m_lowerNotes.size());
    result.m_source = std::move(buffer);
    if (progress)
        progress->reach(LoadStage::Search, 1);
    return result;
}

} // namespace moravel
