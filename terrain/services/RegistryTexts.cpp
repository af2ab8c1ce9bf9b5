/*
 * Reads and writes registry texts under the machine or user root. Every text is checked against
 * the module's buffer limits, counted in UTF-16 units by registryLength.
 */
#include "terrain/services/RegistryTexts.h"

#include "terrain/core/HostCallsRegistry.h"
#include "terrain/core/Results.h"
#include "terrain/services/ServiceConstants.h"

namespace terrain {

using detail::RegistryRoot;

std::size_t detail::registryLength(const std::string& text)
{
    std::size_t units = 0;
    // For example "abc" counts 3, the bytes C3 A9 count 1, and F0 9F 98 80 count 2.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80)
            continue;                  // a continuation byte belongs to the character before
        units += byte >= 0xF0 ? 2 : 1; // beyond the basic plane a character takes two
    }
    return units;
}

namespace {

int writeText(RegistryRoot root, const std::string& keyPath, const std::string& valueName, const std::string& text)
{
    // All three parts are checked before the write, so one part that is too long means nothing is
    // written.
    for (const std::string* part : {&keyPath, &valueName, &text})
        if (detail::registryLength(*part) > kRegistryWriteCharacters)
            return 0;
    return detail::succeeded(detail::writeRegistryText(root, keyPath, valueName, text));
}

int readText(RegistryRoot root, const std::string& keyPath, const std::string& valueName, std::string& text)
{
    text.clear();
    std::optional<std::string> value = detail::readRegistryText(root, keyPath, valueName);
    // A value over the read limit is dropped, so the caller gets 0 and an empty text rather than a
    // cut one.
    if (value && detail::registryLength(*value) > kRegistryReadCharacters)
        value.reset();
    return detail::deliver(value, text);
}

} // namespace

int writeMachineText(const std::string& keyPath, const std::string& valueName, const std::string& text)
{
    return writeText(RegistryRoot::LocalMachine, keyPath, valueName, text);
}

int writeUserText(const std::string& keyPath, const std::string& valueName, const std::string& text)
{
    return writeText(RegistryRoot::CurrentUser, keyPath, valueName, text);
}

int readMachineText(const std::string& keyPath, const std::string& valueName, std::string& text)
{
    return readText(RegistryRoot::LocalMachine, keyPath, valueName, text);
}

int readUserText(const std::string& keyPath, const std::string& valueName, std::string& text)
{
    return readText(RegistryRoot::CurrentUser, keyPath, valueName, text);
}

} // namespace terrain
