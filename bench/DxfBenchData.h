#pragma once
// The generated DXF drawing of the file benchmarks (half LINE, half LWPOLYLINE of four vertices, at survey
// coordinates), written once per run, and what the benchmarks report about files and memory.

#include "host/files/dxf/DxfWriter.h"
#include "host/files/dxf/MinimalDrawing.h"
#include "host/files/dxf/ObjectBuilder.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace bench {

inline host::dxf::DxfDocument generatedDrawing(long n)
{
    host::dxf::DxfDocument doc = host::dxf::newDrawing("AC1015");
    const std::uint64_t model = host::dxf::tableEntryHandle(doc, "BLOCK_RECORD", "*Model_Space");
    std::vector<host::dxf::DxfObject>& entities = doc.section("ENTITIES")->objects;
    entities.reserve(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i) {
        const double x = 3.5e6 + (i % 1000) * 1.25 + 0.001 * i;
        const double y = 5e5 + (i / 1000) * 0.75;
        if (i % 2 == 0) {
            entities.push_back(host::dxf::ObjectBuilder(doc, "LINE")
                                   .handle(doc.newHandle())
                                   .owner(model)
                                   .subclass("AcDbEntity")
                                   .text(8, "0")
                                   .subclass("AcDbLine")
                                   .point(10, x, y, 0)
                                   .point(11, x + 1.5, y + 0.5, 0)
                                   .build());
        } else {
            host::dxf::ObjectBuilder b(doc, "LWPOLYLINE");
            b.handle(doc.newHandle())
                .owner(model)
                .subclass("AcDbEntity")
                .text(8, "0")
                .subclass("AcDbPolyline")
                .integer(90, 4)
                .integer(70, 0);
            for (int v = 0; v < 4; ++v)
                b.point(10, x + v * 0.3, y + (v % 2) * 0.2);
            entities.push_back(b.build());
        }
    }
    return doc;
}

// The file of n entities, written once per run. ORVEX_DXF_BENCH_FILE names the 1e6 one for the peer script,
// which removes it first: an existing one is taken as it is, so that a run can measure reading alone.
inline const std::string& drawingFile(long n)
{
    static std::map<long, std::string> files;
    auto& path = files[n];
    if (path.empty()) {
        const char* named = std::getenv("ORVEX_DXF_BENCH_FILE");
        path = named && n == 1000000 ? named : "/tmp/orvex-dxf-bench-" + std::to_string(n) + ".dxf";
        if (!(named && n == 1000000 && std::ifstream(path)))
            host::dxf::writeDxfFile(generatedDrawing(n), path);
    }
    return path;
}

inline long fileSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return static_cast<long>(in.tellg());
}

// Peak resident memory of the process so far, in MiB.
inline double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

} // namespace bench
