/*
 * Declares the text style record: font file names or a typeface with its flags, a fixed height, a
 * width factor, a slant and the last height used, with each setter storing its value through
 * assign.
 */
#pragma once
// Text styles: font files or a typeface, fixed height, width factor and slant.

#include "host/database/SymbolTable.h"

namespace host {

class TextStyleTableRecord : public SymbolTableRecord {
public:
    const char* typeName() const override { return "STYLE"; }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }

    const std::string& fileName() const { return fileName_; }
    ErrorStatus setFileName(const std::string& name) { return assign(fileName_, name); }
    const std::string& bigFontFileName() const { return bigFontFileName_; }
    ErrorStatus setBigFontFileName(const std::string& name) { return assign(bigFontFileName_, name); }
    const std::string& typeface() const { return typeface_; }
    bool isBold() const { return bold_; }
    bool isItalic() const { return italic_; }
    int charset() const { return charset_; }
    int pitchAndFamily() const { return pitchAndFamily_; }
    ErrorStatus setFont(const std::string& typeface, bool bold, bool italic, int charset, int pitchAndFamily);
    // 0: the height is given per text.
    double textSize() const { return textSize_; }
    // Zero is accepted because it means the height is given per text; only negative sizes are
    // refused.
    ErrorStatus setTextSize(double size) { return size < 0.0 ? ErrorStatus::eInvalidInput : assign(textSize_, size); }
    double xScale() const { return xScale_; }
    // The width factor must be strictly positive, so 0 or below gives eInvalidInput.
    ErrorStatus setXScale(double scale) { return scale <= 0.0 ? ErrorStatus::eInvalidInput : assign(xScale_, scale); }
    double obliquingAngle() const { return obliquingAngle_; }
    // The slant takes any value; no range is checked here.
    ErrorStatus setObliquingAngle(double angle) { return assign(obliquingAngle_, angle); }
    double priorSize() const { return priorSize_; }
    ErrorStatus setPriorSize(double size)
    {
        // Unlike textSize, zero is refused here as well, so a last used height of 0 cannot be set.
        return size <= 0.0 ? ErrorStatus::eInvalidInput : assign(priorSize_, size);
    }

private:
    // A new style names the file "txt" until it is set otherwise.
    std::string fileName_ = "txt";
    std::string bigFontFileName_;
    std::string typeface_;
    bool bold_ = false;
    bool italic_ = false;
    int charset_ = 0;
    int pitchAndFamily_ = 0;
    double textSize_ = 0.0;
    double xScale_ = 1.0;
    double obliquingAngle_ = 0.0;
    double priorSize_ = 2.5; // the height last used with the style
};

using TextStyleTable = RecordTable<TextStyleTableRecord>;

} // namespace host
