// Any bytes given to the clip list reader give a list or a ClipListError,
// never a crash; a list it gives holds what its clips promise.
#include "clip_list_reader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

constexpr int64_t kDayMicros = int64_t(86'400) * 1'000'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    try {
        const moravel::ClipList list = moravel::ClipListReader::read(bytes);
        require(!list.clips.empty());
        require(list.nameColumn >= 0 && list.startColumn >= 0 && list.nameColumn < int(list.columns.size()));
        for (const moravel::Clip &clip : list.clips) {
            require(clip.fields.size() == list.columns.size());
            require(clip.line > 0);
            require(clip.startMicros >= 0 && clip.startMicros < kDayMicros);
            require(clip.endMicros >= 0 && clip.endMicros < kDayMicros);
        }
    } catch (const moravel::ClipListError &error) {
        require(!error.message(moravel::Language::Italian).empty());
    }
    return 0;
}
