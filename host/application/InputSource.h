#pragma once
// Where interactive calls get what the user gives: points, keywords, texts, distances, entity picks, Enter,
// cancel or an error, and the cursor's moves between them. Tests and scripts use the scripted source.

#include "host/core/ObjectId.h"
#include "host/geometry/Vectors.h"

#include <deque>
#include <initializer_list>
#include <string>

namespace host {

struct InputEvent {
    // Point: a click or a typed point; Cursor: the cursor moved there, nothing clicked; Accept: a click where
    // the cursor is.
    enum class Type { Point, Cursor, Accept, Keyword, Text, Distance, Pick, Enter, Cancel, Error };

    Type type = Type::Enter;
    Point3d point;      // Point and Cursor (user coordinates), Pick (the picked point)
    std::string text;   // Keyword, Text
    double value = 0.0; // Distance
    ObjectId entity;    // Pick: what lies under the pick box, null for a miss

    static InputEvent pointAt(const Point3d& p)
    {
        InputEvent e;
        e.type = Type::Point;
        e.point = p;
        return e;
    }
    static InputEvent cursorAt(const Point3d& p)
    {
        InputEvent e = pointAt(p);
        e.type = Type::Cursor;
        return e;
    }
    static InputEvent accept() { return ofType(Type::Accept); }
    static InputEvent keyword(const std::string& typed)
    {
        InputEvent e;
        e.type = Type::Keyword;
        e.text = typed;
        return e;
    }
    static InputEvent typedText(const std::string& typed)
    {
        InputEvent e;
        e.type = Type::Text;
        e.text = typed;
        return e;
    }
    static InputEvent distance(double d)
    {
        InputEvent e;
        e.type = Type::Distance;
        e.value = d;
        return e;
    }
    static InputEvent pick(ObjectId id, const Point3d& p)
    {
        InputEvent e;
        e.type = Type::Pick;
        e.entity = id;
        e.point = p;
        return e;
    }
    static InputEvent enter() { return InputEvent(); }
    static InputEvent cancel() { return ofType(Type::Cancel); }
    static InputEvent error() { return ofType(Type::Error); }

private:
    static InputEvent ofType(Type type)
    {
        InputEvent e;
        e.type = type;
        return e;
    }
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // The next thing the user gives; false when there is nothing more (the host then cancels).
    virtual bool next(InputEvent& event) = 0;
};

// A queue of prepared input, given out in order.
class ScriptedInput : public InputSource {
public:
    ScriptedInput& add(const InputEvent& event)
    {
        events_.push_back(event);
        return *this;
    }
    ScriptedInput& point(const Point3d& p) { return add(InputEvent::pointAt(p)); }
    // The cursor moves through the positions in turn (a drag samples each), without a click.
    ScriptedInput& moveThrough(std::initializer_list<Point3d> positions)
    {
        for (const Point3d& p : positions)
            add(InputEvent::cursorAt(p));
        return *this;
    }
    ScriptedInput& accept() { return add(InputEvent::accept()); }
    ScriptedInput& keyword(const std::string& typed) { return add(InputEvent::keyword(typed)); }
    ScriptedInput& text(const std::string& typed) { return add(InputEvent::typedText(typed)); }
    ScriptedInput& distance(double d) { return add(InputEvent::distance(d)); }
    ScriptedInput& pick(ObjectId id, const Point3d& p) { return add(InputEvent::pick(id, p)); }
    ScriptedInput& enter() { return add(InputEvent::enter()); }
    ScriptedInput& cancel() { return add(InputEvent::cancel()); }
    ScriptedInput& error() { return add(InputEvent::error()); }

    bool next(InputEvent& event) override
    {
        if (events_.empty())
            return false;
        event = events_.front();
        events_.pop_front();
        return true;
    }
    std::size_t remaining() const { return events_.size(); }

private:
    std::deque<InputEvent> events_;
};

} // namespace host
