#pragma once
// What one element of a result list carries, by its code: the host's own kinds (5001 real, 5002 point, ...) and
// the group codes of drawing data (extended data, records, selection filters). Points are one element here, not
// the three coordinate tags a drawing file writes.

namespace host {

enum class ValueKind {
    None,    // carries nothing: the end of a list (5000), the start of extended data (-3)
    Real,    // a double
    Point,   // three doubles (a plan point has z 0)
    Short,   // a 16-bit integer
    Long,    // a 32-bit integer
    Text,    // a text; names, layer names, handles in text form
    Name,    // an object (entity name, selection set, object reference): two 64-bit numbers
    Binary,  // a chunk of bytes
    Unknown, // no element may carry this code
};

ValueKind valueKindOf(int code);

// The codes extended data may hold after its (1001, application) element.
bool isExtendedDataCode(int code);

} // namespace host
