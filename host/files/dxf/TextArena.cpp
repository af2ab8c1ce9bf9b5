#include "host/files/dxf/TextArena.h"

#include <cstring>

namespace host::dxf {

std::string_view TextArena::adopt(std::string&& buffer)
{
    buffers_.push_back(std::make_unique<std::string>(std::move(buffer)));
    return *buffers_.back();
}

std::string_view TextArena::keep(std::string_view text)
{
    if (text.empty())
        return {};
    if (text.size() > kBlockSize / 4) {
        buffers_.push_back(std::make_unique<std::string>(text));
        return *buffers_.back();
    }
    if (kBlockSize - used_ < text.size()) {
        blocks_.push_back(std::make_unique<char[]>(kBlockSize));
        used_ = 0;
    }
    char* at = blocks_.back().get() + used_;
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
    return {at, text.size()};
}

} // namespace host::dxf
