/*
 * Turns argv into ShellOptions. Options with a value take the next argument, flags set booleans,
 * and the first argument not starting with '-' is the drawing. Any error returns nullopt and
 * leaves the reason in `error`. parseSize checks the WIDTHxHEIGHT form, and usageText holds the
 * help text.
 */
#include "shell/ShellOptions.h"

#include <charconv>
#include <cstring>

namespace shell {
namespace {

// Splits at the first 'x'. "800x600" gives 800 and 600. "800x" fails because from_chars finds no
// digits. "800x600px" fails because h.ptr stops before the end, and "0x5" or "-5x5" fail the
// range.
bool parseSize(const std::string& text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    const char* begin = text.data();
    const auto w = std::from_chars(begin, begin + x, width);
    const auto h = std::from_chars(begin + x + 1, begin + text.size(), height);
    // The ptr checks make each side be digits only, with nothing left over.
    return w.ec == std::errc() && w.ptr == begin + x && h.ec == std::errc() && h.ptr == begin + text.size() &&
           width >= 1 && height >= 1 && width <= 16384 && height <= 16384;
}

} // namespace

const char* usageText()
{
    return "usage: orvex-cad [DRAWING.dxf] [--script FILE] [--save OUT.dxf] [--png OUT.png] [--svg OUT.svg]\n"
           "                 [--size WIDTHxHEIGHT] [--registry FOLDER] [--list-services] [--help]\n"
           "       orvex-cad --write-sample OUT.dxf\n"
           "Opens the drawing (or starts a new one), loads the terrain module, runs the script's commands (or the\n"
           "commands typed or piped in), then saves the drawing and its pictures. --write-sample writes the sample\n"
           "site drawing.\n";
}

std::optional<ShellOptions> parseOptions(int argc, const char* const* argv, std::string& error)
{
    ShellOptions options;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the next argument by advancing i, so it is not read again as an option.
        // "--save" given last yields "--save needs a value".
        const auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        // A repeated option overwrites the earlier value, so the last one wins.
        if (arg == "--script") {
            if (!value(options.script))
                return std::nullopt;
        } else if (arg == "--save") {
            if (!value(options.save))
                return std::nullopt;
        } else if (arg == "--png") {
            if (!value(options.png))
                return std::nullopt;
        } else if (arg == "--svg") {
            if (!value(options.svg))
                return std::nullopt;
        } else if (arg == "--registry") {
            if (!value(options.registryFolder))
                return std::nullopt;
        } else if (arg == "--size") {
            std::string size;
            if (!value(size))
                return std::nullopt;
            if (!parseSize(size, options.width, options.height)) {
                error = "--size takes WIDTHxHEIGHT in pixels (1 to 16384), not " + size;
                return std::nullopt;
            }
        } else if (arg == "--write-sample") {
            if (!value(options.sample))
                return std::nullopt;
        } else if (arg == "--list-services") {
            options.listServices = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (!arg.empty() && arg[0] == '-') {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (options.drawing.empty()) {
            options.drawing = arg;
        } else {
            // A second drawing name is an error that names both.
            error = "one drawing at a time: " + options.drawing + " and " + arg;
            return std::nullopt;
        }
    }
    return options;
}

} // namespace shell
