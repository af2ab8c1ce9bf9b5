#include "host/files/LinetypeLoader.h"

#include "host/database/LinetypeTable.h"
#include "host/database/TextStyleTable.h"
#include "host/files/LinetypeFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace host::files {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

std::unique_ptr<LinetypeTableRecord> recordOf(const Database& database, const LinetypeDefinition& definition)
{
    auto record = std::make_unique<LinetypeTableRecord>();
    if (record->setName(definition.name) != ErrorStatus::eOk)
        return nullptr;
    record->setDescription(definition.description);
    std::vector<double> dashes;
    std::vector<LinetypeShape> shapes;
    for (const LinetypeElement& element : definition.elements) {
        dashes.push_back(element.length);
        if (!element.complex)
            continue;
        const ComplexElement& c = element.element;
        LinetypeShape shape;
        shape.dash = static_cast<int>(dashes.size()) - 1;
        shape.isText = c.kind == ComplexElement::Kind::Text;
        shape.text = c.name;
        if (shape.isText) {
            const auto* styles = dynamic_cast<const TextStyleTable*>(database.peek(database.textStyleTableId()));
            if (styles == nullptr || styles->getAt(c.source, shape.styleId) != ErrorStatus::eOk)
                shape.styleId = database.standardTextStyleId();
        }
        shape.scale = c.scale;
        shape.rotation = c.rotationDegrees * kRadiansPerDegree;
        shape.absoluteRotation = c.rotationMode == 'A';
        shape.upright = c.rotationMode == 'U';
        shape.offsetX = c.offsetX;
        shape.offsetY = c.offsetY;
        shapes.push_back(shape);
    }
    record->setDashes(dashes);
    record->setShapes(shapes);
    return record;
}

} // namespace

ErrorStatus loadLinetypes(Database& database, const std::string& name, const std::string& path,
                          const std::string& codePage)
{
    if (!std::ifstream(path).good())
        return ErrorStatus::eFileNotFound;
    std::vector<LinetypeDefinition> definitions;
    try {
        definitions = readLinetypeFile(path, codePage);
    } catch (const LinetypeFileError& error) {
        return error.line() == 0 ? ErrorStatus::eFileNotFound : ErrorStatus::eInvalidInput;
    }
    ObjectPtr<LinetypeTable> table;
    if (const ErrorStatus status = database.openObject(table, database.linetypeTableId(), OpenMode::Write);
        status != ErrorStatus::eOk)
        return status;
    std::vector<std::unique_ptr<LinetypeTableRecord>> records;
    bool named = false;
    for (const LinetypeDefinition& definition : definitions) {
        if (name != "*" && !sameSymbolName(definition.name, name))
            continue;
        named = true;
        const bool taken = std::any_of(records.begin(), records.end(),
                                       [&](const auto& r) { return sameSymbolName(r->name(), definition.name); });
        if (table->has(definition.name) || taken)
            continue; // the first of a name the file gives twice wins
        if (auto record = recordOf(database, definition))
            records.push_back(std::move(record));
        else
            return ErrorStatus::eInvalidInput;
    }
    if (!named)
        return ErrorStatus::eUndefinedLinetype;
    if (records.empty())
        return ErrorStatus::eDuplicateRecordName;
    for (std::unique_ptr<LinetypeTableRecord>& record : records) {
        ObjectId id;
        if (const ErrorStatus status = table->add(record, id); status != ErrorStatus::eOk)
            return status;
    }
    return ErrorStatus::eOk;
}

} // namespace host::files
