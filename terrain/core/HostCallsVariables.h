#pragma once
// The facade's system-variable calls: values set by name through the host's result lists (false when the host
// refuses: unknown name, wrong kind, read-only), and values saved and written back.

#include "terrain/core/Values.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {
struct ResultBuffer;
}

namespace terrain::detail {

bool setRealVariable(const std::string& name, double value);
bool setPointVariable(const std::string& name, const Point3& value);
bool setShortVariable(const std::string& name, int value);

// The values of some host variables, taken when this is made and written back when it goes (a variable the host
// would not read is left alone).
class SavedVariables {
public:
    explicit SavedVariables(const std::vector<std::string>& names);
    ~SavedVariables();
    SavedVariables(const SavedVariables&) = delete;
    SavedVariables& operator=(const SavedVariables&) = delete;

private:
    using List = std::unique_ptr<host::ResultBuffer, void (*)(host::ResultBuffer*)>;
    std::vector<std::pair<std::string, List>> saved_;
};

} // namespace terrain::detail
