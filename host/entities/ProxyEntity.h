#pragma once
// An entity of a kind the host does not know (a dimension, a spline, an image...), read from a drawing file. The
// host keeps its type name, its owner and its common properties, so that layers, colours and selections treat it
// like any entity; its geometry is the object's kept data, which the host cannot draw, measure or move.

#include "host/entities/Entity.h"

#include <string>

namespace host {

class ProxyEntity : public Entity {
public:
    explicit ProxyEntity(std::string typeName) : typeName_(std::move(typeName)) {}
    const char* typeName() const override { return typeName_.c_str(); }

    // The host holds none of its geometry, so none can be out of range.
    ErrorStatus checkGeometry() const override { return ErrorStatus::eOk; }
    std::unique_ptr<Entity> clone() const override { return std::make_unique<ProxyEntity>(*this); }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }

protected:
    ErrorStatus computeGeomExtents(Extents3d&) const override { return ErrorStatus::eInvalidExtents; }
    ErrorStatus applyTransform(const Matrix3d&) override { return ErrorStatus::eNotApplicable; }

private:
    std::string typeName_;
};

} // namespace host
