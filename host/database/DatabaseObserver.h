#pragma once
// What a database tells those who keep something derived from its objects (a spatial index): which objects came,
// may have changed, were erased, were put back by an aborted transaction or dropped.

#include "host/core/ObjectId.h"

namespace host {

class DbObject;

class DatabaseObserver {
public:
    virtual ~DatabaseObserver() = default;
    virtual void objectAdded(const DbObject&) {}
    // Opened for write: it may change until it is closed.
    virtual void objectOpenedForWrite(const DbObject&) {}
    virtual void objectErasedChanged(const DbObject&, bool /*erased*/) {}
    // Put back as it was before a transaction that was aborted.
    virtual void objectRestored(const DbObject&) {}
    // Dropped by an aborted transaction that had added it: the id names nothing any more.
    virtual void objectRemoved(ObjectId) {}
};

} // namespace host
