/*
 * Reads a take export in one forward walk over its JSON, filling the caller's takes, titles and
 * title indexes. The top-level members are walked in file order: the takes list goes element by
 * element through a TakeFields into a Take, the export date is parsed, and other values are only
 * validated. Malformed JSON throws at once, while faults of kind or range are stored and thrown
 * after the walk, so a syntax error anywhere outranks them. Strings come back as views into the
 * JSON buffer, which must therefore outlive the results.
 */
#include "take_export_parser.h"

#include "huge_pages.h"
#include "take_fields.h"
#include "take_loader.h"
#include "tavero_export.h"

namespace moravel {
namespace {

namespace od = simdjson::ondemand;

// Deeper nesting than any take export has is treated as malformed rather
// than followed until the stack runs out.
constexpr int kMaxDepth = 512;

constexpr std::string_view kTakesMissing =
    "FormatException: Il file JSON non contiene una lista \"takes\" valida.";

} // namespace

// Empty and non-UTF-8 input throws straight from the switch, as no position would help there; the
// other cases set a reason that gets a byte position where one is known.
void TakeExportParser::syntaxError(simdjson::error_code error)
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
    // The document can be asked for its place only once iterate() has succeeded, hence
    // m_iterating. The offset counts from m_json, so a skipped byte-order mark is not included.
    if (m_iterating && m_document.current_location().get(location) == simdjson::SUCCESS &&
        location > m_json && location <= m_json + m_length)
        reason += " (near byte " + std::to_string(location - m_json) + ")";
    throw LoadError("FormatException: invalid JSON: " + reason);
}

std::string_view TakeExportParser::keyText(od::field &field)
{
    const char *raw = field.key().raw();
    const char *end = raw;
    bool escaped = false;
    // Stepping over the character after a backslash keeps an escaped quote from ending the key: in
    // a\"b" the scan stops at the second quote.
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
    const auto length = json::unescape(raw, m_key.data());
    if (!length)
        syntaxError(simdjson::STRING_ERROR);
    return {m_key.data(), *length};
}

// The value must already be known to be a string. Text without escapes is returned as it stands in
// the buffer; the rest is decoded over itself, which fits because decoding never lengthens it.
std::string_view TakeExportParser::readString(od::value &value)
{
    const std::string_view token = json::trimToken(value.raw_json_token());
    // For a token of a single quote the length wraps around and substr clamps it to an empty view;
    // the size check below then rejects that token.
    const std::string_view content = token.substr(1, token.size() - 2);
    if (token.size() >= 2 && token.back() == '"' && content.find('\\') == std::string_view::npos) {
        get(value.get_raw_json_string());
        return content;
    }
    // Decode only once the parser has moved past the string: it never reads those bytes again.
    char *text = const_cast<char *>(get(value.get_raw_json_string()).raw());
    const auto length = json::unescape(text, text);
    if (!length)
        syntaxError(simdjson::STRING_ERROR);
    return {text, *length};
}

// A number beyond 64 bits is no syntax error: the result carries outOfRange, which readTake
// records and validate ignores.
json::Integer TakeExportParser::readNumber(od::value &value)
{
    const std::optional<json::Integer> number = json::decodeNumber(json::trimToken(value.raw_json_token()));
    if (!number)
        syntaxError(simdjson::NUMBER_ERROR);
    return *number;
}

// On-Demand parsing checks only what is visited, so a value nobody needs must still be walked to
// its leaves. The depth is the value's own level: 1 for a top-level member, 2 for a list entry, 3
// for a take's field.
void TakeExportParser::validate(od::value value, int depth)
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
            // Called only for its check of the key's escapes.
            keyText(field);
            validate(field.value(), depth + 1);
        }
        break;
    case od::json_type::number:
        readNumber(value);
        break;
    case od::json_type::string:
        // Decoded over its own bytes: simdjson's string buffer is sized for
        // one decoding of each string, and repeated keys must not outgrow it.
        readString(value);
        break;
    case od::json_type::boolean:
        get(value.get_bool());
        break;
    case od::json_type::null:
        // The type is told from the first letter alone, so a misspelt word such as nulx gets this
        // far.
        if (!get(value.is_null()))
            syntaxError(simdjson::N_ATOM_ERROR);
        break;
    }
}

