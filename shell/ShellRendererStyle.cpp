/*
 * Stands in for the renderer style by printing it. Each setter writes one indented "style" line to
 * out. The font and big font are also kept so that load can report which font files the shell's
 * pictures use.
 */
#include "shell/ShellRendererStyle.h"

#include "host/fonts/FontMap.h"
#include "shell/commands/Values.h"

namespace shell {

void ShellRendererStyle::setFont(const std::string& font)
{
    font_ = font;
    out_ << "  style font " << formatText(font) << "\n";
}

void ShellRendererStyle::setBigFont(const std::string& bigFont)
{
    bigFont_ = bigFont;
    out_ << "  style big font " << formatText(bigFont) << "\n";
}

// Size, width factor and angle are printed but not kept, so load's choice rests only on the two
// font names.
void ShellRendererStyle::setTextSize(double size) { out_ << "  style text size " << formatReal(size) << "\n"; }

void ShellRendererStyle::setWidthFactor(double factor)
{
    out_ << "  style width factor " << formatReal(factor) << "\n";
}

void ShellRendererStyle::setObliquingAngle(double angle)
{
    out_ << "  style obliquing angle " << formatReal(angle) << "\n";
}

// The context is ignored. The stored names choose the fonts, a fallback is said when the font is
// not known, and 1 is returned each time.
int ShellRendererStyle::load(void*)
{
    const host::fonts::FontChoice choice = host::fonts::chooseFonts(font_, bigFont_);
    out_ << "  drawn with " << choice.latinFile << " and " << choice.cjkFile
         << (choice.known ? "" : " (the font is not known: the fallback)") << "\n";
    return 1;
}

} // namespace shell
