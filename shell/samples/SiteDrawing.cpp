/*
 * Builds the sample site drawing with a SampleBuilder, in the fixed order set by SiteMaker::make.
 * Tables come first, because every text throws on an unknown style. Blocks come next, because
 * every insert throws on an unknown block. The model-space content follows. The hill is an
 * analytic surface: levelAt gives the height at any site-relative point, and ringRadius inverts it
 * for one level and direction, so the contour rings and the spot heights read from levelAt agree.
 * Coordinates are written relative to the site corner and shifted by kSiteEast and kSiteNorth
 * through at and place, and nothing depends on time or randomness.
 */
#include "shell/samples/SiteDrawing.h"

#include "host/files/dxf/DxfWriter.h"
#include "shell/samples/SampleBuilder.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace shell::samples {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Layers as a Chinese survey drawing names them.
constexpr const char* kBoundaryLayer = "\xE8\xBE\xB9\xE7\x95\x8C";                 // 边界
constexpr const char* kContourLayer = "\xE7\xAD\x89\xE9\xAB\x98\xE7\xBA\xBF";      // 等高线
constexpr const char* kIndexContourLayer = "\xE8\xAE\xA1\xE6\x9B\xB2\xE7\xBA\xBF"; // 计曲线
constexpr const char* kRoadLayer = "\xE9\x81\x93\xE8\xB7\xAF";                     // 道路
constexpr const char* kSpotLayer = "\xE9\xAB\x98\xE7\xA8\x8B\xE7\x82\xB9";         // 高程点
constexpr const char* kNoteLayer = "\xE6\xB3\xA8\xE8\xAE\xB0";                     // 注记
constexpr const char* kFrameLayer = "\xE5\x9B\xBE\xE6\xA1\x86";                    // 图框
// Chinese texts through a shape font with a big font, as Chinese drafting does.
constexpr const char* kChineseStyle = "HZ";

// The hill: a top 15 m above a plain at 100 m, its contours rings stretched by the angle.
constexpr double kPlain = 100.0;
constexpr double kRise = 15.0;
// The width of the hill's Gaussian in metres, before stretch is applied.
constexpr double kSpread = 85.0;
constexpr double kTopX = 165.0;
constexpr double kTopY = 115.0;

// A direction-dependent factor near 1 that makes the rings non-circular. Its terms add at most
// 0.17 in size, so it stays between 0.83 and 1.17 and dividing by it is always defined.
double stretch(double angle) { return 1.0 + 0.12 * std::sin(2.0 * angle + 0.6) + 0.05 * std::cos(3.0 * angle - 0.4); }

// The distance from the top is divided by stretch of its direction before the Gaussian is applied.
// At the top r is 0 and the level is 100 + 15 = 115; far away it falls toward 100.
double levelAt(double x, double y)
{
    const double dx = x - kTopX;
    const double dy = y - kTopY;
    const double r = std::hypot(dx, dy) / stretch(std::atan2(dy, dx));
    return kPlain + kRise * std::exp(-r * r / (2.0 * kSpread * kSpread));
}

// Solves level = 100 + 15·exp(-r²/2·85²) for r. For level 110, log(15/10) is about 0.405 and the
// square root of twice that is about 0.90, so the ring lies about 76.6 m times stretch from the
// top. The formula is defined only for levels strictly between 100 and 115.
double ringRadius(double level, double angle)
{
    return kSpread * std::sqrt(2.0 * std::log(kRise / (level - kPlain))) * stretch(angle);
}

