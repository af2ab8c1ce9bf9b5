#pragma once
// The command line of orvex-cad:
//   orvex-cad [DRAWING.dxf] [--script FILE] [--save OUT.dxf] [--png OUT.png] [--svg OUT.svg] [--size WxH]
//             [--registry FOLDER] [--list-services] [--write-sample OUT.dxf] [--help]

#include <optional>
#include <string>

namespace shell {

struct ShellOptions {
    std::string drawing;
    std::string script;
    std::string save;
    std::string png;
    std::string svg;
    int width = 1600; // the drawing window, in pixels
    int height = 900;
    std::string registryFolder;
    bool listServices = false;
    std::string sample; // the sample site drawing is written there, and nothing else is done
    bool help = false;
};

// The options, or nothing and the reason.
std::optional<ShellOptions> parseOptions(int argc, const char* const* argv, std::string& error);
const char* usageText();

} // namespace shell
