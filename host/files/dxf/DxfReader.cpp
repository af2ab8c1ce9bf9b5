#include "host/files/dxf/DxfReader.h"

#include "host/files/dxf/DxfError.h"
#include "host/files/dxf/GroupCode.h"
#include "host/files/dxf/TagReader.h"
#include "host/files/dxf/TextEncoding.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

namespace host::dxf {

namespace {

std::string quoted(std::string_view v) { return "'" + std::string(v.substr(0, 40)) + "'"; }

std::string where(std::string_view what, std::uint32_t line)
{
    return std::string(what) + " from line " + std::to_string(line);
}

bool isZero(const Tag& t, std::string_view value) { return t.code == 0 && t.value == value; }

class Parser {
public:
    Parser(std::string text, const ReadOptions& options)
        : options_(options), reader_(doc_.arena().adopt(std::move(text)))
    {}

    DxfDocument run()
    {
        Tag t = expect("the drawing (no 0 EOF)");
        for (; t.code == 999; t = expect("the drawing (no 0 EOF)"))
            doc_.comments.push_back(t);
        for (;; t = expect("the drawing (no 0 EOF)")) {
            if (isZero(t, "EOF"))
                break;
            if (!isZero(t, "SECTION"))
                throw DxfError(t.line, "expected 0 SECTION or 0 EOF, found group " + std::to_string(t.code) + " " +
                                           quoted(t.value));
            readSection(t);
        }
        if (!encoding_)
            decideEncoding();
        // Comments came before the header said how texts are encoded.
        for (Tag& comment : doc_.comments)
            if (TextEncoding::needsWork(comment.value))
                decode(comment);
        return std::move(doc_);
    }

private:
    bool fetch(Tag& t)
    {
        if (hasPeeked_) {
            t = peeked_;
            hasPeeked_ = false;
            return true;
        }
        if (!reader_.next(t))
            return false;
        if (encoding_ && valueType(t.code) == ValueType::Text && TextEncoding::needsWork(t.value))
            decode(t);
        return true;
    }

    // The next tag; the file ending here leaves `open` unclosed.
    Tag expect(const std::string& open)
    {
        Tag t;
        if (!fetch(t))
            throw DxfError(reader_.line(), "the file ends inside " + open);
        return t;
    }

    bool peekIsObjectTag()
    {
        if (!hasPeeked_)
            hasPeeked_ = fetch(peeked_);
        return hasPeeked_ && peeked_.code != 0;
    }

    void decode(Tag& t)
    {
        bool fallback = false;
        if (!encoding_->decode(t.value, scratch_, fallback))
            throw DxfError(t.line + 1, "the text " + quoted(t.value) + " is neither " +
                                           (encoding_->utf8() ? "UTF-8 nor " + encoding_->codePage()
                                                              : encoding_->codePage() + " nor UTF-8"));
        if (fallback && !notedFallback_) {
            notedFallback_ = true;
            doc_.notes.push_back("line " + std::to_string(t.line + 1) +
                                 ": texts not in the file's encoding were read as " +
                                 (encoding_->utf8() ? encoding_->codePage() : std::string("UTF-8")));
        }
        t.value = doc_.keep(scratch_);
    }

    void decideEncoding()
    {
        encoding_ = std::make_unique<TextEncoding>(doc_.version(), doc_.dwgCodePage());
        if (!encoding_->utf8() && codePageOfDwgCodePage(doc_.dwgCodePage()).empty())
            doc_.notes.push_back("code page " + std::string(doc_.dwgCodePage()) + " is unknown; texts read as " +
                                 encoding_->codePage());
    }

    DxfObject readObject(const Tag& zero)
    {
        DxfObject o;
        o.type = zero.value;
        o.line = zero.line;
        Tag t;
        while (peekIsObjectTag()) {
            fetch(t);
            o.tags.push_back(t);
        }
        o.index();
        doc_.noteHandle(o.handle());
        return o;
    }

