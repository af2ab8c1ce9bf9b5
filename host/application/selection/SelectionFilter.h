#pragma once
// A selection filter: a list of tests by group code that an entity must pass. Codes: 0 (or 5020) the entity's
// type name, 8 its layer, 6 its linetype, 2 a reference's block name (texts as wildcard patterns), 62 its colour
// index, 370 its lineweight, and -3 followed by (1001, application) elements: extended data of each application.
// Tests are joined by AND; (-4, "<AND") ... (-4, "AND>") and the same with OR, XOR (exactly two) and NOT (exactly
// one) group them, and (-4, operator) before a number test compares with "=", "!=", "/=", "<>", "<", "<=", ">",
// ">=" or "*" (any), before a text test with "=" or "!=".

#include "host/database/DataList.h"
#include "host/database/Database.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

class Entity;

class SelectionFilter {
public:
    // Nothing for a malformed filter: an unknown code or operator, groups that do not pair up, a NOT or XOR with the
    // wrong number of tests.
    static std::optional<SelectionFilter> parse(const DataList& filter);
    // The empty filter: every entity passes.
    SelectionFilter();
    ~SelectionFilter();
    SelectionFilter(SelectionFilter&&) noexcept;
    SelectionFilter& operator=(SelectionFilter&&) noexcept;

    bool passes(const Database& database, const Entity& entity) const;
    bool isEmpty() const;

    struct Node;

private:
    std::unique_ptr<Node> root_;
};

} // namespace host
