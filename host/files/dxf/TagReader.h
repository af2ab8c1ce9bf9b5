#pragma once
// Splits the text of an ASCII DXF file into tags: a group-code line, then a value line. Takes LF and CR LF line
// ends, a UTF-8 byte order mark and blanks around group codes. Values are views into the buffer, as they stand
// in the file (no decoding of code pages here).

#include "host/files/dxf/Tag.h"

#include <string_view>

namespace host::dxf {

class TagReader {
public:
    explicit TagReader(std::string_view buffer);

    // The next tag; false at the end of the text. Throws DxfError for a binary DXF, a group code that is not a
    // whole number in the range of group codes, or a code line without its value line.
    bool next(Tag& tag);

    // Lines read so far (the line of the last value).
    std::uint32_t line() const { return line_; }

private:
    bool nextLine(std::string_view& line);

    std::string_view rest_;
    std::uint32_t line_ = 0;
};

} // namespace host::dxf
