// Named views and named user coordinate systems.
#include "host/database/UcsTable.h"
#include "host/database/ViewTable.h"
#include "host/files/drawing/TableCodec.h"

namespace host::dxf {

namespace {

// View mode bits.
constexpr int kPerspective = 1;
constexpr int kFrontClip = 2;
constexpr int kBackClip = 4;
// Bit 16 is the one mode bit that is set when its setting is off: it marks a front clip away from
// the eye, so viewMode and readView both invert frontClipAtEye for it.
constexpr int kFrontClipNotAtEye = 16;

// Packs the four switches into group 71. A perspective view clipped in front at the eye gives 1 |
// 2 = 3, and the same view with its front clip away from the eye gives 3 | 16 = 19.
int viewMode(const ViewSettings& v)
{
    return (v.perspective ? kPerspective : 0) | (v.frontClipOn ? kFrontClip : 0) | (v.backClipOn ? kBackClip : 0) |
           (v.frontClipAtEye ? 0 : kFrontClipNotAtEye);
}

// Fields start from a default ViewSettings, and each read passes the current value as its default,
// so a group the file lacks leaves that setting as constructed.
void readView(FieldReader& f, SymbolTableRecord& record, ReadContext&)
{
    auto& view = static_cast<ViewTableRecord&>(record);
    readFlags(f, 0);
    ViewSettings v;
    v.height = f.real(40, v.height);
    v.centre = f.point(10).toPlan();
    v.width = f.real(41, v.width);
    v.direction = f.point(11, Point3d() + v.direction).asVector();
    // A zero direction is refused, and the error is placed at the 11 group.
    if (v.direction.lengthSquared() == 0.0)
        f.fail(f.span().find(11), "the view direction is zero");
    v.target = f.point(12);
    v.lensLength = f.real(42, v.lensLength);
    v.frontClip = f.real(43, v.frontClip);
    v.backClip = f.real(44, v.backClip);
    v.twist = f.degrees(50);
    // An absent 71 defaults to the mode of the switches as constructed, so decoding it below
    // leaves them unchanged.
    const std::int64_t mode = f.integer(71, viewMode(v));
    v.perspective = (mode & kPerspective) != 0;
    v.frontClipOn = (mode & kFrontClip) != 0;
    v.backClipOn = (mode & kBackClip) != 0;
    v.frontClipAtEye = (mode & kFrontClipNotAtEye) == 0;
    f.keepExactInteger(71, viewMode(v));
    view.setSettings(v);
    // The twist is taken back from the record after setSettings rather than from v, because that
    // is the value writeView writes.
    f.keepExactDegrees(50, view.settings().twist);
}

// Writes the groups in the order readView reads them, with flags always 0. The direction vector
// becomes a point by being added to the origin.
void writeView(const SymbolTableRecord& record, ObjectBuilder& out, WriteContext&)
{
    const ViewSettings& v = static_cast<const ViewTableRecord&>(record).settings();
    out.integer(70, 0).real(40, v.height);
    fields::point(out, 10, v.centre);
    out.real(41, v.width);
    fields::point(out, 11, Point3d() + v.direction);
    fields::point(out, 12, v.target);
    out.real(42, v.lensLength).real(43, v.frontClip).real(44, v.backClip);
    fields::degrees(out, 50, v.twist);
    out.integer(71, viewMode(v));
}

void readUcs(FieldReader& f, SymbolTableRecord& record, ReadContext&)
{
    auto& ucs = static_cast<UcsTableRecord&>(record);
    readFlags(f, 0);
    ucs.setOrigin(f.point(10));
    // The axes default to the unit x and y vectors when 11 or 12 is absent.
    ucs.setXAxis(f.point(11, Point3d(1.0, 0.0, 0.0)).asVector());
    ucs.setYAxis(f.point(12, Point3d(0.0, 1.0, 0.0)).asVector());
}

void writeUcs(const SymbolTableRecord& record, ObjectBuilder& out, WriteContext&)
{
    const auto& ucs = static_cast<const UcsTableRecord&>(record);
    out.integer(70, 0);
    fields::point(out, 10, ucs.origin());
    fields::point(out, 11, Point3d() + ucs.xAxis());
    fields::point(out, 12, Point3d() + ucs.yAxis());
}

} // namespace

// Each entry ties a table's entry type and subclass marker to the database's table, a record
// factory, and the reader and writer above.
void addViewCodecs(std::vector<TableCodec>& table)
{
    table.push_back(
        {"VIEW", "AcDbViewTableRecord", &Database::viewTableId, makeRecord<ViewTableRecord>, readView, writeView});
    table.push_back(
        {"UCS", "AcDbUCSTableRecord", &Database::ucsTableId, makeRecord<UcsTableRecord>, readUcs, writeUcs});
}

} // namespace host::dxf
