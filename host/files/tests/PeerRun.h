#pragma once
// Runs the ezdxf peer script (tools/dxf-peer.py, named by the test target's DXF_PEER_SCRIPT) and gives its standard
// output, the exit status checked; an audit of it must have no errors, fixes or warnings.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace host::dxf::testing {

inline std::string peer(const std::string& arguments)
{
    const std::string command = std::string("/usr/bin/python3 ") + DXF_PEER_SCRIPT + " " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    std::string out;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    EXPECT_EQ(pclose(pipe), 0) << command << "\n" << out.substr(0, 4000);
    return out;
}

inline void expectCleanAudit(const std::string& report)
{
    for (const char* empty : {"\"errors\": []", "\"fixes\": []", "\"warnings\": []"})
        EXPECT_NE(report.find(empty), std::string::npos) << empty << "\n" << report.substr(0, 3000);
}

} // namespace host::dxf::testing
