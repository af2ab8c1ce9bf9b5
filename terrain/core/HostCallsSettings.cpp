/*
 * Bridges the host application's services. System variables are converted between one-element
 * result lists and VariableValue, keyed by the list kinds the header names. Text is posted byte by
 * byte to the main window, and entity redraws are passed straight through. Every list the host
 * hands back or receives is owned by List, so it is freed with host::freeList on every path.
 */
#include "terrain/core/HostCallsSettings.h"

#include "host/application/Application.h"
#include "host/application/ResultList.h"

#include <memory>

namespace terrain::detail {
namespace {

// A result list freed when it goes out of scope.
struct ListDeleter {
    void operator()(host::ResultBuffer* list) const { host::freeList(list); }
};
using List = std::unique_ptr<host::ResultBuffer, ListDeleter>;

List listOf(const VariableValue& value)
{
    // Built before the switch so that both point kinds can share it.
    const double point[3] = {value.point.x, value.point.y, value.point.z};
    switch (value.kind) {
    case host::kind::kReal:
        return List(host::buildList(value.kind, value.real, 0));
    case host::kind::kPoint:
    case host::kind::kPoint3:
        return List(host::buildList(value.kind, point, 0));
    case host::kind::kShort:
        return List(host::buildList(value.kind, value.shortValue, 0));
    case host::kind::kText:
        return List(host::buildList(value.kind, value.text.c_str(), 0));
    // Any other kind gives a null list, and writeVariable then answers false without calling the
    // host.
    default:
        return nullptr;
    }
}

} // namespace

std::optional<VariableValue> readVariable(const std::string& name)
{
    host::ResultBuffer* raw = nullptr;
    const int status = host::application().getVariable(name, raw);
    // The raw list is owned before the status is tested, so it is freed even when the host fails.
    const List list(raw);
    if (status != host::rt::kNormal || list == nullptr)
        return std::nullopt;
    VariableValue value;
    value.kind = list->kind;
    // Only the field of the list's kind is filled. A kind outside the four handled gives nothing,
    // even when the host answered kNormal.
    switch (list->kind) {
    case host::kind::kReal:
        value.real = list->value.real;
        break;
    case host::kind::kPoint:
    case host::kind::kPoint3:
        value.point = {list->value.point[0], list->value.point[1], list->value.point[2]};
        break;
    case host::kind::kShort:
        value.shortValue = list->value.shortValue;
        break;
    case host::kind::kText:
        // A null text pointer is read as an empty string.
        value.text = list->value.text != nullptr ? list->value.text : "";
        break;
    default:
        return std::nullopt;
    }
    return value;
}

bool writeVariable(const std::string& name, const VariableValue& value)
{
    const List list = listOf(value);
    return list != nullptr && host::application().setVariable(name, list.get()) == host::rt::kNormal;
}

bool postCharacters(const std::string& text)
{
    host::MainWindow* window = host::application().mainWindow();
    if (window == nullptr)
        return false;
    for (const char c : text)
        window->post(host::kCharMessage, static_cast<unsigned char>(c), 0);
    return true;
}

host::ErrorStatus redrawEntity(EntityId id, int mode) { return host::application().displayMarks().redraw(id, mode); }

} // namespace terrain::detail
