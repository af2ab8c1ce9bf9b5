/*
 * Forwards each prompt to the host's user input and returns the host's status unchanged,
 * converting points between the facade's Point3 and the host's points; an out-parameter is written
 * only on kNormal.
 */
#include "terrain/core/HostCallsInput.h"

#include "host/application/Application.h"

namespace terrain::detail {

int askPoint(const std::string& prompt, const std::string& keywords, const Point3* base, Point3& point)
{
    host::UserInput& input = host::application().input();
    input.prepareInput(0, keywords);
    // The host base exists only so its address can be passed; it is passed only when the caller
    // gave a base, and without one the point is asked with no rubber band.
    const host::Point3d hostBase = base != nullptr ? toHost(*base) : host::Point3d();
    host::Point3d given;
    const int status = input.getPoint(base != nullptr ? &hostBase : nullptr, prompt, given);
    if (status == host::rt::kNormal)
        point = fromHost(given);
    return status;
}

std::string typedKeyword()
{
    char buffer[host::kKeywordBufferSize];
    // The keyword is copied out of the buffer only on kNormal; any other answer gives an empty
    // text.
    return host::application().input().getKeyword(buffer) == host::rt::kNormal ? std::string(buffer) : std::string();
}

int askText(const std::string& prompt, std::string& text)
{
    return host::application().input().getText(false, prompt, text);
}

int askDistance(const std::string& prompt, const Point3& base, double& distance)
{
    const host::Point3d hostBase = toHost(base);
    return host::application().input().getDistance(&hostBase, prompt, distance);
}

int pickEntity(const std::string& prompt, EntityId& id, Point3& picked)
{
    host::Application& app = host::application();
    host::EntityName name;
    host::Point3d at;
    const int status = app.input().pickEntity(prompt, name, at);
    if (status != host::rt::kNormal)
        return status;
    // A picked name that does not resolve to an id in the working database is answered as kError,
    // and picked then stays as it was.
    if (host::idFromName(app.workingDatabase(), name, id) != host::ErrorStatus::eOk)
        return host::rt::kError;
    picked = fromHost(at);
    return status;
}

void printMessage(const std::string& text) { host::application().commandLine().print(text); }

} // namespace terrain::detail
