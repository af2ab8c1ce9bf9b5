/*
 * Maps code addresses back to the loaded module's file and symbol names through dladdr.
 */
#include "shell/commands/ModuleBinding.h"

#include "terrain/core/Numeric.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>

namespace shell {

std::string moduleFile()
{
    Dl_info info{};
    // roundTo only supplies an address inside the terrain module; a failure yields an empty path.
    if (dladdr(reinterpret_cast<const void*>(&terrain::roundTo), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return info.dli_fname;
}

std::string serviceSymbol(const Command& command)
{
    Dl_info info{};
    if (command.service == nullptr || dladdr(command.service, &info) == 0 || info.dli_sname == nullptr)
        return {};
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    // The raw name stands when demangling fails; std::free accepts a null buffer too.
    const std::string symbol = status == 0 && demangled != nullptr ? demangled : info.dli_sname;
    std::free(demangled);
    return symbol;
}

} // namespace shell