    void readSection(const Tag& start)
    {
        const Tag name = expect(where("SECTION", start.line));
        if (name.code != 2)
            throw DxfError(name.line, "SECTION needs its name (group 2), found group " + std::to_string(name.code));
        if (const DxfSection* twice = doc_.section(name.value))
            throw DxfError(name.line, "section " + std::string(name.value) + " appears twice (first at line " +
                                          std::to_string(twice->line) + ")");
        if (name.value != "HEADER" && !encoding_)
            decideEncoding();
        DxfSection s;
        s.name = name.value;
        s.kind = sectionKindOf(name.value);
        s.line = start.line;
        const std::string open = where("section " + std::string(name.value), start.line) + " (no ENDSEC)";
        switch (s.kind) {
        case SectionKind::Header:
            readHeader(s, open);
            break;
        case SectionKind::Classes:
        case SectionKind::Objects:
            readObjects(s.objects, open);
            break;
        case SectionKind::Tables:
            readTables(s, open);
            break;
        case SectionKind::Blocks:
            readBlocks(s, open);
            break;
        case SectionKind::Entities:
            readEntities(s.objects, "ENDSEC", open);
            break;
        case SectionKind::Other:
            readOther(s, open);
            break;
        }
        if (s.kind == SectionKind::Other && !options_.keepOtherSections) {
            doc_.notes.push_back("line " + std::to_string(start.line) + ": section " + std::string(s.name) +
                                 " skipped");
            return;
        }
        doc_.sections.push_back(std::move(s));
        if (doc_.sections.back().kind == SectionKind::Header)
            decodeHeader(doc_.sections.back());
    }

    void readHeader(DxfSection& s, const std::string& open)
    {
        for (;;) {
            const Tag t = expect(open);
            if (isZero(t, "ENDSEC"))
                break;
            if (t.code == 0)
                throw DxfError(t.line, "the file ends inside " + open + ": found 0 " + quoted(t.value));
            if (t.code == 9)
                s.variables.push_back({t.value, t.line, {}});
            else if (s.variables.empty())
                throw DxfError(t.line, "group " + std::to_string(t.code) + " in HEADER before any variable (9 $NAME)");
            else
                s.variables.back().values.push_back(t);
        }
    }

    // Only after the header is the file's version and code page known.
    void decodeHeader(DxfSection& header)
    {
        // A header after other sections was decoded as it was read, by the encoding those sections decided.
        if (!encoding_) {
            decideEncoding();
            for (HeaderVariable& v : header.variables)
                for (Tag& t : v.values)
                    if (valueType(t.code) == ValueType::Text && TextEncoding::needsWork(t.value))
                        decode(t);
        }
        const HeaderVariable* seed = doc_.headerVariable("$HANDSEED");
        if (seed && !seed->values.empty() && seed->values.front().asHandle() > 0)
            doc_.noteHandle(seed->values.front().asHandle() - 1);
    }

    Tag objectStart(const std::string& open)
    {
        const Tag t = expect(open);
        if (t.code != 0)
            throw DxfError(t.line,
                           "expected an object (group 0) inside " + open + ", found group " + std::to_string(t.code));
        if (isZero(t, "EOF") || isZero(t, "SECTION"))
            throw DxfError(t.line, "the file ends inside " + open + ": found 0 " + std::string(t.value));
        return t;
    }

    void readObjects(std::vector<DxfObject>& out, const std::string& open)
    {
        for (Tag t = objectStart(open); !isZero(t, "ENDSEC"); t = objectStart(open))
            out.push_back(readObject(t));
    }

    static bool opensSequence(const DxfObject& o)
    {
        if (o.type == "POLYLINE")
            return true;
        if (o.type != "INSERT")
            return false;
        const Tag* attributesFollow = o.all().find(66);
        return attributesFollow && attributesFollow->asInt16() != 0;
    }

    // Reads entities up to `terminator` (ENDSEC or ENDBLK) and gives that tag.
    Tag readEntities(std::vector<DxfObject>& out, std::string_view terminator, const std::string& open)
    {
        for (;;) {
            const Tag t = objectStart(open);
            if (t.value == terminator)
                return t;
            if (isZero(t, "ENDSEC"))
                throw DxfError(t.line, "the file ends inside " + open + ": found 0 ENDSEC");
            out.push_back(readObject(t));
            if (opensSequence(out.back()))
                readSequence(out.back());
        }
    }

