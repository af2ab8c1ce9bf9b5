#pragma once
// Reads the fields of one DXF object for its codec. Every tag a codec takes is marked; the tags no codec took are
// the object's kept data (KeptDxf), written back when the drawing is saved. Errors name the line and the object.

#include "host/core/Status.h"
#include "host/files/drawing/KeptDxf.h"
#include "host/files/dxf/DxfObject.h"
#include "host/geometry/Vectors.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host::dxf {

class ObjectReader;

// Degrees as the writer writes them, and back.
double radiansOfDegrees(double degrees);
double degreesOfRadians(double radians);

// The fields of one part of an object (a subclass, or the common part).
class FieldReader {
public:
    FieldReader(ObjectReader& object, TagSpan span, std::string_view subclass, int occurrence)
        : object_(object), span_(span), subclass_(subclass), occurrence_(occurrence)
    {}

    TagSpan span() const { return span_; }
    bool empty() const { return span_.empty(); }

    // The first tag of the code that is not taken yet, now taken; null when there is none.
    const Tag* take(int code);
    // Marks a tag of this part as taken (for codecs that walk repeated groups themselves).
    void taken(const Tag& tag);

    // The value of a field, or `fallback` when the object lacks it. Integers are read as their code's kind.
    double real(int code, double fallback = 0.0);
    std::int64_t integer(int code, std::int64_t fallback = 0);
    std::string_view text(int code, std::string_view fallback = {});
    // Handle groups; 0 when absent.
    std::uint64_t handle(int code);
    // code, code + 10 and code + 20 (z 0 when absent). An x without its y is an error.
    Point3d point(int code, const Point3d& fallback = {});
    // An extrusion direction (210, 220, 230): +z when absent, an error when zero.
    Vector3d normal(int code = 210);

    // A field the writer leaves out at its default: when the file states the default, the tag is left for the kept
    // data, so the file gets it back as it was.
    double optionalReal(int code, double dflt);
    std::int64_t optionalInteger(int code, std::int64_t dflt);
    Point3d optionalPoint(int code, const Point3d& dflt);
    // The same for a text; null when the field is absent or states the default.
    const Tag* optionalText(int code, std::string_view dflt);

    // An angle in degrees, as radians.
    double degrees(int code, double fallbackDegrees = 0.0);
    // After the host took a value of the field last taken: when the writer, writing the host's value as `written`,
    // would not give the file's number, the file's text is kept to be written instead while the host's value stays
    // as it is (a normalised angle, a flag with bits the host does not hold).
    void keepExact(int code, double written);
    void keepExactInteger(int code, std::int64_t written);
    void keepExactText(int code, std::string_view written);
    // The same for one tag of a group that repeats (a hatch's vertices).
    void keepExactText(const Tag& tag, std::string_view written);
    void keepExactPoint(int code, const Point3d& written);
    void keepExactDegrees(int code, double hostRadians) { keepExact(code, degreesOfRadians(hostRadians)); }
    // A field the file lacks but the writer writes while the host's value stays `written`: it is left out again.
    void keepAbsent(int code, std::int64_t written);

    // Throws DxfError at the tag's value line (or the object's line) naming the object.
    [[noreturn]] void fail(const Tag* where, const std::string& what) const;
    // A host refusal as such an error.
    void check(ErrorStatus status, const Tag* where, const char* what) const;

private:
    const Tag* lastTaken(int code) const;
    void addExact(const Tag& tag, std::string_view written);

    ObjectReader& object_;
    TagSpan span_;
    std::string_view subclass_;
    int occurrence_;
};

class ObjectReader {
public:
    explicit ObjectReader(const DxfObject& object);

    const DxfObject& object() const { return object_; }
    // The subclass of that name (its `occurrence`-th, for TEXT's second AcDbText); when the object has no
    // subclass markers at all (as some writers make them), its whole body.
    FieldReader subclass(std::string_view name, int occurrence = 0);
    // The tags before the first subclass marker.
    FieldReader common();
    bool hasSubclass(std::string_view name, int occurrence = 0) const;

    bool isTaken(const Tag& tag) const { return taken_[index(tag)]; }
    void take(const Tag& tag) { taken_[index(tag)] = true; }
    void addExact(ExactValue exact) { exact_.push_back(std::move(exact)); }

    // The tags no codec took, each after its subclass marker, as a DXF object of the object's type (for the
    // kept data of a known object). Null when nothing is left.
    bool hasLeftovers() const;
    DxfObject leftovers() const;
    std::vector<ExactValue>& exactValues() { return exact_; }

    [[noreturn]] void fail(const Tag* where, const std::string& what) const;

private:
    std::size_t index(const Tag& tag) const { return static_cast<std::size_t>(&tag - object_.tags.data()); }

    const DxfObject& object_;
    std::vector<bool> taken_;
    std::vector<ExactValue> exact_;
};

// The kept data of one host object written as several DXF objects (a polyline and its SEQEND, a block record and
// its BLOCK and ENDBLK): what each left over, and the exact texts, after what `earlier` kept already; null when
// nothing is left.
std::shared_ptr<const KeptData> keptGroups(std::vector<ObjectReader*> readers, const KeptData* earlier = nullptr);

} // namespace host::dxf
