#pragma once
// The facade's system-variable calls: values read and set by name through the host's result lists. Reads give
// nothing and writes false when the host refuses (unknown name, wrong kind, read-only).

#include "terrain/core/Values.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {
struct ResultBuffer;
}

namespace terrain::detail {

std::optional<double> realVariable(const std::string& name);
bool setRealVariable(const std::string& name, double value);
// Plan point variables read with z 0.
std::optional<Point3> pointVariable(const std::string& name);
bool setPointVariable(const std::string& name, const Point3& value);
std::optional<int> shortVariable(const std::string& name);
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
