#pragma once
// What the codecs share while one drawing is read into a fresh database: the database, the notes for the user,
// and the symbol records by the names the file uses (a name the file uses but does not define is dealt with here,
// once, with a note).

#include "host/database/Database.h"
#include "host/files/drawing/ReadNotes.h"
#include "host/files/dxf/Tag.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host::dxf {

class ReadContext {
public:
    explicit ReadContext(Database& database) : database_(database) {}

    Database& database() { return database_; }
    ReadNotes& notes() { return notes_; }

    // The layer of that name; a name the LAYER table lacks gets a layer made with the defaults, and a note.
    ObjectId layer(std::string_view name, const Tag& where);
    // The linetype of that name; one the LTYPE table lacks is taken as ByLayer (for a layer: Continuous), with a
    // note.
    ObjectId linetype(std::string_view name, const Tag& where, bool ofLayer = false);
    // The text style of that name; one the STYLE table lacks is taken as Standard, with a note.
    ObjectId textStyle(std::string_view name, const Tag& where);
    // The block of that name, or the null id.
    ObjectId block(std::string_view name);

    // Forgets the names looked up so far (after a table's records were added or renamed).
    void forgetNames();

    // Extension dictionaries the file's objects name, by the dictionary's handle: the handle of the object it
    // belongs to (0 when no object names it) and the line that names it. A dictionary named by several objects
    // belongs to the first. Settled once the dictionary is read; what is left names no dictionary of the file.
    void expectExtensionDictionary(std::uint64_t dictionary, std::uint64_t owner, std::uint32_t line)
    {
        xdictOwners_.emplace(dictionary, std::make_pair(owner, line));
    }
    std::uint64_t extensionDictionaryOwner(std::uint64_t dictionary) const
    {
        const auto found = xdictOwners_.find(dictionary);
        return found == xdictOwners_.end() ? 0 : found->second.first;
    }
    void settleExtensionDictionary(std::uint64_t dictionary) { xdictOwners_.erase(dictionary); }
    // The lines of the references left.
    std::vector<std::uint32_t> unsettledExtensionDictionaries() const;

private:
    ObjectId lookup(std::unordered_map<std::string, ObjectId>& cache, ObjectId table, std::string_view name);

    Database& database_;
    ReadNotes notes_;
    std::unordered_map<std::string, ObjectId> layers_, linetypes_, styles_, blocks_;
    std::unordered_map<std::uint64_t, std::pair<std::uint64_t, std::uint32_t>> xdictOwners_;
};

} // namespace host::dxf
