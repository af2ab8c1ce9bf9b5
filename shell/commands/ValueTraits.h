/*
 * Gives each value type a specialization of ValueTraits with kType, the name the shell shows for
 * it, and static parse and print functions that mostly forward to Values.h. parse takes the
 * CallContext so that entity ids can be resolved through it; the other types ignore it.
 * OptionalTraits adds "-" for nothing, and ListTraits builds bracketed arrays from any item type
 * that has traits. The host record types at the end have only print, so they can be given out but
 * not read in.
 */
#pragma once
// For each type a service takes or gives: how the shell names it, reads it from a word and prints it.

#include "host/application/ResourceChain.h"
#include "host/database/ViewTable.h"
#include "shell/commands/CallContext.h"
#include "shell/commands/SegmentValues.h"
#include "shell/commands/Values.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace shell {

// Declared but never defined, so using an unsupported type fails at compile time rather than at
// run time.
template <class T>
struct ValueTraits; // a type without traits cannot be bound: the table does not compile

template <>
struct ValueTraits<int> {
    static constexpr const char* kType = "int";
    static int parse(const Token& t, CallContext&) { return parseInt(t); }
    static std::string print(int v) { return std::to_string(v); }
};
// Full colours 0x00RRGGBB, typed as a decimal number; a negative one is refused.
template <>
struct ValueTraits<std::uint32_t> {
    static constexpr const char* kType = "rgb";
    // The value is read through parseInt, so it is limited to the int range; 0x00FFFFFF is typed
    // as 16777215. A negative value is refused with std::invalid_argument, not ArgumentError, so
    // wrappers that catch only ArgumentError let it pass unchanged.
    static std::uint32_t parse(const Token& t, CallContext&)
    {
        const int value = parseInt(t);
        if (value < 0)
            throw std::invalid_argument("a colour value is not negative");
        return static_cast<std::uint32_t>(value);
    }
    static std::string print(std::uint32_t v) { return std::to_string(v); }
};
template <>
struct ValueTraits<bool> {
    static constexpr const char* kType = "1|0";
    static bool parse(const Token& t, CallContext&) { return parseBool(t); }
    static std::string print(bool v) { return v ? "1" : "0"; }
};
template <>
struct ValueTraits<double> {
    static constexpr const char* kType = "number";
    static double parse(const Token& t, CallContext&) { return parseReal(t); }
    static std::string print(double v) { return formatReal(v); }
};
template <>
struct ValueTraits<std::string> {
    static constexpr const char* kType = "text";
    static std::string parse(const Token& t, CallContext&) { return parseText(t); }
    static std::string print(const std::string& v) { return formatText(v); }
};
template <>
struct ValueTraits<terrain::Point3> {
    static constexpr const char* kType = "x,y[,z]";
    static terrain::Point3 parse(const Token& t, CallContext&) { return parsePoint(t); }
    static std::string print(const terrain::Point3& v) { return formatPoint(v); }
};
template <>
struct ValueTraits<terrain::Point2> {
    static constexpr const char* kType = "x,y";
    static terrain::Point2 parse(const Token& t, CallContext&) { return parsePlanPoint(t); }
    static std::string print(const terrain::Point2& v) { return formatPoint(v); }
};
template <>
struct ValueTraits<terrain::EntityId> {
    static constexpr const char* kType = "id";
    // The only parse that uses the context, which turns the token into an id.
    static terrain::EntityId parse(const Token& t, CallContext& c) { return c.entity(t); }
    static std::string print(terrain::EntityId v) { return CallContext::describe(v); }
};
template <>
struct ValueTraits<terrain::TextList> {
    static constexpr const char* kType = "[texts]";
    static terrain::TextList parse(const Token& t, CallContext&) { return parseTextList(t); }
    static std::string print(const terrain::TextList& v) { return formatTextList(v); }
};

template <>
struct ValueTraits<terrain::PlanSegment> {
    static constexpr const char* kType = "segment";
    static terrain::PlanSegment parse(const Token& t, CallContext&) { return parsePlanSegment(t); }
    static std::string print(const terrain::PlanSegment& v) { return formatPlanSegment(v); }
};

