// The DXF group-code layer on a generated drawing of n simple entities (half LINE, half LWPOLYLINE of four
// vertices at survey coordinates): reading the file into the generic structure, writing it back, and emitting
// the entities through the builder as a codec will. bench/dxf-peer-bench.sh runs ezdxf on the same file.
#include "DxfBenchData.h"

#include "host/files/dxf/DxfReader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

using namespace host::dxf;
using namespace bench;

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
