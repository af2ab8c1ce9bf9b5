#pragma once
// Result lists: chains of (kind, value) that carry variable values, selection filters, extended data and record
// data. A kind is one of the host's own (5001 real, ...) or a group code of drawing data (8 a layer name, 1001 an
// application, ...); ValueKind.h says what each carries. The caller frees every list it receives with freeList.

#include "host/core/Status.h"

#include <cstdint>

namespace host {

struct ResultBuffer {
    ResultBuffer* next = nullptr;
    int kind = kind::kNone;
    union Value {
        double real;
        double point[3];        // kPoint (z 0) and kPoint3
        short shortValue;       // kShort
        std::int32_t longValue; // kLong
        char* text;             // kText, owned by the element
        std::uint64_t name[2];  // kEntityName and kSelectionSet
        struct {
            short length;
            unsigned char* data; // owned by the element
        } binary;
    } value{};
};

// Builds a list from (kind, value) pairs ending with 0. Values by what the kind carries: a real a double; a point
// a const double* to 3 values (z dropped for kPoint); a short or long an int; a text a const char* (copied; null
// counts as ""); a name a const std::uint64_t* to 2 values; binary an int length and a const unsigned char*
// (copied); -3 nothing. A kind that carries nothing known frees what was built and gives null.
ResultBuffer* buildList(int kind, ...);
// One element of that kind with a zero value (kText: an empty text).
ResultBuffer* newResult(int kind);
// Frees the whole chain, texts included; null is allowed.
void freeList(ResultBuffer* list);
// Replaces the element's text with a copy of `text` (an element that carries no text becomes a kText).
void setResultText(ResultBuffer& element, const char* text);
// Replaces the element's bytes with a copy (the element's kind must carry binary data).
void setResultBinary(ResultBuffer& element, const unsigned char* data, short length);

} // namespace host
