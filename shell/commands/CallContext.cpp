/*
 * Turns the words a command types for an object into entity ids of the host's working drawing, and
 * turns ids back into text. entity() tries the word forms last, pick, $ and @point in that order
 * and treats anything else as a handle. gave() stores an id together with the drawing's serial
 * number, so "$" resolves only while that same drawing is current.
 */
#include "shell/commands/CallContext.h"

#include "host/application/Application.h"
#include "host/application/Picking.h"
#include "host/database/BlockTable.h"
#include "shell/commands/Values.h"

namespace shell {
namespace {

// Returns the null id both when model space cannot be opened and when it holds nothing; the last
// listed id counts as the newest.
terrain::EntityId newestEntity()
{
    host::Database& db = host::application().workingDatabase();
    host::ObjectPtr<host::BlockTableRecord> space;
    if (db.openObject(space, db.modelSpaceId(), host::OpenMode::Read) != host::ErrorStatus::eOk)
        return {};
    const std::vector<host::ObjectId> ids = space->entityIds();
    return ids.empty() ? terrain::EntityId() : ids.back();
}

terrain::EntityId pickedEntity()
{
    host::Application& app = host::application();
    host::EntityName name;
    host::Point3d picked;
    host::ObjectId id;
    if (app.input().pickEntity("Select object: ", name, picked) != host::rt::kNormal ||
        host::idFromName(app.workingDatabase(), name, id) != host::ErrorStatus::eOk)
        throw ArgumentError("nothing was picked");
    return id;
}

terrain::EntityId entityAt(const Token& token)
{
    // Copies the token so the caller's keeps its "@": "@3,4" becomes "3,4" for parsePoint, and the
    // error text quotes it without the sign.
    Token point = token;
    point.text.erase(0, 1);
    const terrain::Point3 p = parsePoint(point);
    host::Application& app = host::application();
    host::VariableValue box;
    // The PICKBOX variable gives the pixel tolerance of the hit test.
    app.variables().get("PICKBOX", box);
    const host::Viewport window = app.viewport();
    const host::ObjectId id =
        host::entityAtPixel(app.workingDatabase(), window, window.toPixels(terrain::toHost(p)), box.shortValue);
    if (id.isNull())
        throw ArgumentError("no entity is drawn at " + point.text);
    return id;
}

} // namespace

terrain::EntityId CallContext::entity(const Token& token)
{
    if (token.kind == Token::Kind::Word) {
        if (token.text == "last") {
            const terrain::EntityId id = newestEntity();
            if (id.isNull())
                throw ArgumentError("the drawing has no entity yet");
            return id;
        }
        if (token.text == "pick")
            return pickedEntity();
        if (token.text == "$") {
            // A serial that differs from the one gave() recorded means another drawing is now
            // current.
            if (given_.isNull() || givenIn_ != host::application().workingDatabase().serial())
                throw ArgumentError("no command has given an id in this drawing yet");
            return given_;
        }
        if (!token.text.empty() && token.text[0] == '@')
            return entityAt(token);
    }
    std::uint64_t handle = 0;
    if (!parseHandle(token, handle))
        throw ArgumentError("expected an object: a handle, 0, last, pick or @x,y; got " + written(token));
    // Handle 0 is the null id and skips the lookup.
    if (handle == 0)
        return {};
    const host::ObjectId id = host::application().workingDatabase().idOfHandle(handle);
    if (id.isNull())
        throw ArgumentError("the drawing has no object with handle " + token.text);
    return id;
}

void CallContext::gave(terrain::EntityId id)
{
    given_ = id;
    givenIn_ = host::application().workingDatabase().serial();
}

std::string CallContext::describe(terrain::EntityId id)
{
    if (id.isNull())
        return "0";
    const host::DbObject* object = host::application().workingDatabase().peek(id);
    // An id the working drawing does not hold prints as "?" followed by its raw value.
    if (object == nullptr)
        return "?" + std::to_string(id.value) + " (not in this drawing)";
    return object->handleText() + " " + (object->isErased() ? std::string("erased ") : "") + object->typeName();
}

} // namespace shell
