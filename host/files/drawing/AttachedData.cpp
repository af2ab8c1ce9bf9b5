/*
 * Reads an object's extended data and its extension dictionary reference into the host object, and
 * writes both back out. readAttachedData first consumes the ACAD_XDICTIONARY group and records the
 * dictionary handle in the context. It then turns the tags from the first 1001 to the end of the
 * object into a DataList, registers any unknown applications and sets the list on the object. The
 * reader takes those tags only when every step succeeds, so on failure the file's extended data
 * stays kept as it was. Writing goes the other way: the dictionary group only for a live
 * dictionary, then each chain value as a tag chosen by its code.
 */
#include "host/files/drawing/AttachedData.h"

#include "host/database/Database.h"
#include "host/files/dxf/DxfError.h"

#include <cstdlib>

namespace host::dxf {

namespace {

// 1001 heads each application's elements, 1004 is a binary chunk and 1005 a handle, which is held
// as text.
constexpr int kApplication = 1001;
constexpr int kChunk = 1004;
constexpr int kHandle = 1005;
constexpr std::string_view kExtensionDictionaryGroup = "{ACAD_XDICTIONARY";
constexpr int kExtensionDictionaryCode = 360;

// A point's x code is 1010 to 1013; its y follows at code + 10 and an optional z at code + 20, so
// 1010 pairs with 1020 and 1030.
bool isPointCode(int code) { return code >= 1010 && code <= 1013; }
bool isRealCode(int code) { return code >= 1040 && code <= 1042; }
bool isTextCode(int code) { return code == 1000 || code == 1002 || code == 1003 || code == kHandle; }

// The extended data of a file object as the host's chain: (1001, application) heads and their elements, a point's
// three tags as one element.
DataList extendedDataOf(const DxfObject& object, std::vector<const Tag*>& used)
{
    DataList chain;
    const TagSpan all = object.all();
    const Tag* t = all.begin();
    // Extended data runs from the first 1001 to the end of the object; everything before it
    // belongs to other readers.
    while (t != all.end() && t->code != kApplication)
        ++t;
    while (t != all.end()) {
        const int code = t->code;
        // Every tag consumed goes into `used`, so the caller can take exactly these tags and no
        // others.
        used.push_back(t);
        if (code == kApplication || isTextCode(code)) {
            chain.push_back(DataValue::ofText(code, std::string(t->value)));
        } else if (code == kChunk) {
            std::vector<std::uint8_t> bytes;
            t->appendBinary(bytes);
            chain.push_back(DataValue::ofBytes(code, bytes));
        } else if (isPointCode(code)) {
            Point3d p(t->asReal(), 0.0, 0.0);
            // The y must come immediately after the x (for example 1011 then 1021); a z of code +
            // 20 may follow, and otherwise z stays 0.0.
            if (t + 1 == all.end() || t[1].code != code + 10)
                throw DxfError(t->line, std::string(object.type) + ": the extended data's point " +
                                            std::to_string(code) + " lacks its y (" + std::to_string(code + 10) + ")");
            p.y = (++t)->asReal();
            used.push_back(t);
            if (t + 1 != all.end() && t[1].code == code + 20) {
                p.z = (++t)->asReal();
                used.push_back(t);
            }
            chain.push_back(DataValue::ofPoint(code, p));
        } else if (isRealCode(code)) {
            chain.push_back(DataValue::ofReal(code, t->asReal()));
        } else if (code == 1070) {
            chain.push_back(DataValue::ofInteger(code, t->asInt16()));
        } else if (code == 1071) {
            chain.push_back(DataValue::ofInteger(code, t->asInt32()));
        } else {
            // Any code outside the known ranges makes the whole object's extended data malformed.
            throw DxfError(t->line, std::string(object.type) + ": the group code " + std::to_string(code) +
                                        " has no place in extended data");
        }
        ++t;
    }
    return chain;
}

// Applications of the chain that the database does not know yet are registered (a file may lack their APPID
// entries; an object not yet in the database registers them when it is added); false when one cannot be registered
// now.
bool registerApplications(const DataList& chain, const DbObject& object, ReadContext& context, std::uint32_t line)
{
    Database& database = context.database();
    for (const DataValue& value : chain) {
        if (value.code != kApplication || database.isApplicationRegistered(value.text))
            continue;
        // An object not yet in a database gets no registration here, but it still gets the note,
        // and the chain is still accepted.
        if (object.database() != nullptr && database.registerApplication(value.text) != ErrorStatus::eOk)
            return false;
        context.notes().add(line, "the application " + value.text +
                                      " of extended data is not in the APPID table; it was registered");
    }
    return true;
}

void readExtensionDictionary(ObjectReader& reader, ReadContext& context)
{
    const DxfObject& object = reader.object();
    const TagSpan group = object.appGroup(kExtensionDictionaryGroup);
    // Both the group and a nonzero handle are needed, because the context ties the dictionary's
    // handle to its owner's handle.
    if (group.empty() || object.handle() == 0)
        return;
    const Tag* reference = group.find(kExtensionDictionaryCode);
    if (reference == nullptr)
        return;
    context.expectExtensionDictionary(reference->asHandle(), object.handle(), reference->line);
    // The span holds only the tags between the braces, so the opening 102 tag before it and the
    // closing one at its end are taken separately.
    reader.take(group.begin()[-1]); // "102 {ACAD_XDICTIONARY"
    for (const Tag& t : group)
        reader.take(t);
    reader.take(*group.end()); // "102 }"
}

} // namespace

void readAttachedData(ObjectReader& reader, DbObject& object, ReadContext& context)
{
    readExtensionDictionary(reader, context);
    std::vector<const Tag*> used;
    const DataList chain = extendedDataOf(reader.object(), used);
    if (chain.empty())
        return;
    // Notes point at the line of the first 1001 tag.
    const std::uint32_t line = used.front()->line;
    // setXData is tried only after registration succeeds, and the tags are taken only when both
    // succeed.
    if (registerApplications(chain, object, context, line) && object.setXData(chain) == ErrorStatus::eOk) {
        for (const Tag* t : used)
            reader.take(*t);
        return;
    }
    context.notes().add(line,
                        std::string(reader.object().type) +
                            ": the host refuses its extended data (too large or malformed); it was kept as it is");
}

void writeExtensionDictionaryGroup(ObjectBuilder& builder, const DbObject& object, const WriteContext& context)
{
    const ObjectId dictionary = object.extensionDictionary();
    const DbObject* found = context.database().peek(dictionary);
    if (found == nullptr || found->isErased())
        return;
    // The group name is passed without its leading '{'.
    builder.appGroup(kExtensionDictionaryGroup.substr(1))
        .handle(kExtensionDictionaryCode, context.handleOf(dictionary))
        .endAppGroup();
}

void writeExtendedData(ObjectBuilder& builder, const DbObject& object)
{
    for (const DataValue& value : object.xData()) {
        const int code = value.code;
        if (code == kApplication)
            builder.xdata(value.text);
        else if (code == kHandle)
            builder.handle(code, std::strtoull(value.text.c_str(), nullptr, 16));
        else if (isTextCode(code))
            builder.text(code, value.text);
        else if (code == kChunk)
            builder.binary(code, value.bytes);
        else if (isPointCode(code))
            builder.point(code, value.point.x, value.point.y, value.point.z);
        else if (isRealCode(code))
            builder.real(code, value.real);
        else
            builder.integer(code, value.integer);
    }
}

} // namespace host::dxf