// A value or "-" for nothing.
template <class T>
struct OptionalTraits {
    static std::optional<T> parse(const Token& t, CallContext& c)
    {
        // "-" yields nullopt; any other token goes to the wrapped type's parse, and its errors
        // propagate.
        if (isNothing(t))
            return std::nullopt;
        return ValueTraits<T>::parse(t, c);
    }
    static std::string print(const std::optional<T>& v) { return v ? ValueTraits<T>::print(*v) : kNothing; }
};
template <>
struct ValueTraits<std::optional<terrain::Point3>> : OptionalTraits<terrain::Point3> {
    static constexpr const char* kType = "x,y[,z]|-";
};
template <>
struct ValueTraits<std::optional<terrain::PlanSegment>> : OptionalTraits<terrain::PlanSegment> {
    static constexpr const char* kType = "segment|-";
};
// The offset's list of segments: [line/0,0/5,0 - arc/5,2/2/-1.5708/0/ccw].
template <>
struct ValueTraits<terrain::PlanSegmentList> {
    static constexpr const char* kType = "[segments|-]";
    // Each item may be "-", so the list can hold empty entries. print writes them back as
    // kNothing, so a printed list keeps its gaps when read back.
    static terrain::PlanSegmentList parse(const Token& t, CallContext& c)
    {
        if (t.kind != Token::Kind::List)
            throw ArgumentError("expected a list of segments in brackets, got " + written(t));
        terrain::PlanSegmentList list;
        for (const Token& item : t.items)
            list.push_back(ValueTraits<std::optional<terrain::PlanSegment>>::parse(item, c));
        return list;
    }
    static std::string print(const terrain::PlanSegmentList& v)
    {
        std::string text = "[";
        for (std::size_t i = 0; i < v.size(); ++i)
            text += (i == 0 ? "" : " ") + ValueTraits<std::optional<terrain::PlanSegment>>::print(v[i]);
        return text + "]";
    }
};

// Lists of one of the above, in brackets.
template <class Array, class Item>
struct ListTraits {
    static Array parse(const Token& t, CallContext& c)
    {
        // The lambda holds c by reference. That is sound because parseList calls it only during
        // this call.
        return parseList<Array>(t, [&](const Token& word) { return ValueTraits<Item>::parse(word, c); });
    }
    static std::string print(const Array& v)
    {
        return formatList(v, [](const Item& item) { return ValueTraits<Item>::print(item); });
    }
};
template <>
struct ValueTraits<terrain::PointArray> : ListTraits<terrain::PointArray, terrain::Point3> {
    static constexpr const char* kType = "[points]";
};
template <>
struct ValueTraits<terrain::Point2Array> : ListTraits<terrain::Point2Array, terrain::Point2> {
    static constexpr const char* kType = "[plan points]";
};
template <>
struct ValueTraits<terrain::DoubleArray> : ListTraits<terrain::DoubleArray, double> {
    static constexpr const char* kType = "[numbers]";
};
template <>
struct ValueTraits<terrain::IntArray> : ListTraits<terrain::IntArray, int> {
    static constexpr const char* kType = "[ints]";
};
// Ids in lists by their handles alone, so that a printed list reads back.
template <>
struct ValueTraits<terrain::IdArray> : ListTraits<terrain::IdArray, terrain::EntityId> {
    static constexpr const char* kType = "[ids]";
    static std::string print(const terrain::IdArray& v)
    {
        // Keeps what describe() gives up to its first space. If there is no space, find returns
        // npos and substr keeps the whole text.
        return formatList(v, [](terrain::EntityId id) {
            const std::string described = CallContext::describe(id);
            return described.substr(0, described.find(' '));
        });
    }
};

// Given out only.
template <>
struct ValueTraits<host::ViewTableRecord> {
    static constexpr const char* kType = "view";
    static std::string print(const host::ViewTableRecord& record)
    {
        // Flags are four characters in the fixed order P, F, B, E, each replaced by '-' when off.
        // A perspective view with only the front clip on prints "PF--".
        const host::ViewSettings& v = record.settings();
        return "centre " + formatPoint(terrain::Point2(v.centre.x, v.centre.y)) + " height " + formatReal(v.height) +
               " width " + formatReal(v.width) + " target " + formatPoint(terrain::fromHost(v.target)) + " direction " +
               formatPoint(terrain::Point3(v.direction.x, v.direction.y, v.direction.z)) + " twist " +
               formatReal(v.twist) + " lens " + formatReal(v.lensLength) + " clips " + formatReal(v.frontClip) + "," +
               formatReal(v.backClip) + " flags " + (v.perspective ? "P" : "-") + (v.frontClipOn ? "F" : "-") +
               (v.backClipOn ? "B" : "-") + (v.frontClipAtEye ? "E" : "-");
    }
};
template <>
struct ValueTraits<void*> {
    static constexpr const char* kType = "address";
    static std::string print(const void* v)
    {
        char text[32];
        // snprintf stops at the buffer's end and always terminates the text, so an unusually long
        // %p form is cut short rather than overflowing.
        std::snprintf(text, sizeof text, "%p", v);
        return text;
    }
};
template <>
struct ValueTraits<host::ExtensionModule> {
    static constexpr const char* kType = "extension module";
    static std::string print(const host::ExtensionModule& m)
    {
        // Both handles go through the void* printer, so they appear in the platform's %p form.
        return "module " + ValueTraits<void*>::print(m.moduleHandle) + " resources " +
               ValueTraits<void*>::print(m.resourceHandle) + (m.initialized ? " initialised" : " not initialised");
    }
};

} // namespace shell
