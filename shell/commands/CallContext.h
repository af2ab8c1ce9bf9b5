#pragma once
// What a command's call reaches besides its words: the current drawing's objects by handle, picks in the drawing,
// the renderer style object the shell supplies, and where results are printed.

#include "shell/commands/Tokens.h"
#include "terrain/core/Values.h"
#include "terrain/services/TextStyles.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace shell {

class CallContext {
public:
    CallContext(std::ostream& out, terrain::RendererStyle& rendererStyle) : out_(out), rendererStyle_(rendererStyle) {}

    std::ostream& out() { return out_; }
    terrain::RendererStyle& rendererStyle() { return rendererStyle_; }

    // An object as typed: its handle ("2A" or "#2A"), 0 for the null id, "last" (the newest entity of model space),
    // "$" (the last id a command gave), "pick" (a pick asked for on the command line), "@x,y" (the entity drawn
    // nearest that point, within the pick box). ArgumentError when there is no such object.
    terrain::EntityId entity(const Token& token);
    // A command gave this id (as its result or an output): "$" names it from now on, in this drawing.
    void gave(terrain::EntityId id);
    // "2A LINE" (handle and kind), "2A erased", or "0" for the null id.
    static std::string describe(terrain::EntityId id);

private:
    std::ostream& out_;
    terrain::RendererStyle& rendererStyle_;
    terrain::EntityId given_;
    std::uint64_t givenIn_ = 0; // the drawing's serial number
};

} // namespace shell
