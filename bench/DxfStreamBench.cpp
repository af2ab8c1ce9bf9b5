// The DXF group-code layer on a generated drawing of n simple entities (half LINE, half LWPOLYLINE of four
// vertices at survey coordinates): reading the file into the generic structure, writing it back, and emitting
// the entities through the builder as a codec will. bench/dxf-peer-bench.sh runs ezdxf on the same file.
#include "host/files/dxf/DxfReader.h"
#include "host/files/dxf/DxfWriter.h"
#include "host/files/dxf/MinimalDrawing.h"
#include "host/files/dxf/ObjectBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

using namespace host::dxf;

host::dxf::DxfDocument generatedDrawing(long n)
{
    DxfDocument doc = newDrawing("AC1015");
    const std::uint64_t model = tableEntryHandle(doc, "BLOCK_RECORD", "*Model_Space");
    std::vector<DxfObject>& entities = doc.section("ENTITIES")->objects;
    entities.reserve(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i) {
        const double x = 3.5e6 + (i % 1000) * 1.25 + 0.001 * i;
        const double y = 5e5 + (i / 1000) * 0.75;
        if (i % 2 == 0) {
            entities.push_back(ObjectBuilder(doc, "LINE")
                                   .handle(doc.newHandle())
                                   .owner(model)
                                   .subclass("AcDbEntity")
                                   .text(8, "0")
                                   .subclass("AcDbLine")
                                   .point(10, x, y, 0)
                                   .point(11, x + 1.5, y + 0.5, 0)
                                   .build());
        } else {
            ObjectBuilder b(doc, "LWPOLYLINE");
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
const std::string& drawingFile(long n)
{
    static std::map<long, std::string> files;
    auto& path = files[n];
    if (path.empty()) {
        const char* named = std::getenv("ORVEX_DXF_BENCH_FILE");
        path = named && n == 1000000 ? named : "/tmp/orvex-dxf-bench-" + std::to_string(n) + ".dxf";
        if (!(named && n == 1000000 && std::ifstream(path)))
            writeDxfFile(generatedDrawing(n), path);
    }
    return path;
}

// What a document holds in memory: its text (the file's size) and its structure.
double objectBytes(const DxfObject& o)
{
    double bytes = sizeof(DxfObject) + o.tags.capacity() * sizeof(Tag) +
                   (o.subclasses().capacity() + o.appGroups().capacity() + o.xdata().capacity()) * sizeof(NamedRange);
    for (const DxfObject& member : o.sequence)
        bytes += objectBytes(member);
    return bytes;
}

double documentBytes(const DxfDocument& doc, long fileBytes)
{
    double bytes = static_cast<double>(fileBytes);
    for (const DxfSection& s : doc.sections) {
        for (const DxfObject& o : s.objects)
            bytes += objectBytes(o);
        for (const DxfBlock& b : s.blocks)
            for (const DxfObject& o : b.entities)
                bytes += objectBytes(o);
    }
    return bytes;
}

long fileSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return static_cast<long>(in.tellg());
}

// Peak resident memory of the process so far, in MiB.
double peakMegabytes()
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

void DxfRead(benchmark::State& state)
{
    const std::string& path = drawingFile(state.range(0));
    std::size_t entities = 0;
    double bytes = 0;
    for (auto _ : state) {
        const DxfDocument doc = readDxfFile(path);
        entities = doc.section("ENTITIES")->objects.size();
        bytes = documentBytes(doc, fileSize(path));
    }
    state.SetBytesProcessed(state.iterations() * fileSize(path));
    state.counters["entities"] = static_cast<double>(entities);
    state.counters["file_mb"] = fileSize(path) / 1048576.0;
    state.counters["document_mb"] = bytes / 1048576.0;
    state.counters["peak_mb"] = peakMegabytes();
}

void DxfWrite(benchmark::State& state)
{
    const std::string& path = drawingFile(state.range(0));
    const DxfDocument doc = readDxfFile(path);
    const std::string out = path + ".out.dxf";
    for (auto _ : state)
        writeDxfFile(doc, out);
    state.SetBytesProcessed(state.iterations() * fileSize(out));
    std::remove(out.c_str());
}

void DxfBuildAndWrite(benchmark::State& state)
{
    const std::string out = "/tmp/orvex-dxf-bench-built.dxf";
    for (auto _ : state)
        writeDxfFile(generatedDrawing(state.range(0)), out);
    std::remove(out.c_str());
}

BENCHMARK(DxfRead)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DxfWrite)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DxfBuildAndWrite)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
