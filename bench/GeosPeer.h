#pragma once
// GEOS as a comparison peer: a context that says nothing, and line strings and polygons from plan points.

#include "host/geometry/Vectors.h"

#include <geos_c.h>

#include <vector>

namespace bench {

inline void geosMessage(const char*, void*) {}

struct GeosContext {
    GEOSContextHandle_t handle = GEOS_init_r();
    GeosContext()
    {
        GEOSContext_setNoticeMessageHandler_r(handle, geosMessage, nullptr);
        GEOSContext_setErrorMessageHandler_r(handle, geosMessage, nullptr);
    }
    ~GeosContext() { GEOS_finish_r(handle); }
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;

    GEOSCoordSequence* sequence(const std::vector<host::Point2d>& v, bool closeRing = false) const
    {
        const size_t n = v.size() + (closeRing ? 1 : 0);
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(handle, static_cast<unsigned>(n), 2);
        for (size_t i = 0; i < n; ++i)
            GEOSCoordSeq_setXY_r(handle, seq, static_cast<unsigned>(i), v[i % v.size()].x, v[i % v.size()].y);
        return seq;
    }
    GEOSGeometry* lineString(const std::vector<host::Point2d>& v) const
    {
        return GEOSGeom_createLineString_r(handle, sequence(v));
    }
    // The polygon of a ring given without its closing point.
    GEOSGeometry* polygon(const std::vector<host::Point2d>& ring) const
    {
        return GEOSGeom_createPolygon_r(handle, GEOSGeom_createLinearRing_r(handle, sequence(ring, true)), nullptr, 0);
    }
};

} // namespace bench
