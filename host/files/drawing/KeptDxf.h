#pragma once
// The kept data of a drawing read from DXF: what the file said that the host does not interpret, as DXF objects
// whose tags view texts this object owns. It outlives the document it came from and is shared by copies.
//
// - Groups: the groups of a known object that its codec did not take, each after the marker of its subclass
//   ("100 AcDbEntity", "440 33554431", "100 AcDbLine", "39 2.0"), and the exact texts of values the host converts
//   (an angle in degrees), written instead while the host's value stays the one read.
// - Whole: an object of a kind the host does not know (with its sequence of vertices or attributes).
// - Table: a table the host does not keep (TABLE, its entries, ENDTAB).
// - Header: variables of the header the host does not interpret, one object each (type = name, tags = values).
// - Classes: the CLASS objects of the CLASSES section.
// - Section: a section the host does not know (type = name, tags = its tags).

#include "host/database/KeptData.h"
#include "host/files/dxf/DxfObject.h"

#include <memory>
#include <string>
#include <vector>

namespace host::dxf {

enum class KeptRole { Groups, Whole, Table, Header, Classes, Section };

// A value written differently from what the file said: while the writer still writes `written` for group `code`
// of the `occurrence`-th subclass named `subclass` ("" for the common part) of the DXF object of type `object`,
// the file's text goes out instead; when the file did not have the group at all (`absent`), it is left out.
struct ExactValue {
    std::string object;
    std::string subclass;
    int occurrence = 0;
    int code = 0;
    std::string written;
    std::string file;
    bool absent = false;
};

class KeptDxf final : public KeptData {
public:
    // Copies the objects' tags and texts.
    KeptDxf(KeptRole role, const std::vector<DxfObject>& objects, std::vector<ExactValue> exact = {});
    KeptDxf(const KeptDxf&) = delete;
    KeptDxf& operator=(const KeptDxf&) = delete;

    KeptRole role() const { return role_; }
    const std::vector<DxfObject>& objects() const { return objects_; }
    const std::vector<ExactValue>& exactValues() const { return exact_; }

    // Without groups that point at other objects (codes 320-369, 390-399, 480-481, 1005) or give handles (5, 105),
    // and without the application groups that held only such pointers.
    std::shared_ptr<const KeptData> withoutReferences() const override;

private:
    KeptRole role_;
    std::unique_ptr<char[]> texts_;
    std::vector<DxfObject> objects_;
    std::vector<ExactValue> exact_;
};

// The kept data of an object when it is DXF data of that role; null otherwise.
const KeptDxf* keptDxf(const KeptData* kept, KeptRole role);

// True when the kept groups of the object's DXF object of that type have a group of the code.
bool keptHasGroup(const KeptData* kept, std::string_view type, int code);
// The handle the file gave the object's DXF object of that type (a BLOCK, ENDBLK or SEQEND); 0 when none is kept.
std::uint64_t keptHandle(const KeptData* kept, std::string_view type);

} // namespace host::dxf
