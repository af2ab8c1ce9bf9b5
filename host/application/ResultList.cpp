#include "host/application/ResultList.h"

#include "host/core/ValueKind.h"

#include <cstdarg>
#include <cstring>

namespace host {
namespace {

char* copyText(const char* text)
{
    const char* source = text == nullptr ? "" : text;
    const std::size_t length = std::strlen(source);
    char* copy = new char[length + 1];
    std::memcpy(copy, source, length + 1);
    return copy;
}

// The end marker carries nothing and cannot be an element.
bool knownKind(int kind) { return kind != kind::kNone && valueKindOf(kind) != ValueKind::Unknown; }

} // namespace

ResultBuffer* newResult(int kind)
{
    auto* element = new ResultBuffer;
    element->kind = kind;
    if (valueKindOf(kind) == ValueKind::Text)
        element->value.text = copyText("");
    return element;
}

void setResultText(ResultBuffer& element, const char* text)
{
    char* copy = copyText(text);
    if (valueKindOf(element.kind) == ValueKind::Text)
        delete[] element.value.text;
    else if (valueKindOf(element.kind) == ValueKind::Binary)
        delete[] element.value.binary.data;
    if (valueKindOf(element.kind) != ValueKind::Text)
        element.kind = kind::kText;
    element.value.text = copy;
}

void setResultBinary(ResultBuffer& element, const unsigned char* data, short length)
{
    auto* copy = new unsigned char[length > 0 ? static_cast<std::size_t>(length) : 1];
    if (data != nullptr && length > 0)
        std::memcpy(copy, data, static_cast<std::size_t>(length));
    if (valueKindOf(element.kind) == ValueKind::Binary)
        delete[] element.value.binary.data;
    element.value.binary.data = copy;
    element.value.binary.length = length > 0 && data != nullptr ? length : 0;
}

ResultBuffer* buildList(int kind, ...)
{
    ResultBuffer* head = nullptr;
    ResultBuffer** tail = &head;
    va_list args;
    va_start(args, kind);
    for (; kind != 0; kind = va_arg(args, int)) {
        if (!knownKind(kind)) {
            freeList(head);
            head = nullptr;
            break;
        }
        ResultBuffer* element = newResult(kind);
        switch (valueKindOf(kind)) {
        case ValueKind::Real:
            element->value.real = va_arg(args, double);
            break;
        case ValueKind::Point: {
            const double* p = va_arg(args, const double*);
            for (int i = 0; i < 3 && p != nullptr; ++i)
                element->value.point[i] = (kind == kind::kPoint && i == 2) ? 0.0 : p[i];
            break;
        }
        case ValueKind::Short:
            element->value.shortValue = static_cast<short>(va_arg(args, int));
            break;
        case ValueKind::Long:
            element->value.longValue = va_arg(args, int);
            break;
        case ValueKind::Text:
            setResultText(*element, va_arg(args, const char*));
            break;
        case ValueKind::Name: {
            const std::uint64_t* name = va_arg(args, const std::uint64_t*);
            if (name != nullptr) {
                element->value.name[0] = name[0];
                element->value.name[1] = name[1];
            }
            break;
        }
        case ValueKind::Binary: {
            const int length = va_arg(args, int);
            setResultBinary(*element, va_arg(args, const unsigned char*), static_cast<short>(length));
            break;
        }
        default:
            break;
        }
        *tail = element;
        tail = &element->next;
    }
    va_end(args);
    return head;
}

void freeList(ResultBuffer* list)
{
    while (list != nullptr) {
        ResultBuffer* next = list->next;
        if (valueKindOf(list->kind) == ValueKind::Text)
            delete[] list->value.text;
        else if (valueKindOf(list->kind) == ValueKind::Binary)
            delete[] list->value.binary.data;
        delete list;
        list = next;
    }
}

} // namespace host
