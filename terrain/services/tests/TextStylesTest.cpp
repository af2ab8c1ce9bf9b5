/*
 * Checks the text style services on a fresh fixture drawing: finding or creating a style by name,
 * listing the style names, choosing a style's font, and handing a style record over to a
 * renderer's style object. styleWith adds records straight to the style table, so the typeface,
 * font file and big font file can each be set or left empty. The service calls are wrapped in
 * d.closed, which fails the test if a table or record was left open.
 */
#include "terrain/services/TextStyles.h"

#include "host/database/TextStyleTable.h"
#include "terrain/services/ServiceConstants.h"
#include "terrain/testing/DrawingFixture.h"

namespace terrain {
namespace {

using testing::Drawing;

// Adds a style record through the style table, which stays open for write until the function
// returns, and hands back the new record's id.
EntityId styleWith(Drawing& d, const std::string& name, const std::string& typeface, const std::string& file,
                   const std::string& bigFont)
{
    host::ObjectPtr<host::TextStyleTable> table;
    EXPECT_EQ(d.db.openObject(table, d.db.textStyleTableId(), host::OpenMode::Write), host::ErrorStatus::eOk);
    auto record = std::make_unique<host::TextStyleTableRecord>();
    record->setName(name);
    record->setFont(typeface, false, false, 0, 0);
    record->setFileName(file);
    record->setBigFontFileName(bigFont);
    host::ObjectId id;
    EXPECT_EQ(table->add(record, id), host::ErrorStatus::eOk);
    return id;
}

TEST(TextStyles, ByNameMakesAStyleOnce)
{
    Drawing d;
    EntityId first, second, standard;
    // A missing style is created with the module's default typeface and width factor, and is
    // neither bold nor italic. The second lookup differs only in case, so it finds the same record
    // instead of making another.
    ASSERT_EQ(d.closed(textStyleByName("HZ", first)), 1);
    ASSERT_EQ(d.closed(textStyleByName("hz", second)), 1); // names ignore case
    EXPECT_EQ(first, second);
    ASSERT_EQ(d.closed(textStyleByName("Standard", standard)), 1);
    EXPECT_EQ(standard, d.db.standardTextStyleId());
    host::ObjectPtr<host::TextStyleTableRecord> made;
    ASSERT_EQ(d.db.openObject(made, first, host::OpenMode::Read), host::ErrorStatus::eOk);
    EXPECT_EQ(made->typeface(), kDefaultTypeface);
    EXPECT_EQ(made->xScale(), kDefaultStyleWidthFactor);
    EXPECT_FALSE(made->isBold() || made->isItalic());
    made.close();

    // An empty name fails and leaves the caller's id as it was.
    EntityId none(12345);
    EXPECT_EQ(d.closed(textStyleByName("", none)), 0);
    EXPECT_EQ(none, EntityId(12345));
    TextList names;
    ASSERT_EQ(d.closed(listTextStyleNames(names)), 1);
    ASSERT_EQ(names.count(), 2); // Standard and HZ only
    EXPECT_EQ(names.at(0), "Standard");
    EXPECT_EQ(names.at(1), "HZ");
}

TEST(TextStyles, FontIsTypefaceElseFileElseBigFont)
{
    Drawing d;
    styleWith(d, "TrueType", "Arial", "arial.ttf", "");
    styleWith(d, "Shx", "", "romans.shx", "gbcbig.shx");
    styleWith(d, "BigOnly", "", "", "hztxt.shx");
    styleWith(d, "Nothing", "", "", "");
    struct Case {
        const char* style;
        int result;
        std::string font;
    } cases[] = {
        {"TrueType", 1, "Arial"}, {"Shx", 1, "romans.shx"},         {"BigOnly", 1, "hztxt.shx"},
        {"Nothing", 0, ""},       {"Missing", 0, kDefaultFontText}, {"Standard", 1, "txt"},
    };
    // The font is the typeface if there is one, else the font file, else the big font file. A
    // style with none of these returns 0 and an empty text, while a style that does not exist
    // returns 0 and hands back kDefaultFontText.
    for (const Case& c : cases) {
        std::string font = "stale";
        EXPECT_EQ(d.closed(textStyleFont(c.style, font)), c.result) << c.style;
        EXPECT_EQ(font, c.font) << c.style;
    }
}

// The caller's object gets the five values in order, then the load call with no context.
struct RecordingStyle : RendererStyle {
    // Each override records its call, so both the order and the values handed over can be compared
    // as one list.
    std::vector<std::string> calls;
    // Starts out non-null, so the check that it is null afterwards shows that load really was
    // called with nullptr.
    void* context = this;
    void setFont(const std::string& f) override { calls.push_back("font " + f); }
    void setBigFont(const std::string& f) override { calls.push_back("big " + f); }
    void setTextSize(double v) override { calls.push_back("size " + std::to_string(v)); }
    void setWidthFactor(double v) override { calls.push_back("width " + std::to_string(v)); }
    void setObliquingAngle(double v) override { calls.push_back("oblique " + std::to_string(v)); }
    int load(void* c) override
    {
        calls.push_back("load");
        context = c;
        return 1;
    }
};

TEST(TextStyles, CopyToRendererHandsOverTheRecord)
{
    Drawing d;
    const EntityId shx = styleWith(d, "Shx", "", "romans.shx", "gbcbig.shx");
    {
        host::ObjectPtr<host::TextStyleTableRecord> record;
        ASSERT_EQ(d.db.openObject(record, shx, host::OpenMode::Write), host::ErrorStatus::eOk);
        record->setTextSize(3.5);
        record->setXScale(0.7);
        record->setObliquingAngle(0.25);
    }
    RecordingStyle style;
    // The stored values are handed over as they are: font file, big font file, size 3.5, width
    // factor 0.7 and obliquing angle 0.25, then load.
    ASSERT_EQ(d.closed(copyStyleToRenderer(style, shx)), 1);
    EXPECT_EQ(style.calls, (std::vector<std::string>{"font romans.shx", "big gbcbig.shx", "size 3.500000",
                                                     "width 0.700000", "oblique 0.250000", "load"}));
    EXPECT_EQ(style.context, nullptr);

    RecordingStyle untouched;
    const EntityId line = d.line({0, 0, 0}, {1, 1, 0});
    // A line, a null id and an unknown id each return 0 without making a single call on the
    // renderer object.
    for (const EntityId bad : {line, EntityId(), EntityId(777777)})
        EXPECT_EQ(d.closed(copyStyleToRenderer(untouched, bad)), 0);
    EXPECT_TRUE(untouched.calls.empty());
}

} // namespace
} // namespace terrain
