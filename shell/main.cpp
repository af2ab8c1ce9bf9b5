// orvex-cad: the host as a program. See docs/shell.md.

#include "host/files/dxf/DxfError.h"
#include "shell/Session.h"
#include "shell/ShellOptions.h"
#include "shell/commands/ModuleBinding.h"
#include "shell/commands/ServiceTable.h"
#include "shell/samples/SiteDrawing.h"

#include <iostream>

namespace {

// Each bound service by its exported symbol, and each export without a command with its reason: what the
// check of the module's exports compares.
void listServices()
{
    for (const shell::Command& c : shell::serviceCommands())
        std::cout << "command\t" << shell::serviceSymbol(c) << "\t" << c.name << "\n";
    for (const shell::NotACommand& n : shell::exportsWithoutCommand())
        std::cout << "without\tterrain::" << n.name << "\t" << n.reason << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const std::optional<shell::ShellOptions> options = shell::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "orvex-cad: " << error << "\n" << shell::usageText();
        return 2;
    }
    if (options->help) {
        std::cout << shell::usageText();
        return 0;
    }
    if (!options->sample.empty()) {
        try {
            shell::samples::writeSiteDrawing(options->sample);
        } catch (const host::dxf::DxfError& e) {
            std::cerr << "orvex-cad: " << options->sample << ": " << e.what() << "\n";
            return 1;
        }
        std::cout << "Wrote the sample site drawing " << options->sample << "\n";
        return 0;
    }
    if (options->listServices) {
        listServices();
        return 0;
    }
    shell::Session session(*options, std::cout, std::cerr);
    return session.run();
}
