#pragma once
// A record holding one list of data, kept under a key in a dictionary.

#include "host/database/DataList.h"
#include "host/database/SavedState.h"

namespace host {

class Xrecord : public DbObject {
public:
    const char* typeName() const override { return "XRECORD"; }
    std::unique_ptr<SavedState> saveState() const override { return saveStateOf(*this); }

    const DataList& data() const { return data_; }
    // eInvalidInput for an element whose code carries no value a record can keep (an unknown code, the start of
    // extended data, a selection set, an end marker).
    ErrorStatus setData(const DataList& data);

private:
    DataList data_;
};

} // namespace host