// Must be called once per kept take and before that take is appended: the shortcut pairs the last
// take with the last index. Titles A, A, B, A give the titles A, B and the indexes 0, 0, 1, 0.
std::string_view TakeExportParser::intern(std::string_view title)
{
    // Takes of one production mostly come in runs: try the last title first.
    if (!m_takes->empty() && m_takes->back().title == title) {
        m_titleOfTake->push_back(m_titleOfTake->back());
        return m_takes->back().title;
    }
    // The next free index is offered, and try_emplace ignores it when the title is already known.
    const auto [it, added] = m_titleIndex.try_emplace(title, static_cast<uint32_t>(m_titles->size()));
    if (added)
        m_titles->push_back(title);
    m_titleOfTake->push_back(it->second);
    return it->first;
}

void TakeExportParser::readTakes(od::value value)
{
    // Of duplicate "takes" keys the last one counts.
    m_takes->clear();
    // Everything an earlier list left goes, its stored error included.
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
        // Skipped entries are counted too, so an error names the place in the file's list: in [5,
        // {}] the object is take 2.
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

void TakeExportParser::tellWalked()
{
    const char *location = nullptr;
    if (m_progress && m_document.current_location().get(location) == simdjson::SUCCESS)
        m_progress->reach(LoadStage::Walk,
                          static_cast<double>(location - m_json) / static_cast<double>(m_length));
}

void TakeExportParser::readTake(od::object object, size_t position)
{
    TakeFields fields;
    for (auto member : object) {
        od::field field = get(std::move(member));
        // The slot is looked up before the value is read, because validating a nested object may
        // overwrite the buffer the key's text lies in.
        TakeFields::Value *slot = fields.start(keyText(field));
        od::value value = field.value();
        if (!slot) {
            validate(value, 3);
            continue;
        }
        slot->found = typeOf(value);
        // A null leaves the slot as start() emptied it, just like an absent key, so a null after
        // an earlier value of the same key erases that value.
        if (slot->found == od::json_type::null) {
            validate(value, 3);
            continue;
        }
        slot->present = true;
        slot->wrongKind = slot->found != slot->expected;
        if (slot->wrongKind) {
            validate(value, 3);
        } else if (slot->expected == od::json_type::number) {
            const json::Integer number = readNumber(value);
            slot->number = number.value;
            slot->outOfRange = number.outOfRange;
        } else if (slot->expected == od::json_type::boolean) {
            slot->flag = get(value.get_bool());
        } else {
            slot->text = readString(value);
        }
    }
    // A faulty take is not appended and its title is not interned, so takes and title indexes stay
    // equally long.
    if (!fields.valid()) {
        m_takeError = fields.error(position);
        return;
    }
    Take take = fields.take(m_loadTime);
    take.title = intern(fields.title());
    m_takes->push_back(take);
}

void TakeExportParser::run(std::vector<Take> &takes, std::vector<std::string_view> &titles,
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
    // Indexes the whole text and checks its UTF-8 before any value is read.
    if (const auto error =
            m_parser.iterate(m_json, m_length, m_length + TakeLoader::kPadding).get(m_document))
        syntaxError(error);
    m_iterating = true;
    if (m_progress)
        m_progress->reach(LoadStage::Walk, 0);
    const od::json_type top = get(m_document.type());
    if (top != od::json_type::object) {
        // An array is walked first, so that malformed JSON inside it is reported ahead of the
        // wrong top-level kind.
        if (top == od::json_type::array)
            for (auto element : get(m_document.get_array()))
                validate(get(element), 2);
        throw LoadError("TypeError: the file must hold a JSON object at the top level, not " +
                        std::string(json::kindName(top)));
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
                                        std::string(json::kindName(type));
                validate(value, 1);
            }
        } else {
            validate(value, 1);
        }
    }
    const char *trailing = nullptr;
    // Success here means that tokens remain after the closing brace.
    if (m_document.current_location().get(trailing) == simdjson::SUCCESS)
        throw LoadError(
            "FormatException: invalid JSON: unexpected text after the end of the JSON value (near byte " +
            std::to_string(trailing - m_json) + ")");
    // Also reached when the key is absent, since m_takesIsArray starts out false.
    if (!m_takesIsArray)
        throw LoadError(std::string(kTakesMissing));
    if (!m_exportDateError.empty())
        throw LoadError(m_exportDateError);
    if (!m_takeError.empty())
        throw LoadError(m_takeError);
}

} // namespace moravel
