/*
 * Reads the groups of a DXF object for its codec and records what the codec took. An ObjectReader
 * holds one flag per tag. Each FieldReader reads one part of the object, marks the tags it takes,
 * and records exact values (type, subclass, occurrence, code, written text, file text) for values
 * the host will write differently. After the codec runs, the untaken tags become a leftovers
 * object, and keptGroups wraps them with the exact values into KeptDxf data. Failures throw
 * DxfError at the line of the offending value.
 */
#include "host/files/drawing/ObjectReader.h"

#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/GroupCode.h"
#include "host/files/dxf/ValueFormat.h"

#include <cmath>
#include <string>

namespace host::dxf {

namespace {

constexpr int kSubclassMarker = 100;

// A tag's line is that of its group code, and the value stands on the next line; 0, no known line,
// stays 0.
std::uint32_t valueLine(const Tag& tag) { return tag.line ? tag.line + 1 : 0; }

// Reads each group by the value kind of its code: 16-bit, 32-bit, boolean as 1 or 0, and anything
// else as 64-bit.
std::int64_t integerOf(const Tag& t)
{
    switch (valueType(t.code)) {
    case ValueType::Int16:
        return t.asInt16();
    case ValueType::Int32:
        return t.asInt32();
    case ValueType::Bool:
        return t.asBool() ? 1 : 0;
    default:
        return t.asInt64();
    }
}

std::size_t textLength(double value)
{
    char buffer[32];
    return formatReal(value, buffer).size();
}

} // namespace

double radiansOfDegrees(double degrees) { return degrees * (kPi / 180.0); }

double degreesOfRadians(double radians)
{
    // Of the few doubles next to the quotient, the one that converts back to these radians with the shortest
    // text: an angle read as 30 degrees is written as 30 again.
    const double guess = radians * (180.0 / kPi);
    // The guess stays unless a neighbour converts back with strictly shorter text. When nothing
    // converts back, the plain quotient is returned. Four steps each way test eight neighbours.
    double best = guess;
    bool found = radiansOfDegrees(guess) == radians;
    double candidate = guess;
    double below = guess;
    for (int step = 0; step < 4; ++step) {
        candidate = std::nextafter(candidate, HUGE_VAL);
        below = std::nextafter(below, -HUGE_VAL);
        for (double c : {below, candidate}) {
            if (radiansOfDegrees(c) != radians)
                continue;
            if (!found || textLength(c) < textLength(best)) {
                best = c;
                found = true;
            }
        }
    }
    return best;
}

const Tag* FieldReader::take(int code)
{
    // Application groups are no fields: the owner (330) is not the first reactor of "102 {ACAD_REACTORS".
    bool inGroup = false;
    // A 102 starting with "{" opens an application group and any other 102 closes it. Neither the
    // 102 tags nor the tags inside a group are ever returned.
    for (const Tag& t : span_) {
        if (t.code == 102) {
            inGroup = !t.value.empty() && t.value.front() == '{';
            continue;
        }
        if (!inGroup && t.code == code && !object_.isTaken(t)) {
            object_.take(t);
            return &t;
        }
    }
    return nullptr;
}

void FieldReader::taken(const Tag& tag) { object_.take(tag); }

double FieldReader::real(int code, double fallback)
{
    const Tag* t = take(code);
    return t ? t->asReal() : fallback;
}

std::int64_t FieldReader::integer(int code, std::int64_t fallback)
{
    const Tag* t = take(code);
    return t ? integerOf(*t) : fallback;
}

std::string_view FieldReader::text(int code, std::string_view fallback)
{
    const Tag* t = take(code);
    return t ? t->value : fallback;
}

std::uint64_t FieldReader::handle(int code)
{
    const Tag* t = take(code);
    return t ? t->asHandle() : 0;
}

// All three groups are taken before the check. An x or y that is missing while another coordinate
// exists is an error at a tag that does exist. Only z may be absent, and it then gives 0.
Point3d FieldReader::point(int code, const Point3d& fallback)
{
    const Tag* x = take(code);
    const Tag* y = take(code + 10);
    const Tag* z = take(code + 20);
    if (!x && !y && !z)
        return fallback;
    if (!x || !y)
        fail(x   ? x
             : y ? y
                 : z,
             "the point " + std::to_string(code) + " lacks its " + (x ? "y" : "x") + " (group " +
                 std::to_string(x ? code + 10 : code) + ")");
    return {x->asReal(), y->asReal(), z ? z->asReal() : 0.0};
}

Vector3d FieldReader::normal(int code)
{
    const Tag* x = span_.find(code);
    const Point3d p = point(code, Point3d(0.0, 0.0, 1.0));
    const Vector3d n = p.asVector();
    if (n.lengthSquared() == 0.0)
        fail(x, "the extrusion direction is zero");
    return n;
}

// Only the first untaken tag of the code counts, and its value is returned either way. Example:
// with dflt 0.0, "39 0.0" stays untaken, goes into the kept data and is written again even though
// the writer omits defaults; "39 2.0" is taken.
double FieldReader::optionalReal(int code, double dflt)
{
    for (const Tag& t : span_) {
        if (t.code != code || object_.isTaken(t))
            continue;
        const double value = t.asReal();
        if (value != dflt)
            object_.take(t);
        return value;
    }
    return dflt;
}

std::int64_t FieldReader::optionalInteger(int code, std::int64_t dflt)
{
    for (const Tag& t : span_) {
        if (t.code != code || object_.isTaken(t))
            continue;
        const std::int64_t value = integerOf(t);
        if (value != dflt)
            object_.take(t);
        return value;
    }
    return dflt;
}

// Looks at the first tag of the code even when it is taken, and returns dflt in that case. The
// whole point is compared with dflt, so its tags are taken or left together.
Point3d FieldReader::optionalPoint(int code, const Point3d& dflt)
{
    const Tag* x = span_.find(code);
    if (!x || object_.isTaken(*x))
        return dflt;
    const Tag* y = span_.find(code + 10);
    const Tag* z = span_.find(code + 20);
    if (!y)
        fail(x, "the point " + std::to_string(code) + " lacks its y (group " + std::to_string(code + 10) + ")");
    const Point3d p(x->asReal(), y->asReal(), z ? z->asReal() : 0.0);
    if (p != dflt) {
        object_.take(*x);
        object_.take(*y);
        if (z)
            object_.take(*z);
    }
    return p;
}

const Tag* FieldReader::optionalText(int code, std::string_view dflt)
{
    for (const Tag& t : span_) {
        if (t.code != code || object_.isTaken(t))
            continue;
        if (t.value == dflt)
            return nullptr;
        object_.take(t);
        return &t;
    }
    return nullptr;
}

double FieldReader::degrees(int code, double fallbackDegrees) { return radiansOfDegrees(real(code, fallbackDegrees)); }

// take() takes the first untaken tag, so the last taken one is the tag the field read most
// recently.
const Tag* FieldReader::lastTaken(int code) const
{
    const Tag* found = nullptr;
    for (const Tag& t : span_)
        if (t.code == code && object_.isTaken(t))
            found = &t;
    return found;
}

// Values are compared as numbers: a file text that differs only in form ("2.0" against "2") keeps
// nothing, and nothing is kept for a field that was never taken.
void FieldReader::keepExact(int code, double written)
{
    const Tag* t = lastTaken(code);
    if (!t || written == t->asReal())
        return;
    char buffer[32];
    addExact(*t, formatReal(written, buffer));
}

void FieldReader::keepExactInteger(int code, std::int64_t written)
{
    const Tag* t = lastTaken(code);
    if (!t || written == integerOf(*t))
        return;
    char buffer[32];
    addExact(*t, formatInteger(written, buffer));
}

// Works per component; a z the file lacks has no taken tag and is skipped.
void FieldReader::keepExactPoint(int code, const Point3d& written)
{
    keepExact(code, written.x);
    keepExact(code + 10, written.y);
    keepExact(code + 20, written.z);
}

void FieldReader::keepExactText(int code, std::string_view written)
{
    const Tag* t = lastTaken(code);
    if (t && t->value != written)
        addExact(*t, written);
}

void FieldReader::keepExactText(const Tag& tag, std::string_view written)
{
    if (tag.value != written)
        addExact(tag, written);
}

// Looks for the code anywhere in this part, taken or not. The record carries an empty file text
// with absent set, so the merge erases the writer's tag while it still equals written.
void FieldReader::keepAbsent(int code, std::int64_t written)
{
    if (span_.find(code))
        return;
    char buffer[32];
    object_.addExact({std::string(object_.object().type), std::string(subclass_), occurrence_, code,
                      std::string(formatInteger(written, buffer)), std::string(), true});
}

void FieldReader::addExact(const Tag& tag, std::string_view written)
{
    object_.addExact({std::string(object_.object().type), std::string(subclass_), occurrence_, tag.code,
                      std::string(written), std::string(tag.value)});
}

void FieldReader::fail(const Tag* where, const std::string& what) const { object_.fail(where, what); }

void FieldReader::check(ErrorStatus status, const Tag* where, const char* what) const
{
    if (status != ErrorStatus::eOk)
        fail(where, std::string("the host refuses ") + what + " (" + statusName(status) + ")");
}

ObjectReader::ObjectReader(const DxfObject& object) : object_(object), taken_(object.tags.size(), false) {}

// A missing occurrence gives an empty span, so every read returns its fallback or default.
FieldReader ObjectReader::subclass(std::string_view name, int occurrence)
{
    if (object_.subclasses().empty())
        return FieldReader(*this, object_.all(), name, occurrence);
    int seen = 0;
    for (const NamedRange& part : object_.subclasses()) {
        if (part.name != name)
            continue;
        if (seen++ == occurrence) {
            // The marker itself is the codec's: it writes it again.
            take(object_.tags[part.range.begin - 1]);
            return FieldReader(*this, object_.span(part.range), name, occurrence);
        }
    }
    return FieldReader(*this, {}, name, occurrence);
}

bool ObjectReader::hasSubclass(std::string_view name, int occurrence) const
{
    int seen = 0;
    for (const NamedRange& part : object_.subclasses())
        if (part.name == name && seen++ == occurrence)
            return true;
    return false;
}

FieldReader ObjectReader::common() { return FieldReader(*this, object_.common(), "", 0); }

bool ObjectReader::hasLeftovers() const
{
    for (std::size_t i = 0; i < taken_.size(); ++i)
        if (!taken_[i] && object_.tags[i].code != kSubclassMarker)
            return true;
    return !exact_.empty();
}

// Each marker goes out once, before the first untaken tag of its part; a part with nothing left
// gets no marker. A 1001 drops the marker, so extended data stands on its own. Example: 100
// AcDbEntity, 8 (taken), 440, 100 AcDbLine, 10 (taken) gives 100 AcDbEntity, 440.
DxfObject ObjectReader::leftovers() const
{
    DxfObject out;
    out.type = object_.type;
    out.line = object_.line;
    const Tag* marker = nullptr;
    bool markerWritten = false;
    for (std::size_t i = 0; i < taken_.size(); ++i) {
        const Tag& t = object_.tags[i];
        if (t.code == kSubclassMarker) {
            marker = &t;
            markerWritten = false;
            continue;
        }
        if (t.code == 1001)
            marker = nullptr; // extended data stands after every subclass, without a marker
        if (taken_[i])
            continue;
        if (marker && !markerWritten) {
            out.tags.push_back(*marker);
            markerWritten = true;
        }
        out.tags.push_back(t);
    }
    out.index();
    return out;
}

void ObjectReader::fail(const Tag* where, const std::string& what) const
{
    throw DxfError(where ? valueLine(*where) : object_.line, std::string(object_.type) + ": " + what);
}

// Starts from earlier's Groups data, then appends each reader's leftovers in the given order,
// skipping null readers and those with nothing left. Each reader's exact values are moved out.
std::shared_ptr<const KeptData> keptGroups(std::vector<ObjectReader*> readers, const KeptData* earlier)
{
    std::vector<DxfObject> objects;
    std::vector<ExactValue> exact;
    if (const KeptDxf* before = keptDxf(earlier, KeptRole::Groups)) {
        objects = before->objects();
        exact = before->exactValues();
    }
    for (ObjectReader* reader : readers) {
        if (!reader || !reader->hasLeftovers())
            continue;
        objects.push_back(reader->leftovers());
        for (ExactValue& e : reader->exactValues())
            exact.push_back(std::move(e));
    }
    if (objects.empty())
        return nullptr;
    return std::make_shared<const KeptDxf>(KeptRole::Groups, objects, std::move(exact));
}

} // namespace host::dxf
