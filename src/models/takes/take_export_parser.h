#pragma once

#include "json_decoding.h"
#include "load_progress.h"
#include "take.h"

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace moravel {

// Walks the JSON of a take export once, with simdjson's On-Demand parser:
// the takes out of the "takes" list, the "export_date", and a check that all
// the rest is well-formed JSON. Throws LoadError for the first fault.
class TakeExportParser {
public:
    // How many takes pass between two looks at the progress: a look costs
    // little, but a million of them would show.
    static constexpr size_t kTakesPerProgressLook = 4096;

    // `json` holds `length` bytes and the loader's padding after them; its
    // strings are decoded in place, over their own escaped bytes.
    // `afterByteOrderMark`: the file's byte-order mark was skipped before `json`.
    TakeExportParser(char *json, size_t length, bool afterByteOrderMark, LoadProgress *progress)
        : m_json(json), m_length(length), m_afterByteOrderMark(afterByteOrderMark), m_progress(progress)
    {
    }

    // `titleOfTake` receives the index into `titles` of each take's title.
    void run(std::vector<Take> &takes, std::vector<std::string_view> &titles,
             std::vector<uint32_t> &titleOfTake);
    const std::optional<DateTime> &exportDate() const { return m_exportDate; }

private:
    template <typename T> T get(simdjson::simdjson_result<T> result)
    {
        T value;
        if (const auto error = std::move(result).get(value))
            syntaxError(error);
        return value;
    }
    [[noreturn]] void syntaxError(simdjson::error_code error);
    simdjson::ondemand::json_type typeOf(simdjson::ondemand::value &value) { return get(value.type()); }
    // The key's text, valid until the next key is read.
    std::string_view keyText(simdjson::ondemand::field &field);
    std::string_view readString(simdjson::ondemand::value &value);
    json::Integer readNumber(simdjson::ondemand::value &value);
    void validate(simdjson::ondemand::value value, int depth);
    void readTakes(simdjson::ondemand::value value);
    void readTake(simdjson::ondemand::object object, size_t position);
    // The title as kept in the titles, its index recorded for the take.
    std::string_view intern(std::string_view title);

    void tellWalked();

    char *m_json;
    size_t m_length;
    bool m_afterByteOrderMark;
    LoadProgress *m_progress;
    simdjson::ondemand::parser m_parser;
    simdjson::ondemand::document m_document;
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

} // namespace moravel
