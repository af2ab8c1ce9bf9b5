/*
 * Keeps a copy of DXF objects together with their nested sequences. All of their texts are copied
 * into one block owned by the KeptDxf, so the string views outlive the file's buffer. textSize
 * measures the total text of the objects, and copyObject then copies them recursively into that
 * block, moving a shared write position forward. withoutReferences builds a new KeptDxf with the
 * handle groups removed. keptHandle and keptHasGroup look only into kept data whose role is
 * Groups.
 */
#include "host/files/drawing/KeptDxf.h"

#include "host/files/dxf/GroupCode.h"

#include <cstring>

namespace host::dxf {

namespace {

// Counts the type name and every tag value, including those of sequence members, which matches
// exactly what copyObject writes.
std::size_t textSize(const DxfObject& o)
{
    std::size_t size = o.type.size();
    for (const Tag& t : o.tags)
        size += t.value.size();
    for (const DxfObject& member : o.sequence)
        size += textSize(member);
    return size;
}

// Advances `at` past the copy, so successive calls fill the block end to end.
std::string_view copyText(std::string_view text, char*& at)
{
    std::memcpy(at, text.data(), text.size());
    const std::string_view copied(at, text.size());
    at += text.size();
    return copied;
}

DxfObject copyObject(const DxfObject& o, char*& at)
{
    DxfObject copy;
    copy.type = copyText(o.type, at);
    copy.line = o.line;
    copy.tags.reserve(o.tags.size());
    for (const Tag& t : o.tags)
        copy.tags.push_back({t.code, t.line, copyText(t.value, at)});
    for (const DxfObject& member : o.sequence)
        copy.sequence.push_back(copyObject(member, at));
    copy.index();
    return copy;
}

// References, and the handles of the parts the host has no objects for (a SEQEND's, a BLOCK's): in another
// drawing, or on a copy, those handles may be another object's.
bool isReference(int code) { return valueType(code) == ValueType::Handle; }

DxfObject withoutReferenceTags(const DxfObject& o)
{
    DxfObject copy;
    copy.type = o.type;
    copy.line = o.line;
    for (std::size_t i = 0; i < o.tags.size(); ++i) {
        const Tag& t = o.tags[i];
        if (isReference(t.code))
            continue;
        // An application group left empty goes with its pointers.
        if (t.code == 102 && t.value.size() > 1 && t.value.front() == '{') {
            std::size_t close = i + 1;
            bool onlyReferences = true;
            while (close < o.tags.size() && !(o.tags[close].code == 102 && o.tags[close].value == "}"))
                onlyReferences = onlyReferences && isReference(o.tags[close++].code);
            if (onlyReferences) {
                i = close;
                continue;
            }
        }
        copy.tags.push_back(t);
    }
    for (const DxfObject& member : o.sequence)
        copy.sequence.push_back(withoutReferenceTags(member));
    copy.index();
    return copy;
}

} // namespace

KeptDxf::KeptDxf(KeptRole role, const std::vector<DxfObject>& objects, std::vector<ExactValue> exact)
    : role_(role), exact_(std::move(exact))
{
    std::size_t size = 0;
    for (const DxfObject& o : objects)
        size += textSize(o);
    // The block is sized from textSize over the same objects, so the copying never runs past its
    // end.
    texts_ = std::make_unique<char[]>(size + 1);
    char* at = texts_.get();
    objects_.reserve(objects.size());
    for (const DxfObject& o : objects)
        objects_.push_back(copyObject(o, at));
}

// The stripped objects are copied again by the constructor into the new KeptDxf's own block, so
// the result does not depend on this one.
std::shared_ptr<const KeptData> KeptDxf::withoutReferences() const
{
    std::vector<DxfObject> stripped;
    stripped.reserve(objects_.size());
    for (const DxfObject& o : objects_)
        stripped.push_back(withoutReferenceTags(o));
    // Exact texts stay: they are values, not references.
    return std::make_shared<const KeptDxf>(role_, stripped, exact_);
}

// Returns null both for kept data of another kind and for a KeptDxf with a different role.
const KeptDxf* keptDxf(const KeptData* kept, KeptRole role)
{
    const auto* dxf = dynamic_cast<const KeptDxf*>(kept);
    return dxf != nullptr && dxf->role() == role ? dxf : nullptr;
}

} // namespace host::dxf

namespace host::dxf {

// Returns the handle of the first kept object of that type, or 0 when there is no Groups data or
// no such object.
std::uint64_t keptHandle(const KeptData* kept, std::string_view type)
{
    const KeptDxf* dxf = keptDxf(kept, KeptRole::Groups);
    if (!dxf)
        return 0;
    for (const DxfObject& o : dxf->objects())
        if (o.type == type)
            return o.handle();
    return 0;
}

// Returns true when any kept object of that type has a group with that code anywhere in its tags.
bool keptHasGroup(const KeptData* kept, std::string_view type, int code)
{
    const KeptDxf* dxf = keptDxf(kept, KeptRole::Groups);
    if (!dxf)
        return false;
    for (const DxfObject& o : dxf->objects())
        if (o.type == type && o.all().find(code))
            return true;
    return false;
}

} // namespace host::dxf
