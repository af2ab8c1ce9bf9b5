#pragma once
// Storage for the texts that a document's tags view: the file's own buffer and every text made later (decoded,
// formatted or given by a builder). Texts never move, so views stay valid as long as the arena lives.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host::dxf {

class TextArena {
public:
    TextArena() = default;
    TextArena(TextArena&&) = default;
    TextArena& operator=(TextArena&&) = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // Takes a whole buffer over; the view covers its bytes.
    std::string_view adopt(std::string&& buffer);
    // A lasting copy of `text`.
    std::string_view keep(std::string_view text);

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    std::vector<std::unique_ptr<std::string>> buffers_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = kBlockSize;
};

} // namespace host::dxf
