#include "host/application/selection/SelectionFilter.h"

#include "host/application/selection/Wildcard.h"
#include "host/database/SymbolTable.h"
#include "host/entities/BlockReference.h"

#include <algorithm>

namespace host {
namespace {

constexpr int kGroupCode = -4;
constexpr int kExtendedDataStart = -3;
constexpr int kApplicationCode = 1001;

bool isTextTest(int code) { return code == 0 || code == kind::kDxf0 || code == 8 || code == 6 || code == 2; }
bool isNumberTest(int code) { return code == 62 || code == 370; }
bool isNumberOperator(const std::string& op)
{
    static const char* const ops[] = {"=", "!=", "/=", "<>", "<", "<=", ">", ">=", "*"};
    return std::any_of(std::begin(ops), std::end(ops), [&](const char* o) { return op == o; });
}
bool isNegation(const std::string& op) { return op == "!=" || op == "/=" || op == "<>"; }

std::string recordName(const Database& database, ObjectId id)
{
    const auto* record = dynamic_cast<const SymbolTableRecord*>(database.peek(id));
    return record != nullptr ? record->name() : std::string();
}

} // namespace

struct SelectionFilter::Node {
    enum class Kind { And, Or, Xor, Not, Test };
    Kind kind = Kind::And;
    std::vector<Node> children;
    int code = 0;
    std::string op = "=";
    std::string text;
    int number = 0;
    std::vector<std::string> applications;

    bool passes(const Database& database, const Entity& entity) const
    {
        auto pass = [&](const Node& n) { return n.passes(database, entity); };
        switch (kind) {
        case Kind::And:
            return std::all_of(children.begin(), children.end(), pass);
        case Kind::Or:
            return std::any_of(children.begin(), children.end(), pass);
        case Kind::Xor:
            return pass(children[0]) != pass(children[1]);
        case Kind::Not:
            return !pass(children[0]);
        case Kind::Test:
            break;
        }
        if (!applications.empty()) {
            const std::vector<std::string> held = entity.extendedData().applications();
            return std::all_of(applications.begin(), applications.end(), [&](const std::string& pattern) {
                return std::any_of(held.begin(), held.end(),
                                   [&](const std::string& name) { return matchesWildcard(name, pattern); });
            });
        }
        if (isTextTest(code)) {
            std::string value;
            if (code == 8)
                value = recordName(database, entity.layerId());
            else if (code == 6)
                value = recordName(database, entity.linetypeId());
            else if (code == 2) {
                const auto* reference = dynamic_cast<const BlockReference*>(&entity);
                if (reference == nullptr)
                    return false;
                value = recordName(database, reference->blockTableRecord());
            } else
                value = entity.typeName();
            return matchesWildcard(value, text) != isNegation(op);
        }
        const int value = code == 62 ? entity.colorIndex() : entity.lineweight();
        if (op == "*")
            return true;
        if (isNegation(op))
            return value != number;
        if (op == "<")
            return value < number;
        if (op == "<=")
            return value <= number;
        if (op == ">")
            return value > number;
        if (op == ">=")
            return value >= number;
        return value == number;
    }
};

SelectionFilter::SelectionFilter() : root_(std::make_unique<Node>()) {}
SelectionFilter::~SelectionFilter() = default;
SelectionFilter::SelectionFilter(SelectionFilter&&) noexcept = default;
SelectionFilter& SelectionFilter::operator=(SelectionFilter&&) noexcept = default;

bool SelectionFilter::isEmpty() const { return root_->children.empty(); }

bool SelectionFilter::passes(const Database& database, const Entity& entity) const
{
    return root_->passes(database, entity);
}

std::optional<SelectionFilter> SelectionFilter::parse(const DataList& filter)
{
    using Kind = Node::Kind;
    std::vector<Node> open(1); // the root and the groups open now
    std::string pendingOp;
    for (std::size_t i = 0; i < filter.size(); ++i) {
        const DataValue& e = filter[i];
        if (e.code == kGroupCode) {
            static const std::pair<const char*, Kind> groups[] = {
                {"AND", Kind::And}, {"OR", Kind::Or}, {"XOR", Kind::Xor}, {"NOT", Kind::Not}};
            bool handled = false;
            for (const auto& [name, kind] : groups) {
                if (sameSymbolName(e.text, std::string("<") + name)) {
                    open.emplace_back().kind = kind;
                    handled = true;
                } else if (sameSymbolName(e.text, std::string(name) + ">")) {
                    Node group = std::move(open.back());
                    open.pop_back();
                    const std::size_t n = group.children.size();
                    if (open.empty() || group.kind != kind || n == 0 || (kind == Kind::Not && n != 1) ||
                        (kind == Kind::Xor && n != 2))
                        return std::nullopt;
                    open.back().children.push_back(std::move(group));
                    handled = true;
                }
            }
            if (!handled) {
                if (!isNumberOperator(e.text) || !pendingOp.empty())
                    return std::nullopt;
                pendingOp = e.text;
            }
            continue;
        }
        Node test;
        test.kind = Kind::Test;
        if (e.code == kExtendedDataStart) {
            while (i + 1 < filter.size() && filter[i + 1].code == kApplicationCode)
                test.applications.push_back(filter[++i].text);
            if (test.applications.empty())
                return std::nullopt;
        } else if (isTextTest(e.code)) {
            test.code = e.code;
            test.text = e.text;
        } else if (isNumberTest(e.code)) {
            test.code = e.code;
            test.number = e.integer;
        } else {
            return std::nullopt;
        }
        if (!pendingOp.empty()) {
            const bool allowed =
                test.applications.empty() && (isNumberTest(test.code) || pendingOp == "=" || isNegation(pendingOp));
            if (!allowed)
                return std::nullopt;
            test.op = pendingOp;
            pendingOp.clear();
        }
        open.back().children.push_back(std::move(test));
    }
    if (open.size() != 1 || !pendingOp.empty())
        return std::nullopt;
    SelectionFilter parsed;
    *parsed.root_ = std::move(open.front());
    return parsed;
}

} // namespace host