std::string decimals(double value, int places)
{
    // Formats with exactly places decimals; for example, 103.456 with 2 places becomes "103.46".
    // The 32-character buffer is ample for levels of this size.
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

class SiteMaker {
public:
    // The document is moved out of the builder at the end, so each SiteMaker is meant to make one
    // drawing.
    host::dxf::DxfDocument make()
    {
        tables();
        blocks();
        boundary();
        contours();
        road();
        points();
        notes();
        return std::move(b_.document());
    }

private:
    // Shifts site-relative coordinates onto the survey grid; the bulge belongs to the segment that
    // starts at this vertex.
    PlanVertex at(double x, double y, double bulge = 0.0) const { return {kSiteEast + x, kSiteNorth + y, bulge}; }
    TextPlacement place(double x, double y, double height, int horizontal = 0, const char* style = "Standard") const
    {
        TextPlacement t;
        t.x = kSiteEast + x;
        t.y = kSiteNorth + y;
        t.height = height;
        t.horizontal = horizontal;
        t.style = style;
        return t;
    }

    void tables()
    {
        b_.layer(kBoundaryLayer, 1);
        b_.layer(kContourLayer, 32);
        b_.layer(kIndexContourLayer, 30);
        b_.layer(kRoadLayer, 5);
        b_.layer(kSpotLayer, 3);
        b_.layer(kNoteLayer, 7);
        b_.layer(kFrameLayer, 7);
        b_.textStyle(kChineseStyle, "txt.shx", "gbcbig.shx", 0.7);
    }

    // A block's own texts are relative to its base.
    static TextPlacement local(double x, double y, double height, const char* style = "Standard")
    {
        TextPlacement t;
        t.x = x;
        t.y = y;
        t.height = height;
        t.style = style;
        return t;
    }

    void blocks()
    {
        // A spot height: a small circle and cross, the level beside it, the point's number hidden.
        SampleBuilder::Space spot = b_.block("SPOT");
        b_.circle(spot, "0", 0, 0, 0.6);
        b_.line(spot, "0", -1.6, 0, 1.6, 0);
        b_.line(spot, "0", 0, -1.6, 0, 1.6);
        // The defaults here are placeholders; each SPOT insert passes its own values with the same
        // tags and placements.
        b_.attributeDefinition(spot, "0", {"ELEV", "0.00", local(1.2, 0.4, 1.8)});
        b_.attributeDefinition(spot, "0", {"PT", "0", local(1.2, -2.2, 1.2), true});
        // A benchmark: a triangle with its name and level.
        SampleBuilder::Space bm = b_.block("BM");
        // An equilateral triangle of side 3 with its centroid on the block base: the apex at 1.732
        // lies twice as far above as the base lies below (0.866).
        b_.polyline(bm, "0", {{-1.5, -0.866}, {1.5, -0.866}, {0, 1.732}}, true);
        b_.attributeDefinition(bm, "0", {"NAME", "BM", local(2.2, 0.6, 2.2)});
        b_.attributeDefinition(bm, "0", {"ELEV", "0.00", local(2.2, -2.2, 1.8)});
        // The title block: a frame with fixed captions and the sheet's details as attributes.
        SampleBuilder::Space title = b_.block("TITLE");
        // A frame 95 by 28 split into four rows of 7 by the lines at 7, 14 and 21. The line at x =
        // 18 separates captions from values.
        b_.polyline(title, "0", {{0, 0}, {95, 0}, {95, 28}, {0, 28}}, true, 0.35);
        for (double y : {7.0, 14.0, 21.0})
            b_.line(title, "0", 0, y, 95, y);
        b_.line(title, "0", 18, 0, 18, 28);
        const char* captions[] = {"\xE9\xA1\xB9\xE7\x9B\xAE", "\xE5\x9B\xBE\xE5\x90\x8D", "\xE6\xAF\x94\xE4\xBE\x8B",
                                  "\xE6\x97\xA5\xE6\x9C\x9F"}; // 项目 图名 比例 日期
        const char* tags[] = {"PROJECT", "DRAWING", "SCALE", "DATE"};
        for (int row = 0; row < 4; ++row) {
            // The rows are filled from the top: y is 23, 16, 9 and 2, each 2 above its row's lower
            // line. The TITLE insert repeats these placements for its values.
            const double y = 23.0 - 7.0 * row;
            b_.text(title, "0", local(3, y, 3, kChineseStyle), captions[row]);
            b_.attributeDefinition(title, "0", {tags[row], "-", local(21, y, 3, kChineseStyle)});
        }
    }

    void boundary()
    {
        // Outward arcs on the south-east and north-east, a slight inward one on the north-west.
        b_.polyline(b_.modelSpace(), kBoundaryLayer,
                    {at(20, 15), at(250, 8, 0.22), at(295, 110), at(240, 195, 0.18), at(70, 205, -0.08), at(8, 120)},
                    true, 0.5);
    }

    void contours()
    {
        // 90 vertices put the ring points 4° apart.
        constexpr int kVertices = 90;
        // There are 13 levels, 102 to 114. Of these, 105 and 110 are index contours, on their own
        // layer with width 0.3. Level 115 would give a ring of radius zero, and level 100 would
        // divide by zero in ringRadius.
        for (int level = 102; level <= 114; ++level) {
            const bool index = level % 5 == 0;
            std::vector<PlanVertex> ring;
            for (int i = 0; i < kVertices; ++i) {
                const double a = 2.0 * kPi * i / kVertices;
                const double r = ringRadius(level, a);
                // kTopX and kTopY are site-relative, like the arguments points passes to levelAt;
                // at adds the grid offset to them.
                ring.push_back(at(kTopX + r * std::cos(a), kTopY + r * std::sin(a)));
            }
            // The level goes in as the elevation, which the test reads back from code 38.
            b_.polyline(b_.modelSpace(), index ? kIndexContourLayer : kContourLayer, ring, true, index ? 0.3 : 0.0,
                        level);
            if (index) {
                // The label sits on the ring south-east of the top, along it.
                const int k = kVertices * 7 / 8;
                const PlanVertex& p = ring[k];
                const PlanVertex& q = ring[k + 1];
                TextPlacement t;
                t.x = p.x;
                t.y = p.y;
                t.height = 2.5;
                t.rotation = std::atan2(q.y - p.y, q.x - p.x);
                b_.text(b_.modelSpace(), kIndexContourLayer, t, std::to_string(level));
            }
        }
    }

    void road()
    {
        b_.polyline(b_.modelSpace(), kRoadLayer, {at(-20, 55), at(110, 35, 0.25), at(205, 80), at(320, 150)}, false);
        TextPlacement label = place(60, 49, 2.5, 0, kChineseStyle);
        // The direction of the first road segment, from (-20, 55) to (110, 35), is about -8.7°, so
        // the label runs along it.
        label.rotation = std::atan2(35.0 - 55.0, 110.0 + 20.0);
        b_.text(b_.modelSpace(), kNoteLayer, label,
                "\xE9\x81\x93\xE8\xB7\xAF\xE4\xB8\xAD\xE7\xBA\xBF Road centre line");
    }

    void points()
    {
        // Spots are numbered 1 to 12 row by row from the south, west to east within each row.
        int number = 1;
        for (double y : {45.0, 105.0, 165.0})
            for (double x : {50.0, 110.0, 170.0, 230.0}) {
                const PlanVertex p = at(x, y);
                // ELEV must stay the first attribute, because the test parses the first sequence
                // entry as the level. levelAt gets the same site-relative x and y as the hill.
                b_.insert("SPOT", kSpotLayer, p.x, p.y, 1.0, 0.0,
                          {{"ELEV", decimals(levelAt(x, y), 2), local(1.2, 0.4, 1.8)},
                           {"PT", std::to_string(number++), local(1.2, -2.2, 1.2), true}});
            }
        const struct {
            const char* name;
            double x, y;
        } benchmarks[] = {{"BM1", 30, 30}, {"BM2", 250, 150}};
        for (const auto& m : benchmarks) {
            const PlanVertex p = at(m.x, m.y);
            // Benchmark levels carry three decimals, one more than the spot heights.
            b_.insert("BM", kSpotLayer, p.x, p.y, 1.0, 0.0,
                      {{"NAME", m.name, local(2.2, 0.6, 2.2)},
                       {"ELEV", decimals(levelAt(m.x, m.y), 3), local(2.2, -2.2, 1.8)}});
        }
    }

    void notes()
    {
        SampleBuilder::Space model = b_.modelSpace();
        // Horizontal alignment 1 makes place repeat the point as the alignment point, so both
        // headings are aligned at x = 150.
        b_.text(model, kNoteLayer, place(150, 228, 8, 1, kChineseStyle),
                "\xE5\x9C\xBA\xE5\x9C\xB0\xE5\xB9\xB3\xE9\x9D\xA2\xE5\x9B\xBE"); // 场地平面图
        b_.text(model, kNoteLayer, place(150, 218, 4, 1), "SITE PLAN 1:500");
        // 说明：\P1. 等高距 1 m，计曲线每 5 m。\P2. Survey grid coordinates in metres.
        b_.mtext(model, kNoteLayer, place(-20, -12, 2.5, 0, kChineseStyle), 150, 1,
                 "\xE8\xAF\xB4\xE6\x98\x8E\xEF\xBC\x9A\\P1. \xE7\xAD\x89\xE9\xAB\x98\xE8\xB7\x9D 1 m\xEF\xBC\x8C"
                 "\xE8\xAE\xA1\xE6\x9B\xB2\xE7\xBA\xBF\xE6\xAF\x8F 5 m\xE3\x80\x82\\P2. Survey grid coordinates in "
                 "metres.");
        // A north arrow beside the site.
        b_.polyline(model, kNoteLayer, {at(320, 190), at(324, 180), at(320, 183), at(316, 180)}, true);
        b_.text(model, kNoteLayer, place(320, 193, 4, 1), "N");
        const PlanVertex corner = at(215, -50);
        // The placements repeat the TITLE definitions' rows so that each value sits in its cell.
        // At scale 1 and rotation 0, insert only shifts them by the corner.
        b_.insert("TITLE", kFrameLayer, corner.x, corner.y, 1.0, 0.0,
                  {{"PROJECT", "\xE5\x9C\x9F\xE6\x96\xB9\xE8\xAE\xA1\xE7\xAE\x97 Orvex sample site",
                    local(21, 23, 3, kChineseStyle)},
                   {"DRAWING", "\xE5\x9C\xBA\xE5\x9C\xB0\xE5\xB9\xB3\xE9\x9D\xA2\xE5\x9B\xBE Site plan",
                    local(21, 16, 3, kChineseStyle)},
                   {"SCALE", "1:500", local(21, 9, 3, kChineseStyle)},
                   {"DATE", "2026-12-12", local(21, 2, 3, kChineseStyle)}});
    }

    SampleBuilder b_;
};

} // namespace

// A fresh SiteMaker is used for each call, so repeated calls never share builder state or handles.
host::dxf::DxfDocument siteDrawing() { return SiteMaker().make(); }

void writeSiteDrawing(const std::string& path) { host::dxf::writeDxfFile(siteDrawing(), path); }

} // namespace shell::samples
