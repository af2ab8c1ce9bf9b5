#pragma once
// The fixture of interactive services' tests: a fresh drawing whose user input is a script, a check after each test
// that nothing was left open, and readers of what the tools made.

#include "host/application/Application.h"
#include "terrain/testing/DrawingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace terrain::testing {

class ScriptedDrawing : public ::testing::Test {
protected:
    void SetUp() override { host::application().input().setSource(&script); }
    void TearDown() override
    {
        host::application().input().setSource(nullptr);
        EXPECT_EQ(drawing.db.openObjectCount(), 0);
    }

    // A lightweight polyline as plain values.
    struct Made {
        std::vector<host::Point2d> vertices;
        std::vector<double> bulges;
        bool closed = false;
    };
    Made polyline(EntityId id)
    {
        Made made;
        host::ObjectPtr<host::LightweightPolyline> p;
        EXPECT_EQ(drawing.db.openObject(p, id, host::OpenMode::Read), host::ErrorStatus::eOk);
        if (p.get() == nullptr)
            return made;
        for (const host::LwVertex& v : p->vertices()) {
            made.vertices.push_back(v.point);
            made.bulges.push_back(v.bulge);
        }
        made.closed = p->isClosed();
        return made;
    }
    static std::string commandLine() { return host::application().commandLine().text(); }
    static bool said(const std::string& text) { return commandLine().find(text) != std::string::npos; }
    static host::VariableValue variable(const char* name)
    {
        host::VariableValue value;
        EXPECT_TRUE(host::application().variables().get(name, value)) << name;
        return value;
    }

    Drawing drawing;
    host::ScriptedInput script;
};

} // namespace terrain::testing