    void readSequence(DxfObject& owner)
    {
        const std::string open = where(std::string(owner.type), owner.line) + " (no SEQEND)";
        const std::string_view member = owner.type == "POLYLINE" ? "VERTEX" : "ATTRIB";
        for (;;) {
            const Tag t = objectStart(open);
            if (t.value != member && t.value != "SEQEND")
                throw DxfError(t.line, "the file ends inside " + open + ": found 0 " + quoted(t.value));
            owner.sequence.push_back(readObject(t));
            if (t.value == "SEQEND")
                return;
        }
    }

    void readTables(DxfSection& s, const std::string& open)
    {
        for (Tag t = objectStart(open); !isZero(t, "ENDSEC"); t = objectStart(open)) {
            if (t.value != "TABLE")
                throw DxfError(t.line, "expected 0 TABLE in TABLES, found 0 " + quoted(t.value));
            DxfTable table;
            table.head = readObject(t);
            const std::string tableOpen = where("table " + std::string(table.name()), t.line) + " (no ENDTAB)";
            Tag e = objectStart(tableOpen);
            for (; e.value != "ENDTAB"; e = objectStart(tableOpen)) {
                if (e.value == "ENDSEC" || e.value == "TABLE")
                    throw DxfError(e.line, "the file ends inside " + tableOpen + ": found 0 " + std::string(e.value));
                table.entries.push_back(readObject(e));
            }
            table.end = readObject(e);
            s.tables.push_back(std::move(table));
        }
    }

    void readBlocks(DxfSection& s, const std::string& open)
    {
        for (Tag t = objectStart(open); !isZero(t, "ENDSEC"); t = objectStart(open)) {
            if (t.value != "BLOCK")
                throw DxfError(t.line, "expected 0 BLOCK in BLOCKS, found 0 " + quoted(t.value));
            DxfBlock block;
            block.begin = readObject(t);
            const Tag end = readEntities(block.entities, "ENDBLK", where("BLOCK", t.line) + " (no ENDBLK)");
            block.end = readObject(end);
            s.blocks.push_back(std::move(block));
        }
    }

    void readOther(DxfSection& s, const std::string& open)
    {
        for (Tag t = expect(open); !isZero(t, "ENDSEC"); t = expect(open)) {
            if (isZero(t, "EOF") || isZero(t, "SECTION"))
                throw DxfError(t.line, "the file ends inside " + open + ": found 0 " + std::string(t.value));
            if (options_.keepOtherSections || s.name == "THUMBNAILIMAGE")
                s.rawTags.push_back(t);
        }
        if (s.name == "THUMBNAILIMAGE")
            checkThumbnail(s.rawTags);
    }

    // The image's byte count (90) must be within the bytes of its 310 chunks.
    static void checkThumbnail(const std::vector<Tag>& tags)
    {
        const TagSpan all(tags.data(), tags.data() + tags.size());
        const Tag* size = all.find(90);
        if (!size)
            return;
        std::vector<std::uint8_t> bytes;
        for (const Tag& t : all)
            if (t.code == 310)
                t.appendBinary(bytes);
        const std::int64_t told = size->asInt32();
        if (told < 0 || static_cast<std::uint64_t>(told) > bytes.size())
            throw DxfError(size->line + 1, "the thumbnail counts " + std::to_string(told) + " bytes, but only " +
                                               std::to_string(bytes.size()) + " follow");
    }

    ReadOptions options_;
    DxfDocument doc_;
    TagReader reader_;
    std::unique_ptr<TextEncoding> encoding_;
    Tag peeked_;
    bool hasPeeked_ = false;
    bool notedFallback_ = false;
    std::string scratch_;
};

} // namespace

DxfDocument readDxf(std::string text, const ReadOptions& options) { return Parser(std::move(text), options).run(); }

DxfDocument readDxfFile(const std::string& path, const ReadOptions& options)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DxfError(0, "cannot open " + path + ": " + std::strerror(errno));
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::string text;
    if (size > 0) {
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), size);
    }
    if (!in)
        throw DxfError(0, "cannot read " + path);
    return readDxf(std::move(text), options);
}

} // namespace host::dxf
