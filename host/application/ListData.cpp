#include "host/application/ListData.h"

#include "host/application/EntityName.h"

namespace host {

std::optional<DataList> dataFromList(const Database& database, const ResultBuffer* list)
{
    DataList data;
    for (const ResultBuffer* e = list; e != nullptr; e = e->next) {
        DataValue value;
        value.code = e->kind;
        switch (valueKindOf(e->kind)) {
        case ValueKind::Real:
            value.real = e->value.real;
            break;
        case ValueKind::Point:
            value.point = {e->value.point[0], e->value.point[1], e->kind == kind::kPoint ? 0.0 : e->value.point[2]};
            break;
        case ValueKind::Short:
            value.integer = e->value.shortValue;
            break;
        case ValueKind::Long:
            value.integer = e->value.longValue;
            break;
        case ValueKind::Text:
            value.text = e->value.text != nullptr ? e->value.text : "";
            break;
        case ValueKind::Name: {
            EntityName name;
            name.value[0] = e->value.name[0];
            name.value[1] = e->value.name[1];
            if (e->kind == kind::kSelectionSet ||
                (!name.isNull() && idFromName(database, name, value.id) != ErrorStatus::eOk))
                return std::nullopt;
            break;
        }
        case ValueKind::Binary:
            if (e->value.binary.data != nullptr && e->value.binary.length > 0)
                value.bytes.assign(e->value.binary.data, e->value.binary.data + e->value.binary.length);
            break;
        case ValueKind::None:
            if (e->kind == kind::kNone)
                return std::nullopt;
            break;
        case ValueKind::Unknown:
            return std::nullopt;
        }
        data.push_back(value);
    }
    return data;
}

ResultBuffer* listFromData(const Database& database, const DataList& data)
{
    ResultBuffer* head = nullptr;
    ResultBuffer** tail = &head;
    for (const DataValue& value : data) {
        ResultBuffer* e = newResult(value.code);
        switch (value.kind()) {
        case ValueKind::Real:
            e->value.real = value.real;
            break;
        case ValueKind::Point:
            e->value.point[0] = value.point.x;
            e->value.point[1] = value.point.y;
            e->value.point[2] = value.point.z;
            break;
        case ValueKind::Short:
            e->value.shortValue = static_cast<short>(value.integer);
            break;
        case ValueKind::Long:
            e->value.longValue = value.integer;
            break;
        case ValueKind::Text:
            setResultText(*e, value.text.c_str());
            break;
        case ValueKind::Name: {
            EntityName name;
            nameFromId(database, value.id, name);
            e->value.name[0] = name.value[0];
            e->value.name[1] = name.value[1];
            break;
        }
        case ValueKind::Binary:
            setResultBinary(*e, value.bytes.data(), static_cast<short>(value.bytes.size()));
            break;
        default:
            break;
        }
        *tail = e;
        tail = &e->next;
    }
    return head;
}

} // namespace host
